/*
 * Builds the problem list, run log and Find dialogs on one message loop, owned by one application
 * window that the fixture shares with each test, and checks them by reading their controls
 * directly. The problem list is checked for its summary, its line texts, its first selection and
 * whether Go To is enabled. The run log is checked for keeping its whole text past an embedded NUL
 * and for opening scrolled to the end. Find is checked for the text it returns on OK and for
 * returning nothing on Cancel; a button press posted before ShowModal ends each modal run.
 */
#include "common/win32/ApplicationWindow.h"
#include "common/win32/Controls.h"
#include "common/win32/Window.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/insight/FindDialog.h"
#include "editor/win32/insight/ProblemsDialog.h"
#include "editor/win32/insight/RunLogDialog.h"

#include "tests/win32/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::win32 {
namespace {

class InsightWindowsTest : public ::testing::Test {
  protected:
    // Every test needs the owner window, so a failure to create it is reported here once, with its
    // likely cause, instead of as failures in each dialog.
    void SetUp() override { ASSERT_TRUE(app_.IsAlive()) << "no window station"; }

    MessageLoop loop_;
    ApplicationWindow app_{"Quorvel Developer", nullptr};
};

TEST_F(InsightWindowsTest, ProblemListShowsEachProblemWithItsLineAndOffersGoToOnlyWithOne) {
    const std::vector<editor::ScriptProblem> problems = {
        {2, 1, "Invalid Command (200)", "bogus line"},
        {5, 4, "WAIT needs a number of seconds", "WAIT soon"},
    };
    TfrmProblems dialog(loop_, app_.Handle(), problems);
    ASSERT_TRUE(dialog.IsAlive());
    EXPECT_EQ(dialog.Self().Text(), "Check Script");
    EXPECT_EQ(dialog.Self().Item(ids::ProblemSummary).Text(),
              "2 lines of this script would be reported by the interpreter:");
    const Window list = dialog.Self().Item(ids::ProblemList);
    ASSERT_EQ(list.Send(LB_GETCOUNT), 2);
    char first[128] = {};
    list.Send(LB_GETTEXT, 0, reinterpret_cast<LPARAM>(first));
    EXPECT_STREQ(first, "Line 2: Invalid Command (200): 'bogus line'");
    // With problems, the first one starts selected and Go To is enabled; the empty list below
    // shows the opposite, with Go To disabled.
    EXPECT_EQ(list.Send(LB_GETCURSEL), 0);
    EXPECT_TRUE(::IsWindowEnabled(dialog.Self().Item(ids::ProblemGoTo).Handle()));

    TfrmProblems none(loop_, app_.Handle(), {});
    ASSERT_TRUE(none.IsAlive());
    EXPECT_EQ(none.Self().Item(ids::ProblemSummary).Text(),
              "The interpreter would run or pass over every line of this script.");
    EXPECT_FALSE(::IsWindowEnabled(none.Self().Item(ids::ProblemGoTo).Handle()));
}

// The newest run is at the log's end: the view opens there, and a NUL left by a broken write
// does not cut the text short.
TEST_F(InsightWindowsTest, RunLogOpensAtItsEnd) {
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "run " + std::to_string(i) + "\r\n";
    // "run 0\r\n" puts the carriage return at index 5, so the first line's end becomes a NUL; the
    // size check below shows the view keeps all 2000 lines after it.
    text[5] = '\0';
    TfrmRunLog dialog(loop_, app_.Handle(), "C:\\users\\alice\\qvrun.log", text);
    ASSERT_TRUE(dialog.IsAlive());
    EXPECT_EQ(dialog.Self().Item(ids::RunLogPath).Text(), "C:\\users\\alice\\qvrun.log");
    const Window view = dialog.Self().Item(ids::RunLogText);
    EXPECT_EQ(view.Text().size(), text.size());
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(::GetScrollInfo(view.Handle(), SB_VERT, &info));
    // 2000 lines give a range well above 1000, and a position plus page size that reaches the
    // maximum means the last line is in view.
    EXPECT_GT(info.nMax, 1000);
    EXPECT_GE(info.nPos + static_cast<int>(info.nPage), info.nMax);
}

// Find holds the last text, selected so typing replaces it; Find Next is pressable only with a
// text, and Cancel ends without one.
TEST_F(InsightWindowsTest, FindGivesItsTextOnFindNextAndNothingOnCancel) {
    {
        TfrmFind find(loop_, app_.Handle(), "");
        ASSERT_TRUE(find.IsAlive());
        EXPECT_EQ(find.Self().Text(), "Find");
        EXPECT_FALSE(testing::Enabled(find.Handle(), ids::FindOK));
        testing::Type(find.Handle(), ids::FindWhat, "notepad");
        EXPECT_TRUE(testing::Enabled(find.Handle(), ids::FindOK));
        testing::Watchdog watchdog(find.Handle());
        // The press is posted, not sent, so it waits in the queue until ShowModal's own loop
        // dispatches it.
        testing::PressLater(find.Handle(), ids::FindOK);
        EXPECT_EQ(find.ShowModal(app_.Handle()), std::optional<std::string>("notepad"));
    }
    TfrmFind again(loop_, app_.Handle(), "notepad");
    ASSERT_TRUE(again.IsAlive());
    DWORD start = 0;
    DWORD end = 0;
    again.Self()
        .Item(ids::FindWhat)
        .Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The earlier text is selected from 0 to 7, the seven characters of "notepad".
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 7u);
    EXPECT_TRUE(testing::Enabled(again.Handle(), ids::FindOK));
    testing::Watchdog watchdog(again.Handle());
    testing::PressLater(again.Handle(), ids::FindCancel);
    EXPECT_EQ(again.ShowModal(app_.Handle()), std::nullopt);
}

} // namespace
} // namespace qv::win32
