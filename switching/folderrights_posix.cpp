#include "folderrights.h"

namespace switching {

// A user who may not change the folder is told so; the program offers no way around it.
RenameRights renameRights(const std::filesystem::path & /*folder*/,
                          const std::filesystem::path & /*entry*/)
{
    return RenameRights::Unknown;
}

} // namespace switching
