/*
 * Runs the Windows implementations behind the installer's ports against the real system:
 * InstallRegistry in both registry views, InstallShell's folders and shortcuts,
 * InstallFileSystem's file and folder operations including removal deferred to exit or restart,
 * and InstallSystemNames. The registry tests write only below one test key, which the fixture
 * deletes in both roots and both views before and after each test. The shell tests register a
 * scratch folder as a named shell folder. Editor functions such as PutBack, SetFileTypes and the
 * file-type removal then write where the test can inspect the result and clean up.
 */
#include "editor/win32/installation/InstallServices.h"

#include "common/win32/Com.h"
#include "editor/core/installation/FileTypes.h"
#include "editor/core/installation/ImportLog.h"
#include "editor/core/installation/Restore.h"
#include "editor/core/installation/Uninstall.h"
#include "tests/win32/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv::win32 {
namespace {

using editor::RegistryKey;
using editor::RegistryRoot;
using editor::RegistryText;
using editor::RegistryView;
using testing::ScratchFolder;

// Every registry test writes below this key, so deleting it in TearDown removes all test data; Key
// combines it with a root and a view.
constexpr const char* TestKeyPath = "Software\\Trevanta\\QvInstallTest";

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class InstallRegistryTest : public ::testing::Test {
  protected:
    // SetUp calls TearDown first so that keys left by an earlier, aborted run cannot change a
    // test's outcome.
    void SetUp() override { TearDown(); }
    void TearDown() override {
        // Both roots are cleared in both views, because a LocalMachine write in the Wow32 view
        // lands under a different key than a Native one; clearing one view would leave the other's
        // data behind.
        for (const RegistryView view : {RegistryView::Native, RegistryView::Wow32}) {
            registry_.DeleteTree(Key(RegistryRoot::LocalMachine, view));
            registry_.DeleteTree(Key(RegistryRoot::CurrentUser, view));
        }
    }
    // The text in below is appended as it stands, so it must begin with a backslash: "\Run" gives
    // the test key followed by "\Run".
    static RegistryKey Key(RegistryRoot root, RegistryView view = RegistryView::Native,
                           const std::string& below = "") {
        return {root, std::string(TestKeyPath) + below, view};
    }

    InstallRegistry registry_;
};

// The machine's keys differ between the views: what one writes, the other does not see, and the
// 32-bit view's key is the 64-bit view's WOW6432Node.
TEST_F(InstallRegistryTest, MachineKeysAreSeparateInTheTwoViews) {
    const RegistryKey native = Key(RegistryRoot::LocalMachine, RegistryView::Native, "\\Run");
    const RegistryKey wow = Key(RegistryRoot::LocalMachine, RegistryView::Wow32, "\\Run");
    ASSERT_TRUE(registry_.WriteText(wow, "Tray", {"c:\\tools\\tray.exe", false}).ok);
    ASSERT_TRUE(registry_.WriteText(native, "Mail", {"mail.exe", false}).ok);

    EXPECT_EQ(registry_.ReadText(wow, "Tray"), (RegistryText{"c:\\tools\\tray.exe", false}));
    EXPECT_FALSE(registry_.ReadText(native, "Tray"));
    EXPECT_FALSE(registry_.ReadText(wow, "Mail"));
    EXPECT_EQ(registry_.ValueNames(wow), std::vector<std::string>{"Tray"});
    EXPECT_EQ(registry_.ValueNames(native), std::vector<std::string>{"Mail"});
    // The same value, read through the 64-bit view's WOW6432Node path, shows where the Wow32
    // view's machine keys are stored.
    const RegistryKey redirected{RegistryRoot::LocalMachine,
                                 "Software\\WOW6432Node\\Trevanta\\QvInstallTest\\Run",
                                 RegistryView::Native};
    EXPECT_EQ(registry_.ReadText(redirected, "Tray"), (RegistryText{"c:\\tools\\tray.exe", false}));

    // Deleting the tree in the Wow32 view removes only that view's copy; the Native view's Mail
    // value must survive.
    ASSERT_TRUE(registry_.DeleteTree(Key(RegistryRoot::LocalMachine, RegistryView::Wow32)).ok);
    EXPECT_TRUE(registry_.ValueNames(wow).empty());
    EXPECT_EQ(registry_.ReadText(native, "Mail"), (RegistryText{"mail.exe", false}));
}

TEST_F(InstallRegistryTest, ValuesKeepTheirTypes) {
    const RegistryKey key = Key(RegistryRoot::CurrentUser);
    // The bool in RegistryText marks an expandable string. The same text written both ways must
    // read back with its own flag, and %windir% is not expanded on reading.
    ASSERT_TRUE(registry_.WriteText(key, "Plain", {"%windir%\\notepad.exe", false}).ok);
    ASSERT_TRUE(registry_.WriteText(key, "Expand", {"%windir%\\notepad.exe", true}).ok);
    // An empty value name addresses the key's default value.
    ASSERT_TRUE(registry_.WriteText(key, "", {"default", false}).ok);
    ASSERT_TRUE(registry_.WriteInteger(key, "Win98", 1).ok);

    EXPECT_EQ(registry_.ReadText(key, "Plain"), (RegistryText{"%windir%\\notepad.exe", false}));
    EXPECT_EQ(registry_.ReadText(key, "Expand"), (RegistryText{"%windir%\\notepad.exe", true}));
    EXPECT_EQ(registry_.ReadText(key, ""), (RegistryText{"default", false}));
    EXPECT_EQ(registry_.ReadInteger(key, "Win98"), 1u);
    // A value of another type reads as absent, as does one that is not there.
    EXPECT_FALSE(registry_.ReadInteger(key, "Plain"));
    EXPECT_FALSE(registry_.ReadText(key, "Win98"));
    EXPECT_FALSE(registry_.ReadText(key, "Missing"));
    // A key that does not exist also reads as absent rather than as an error.
    EXPECT_FALSE(
        registry_.ReadText(Key(RegistryRoot::CurrentUser, RegistryView::Native, "\\No"), "Plain"));

    const std::vector<std::string> names = registry_.ValueNames(key);
    // Four values were written, the default one included, so the empty name is among the names
    // listed.
    EXPECT_EQ(names.size(), 4u);
    EXPECT_TRUE(Contains(names, ""));
    EXPECT_TRUE(Contains(names, "Expand"));
}

TEST_F(InstallRegistryTest, DeletingWhatIsNotThereSucceeds) {
    const RegistryKey key = Key(RegistryRoot::CurrentUser, RegistryView::Native, "\\Gone");
    // Deleting a missing value, tree or key reports ok, so removal can run more than once;
    // deleting an absent value from an existing key is ok as well.
    EXPECT_TRUE(registry_.DeleteValue(key, "Nothing").ok);
    EXPECT_TRUE(registry_.DeleteTree(key).ok);
    EXPECT_TRUE(registry_.DeleteKeyIfEmpty(key).ok);
    ASSERT_TRUE(registry_.WriteText(key, "Here", {"x", false}).ok);
    EXPECT_TRUE(registry_.DeleteValue(key, "Nothing").ok);
    EXPECT_TRUE(registry_.DeleteValue(key, "Here").ok);
    EXPECT_FALSE(registry_.ReadText(key, "Here"));
}

TEST_F(InstallRegistryTest, KeyIfEmptyGoesOnlyWhenEmpty) {
    const RegistryKey parent = Key(RegistryRoot::CurrentUser);
    const RegistryKey child = Key(RegistryRoot::CurrentUser, RegistryView::Native, "\\Child");
    ASSERT_TRUE(registry_.WriteText(child, "v", {"x", false}).ok);
    // The parent still has a subkey and the child still has a value, so both calls report ok yet
    // delete nothing, as the SubKeyNames check shows.
    EXPECT_TRUE(registry_.DeleteKeyIfEmpty(parent).ok);
    EXPECT_TRUE(registry_.DeleteKeyIfEmpty(child).ok);
    EXPECT_EQ(registry_.SubKeyNames(parent), std::vector<std::string>{"Child"});

    ASSERT_TRUE(registry_.DeleteValue(child, "v").ok);
    // Once its last value is gone the child is removed, which leaves the parent with no subkeys.
    EXPECT_TRUE(registry_.DeleteKeyIfEmpty(child).ok);
    EXPECT_TRUE(registry_.SubKeyNames(parent).empty());
}

// The shell's folders, with a trailing backslash; the all-users ones are not the account's own.
TEST(InstallShellFoldersTest, ComeFromTheShellWithATrailingBackslash) {
    InstallShell shell;
    // Each of the four names must resolve and end in a backslash, so a file name can be appended
    // directly.
    for (const char* name : {"Startup", "Common Startup", "Programs", "Common Programs"}) {
        const std::optional<std::string> folder = editor::ShellFolder(shell, name);
        ASSERT_TRUE(folder.has_value()) << name;
        EXPECT_EQ(folder->back(), '\\') << *folder;
    }
    // The all-users Programs folder must differ from the account's own; a name the shell does not
    // know yields no value.
    EXPECT_NE(editor::ShellFolder(shell, "Common Programs"),
              editor::ShellFolder(shell, "Programs"));
    EXPECT_FALSE(editor::ShellFolder(shell, "QvTest Missing"));
}

TEST(InstallFileSystemTest, ListsOnlyOrdinaryFiles) {
    ScratchFolder scratch;
    InstallFileSystem files;
    testing::WriteText(scratch / "Mail.lnk", "x");
    testing::WriteText(scratch / "hidden.lnk", "x");
    testing::WriteText(scratch / "system.lnk", "x");
    ::SetFileAttributesA((scratch / "hidden.lnk").c_str(), FILE_ATTRIBUTE_HIDDEN);
    ::SetFileAttributesA((scratch / "system.lnk").c_str(), FILE_ATTRIBUTE_SYSTEM);
    ::CreateDirectoryA((scratch / "Folder").c_str(), nullptr);

    // Only Mail.lnk is listed, because hidden files, system files and the subfolder are skipped; a
    // missing folder lists as empty rather than failing.
    EXPECT_EQ(files.ListFiles(scratch.Path()), std::vector<std::string>{"Mail.lnk"});
    EXPECT_TRUE(files.ListFiles(scratch / "Missing\\").empty());
    ::SetFileAttributesA((scratch / "hidden.lnk").c_str(), FILE_ATTRIBUTE_NORMAL);
    ::SetFileAttributesA((scratch / "system.lnk").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(InstallFileSystemTest, FoldersAreMadeAndRemoved) {
    ScratchFolder scratch;
    InstallFileSystem files;
    const std::string deep = scratch / "a\\b\\c";
    // CreateFolder makes every missing parent and accepts a trailing backslash. It succeeds again
    // on an existing folder but fails when the path is an existing file.
    ASSERT_TRUE(files.CreateFolder(deep + "\\").ok);
    EXPECT_TRUE(files.PathExists(deep));
    EXPECT_TRUE(files.CreateFolder(deep).ok);
    testing::WriteText(deep + "\\file.txt", "x");
    EXPECT_FALSE(files.CreateFolder(deep + "\\file.txt").ok);

    // RemoveFolderIfEmpty reports ok on a folder that still holds a file and leaves it in place,
    // and reports ok on a missing folder too.
    EXPECT_TRUE(files.RemoveFolderIfEmpty(deep).ok);
    EXPECT_TRUE(files.FileExists(deep + "\\file.txt"));
    EXPECT_TRUE(files.RemoveFolderIfEmpty(scratch / "missing").ok);

    ::SetFileAttributesA((deep + "\\file.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    // The read-only file inside does not stop RemoveTree, and a second call on the now missing
    // tree is still ok.
    EXPECT_TRUE(files.RemoveTree(scratch / "a").ok);
    EXPECT_FALSE(files.PathExists(scratch / "a"));
    EXPECT_TRUE(files.RemoveTree(scratch / "a").ok);
}

// A linked folder inside a removed tree goes as a link; what it points to stays.
TEST(InstallFileSystemTest, RemovingATreeLeavesWhatItsLinksPointTo) {
    ScratchFolder scratch;
    InstallFileSystem files;
    ASSERT_TRUE(files.CreateFolder(scratch / "elsewhere").ok);
    testing::WriteText(scratch / "elsewhere\\keep.txt", "x");
    ASSERT_TRUE(files.CreateFolder(scratch / "tree").ok);
    if (::CreateSymbolicLinkA((scratch / "tree\\link").c_str(), (scratch / "elsewhere").c_str(),
                              SYMBOLIC_LINK_FLAG_DIRECTORY) == FALSE) {
        GTEST_SKIP() << "no folder links here";
    }
    // Removing the tree takes the link inside it, while the target folder keeps its contents.
    EXPECT_TRUE(files.RemoveTree(scratch / "tree").ok);
    EXPECT_FALSE(files.PathExists(scratch / "tree"));
    EXPECT_TRUE(files.FileExists(scratch / "elsewhere\\keep.txt"));

    // A tree that is itself a link by the time it is removed: the link goes, nothing behind it.
    ASSERT_TRUE(::CreateSymbolicLinkA((scratch / "swapped").c_str(),
                                      (scratch / "elsewhere").c_str(),
                                      SYMBOLIC_LINK_FLAG_DIRECTORY) != FALSE);
    // With the trailing backslash the path names the link itself as the tree; only the link
    // disappears.
    EXPECT_TRUE(files.RemoveTree(scratch / "swapped\\").ok);
    EXPECT_FALSE(files.PathExists(scratch / "swapped"));
    EXPECT_TRUE(files.FileExists(scratch / "elsewhere\\keep.txt"));
}

TEST(InstallFileSystemTest, CopyReplacesMoveDoesNot) {
    ScratchFolder scratch;
    InstallFileSystem files;
    testing::WriteText(scratch / "new.txt", "new");
    testing::WriteText(scratch / "old.txt", "old");
    // CopyFile overwrites an existing target, so old.txt now holds the bytes of new.txt.
    ASSERT_TRUE(files.CopyFile(scratch / "new.txt", scratch / "old.txt").ok);
    std::string bytes;
    ASSERT_TRUE(files.ReadWhole(scratch / "old.txt", bytes).ok);
    EXPECT_EQ(bytes, "new");

    testing::WriteText(scratch / "other.txt", "other");
    // MoveFile refuses an existing target, names the source in its error and leaves the source in
    // place; to a free name it succeeds and the source is gone. Copying a missing source fails.
    const FileResult refused = files.MoveFile(scratch / "other.txt", scratch / "old.txt");
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("other.txt"), std::string::npos);
    EXPECT_TRUE(files.FileExists(scratch / "other.txt"));
    EXPECT_TRUE(files.MoveFile(scratch / "other.txt", scratch / "moved.txt").ok);
    EXPECT_FALSE(files.FileExists(scratch / "other.txt"));
    EXPECT_FALSE(files.CopyFile(scratch / "missing.txt", scratch / "x.txt").ok);
}

// The names in %TEMP% that start with "qvremove".
std::vector<std::string> OursInTemp() {
    // GetTempPathA's result ends in a backslash, so the pattern is appended directly.
    char temp[MAX_PATH] = {};
    ::GetTempPathA(MAX_PATH, temp);
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = ::FindFirstFileA((std::string(temp) + "qvremove*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            names.push_back(found.cFileName);
        } while (::FindNextFileA(search, &found));
        ::FindClose(search);
    }
    return names;
}

// The files the system is to remove at the next restart, as it keeps them.
std::string PendingAtRestart() {
    char value[32768] = {};
    // Two bytes of the buffer are held back, so the value's terminating nulls stay inside it.
    DWORD size = sizeof value - 2;
    ::RegGetValueA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\Control\\Session Manager",
                   "PendingFileRenameOperations", RRF_RT_REG_MULTI_SZ, nullptr, value, &size);
    std::string text(value, size);
    // The nulls that separate the entries become '|', so the whole list can be searched and
    // printed as one string.
    std::replace(text.begin(), text.end(), '\0', '|');
    return text;
}

TEST(InstallFileSystemTest, NotedRemovalGoesNowOrAtRestartAndNothingIsLeftInTemp) {
    ScratchFolder scratch;
    InstallFileSystem files;
    const std::vector<std::string> before = OursInTemp();
    // A name with a space and a percent sign must still be found and removed.
    testing::WriteText(scratch / "left 100%.exe", "x");
    ASSERT_TRUE(files.RemoveAfterExit(scratch / "left 100%.exe").ok);
    // Noted only; nothing goes while the program runs.
    EXPECT_TRUE(files.FileExists(scratch / "left 100%.exe"));
    // StartPendingRemovals carries out what RemoveAfterExit noted and empties the list. The file
    // is then gone, and no new qvremove entry is left in the temp folder.
    ASSERT_TRUE(files.StartPendingRemovals());
    EXPECT_TRUE(files.PendingRemovals().empty());
    EXPECT_FALSE(files.FileExists(scratch / "left 100%.exe"));
    EXPECT_EQ(OursInTemp(), before);

    // A file in use cannot go now: it is handed to the system for the next restart.
    const std::string busy = scratch / "busy.exe";
    testing::WriteText(busy, "x");
    // Opened with FILE_SHARE_READ only, so the file cannot be deleted while this handle is open.
    HANDLE open = ::CreateFileA(busy.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                0, nullptr);
    ASSERT_NE(open, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(files.RemoveAfterExit(busy).ok);
    // The call still reports success for the busy file; the handle is closed only afterwards.
    EXPECT_TRUE(files.StartPendingRemovals());
    ::CloseHandle(open);
    EXPECT_EQ(OursInTemp(), before);
    // If the file survived, its name must appear in the system's pending list. That list is
    // lowercased first because the case of the stored path may differ.
    if (files.FileExists(busy)) {
        std::string pending = PendingAtRestart();
        std::transform(pending.begin(), pending.end(), pending.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::string name = "busy.exe";
        EXPECT_NE(pending.find(name), std::string::npos) << pending;
    }
}

TEST(InstallSystemNamesTest, NamesOfTheRunningProgram) {
    InstallSystemNames system;
    const std::string path = system.ProgramPath();
    // The program path ends in .exe, and ProgramFolder is that path up to and including its last
    // backslash; WindowsFolder, by contrast, has no trailing backslash.
    EXPECT_EQ(path.substr(path.size() - 4), ".exe");
    EXPECT_EQ(system.ProgramFolder(), path.substr(0, path.rfind('\\') + 1));
    const std::string windows = system.WindowsFolder();
    ASSERT_FALSE(windows.empty());
    EXPECT_NE(windows.back(), '\\');
    ::SetEnvironmentVariableA("QV_INSTALL_TEST", "value");
    EXPECT_EQ(system.ExpandEnvironment("a %QV_INSTALL_TEST% b"), "a value b");
    // A variable that is not set is left exactly as written.
    EXPECT_EQ(system.ExpandEnvironment("%QV_NOT_SET%"), "%QV_NOT_SET%");
    // A value whose UTF-8 form is longer than its characters comes back whole.
    ::SetEnvironmentVariableW(L"QV_INSTALL_PROFILE", L"C:\\Users\\\u0141ukasz");
    EXPECT_EQ(system.ExpandEnvironment("%QV_INSTALL_PROFILE%\\Start Menu"),
              "C:\\Users\\Łukasz\\Start Menu");

    ScratchFolder scratch;
    ::CreateDirectoryA((scratch / "A long folder name").c_str(), nullptr);
    // ShortPath keeps the trailing backslash and gives a path that exists; for a missing path it
    // gives no value.
    const std::optional<std::string> shortForm = system.ShortPath(scratch / "A long folder name\\");
    ASSERT_TRUE(shortForm);
    EXPECT_EQ(shortForm->back(), '\\');
    EXPECT_TRUE(InstallFileSystem().PathExists(*shortForm));
    EXPECT_FALSE(system.ShortPath(scratch / "missing"));
}

// A shell folder of the test's own, so that links are written into a scratch folder.
class InstallShellTest : public ::testing::Test {
  protected:
    // Registers the scratch folder, without its trailing backslash, as the shell folder FolderName
    // under the user's shell-folders key, so shortcuts made under that name land in scratch_.
    // TearDown removes only that value.
    void SetUp() override {
        ASSERT_TRUE(registry_.WriteText(Folders(), FolderName, {WithoutSlash(), false}).ok);
    }
    void TearDown() override { registry_.DeleteValue(Folders(), FolderName); }
    static RegistryKey Folders() {
        return {RegistryRoot::CurrentUser, std::string(editor::ShellFoldersKeyPath)};
    }
    std::string WithoutSlash() const {
        return scratch_.Path().substr(0, scratch_.Path().size() - 1);
    }
    static constexpr const char* FolderName = "QvTest Links";

    // com_ is declared first, so it is built before the services that create shortcuts and
    // destroyed after them.
    ComScope com_;
    ScratchFolder scratch_;
    InstallServices services_;
    // registry_ refers into services_, so it must stay declared after services_.
    InstallRegistry& registry_ = services_.registry;
};

TEST_F(InstallShellTest, ShortcutIsWrittenIntoTheSubfolder) {
    testing::WriteText(scratch_ / "notepad.exe", "x");
    // The folder argument is a shell folder name followed by a subfolder, which is created under
    // scratch_. An unknown shell folder name fails with an error text.
    ASSERT_TRUE(services_.shell
                    .CreateShortcut(std::string(FolderName) + "\\Quorvel", "Quorvel Developer",
                                    scratch_ / "notepad.exe")
                    .ok);
    EXPECT_TRUE(services_.files.FileExists(scratch_ / "Quorvel\\Quorvel Developer.lnk"));
    const FileResult missing =
        services_.shell.CreateShortcut("QvTest No Such Folder", "x", scratch_ / "notepad.exe");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.error.empty());
}

// A link the wizard moved into the program's "Startup" folder goes back into the user's
// Startup folder under its name in proper case; one whose name is taken there stays.
TEST_F(InstallShellTest, MovedLinkIsPutBack) {
    testing::WriteText(scratch_ / "notepad.exe", "x");
    ::CreateDirectoryA((scratch_ / "User Startup").c_str(), nullptr);
    ASSERT_TRUE(
        services_.shell
            .CreateShortcut(std::string(FolderName) + "\\Startup", "mail", scratch_ / "notepad.exe")
            .ok);
    // The entry records the lowercase link in the program's Startup folder, which PutBack is to
    // move into userStartup.
    editor::ImportEntry entry;
    entry.kind = editor::ImportEntry::Kind::Shortcut;
    entry.path = scratch_ / "Startup\\mail.lnk";
    const std::string userStartup = scratch_ / "User Startup\\";

    // With Mail.lnk already in the target, PutBack fails and leaves the original link where it
    // was.
    testing::WriteText(userStartup + "Mail.lnk", "taken");
    EXPECT_FALSE(editor::PutBack(entry, services_.Ports(), userStartup).ok);
    EXPECT_TRUE(services_.files.FileExists(entry.path));
    ::DeleteFileA((userStartup + "Mail.lnk").c_str());

    // Once the name is free the link moves and arrives named Mail.lnk, not mail.lnk.
    ASSERT_TRUE(editor::PutBack(entry, services_.Ports(), userStartup).ok);
    EXPECT_FALSE(services_.files.FileExists(entry.path));
    EXPECT_EQ(services_.files.ListFiles(userStartup), std::vector<std::string>{"Mail.lnk"});
}

// A Run value goes back into the key and view it was taken from.
TEST_F(InstallShellTest, RunValueIsPutBackIntoItsView) {
    editor::ImportEntry entry;
    entry.kind = editor::ImportEntry::Kind::RunValue;
    entry.place = editor::RunPlace::Machine32;
    entry.name = "QvTest Tray";
    entry.data = {"%ProgramFiles%\\tray.exe", true};
    // Machine32 maps to the 32-bit view's machine Run key. The value must appear there with its
    // expandable flag, and not in the native machine Run key.
    ASSERT_TRUE(editor::PutBack(entry, services_.Ports(), std::nullopt).ok);
    const RegistryKey wow = editor::RunKeyOf(editor::RunPlace::Machine32);
    EXPECT_EQ(registry_.ReadText(wow, "QvTest Tray"), entry.data);
    EXPECT_FALSE(registry_.ReadText(editor::MachineRunKey(), "QvTest Tray"));
    registry_.DeleteValue(wow, "QvTest Tray");
}

// The eight keys, written to the machine's classes and seen under HKEY_CLASSES_ROOT, and their
// removal while they are still this
// installation's.
TEST_F(InstallShellTest, FileTypesAreRegisteredAndRemoved) {
    const std::string editorPath = services_.system.ProgramPath();
    // Passing true registers the types. Each key from FileTypeKeys must then read back through
    // ClassesRoot as a plain string equal to key.value.
    const editor::FileTypesOutcome outcome = editor::SetFileTypes(services_.Ports(), true);
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_TRUE(outcome.message.empty());
    for (const editor::FileTypeKey& key : editor::FileTypeKeys(editorPath)) {
        EXPECT_EQ(registry_.ReadText({RegistryRoot::ClassesRoot, key.path}, ""),
                  (RegistryText{key.value, false}))
            << key.path;
    }
    // The icon value is the editor's path followed by a comma and a resource index.
    EXPECT_EQ(registry_.ReadText({RegistryRoot::ClassesRoot, "qvlite_qvs\\DefaultIcon"}, ""),
              (RegistryText{editorPath + ",26", false}));

    // The removal effects are worked out from what is registered for editorPath and then carried
    // out. An empty result from CarryOut means no step failed, after which the four keys read as
    // absent.
    const auto removal = editor::FileTypeRemovalEffects(registry_, editorPath);
    EXPECT_TRUE(editor::CarryOut(removal, services_.Ports()).empty());
    for (const char* path : {".qvs", ".qvc", "qvlite_qvs", "qvlite_qvc"}) {
        EXPECT_FALSE(registry_.ReadText({RegistryRoot::ClassesRoot, path}, "")) << path;
    }
}

// The elevated uninstaller reads the program folder from machine-wide keys only: a user's own
// file type, which Windows's merged classes root shows first (Wine's does not merge), points it
// nowhere.
TEST_F(InstallShellTest, TheUninstallerIgnoresAUsersOwnFileType) {
    const RegistryKey planted{RegistryRoot::CurrentUser,
                              "Software\\Classes\\qvlite_qvs\\shell\\Open\\Command"};
    const std::string elsewhere = scratch_ / "Planted\\qvdev.exe";
    ASSERT_TRUE(registry_.WriteText(planted, "", {"\"" + elsewhere + "\" \"%1\"", false}).ok);
    // Without machine-wide registration the result may be empty; if a folder is found it must not
    // be the planted one. The planted key is deleted before asserting, so a failure leaves nothing
    // behind.
    const std::optional<std::string> folder = editor::InstalledProgramFolder({}, registry_);
    registry_.DeleteTree({RegistryRoot::CurrentUser, "Software\\Classes\\qvlite_qvs"});
    if (folder) {
        EXPECT_EQ(folder->find("Planted"), std::string::npos) << *folder;
    }

    // After registering machine-wide types and planting the per-user key again, the folder found
    // must be this program's own. Registration is undone before the comparison.
    ASSERT_TRUE(editor::SetFileTypes(services_.Ports(), true).failures.empty());
    ASSERT_TRUE(registry_.WriteText(planted, "", {"\"" + elsewhere + "\" \"%1\"", false}).ok);
    const std::optional<std::string> installed = editor::InstalledProgramFolder({}, registry_);
    registry_.DeleteTree({RegistryRoot::CurrentUser, "Software\\Classes\\qvlite_qvs"});
    editor::CarryOut(editor::FileTypeRemovalEffects(registry_, services_.system.ProgramPath()),
                     services_.Ports());
    EXPECT_EQ(installed, services_.system.ProgramFolder());
}

} // namespace
} // namespace qv::win32
