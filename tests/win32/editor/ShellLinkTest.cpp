/*
 * Tests writing and reading shell links against a folder value of the test's own in the current
 * user's Shell Folders key, which points at a fresh temporary folder holding one target file.
 * SetUp clears leftovers, makes the folder, writes the value and creates the target; TearDown
 * deletes the value and the files. The cases cover naming a link after its description, reading it
 * back through Shortcut, making a missing subfolder, unknown or empty folder names as exceptions
 * from the free functions and as a failed Result from Shortcut::Write, a removed folders key,
 * folders the shell knows, and links that cannot be loaded.
 */
#include "common/win32/ShellLink.h"
#include "common/win32/Registry.h"
#include "editor/win32/services/Shortcut.h"

#include <gtest/gtest.h>

#include <shobjidl.h>

#include <string>
#include <utility>
#include <vector>

namespace qv::win32 {
namespace {

// A shell folder of the test's own in the "Shell Folders" key, pointing at a fresh folder.
class ShellLinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        // The process id keeps concurrent runs apart, and RemoveFolder first clears whatever an
        // earlier run in this process's folder may have left.
        folder_ = std::string(temp) + "qv-links-" + std::to_string(::GetCurrentProcessId());
        RemoveFolder();
        ASSERT_TRUE(::CreateDirectoryA(folder_.c_str(), nullptr));
        // Registering the folder under FolderName is what lets CreateShellLink, GetShellFolder and
        // Shortcut resolve that name to folder_.
        ASSERT_TRUE(Folders().WriteString(FolderName, folder_));
        // Two dots in the target's name exercise the rule that only the last dot starts the part
        // ".lnk" replaces.
        target_ = folder_ + "\\report.final.qvc";
        const HANDLE file = ::CreateFileA(target_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        ::CloseHandle(file);
    }
    void TearDown() override {
        Folders().DeleteValue(FolderName);
        RemoveFolder();
    }
    // The +1 skips the constant's first character; the expected message in
    // AMissingFoldersKeyNamesTheKey shows that the constant begins with a backslash, which a path
    // under HKEY_CURRENT_USER must not have.
    static RegistryKey Folders() { return RegistryKey(HKEY_CURRENT_USER, ShellFoldersKey + 1); }
    void RemoveFolder() const {
        // Only the files these tests can create are deleted, because RemoveDirectoryA removes only
        // empty folders; for the same reason Tools is removed before its parent.
        for (const char* name : {"\\Tools\\report.final.lnk", "\\report.final.lnk",
                                 "\\report.final.qvc", "\\plain.lnk"}) {
            ::DeleteFileA((folder_ + name).c_str());
        }
        ::RemoveDirectoryA((folder_ + "\\Tools").c_str());
        ::RemoveDirectoryA(folder_.c_str());
    }

    static constexpr const char* FolderName = "QvTestLinks";
    std::string folder_;
    std::string target_;
};

TEST_F(ShellLinkTest, AWrittenLinkIsNamedAfterTheDescriptionAndReadsBack) {
    // The description's last dot starts the part that ".lnk" replaces.
    const std::string written = CreateShellLink(target_, "report.final.qvc", FolderName);
    EXPECT_EQ(written, folder_ + "\\report.final.lnk");
    ASSERT_NE(::GetFileAttributesA(written.c_str()), INVALID_FILE_ATTRIBUTES);

    Shortcut shortcut;
    shortcut.LinkName = written;
    shortcut.Read();
    // The path is compared ignoring case, since the one read back need not match the written
    // path's case.
    EXPECT_EQ(::CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, shortcut.PathName.c_str(), -1,
                               target_.c_str(), -1),
              CSTR_EQUAL)
        << shortcut.PathName;
    EXPECT_EQ(shortcut.Discription, "report.final.qvc");
    EXPECT_EQ(shortcut.IconLocation, "") << "no icon location was written";
    EXPECT_EQ(shortcut.IconIndex, 0);
    EXPECT_EQ(shortcut.Arguments, "");
}

TEST_F(ShellLinkTest, ASubfolderIsMadeWhenMissing) {
    Shortcut shortcut;
    shortcut.PathName = target_;
    shortcut.Discription = "report.final.qvc";
    // A folder name, a backslash and a subfolder: the first part is looked up in the registry and
    // Tools is created beneath it.
    shortcut.ShellFolder = std::string(FolderName) + "\\Tools";
    const Result<std::string> written = shortcut.Write();
    ASSERT_TRUE(written.Ok()) << written.Error().Message();
    EXPECT_EQ(written.Value(), folder_ + "\\Tools\\report.final.lnk");
    EXPECT_NE(::GetFileAttributesA(written.Value().c_str()), INVALID_FILE_ATTRIBUTES);
    // Written again into the folder that now exists.
    EXPECT_EQ(shortcut.Write().Value(), written.Value());
}

