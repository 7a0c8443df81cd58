#include "norename.h"

#include "windowserrorcategory.h"

#include <string>
#include <windows.h>

namespace switching {

namespace {

// Past MAX_PATH the wide calls take a path only in its verbatim form, which the system passes
// on as it stands: absolute, with backslashes, and nothing left to normalise. Every absolute
// path goes that way, so a short path and a long one take the same road.
std::wstring verbatim(const std::filesystem::path &path)
{
    std::wstring text = path.lexically_normal().make_preferred().wstring();
    if (!path.is_absolute() || text.starts_with(LR"(\\?\)"))
        return text;
    if (text.starts_with(LR"(\\)"))
        return LR"(\\?\UNC\)" + text.substr(2);
    return LR"(\\?\)" + text;
}

} // namespace

std::error_code renameNoReplace(const std::filesystem::path &from, const std::filesystem::path &to)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails whenever the new name is taken.
    if (MoveFileExW(verbatim(from).c_str(), verbatim(to).c_str(), 0))
        return {};
    return lastWindowsError();
}

} // namespace switching
