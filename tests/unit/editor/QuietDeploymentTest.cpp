/*
 * Tests for quiet deployment. QuietInstall first checks the program folder's security, then takes
 * the interactive install start's own steps against the fake machine and reports an exit code and
 * a log; QuietRemove drives an Uninstaller the same way. A log holds a header line, one line per
 * step ("done: …" or "FAILED: …") and a closing line with the exit code. The Fresh wrapper gives
 * each table row its own machine, so a fault armed in one row cannot affect the next. The
 * command-line parsers for the quiet switches are checked too.
 */
#include "editor/core/installation/QuietDeployment.h"
#include "FakeSecurity.h"
#include "InstallFixture.h"
#include "editor/core/installation/EventSource.h"
#include "editor/core/installation/Installation.h"

#include "language/Text.h"

#include <algorithm>

namespace qv::editor::testing {
namespace {

using Lines = std::vector<std::string>;
using Kind = InstallEffect::Kind;

// The Add/Remove Programs entry: a quiet remove deletes it only when every step succeeds.
const RegistryKey AddRemoveKey{RegistryRoot::LocalMachine, std::string(UninstallKeyPath)};

// Collects the failed steps' text from a log by cutting the 8-character "FAILED: " prefix.
Lines Failed(const DeploymentOutcome& outcome) {
    Lines failed;
    for (const std::string& line : outcome.log)
        if (StartsWith(line, "FAILED: "))
            failed.push_back(line.substr(8));
    return failed;
}

// A fixture's machine of its own, for each row of a table.
template <class Fixture> struct Fresh : Fixture {
    // An empty body lets the fixture be built directly inside another test, running its
    // constructor's set-up, and the using declarations make its protected members reachable.
    void TestBody() override {}
    using Fixture::machine;
    using Fixture::Ports;
};

class QuietInstallTest : public InstallFixture {
  protected:
    QuietInstallTest() {
        // The install start copies the uninstaller from the program folder to the Windows folder,
        // so the file must be there (checked by the Windows folder assertion).
        machine.AddFile(ProgramFolder + "qvremove.exe", "remover");
        safe.othersSafe = true;
    }
    FakeSecurity safe;
};

// A program folder others may change is refused as "/install" refuses it: nothing is done.
TEST_F(QuietInstallTest, AFolderOthersMayChangeIsRefusedWith1603) {
    // open's security for the folder (read without the trailing backslash) gains an entry for
    // BUILTIN\Users and is stored back, so the security check refuses the folder.
    FakeSecurity open;
    open.othersSafe = true;
    ObjectSecurity folder = open.Read(ProgramFolder.substr(0, ProgramFolder.size() - 1));
    folder.entries.push_back({"S-1-5-32-545", "BUILTIN\\Users", true, 0x0002, false, true});
    open.objects[folder.path] = folder;
    machine.journal.clear();
    const DeploymentOutcome outcome = QuietInstall(Ports(), "2.0.0", open);
    EXPECT_EQ(outcome.exitCode, 1603);
    // The refusal comes before any step, so the journal stays empty, and the second log line names
    // the refused group.
    EXPECT_TRUE(machine.journal.empty());
    ASSERT_GE(outcome.log.size(), 2u);
    EXPECT_NE(outcome.log[1].find("BUILTIN\\Users"), std::string::npos) << outcome.log[1];
}

// The log names the install start's own steps, in their order: the quiet start has no list of
// its own.
TEST_F(QuietInstallTest, TakesEveryStepOfTheInstallStartAndEndsWithZero) {
    // The expected steps come from the install start's own list, so the test needs no copy of its
    // own.
    const std::vector<InstallEffect> steps = InstallStartEffects(machine);
    const DeploymentOutcome outcome = QuietInstall(Ports(), "2.0.0", safe);
    EXPECT_EQ(outcome.exitCode, ExitDone);
    // One header line, one line per step and one closing line.
    ASSERT_EQ(outcome.log.size(), steps.size() + 2);
    EXPECT_EQ(outcome.log.front(), "Quorvel 2.0.0: quiet installation by " + machine.programPath);
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(outcome.log[i + 1], "done: " + DescribeEffect(steps[i]));
    EXPECT_EQ(outcome.log.back(), "installed; exit code 0");
    EXPECT_EQ(machine.Text(EventSourceKey(), "EventMessageFile"), ProgramFolder + "qvrun.exe");
    EXPECT_TRUE(machine.FileExists("C:\\Windows\\qvremove.exe"));
}

// Each step made to fail in turn: the exit code says so, the log names that step, and every
// other step is still taken.
TEST_F(QuietInstallTest, EachFailingStepGivesExitCode1603AndIsLogged) {
    const std::vector<InstallEffect> steps = InstallStartEffects(machine);
    // Each pass arms a single fault on a fresh machine, chosen by the step's kind: a denied key
    // for registry writes, a failing copy for file copies, or a failing shortcut found by its
    // description.
    for (std::size_t failing = 0; failing < steps.size(); ++failing) {
        const InstallEffect& step = steps[failing];
        if (step.kind == Kind::AssociationsChanged)
            continue; // a notice to the shell, which cannot fail
        Fresh<QuietInstallTest> fresh;
        FakeInstallHost& m = fresh.machine;
        switch (step.kind) {
        case Kind::WriteText:
        case Kind::WriteInteger:
            m.deniedKeys.insert(KeyName(step.key));
            break;
        case Kind::CopyFile:
            m.failCopies.insert(LowerCase(step.path));
            break;
        case Kind::CreateShortcut:
            m.failShortcuts.insert(step.description);
            break;
        default:
            FAIL() << "the install start has a step the test cannot fail: " << DescribeEffect(step);
        }
        const DeploymentOutcome outcome = QuietInstall(fresh.Ports(), "2.0.0", safe);
        EXPECT_EQ(outcome.exitCode, ExitFailed) << DescribeEffect(step);
        const Lines failed = Failed(outcome);
        ASSERT_FALSE(failed.empty()) << DescribeEffect(step);
        // A failed step is logged as "Could not <description>: <reason>".
        const std::string expected = "Could not " + DescribeEffect(step) + ": ";
        EXPECT_TRUE(std::any_of(failed.begin(), failed.end(), [&](const std::string& line) {
            return StartsWith(line, expected);
        })) << expected;
        // Only the steps on the same denied key fail with it (the event source's two values).
        for (const std::string& line : failed)
            EXPECT_TRUE(step.kind == Kind::WriteText || step.kind == Kind::WriteInteger
                            ? Contains(line, KeyName(step.key))
                            : failed.size() == 1)
                << line;
        // The log is as long as on success, so the steps after the failure were still taken.
        EXPECT_EQ(outcome.log.size(), steps.size() + 2);
        EXPECT_TRUE(Contains(outcome.log.back(), "exit code 1603")) << outcome.log.back();
    }
}

TEST(QuietSwitches, OnlyAfterAnExactInstallSwitch) {
    struct Case {
        Lines arguments;
        bool quiet;
    };
    // The quiet start needs "/install" first, in exactly that case, followed by "/quiet" or "/S"
    // in any case; another second argument, or anything before "/install", is not a quiet start.
    const Case cases[] = {
        {{"/install", "/quiet"}, true},
        {{"/install", "/S"}, true},
        {{"/install", "/QUIET"}, true},
        {{"/install"}, false},
        {{"/quiet"}, false},
        {{"/INSTALL", "/quiet"}, false},
        {{"/install", "x"}, false},
        {{"x", "/install", "/quiet"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsQuietInstallStart(c.arguments), c.quiet) << c.arguments.size();

    // The uninstall parser takes "/S" as quiet and keeps the other arguments, in order, in rest.
    const UninstallArguments parsed = ParseUninstallArguments({"/S", "D:\\Apps\\Quorvel"});
    EXPECT_TRUE(parsed.quiet);
    EXPECT_EQ(parsed.rest, (Lines{"D:\\Apps\\Quorvel"}));
    EXPECT_FALSE(ParseUninstallArguments({"D:\\Q"}).quiet);
}

// A machine as the installer left it, with one import of each kind and the uninstaller running
// from the Windows folder.
class QuietRemoveTest : public InstallFixture {
  protected:
    QuietRemoveTest() {
        // The release files are placed in the program folder and the install start is run, so the
        // machine holds the install's keys and files.
        for (std::string_view name : ReleaseFiles)
            machine.AddFile(ProgramFolder + std::string(name));
        RunInstallStart(Ports());
        machine.SetText(AddRemoveKey, "DisplayName", "Quorvel");
        machine.AddFile(MovedLinks + "Mail.lnk", "mail");
        // The import log records one moved shortcut and one Run value in the older "REG:" form;
        // both must be put back when removing.
        machine.AddLines(ImportLogFile, {MovedLinks + "Mail.lnk", "REG:Tray=tray.exe"});
        // The remover runs from the Windows folder, where the install start copies it.
        machine.programPath = "C:\\Windows\\qvremove.exe";
        safe.othersSafe = true;
    }
    FakeSecurity safe;
};

TEST_F(QuietRemoveTest, PutsImportsBackRemovesEverythingAndEndsWithZero) {
    Uninstaller remover(Ports(), ProgramFolder);
    const DeploymentOutcome outcome = QuietRemove(remover, ProgramFolder, safe);
    EXPECT_EQ(outcome.exitCode, ExitDone) << outcome.log.back();
    // The shortcut is back in the user's Startup folder with its content, and the imported Run
    // value holds its data again, while the interpreter's own Run value reads as empty.
    EXPECT_EQ(machine.Lines(UserStartup + "Mail.lnk"), (Lines{"mail"}));
    EXPECT_EQ(machine.Text(MachineRunKey(), "Tray"), "tray.exe");
    EXPECT_FALSE(machine.HasKey(AddRemoveKey));
    EXPECT_FALSE(machine.HasKey(EventSourceKey()));
    EXPECT_EQ(machine.Text(MachineRunKey(), "qvrun"), "");
}

// A step that fails, or an import that cannot go back, keeps the Add/Remove entry for another
// try, and the exit code says so.
TEST_F(QuietRemoveTest, AFailureKeepsTheAddRemoveEntryAndGives1603) {
    struct Case {
        const char* tag;
        void (*arm)(FakeInstallHost&);
    };
    // Each row arms one fault: a program file that cannot be removed, a Run key that is denied, or
    // a shortcut that cannot be moved back.
    const Case cases[] = {
        {"a file that cannot go",
         [](FakeInstallHost& m) { m.failRemoves.insert(LowerCase(ProgramFolder + "qvrun.exe")); }},
        {"a key that cannot go",
         [](FakeInstallHost& m) { m.deniedKeys.insert(KeyName(MachineRunKey())); }},
        {"an import that cannot go back",
         [](FakeInstallHost& m) { m.failMoves.insert(LowerCase(MovedLinks + "Mail.lnk")); }},
    };
    for (const Case& c : cases) {
        Fresh<QuietRemoveTest> fresh;
        c.arm(fresh.machine);
        Uninstaller remover(fresh.Ports(), ProgramFolder);
        const DeploymentOutcome outcome = QuietRemove(remover, ProgramFolder, safe);
        EXPECT_EQ(outcome.exitCode, ExitFailed) << c.tag;
        EXPECT_TRUE(fresh.machine.HasKey(AddRemoveKey)) << c.tag;
        EXPECT_TRUE(Contains(outcome.log.back(), "the Add/Remove Programs entry stays")) << c.tag;
    }
}

} // namespace
} // namespace qv::editor::testing
