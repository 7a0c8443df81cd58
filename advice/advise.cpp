#include "advice.h"

#include "cycle.h"
#include "systemreasons.h"

#include <array>

namespace advice {

namespace {

using detail::forTheReason;
using detail::with;
using switching::EntryKind;
using switching::RenameRights;
using switching::SoundArrangement;
using switching::StepFailure;
using Known = SoundArrangement::Known;

constexpr std::array allNames{FolderName::Sound, FolderName::Sound1, FolderName::Sound2};

// An entry that holds no set and can go without a loss: what is no folder, and an empty
// folder.
bool isStray(EntryKind kind)
{
    return switching::isEmptyFolder(kind) ||
           (switching::isNotAFolder(kind) && kind != EntryKind::Unreadable);
}

bool holdsNone(const SoundArrangement &found)
{
    for (const FolderName name : allNames) {
        if (found[name] != EntryKind::Absent || !found.sameNameEntries(name).empty())
            return false;
    }
    return true;
}

// The arrangement as it would be with one entry moved out or renamed away.
SoundArrangement without(const SoundArrangement &found, Entry entry)
{
    std::array<EntryKind, 3> kinds{found[FolderName::Sound], found[FolderName::Sound1],
                                   found[FolderName::Sound2]};
    const auto at = static_cast<std::size_t>(entry.name);
    std::vector<std::string> spellings = found.sameNameEntries(entry.name);
    std::vector<EntryKind> twins = found.sameNameKinds(entry.name);
    if (spellings.size() == twins.size() && spellings.size() > entry.spelling) {
        spellings.erase(spellings.begin() + static_cast<std::ptrdiff_t>(entry.spelling));
        twins.erase(twins.begin() + static_cast<std::ptrdiff_t>(entry.spelling));
        kinds.at(at) = twins.front();
    } else {
        spellings.clear();
        twins.clear();
        kinds.at(at) = EntryKind::Absent;
    }
    SoundArrangement left{kinds[0], kinds[1], kinds[2]};
    for (const FolderName name : allNames) {
        if (name == entry.name)
            left = left.spelled(name, spellings.size() > 1 ? spellings : std::vector<std::string>{},
                                spellings.size() > 1 ? twins : std::vector<EntryKind>{});
        else
            left = left.spelled(name, found.sameNameEntries(name), found.sameNameKinds(name));
    }
    return left;
}

// With the entry gone, the cycle's own clicks where they then lead on, or the click again.
Then thenWithout(const SoundArrangement &found, Entry entry, Switch clicked)
{
    return routeFrom(without(found, entry).known(), clicked);
}

// On one of the switches' own arrangements: which clicks of the cycle lead on, and nothing
// else.
Advice onTheCycle(Advice advice, Known known)
{
    const Switch clicked = advice.clicked;
    advice.reason = Reason::OnTheCycle;
    const Then route = routeFrom(known, clicked);
    if (const auto *first = std::get_if<then::ClickFirst>(&route)) {
        advice.next = step::Click{first->button, then::ClickAgain{}};
        return advice;
    }
    if (std::holds_alternative<then::ClickAgain>(route)) {
        advice.next = step::Click{clicked, then::NothingMore{}};
        return advice;
    }
    advice.alreadyDone = true;
    if (known == Known::Silent)
        advice.next = step::Click{Switch::EnableOnlyPlimoSound, then::NothingMore{}};
    else if (known == Known::PlimoOnly)
        advice.next = step::Click{Switch::RestoreAll, then::NothingMore{}};
    else
        advice.next = step::Nothing{};
    return advice;
}

// What frees a name that is taken, without taking a set out of the game folder: a folder that
// holds something is renamed beside the others; anything else, an empty folder too, is moved
// out.
Advice freeName(Advice advice, const SoundArrangement &found, FolderName name, Then then)
{
    const EntryKind kind = found[name];
    advice.reason = Reason::NameTaken;
    if (kind == EntryKind::Unreadable)
        advice.next = step::WaitForDrive{then};
    else if (switching::holdsSomething(kind))
        advice.next = step::Rename{{name}, std::nullopt, then};
    else
        advice.next = step::MoveOut{{name}, then};
    return advice;
}

// The step is blocked by a folder that holds a set: where a single entry that holds none keeps
// the cycle's own route from working, moving that out is the way, and no set is renamed out of
// the buttons' reach.
std::optional<Advice> strayOnTheRoute(Advice advice, const SoundArrangement &found)
{
    std::optional<FolderName> stray;
    for (const FolderName name : allNames) {
        if (!found.sameNameEntries(name).empty())
            return std::nullopt;
        if (!isStray(found[name]))
            continue;
        if (stray)
            return std::nullopt;
        stray = name;
    }
    if (!stray)
        return std::nullopt;
    const Known cleared = without(found, {*stray}).known();
    if (cleared == Known::Other)
        return std::nullopt;
    advice.reason = Reason::StrayOnTheRoute;
    advice.next = step::MoveOut{{*stray}, routeFrom(cleared, advice.clicked)};
    return advice;
}

// The old name of the failed step is missing, off the switches' own arrangements.
Advice nothingToRename(Advice advice, FolderName from, const SoundArrangement &found)
{
    if (from == FolderName::Sound1)
        return with(advice, Reason::NoPlimoSet,
                    step::PutIn{FolderName::Sound1, then::ClickAgain{}});
    if (from == FolderName::Sound && advice.clicked == Switch::DisableAllSounds)
        return with(advice, Reason::NoSoundToPark, step::Nothing{});
    // "Restore all" without "sound": what "sound2" holds can come back by hand.
    if (from == FolderName::Sound && switching::holdsSomething(found[FolderName::Sound2]))
        return with(advice, Reason::OnlySound2,
                    step::Rename{{FolderName::Sound2}, FolderName::Sound, then::NothingMore{}});
    return with(advice, Reason::NothingToBringBack, step::Nothing{});
}

// What stopped the step, as the disk shows it now: its old name missing or its new name taken.
// Where both are so, the missing name: freeing the other would not make the step work.
std::optional<FolderName> blameFor(const StepFailure &failure, const SoundArrangement &found)
{
    if (found[failure.step.from] == EntryKind::Absent)
        return failure.step.from;
    if (found[failure.step.to] != EntryKind::Absent)
        return failure.step.to;
    return std::nullopt;
}

Advice afterFailedStep(Advice advice, const StepFailure &failure, const SoundArrangement &found,
                       RenameRights rights)
{
    const std::optional<FolderName> blamed = blameFor(failure, found);
    // Said before whatever the system answered: nothing needed to change.
    if (alreadyDone(advice.clicked, found) && !holdsNone(found)) {
        advice.blamed = blamed;
        if (found.known() != Known::Other)
            return onTheCycle(advice, found.known());
        advice.alreadyDone = true;
        return with(advice, Reason::NoSoundToPark, step::Nothing{});
    }
    if (std::optional<Advice> system =
            forTheReason(advice, failure, found, rights, then::ClickAgain{}))
        return *system;
    if (holdsNone(found)) {
        advice.blamed = failure.step.from;
        return with(advice, Reason::NotBesideTheGame, step::Outside{then::NothingMore{}});
    }
    advice.blamed = blamed;
    if (found.known() != Known::Other)
        return onTheCycle(advice, found.known());
    if (!blamed)
        return with(advice, Reason::Unexplained, step::Click{advice.clicked, then::NothingMore{}});
    if (*blamed == failure.step.from)
        return nothingToRename(advice, failure.step.from, found);
    if (switching::holdsSomething(found[failure.step.to])) {
        if (std::optional<Advice> route = strayOnTheRoute(advice, found))
            return *route;
        // A folder with nothing in it is no set: it goes, rather than the set in the way.
        if (switching::isEmptyFolder(found[failure.step.from]))
            return with(advice, Reason::EmptySource,
                        step::MoveOut{{failure.step.from},
                                      thenWithout(found, {failure.step.from}, advice.clicked)});
    }
    return freeName(advice, found, failure.step.to, then::ClickAgain{});
}

// "Restore all" stopped with "sound" moved to "sound1" and not put back. Whichever rename
// back failed, the plimo set, or what was brought in as "sound" in the place of the full set,
// what undoes the click is the plimo set back under "sound".
Advice stoppedHalfway(Advice advice, const switching::outcome::PutBackFailed &stopped,
                      const SoundArrangement &found, RenameRights rights)
{
    const FolderName moved = FolderName::Sound1;
    const FolderName sound = FolderName::Sound;
    const Known known = found.known();
    // Once the cause is mended, the cycle's own clicks lead on from where the game is now.
    const Then then = known != Known::Other ? routeFrom(known, advice.clicked)
                                            : Then{then::RenameBack{moved, sound}};
    for (const StepFailure *failure : {&stopped.putBack, &stopped.failure}) {
        std::optional<Advice> system = forTheReason(advice, *failure, found, rights, then);
        if (!system)
            continue;
        // What holds no set under "sound" goes before the plimo set can come back there; not
        // where the folder cannot be changed from here, or only by an administrator.
        if (known == Known::Other && isStray(found[sound]) && thenOf(system->next) == then &&
            !std::holds_alternative<step::StartAsAdministrator>(system->next))
            system->next = step::MoveOut{{sound}, then};
        return *system;
    }
    if (known != Known::Other) {
        // Another copy of the program, or the player, finished what this one began.
        advice.headline = Headline::ChangedMeanwhile;
        return onTheCycle(advice, known);
    }
    if (found[moved] == EntryKind::Absent) {
        advice.blamed = moved;
        return with(advice, Reason::NothingToPutBack, step::Nothing{});
    }
    if (found[sound] != EntryKind::Absent) {
        advice.blamed = sound;
        return freeName(advice, found, sound, then::RenameBack{moved, sound});
    }
    return with(advice, Reason::PutBack, step::Rename{{moved}, sound, then::NothingMore{}});
}

// Of two entries or more for one name the one that holds a set stays; where none does or more
// than one does, the one spelled as the game's own name stays.
Advice sameNameTwice(Advice advice, FolderName name, const SoundArrangement &found)
{
    const std::vector<std::string> spellings = found.sameNameEntries(name);
    const std::vector<EntryKind> kinds = found.sameNameKinds(name);
    if (spellings.size() < 2 || kinds.size() != spellings.size())
        return with(advice, Reason::Unexplained, step::Click{advice.clicked, then::NothingMore{}});
    std::size_t sets = 0;
    for (const EntryKind kind : kinds)
        sets += switching::holdsSomething(kind) ? 1 : 0;
    const std::string_view own = switching::folderLiteral(name);
    std::optional<std::size_t> goes;
    for (std::size_t i = 0; i < kinds.size() && !goes; ++i) {
        const bool set = switching::holdsSomething(kinds[i]);
        if ((sets == 1 && !set) || (sets != 1 && spellings[i] != own))
            goes = i;
    }
    const Entry entry{name, goes.value_or(0)};
    const Then then = thenWithout(found, entry, advice.clicked);
    // Which of two sets is which only their contents tell: the click again shows the way on.
    if (sets > 1)
        return with(advice, Reason::TwinsWithSets,
                    step::Rename{entry, std::nullopt, then::ClickAgain{}});
    if (isStray(kinds[entry.spelling]))
        return with(advice, Reason::TwinWithoutSet, step::MoveOut{entry, then});
    return with(advice, Reason::TwinWithoutSet, step::Rename{entry, std::nullopt, then});
}

Advice folderNotFound(Advice advice, const std::error_code &error)
{
    advice.headline = Headline::FolderNotFound;
    Reason reason = Reason::ProgramFolderUnknown;
    if (error == std::errc::filename_too_long)
        reason = Reason::ProgramPathTooLong;
    else if (error == std::errc::no_such_file_or_directory)
        reason = Reason::ProgramGone;
    return with(advice, reason, step::Outside{then::NothingMore{}});
}

} // namespace

const Then &thenOf(const NextStep &next)
{
    static const Then nothingMore = then::NothingMore{};
    return std::visit(Overloaded{[](const step::Nothing &) -> const Then & { return nothingMore; },
                                 [](const auto &each) -> const Then & { return each.then; }},
                      next);
}

Advice advise(Switch clicked, const switching::SwitchOutcome &outcome,
              const std::optional<SoundArrangement> &found, RenameRights rights, bool gone)
{
    using namespace switching::outcome;
    Advice advice;
    advice.clicked = clicked;
    advice.next = step::Nothing{};
    const bool halfway = std::holds_alternative<PutBackFailed>(outcome);
    if (halfway)
        advice.headline = Headline::StoppedHalfway;
    if (gone && !std::holds_alternative<AppFolderNotFound>(outcome)) {
        if (!halfway)
            advice.headline = Headline::FolderGone;
        return with(advice, Reason::GameFolderGone, step::Outside{then::NothingMore{}});
    }
    const auto notLookedAt = [&](Headline headline) {
        advice.headline = headline;
        return with(advice, Reason::NotLookedAtAgain, step::Nothing{});
    };
    return std::visit(
        Overloaded{
            [&](const Done &) { return advice; },
            [&](const AppFolderNotFound &lost) { return folderNotFound(advice, lost.error); },
            [&](const NotAFolder &refused) {
                if (!found)
                    return notLookedAt(Headline::NotAFolder);
                advice.headline = Headline::NotAFolder;
                advice.blamed = refused.name;
                if (refused.kind == EntryKind::Unreadable)
                    return with(advice, Reason::Unreadable, step::WaitForDrive{then::ClickAgain{}});
                return with(
                    advice, Reason::NotAFolder,
                    step::MoveOut{{refused.name}, thenWithout(*found, {refused.name}, clicked)});
            },
            [&](const SameNameTwice &twice) {
                if (!found)
                    return notLookedAt(Headline::SameNameTwice);
                advice.headline = Headline::SameNameTwice;
                advice.blamed = twice.name;
                return sameNameTwice(advice, twice.name, *found);
            },
            [&](const NothingChanged &unchanged) {
                if (!found)
                    return notLookedAt(Headline::NothingChanged);
                return afterFailedStep(advice, unchanged.failure, *found, rights);
            },
            [&](const FirstStepPutBack &putBack) {
                if (!found)
                    return notLookedAt(Headline::NothingChanged);
                return afterFailedStep(advice, putBack.failure, *found, rights);
            },
            [&](const PutBackFailed &stopped) {
                if (!found)
                    return notLookedAt(Headline::StoppedHalfway);
                return stoppedHalfway(advice, stopped, *found, rights);
            },
        },
        outcome);
}

} // namespace advice
