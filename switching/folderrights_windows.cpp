/*
 * Finds out whether a folder's access rights explain a refused rename, by setting what the current
 * user is granted beside what an elevated administrator would be. renameRights reads the security
 * of the folder and of the entry, lets the system judge the user's token in grantedTo, and has
 * grantedToAdministrators walk the access lists itself, which takes no administrator token. Each
 * pair of masks shrinks to the few rights a rename needs, and decideRenameRights weighs them with
 * the elevation and the folder's place.
 */
#include "folderrights.h"

#include "windowsstrings.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

namespace switching {

namespace {

// Owns one kernel handle and closes it on scope exit, so the early returns in renameRights leak
// nothing. Null means empty, and copying and moving are deleted so that no handle is closed twice.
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

    // For calls that deliver a handle through a pointer. Use it once per object: a second handle
    // written here would replace the first without closing it.
    HANDLE *receive() { return &handle_; }
    [[nodiscard]] HANDLE get() const { return handle_; }

private:
    HANDLE handle_ = nullptr;
};

using Descriptor = std::vector<BYTE>;

// Gives the generic rights their file meaning: GENERIC_ALL, for one, becomes FILE_ALL_ACCESS,
// which includes DELETE and FILE_DELETE_CHILD.
constexpr GENERIC_MAPPING fileMapping{FILE_GENERIC_READ, FILE_GENERIC_WRITE, FILE_GENERIC_EXECUTE,
                                      FILE_ALL_ACCESS};

// A failed query counts as not elevated.
bool elevated(HANDLE token)
{
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    return GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) !=
               FALSE &&
           elevation.TokenIsElevated != 0;
}

// The first call passes no buffer and serves only to learn the size; a size of zero means that the
// descriptor cannot be read. Should it grow before the second call, that call fails and the result
// is nullopt.
std::optional<Descriptor> securityOf(const std::wstring &path)
{
    // AccessCheck rejects a descriptor without owner and group, so the access list alone would not
    // do.
    constexpr SECURITY_INFORMATION wanted =
        OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION;
    DWORD needed = 0;
    GetFileSecurityW(path.c_str(), wanted, nullptr, 0, &needed);
    if (needed == 0)
        return std::nullopt;
    Descriptor descriptor(needed);
    if (GetFileSecurityW(path.c_str(), wanted, descriptor.data(), needed, &needed) == FALSE)
        return std::nullopt;
    return descriptor;
}

// Everything the token is granted on the descriptor.
std::optional<ACCESS_MASK> grantedTo(HANDLE impersonation, Descriptor &descriptor)
{
    GENERIC_MAPPING mapping = fileMapping;
    PRIVILEGE_SET privileges{};
    DWORD privilegesSize = sizeof privileges;
    DWORD granted = 0;
    BOOL anything = FALSE;
    // MAXIMUM_ALLOWED asks for every right the token can get. A failed call gives nullopt, while a
    // check that worked and granted nothing gives 0, so that "unknown" and "no rights" stay apart.
    if (AccessCheck(descriptor.data(), impersonation, MAXIMUM_ALLOWED, &mapping, &privileges,
                    &privilegesSize, &granted, &anything) == FALSE)
        return std::nullopt;
    return anything != FALSE ? granted : 0;
}

