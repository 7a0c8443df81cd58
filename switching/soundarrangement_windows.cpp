#include "soundarrangement.h"

#include "windowsstrings.h"

#include <windows.h>

#include <cwchar>

namespace switching {

namespace detail {

EntryKind kindFromListing(unsigned long attributes, unsigned long reparseTag)
{
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Only symbolic links and junctions lead elsewhere; the system marks those that lead to a
    // folder as folders. Other reparse points, such as the placeholders of a cloud drive or
    // deduplicated files, are the folders and files they look like.
    const bool link =
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
        (reparseTag == IO_REPARSE_TAG_SYMLINK || reparseTag == IO_REPARSE_TAG_MOUNT_POINT);
    if (link)
        return folder ? EntryKind::LinkToFolder : EntryKind::LinkToFile;
    return folder ? EntryKind::Folder : EntryKind::File;
}

} // namespace detail

namespace {

bool isSelfOrParent(const wchar_t *name)
{
    return std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0;
}

// Read only as far as its first entry: whether it holds anything is all that is asked.
bool holdsNothing(const std::filesystem::path &folder)
{
    WIN32_FIND_DATAW found{};
    HANDLE listing = FindFirstFileExW((verbatimPath(folder) + L"\\*").c_str(), FindExInfoBasic,
                                      &found, FindExSearchNameMatch, nullptr, 0);
    // What cannot be listed is not known to be empty.
    if (listing == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    bool empty = true;
    do {
        if (!isSelfOrParent(found.cFileName)) {
            empty = false;
            break;
        }
    } while (FindNextFileW(listing, &found) != FALSE);
    FindClose(listing);
    return empty;
}

} // namespace

EntryKind SoundArrangement::kindOf(const std::filesystem::path &entry)
{
    // Listing the entry, rather than opening it, gives its reparse tag as well.
    WIN32_FIND_DATAW found{};
    HANDLE listing = FindFirstFileExW(verbatimPath(entry).c_str(), FindExInfoBasic, &found,
                                      FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? EntryKind::Absent
                   : EntryKind::Unreadable;
    }
    FindClose(listing);
    const EntryKind kind = detail::kindFromListing(found.dwFileAttributes, found.dwReserved0);
    if (kind == EntryKind::Folder && holdsNothing(entry))
        return EntryKind::EmptyFolder;
    if (kind == EntryKind::LinkToFolder && holdsNothing(entry))
        return EntryKind::LinkToEmptyFolder;
    return kind;
}

// The file system finds a name whatever its case, as the game does, so each name is looked up
// as it stands.
SoundArrangement SoundArrangement::lookAt(const std::filesystem::path &folder)
{
    return {kindOf(folder / "sound"), kindOf(folder / "sound1"), kindOf(folder / "sound2")};
}

bool SoundArrangement::folderIsGone(const std::filesystem::path &folder)
{
    const DWORD attributes = GetFileAttributesW(verbatimPath(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace switching