TEST_F(ShellLinkTest, LinkNamesFollowTheDescriptionsLastDot) {
    EXPECT_EQ(LinkFileName("report.final.qvc"), "report.final.lnk");
    // Any folder part is dropped; a name without a dot gets ".lnk" added, and a trailing dot is
    // replaced like any last dot.
    EXPECT_EQ(LinkFileName("C:\\Scripts\\common.qvc"), "common.lnk");
    EXPECT_EQ(LinkFileName("plain"), "plain.lnk");
    EXPECT_EQ(LinkFileName("dotted."), "dotted.lnk");
}

TEST_F(ShellLinkTest, AnUnknownFolderNameIsARegistryErrorAndWritesNothing) {
    try {
        CreateShellLink(target_, "plain", "QvNoSuchShellFolder");
        FAIL() << "no error";
    } catch (const RegistryError& error) {
        EXPECT_STREQ(error.what(), "\"QvNoSuchShellFolder\" item not found in registry");
    }
    ASSERT_TRUE(Folders().WriteString("QvEmptyFolder", ""));
    // An empty value counts as not found too and raises the same error type.
    EXPECT_THROW(GetShellFolder("QvEmptyFolder"), RegistryError) << "an empty value";
    Folders().DeleteValue("QvEmptyFolder");
    // Neither failure may leave a link file behind.
    EXPECT_EQ(::GetFileAttributesA((folder_ + "\\plain.lnk").c_str()), INVALID_FILE_ATTRIBUTES);

    // The component says the same as a result, not an exception.
    Shortcut shortcut;
    shortcut.PathName = target_;
    shortcut.Discription = "plain";
    shortcut.ShellFolder = "QvNoSuchShellFolder";
    const Result<std::string> written = shortcut.Write();
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.Error().Message(), "\"QvNoSuchShellFolder\" item not found in registry");
    EXPECT_EQ(::GetFileAttributesA((folder_ + "\\plain.lnk").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ShellLinkTest, AMissingFoldersKeyNamesTheKey) {
    // The key is taken away for this case only (in the test's own prefix) and put back.
    const RegistryKey folders = Folders();
    // RegDeleteTreeA removes the key with every value in it, so each value is saved first and
    // written back afterwards.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const std::string& name : folders.ValueNames()) {
        saved.emplace_back(name, folders.ReadString(name).value_or(""));
    }
    ASSERT_EQ(::RegDeleteTreeA(HKEY_CURRENT_USER, ShellFoldersKey + 1), ERROR_SUCCESS);
    std::string message;
    try {
        GetShellFolder(FolderName);
    } catch (const RegistryError& error) {
        message = error.what();
    }
    // The values are put back before any check, so a failed expectation cannot leave the key
    // missing for later tests.
    for (const auto& [name, value] : saved) {
        folders.WriteString(name, value);
    }
    EXPECT_EQ(message, "Folder key \"\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\"
                       "Shell Folders\" not found");
    EXPECT_EQ(GetShellFolder(FolderName), folder_) << "the key is back";
}

// Folders the shell knows come from the shell, the all-users ones too; an unknown name gives
// nothing.
TEST_F(ShellLinkTest, KnownFoldersComeFromTheShell) {
    for (const char* name :
         {"Programs", "Startup", "Common Programs", "Common Startup", "Desktop"}) {
        const std::optional<std::string> path = KnownShellFolder(name);
        ASSERT_TRUE(path.has_value()) << name;
        EXPECT_NE(::GetFileAttributesA(path->c_str()), INVALID_FILE_ATTRIBUTES) << *path;
    }
    // The all-users and per-user Programs folders must differ, showing that the Common names are
    // not simply mapped to the user's folders.
    EXPECT_NE(KnownShellFolder("Common Programs"), KnownShellFolder("Programs"));
    // FolderName exists only as the test's registry value, so nullopt here shows KnownShellFolder
    // does not look names up in that key.
    EXPECT_EQ(KnownShellFolder(FolderName), std::nullopt);
}

TEST_F(ShellLinkTest, ALinkThatCannotBeLoadedReadsEmpty) {
    EXPECT_EQ(ReadShellLink(folder_ + "\\missing.lnk", SLGP_UNCPRIORITY), std::nullopt);
    // A real file that is not a link fails to load just like a missing one.
    EXPECT_EQ(ReadShellLink(target_, SLGP_UNCPRIORITY), std::nullopt) << "not a link";
    Shortcut shortcut;
    // A value set beforehand shows that Read clears the fields when loading fails, rather than
    // leaving them as they were.
    shortcut.PathName = "left over";
    shortcut.LinkName = folder_ + "\\missing.lnk";
    shortcut.Read();
    EXPECT_EQ(shortcut.PathName, "");
    EXPECT_EQ(shortcut.IconIndex, 0);
}

} // namespace
} // namespace qv::win32
