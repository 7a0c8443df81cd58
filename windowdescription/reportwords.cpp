/*
 * Turns a decided advice and the outcome of a switch into the two texts of a report, a summary for
 * the player and technical lines. The summary is worded from the advice's headline and reason, and
 * the technical lines from the outcome alone. Both take folder names from the optional
 * arrangement, which is what a second look at the game folder found. Advice and outcome have to
 * belong together: some headlines read one particular alternative of the outcome with std::get,
 * which throws on any other. The texts are built in pieces and made valid UTF-8 once, at the very
 * end.
 */
#include "reportwords.h"

#include "appfolder.h"
#include "sentence.h"
#include "statewords.h"
#include "stepwords.h"
#include "systemtext.h"
#include "validutf8.h"

namespace description {

namespace {

using advice::Advice;
using advice::Headline;
using advice::Reason;
using switching::SoundArrangement;
using switching::StepFailure;

using advice::Overloaded;

// Used for the technical lines. The summary shows the system's text without the number, as
// folderNotFound does.
std::string reason(const std::error_code &error)
{
    // TRANSLATORS: the system's own description of an error (%1$s) and its number (%2$s), in
    // the technical lines of a report; a no-break space keeps the number with its word.
    return sentence("%1$s (error\u00a0%2$s)",
                    {switching::systemText(error), std::to_string(error.value())});
}

// The source is spelled as the disk has it when an arrangement is at hand. The target is given by
// its literal name, since the rename that would have created it failed.
std::string stepDetails(const StepFailure &failure, const std::optional<SoundArrangement> &found)
{
    const std::string from = found ? quoted(*found, failure.step.from) : quoted(failure.step.from);
    return sentence("Renaming the folder %1$s to %2$s failed: %3$s.",
                    {from, quoted(failure.step.to), reason(failure.error)});
}

std::string gameFolderLine(const std::filesystem::path &gameFolder)
{
    // TRANSLATORS: the last technical line of a report: the folder that was looked in.
    return sentence("Game folder: %1$s", {shown(gameFolder)});
}

// The step that failed first, where a rename failed.
const StepFailure *firstFailure(const switching::SwitchOutcome &outcome)
{
    using namespace switching::outcome;
    // The pointer leads into outcome and is valid only as long as outcome lives. The last lambda
    // spells out its return type because std::visit needs the same type from each of them, and a
    // bare nullptr would have its own. That lambda also accepts an alternative added later, so one
    // that carries a failure needs its own line here or its failure is passed over.
    return std::visit(Overloaded{[](const NothingChanged &unchanged) { return &unchanged.failure; },
                                 [](const FirstStepPutBack &putBack) { return &putBack.failure; },
                                 [](const PutBackFailed &stopped) { return &stopped.failure; },
                                 [](const auto &) -> const StepFailure * { return nullptr; }},
                      outcome);
}

std::string details(const switching::SwitchOutcome &outcome,
                    const std::optional<SoundArrangement> &found)
{
    using namespace switching::outcome;
    // There is no catch-all here, unlike in firstFailure: a new kind of outcome does not compile
    // until it has its technical words.
    return std::visit(
        Overloaded{
            [](const Done &) { return std::string(); },
            [](const AppFolderNotFound &lost) {
                return sentence("The folder that holds this program could not be found: %1$s.",
                                {reason(lost.error)});
            },
            [&](const NotAFolder &refused) {
                return sentence("Nothing was renamed, because %1$s is %2$s.",
                                {found ? quoted(*found, refused.name) : quoted(refused.name),
                                 kindName(refused.kind)});
            },
            [](const SameNameTwice &twice) {
                // The entries are spellings read from the folder, not FolderName values, so they
                // are quoted as text. Two entries Sound and sound come out as "Sound" and "sound",
                // each in its own quotes, before listed joins them.
                std::vector<std::string> entries;
                entries.reserve(twice.entries.size());
                for (const std::string &entry : twice.entries)
                    entries.push_back(quotedText(entry));
                return sentence(
                    "Nothing was renamed, because the game would take each of %1$s for the "
                    "folder %2$s.",
                    {listed(entries), quoted(twice.name)});
            },
            [&](const NothingChanged &unchanged) { return stepDetails(unchanged.failure, found); },
            [&](const FirstStepPutBack &putBack) { return stepDetails(putBack.failure, found); },
            [&](const PutBackFailed &stopped) {
                // Two renames failed here, the step itself and the attempt to undo it, and each
                // can have its own error, so both get a line.
                return sentences(
                    {stepDetails(stopped.failure, found), stepDetails(stopped.putBack, found)});
            },
        },
        outcome);
}

// Makes the whole summary when the program's own folder is unknown. No state or next step can
// follow, because there is no game folder to describe.
std::string folderNotFound(const Advice &advice, const switching::SwitchOutcome &outcome)
{
    // get_if gives null for any other outcome, so the last sentence has to check the pointer
    // before it reads the error.
    const auto *lost = std::get_if<switching::outcome::AppFolderNotFound>(&outcome);
    if (advice.reason == Reason::ProgramPathTooLong)
        return sentences(
            {// TRANSLATORS: %1$s is a number; a no-break space keeps it with its word.
             sentence("Nothing was renamed: the path of the folder this program is in is longer "
                      "than the %1$s\u00a0characters the system can handle.",
                      {std::to_string(switching::longestProgramPath())}),
             sentence("Move the game to a folder with a shorter path, then start the program "
                      "there again.")});
    if (advice.reason == Reason::ProgramGone)
        return sentences({sentence("Nothing was renamed: the system could not tell which folder "
                                   "this program is in; its file may have been moved or deleted "
                                   "while it ran."),
                          sentence("Start it again from its copy in the game folder.")});
    return sentence("Nothing was renamed: the system could not tell which folder this program is "
                    "in: %1$s.",
                    {lost != nullptr ? switching::systemText(lost->error) : std::string()});
}

// Gives the first sentence of the summary. It returns an empty text for FolderNotFound, which
// summary hands to folderNotFound before it gets here.
std::string headline(const Advice &advice, const switching::SwitchOutcome &outcome,
                     const SoundArrangement &seen, const std::filesystem::path &gameFolder)
{
    using namespace switching::outcome;
    switch (advice.headline) {
    case Headline::NothingChanged:
        return sentence("Nothing was changed.");
    case Headline::NotAFolder: {
        const auto &refused = std::get<NotAFolder>(outcome);
        // An entry that could not be looked at may well be a folder, so it must not reach the
        // sentence below, which says that it is not one.
        if (refused.kind == switching::EntryKind::Unreadable)
            return sentence("Nothing was renamed: the system could not look at %1$s.",
                            {quoted(seen, refused.name)});
        return sentence("Nothing was renamed: %1$s is %2$s, not a folder.",
                        {quoted(seen, refused.name), kindName(refused.kind)});
    }
    case Headline::SameNameTwice: {
        const auto &twice = std::get<SameNameTwice>(outcome);
        std::vector<std::string> entries;
        entries.reserve(twice.entries.size());
        for (const std::string &entry : twice.entries)
            entries.push_back(quotedText(entry));
        return sentence("Nothing was renamed: the game folder holds %1$s, names that differ only "
                        "in case, which the game does not tell apart.",
                        {listed(entries)});
    }
    case Headline::StoppedHalfway: {
        // This test has to come before the names are used: with the folder gone, saying which
        // entry is called what would help nobody, and the outcome need not be read at all.
        if (advice.reason == Reason::GameFolderGone)
            return sentence("The switch stopped halfway: the game folder %1$s is no longer "
                            "there.",
                            {quotedText(shown(gameFolder))});
        const auto &stopped = std::get<PutBackFailed>(outcome);
        // putBack is the reverse rename, so its ends are swapped to tell the first one. If A was
        // renamed to B, putBack goes from B to A, and the sentence reads: A was renamed to B and
        // could not be renamed back.
        return sentence("The switch stopped halfway: the folder %1$s was renamed to %2$s and "
                        "could not be renamed back.",
                        {quoted(stopped.putBack.step.to), quoted(stopped.putBack.step.from)});
    }
    case Headline::ChangedMeanwhile:
        return sentence("The switch did not finish, and the game folder was changed meanwhile by "
                        "another program.");
    case Headline::FolderGone:
        return sentence("Nothing was renamed: the game folder %1$s is no longer there.",
                        {quotedText(shown(gameFolder))});
    case Headline::FolderNotFound:
        break;
    }
    return {};
}

std::string summary(const Advice &advice, const switching::SwitchOutcome &outcome,
                    const std::optional<SoundArrangement> &found,
                    const std::filesystem::path &gameFolder)
{
    // The order of the tests matters: each early return covers a case in which the parts further
    // down would have nothing true to say about the folder.
    if (advice.headline == Headline::FolderNotFound)
        return folderNotFound(advice, outcome);
    // Without a second look the names are spoken of as the switch knew them.
    const SoundArrangement seen = found.value_or(SoundArrangement{
        switching::EntryKind::Absent, switching::EntryKind::Absent, switching::EntryKind::Absent});
    const std::string first = headline(advice, outcome, seen, gameFolder);
    if (advice.reason == Reason::GameFolderGone)
        return sentences({first, sentence("It was moved or renamed, or the drive it was on was "
                                          "removed.")}) +
               "\n\n" + sentence("Start the program again from where the game is now.");
    // Testing found here, and not just the reason, is what allows it to be dereferenced below.
    if (advice.reason == Reason::NotLookedAtAgain || !found)
        return sentences({first, sentence("The sound folders could not be looked at again.")});
    // A report that only informs needs no word that nothing changed: nothing needed to.
    const std::string state = stateSentence(*found);
    // The blank line parts what happened from what to do next. firstFailure may give null, which
    // nextStepText only passes on.
    return (advice.alreadyDone ? state : sentences({first, state})) + "\n\n" +
           nextStepText(advice, *found, firstFailure(outcome), gameFolder);
}

} // namespace

ReportText reportText(const Advice &advice, const switching::SwitchOutcome &outcome,
                      const std::optional<SoundArrangement> &found,
                      const std::filesystem::path &gameFolder)
{
    // Once the game folder is gone, an arrangement no longer describes anything on the disk, so it
    // is withheld and the details fall back to the literal folder names.
    std::string technical =
        details(outcome, advice.reason == Reason::GameFolderGone ? std::nullopt : found);
    // The path is empty when there is no folder to name, and the line is then left out.
    if (!gameFolder.empty()) {
        technical += '\n';
        technical += gameFolderLine(gameFolder);
    }
    // File names and paths can hold bytes that are not UTF-8; outside Windows, shown passes a path
    // on unchanged. Cleaning the finished texts covers each piece put into them.
    return {validUtf8(summary(advice, outcome, found, gameFolder)), validUtf8(technical)};
}

} // namespace description
