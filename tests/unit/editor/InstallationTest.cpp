/*
 * Covers the install start. SetFileTypes writes the registry classes for script and compiled
 * files. RunInstallStart carries out its fixed sequence of effects, recording each failure and
 * continuing with the rest. RunCheckedInstallStart first reads the program folder's access lists
 * through a fake security layer and refuses before any effect. The fake machine's journal records
 * each write, copy and shortcut in the order made, and tests compare it with expected lists.
 * Argument detection and the shortcut file name rule are checked as well.
 */
#include "editor/core/installation/Installation.h"
#include "FakeSecurity.h"
#include "InstallFixture.h"
#include "editor/core/document/ShortcutName.h"
#include "editor/core/installation/EventSource.h"
#include "editor/core/installation/FileTypes.h"

#include "language/Text.h"

namespace qv::editor::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string Editor = ProgramFolder + "qvdev.exe";

// Builds the expected journal for SetFileTypes. `folder` is the editor path up to and including
// its last backslash; for example, "C:\Program Files\Quorvel\qvdev.exe" gives "C:\Program
// Files\Quorvel\". The compiled type runs qvrun.exe from there. With no backslash, rfind yields
// npos, npos + 1 wraps to 0, and the folder is empty.
Lines FileTypeWrites(const std::string& editor) {
    const std::string folder = editor.substr(0, editor.rfind('\\') + 1);
    return {
        "write HKEY_LOCAL_MACHINE\\Software\\Classes\\qvlite_qvs\\=Quorvel Script",
        "write HKEY_LOCAL_MACHINE\\Software\\Classes\\qvlite_qvs\\DefaultIcon\\=" + editor + ",26",
        "write HKEY_LOCAL_MACHINE\\Software\\Classes\\qvlite_qvs\\shell\\Open\\Command\\=\"" +
            editor + "\" \"%1\"",
        "write HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvs\\=qvlite_qvs",
        "write HKEY_LOCAL_MACHINE\\Software\\Classes\\qvlite_qvc\\=Quorvel Compile",
        "write HKEY_LOCAL_MACHINE\\Software\\Classes\\qvlite_qvc\\DefaultIcon\\=" + folder +
            "qvrun.exe,1",
        "write HKEY_LOCAL_MACHINE\\Software\\Classes\\qvlite_qvc\\shell\\Open\\Command\\=\"" +
            folder + "qvrun.exe\" \"%1\"",
        "write HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvc\\=qvlite_qvc",
        "associations changed",
    };
}

class InstallationTest : public InstallFixture {};

TEST_F(InstallationTest, FileTypesAreWrittenInTheTablesOrder) {
    struct Case {
        const char* tag;
        bool installStart;
        const char* message;
    };
    // Both modes make the same writes in the same order; only the standalone command returns a
    // message.
    for (const Case& c : {Case{"Set File Associations", false, "Associations are now set."},
                          Case{"install start", true, ""}}) {
        machine.journal.clear();
        const FileTypesOutcome outcome = SetFileTypes(Ports(), c.installStart);
        EXPECT_EQ(machine.journal, FileTypeWrites(Editor)) << c.tag;
        EXPECT_EQ(outcome.message, c.message) << c.tag;
        EXPECT_FALSE(outcome.error) << c.tag;
    }
}

TEST_F(InstallationTest, FileTypesThatCannotBeWrittenAreReported) {
    // With both extension keys refused, each failure is listed on its own CRLF line, followed by
    // the administrator hint. The change notice is still sent.
    machine.deniedKeys.insert("HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvs");
    machine.deniedKeys.insert("HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvc");
    FileTypesOutcome outcome = SetFileTypes(Ports(), false);
    EXPECT_TRUE(outcome.error);
    ASSERT_EQ(outcome.failures.size(), 2u);
    EXPECT_EQ(outcome.message,
              "The file associations could not be set.\r\n"
              "Could not write the default value in HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvs: "
              "Access is denied.\r\n"
              "Could not write the default value in HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvc: "
              "Access is denied.\r\n\r\n" +
                  std::string(AdministratorHint));
    EXPECT_EQ(machine.journal.back(), "associations changed");

    // The install start collects the same failures but shows no message.
    outcome = SetFileTypes(Ports(), true);
    EXPECT_EQ(outcome.failures.size(), 2u);
    EXPECT_EQ(outcome.message, "");
}

