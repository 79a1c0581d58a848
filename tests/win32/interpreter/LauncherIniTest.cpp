/*
 * Checks Win32Ini and Win32Launcher against real files, folders and processes. Profile values are
 * written and read back, including quoted values, lookups in any case, long values, bare file
 * names and folders that must be made first. Shortcuts are built through the shell's link object
 * and read back for their target and icon. Programs are started with cmd.exe to see which folder
 * they run in and to watch a waited process end, while the test's own current folder must stay
 * unchanged.
 */
#include "common/win32/Com.h"
#include "common/win32/Owners.h"
#include "interpreter/win32/services/Win32Ini.h"
#include "interpreter/win32/services/Win32Launcher.h"
#include "tests/win32/TestSupport.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <gtest/gtest.h>

namespace qv::win32 {
namespace {

using testing::CurrentFolder;
using testing::ReadText;
using testing::ScratchFolder;
using testing::WriteText;

TEST(Win32Ini, ValuesGoAndComeBackWithTheirQuotesRemoved) {
    ScratchFolder scratch;
    Win32Ini ini;
    const std::string file = scratch / "QVRUN.INI";
    // The value is written with its double quotes and read back without them.
    ini.WriteIniString(file, "Run Once A Day", "C:\\TOOLS\\SYNC.EXE", "\"20261210\"");
    ini.WriteIniString(file, "Run Once A Day", "plain", "value with blanks");
    EXPECT_EQ(ini.ReadIniString(file, "Run Once A Day", "C:\\TOOLS\\SYNC.EXE"), "20261210");
    // Keys and sections are found in any case.
    EXPECT_EQ(ini.ReadIniString(file, "run once a day", "PLAIN"), "value with blanks");
    // A missing key, and a missing file, both read as an empty string.
    EXPECT_EQ(ini.ReadIniString(file, "Run Once A Day", "missing"), "");
    EXPECT_EQ(ini.ReadIniString(scratch / "none.ini", "s", "k"), "");

    // A value of 5000 characters must come back whole.
    const std::string longValue(5000, 'v');
    ini.WriteIniString(file, "Long", "k", longValue);
    EXPECT_EQ(ini.ReadIniString(file, "Long", "k"), longValue);
}

TEST(Win32Ini, AFileNamedWithoutAFolderLivesInTheWindowsFolder) {
    Win32Ini ini;
    // The process id makes the name unique to this run, because the file lands in the shared
    // Windows folder; it is deleted at the end.
    const std::string name = "QVW2TEST" + std::to_string(::GetCurrentProcessId()) + ".INI";
    ini.WriteIniString(name, "Run Once A Day", "K", "\"1\"");
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windows, MAX_PATH);
    const std::string path = std::string(windows) + "\\" + name;
    // Profile writes may be cached until flushed.
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, name.c_str());
    EXPECT_NE(::GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path;
    EXPECT_EQ(ini.ReadIniString(name, "Run Once A Day", "K"), "1");
    ::DeleteFileA(path.c_str());
}

// The user's record goes to a folder that may not exist yet; a write that cannot happen says so.
TEST(Win32Ini, WritesMakeTheirFolderAndReportFailure) {
    ScratchFolder scratch;
    Win32Ini ini;
    // Neither subfolder exists yet, so the write has to create them.
    const std::string file = scratch / "Local\\Quorvel\\QVRUN.INI";
    EXPECT_TRUE(ini.WriteIniString(file, "Run Once A Day", "C:\\A.EXE", "\"20261210\""));
    EXPECT_EQ(ini.ReadIniString(file, "Run Once A Day", "C:\\A.EXE"), "20261210");

    WriteText(scratch / "blocker", "a file where a folder should be");
    // A file standing where a folder is needed makes the write return false.
    EXPECT_FALSE(ini.WriteIniString(scratch / "blocker\\QVRUN.INI", "S", "K", "V"));

    const std::string folder = ini.UserDataFolder();
    ASSERT_GT(folder.size(), 9u);
    // Only the final nine characters are checked, that is the last folder name with a backslash on
    // each side.
    EXPECT_EQ(folder.substr(folder.size() - 9), "\\Quorvel\\");
}

// Saves a shortcut through the shell link object; COM is set up by ComScope for the length of the
// call, and an empty icon leaves the icon location unset.
bool SaveShortcut(const std::string& path, const std::string& target, const std::string& icon,
                  int iconIndex) {
    ComScope com;
    ComPtr<IShellLinkA> link;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                  reinterpret_cast<void**>(link.Put())))) {
        return false;
    }
    link->SetPath(target.c_str());
    if (!icon.empty()) {
        link->SetIconLocation(icon.c_str(), iconIndex);
    }
    ComPtr<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.Put())))) {
        return false;
    }
    std::wstring wide(path.begin(), path.end());
    return SUCCEEDED(file->Save(wide.c_str(), TRUE));
}

