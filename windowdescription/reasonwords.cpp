/*
 * Words the cause of a failed rename and the way out of it. systemReasonText chooses between two
 * tables of sentences: reasonSentence gives a cause with its remedy, causeSentence the cause alone
 * for a run that stopped halfway. In the halfway case onceMended then adds the way on, read from
 * the advice's next step, unless the words already end with a click. The two tables and
 * endsWithAClick have to agree on each reason, so a change to one usually touches the others.
 */
#include "reasonwords.h"

#include "mainwindow.h"
#include "sentence.h"
#include "statewords.h"

#include <optional>
#include <string_view>

namespace description {

namespace {

using advice::Advice;
using advice::Reason;
using switching::FolderName;
using switching::SoundArrangement;
namespace then = advice::then;

// Windows' name for the folder of installed programs, the same in every language.
constexpr std::string_view programFiles = "Program Files";

// What else refuses a rename on Windows, where nothing the player knows of is in the way.
std::string controlledFolderAccess()
{
#ifdef _WIN32
    return sentence("If it fails again with nothing open, Windows Security's controlled folder "
                    "access may be refusing it, which it does even to an administrator: allow "
                    "this program there.");
#else
    // Callers pass this on untested, so outside Windows sentences() is given an empty second part.
    return {};
#endif
}

// The reason's own words, each of which says what to do about it.
std::string reasonSentence(const Advice &advice, const SoundArrangement &found,
                           const switching::StepFailure *failure)
{
    const std::string clicked = quoted(advice.clicked);
    // Without a failed step both names fall back to Sound, so the cases below that name a folder
    // need no null check of their own.
    const FolderName from = failure != nullptr ? failure->step.from : FolderName::Sound;
    const FolderName to = failure != nullptr ? failure->step.to : FolderName::Sound;
    switch (advice.reason) {
    case Reason::AdministratorOnly:
        // The caption constant holds English text only marked for translation, so it is translated
        // here to match the button the report shows. The click asked for at the end belongs in the
        // elevated copy, not in this one.
        return sentence("Windows lets only an administrator change the game folder, as it does "
                        "for every folder under %1$s: click %2$s below, then click %3$s again in "
                        "the copy that starts.",
                        {quotedText(programFiles),
                         quotedText(translated(startAsAdministratorCaption)), clicked});
    case Reason::InUseOrRefused: {
        return sentences(
            {sentence("You may change the game folder, so what refused the rename is a file in "
                      "it that the game or another program is using, or the file server that "
                      "holds the folder: close the game, then click %1$s again.",
                      {clicked}),
             controlledFolderAccess()});
    }
    case Reason::NoRightAtAll:
        // Ends without a click, since clicking again would change nothing; endsWithAClick lists
        // this reason for that.
        return sentence("You may not change the game folder, and starting this program as "
                        "administrator would not help: if the game is on a network share, ask "
                        "whoever manages it to let you change it.");
    case Reason::InUseOrNoRight:
        return sentence("The game or another program may be using files in the game folder, or "
                        "you may not change that folder: close the game, then click %1$s again.",
                        {clicked});
    case Reason::InUse:
        return sentence("The game or another program is using files in the game folder, and the "
                        "folder cannot be renamed while they are open: close it, then click %1$s "
                        "again.",
                        {clicked});
    case Reason::NoRight:
        return sentence("You may not change the game folder: ask whoever manages this computer "
                        "or that folder to let you, or copy the game to a folder of your own.");
    case Reason::ReadOnly:
        return sentence("The drive that holds the game folder is read-only, so nothing on it can "
                        "be renamed: make it writable, or copy the game to another drive.");
    case Reason::Mounted:
        // The folder the advice blames goes before the step's source, because the mount may be on
        // either end of the rename. If a step goes from one folder to another and the second is
        // blamed, the second is named; with none blamed, the first is.
        return sentence("A drive or a shared folder is mounted on the folder %1$s, and a folder "
                        "with something mounted on it cannot be renamed: unmount it, then click "
                        "%2$s again.",
                        {quoted(found, advice.blamed.value_or(from)), clicked});
    case Reason::Busy:
        // Both ends are named because the error does not tell which one is busy. The source is
        // quoted with the look at the disk at hand, the target by its name alone.
        return sentence("The system says the folder %1$s or %2$s is busy, though nothing is "
                        "mounted on either: a program may be using it; close it, then click %3$s "
                        "again.",
                        {quoted(found, from), quoted(to), clicked});
    case Reason::DriveError:
        return sentence("The drive that holds the game folder reports an error: check that it is "
                        "connected and works, then click %1$s again.",
                        {clicked});
    case Reason::DriveFull:
        return sentence("The drive that holds the game folder is full, and even a rename needs a "
                        "little room: make room on it, then click %1$s again.",
                        {clicked});
    case Reason::NotInPlace:
        // The way out is a copy of the game elsewhere and a start from there, so no click follows
        // and endsWithAClick lists this reason too.
        return sentence("The system cannot rename the folder %1$s where it is, though it stays "
                        "in the same folder: some file systems, such as the lower layer of an "
                        "overlay in a container or on an immutable system, do not rename folders "
                        "in place. Copy the whole game to a folder of your own on an ordinary "
                        "drive, and start the program there.",
                        {quoted(found, from)});
    case Reason::LinkLoop:
        return sentence("A link on the way to the game folder leads round in a circle, so the "
                        "system cannot reach the folder: mend that link, then click %1$s again.",
                        {clicked});
    case Reason::NameTooLong:
        return sentence("The path of the game folder is too long for the system: move the game "
                        "to a folder with a shorter path, then start the program there again.");
    // Named one by one instead of under a default, so that a compiler that warns of unhandled
    // enumerators points here when Reason grows.
    case Reason::OnTheCycle:
    case Reason::NameTaken:
    case Reason::StrayOnTheRoute:
    case Reason::EmptySource:
    case Reason::NoPlimoSet:
    case Reason::NothingToBringBack:
    case Reason::NoSoundToPark:
    case Reason::OnlySound2:
    case Reason::NotAFolder:
    case Reason::Unreadable:
    case Reason::TwinWithoutSet:
    case Reason::TwinsWithSets:
    case Reason::NotBesideTheGame:
    case Reason::Unexplained:
    case Reason::NothingToPutBack:
    case Reason::PutBack:
    case Reason::ProgramPathTooLong:
    case Reason::ProgramGone:
    case Reason::ProgramFolderUnknown:
    case Reason::GameFolderGone:
    case Reason::NotLookedAtAgain:
        break;
    }
    // Reasons without words here give an empty text. endsWithAClick answers true for them, so
    // systemReasonText returns it empty even after a stop halfway, with no way on added to a cause
    // that was not given.
    return {};
}

// After a stop halfway the way on is the advice's, from where the game is now: the reasons whose
// own words end with clicking again are said by their cause alone.
std::optional<std::string> causeSentence(const Advice &advice, const SoundArrangement &found,
                                         const switching::StepFailure *failure)
{
    const FolderName from = failure != nullptr ? failure->step.from : FolderName::Sound;
    const FolderName to = failure != nullptr ? failure->step.to : FolderName::Sound;
    switch (advice.reason) {
    case Reason::InUseOrRefused: {
        // Same cause as in reasonSentence, cut off before the request to click again: that click
        // may be the wrong next move once one rename has been made and not undone. Wording changed
        // there usually has to change here as well.
        return sentences(
            {sentence("You may change the game folder, so what refused the rename is a file in "
                      "it that the game or another program is using, or the file server that "
                      "holds the folder."),
             controlledFolderAccess()});
    }
    case Reason::InUseOrNoRight:
        return sentence("The game or another program may be using files in the game folder, or "
                        "you may not change that folder.");
    case Reason::InUse:
        return sentence("The game or another program is using files in the game folder, and the "
                        "folder cannot be renamed while they are open.");
    case Reason::Mounted:
        return sentence("A drive or a shared folder is mounted on the folder %1$s, and a folder "
                        "with something mounted on it cannot be renamed.",
                        {quoted(found, advice.blamed.value_or(from))});
    case Reason::Busy:
        return sentence("The system says the folder %1$s or %2$s is busy, though nothing is "
                        "mounted on either: a program may be using it.",
                        {quoted(found, from), quoted(to)});
    case Reason::DriveError:
        // Unlike its neighbours this is not just the other sentence cut short: the advice to check
        // the drive becomes a statement of what may be wrong with it.
        return sentence("The drive that holds the game folder reports an error: it may not be "
                        "connected, or not work.");
    case Reason::DriveFull:
        return sentence("The drive that holds the game folder is full, and even a rename needs a "
                        "little room.");
    case Reason::LinkLoop:
        return sentence("A link on the way to the game folder leads round in a circle, so the "
                        "system cannot reach the folder.");
    // The first six reasons here do have words in reasonSentence, and the caller falls back to
    // those. AdministratorOnly ends with a click and stands alone; the other five do not, and get
    // onceMended's sentence added.
    case Reason::AdministratorOnly:
    case Reason::NoRightAtAll:
    case Reason::NoRight:
    case Reason::ReadOnly:
    case Reason::NotInPlace:
    case Reason::NameTooLong:
    case Reason::OnTheCycle:
    case Reason::NameTaken:
    case Reason::StrayOnTheRoute:
    case Reason::EmptySource:
    case Reason::NoPlimoSet:
    case Reason::NothingToBringBack:
    case Reason::NoSoundToPark:
    case Reason::OnlySound2:
    case Reason::NotAFolder:
    case Reason::Unreadable:
    case Reason::TwinWithoutSet:
    case Reason::TwinsWithSets:
    case Reason::NotBesideTheGame:
    case Reason::Unexplained:
    case Reason::NothingToPutBack:
    case Reason::PutBack:
    case Reason::ProgramPathTooLong:
    case Reason::ProgramGone:
    case Reason::ProgramFolderUnknown:
    case Reason::GameFolderGone:
    case Reason::NotLookedAtAgain:
        break;
    }
    // Kept apart from an empty string: nullopt sends the caller to reasonSentence.
    return std::nullopt;
}

// The reasons whose words end with clicking again.
bool endsWithAClick(Reason reason)
{
    // Written as exclusions, so a reason added to the enum counts as ending with a click until it
    // is listed here. If its words do not end so, leaving it out loses the way on after a stop
    // halfway.
    return reason != Reason::NoRightAtAll && reason != Reason::NoRight &&
           reason != Reason::ReadOnly && reason != Reason::NotInPlace &&
           reason != Reason::NameTooLong;
}

// After a stop halfway, what leads on once the cause is mended.
std::string onceMended(const Advice &advice, const SoundArrangement &found)
{
    // What follows the next step, whichever kind of step that is; the step itself matters below
    // only when it is a MoveOut.
    const advice::Then &next = advice::thenOf(advice.next);
    // Null unless the advice starts with moving an entry out of the game folder.
    const auto *out = std::get_if<advice::step::MoveOut>(&advice.next);
    if (const auto *back = std::get_if<then::RenameBack>(&next); back && out)
        return sentence("Once that is mended, move %1$s out of the game folder, then rename "
                        "the folder %2$s back to %3$s.",
                        {quoted(found, out->entry.name), quoted(back->from), quoted(back->to)});
    // Two clicks in order: the button the advice names, then the one the player pressed at the
    // start.
    if (const auto *first = std::get_if<then::ClickFirst>(&next))
        return sentence("Once that is mended, click %1$s first, then %2$s.",
                        {quoted(first->button), quoted(advice.clicked)});
    // Reached only without a MoveOut. Tested before the combined case above, this would match
    // there too and drop the entry that has to be moved first.
    if (const auto *back = std::get_if<then::RenameBack>(&next))
        return sentence("Once that is mended, rename the folder %1$s back to %2$s.",
                        {quoted(back->from), quoted(back->to)});
    if (std::holds_alternative<then::ClickAgain>(next))
        return sentence("Once that is mended, click %1$s again.", {quoted(advice.clicked)});
    // Any other follow-up adds no words, and the caller joins an empty part to the cause.
    return {};
}

} // namespace

// failure may be null, which the tables handle; found must be a real look at the folder, since
// names are quoted from it.
std::string systemReasonText(const Advice &advice, const SoundArrangement &found,
                             const switching::StepFailure *failure)
{
    const bool halfway = advice.headline == advice::Headline::StoppedHalfway;
    // Asked only after a stop halfway; otherwise cause stays empty and the full sentence with its
    // remedy is used.
    const std::optional<std::string> cause =
        halfway ? causeSentence(advice, found, failure) : std::nullopt;
    std::string text = cause ? *cause : reasonSentence(advice, found, failure);
    // Three ways through for a stop halfway. InUse has a cause, so the way on follows it. ReadOnly
    // has none and its full sentence does not end with a click, so the way on follows that.
    // AdministratorOnly has none but ends with a click, so its sentence is returned as it is,
    // below.
    if (halfway && (cause || !endsWithAClick(advice.reason)))
        return sentences({text, onceMended(advice, found)});
    return text;
}

} // namespace description
