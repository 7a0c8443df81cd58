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
        case ERROR_ACCESS_DENIED:
            return ErrorKind::InUseOrNoRight;
        case ERROR_WRITE_PROTECT:
            return ErrorKind::CannotBeChanged;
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
    if (error == permission_denied || error == operation_not_permitted ||
        error == read_only_file_system)
        return ErrorKind::CannotBeChanged;
    return ErrorKind::Other;
}

} // namespace description