TEST(Win32Launcher, ReadsTargetAndIconOfAShortcut) {
    ScratchFolder scratch;
    // The owner callback returns a null window.
    Win32Launcher launcher([] { return HWND{}; });
    const std::string target = scratch / "tool.exe";
    WriteText(target, "MZ");
    char system[MAX_PATH] = {};
    ::GetSystemDirectoryA(system, MAX_PATH);
    const std::string icons = std::string(system) + "\\shell32.dll";

    ASSERT_TRUE(SaveShortcut(scratch / "with icon.lnk", target, icons, 39));
    const std::optional<interp::ShortcutInfo> withIcon =
        launcher.ReadShortcut(scratch / "with icon.lnk");
    ASSERT_TRUE(withIcon);
    EXPECT_EQ(withIcon->target, target);
    EXPECT_EQ(withIcon->iconLocation, icons);
    // The icon file and its index are read back exactly as they were saved.
    EXPECT_EQ(withIcon->iconIndex, 39);

    ASSERT_TRUE(SaveShortcut(scratch / "plain.lnk", target, "", 0));
    const std::optional<interp::ShortcutInfo> plain = launcher.ReadShortcut(scratch / "plain.lnk");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->target, target);
    // A shortcut saved without an icon reads back with an empty icon location.
    EXPECT_EQ(plain->iconLocation, "");

    WriteText(scratch / "not a link.lnk", "plain text");
    // A file that is not a shortcut, and a missing one, both give no result.
    EXPECT_FALSE(launcher.ReadShortcut(scratch / "not a link.lnk"));
    EXPECT_FALSE(launcher.ReadShortcut(scratch / "missing.lnk"));
}

// Wraps the path in double quotes so that a path with blanks stays a single program name on a
// command line.
std::string Quoted(const std::string& path) {
    std::string quoted(1, '"');
    quoted += path;
    quoted += '"';
    return quoted;
}

std::string SystemProgram(const char* name) {
    char system[MAX_PATH] = {};
    ::GetSystemDirectoryA(system, MAX_PATH);
    return std::string(system) + "\\" + name;
}

// Waits through PumpUntil, with 10000 as its limit, until the path exists.
bool FileAppears(const std::string& path) {
    return testing::PumpUntil(
        [&] { return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000);
}

// The program starts in the folder it is given; the interpreter's own folder stays as it was,
// so that a later bare program name is not looked for where the last program lay.
TEST(Win32Launcher, StartsProgramsInTheirFolderAndLeavesItsOwnAlone) {
    ScratchFolder scratch;
    Win32Launcher launcher([] { return HWND{}; });
    const std::string before = CurrentFolder();

    // The relative name puts the file in the program's working folder.
    EXPECT_TRUE(launcher.StartProgram(Quoted(SystemProgram("cmd.exe")) + " /c cd > where.txt",
                                      scratch.Path(), SW_HIDE));
    // The program is given its working folder without the test's own current folder changing.
    EXPECT_EQ(CurrentFolder(), before);
    ASSERT_TRUE(FileAppears(scratch / "where.txt"));
    // where.txt can appear before cmd has written the folder into it, so the test waits for
    // content as well.
    EXPECT_TRUE(testing::PumpUntil([&] { return ReadText(scratch / "where.txt").size() > 2; }));
    std::string where = ReadText(scratch / "where.txt");
    // The line break after cd's output is trimmed, and a backslash is added so the result matches
    // the scratch path.
    while (!where.empty() && (where.back() == '\n' || where.back() == '\r')) {
        where.pop_back();
    }
    EXPECT_EQ(where + "\\", scratch.Path());

    const std::string sample = testing::ProgramFolder() + QV_VERSIONED_SAMPLE;
    // An empty folder argument still lets the program start.
    EXPECT_TRUE(launcher.StartProgram(Quoted(sample), "", SW_HIDE));
    // A missing program, and a missing document opened through the shell, both give false.
    EXPECT_FALSE(launcher.StartProgram(Quoted(scratch / "missing.exe"), "", SW_HIDE));
    EXPECT_FALSE(launcher.ShellOpen(scratch / "missing.doc", "", "", SW_HIDE, false));
    EXPECT_EQ(CurrentFolder(), before);
}

TEST(Win32Launcher, WatchesTheProcessOfAWaitedProgramUntilItEnds) {
    ScratchFolder scratch;
    Win32Launcher launcher([] { return HWND{}; });
    EXPECT_FALSE(launcher.WaitedProgramRunning()) << "nothing started yet";

    // Unlike StartProgram's single command line, StartWaited takes the program and its arguments
    // separately.
    ASSERT_EQ(launcher.StartWaited(SystemProgram("cmd.exe"), "/c echo done> said.txt",
                                   scratch.Path(), SW_HIDE),
              Win32Launcher::WaitedStart::Started);
    // Once the process is reported ended, what it did before its end is done.
    ASSERT_TRUE(testing::PumpUntil([&] { return !launcher.WaitedProgramRunning(); }, 20000));
    EXPECT_EQ(ReadText(scratch / "said.txt"), "done\r\n");
    EXPECT_FALSE(launcher.WaitedProgramRunning()) << "an ended process is let go";

    // A program that cannot start gives Failed and leaves no process to watch.
    EXPECT_EQ(launcher.StartWaited(scratch / "missing.exe", "", "", SW_HIDE),
              Win32Launcher::WaitedStart::Failed);
    EXPECT_FALSE(launcher.WaitedProgramRunning());
}

} // namespace
} // namespace qv::win32