TEST_F(InstallationTest, TheInstallStartTakesItsStepsInOrder) {
    // The short form of the program folder is what goes into the Run value.
    machine.SetShortPath(ProgramFolder, "C:\\PROGRA~1\\QUORVEL\\");
    const std::vector<EffectFailure> failures = RunInstallStart(Ports());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].effect.kind, InstallEffect::Kind::CopyFile);
    Lines expected = FileTypeWrites(Editor);
    const Lines rest = {
        "write " + KeyName(MachineRunKey()) + "\\qvrun=C:\\PROGRA~1\\QUORVEL\\qvrun.exe",
        "write " + KeyName(EventSourceKey()) + "\\EventMessageFile=" + ProgramFolder + "qvrun.exe",
        "write " + KeyName(EventSourceKey()) + "\\TypesSupported=7",
        "shortcut Common Programs\\Quorvel\\Quorvel Developer > " + Editor,
        "shortcut Common Programs\\Quorvel\\Quorvel > " + ProgramFolder + "qvrun.exe",
        "shortcut Common Programs\\Quorvel\\Read Me > " + ProgramFolder + "readme.txt",
        "shortcut Common Programs\\Quorvel\\Uninstall Quorvel > C:\\Windows\\qvremove.exe",
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    // The uninstaller is not there to copy: the step fails and the others still happen.
    EXPECT_EQ(machine.journal, expected);

    machine.journal.clear();
    machine.AddFile(ProgramFolder + "qvremove.exe", "remover");
    // Once the uninstaller exists, the run has no failures. The journal gains the copy, placed
    // just before the final Uninstall shortcut; a failed copy leaves no journal line.
    EXPECT_TRUE(RunInstallStart(Ports()).empty());
    ASSERT_EQ(machine.journal.size(), expected.size() + 1);
    EXPECT_EQ(machine.journal[expected.size() - 1],
              "copy " + ProgramFolder + "qvremove.exe > C:\\Windows\\qvremove.exe");
    EXPECT_EQ(machine.Lines("C:\\Windows\\qvremove.exe"), (Lines{"remover"}));
    EXPECT_EQ(InstallActivationSteps,
              (std::array{ActivationStep::OpenHelpTopic, ActivationStep::RunImportWizard,
                          ActivationStep::EndProgram}));
}

// The program folder as an elevated installer leaves it in Program Files, and its programs.
void SafeProgramFolder(FakeSecurity& security, const std::string& folder) {
    ObjectSecurity safe;
    safe.read = true;
    safe.ownerSid = AdministratorsSid;
    safe.entries = {{std::string(SystemSid), "", true, 0x001F01FF, false, true},
                    {std::string(AdministratorsSid), "", true, 0x001F01FF, false, true},
                    {"S-1-5-32-545", "", true, 0x001200A9, false, true}};
    // The folder's own entry is keyed without its trailing backslash. The same access list is then
    // copied onto both programs.
    safe.path = folder.substr(0, folder.size() - 1);
    security.objects[safe.path] = safe;
    for (const char* name : {"qvdev.exe", "qvrun.exe"}) {
        safe.path = folder + name;
        security.objects[safe.path] = safe;
    }
}

