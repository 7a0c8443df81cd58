#include "folderrights.h"

#include "windowsstrings.h"

#include <windows.h>

#include <vector>

namespace switching {

namespace {

class Handle
{
public:
    Handle() = default;
    ~Handle()
    {
        if (handle_ != nullptr)
            CloseHandle(handle_);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;
    Handle(Handle &&) = delete;
    Handle &operator=(Handle &&) = delete;

    HANDLE *receive() { return &handle_; }
    [[nodiscard]] HANDLE get() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

bool elevated(HANDLE token)
{
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) !=
               FALSE &&
           elevation.TokenIsElevated != 0;
}

// What renaming a folder within it needs: a name added, and one taken away.
bool userMayChange(const std::wstring &folder, HANDLE token)
{
    constexpr SECURITY_INFORMATION wanted =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD needed = 0;
    GetFileSecurityW(folder.c_str(), wanted, nullptr, 0, &needed);
    if (needed == 0)
        return true;
    std::vector<BYTE> descriptor(needed);
    if (GetFileSecurityW(folder.c_str(), wanted, descriptor.data(), needed, &needed) == FALSE)
        return true;
    Handle impersonation;
    if (DuplicateToken(token, SecurityImpersonation, impersonation.receive()) == FALSE)
        return true;
    GENERIC_MAPPING mapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE,
                            FILE_ALL_ACCESS};
    DWORD desired = FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD;
    MapGenericMask(&desired, &mapping);
    PRIVILEGE_SET privileges{};
    DWORD privilegesSize = sizeof privileges;
    DWORD granted = 0;
    BOOL allowed = TRUE;
    if (AccessCheck(descriptor.data(), impersonation.get(), desired, &mapping, &privileges,
                    &privilegesSize, &granted, &allowed) == FALSE)
        return true;
    return allowed != FALSE;
}

} // namespace

RenameRights renameRights(const std::filesystem::path &folder)
{
    Handle token;
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, token.receive()) ==
        FALSE)
        return RenameRights::Unknown;
    if (userMayChange(verbatimPath(folder), token.get()))
        return RenameRights::Allowed;
    return elevated(token.get()) ? RenameRights::Denied : RenameRights::AdministratorOnly;
}

} // namespace switching
