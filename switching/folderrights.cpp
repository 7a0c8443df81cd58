/*
 * Judges from the access of the user, and if need be of an administrator, whether a folder can be
 * renamed.
 */
#include "folderrights.h"

namespace switching::detail {

bool allowsRename(const RenameAccess &access)
{
    // Either delete right is enough, but neither helps without addSubfolder.
    return access.addSubfolder && (access.deleteEntry || access.deleteChild);
}

RenameRights decideRenameRights(std::optional<RenameAccess> user,
                                std::optional<RenameAccess> administrator, bool elevated,
                                PathKind kind)
{
    if (!user)
        return RenameRights::Unknown;
    if (allowsRename(*user))
        return RenameRights::Allowed;
    // Decided before administrator is looked at, so a missing value there still gives Denied, not
    // Unknown.
    if (kind == PathKind::Network || elevated)
        return RenameRights::Denied;
    if (!administrator)
        return RenameRights::Unknown;
    return allowsRename(*administrator) ? RenameRights::AdministratorOnly : RenameRights::Denied;
}

} // namespace switching::detail