// A single extra grant for an ordinary account on the folder or on the interpreter makes the run
// refuse and change nothing. A grant on the editor equal to the third entry of SafeProgramFolder
// is not refused.
TEST_F(InstallationTest, AnInstallStartFromAFolderOthersMayChangeChangesNothing) {
    struct Case {
        const char* tag;
        std::string path;        // whose access list gets the user's grant; "" for none
        std::uint32_t grant = 0; // what the ordinary user may do there
        bool refused;
    };
    const std::string folder = ProgramFolder.substr(0, ProgramFolder.size() - 1);
    const Case cases[] = {
        {"only administrators may change it", "", 0, false},
        {"users may add files to the folder", folder, 0x0002, true},
        {"users may rewrite the interpreter", ProgramFolder + "qvrun.exe", 0x0002, true},
        {"users may read and run the editor only", ProgramFolder + "qvdev.exe", 0x001200A9, false},
    };
    for (const Case& c : cases) {
        FakeSecurity security;
        SafeProgramFolder(security, ProgramFolder);
        if (!c.path.empty())
            security.objects[c.path].entries.push_back(
                {"S-1-5-21-1-2-3-1001", "PC\\pupil", true, c.grant, false, true});
        machine.journal.clear();
        // Providing the uninstaller lets an unrefused run finish with no failures.
        machine.AddFile(ProgramFolder + "qvremove.exe", "remover");
        const InstallStartOutcome outcome = RunCheckedInstallStart(Ports(), security);
        EXPECT_EQ(outcome.refusal.has_value(), c.refused) << c.tag;
        if (c.refused) {
            EXPECT_TRUE(machine.journal.empty()) << c.tag;
            EXPECT_TRUE(Contains(*outcome.refusal, "PC\\pupil")) << c.tag << *outcome.refusal;
            // The refusal text names the account and shows the folder on a line of its own.
            EXPECT_TRUE(Contains(*outcome.refusal, "from\r\n" + folder + "\r\n")) << c.tag;
        } else {
            EXPECT_TRUE(outcome.failures.empty()) << c.tag;
            EXPECT_TRUE(Contains(machine.journal.back(), "Uninstall Quorvel")) << c.tag;
        }
    }
}

// A refused Run key and a failing shortcut are each recorded, followed by the missing uninstaller.
// The steps after each failure still run, up to the last shortcut.
TEST_F(InstallationTest, EveryFailureIsRecordedAndTheRestGoesOn) {
    machine.deniedKeys.insert(KeyName(MachineRunKey()));
    machine.failShortcuts.insert("Quorvel");
    const std::vector<EffectFailure> failures = RunInstallStart(Ports());
    Lines texts;
    for (const EffectFailure& failure : failures)
        texts.push_back(failure.Text());
    EXPECT_EQ(
        texts,
        (Lines{
            "Could not write \"qvrun\" in " + KeyName(MachineRunKey()) + ": Access is denied.",
            "Could not create the shortcut \"Quorvel\" in Common Programs\\Quorvel: Access "
            "is denied.",
            "Could not copy " + ProgramFolder +
                "qvremove.exe to C:\\Windows\\qvremove.exe: The system cannot find "
                "the path specified.",
        }));
    EXPECT_TRUE(Contains(machine.journal.back(), "Uninstall Quorvel"));
}

TEST(InstallStart, OnlyAnExactFirstArgument) {
    struct Case {
        std::vector<std::string> arguments;
        bool install;
    };
    // Only the first argument counts, and it must be exactly "/install" in lower case. Anything
    // after it is ignored, and no arguments at all means a normal start.
    const Case cases[] = {
        {{"/install"}, true},           {{"/INSTALL"}, false},     {{}, false},
        {{"x.qvs", "/install"}, false}, {{"/install", "x"}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInstallStart(c.arguments), c.install) << c.arguments.size();
}

TEST(ShortcutName, TheDescriptionGivesTheLinkFileName) {
    struct Case {
        const char* description;
        const char* name;
    };
    // The rule drops the folder and only the last extension, then appends ".lnk". An empty
    // description gives just ".lnk".
    const Case cases[] = {
        {"Quorvel Developer", "Quorvel Developer.lnk"},
        {"report.final.qvc", "report.final.lnk"},
        {"C:\\Scripts\\Net.qvc", "Net.lnk"},
        {"", ".lnk"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortcutFileName(c.description), c.name) << c.description;
}

} // namespace
} // namespace qv::editor::testing