// What the groups that every elevated administrator's token holds are granted by the
// descriptor's access list, read in its order as the system reads it: a right denied before
// it is granted stays denied.
std::optional<ACCESS_MASK> grantedToAdministrators(Descriptor &descriptor)
{
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    if (GetSecurityDescriptorDacl(descriptor.data(), &present, &list, &defaulted) == FALSE)
        return std::nullopt;
    if (present == FALSE || list == nullptr)
        return FILE_ALL_ACCESS; // no list: everyone may do everything
    constexpr std::array<WELL_KNOWN_SID_TYPE, 4> groups{
        WinBuiltinAdministratorsSid, WinWorldSid, WinAuthenticatedUserSid, WinBuiltinUsersSid};
    std::array<std::array<BYTE, SECURITY_MAX_SID_SIZE>, groups.size()> sids{};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // The call overwrites this with the SID's real length, so it is set afresh for each group.
        DWORD size = SECURITY_MAX_SID_SIZE;
        if (CreateWellKnownSid(groups.at(i), nullptr, sids.at(i).data(), &size) == FALSE)
            return std::nullopt;
    }
    ACCESS_MASK granted = 0;
    ACCESS_MASK denied = 0;
    for (DWORD index = 0; index < list->AceCount; ++index) {
        void *entry = nullptr;
        if (GetAce(list, index, &entry) == FALSE)
            return std::nullopt;
        const auto *header = static_cast<const ACE_HEADER *>(entry);
        // An inherit-only entry is there for children to inherit and does not govern this object.
        if ((header->AceFlags & INHERIT_ONLY_ACE) != 0)
            continue;
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE && header->AceType != ACCESS_DENIED_ACE_TYPE)
            continue;
        // Allowed and denied entries share their layout: the mask, then the SID.
        auto *ace = static_cast<ACCESS_ALLOWED_ACE *>(entry);
        bool held = false;
        for (auto &sid : sids)
            held = held || EqualSid(&ace->SidStart, sid.data()) != FALSE;
        if (!held)
            continue;
        ACCESS_MASK mask = ace->Mask;
        GENERIC_MAPPING mapping = fileMapping;
        MapGenericMask(&mask, &mapping);
        // The first entry to mention a right settles it. Denying DELETE and then allowing
        // FILE_ALL_ACCESS leaves everything but DELETE; in the opposite order DELETE is already
        // granted and the denial adds nothing.
        if (header->AceType == ACCESS_ALLOWED_ACE_TYPE)
            granted |= mask & ~denied;
        else
            denied |= mask & ~granted;
    }
    return granted;
}

// The values follow the order of RenameAccess's fields: both folder rights, then the entry's own.
detail::RenameAccess renameAccess(ACCESS_MASK folder, ACCESS_MASK entry)
{
    return {(folder & FILE_ADD_SUBDIRECTORY) != 0, (folder & FILE_DELETE_CHILD) != 0,
            (entry & DELETE) != 0};
}

} // namespace

namespace detail {

PathKind pathKindOf(const std::wstring &verbatim)
{
    constexpr std::wstring_view share = LR"(\\?\UNC\)";
    constexpr std::wstring_view local = LR"(\\?\)";
    if (verbatim.starts_with(share))
        return PathKind::Network;
    // A drive letter may stand for a share as well.
    if (verbatim.starts_with(local) && verbatim.size() >= local.size() + 2 &&
        verbatim[local.size() + 1] == L':') {
        // For \\?\Z:\games the prefix is 4 characters long, so the colon is found at index 5 and
        // the root becomes Z:\, with the trailing backslash GetDriveTypeW expects.
        const std::wstring root = verbatim.substr(local.size(), 2) + L"\\";
        if (GetDriveTypeW(root.c_str()) == DRIVE_REMOTE)
            return PathKind::Network;
    }
    return PathKind::Local;
}

} // namespace detail

RenameRights renameRights(const std::filesystem::path &folder, const std::filesystem::path &entry)
{
    Handle token;
    // TOKEN_QUERY serves the elevation check, TOKEN_DUPLICATE the copy made below: AccessCheck
    // accepts only an impersonation token, not the process's primary one.
    if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, token.receive()) ==
        FALSE)
        return RenameRights::Unknown;
    const std::wstring folderPath = verbatimPath(folder);
    std::optional<Descriptor> folderSecurity = securityOf(folderPath);
    std::optional<Descriptor> entrySecurity = securityOf(verbatimPath(folder / entry));
    Handle impersonation;
    if (!folderSecurity ||
        DuplicateToken(token.get(), SecurityImpersonation, impersonation.receive()) == FALSE)
        return RenameRights::Unknown;

    std::optional<detail::RenameAccess> user;
    if (const auto onFolder = grantedTo(impersonation.get(), *folderSecurity)) {
        // An entry whose security cannot be read counts as granting no delete, so the answer then
        // rests on the folder's right to delete a child. Without the folder's security there is no
        // answer at all.
        const auto onEntry =
            entrySecurity ? grantedTo(impersonation.get(), *entrySecurity) : std::nullopt;
        user = renameAccess(*onFolder, onEntry.value_or(0));
    }
    std::optional<detail::RenameAccess> administrator;
    if (const auto onFolder = grantedToAdministrators(*folderSecurity)) {
        const auto onEntry = entrySecurity ? grantedToAdministrators(*entrySecurity) : std::nullopt;
        administrator = renameAccess(*onFolder, onEntry.value_or(0));
    }
    return detail::decideRenameRights(user, administrator, elevated(token.get()),
                                      detail::pathKindOf(folderPath));
}

} // namespace switching
