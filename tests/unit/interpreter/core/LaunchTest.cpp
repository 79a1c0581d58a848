/*
 * Runs LOAD and LOAD AND WAIT lines through a runner wired to FakeHost and FakeServices, then
 * checks the launches FakeServices records: their kind, command line, parameters, start folder and
 * window code, along with the status text and icon the host shows. Time windows, week days and the
 * once-a-day record decide whether a line starts anything, and the day and time come from
 * host.today. The LOAD AND WAIT tests advance the host's virtual clock and flip
 * waitedProgramRunning, to show that later script lines run only after the watched program has
 * ended.
 */
#include "RunnerFixture.h"

#include <string>
#include <vector>

namespace qv::interp::testing {
namespace {

using Launch = FakeServices::Launch;

// Index into host.armed for the runner's wait-for-close timer, which stays armed while a LOAD AND
// WAIT program runs.
constexpr int WaitforClose = static_cast<int>(TimerId::WaitforClose);

class LaunchTest : public RunnerTest {
  protected:
    // Starts the runner on an empty script list, so each test can feed single lines to
    // ProcessLine.
    void SetUp() override { StartWith({}); }
};

TEST_F(LaunchTest, ProgramsStartWithTheirQuotedPathDocumentsThroughTheShell) {
    services.AddFile("C:\\DOCS\\Report.doc");
    // [MAX] maps to window code 3, and a program's icon is index 39 of shell32.dll.
    runner.ProcessLine("LOAD C:\\WINDOWS\\NOTEPAD.EXE [MAX]");
    EXPECT_EQ(host.status, "Loading File...\rC:\\WINDOWS\\NOTEPAD.EXE");
    EXPECT_EQ(host.icons.back().source, CommandIcon::Source::FileIndex);
    EXPECT_EQ(host.icons.back().path, "shell32.dll");
    EXPECT_EQ(host.icons.back().index, 39);
    // The path is upper-cased while the {} parameters keep their case, and [hide] maps to code 0.
    runner.ProcessLine("load c:\\docs\\report.doc {/Print Mixed-Case} [hide]");
    // A document shows the icon associated with its upper-cased path.
    EXPECT_EQ(host.icons.back().source, CommandIcon::Source::Associated);
    EXPECT_EQ(host.icons.back().path, "C:\\DOCS\\REPORT.DOC");
    ASSERT_EQ(services.launches.size(), 2u);
    const Launch& program = services.launches[0];
    EXPECT_EQ(program.kind, Launch::Kind::Program);
    // A program goes out as one command line: its path in quotes, followed by a space; its own
    // folder becomes the start folder.
    EXPECT_EQ(program.file, "\"C:\\WINDOWS\\NOTEPAD.EXE\" ");
    EXPECT_EQ(program.folder, "C:\\WINDOWS\\");
    EXPECT_EQ(program.showCode, 3);
    const Launch& document = services.launches[1];
    EXPECT_EQ(document.kind, Launch::Kind::Shell);
    EXPECT_EQ(document.file, "C:\\DOCS\\REPORT.DOC");
    // Parameters reach the program as written.
    EXPECT_EQ(document.parameters, "/Print Mixed-Case");
    EXPECT_EQ(document.folder, "C:\\DOCS\\");
    EXPECT_EQ(document.showCode, 0);
    EXPECT_FALSE(document.owned);
}

TEST_F(LaunchTest, TheTimeWindowAndTheWeekDaysDecide) {
    struct Case {
        const char* line;
        int hour, minute, dayOfWeek;
        bool started;
    };
    // (hhmmhhmm) sets a time window and <digits> sets the week days. Here 09:00 and 17:00 both
    // start nothing while 16:59 does, and an end minute of 60 starts nothing even at 09:00.
    for (const Case& c :
         {Case{"LOAD C:\\A.EXE (09001700)", 17, 0, 3, false},
          Case{"LOAD C:\\A.EXE (09001700)", 16, 59, 3, true},
          Case{"LOAD C:\\A.EXE (09001700)", 9, 0, 3, false},
          Case{"LOAD C:\\A.EXE <135>", 8, 0, 3, true}, Case{"LOAD C:\\A.EXE <246>", 8, 0, 3, false},
          Case{"LOAD C:\\A.EXE (08001200) <7>", 9, 0, 7, true},
          Case{"LOAD C:\\A.EXE (08001260)", 9, 0, 3, false}}) {
        SCOPED_TRACE(c.line);
        // Each case sets the host's clock and clears earlier launches, so the count reflects this
        // line only.
        host.today.hour = c.hour;
        host.today.minute = c.minute;
        host.today.dayOfWeek = c.dayOfWeek;
        services.launches.clear();
        runner.ProcessLine(c.line);
        EXPECT_EQ(services.launches.size(), c.started ? 1u : 0u);
    }
}

TEST_F(LaunchTest, APathWithMarksThatOpenNoGroupIsStartedAsWritten) {
    // Parentheses in a path, quoted or not, are not read as a time window: both lines start the
    // same quoted program.
    for (const char* line : {"LOAD C:\\PROGRAM FILES (X86)\\APP\\APP.EXE",
                             "LOAD \"C:\\PROGRAM FILES (X86)\\APP\\APP.EXE\""}) {
        services.launches.clear();
        runner.ProcessLine(line);
        ASSERT_EQ(services.launches.size(), 1u) << line;
        EXPECT_EQ(services.launches[0].file, "\"C:\\PROGRAM FILES (X86)\\APP\\APP.EXE\" ");
        EXPECT_EQ(services.launches[0].folder, "C:\\PROGRAM FILES (X86)\\APP\\");
    }
    // Brackets and angle brackets inside a document's path stay in the file name, while the
    // trailing [MAX] still sets code 3 and no error entry is written.
    runner.ProcessLine("LOAD C:\\DATA\\[OLD]\\<A>\\NOTES.TXT [MAX]");
    ASSERT_EQ(services.launches.size(), 2u);
    EXPECT_EQ(services.launches[1].file, "C:\\DATA\\[OLD]\\<A>\\NOTES.TXT");
    EXPECT_EQ(services.launches[1].showCode, 3);
    EXPECT_EQ(runner.State().ErrorReport, "");
}

TEST_F(LaunchTest, RunOnceStartsOncePerDayAndRecordsTheDayInTheUsersQvrunIni) {
    // The record lives in the user's data folder and is keyed by the upper-cased program path.
    const std::string key =
        "C:\\USERS\\ALICE\\APPDATA\\LOCAL\\QUORVEL\\QVRUN.INI|Run Once A Day|C:\\SYNC.EXE";
    runner.ProcessLine("LOAD C:\\Sync.exe <R>");
    EXPECT_EQ(services.launches.size(), 1u);
    // The day is written as quoted year, month and day digits taken from host.today.
    EXPECT_EQ(services.ini[key], "\"20261209\"");
    // The Windows folder's file, where a standard user cannot write, is left alone.
    EXPECT_EQ(services.ini.count("QVRUN.INI|Run Once A Day|C:\\SYNC.EXE"), 0u);
    // A second logon the same day.
    runner.ProcessLine("LOAD C:\\SYNC.EXE <R>");
    EXPECT_EQ(services.launches.size(), 1u);
    // Moving host.today on by one day lets the same line start again and rewrites the record.
    host.today.day = 10;
    runner.ProcessLine("LOAD C:\\SYNC.EXE <R>");
    EXPECT_EQ(services.launches.size(), 2u);
    EXPECT_EQ(services.ini[key], "\"20261210\"");
}

// Records that earlier versions wrote in the Windows folder still count; the later of the two
// records decides.
TEST_F(LaunchTest, RunOnceRecordsInTheWindowsFolderStillCount) {
    const std::string user = "C:\\USERS\\ALICE\\APPDATA\\LOCAL\\QUORVEL\\QVRUN.INI";
    // Writes straight into the fake INI store: a bare QVRUN.INI stands for the Windows folder's
    // file, and the full path stands for the user's file.
    services.WriteIniString("QVRUN.INI", "Run Once A Day", "C:\\OLD.EXE", "\"20261209\"");
    services.WriteIniString("QVRUN.INI", "Run Once A Day", "C:\\BOTH.EXE", "\"20261208\"");
    services.WriteIniString(user, "Run Once A Day", "C:\\BOTH.EXE", "\"20261209\"");
    services.WriteIniString("QVRUN.INI", "Run Once A Day", "C:\\STALE.EXE", "\"20261209\"");
    services.WriteIniString(user, "Run Once A Day", "C:\\STALE.EXE", "\"20261201\"");
    // OLD has only the old record, BOTH's later record is the user's and STALE's later record is
    // the old file's. All three deciding records are dated today, so nothing starts.
    runner.ProcessLine("LOAD C:\\OLD.EXE <R>");
    runner.ProcessLine("LOAD C:\\BOTH.EXE <R>");
    runner.ProcessLine("LOAD C:\\STALE.EXE <R>");
    EXPECT_TRUE(services.launches.empty());
    host.today.day = 10;
    runner.ProcessLine("LOAD C:\\OLD.EXE <R>");
    EXPECT_EQ(services.launches.size(), 1u);
    // Once the program starts again, the new record goes to the user's file.
    EXPECT_EQ(services.ini[user + "|Run Once A Day|C:\\OLD.EXE"], "\"20261210\"");
}

TEST_F(LaunchTest, ShortcutsShowTheirTargetsIconAndStartInTheirFolder) {
    services.AddFile("C:\\ED\\ED.EXE");
    // The shortcut's target exists, so its icon can be shown.
    services.shortcuts["C:\\LINKS\\EDITOR.LNK"] = {"C:\\ED\\ED.EXE", "", 0};
    // Two loads of the same shortcut: [min] maps to code 7 and starts in the link's folder, while
    // with no window option the code is 4 and the folder is empty.
    runner.ProcessLine("LOAD C:\\Links\\Editor.lnk [min]");
    runner.ProcessLine("LOAD C:\\Links\\Editor.lnk");
    // The status and icon checked here come from the second load, and the icon is the shortcut
    // target's.
    EXPECT_EQ(host.status, "Loading Shortcut...\rC:\\LINKS\\EDITOR.LNK");
    EXPECT_EQ(host.icons.back().source, CommandIcon::Source::Associated);
    EXPECT_EQ(host.icons.back().path, "C:\\ED\\ED.EXE");
    ASSERT_EQ(services.launches.size(), 2u);
    EXPECT_EQ(services.launches[0].kind, Launch::Kind::Shell);
    EXPECT_EQ(services.launches[0].folder, "C:\\LINKS\\");
    EXPECT_EQ(services.launches[0].showCode, 7);
    EXPECT_EQ(services.launches[1].folder, "");
    EXPECT_EQ(services.launches[1].showCode, 4);
}

TEST_F(RunnerTest, LoadAndWaitHoldsTheRunUntilTheStartedProcessHasEnded) {
    // Set before the run starts, so the first poll sees the program still running.
    services.waitedProgramRunning = true;
    StartWith(
        {"LOAD AND WAIT C:\\Setup\\Install.exe {/S /Dir=C:\\Apps %TEMP% & x} [HIDE]", "BOGUS"});
    // 600 ms of virtual time lets the first tick run the LOAD AND WAIT line.
    host.Advance(600);
    ASSERT_EQ(services.launches.size(), 1u);
    const Launch& started = services.launches[0];
    EXPECT_EQ(started.kind, Launch::Kind::Waited);
    // Unlike LOAD's command line, the waited start passes the bare upper-cased path.
    EXPECT_EQ(started.file, "C:\\SETUP\\INSTALL.EXE");
    // Parameters go to the program as written, marks and all.
    EXPECT_EQ(started.parameters, "/S /Dir=C:\\Apps %TEMP% & x");
    EXPECT_EQ(started.folder, "C:\\SETUP\\");
    // In the window state the line chose.
    EXPECT_EQ(started.showCode, 0);
    EXPECT_EQ(host.status, "Loading File...\rC:\\SETUP\\INSTALL.EXE\r\nWaiting for the program to "
                           "Close...");
    EXPECT_TRUE(host.armed[WaitforClose]);

    host.At(5000, [&] { services.waitedProgramRunning = false; });
    // The program ends at 5000 ms; advancing 4390 ms brings the clock to 4990, still short of
    // that, so BOGUS has not run and no error is recorded.
    host.Advance(4390);
    EXPECT_EQ(runner.State().ErrorReport, "");
    ASSERT_TRUE(host.RunUntilEnded(2000));
    EXPECT_GE(host.Clock(), 5000);
    EXPECT_EQ(runner.State().ErrorReport, Invalid(CommonPath, 3, "BOGUS"));
    EXPECT_FALSE(host.armed[WaitforClose]);
}

// A start that fails, or a document the shell hands to a program that was already running, leaves
// nothing to wait for: the run goes on at once.
TEST_F(RunnerTest, LoadAndWaitWithoutAProcessToWatchGoesOnAtOnce) {
    for (const ProgramPort::WaitedStart outcome :
         {ProgramPort::WaitedStart::NoProcess, ProgramPort::WaitedStart::Failed}) {
        // A fresh host, services and runner for each outcome, so no state carries over between
        // them.
        FakeHost h;
        FakeServices s(h);
        Runner r(h.Ports(), s.Ports());
        h.Attach(r);
        s.waitedStart = outcome;
        // Running is reported true, yet the run goes on, because no process was handed over to
        // watch.
        s.waitedProgramRunning = true;
        h.AddScript(CommonPath, {"LOAD AND WAIT C:\\DOCS\\REPORT.DOC", "BOGUS"});
        r.FormCreate(std::nullopt);
        ASSERT_TRUE(h.RunUntilEnded(600));
        EXPECT_EQ(r.State().ErrorReport, Invalid(CommonPath, 3, "BOGUS"));
        EXPECT_FALSE(h.armed[WaitforClose]);
    }
}

// Each line before the LOAD AND WAIT switches the runner's timer on within the same tick.
class LoadAndWaitAfter : public RunnerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadAndWaitAfter, HoldsTheRunUntilTheProgramHasClosed) {
    // A record dated today keeps DAILY.EXE from starting, so the only launches are the two checked
    // below.
    services.WriteIniString("QVRUN.INI", "Run Once A Day", "C:\\DAILY.EXE", "\"20261209\"");
    services.waitedProgramRunning = true;
    StartWith({GetParam(), "LOAD AND WAIT C:\\SETUP\\INSTALL.EXE", "LOAD C:\\NEXT.EXE"});
    host.At(4000, [&] { services.waitedProgramRunning = false; });
    // At 3900 ms the program still runs, so LOAD C:\NEXT.EXE has not started yet.
    host.Advance(3900);
    ASSERT_EQ(services.launches.size(), 1u);
    EXPECT_EQ(services.launches[0].file, "C:\\SETUP\\INSTALL.EXE");
    ASSERT_TRUE(host.RunUntilEnded(2000));
    ASSERT_EQ(services.launches.size(), 2u);
    EXPECT_EQ(services.launches[1].file, "\"C:\\NEXT.EXE\" ");
}

// PROMPT OFF, and a once-a-day LOAD that starts nothing, each come before the wait.
INSTANTIATE_TEST_SUITE_P(EarlierLines, LoadAndWaitAfter,
                         ::testing::Values("PROMPT OFF", "LOAD C:\\DAILY.EXE <R>"));

TEST_F(RunnerTest, LoadAndWaitThatStartsNothingDoesNotWait) {
    // The time window leaves the program unstarted here, so no wait begins.
    StartWith({"LOAD AND WAIT C:\\A.EXE (00000001)", "BOGUS"});
    // The next tick, at the runner's interval, goes on.
    ASSERT_TRUE(host.RunUntilEnded(1000));
    EXPECT_EQ(runner.State().ErrorReport, Invalid(CommonPath, 3, "BOGUS"));
    EXPECT_TRUE(services.launches.empty());
}

} // namespace
} // namespace qv::interp::testing
