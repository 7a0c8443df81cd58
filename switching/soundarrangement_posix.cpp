#include "soundarrangement.h"

#include "switches.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace switching {

namespace {

constexpr std::array allNames{FolderName::Sound, FolderName::Sound1, FolderName::Sound2};

bool missing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

bool isSelfOrParent(const char *name)
{
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Read only as far as its first entry: whether it holds anything is all that is asked.
bool holdsNothing(const std::filesystem::path &folder)
{
    DIR *listing = ::opendir(folder.c_str());
    // What cannot be listed is not known to be empty.
    if (listing == nullptr)
        return false;
    bool empty = true;
    while (const dirent *entry = ::readdir(listing)) {
        if (!isSelfOrParent(entry->d_name)) {
            empty = false;
            break;
        }
    }
    ::closedir(listing);
    return empty;
}

// The game runs through a layer that finds its folders without regard to case, so "Sound" is
// its "sound". Letters outside ASCII are not the game's names' own.
bool sameButForCase(std::string_view entry, std::string_view name)
{
    if (entry.size() != name.size())
        return false;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char letter =
            entry[i] >= 'A' && entry[i] <= 'Z' ? char(entry[i] - 'A' + 'a') : entry[i];
        if (letter != name[i])
            return false;
    }
    return true;
}

using Spellings = std::array<std::vector<std::string>, 3>;

// The entries that stand for each name, as the disk spells them; nothing when the folder
// cannot be listed.
std::optional<Spellings> spellingsIn(const std::filesystem::path &folder)
{
    DIR *listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return std::nullopt;
    Spellings found;
    while (const dirent *entry = ::readdir(listing)) {
        for (const FolderName name : allNames) {
            if (sameButForCase(entry->d_name, folderLiteral(name)))
                found.at(static_cast<std::size_t>(name)).emplace_back(entry->d_name);
        }
    }
    ::closedir(listing);
    for (std::vector<std::string> &spelling : found)
        std::sort(spelling.begin(), spelling.end());
    return found;
}

} // namespace

EntryKind SoundArrangement::kindOf(const std::filesystem::path &entry)
{
    struct stat found = {};
    if (::lstat(entry.c_str(), &found) != 0)
        return missing(errno) ? EntryKind::Absent : EntryKind::Unreadable;
    if (!S_ISLNK(found.st_mode)) {
        if (!S_ISDIR(found.st_mode))
            return EntryKind::File;
        return holdsNothing(entry) ? EntryKind::EmptyFolder : EntryKind::Folder;
    }
    struct stat target = {};
    if (::stat(entry.c_str(), &target) != 0)
        return missing(errno) || errno == ELOOP ? EntryKind::LinkToNothing : EntryKind::Unreadable;
    if (!S_ISDIR(target.st_mode))
        return EntryKind::LinkToFile;
    return holdsNothing(entry) ? EntryKind::LinkToEmptyFolder : EntryKind::LinkToFolder;
}

SoundArrangement SoundArrangement::lookAt(const std::filesystem::path &folder)
{
    SoundArrangement found{EntryKind::Absent, EntryKind::Absent, EntryKind::Absent};
    const std::optional<Spellings> spellings = spellingsIn(folder);
    struct stat self = {};
    const bool selfKnown = ::stat(folder.c_str(), &self) == 0;
    for (const FolderName name : allNames) {
        const auto index = static_cast<std::size_t>(name);
        // A folder that may be looked into but not listed still answers for its own names.
        std::vector<std::string> entries{std::string(folderLiteral(name))};
        if (spellings)
            entries = spellings->at(index);
        if (entries.empty())
            continue;
        // Of entries that stand for one name, each is told apart, so that the one that holds
        // the set can be kept.
        std::vector<EntryKind> kinds;
        if (entries.size() > 1) {
            for (const std::string &each : entries)
                kinds.push_back(kindOf(folder / each));
        }
        found = found.spelled(name, entries, kinds);
        const std::filesystem::path entry = folder / entries.front();
        found.kinds_.at(index) = kindOf(entry);
        // Whatever is mounted there lies on a device of its own.
        struct stat itself = {};
        if (selfKnown && ::lstat(entry.c_str(), &itself) == 0 && S_ISDIR(itself.st_mode) &&
            itself.st_dev != self.st_dev)
            found.mountPoints_.at(index) = true;
    }
    return found;
}

bool SoundArrangement::folderIsGone(const std::filesystem::path &folder)
{
    struct stat found = {};
    if (::stat(folder.c_str(), &found) != 0)
        return missing(errno);
    return !S_ISDIR(found.st_mode);
}

} // namespace switching
