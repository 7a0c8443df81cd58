/*
 * Sorts the error code of a failed operation into one FailureReason. The error's category decides
 * the path: codes of the category named "windows" go by raw number through a switch, and all
 * others are compared with the portable std::errc conditions. Both paths end in Other for a code
 * they do not list, so there is an answer for any input. No state is kept between calls.
 */
#include "failurereason.h"

#include <string_view>

namespace switching {

namespace {

// Windows' numbers, as its headers define them, written out so that the mapping builds and is
// tested on every system.
namespace windows {
// These serve as case labels in reasonOfWindowsError, so a number entered twice there would not
// compile.
constexpr unsigned long fileNotFound = 2;
constexpr unsigned long pathNotFound = 3;
constexpr unsigned long accessDenied = 5;
constexpr unsigned long writeProtect = 19;
constexpr unsigned long notReady = 21;
constexpr unsigned long crc = 23;
constexpr unsigned long sectorNotFound = 27;
constexpr unsigned long generalFailure = 31;
constexpr unsigned long sharingViolation = 32;
constexpr unsigned long lockViolation = 33;
constexpr unsigned long handleDiskFull = 39;
constexpr unsigned long notSameDevice = 17;
constexpr unsigned long fileExists = 80;
constexpr unsigned long diskFull = 112;
constexpr unsigned long alreadyExists = 183;
constexpr unsigned long filenameTooLong = 206;
constexpr unsigned long ioDevice = 1117;
constexpr unsigned long deviceNotConnected = 1167;
constexpr unsigned long cantResolveFilename = 1921;
} // namespace windows

} // namespace

// Takes the bare number, without a category: 32 gives InUse, 183 gives Taken, and 0 gives Other
// like any unlisted number.
FailureReason reasonOfWindowsError(unsigned long code)
{
    switch (code) {
    case windows::fileNotFound:
    case windows::pathNotFound:
        return FailureReason::NotFound;
    case windows::fileExists:
    case windows::alreadyExists:
        return FailureReason::Taken;
    case windows::sharingViolation:
    case windows::lockViolation:
        return FailureReason::InUse;
    // Not merged with InUse or NoRight, because this number alone does not tell which of the two
    // it was.
    case windows::accessDenied:
        return FailureReason::AccessDenied;
    case windows::writeProtect:
        return FailureReason::ReadOnly;
    case windows::crc:
    case windows::sectorNotFound:
    case windows::generalFailure:
    case windows::ioDevice:
    case windows::notReady:
    case windows::deviceNotConnected:
        return FailureReason::DriveError;
    case windows::diskFull:
    case windows::handleDiskFull:
        return FailureReason::DriveFull;
    case windows::notSameDevice:
        return FailureReason::NotInPlace;
    case windows::cantResolveFilename:
        return FailureReason::LinkLoop;
    case windows::filenameTooLong:
        return FailureReason::NameTooLong;
    default:
        return FailureReason::Other;
    }
}

// Conditions are compared by equivalence, not by raw value, so a system_category errno and a code
// made from std::errc both match. A std::errc code made on Windows is in the generic category and
// is therefore judged by the conditions below, not by the switch.
FailureReason reasonOf(const std::error_code &error)
{
    // Known by its name, so that Windows' numbers are judged alike wherever they are tested.
    if (std::string_view(error.category().name()) == "windows")
        return reasonOfWindowsError(static_cast<unsigned long>(error.value()));
    using enum std::errc;
    if (error == no_such_file_or_directory)
        return FailureReason::NotFound;
    // rename(2) may report a non-empty folder at the new name as either EEXIST or ENOTEMPTY, so
    // both mean the name is taken.
    if (error == file_exists || error == directory_not_empty)
        return FailureReason::Taken;
    // Renaming a folder that is in use is no fault on these systems; only a mount point is
    // "busy".
    if (error == device_or_resource_busy)
        return FailureReason::Busy;
    if (error == text_file_busy)
        return FailureReason::InUse;
    // EACCES and EPERM are both needed: a folder's sticky bit can refuse a rename with either.
    if (error == permission_denied || error == operation_not_permitted)
        return FailureReason::NoRight;
    if (error == read_only_file_system)
        return FailureReason::ReadOnly;
    if (error == io_error)
        return FailureReason::DriveError;
    if (error == no_space_on_device)
        return FailureReason::DriveFull;
    if (error == cross_device_link)
        return FailureReason::NotInPlace;
    if (error == too_many_symbolic_link_levels)
        return FailureReason::LinkLoop;
    if (error == filename_too_long)
        return FailureReason::NameTooLong;
    // A code of zero, meaning success, also lands here, so callers must check for failure first.
    return FailureReason::Other;
}

} // namespace switching
