#include "systemreasons.h"

#include "failurereason.h"

namespace advice::detail {

using switching::FailureReason;
using switching::FolderName;
using switching::RenameRights;
using switching::SoundArrangement;
using switching::StepFailure;

Advice with(Advice advice, Reason reason, NextStep next)
{
    advice.reason = reason;
    advice.next = next;
    return advice;
}

// The system's reason, where it is one the player can act on; nothing otherwise. A refusal
// by rights is judged by what the folder's rights say: where they allow the rename, what
// refused it is a file in use or the server that holds the folder.
std::optional<Advice> forTheReason(Advice advice, const StepFailure &failure,
                                   const SoundArrangement &found, RenameRights rights, Then then)
{
    const FailureReason reason = switching::reasonOf(failure.error);
    if (reason == FailureReason::AccessDenied || reason == FailureReason::NoRight) {
        switch (rights) {
        case RenameRights::AdministratorOnly:
            return with(advice, Reason::AdministratorOnly, step::StartAsAdministrator{then});
        case RenameRights::Allowed:
            return with(advice, Reason::InUseOrRefused, step::CloseProgram{then});
        case RenameRights::Denied:
            if (reason == FailureReason::AccessDenied)
                return with(advice, Reason::NoRightAtAll, step::Outside{then::NothingMore{}});
            break;
        case RenameRights::Unknown:
            if (reason == FailureReason::AccessDenied)
                return with(advice, Reason::InUseOrNoRight, step::CloseProgram{then});
            break;
        }
        return with(advice, Reason::NoRight, step::Outside{then::NothingMore{}});
    }
    // A name with a drive mounted on it cannot be renamed, whatever the system calls it.
    if (reason == FailureReason::Busy || reason == FailureReason::NotInPlace) {
        for (const FolderName name : {failure.step.from, failure.step.to}) {
            if (found.mountPoint(name)) {
                advice.blamed = name;
                return with(advice, Reason::Mounted, step::Outside{then});
            }
        }
    }
    switch (reason) {
    case FailureReason::InUse:
        return with(advice, Reason::InUse, step::CloseProgram{then});
    case FailureReason::ReadOnly:
        return with(advice, Reason::ReadOnly, step::Outside{then});
    case FailureReason::Busy:
        return with(advice, Reason::Busy, step::CloseProgram{then});
    case FailureReason::DriveError:
        return with(advice, Reason::DriveError, step::WaitForDrive{then});
    case FailureReason::DriveFull:
        return with(advice, Reason::DriveFull, step::Outside{then});
    case FailureReason::NotInPlace:
        // The same would happen again wherever the folders are renamed in place.
        return with(advice, Reason::NotInPlace, step::Outside{then::NothingMore{}});
    case FailureReason::LinkLoop:
        return with(advice, Reason::LinkLoop, step::Outside{then});
    case FailureReason::NameTooLong:
        return with(advice, Reason::NameTooLong, step::Outside{then::NothingMore{}});
    case FailureReason::AccessDenied:
    case FailureReason::NoRight:
    case FailureReason::NotFound:
    case FailureReason::Taken:
    case FailureReason::Other:
        break;
    }
    return std::nullopt;
}

} // namespace advice::detail
