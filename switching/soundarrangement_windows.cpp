#include "soundarrangement.h"

#include "windowsstrings.h"

#include <windows.h>

namespace switching {

EntryKind SoundArrangement::kindOf(const std::filesystem::path &entry)
{
    const DWORD attributes = GetFileAttributesW(verbatimPath(entry).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? EntryKind::Absent
                   : EntryKind::Unreadable;
    }
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Symbolic links and junctions: the system marks those that lead to a folder as folders.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
        return folder ? EntryKind::LinkToFolder : EntryKind::LinkToFile;
    return folder ? EntryKind::Folder : EntryKind::File;
}

} // namespace switching
