/*
 * Words the closing part of a report's summary: why a certain step is advised, and the step
 * itself. The advice's reason picks the explanation, while the step and what follows it are nested
 * variants that are worded separately and then joined to it. Reason and step have to match,
 * because several branches take the step they expect with std::get, which throws on another one.
 * Refusals by the system are passed on to systemReasonText. Names of entries that exist are mostly
 * spelled as on the disk, and names that are missing or wanted are given literally.
 */
#include "stepwords.h"

#include "mainwindow.h"
#include "reasonwords.h"
#include "sentence.h"
#include "statewords.h"

namespace description {

namespace {

using advice::Advice;
using advice::Entry;
using advice::Reason;
using advice::Then;
using switching::EntryKind;
using switching::FolderName;
using switching::SoundArrangement;
using switching::Switch;
namespace step = advice::step;
namespace then = advice::then;

using advice::Overloaded;

// The entry as the disk spells it.
std::string spelled(const SoundArrangement &found, Entry entry)
{
    // The list holds something when several entries stand for one name, and entry.spelling is the
    // index into it. With Sound and sound listed, spelling 1 gives sound. For a single entry the
    // list is empty, index 0 is already out of range, and nameOnDisk answers.
    const std::vector<std::string> spellings = found.sameNameEntries(entry.name);
    if (entry.spelling < spellings.size())
        return spellings[entry.spelling];
    return found.nameOnDisk(entry.name);
}

// The name suggested for a folder renamed out of the way.
std::string keptName(const std::string &entry)
{
    // TRANSLATORS: the name suggested for a folder renamed out of the way; %1$s is its old
    // name, such as sound1.
    return sentence("%1$s kept", {entry});
}

// There is already something under a name the step needs free.
std::string alreadyThere(const SoundArrangement &found, FolderName name)
{
    // Ask this only about a name that is taken: an absent entry would get the same words as an
    // unreadable one.
    const std::string entry = quoted(found, name);
    switch (found[name]) {
    case EntryKind::Folder:
        return sentence("There is already a folder %1$s.", {entry});
    case EntryKind::LinkToFolder:
        return sentence("There is already a link to a folder called %1$s.", {entry});
    case EntryKind::EmptyFolder:
        return sentence("There is already an empty folder %1$s; nothing in it can be lost by "
                        "moving it.",
                        {entry});
    case EntryKind::LinkToEmptyFolder:
        return sentence("There is already a link to an empty folder called %1$s.", {entry});
    case EntryKind::File:
        return sentence("There is already a file %1$s.", {entry});
    case EntryKind::LinkToFile:
        return sentence("There is already a link to a file called %1$s.", {entry});
    case EntryKind::LinkToNothing:
        return sentence("There is already a link to nothing called %1$s.", {entry});
    case EntryKind::Unreadable:
    case EntryKind::Absent:
        break;
    }
    return sentence("There is already something called %1$s, which the system could not look "
                    "at.",
                    {entry});
}

// entry arrives with its quotes already on, while renameSentence takes the bare name.
std::string moveOutSentence(const std::string &entry, const Then &next, Switch clicked)
{
    // Each kind of Then has its own sentence and there is no catch-all, so a new kind has to be
    // worded here before the code compiles.
    return std::visit(
        Overloaded{
            [&](const then::ClickAgain &) {
                return sentence("Move %1$s out of the game folder, then click %2$s again.",
                                {entry, quoted(clicked)});
            },
            [&](const then::ClickFirst &first) {
                // The order of the clicks counts: first.button prepares the folders for the button
                // the player wanted, which therefore comes last.
                return sentence("Move %1$s out of the game folder, click %2$s, then click %3$s.",
                                {entry, quoted(first.button), quoted(clicked)});
            },
            [&](const then::NothingMore &) {
                return sentence(
                    "Move %1$s out of the game folder; nothing more needs to be clicked.", {entry});
            },
            [&](const then::RenameBack &back) {
                return sentence("Move %1$s out of the game folder, then rename the folder %2$s "
                                "back to %3$s.",
                                {entry, quoted(back.from), quoted(back.to)});
            },
        },
        next);
}

// Only RenameBack is told apart here. Any other Then is worded as another click on the same
// button, so advise a rename only where that is what should follow.
std::string renameSentence(const std::string &entry, const Then &next, Switch clicked)
{
    // The suggestion is made from the bare name and quoted afterwards, which puts the quotes
    // around all of it: sound1 becomes "sound1 kept", not "sound1" kept.
    const std::string kept = quotedText(keptName(entry));
    if (const auto *back = std::get_if<then::RenameBack>(&next))
        return sentence("Rename the folder %1$s to a name of your own, such as %2$s, then "
                        "rename the folder %3$s back to %4$s.",
                        {quotedText(entry), kept, quoted(back->from), quoted(back->to)});
    return sentence("Rename the folder %1$s to a name of your own, such as %2$s, then click "
                    "%3$s again.",
                    {quotedText(entry), kept, quoted(clicked)});
}

// No entry is named, because nothing in the game folder has to move before the drive works. As in
// renameSentence, whatever is not a RenameBack ends in another click.
std::string checkTheDriveSentence(const Then &next, Switch clicked)
{
    if (const auto *back = std::get_if<then::RenameBack>(&next))
        return sentence("Check that the drive is connected and works, then rename the folder "
                        "%1$s back to %2$s.",
                        {quoted(back->from), quoted(back->to)});
    return sentence("Check that the drive is connected and works, then click %1$s again.",
                    {quoted(clicked)});
}

// The step that changes the game folder, with what follows it.
std::string changeSentence(const Advice &advice, const SoundArrangement &found)
{
    // Steps that change nothing in the folder, such as Click, give an empty text through the last
    // lambda. The target a Rename may carry is not used here; the PutBack case of nextStepText
    // words that itself.
    return std::visit(Overloaded{
                          [&](const step::MoveOut &out) {
                              return moveOutSentence(quotedText(spelled(found, out.entry)),
                                                     out.then, advice.clicked);
                          },
                          [&](const step::Rename &rename) {
                              return renameSentence(spelled(found, rename.entry), rename.then,
                                                    advice.clicked);
                          },
                          [&](const step::WaitForDrive &wait) {
                              return checkTheDriveSentence(wait.then, advice.clicked);
                          },
                          [](const auto &) { return std::string(); },
                      },
                      advice.next);
}

// Why a stray entry is moved out: the cycle's clicks need its name free.
std::string strayOnTheRoute(const Advice &advice, const SoundArrangement &found)
{
    // The step must be a MoveOut, or std::get throws.
    const auto &out = std::get<step::MoveOut>(advice.next);
    const std::string entry = quoted(found, out.entry.name);
    const Switch clicked = advice.clicked;
    std::string why;
    // Three explanations, by what follows the move. If another button must be clicked first, it is
    // that button that needs the name, not the clicked one. If nothing more is needed, moving the
    // entry already leaves the folders as the click would have. Otherwise the clicked button needs
    // the name itself.
    if (const auto *first = std::get_if<then::ClickFirst>(&out.then))
        why = sentence("%1$s works only after %2$s, and %2$s needs the name %3$s free.",
                       {quoted(clicked), quoted(first->button), entry});
    else if (std::holds_alternative<then::NothingMore>(out.then))
        why = sentence("With %1$s out of the way, the folders are as %2$s leaves them.",
                       {entry, quoted(clicked)});
    else
        why = sentence("%1$s needs the name %2$s free.", {quoted(clicked), entry});
    // The order is what is in the way, why it matters, and what to do.
    return sentences({alreadyThere(found, out.entry.name), why, changeSentence(advice, found)});
}

std::string onTheCycle(const Advice &advice)
{
    const Switch clicked = advice.clicked;
    // A Click step means that some button is still useful; without one, the full sound set is
    // already in place and the text at the end applies.
    if (const auto *click = std::get_if<step::Click>(&advice.next)) {
        // When the click asked for what is already so, the next button tells which state that is:
        // if it is the plimo button, all sounds are off. The test below takes any other button to
        // mean that only plimos are heard, so these two tests must keep their order.
        if (advice.alreadyDone && click->button == Switch::EnableOnlyPlimoSound)
            return sentence("All sounds are off already; click %1$s to hear plimos.",
                            {quoted(click->button)});
        if (advice.alreadyDone)
            return sentence("Only plimos are heard already; click %1$s to hear every sound "
                            "again.",
                            {quoted(click->button)});
        // The button offered is not the one clicked, so the folders are one click short of what
        // the clicked button expects. Where both are the same, the folders fit by now and the same
        // click can be repeated.
        if (click->button != clicked)
            return sentence("Click %1$s first, then %2$s.",
                            {quoted(click->button), quoted(clicked)});
        return sentence("The folders are as %1$s expects them now: click it again.",
                        {quoted(clicked)});
    }
    return sentence("Every sound is on already: there is nothing to restore.");
}

std::string notAFolder(const Advice &advice, const SoundArrangement &found)
{
    // As in strayOnTheRoute, this reason has to come with a MoveOut.
    const auto &out = std::get<step::MoveOut>(advice.next);
    const std::string why = sentence("%1$s renames only folders, so that the game always finds "
                                     "a folder of sounds.",
                                     {quoted(advice.clicked)});
    // This is added only if moving the entry completes the job by itself; otherwise the sentence
    // about the step says what to click.
    const std::string outOfTheWay =
        std::holds_alternative<then::NothingMore>(out.then)
            ? sentence("With %1$s out of the way, the folders are as %2$s leaves them.",
                       {quoted(found, out.entry.name), quoted(advice.clicked)})
            : std::string();
    return sentences({why, outOfTheWay, changeSentence(advice, found)});
}

// Of entries that stand for one name, which one stays and why.
std::string twins(const Advice &advice, const SoundArrangement &found)
{
    // Both steps name the entry that has to leave. It is needed on its own, because the
    // explanation compares it with the ones that stay.
    const Entry goes =
        std::visit(Overloaded{[](const step::MoveOut &out) { return out.entry; },
                              [](const step::Rename &rename) { return rename.entry; },
                              [](const auto &) { return Entry{}; }},
                   advice.next);
    const std::vector<std::string> spellings = found.sameNameEntries(goes.name);
    const std::vector<EntryKind> kinds = found.sameNameKinds(goes.name);
    // Both are indexes among the entries that stay: set is the first that holds something, other
    // is the first of any kind.
    std::optional<std::size_t> set;
    std::optional<std::size_t> other;
    // The two lists run in parallel, and the loop stops at the shorter one. Say entry 0 leaves,
    // entry 1 holds nothing and entry 2 holds something: then other is 1 and set is 2.
    for (std::size_t i = 0; i < kinds.size() && i < spellings.size(); ++i) {
        if (switching::holdsSomething(kinds[i]) && i != goes.spelling && !set)
            set = i;
        if (i != goes.spelling && !other)
            other = i;
    }
    const std::string leaving = quotedText(spelled(found, goes));
    // The program cannot tell which set is which, so the player has to look, and both results are
    // worded instead of one step. If Sound stays and sound goes, the advice is to rename sound to
    // "sound kept" when Sound has the right set, and to rename Sound when it has not.
    if (advice.reason == Reason::TwinsWithSets)
        return sentence("More than one of them holds something, and only what is in them tells "
                        "which set each is: look into them first. If the folder %1$s holds the "
                        "set you want under that name, rename the folder %2$s to a name of your "
                        "own, such as %3$s, then click %4$s again; if not, rename the folder %1$s "
                        "instead.",
                        {quotedText(other ? spellings[*other] : std::string()), leaving,
                         quotedText(keptName(spelled(found, goes))), quoted(advice.clicked)});
    // This stands unless an entry that stays holds something, in which case the sentence below
    // replaces it.
    std::string why = sentence("None of them holds anything the game could play.");
    if (set)
        why = sentence("Only the folder %1$s holds something, so that is the one to keep; %2$s "
                       "is %3$s.",
                       {quotedText(spellings[*set]), leaving,
                        kindName(goes.spelling < kinds.size() ? kinds[goes.spelling]
                                                              : EntryKind::Unreadable)});
    return sentences({why, changeSentence(advice, found)});
}

} // namespace

// found must be a real look at the folder, since names and kinds are read from it. failure may be
// null and is used only for the reasons that go to systemReasonText.
std::string nextStepText(const Advice &advice, const SoundArrangement &found,
                         const switching::StepFailure *failure,
                         const std::filesystem::path &gameFolder)
{
    const Switch clicked = advice.clicked;
    const std::string blamed =
        advice.blamed ? quoted(found, *advice.blamed) : quoted(FolderName::Sound);
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // new reason here.
    switch (advice.reason) {
    case Reason::OnTheCycle:
        return onTheCycle(advice);
    case Reason::NameTaken:
        return sentences({alreadyThere(found, advice.blamed.value_or(FolderName::Sound)),
                          changeSentence(advice, found)});
    case Reason::StrayOnTheRoute:
        return strayOnTheRoute(advice, found);
    case Reason::EmptySource: {
        // The entry to move is the source of the rename, which may be another one than the blamed
        // name, so it is described separately with its own name and kind.
        const auto &out = std::get<step::MoveOut>(advice.next);
        return sentences(
            {alreadyThere(found, advice.blamed.value_or(FolderName::Sound)),
             sentence("%1$s is %2$s and holds no set, so nothing is lost by moving it out.",
                      {quoted(found, out.entry.name), kindName(found[out.entry.name])}),
             changeSentence(advice, found)});
    }
    // sound1 is given by its literal name, since no entry exists whose spelling could be shown,
    // and the player has to create it under that name.
    case Reason::NoPlimoSet:
        return sentences(
            {sentence("There is no folder %1$s with the plimo-only set, and this program never "
                      "makes one.",
                      {quoted(FolderName::Sound1)}),
             sentence("Put a folder %1$s that holds only the plimo sound into the game folder, "
                      "then click %2$s again.",
                      {quoted(FolderName::Sound1), quoted(clicked)})});
    case Reason::NothingToBringBack:
        // An empty blamed does not compare equal to Sound2, so it gets the second text, which says
        // that both folders are missing.
        if (advice.blamed == FolderName::Sound2)
            return sentence("There is no folder %1$s to bring back into %2$s: there is "
                            "nothing to restore.",
                            {quoted(FolderName::Sound2), quoted(FolderName::Sound)});
        return sentence("There is no folder %1$s, and no folder %2$s to bring back: there is "
                        "nothing to restore.",
                        {quoted(FolderName::Sound), quoted(FolderName::Sound2)});
    case Reason::NoSoundToPark:
        return sentence("There is no folder %1$s to rename to %2$s: the game plays no sound "
                        "already.",
                        {quoted(FolderName::Sound), quoted(FolderName::Sound2)});
    case Reason::OnlySound2:
        // sound2 is there and is named as the disk spells it; the name it should get is the
        // literal one the game looks for.
        return sentence("There is no folder %1$s: to hear what the folder %2$s holds, rename it "
                        "to %1$s.",
                        {quoted(FolderName::Sound), quoted(found, FolderName::Sound2)});
    case Reason::NotAFolder:
        return notAFolder(advice, found);
    case Reason::Unreadable:
        return sentence("Before anything is renamed, check that the drive is connected and "
                        "works, then try again.");
    case Reason::TwinWithoutSet:
    case Reason::TwinsWithSets:
        return twins(advice, found);
    case Reason::NotBesideTheGame:
        return sentence("This program must stand beside the game's folder %1$s, and it is in "
                        "%2$s: put it into the game's installation folder, and start it there.",
                        {quoted(FolderName::Sound), quotedText(shown(gameFolder))});
    // No cause is known here, so the player is sent to the technical lines, which hold the
    // system's answer.
    case Reason::Unexplained:
        return sentence("The game folder changed while the switch ran, or the system refused "
                        "it: try again; if it fails again, the details below say what the "
                        "system answered.");
    case Reason::NothingToPutBack:
        return sentence("There is no folder %1$s any more, so there is nothing to rename back: "
                        "another program may have changed the game folder meanwhile.",
                        {blamed});
    case Reason::PutBack: {
        // Here the Rename's own target is used: an entry sound2 with the target sound reads as
        // renaming sound2 back to sound. Without a target, sound is assumed.
        const auto &rename = std::get<step::Rename>(advice.next);
        return sentence("Rename the folder %1$s back to %2$s to undo it.",
                        {quoted(rename.entry.name), quoted(rename.to.value_or(FolderName::Sound))});
    }
    // In these cases the system refused a rename, and what helps depends on its error, so the
    // failed step goes along.
    case Reason::InUse:
    case Reason::AdministratorOnly:
    case Reason::InUseOrRefused:
    case Reason::NoRightAtAll:
    case Reason::InUseOrNoRight:
    case Reason::NoRight:
    case Reason::ReadOnly:
    case Reason::Mounted:
    case Reason::Busy:
    case Reason::DriveError:
    case Reason::DriveFull:
    case Reason::NotInPlace:
    case Reason::LinkLoop:
    case Reason::NameTooLong:
        return systemReasonText(advice, found, failure);
    // These have their words in reportwords.cpp. summary returns before calling this function when
    // the game folder is gone or was not looked at again, and folderNotFound speaks for the
    // program's own folder. The empty text below is therefore no advice to show.
    case Reason::ProgramPathTooLong:
    case Reason::ProgramGone:
    case Reason::ProgramFolderUnknown:
    case Reason::GameFolderGone:
    case Reason::NotLookedAtAgain:
        break;
    }
    return {};
}

} // namespace description
