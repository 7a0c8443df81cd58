#include "statewords.h"

#include "mainwindow.h"
#include "sentence.h"

#ifdef _WIN32
#include "windowsstrings.h"
#endif

#include <array>

namespace description {

namespace {

using switching::EntryKind;
using switching::FolderName;
using switching::SoundArrangement;
using Known = SoundArrangement::Known;

constexpr std::array allNames{FolderName::Sound, FolderName::Sound1, FolderName::Sound2};

// Each of the entries that stand for one name, and what it is: which holds the set is what
// the player needs to know to keep the right one.
std::string twinsKind(const SoundArrangement &found, FolderName name)
{
    const std::vector<std::string> spellings = found.sameNameEntries(name);
    const std::vector<EntryKind> kinds = found.sameNameKinds(name);
    std::vector<std::string> each;
    each.reserve(spellings.size());
    for (std::size_t i = 0; i < spellings.size(); ++i)
        each.push_back(i < kinds.size()
                           // TRANSLATORS: one of several entries whose names differ only in
                           // case, and what it is: "Sound" is a folder.
                           ? sentence("%1$s is %2$s",
                                      {quotedText(spellings[i]), description::kindName(kinds[i])})
                           : quotedText(spellings[i]));
    // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...): there are
    // several entries whose names differ only in case; %1$s lists each and what it is.
    return sentence("more than one entry (%1$s)", {listed(each)});
}

std::string kindName(const SoundArrangement &found, FolderName name)
{
    if (!found.sameNameEntries(name).empty())
        return twinsKind(found, name);
    return description::kindName(found[name]);
}

bool holdsNone(const SoundArrangement &found)
{
    for (const FolderName name : allNames) {
        if (found[name] != EntryKind::Absent || !found.sameNameEntries(name).empty())
            return false;
    }
    return true;
}

std::string whatTheGamePlays(const SoundArrangement &found)
{
    const EntryKind sound = found[FolderName::Sound];
    const std::string name = quoted(found, FolderName::Sound);
    if (!found.sameNameEntries(FolderName::Sound).empty())
        return sentence("The game may take any of them for the folder %1$s.",
                        {quoted(FolderName::Sound)});
    if (switching::holdsSomething(sound))
        return sentence("The game plays whatever the folder %1$s holds.", {name});
    if (switching::isEmptyFolder(sound))
        return sentence("The game finds nothing in the folder %1$s and plays no sound.", {name});
    if (sound == EntryKind::Absent)
        return sentence("The game plays no sound.");
    if (sound == EntryKind::Unreadable)
        return sentence("The game may find no sounds.");
    return sentence("The game finds no sound folder and plays no sound.");
}

// Each name and its kind, and those that are not there.
std::string entriesSentence(const SoundArrangement &found)
{
    std::vector<std::string> present;
    std::vector<std::string> absent;
    for (const FolderName name : allNames) {
        if (found[name] == EntryKind::Absent && found.sameNameEntries(name).empty()) {
            absent.push_back(quoted(name));
        } else {
            present.push_back(quoted(found, name));
            present.push_back(kindName(found, name));
        }
    }
    if (absent.empty())
        return sentence("In the game folder, %1$s is %2$s, %3$s is %4$s and %5$s is %6$s.",
                        {present[0], present[1], present[2], present[3], present[4], present[5]});
    if (absent.size() == 1)
        return sentence("In the game folder, %1$s is %2$s and %3$s is %4$s; there is no folder "
                        "%5$s.",
                        {present[0], present[1], present[2], present[3], absent[0]});
    if (absent.size() == 2)
        return sentence("In the game folder, %1$s is %2$s; there is no folder %3$s or %4$s.",
                        {present[0], present[1], absent[0], absent[1]});
    return sentence("The folder this program is in holds none of the folders %1$s, %2$s or "
                    "%3$s.",
                    {absent[0], absent[1], absent[2]});
}

} // namespace

std::string quotedText(std::string_view text)
{
    // TRANSLATORS: the quotation marks around a folder's name, a button's caption or a path
    // inserted into a report's sentence.
    return sentence("\"%1$s\"", {text});
}

std::string quoted(FolderName name)
{
    return quotedText(switching::folderLiteral(name));
}

std::string quoted(const SoundArrangement &found, FolderName name)
{
    return quotedText(found.nameOnDisk(name));
}

std::string quoted(switching::Switch button)
{
    return quotedText(control(buttonOf(button)).text);
}

std::string shown(const std::filesystem::path &folder)
{
#ifdef _WIN32
    return switching::utf8FromWide(folder.native());
#else
    return folder.native();
#endif
}

std::string listed(const std::vector<std::string> &items)
{
    std::string text = items.empty() ? std::string() : items.front();
    for (std::size_t i = 1; i < items.size(); ++i)
        text = i + 1 == items.size()
                   // TRANSLATORS: the last two items of a list of names, such as "Sound" and
                   // "sound"; %1$s may itself be a list.
                   ? sentence("%1$s and %2$s", {text, items[i]})
                   // TRANSLATORS: two items of a list of names that goes on after them.
                   : sentence("%1$s, %2$s", {text, items[i]});
    return text;
}

std::string kindName(EntryKind kind)
{
    switch (kind) {
    case EntryKind::Folder:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a folder");
    case EntryKind::LinkToFolder:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a link to a folder");
    case EntryKind::EmptyFolder:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("an empty folder");
    case EntryKind::LinkToEmptyFolder:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a link to an empty folder");
    case EntryKind::File:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a file");
    case EntryKind::LinkToFile:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a link to a file");
    case EntryKind::LinkToNothing:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("a link to nothing");
    case EntryKind::Unreadable:
        // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
        return sentence("something the system could not look at");
    case EntryKind::Absent:
        break;
    }
    // TRANSLATORS: the kind of an entry, inserted after its name ("sound" is ...).
    return sentence("nothing");
}

std::string stateSentence(const SoundArrangement &found)
{
    const std::string sound = quoted(found, FolderName::Sound);
    const std::string sound1 = quoted(found, FolderName::Sound1);
    const std::string sound2 = quoted(found, FolderName::Sound2);
    switch (found.known()) {
    case Known::Normal:
        return sentence("Every sound is on: the game's full sound set is in the folder %1$s, "
                        "and the plimo-only set waits in the folder %2$s.",
                        {sound, sound1});
    case Known::Silent:
        return sentence("All sounds are off: the game finds no folder %1$s, its full sound set "
                        "is kept in the folder %2$s, and the plimo-only set waits in the folder "
                        "%3$s.",
                        {sound, sound2, sound1});
    case Known::PlimoOnly:
        return sentence("Only plimos are heard: the folder %1$s holds the plimo-only set, and "
                        "the full sound set is kept in the folder %2$s.",
                        {sound, sound2});
    case Known::Other:
        break;
    }
    if (holdsNone(found))
        return entriesSentence(found);
    return sentences({entriesSentence(found), whatTheGamePlays(found)});
}

} // namespace description
