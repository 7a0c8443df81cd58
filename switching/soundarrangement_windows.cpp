#include "soundarrangement.h"

#include "windowsstrings.h"

#include <windows.h>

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
    return detail::kindFromListing(found.dwFileAttributes, found.dwReserved0);
}

} // namespace switching
