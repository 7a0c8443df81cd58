/*
 * Builds the outcomes the switch tests expect, compares them with real ones and holds the shared
 * tables of transitions. The builders make errors from std::errc, while a real outcome carries the
 * system's own codes, so matches() brings both to a portable condition before comparing. shown()
 * puts an outcome into words for a failed check. The tables pair a starting arrangement and a
 * switch with the folder and outcome that must follow; their "after" texts are compared literally
 * with GameFolder::state().
 */
#include "switchexpectations.h"

#include "gamefolder.h"

namespace expected {

using namespace switching;

StepFailure failed(RenameStep step, std::errc error)
{
    return {step, std::make_error_code(error)};
}

SwitchOutcome nothingChanged(RenameStep step, std::errc error)
{
    return outcome::NothingChanged{failed(step, error)};
}

// Only "Restore all" has two steps, and its first moves "sound" to "sound1"; the step that undoes
// it is therefore fixed as sound1ToSound.
SwitchOutcome putBack(RenameStep step, std::errc error)
{
    return outcome::FirstStepPutBack{failed(step, error), sound1ToSound};
}

namespace {

// Comparing the codes with == would fail even for the same error, since the category counts too:
// on Linux a taken name is 17 in both the system and the generic category, yet the codes differ.
// On Windows the number differs as well, 183 against 17. Both become the condition file_exists.
bool sameCondition(const std::error_code &actual, const std::error_code &wanted)
{
    return actual.default_error_condition() == wanted.default_error_condition();
}

// The step must be the same exactly; only the error is compared loosely.
bool matches(const StepFailure &actual, const StepFailure &wanted)
{
    return actual.step == wanted.step && sameCondition(actual.error, wanted.error);
}

std::string shown(const StepFailure &failure)
{
    return std::string(folderLiteral(failure.step.from)) + " to " +
           std::string(folderLiteral(failure.step.to)) + ": " + failure.error.message();
}

} // namespace

bool matches(const SwitchOutcome &actual, const SwitchOutcome &wanted)
{
    using namespace outcome;
    // Must come first: the std::get calls below throw if actual holds another alternative than
    // wanted.
    if (actual.index() != wanted.index())
        return false;
    if (const auto *notFound = std::get_if<AppFolderNotFound>(&wanted))
        return sameCondition(std::get<AppFolderNotFound>(actual).error, notFound->error);
    if (const auto *stopped = std::get_if<NothingChanged>(&wanted))
        return matches(std::get<NothingChanged>(actual).failure, stopped->failure);
    if (const auto *stopped = std::get_if<FirstStepPutBack>(&wanted)) {
        const auto &got = std::get<FirstStepPutBack>(actual);
        // Here putBack is just the rename that undid the first step, so == is enough. In
        // PutBackFailed it is a failure with its own error and goes through matches().
        return matches(got.failure, stopped->failure) && got.putBack == stopped->putBack;
    }
    if (const auto *stopped = std::get_if<PutBackFailed>(&wanted)) {
        const auto &got = std::get<PutBackFailed>(actual);
        return matches(got.failure, stopped->failure) && matches(got.putBack, stopped->putBack);
    }
    // Done, NotAFolder and SameNameTwice are left, and they carry no error code, so they are
    // compared exactly.
    return actual == wanted;
}

// Tests the alternatives one by one and leaves PutBackFailed for the end.
std::string shown(const SwitchOutcome &result)
{
    using namespace outcome;
    if (std::holds_alternative<Done>(result))
        return "done";
    if (const auto *notFound = std::get_if<AppFolderNotFound>(&result))
        return "the program's folder not found: " + notFound->error.message();
    if (const auto *refused = std::get_if<NotAFolder>(&result))
        return "not a folder: " + std::string(folderLiteral(refused->name)) + ", kind " +
               std::to_string(static_cast<int>(refused->kind));
    if (const auto *twice = std::get_if<SameNameTwice>(&result))
        return "one name twice: " + std::string(folderLiteral(twice->name));
    if (const auto *stopped = std::get_if<NothingChanged>(&result))
        return "nothing changed, " + shown(stopped->failure);
    if (const auto *stopped = std::get_if<FirstStepPutBack>(&result))
        return "put back, " + shown(stopped->failure);
    // Throws std::bad_variant_access for an alternative not handled above, so a new kind of
    // outcome needs a branch of its own before this line.
    const auto &stopped = std::get<PutBackFailed>(result);
    return "put back failed, " + shown(stopped.failure) + "; " + shown(stopped.putBack);
}

std::vector<Transition> cycleTransitions()
{
    using enum std::errc;
    using enum Switch;
    constexpr std::string_view normal = GameFolder::normal;
    constexpr std::string_view silent = GameFolder::silent;
    constexpr std::string_view plimoOnly = GameFolder::plimoOnly;
    // The three rows that end in Done form the cycle: normal to silent, silent to plimo only,
    // plimo only back to normal. In the others "after" repeats "before", and the error tells why:
    // file_exists where the new name is taken, no_such_file_or_directory where the old one is
    // missing.
    return {
        {"normal, disable all", normal, DisableAllSounds, silent, outcome::Done{}},
        {"normal, plimo only", normal, EnableOnlyPlimoSound, normal,
         nothingChanged(sound1ToSound, file_exists)},
        {"normal, restore", normal, RestoreAll, normal, nothingChanged(soundToSound1, file_exists)},
        {"silent, disable all", silent, DisableAllSounds, silent,
         nothingChanged(soundToSound2, no_such_file_or_directory)},
        {"silent, plimo only", silent, EnableOnlyPlimoSound, plimoOnly, outcome::Done{}},
        {"silent, restore", silent, RestoreAll, silent,
         nothingChanged(soundToSound1, no_such_file_or_directory)},
        {"item-only, disable all", plimoOnly, DisableAllSounds, plimoOnly,
         nothingChanged(soundToSound2, file_exists)},
        {"item-only, plimo only", plimoOnly, EnableOnlyPlimoSound, plimoOnly,
         nothingChanged(sound1ToSound, no_such_file_or_directory)},
        {"item-only, restore", plimoOnly, RestoreAll, normal, outcome::Done{}},
    };
}

// The game finds its folders whatever their case, as it does on Windows, where it was made:
// "Sound" is its "sound".
std::vector<Transition> capitalsTransitions()
{
    using enum std::errc;
    using enum Switch;
    // A renamed entry takes the switch's own small letters, an untouched one keeps its capitals:
    // "Sound1=plimo SOUND2=full" becomes "SOUND2=full sound=plimo". A step put back is the
    // exception and must restore the old spelling, "Sound" and not "sound". Capitals come first in
    // the "after" texts because state() lists by name.
    return {
        {"Sound is parked as sound2", "Sound=full sound1=plimo", DisableAllSounds,
         "sound1=plimo sound2=full", outcome::Done{}},
        {"SOUND2 is brought back as sound", "SOUND=plimo Sound2=full", RestoreAll,
         "sound=full sound1=plimo", outcome::Done{}},
        {"Sound1 becomes sound", "Sound1=plimo SOUND2=full", EnableOnlyPlimoSound,
         "SOUND2=full sound=plimo", outcome::Done{}},
        {"a new name taken but for case is taken", "sound=full sound1=plimo Sound2=empty",
         DisableAllSounds, "Sound2=empty sound=full sound1=plimo",
         nothingChanged(soundToSound2, file_exists)},
        {"the first step put back gets its very name again", "Sound=plimo", RestoreAll,
         "Sound=plimo", putBack(sound2ToSound, no_such_file_or_directory)},
        // The name to rename is missing, which is what the system itself would answer first;
        // the entry in capitals is the one the switch would have renamed to, not one in the way.
        {"a lone Sound with nothing to enable", "Sound=full", EnableOnlyPlimoSound, "Sound=full",
         nothingChanged(sound1ToSound, no_such_file_or_directory)},
        {"a lone Sound2 with no sound to park", "Sound2=full", DisableAllSounds, "Sound2=full",
         nothingChanged(soundToSound2, no_such_file_or_directory)},
        {"a lone Sound1 with no sound to restore", "Sound1=plimo", RestoreAll, "Sound1=plimo",
         nothingChanged(soundToSound1, no_such_file_or_directory)},
    };
}

} // namespace expected
