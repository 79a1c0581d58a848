#include "interpreter/core/RunEvents.h"
#include "RunnerFixture.h"
#include "interpreter/core/RunLog.h"

#include <deque>

namespace qv::interp::testing {
namespace {

// Records every event; the failures queued up answer the next reports in turn.
class FakeEventLog : public EventLogPort {
  public:
    std::optional<std::string> Report(const RunEvent& event) override {
        reported.push_back(event);
        if (failures.empty())
            return std::nullopt;
        std::optional<std::string> failure = failures.front();
        failures.pop_front();
        return failure;
    }
    std::vector<RunEvent> reported;
    std::deque<std::optional<std::string>> failures;
};

class MemorySink : public LogSink {
  public:
    void Append(const std::string& lines) override { text += lines; }
    std::string text;
};

class RunEventsTest : public RunnerTest {
  protected:
    RunEventsTest()
        : log(sink, host), events(eventLog, host, [this](const std::string& t) { log.Remark(t); }),
          both({&log, &events}) {
        runner.SetObserver(&both);
        events.RunStarted();
    }
    FakeEventLog eventLog;
    MemorySink sink;
    RunLog log;
    RunEvents events;
    RunObservers both;
};

// Two error entries: a warning for each, as the Error Log words it, then the run's end with the
// user, the script, the count and the time the WAIT took.
TEST_F(RunEventsTest, ARunWithTwoErrorEntriesReportsTwoWarningsThenItsEnd) {
    services.addConnectionResult = 1222;
    StartWith({"FROB", "WAIT 2", "CONNECT {x:} [\\\\srv\\share]"});
    ASSERT_TRUE(host.RunUntilEnded());
    const std::string script = CommonPath;
    ASSERT_EQ(eventLog.reported.size(), 3u);
    EXPECT_EQ(eventLog.reported[0], (RunEvent{RunEventId::ErrorEntry,
                                              {"200", script, "2",
                                               "Invalid Command (200) In Script File : " + script +
                                                   "\r\n\t Line : 2 'FROB'"}}));
    EXPECT_EQ(eventLog.reported[1],
              (RunEvent{RunEventId::ErrorEntry,
                        {"201", script, "4",
                         "Unable to Connect (201) In Script File : " + script +
                             "\r\n\t Line : 4 'CONNECT {x:} [\\\\srv\\share]'"}}));
    const RunEvent& end = eventLog.reported[2];
    EXPECT_EQ(end.id, RunEventId::RunEnded);
    ASSERT_EQ(end.strings.size(), 4u);
    EXPECT_EQ(end.strings[0], host.userName);
    EXPECT_EQ(end.strings[1], script);
    EXPECT_EQ(end.strings[2], "2");
    // Seconds with one decimal, from the run's start on the host's clock.
    EXPECT_GT(std::stod(end.strings[3]), 0.0) << end.strings[3];
    EXPECT_EQ(end.strings[3].find('.'), end.strings[3].size() - 2) << end.strings[3];
    EXPECT_EQ(sink.text.find("could not be reported"), std::string::npos);
}

// A report the event log refuses goes to the run log, and the run and the next reports go on.
TEST_F(RunEventsTest, AFailedReportIsWrittenToTheRunLog) {
    eventLog.failures = {std::string("Access is denied.")};
    StartWith({"FROB", "FRAB"});
    ASSERT_TRUE(host.RunUntilEnded());
    ASSERT_EQ(eventLog.reported.size(), 3u);
    EXPECT_NE(sink.text.find("event 1001 could not be reported to the Windows Event Log: Access "
                             "is denied.\r\n"),
              std::string::npos)
        << sink.text;
    EXPECT_EQ(eventLog.reported[2].strings[2], "2");
    EXPECT_EQ(host.errorLogs.size(), 1u);
}

TEST_F(RunEventsTest, AScriptThatCannotRunIsAnErrorEvent) {
    struct Case {
        const char* tag;
        std::string bytes; // nothing: the file is missing
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"missing", "", "the file does not exist"},
        {"damaged", "not a script", "it is missing, unreadable or not a compiled script"},
    };
    for (const Case& c : cases) {
        FakeHost caseHost;
        FakeServices caseServices(caseHost);
        Runner caseRunner(caseHost.Ports(), caseServices.Ports());
        caseHost.Attach(caseRunner);
        FakeEventLog caseLog;
        RunEvents reporter(caseLog, caseHost, nullptr);
        caseRunner.SetObserver(&reporter);
        const std::string path = "C:\\S\\X.QVC";
        if (c.bytes.empty())
            caseHost.messageBoxAnswers.push_back(IdOk);
        else
            caseHost.AddFile(path, c.bytes);
        caseRunner.FormCreate(path);
        ASSERT_GE(caseLog.reported.size(), 1u) << c.tag;
        EXPECT_EQ(caseLog.reported[0], (RunEvent{RunEventId::ScriptNotRun, {path, c.reason}}))
            << c.tag;
        EXPECT_EQ(caseLog.reported.back().id, RunEventId::RunEnded) << c.tag;
        EXPECT_EQ(caseLog.reported.back().strings[1], "none") << c.tag;
    }
}

// A copy's entry carries the system's error on a line of its own; the entry's text keeps it.
TEST(SplitEntriesTest, TakesEachEntryApart) {
    const std::string report =
        "Copy Failed (202) In Script File : C:\\A.QVC\r\nLine : 7 'COPY x y'\r\n"
        "2 - x to y\r\n"
        "Invalid token In Script File : C:\\B.QVC\r\n\t Line : 12 'SENDKEYS \"a\",\"{X}\"'\r\n";
    const std::vector<EntryParts> parts = SplitEntries(report);
    const std::vector<EntryParts> expected = {
        {"202", "C:\\A.QVC", "7",
         "Copy Failed (202) In Script File : C:\\A.QVC\r\nLine : 7 'COPY x y'\r\n2 - x to y"},
        {"", "C:\\B.QVC", "12",
         "Invalid token In Script File : C:\\B.QVC\r\n\t Line : 12 'SENDKEYS \"a\",\"{X}\"'"},
    };
    EXPECT_EQ(parts, expected);
}

} // namespace
} // namespace qv::interp::testing
