#include "renamenoreplace.h"

#include "windowserrorcategory.h"
#include "windowsstrings.h"

#include <windows.h>

namespace switching {

std::error_code renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails whenever the new name is taken.
    if (MoveFileExW(verbatimPath(from).c_str(), verbatimPath(to).c_str(), 0))
        return {};
    return lastWindowsError();
}

} // namespace switching
