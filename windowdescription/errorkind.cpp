/*
 * Sorts an error code into the kinds a report can advise on, in two stages. On Windows, a code of
 * the program's own Windows category is settled by its number alone; other codes are compared with
 * the portable conditions in turn, and what matches none of them is Other.
 */
#include "errorkind.h"

#ifdef _WIN32
#include "windowserrorcategory.h"
#include <windows.h>
#endif

namespace description {

ErrorKind kindOfError(const std::error_code &error)
{
#ifdef _WIN32
    // Windows' own numbers first: they map onto the portable conditions only roughly.
    if (error.category() == switching::WindowsErrorCategory::instance()) {
        switch (error.value()) {
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return ErrorKind::InUse;
        // Kept apart from NoRight because the number alone does not say whether rights or open
        // files are the cause; failureReport() asks for the folder's rights on this kind only.
        case ERROR_ACCESS_DENIED:
            return ErrorKind::AccessDenied;
        case ERROR_WRITE_PROTECT:
            return ErrorKind::ReadOnly;
        case ERROR_CRC:
        case ERROR_SECTOR_NOT_FOUND:
        case ERROR_GEN_FAILURE:
        case ERROR_IO_DEVICE:
        case ERROR_NOT_READY:
        case ERROR_DEVICE_NOT_CONNECTED:
            return ErrorKind::DriveError;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ErrorKind::DriveFull;
        case ERROR_NOT_SAME_DEVICE:
            return ErrorKind::OtherDrive;
        case ERROR_CANT_RESOLVE_FILENAME:
            return ErrorKind::LinkLoop;
        case ERROR_FILENAME_EXCED_RANGE:
            return ErrorKind::NameTooLong;
        // Unlisted Windows numbers stop here and are not tried against the conditions below.
        default:
            return ErrorKind::Other;
        }
    }
#endif
    using enum std::errc;
    // Renaming a folder that is in use is no fault on these systems; only a mount point is
    // "busy".
    if (error == device_or_resource_busy)
        return ErrorKind::Mounted;
    if (error == text_file_busy)
        return ErrorKind::InUse;
    // These are conditions, so == asks the error's category for a match and does not compare raw
    // numbers.
    if (error == permission_denied || error == operation_not_permitted)
        return ErrorKind::NoRight;
    if (error == read_only_file_system)
        return ErrorKind::ReadOnly;
    if (error == io_error)
        return ErrorKind::DriveError;
    if (error == no_space_on_device)
        return ErrorKind::DriveFull;
    if (error == cross_device_link)
        return ErrorKind::OtherDrive;
    if (error == too_many_symbolic_link_levels)
        return ErrorKind::LinkLoop;
    if (error == filename_too_long)
        return ErrorKind::NameTooLong;
    // For Other, forTheReason() gives no step, and the advice comes from what the folders look
    // like.
    return ErrorKind::Other;
}

} // namespace description
