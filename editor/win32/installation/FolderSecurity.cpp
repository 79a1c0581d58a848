/*
 * Implements the editor's SecurityPort with the Windows security API. Read fetches the owner and
 * the discretionary access list of a path and turns each entry into an AccessEntry. Each entry
 * records allow or deny, its inheritance flags, its mask, and its account as a SID string and
 * name. CurrentInstaller reports the process user's SID and whether the token counts as a member
 * of the built-in Administrators group. Lookup failures leave fields empty rather than failing the
 * call.
 */
#include "editor/win32/installation/FolderSecurity.h"

#include "common/win32/SystemError.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace qv::win32 {
namespace {

// Returns an empty string for a null SID or a failed conversion; the converted text is freed with
// LocalFree after it is copied.
std::string SidText(PSID sid) {
    LPSTR text = nullptr;
    if (!sid || !::ConvertSidToStringSidA(sid, &text))
        return {};
    std::string result = text;
    ::LocalFree(text);
    return result;
}

// "DOMAIN\name" for the message; empty when the account cannot be named (a deleted account, or
// a domain out of reach: the number alone is said then).
std::string AccountName(PSID sid) {
    // With fixed 256-byte buffers, a longer name makes the lookup fail, and the function then
    // returns an empty string.
    char name[256] = {};
    char domain[256] = {};
    DWORD nameLength = sizeof name;
    DWORD domainLength = sizeof domain;
    SID_NAME_USE use{};
    if (!::LookupAccountSidA(nullptr, sid, name, &nameLength, domain, &domainLength, &use))
        return {};
    return domain[0] ? std::string(domain) + "\\" + name : std::string(name);
}

} // namespace

editor::ObjectSecurity FolderSecurity::Read(const std::string& path) {
    editor::ObjectSecurity object;
    object.path = path;
    PSID owner = nullptr;
    PACL list = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD result = ::GetNamedSecurityInfoA(
        path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
        &owner, nullptr, &list, nullptr, &descriptor);
    if (result != ERROR_SUCCESS) {
        // missing separates "not there" from other failures such as access denied; both cases
        // carry the error text.
        object.missing = result == ERROR_FILE_NOT_FOUND || result == ERROR_PATH_NOT_FOUND;
        object.error = SystemErrorText(result);
        return object;
    }
    object.read = true;
    object.ownerSid = SidText(owner);
    object.ownerName = owner ? AccountName(owner) : std::string();
    // A null list, which Windows treats as granting everyone full access, is recorded as
    // hasAccessList false and yields no entries.
    object.hasAccessList = list != nullptr;
    for (WORD index = 0; list && index < list->AceCount; ++index) {
        void* raw = nullptr;
        // An entry that cannot be fetched is skipped.
        if (!::GetAce(list, index, &raw))
            continue;
        const auto* header = static_cast<const ACE_HEADER*>(raw);
        // Entries of other kinds (object and callback entries) are not found on files in
        // practice; their account is not read, so one that grants a change right is refused.
        editor::AccessEntry entry;
        entry.allow = header->AceType != ACCESS_DENIED_ACE_TYPE &&
                      header->AceType != ACCESS_DENIED_OBJECT_ACE_TYPE &&
                      header->AceType != ACCESS_DENIED_CALLBACK_ACE_TYPE;
        entry.inheritOnly = (header->AceFlags & INHERIT_ONLY_ACE) != 0;
        entry.inheritedByFiles = (header->AceFlags & OBJECT_INHERIT_ACE) != 0;
        // Only in these two plain kinds does the SID follow the mask directly, so its address is
        // SidStart.
        if (header->AceType == ACCESS_ALLOWED_ACE_TYPE ||
            header->AceType == ACCESS_DENIED_ACE_TYPE) {
            const auto* plain = static_cast<const ACCESS_ALLOWED_ACE*>(raw);
            auto* sid = const_cast<DWORD*>(&plain->SidStart);
            entry.mask = plain->Mask;
            entry.sid = SidText(sid);
            entry.name = AccountName(sid);
        } else {
            // Every ACE structure starts with a header and then a mask, so the plain layout reads
            // the mask of any kind. Here the name stays empty and sid holds a description, not a
            // SID.
            entry.mask = static_cast<const ACCESS_ALLOWED_ACE*>(raw)->Mask;
            entry.sid = "an entry of kind " + std::to_string(header->AceType);
        }
        object.entries.push_back(std::move(entry));
    }
    ::LocalFree(descriptor);
    return object;
}

editor::Installer FolderSecurity::CurrentInstaller() {
    editor::Installer installer;
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::string buffer(size, '\0');
        // A size of 0 means the query failed, and sid stays empty.
        if (size && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
            installer.sid = SidText(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid);
        ::CloseHandle(token);
    }
    // Membership that counts: the token's, which is the elevated one's when elevated.
    BYTE administrators[SECURITY_MAX_SID_SIZE];
    DWORD sidSize = sizeof administrators;
    BOOL member = FALSE;
    // If either call fails, isAdministrator keeps its default value.
    if (::CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &sidSize) &&
        ::CheckTokenMembership(nullptr, administrators, &member))
        installer.isAdministrator = member != FALSE;
    return installer;
}

} // namespace qv::win32
