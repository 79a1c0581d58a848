/*
 * Tests the uninstaller on a FakeInstallHost machine. It covers finding the program folder from
 * machine-wide registry keys, refusing an import log that ordinary users could have written,
 * putting imported startup entries back, and removing what the installation made in a fixed order
 * while keeping user scripts. The fixture builds one machine state and each test makes an
 * Uninstaller on it through Remover(). The journal is cleared at the end of set-up so each test
 * sees only the uninstaller's own effects.
 */
#include "editor/core/installation/Uninstall.h"
#include "FakeSecurity.h"
#include "InstallFixture.h"
#include "editor/core/installation/EventSource.h"
#include "editor/core/installation/FileTypes.h"
#include "editor/core/installation/Installation.h"

#include "language/Text.h"

namespace qv::editor::testing {
namespace {

using Lines = std::vector<std::string>;

// The Add/Remove entry under the local machine; its InstallLocation, when set, wins when the
// program folder is looked up.
const RegistryKey AddRemoveKey{RegistryRoot::LocalMachine, std::string(UninstallKeyPath)};
// Ends with a backslash so shortcut names append directly; the removal list strips it again for
// the group folder.
const std::string Group = CommonPrograms + "\\Quorvel\\";

// A machine as the release package and the install start left it, with two scripts, an
// import of each kind, and the uninstaller running from the Windows folder.
class UninstallTest : public InstallFixture {
  protected:
    UninstallTest() {
        for (std::string_view name : ReleaseFiles)
            machine.AddFile(ProgramFolder + std::string(name));
        machine.AddFile(ProgramFolder + "help\\Options.htm");
        machine.AddFile(ProgramFolder + "common.qvs");
        machine.AddFile(ProgramFolder + "common.qvc");
        machine.AddFile("C:\\Windows\\Alice.qvs");
        // The NetlyreRun value below is written with this short form of the folder, and the
        // removal test still expects that value deleted.
        machine.SetShortPath(ProgramFolder, "C:\\PROGRA~1\\QUORVEL\\");
        machine.AddFile(ProgramFolder + "qvremove.exe");
        // Runs the install-start step, whose file types, qvrun value and event source the removal
        // test expects to be taken out again.
        RunInstallStart(Ports());
        machine.AddFolder(Group);
        for (const char* name : {"Quorvel Developer", "Quorvel", "Read Me", "Uninstall Quorvel"})
            machine.AddFile(Group + name + ".lnk");
        machine.SetText(MachineRunKey(), "NetlyreRun", "C:\\PROGRA~1\\QUORVEL\\Netlyre.exe");
        machine.SetText(AddRemoveKey, "DisplayName", "Quorvel");
        // One import of each log form: a moved link, a RUN| entry naming the 32-bit view, and a
        // REG: value; PutBackImports restores each from these lines.
        machine.AddFile(MovedLinks + "Mail.lnk", "mail");
        machine.AddLines(ImportLogFile,
                         {MovedLinks + "Mail.lnk", "RUN|HKLM32|SZ|Up|up.exe", "REG:Tray=tray.exe"});
        // The uninstaller runs from the Windows folder, so its own file there is the one removed
        // after exit.
        machine.programPath = "C:\\Windows\\qvremove.exe";
        machine.journal.clear();
    }
    Uninstaller Remover() { return Uninstaller(Ports(), ProgramFolder); }
};

// A folder passed in wins and gains a trailing backslash; with none, the machine's registry is
// used, and an empty machine gives nothing.
TEST_F(UninstallTest, FindsTheProgramFolder) {
    EXPECT_EQ(InstalledProgramFolder({"D:\\Apps\\Quorvel"}, machine), "D:\\Apps\\Quorvel\\");
    EXPECT_EQ(InstalledProgramFolder({}, machine), ProgramFolder);
    FakeInstallHost empty;
    EXPECT_EQ(InstalledProgramFolder({}, empty), std::nullopt);
    empty.SetText(ClassesKey("qvlite_qvs\\shell\\Open\\Command"), "", "qvdev.exe %1");
    // A command naming no folder gives no folder, and an empty argument does not count as one.
    EXPECT_EQ(InstalledProgramFolder({""}, empty), std::nullopt);
}

// A user's own classes, which the merged classes root shows first, name no folder for the
// elevated uninstaller; the Add/Remove entry's place wins over the machine's file type.
TEST_F(UninstallTest, TheProgramFolderComesFromMachineKeysOnly) {
    // Both the merged classes root and the user's own classes point under a user profile, yet
    // neither is used, so no folder is found.
    FakeInstallHost planted;
    planted.SetText({RegistryRoot::ClassesRoot, "qvlite_qvs\\shell\\Open\\Command"}, "",
                    "\"C:\\Users\\Pupil\\Evil\\qvdev.exe\" \"%1\"");
    planted.SetText(
        {RegistryRoot::CurrentUser, "Software\\Classes\\qvlite_qvs\\shell\\Open\\Command"}, "",
        "\"C:\\Users\\Pupil\\Evil\\qvdev.exe\" \"%1\"");
    EXPECT_EQ(InstalledProgramFolder({}, planted), std::nullopt);

    // Once the machine's own file type names a folder it is used, and an Add/Remove
    // InstallLocation then overrides it.
    planted.SetText(ClassesKey("qvlite_qvs\\shell\\Open\\Command"), "",
                    "\"C:\\Program Files\\Quorvel\\qvdev.exe\" \"%1\"");
    EXPECT_EQ(InstalledProgramFolder({}, planted), "C:\\Program Files\\Quorvel\\");
    planted.SetText({RegistryRoot::LocalMachine, std::string(UninstallKeyPath)}, "InstallLocation",
                    "D:\\Apps\\Quorvel");
    EXPECT_EQ(InstalledProgramFolder({}, planted), "D:\\Apps\\Quorvel\\");
}

// The import log is acted on only where nobody but administrators could have written it.
TEST_F(UninstallTest, AnImportLogOthersMayWriteIsRefused) {
    struct Case {
        const char* tag;
        std::string path; // whose access list lets an ordinary user write; "" for none
        bool refused;
    };
    // Each case grants BUILTIN\Users a write right on one path; a grant on any of the four paths
    // refuses the log, and the refusal names the group.
    const Case cases[] = {
        {"only administrators", "", false},
        {"users may add files to the program folder", "C:\\Program Files\\Quorvel", true},
        {"users may add files to Backup", ProgramFolder + "Backup", true},
        {"users may rewrite the log", ProgramFolder + "Backup\\Import.log", true},
        {"users may add links to Startup", ProgramFolder + "Startup", true},
    };
    for (const Case& c : cases) {
        testing::FakeSecurity security;
        // The baseline is owned by Administrators and grants only System and Administrators, set
        // alike on all four paths.
        ObjectSecurity safe;
        safe.read = true;
        safe.ownerSid = AdministratorsSid;
        safe.entries = {{std::string(SystemSid), "", true, 0x001F01FF, false, true},
                        {std::string(AdministratorsSid), "", true, 0x001F01FF, false, true}};
        for (const std::string& path :
             {std::string("C:\\Program Files\\Quorvel"), ProgramFolder + "Backup",
              ProgramFolder + "Backup\\Import.log", ProgramFolder + "Startup"}) {
            safe.path = path;
            security.objects[path] = safe;
        }
        if (!c.path.empty())
            security.objects[c.path].entries.push_back(
                {"S-1-5-32-545", "BUILTIN\\Users", true, 0x0002, false, true});
        const std::optional<std::string> refusal = Remover().ImportLogRefusal(security);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.tag;
        if (refusal) {
            EXPECT_TRUE(Contains(*refusal, "BUILTIN\\Users")) << c.tag << *refusal;
        }
    }
    // Folders that are not there hold nothing to put back.
    testing::FakeSecurity bare;
    bare.objects["C:\\Program Files\\Quorvel"].read = true;
    EXPECT_EQ(Remover().ImportLogRefusal(bare), std::nullopt);
}

TEST_F(UninstallTest, PutsEveryImportBackFirst) {
    Uninstaller remover = Remover();
    // Three log lines count as three imports, and the question text carries that count.
    EXPECT_EQ(remover.ImportedCount(), 3u);
    EXPECT_TRUE(Contains(Uninstaller::PutBackQuestion(3), "3 programs were moved"));
    // The link goes to the user's Startup, Up to the 32-bit run key and Tray to the native one;
    // the empty log is then deleted.
    const PutBackReport report = remover.PutBackImports();
    EXPECT_EQ(report.restored, 3);
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(machine.Lines(UserStartup + "Mail.lnk"), (Lines{"mail"}));
    EXPECT_EQ(machine.Text(MachineRunKey(RegistryView::Wow32), "Up"), "up.exe");
    EXPECT_EQ(machine.Text(MachineRunKey(), "Tray"), "tray.exe");
    EXPECT_FALSE(machine.FileExists(ImportLogFile));
}

TEST_F(UninstallTest, EntriesThatCannotGoBackStayInTheLog) {
    // Denying the 32-bit run key makes only the RUN| entry fail while the other two are restored.
    machine.deniedKeys.insert(KeyName(MachineRunKey(RegistryView::Wow32)));
    Uninstaller remover = Remover();
    Lines seen;
    machine.beforeRemoval = [&](const std::string&) { seen = Log(); };
    const PutBackReport report = remover.PutBackImports();
    EXPECT_EQ(report.restored, 2);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_TRUE(StartsWith(report.failures[0], "Could not put back \"Up\" of "
                                               "HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\"))
        << report.failures[0];
    // The log is rewritten to hold only the failed line, so a later run can try it again.
    EXPECT_EQ(Log(), (Lines{"RUN|HKLM32|SZ|Up|up.exe"}));

    // While an entry is still logged, Remove keeps the log and the Backup folder.
    remover.Remove();
    EXPECT_TRUE(machine.FileExists(ImportLogFile));
    EXPECT_TRUE(machine.HasFolder(ProgramFolder + "Backup"));
}

TEST_F(UninstallTest, RemovesWhatTheInstallationMadeAndKeepsTheScripts) {
    Uninstaller remover = Remover();
    // Imports are put back and the journal cleared, so the expected list holds only Remove's own
    // steps, in order.
    remover.PutBackImports();
    machine.journal.clear();
    const std::vector<EffectFailure> failures = remover.Remove();
    EXPECT_TRUE(failures.empty());
    // File types go first, each as program id key, then the extension's default value, then the
    // extension key. One association notice follows, then the run values, shortcuts and the group
    // if empty, release files, the help tree, Startup and Backup if empty, the uninstaller after
    // exit, the event source, and last the Add/Remove entry.
    Lines expected = {
        "delete key HKEY_LOCAL_MACHINE\\Software\\Classes\\qvlite_qvs",
        "delete HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvs\\",
        "delete key HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvs",
        "delete key HKEY_LOCAL_MACHINE\\Software\\Classes\\qvlite_qvc",
        "delete HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvc\\",
        "delete key HKEY_LOCAL_MACHINE\\Software\\Classes\\.qvc",
        "associations changed",
        "delete " + KeyName(MachineRunKey()) + "\\qvrun",
        "delete " + KeyName(MachineRunKey()) + "\\NetlyreRun",
    };
    for (const char* name : {"Quorvel Developer", "Quorvel", "Read Me", "Uninstall Quorvel"})
        expected.push_back("remove " + Group + name + ".lnk");
    expected.push_back("remove if empty " + Group.substr(0, Group.size() - 1));
    for (std::string_view name : ReleaseFiles)
        expected.push_back("remove " + ProgramFolder + std::string(name));
    expected.push_back("remove tree " + ProgramFolder + "help");
    expected.push_back("remove if empty " + ProgramFolder + "Startup");
    expected.push_back("remove if empty " + ProgramFolder + "Backup");
    expected.push_back("remove after exit C:\\Windows\\qvremove.exe");
    expected.push_back("delete key " + KeyName(EventSourceKey()));
    expected.push_back("delete key " + KeyName(AddRemoveKey));
    EXPECT_EQ(machine.journal, expected);

    // Scripts are kept, so the program folder itself stays.
    EXPECT_TRUE(machine.FileExists(ProgramFolder + "common.qvs"));
    EXPECT_TRUE(machine.FileExists(ProgramFolder + "common.qvc"));
    EXPECT_TRUE(machine.FileExists("C:\\Windows\\Alice.qvs"));
    EXPECT_TRUE(machine.HasFolder(ProgramFolder));
    // The entries put back are not taken out again.
    EXPECT_EQ(machine.Text(MachineRunKey(), "Tray"), "tray.exe");
    EXPECT_EQ(Uninstaller::DoneText(failures),
              "Quorvel has been removed. The scripts you wrote are still there.");
}

TEST_F(UninstallTest, AnotherProgramsFileTypesStay) {
    // The qvs program id now points at another folder's editor, so it and the .qvs default stay;
    // .qvc names another program id, so only qvlite_qvc goes.
    machine.SetText(ClassesKey("qvlite_qvs\\shell\\Open\\Command"), "",
                    "\"D:\\Other\\qvdev.exe\" \"%1\"");
    machine.SetText(ClassesKey(".qvc"), "", "OtherEditor.qvc");
    machine.SetText(ClassesKey(".qvc\\OpenWithProgids"), "x", "");
    Remover().Remove();
    EXPECT_TRUE(machine.HasKey(ClassesKey("qvlite_qvs")));
    EXPECT_EQ(machine.Text(ClassesKey(".qvs"), ""), "qvlite_qvs");
    EXPECT_FALSE(machine.HasKey(ClassesKey("qvlite_qvc")));
    EXPECT_EQ(machine.Text(ClassesKey(".qvc"), ""), "OtherEditor.qvc");
    EXPECT_TRUE(machine.HasKey(ClassesKey(".qvc\\OpenWithProgids")));
}

TEST_F(UninstallTest, DecliningThePutBackKeepsTheImports) {
    // Remove without PutBackImports leaves all three log lines, the moved link and the Startup
    // folder in place.
    const std::vector<EffectFailure> failures = Remover().Remove();
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Log().size(), 3u);
    EXPECT_TRUE(machine.FileExists(MovedLinks + "Mail.lnk"));
    EXPECT_TRUE(machine.HasFolder(ProgramFolder + "Startup"));
}

TEST_F(UninstallTest, RunningFromTheProgramFolderRemovesItselfAfterwards) {
    // When run from the program folder, that copy is removed after exit and the Windows folder
    // copy at once; one release file is made to fail.
    machine.programPath = ProgramFolder + "qvremove.exe";
    machine.failRemoves.insert(FakeInstallHost::Key(ProgramFolder + "qvtool.exe"));
    const std::vector<EffectFailure> failures = Remover().Remove();
    EXPECT_TRUE(std::count(machine.journal.begin(), machine.journal.end(),
                           "remove after exit " + ProgramFolder + "qvremove.exe"));
    EXPECT_TRUE(std::count(machine.journal.begin(), machine.journal.end(),
                           "remove C:\\Windows\\qvremove.exe"));
    ASSERT_EQ(failures.size(), 1u);
    // A failure turns the done text into a list after "except for:" giving the path and the system
    // message.
    EXPECT_TRUE(StartsWith(Uninstaller::DoneText(failures),
                           "Quorvel has been removed, except for:\r\nCould not delete " +
                               ProgramFolder + "qvtool.exe: Access is denied."));
}

} // namespace
} // namespace qv::editor::testing
