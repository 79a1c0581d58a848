/*
 * Checks FolderSecurity against real folders: it reads an existing folder's owner and access list,
 * the current account and a missing file, then passes what was read to editor::CheckProgramFolder.
 * The second test first replaces a scratch folder's access list with one it builds, so the check
 * sees entries the test chose.
 */
#include "editor/win32/installation/FolderSecurity.h"

#include "tests/win32/TestSupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace qv::win32 {
namespace {

using testing::ScratchFolder;

TEST(FolderSecurityTest, ReadsTheFolderTheInstallerAndAMissingFile) {
    ScratchFolder folder;
    FolderSecurity security;
    // Path ends in a backslash; dropping the last character names the folder itself.
    const std::string path = folder.Path().substr(0, folder.Path().size() - 1);
    const editor::ObjectSecurity object = security.Read(path);
    ASSERT_TRUE(object.read) << object.error;
    EXPECT_FALSE(object.missing);
    EXPECT_TRUE(object.hasAccessList);
    EXPECT_EQ(object.ownerSid.rfind("S-1-", 0), 0u) << object.ownerSid;
    EXPECT_FALSE(object.entries.empty());

    const editor::Installer installer = security.CurrentInstaller();
    EXPECT_EQ(installer.sid.rfind("S-1-5-", 0), 0u) << installer.sid;

    // A missing file comes back with missing set and an error text, so absence can be told apart
    // from a failed read.
    const editor::ObjectSecurity gone = security.Read(folder / "qvremove.exe");
    EXPECT_FALSE(gone.read);
    EXPECT_TRUE(gone.missing);
    EXPECT_FALSE(gone.error.empty());

    // Where everything runs as this administrator, what it made is its own and so trusted.
    if (installer.isAdministrator && object.ownerSid == installer.sid) {
        // Asserted only when an administrator owns the folder, because elsewhere the outcome
        // depends on the machine; the first reason is printed on failure.
        const editor::FolderTrust trust = editor::CheckProgramFolder(security, path, {"qvrun.exe"});
        EXPECT_TRUE(trust.trusted) << (trust.reasons.empty() ? "" : trust.reasons.front());
    }
}

// An access list that lets every user add files is read back as such and refused.
TEST(FolderSecurityTest, AFolderEveryoneMayWriteIsRefused) {
    ScratchFolder folder;
    const std::string path = folder.Path().substr(0, folder.Path().size() - 1);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(::ConvertStringSecurityDescriptorToSecurityDescriptorA(
        "D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1301bf;;;WD)", SDDL_REVISION_1, &descriptor,
        nullptr));
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL list = nullptr;
    ASSERT_TRUE(::GetSecurityDescriptorDacl(descriptor, &present, &list, &defaulted));
    // The list is protected, so the parent's entries are not inherited. The result is kept and not
    // asserted, because where the file system keeps no lists the test skips below.
    const DWORD set =
        ::SetNamedSecurityInfoA(const_cast<char*>(path.c_str()), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, list, nullptr);
    ::LocalFree(descriptor);
    FolderSecurity security;
    const editor::ObjectSecurity object = security.Read(path);
    ASSERT_TRUE(object.read) << object.error;
    bool everyone = false;
    for (const editor::AccessEntry& entry : object.entries)
        everyone = everyone || entry.sid == "S-1-1-0";
    if (set != ERROR_SUCCESS || !everyone)
        GTEST_SKIP() << "this file system keeps no access lists of its own";
    const editor::FolderTrust trust = editor::CheckProgramFolder(security, path, {});
    EXPECT_FALSE(trust.trusted);
}

} // namespace
} // namespace qv::win32
