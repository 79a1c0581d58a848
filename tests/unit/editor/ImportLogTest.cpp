/*
 * Tests the import log and its lines. ParseImportEntry and FormatImportEntry handle moved shortcut
 * paths and run values, in both the older "REG:" form and the "RUN|place|type|name|data" form with
 * percent escapes. ReadImportLog and WriteImportLog go through FakeInstallHost's in-memory disk.
 * LoadLineFor turns run-value data into LOAD lines.
 */
#include "editor/core/installation/ImportLog.h"
#include "FakeInstallHost.h"
#include "editor/core/installation/ImportedLines.h"

#include <gtest/gtest.h>

namespace qv::editor::testing {
namespace {

// Only the path is set, leaving the kind at its default, which is what a shortcut line parses to.
ImportEntry Link(std::string path) {
    ImportEntry entry;
    entry.path = std::move(path);
    return entry;
}

ImportEntry Value(RunPlace place, std::string name, std::string data, bool expandable = false) {
    ImportEntry entry;
    entry.kind = ImportEntry::Kind::RunValue;
    entry.place = place;
    entry.name = std::move(name);
    entry.data = {std::move(data), expandable};
    return entry;
}

// A "REG:" line is a Machine value split at the first '=', and one with no '=' is rejected. A RUN
// line needs five fields: HKLM64 maps to Machine, HKLM32 to Machine32 and HKCU to User, and only
// SZ and EXPAND_SZ are accepted. %XX escapes are decoded, while a bad one such as "%zz%" stays
// literal. A blank line gives nothing.
TEST(ImportLog, ReadsEveryForm) {
    struct Case {
        const char* tag;
        const char* line;
        std::optional<ImportEntry> entry;
    };
    const Case cases[] = {
        {"moved shortcut", "C:\\Quorvel\\Startup\\Mail.lnk",
         Link("C:\\Quorvel\\Startup\\Mail.lnk")},
        {"older value", "REG:Tray=c:\\tools\\tray.exe /a=b",
         Value(RunPlace::Machine, "Tray", "c:\\tools\\tray.exe /a=b")},
        {"older value, empty data", "REG:Tray=", Value(RunPlace::Machine, "Tray", "")},
        {"older value without =", "REG:Tray", std::nullopt},
        {"machine, 64-bit", "RUN|HKLM64|SZ|Tray|tray.exe",
         Value(RunPlace::Machine, "Tray", "tray.exe")},
        {"machine, 32-bit", "RUN|HKLM32|SZ|Up|up.exe", Value(RunPlace::Machine32, "Up", "up.exe")},
        {"user, expandable", "RUN|HKCU|EXPAND_SZ|Chat|%25AppData%25\\chat.exe",
         Value(RunPlace::User, "Chat", "%AppData%\\chat.exe", true)},
        {"escaped name and data", "RUN|HKCU|SZ|a%7Cb%3D|x%0D%0Ay%zz%",
         Value(RunPlace::User, "a|b=", "x\r\ny%zz%")},
        {"unknown place", "RUN|HKXX|SZ|Tray|tray.exe", std::nullopt},
        {"unknown type", "RUN|HKCU|DWORD|Tray|1", std::nullopt},
        {"too few fields", "RUN|HKCU|SZ|Tray", std::nullopt},
        {"blank", "   ", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseImportEntry(c.line), c.entry) << c.tag;
}

// Pipes, equals signs, a literal '%' and even CRLF in a name must come out of formatting on one
// line and parse back to an equal entry.
TEST(ImportLog, WritesWhatItReadsBack) {
    const ImportEntry entries[] = {
        Link("C:\\Program Files\\Quorvel\\Startup\\Mail (2).lnk"),
        Value(RunPlace::Machine, "Tray", "\"C:\\Tools\\Tray.exe\" /x|y"),
        Value(RunPlace::Machine32, "name=with=equals", "100%"),
        Value(RunPlace::User, "Multi\r\nLine", "%SystemRoot%\\a.exe", true),
    };
    for (const ImportEntry& entry : entries) {
        const std::string line = FormatImportEntry(entry);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        EXPECT_EQ(ParseImportEntry(line), entry) << line;
    }
}

// A missing log is not an error: it reads as ok with no lines. `failReads` holds the fake's
// case-folded key, so the path is passed through FakeInstallHost::Key.
TEST(ImportLog, AMissingLogIsEmptyAndAnUnreadableOneAnError) {
    FakeInstallHost disk;
    const std::string path = "C:\\Q\\Backup\\Import.log";
    ImportLogRead read = ReadImportLog(disk, path);
    EXPECT_TRUE(read.ok);
    EXPECT_TRUE(read.lines.empty());

    disk.AddLines(path, {"a", "REG:b=c"});
    read = ReadImportLog(disk, path);
    EXPECT_EQ(read.lines, (std::vector<std::string>{"a", "REG:b=c"}));

    // A log an earlier version wrote in the PC's code page reads with its letters, beside the
    // names of any script this one writes.
    disk.AddFile(path, "C:\\Q\\Startup\\Caf\xe9.lnk\r\n");
    EXPECT_EQ(ReadImportLog(disk, path).lines,
              (std::vector<std::string>{"C:\\Q\\Startup\\Café.lnk"}));
    ASSERT_TRUE(WriteImportLog(disk, path, {"C:\\Q\\Startup\\Café ☕.lnk"}).ok);
    EXPECT_EQ(ReadImportLog(disk, path).lines,
              (std::vector<std::string>{"C:\\Q\\Startup\\Café ☕.lnk"}));

    disk.failReads.insert(FakeInstallHost::Key(path));
    read = ReadImportLog(disk, path);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.empty());
}

// Leading and trailing blanks are trimmed and quotes are dropped, even an unclosed one. The
// program path is lowercased, and any arguments after it are kept in their own case inside braces.
// In these cases an unquoted program ends at its ".exe", and empty data still yields "LOAD " with
// its blank.
TEST(ImportedLines, RunCommandLinesBecomeLoadLines) {
    struct Case {
        const char* data;
        const char* line;
    };
    const Case cases[] = {
        {"notepad.exe", "LOAD notepad.exe"},
        {"C:\\Tools\\Tray.exe", "LOAD c:\\tools\\tray.exe"},
        {"C:\\Program Files\\App\\App.exe", "LOAD c:\\program files\\app\\app.exe"},
        {"\"C:\\Program Files\\App\\App.exe\" /Tray -Min",
         "LOAD c:\\program files\\app\\app.exe {/Tray -Min}"},
        {"\"C:\\App\\App.exe\"", "LOAD c:\\app\\app.exe"},
        {"\"C:\\App\\App.exe", "LOAD c:\\app\\app.exe"},
        {"C:\\Tools\\Sync.EXE /Quiet", "LOAD c:\\tools\\sync.exe {/Quiet}"},
        {"  rundll32.exe shell32.dll,Control_RunDLL  ",
         "LOAD rundll32.exe {shell32.dll,Control_RunDLL}"},
        {"", "LOAD "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadLineFor(c.data), c.line) << c.data;
}

} // namespace
} // namespace qv::editor::testing
