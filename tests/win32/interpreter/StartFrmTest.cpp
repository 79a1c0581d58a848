/*
 * Checks the TStartFrm progress form against its window table and its behaviour toward the runner.
 * A RecordingEvents object attached through SetEvents records every timer tick, click, key, tray
 * click and close or end-session query, and answers the queries with closeAllowed. The fixture
 * creates a hidden owner window first and then the form, and on teardown detaches the recorder
 * before draining the queue. Layout checks convert 96-DPI design rectangles into the form's DPI
 * with Scale and compare them with the controls' client-relative rectangles.
 */
#include "interpreter/win32/StartFrm.h"

#include "common/win32/ApplicationWindow.h"
#include "common/win32/Dpi.h"
#include "common/win32/Window.h"
#include "interpreter/win32/ControlIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv::win32 {
namespace {

using interp::Key;
using interp::TimerId;

// Records each callback in order, so tests can compare whole sequences.
class RecordingEvents : public StartFrmEvents {
  public:
    void OnTimer(TimerId id) override { timers.push_back(id); }
    void CancelButClick() override { clicks.push_back(ids::CancelBut); }
    void Button1Click() override { clicks.push_back(ids::Button1); }
    void cmdPauseClick() override { clicks.push_back(ids::cmdPause); }
    void TrayIcon1Click() override { ++trayClicks; }
    void FormKeyDown(Key key) override { keys.push_back(key); }
    // The same closeAllowed answer serves both the close query and the end-session query.
    bool FormCloseQuery() override {
        ++closeQueries;
        return closeAllowed;
    }
    bool QueryEndSession() override {
        ++endQueries;
        return closeAllowed;
    }
    void EndSession() override { ++sessionEnds; }

    std::vector<TimerId> timers;
    std::vector<int> clicks;
    std::vector<Key> keys;
    int trayClicks = 0;
    int closeQueries = 0;
    int endQueries = 0;
    int sessionEnds = 0;
    // Starts true, so closing is allowed unless a test turns it off.
    bool closeAllowed = true;
};

class StartFrmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Needs a desktop; without one no window can be created and every test would fail for that
        // reason alone.
        ASSERT_TRUE(app_.IsAlive()) << "no window station (run under a display)";
        ASSERT_TRUE(form_.IsAlive());
        // Events are attached only after the form exists; until then no callback has a target.
        form_.SetEvents(&events_);
    }
    void TearDown() override {
        // events_ is declared after form_, so it is destroyed first; detaching here keeps messages
        // dispatched later from reaching it.
        form_.SetEvents(nullptr);
        MSG message{};
        // Dispatched, not dropped: a paint left undone would come back for ever.
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            // WM_QUIT has no window to go to, so it is dropped while everything else is
            // dispatched.
            if (message.message != WM_QUIT) {
                ::DispatchMessageA(&message);
            }
        }
    }

    // Returns null if the form has no child with that id.
    HWND Item(int id) const { return ::GetDlgItem(form_.Handle(), id); }
    // Converts the control's screen rectangle into the form's client coordinates, as the layout
    // table gives them.
    RECT Place(int id) const {
        RECT rect = Window(Item(id)).WindowRect();
        ::MapWindowPoints(nullptr, form_.Handle(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    // Scales a 96-DPI design rectangle to the form's current DPI, scaling the width and height
    // separately from the origin.
    RECT Design(int left, int top, int width, int height) const {
        const int dpi = form_.Dpi();
        const int x = Scale(left, dpi);
        const int y = Scale(top, dpi);
        return RECT{x, y, x + Scale(width, dpi), y + Scale(height, dpi)};
    }
    void ExpectPlace(int id, RECT expected) const {
        const RECT actual = Place(id);
        EXPECT_EQ(actual.left, expected.left) << "control " << id;
        EXPECT_EQ(actual.top, expected.top) << "control " << id;
        EXPECT_EQ(actual.right, expected.right) << "control " << id;
        EXPECT_EQ(actual.bottom, expected.bottom) << "control " << id;
    }
    void PostKey(HWND target, WPARAM key) {
        ::PostMessageA(target, WM_KEYDOWN, key, 0);
        // Handling the posted key at once lets the caller check its effect on the next line.
        loop_.ProcessMessages();
    }
    // Pumps until `done` or two seconds have passed.
    template <typename Done> void PumpUntil(Done done) {
        const DWORD start = ::GetTickCount();
        // GetTickCount's unsigned subtraction stays right across a wrap; each round waits up to 50
        // ms for input.
        while (!done() && ::GetTickCount() - start < 2000) {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            loop_.ProcessMessages();
        }
    }

    // Declared first, since app_ and form_ are built on it, and app_ before form_, whose owner it
    // is.
    MessageLoop loop_;
    ApplicationWindow app_{"Quorvel", nullptr};
    TStartFrm form_{loop_, app_.Handle()};
    RecordingEvents events_;
};

struct ControlCase {
    int id;
    int left, top, width, height;
    const char* caption;
    bool visible;
};

// Checks each control's place, caption and starting visibility against design values at 96 DPI.
TEST_F(StartFrmTest, LayoutMatchesTheWindowTable) {
    const ControlCase cases[] = {
        {ids::IconHolder, 5, 4, 36, 37, "", true},
        {ids::TimeIcon, 5, 44, 36, 37, "", false},
        {ids::Count, 10, 54, 24, 13, "20", false},
        {ids::LoadingAppName, 47, 3, 257, 83, "Loading Quorvel", true},
        {ids::CancelBut, 309, 3, 73, 24, "Cance&l", true},
        {ids::Button1, 309, 30, 73, 23, "&Next >>", true},
        {ids::cmdPause, 309, 56, 73, 24, "&Pause", true},
        {ids::Anim, 29, 64, 272, 60, "", false},
    };
    // Each failure message names the control id, since every row runs in one loop.
    for (const ControlCase& c : cases) {
        ASSERT_NE(Item(c.id), nullptr) << c.id;
        ExpectPlace(c.id, Design(c.left, c.top, c.width, c.height));
        EXPECT_EQ(Window(Item(c.id)).Text(), c.caption) << c.id;
        const bool visibleStyle = (::GetWindowLongPtrA(Item(c.id), GWL_STYLE) & WS_VISIBLE) != 0;
        EXPECT_EQ(visibleStyle, c.visible) << c.id;
    }
    const RECT client = form_.Self().ClientRect();
    EXPECT_EQ(client.right, Scale(385, form_.Dpi()));
    EXPECT_EQ(client.bottom, Scale(84, form_.Dpi()));
    EXPECT_EQ(form_.Self().Text(), "Trevanta's - Quorvel v2.0");
    // The form is built hidden and only ShowCentred shows it.
    EXPECT_FALSE(form_.Self().IsVisible()) << "created hidden";
}

TEST_F(StartFrmTest, FixedSingleBorderWithTheSystemMenuOnlyAndNoTaskbarButton) {
    const auto style = static_cast<DWORD>(::GetWindowLongPtrA(form_.Handle(), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrA(form_.Handle(), GWL_EXSTYLE));
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    // Without WS_EX_APPWINDOW, and owned by a hidden window, the form gets no taskbar button.
    EXPECT_FALSE(exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(::GetWindow(form_.Handle(), GW_OWNER), app_.Handle());
    EXPECT_FALSE(app_.Self().IsVisible());
    const auto cancelStyle = ::GetWindowLongPtrA(Item(ids::CancelBut), GWL_STYLE);
    // Cancel is the default push button, so Enter goes to it.
    EXPECT_EQ(cancelStyle & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

TEST_F(StartFrmTest, CopyLayoutGrowsTheWindowAndRestoresItAfterwards) {
    const int dpi = form_.Dpi();
    // The clock is turned on first so the test can check it comes back after the copy layout ends.
    form_.SetClockVisible(true);
    form_.SetCopyLayout(true);
    // The copy layout adds 46 design pixels to the client height, making room for the animation.
    EXPECT_EQ(form_.Self().ClientRect().bottom, Scale(84 + 46, dpi));
    // The status label widens to the left over the place of the hidden icons.
    ExpectPlace(ids::LoadingAppName, Design(8, 3, 297, 83));
    EXPECT_TRUE(::GetWindowLongPtrA(Item(ids::Anim), GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(::GetWindowLongPtrA(Item(ids::IconHolder), GWL_STYLE) & WS_VISIBLE);
    EXPECT_FALSE(::GetWindowLongPtrA(Item(ids::TimeIcon), GWL_STYLE) & WS_VISIBLE);

    form_.SetCopyLayout(false);
    EXPECT_EQ(form_.Self().ClientRect().bottom, Scale(84, dpi));
    ExpectPlace(ids::LoadingAppName, Design(48, 3, 257, 83));
    EXPECT_FALSE(::GetWindowLongPtrA(Item(ids::Anim), GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(::GetWindowLongPtrA(Item(ids::IconHolder), GWL_STYLE) & WS_VISIBLE);
    EXPECT_TRUE(::GetWindowLongPtrA(Item(ids::TimeIcon), GWL_STYLE) & WS_VISIBLE)
        << "the clock comes back when it was on before the copy";
}

TEST_F(StartFrmTest, ShowCentredPlacesTheWindowInTheMiddleOfTheScreen) {
    form_.ShowCentred();
    loop_.ProcessMessages();
    EXPECT_TRUE(form_.Self().IsVisible());
    const RECT rect = form_.Self().WindowRect();
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    // Halving both sums rounds down, hence a tolerance of one pixel.
    EXPECT_NEAR((rect.left + rect.right) / 2, screenWidth / 2, 1);
    EXPECT_NEAR((rect.top + rect.bottom) / 2, screenHeight / 2, 1);
    EXPECT_EQ(::GetFocus(), Item(ids::CancelBut));
}

TEST_F(StartFrmTest, StatusAndCountTextsAreKeptExactlyAsGiven) {
    // The carriage return must be kept as given, not turned into another line break.
    form_.SetStatusText("Checking for a File for\rComputer Name : PC1");
    EXPECT_EQ(Window(Item(ids::LoadingAppName)).Text(),
              "Checking for a File for\rComputer Name : PC1");
    form_.SetCountText("6");
    form_.SetCountVisible(true);
    EXPECT_EQ(Window(Item(ids::Count)).Text(), "6");
    EXPECT_TRUE(::GetWindowLongPtrA(Item(ids::Count), GWL_STYLE) & WS_VISIBLE);
    form_.SetTitle("Trevanta's - Quorvel v2.0 - Script Paused");
    EXPECT_EQ(form_.Self().Text(), "Trevanta's - Quorvel v2.0 - Script Paused");
    form_.SetButtonCaption(interp::Button::Button1, "&Minimize");
    EXPECT_EQ(Window(Item(ids::Button1)).Text(), "&Minimize");
    // Disabling goes through the interp::Button enum, not the control id.
    form_.SetButtonEnabled(interp::Button::CancelBut, false);
    EXPECT_FALSE(Window(Item(ids::CancelBut)).IsEnabled());
}

TEST_F(StartFrmTest, TimersFireWhileRunningAndNeverAfterStopping) {
    form_.StartTimer(TimerId::Digits, 10);
    // Gives up after two seconds; the ASSERT below then reports that too few ticks came.
    PumpUntil([&] { return events_.timers.size() >= 2; });
    ASSERT_GE(events_.timers.size(), 2u);
    for (TimerId id : events_.timers) {
        EXPECT_EQ(id, TimerId::Digits);
    }
    form_.StopTimer(TimerId::Digits);
    // TimerRunning must report false at once after StopTimer.
    EXPECT_FALSE(form_.TimerRunning(TimerId::Digits));
    events_.timers.clear();
    // A tick that was already queued when the timer stopped is dropped.
    ::PostMessageA(form_.Handle(), WM_TIMER, static_cast<WPARAM>(TimerId::Digits) + 1, 0);
    loop_.ProcessMessages();
    EXPECT_TRUE(events_.timers.empty());
}

TEST_F(StartFrmTest, EachTimerReportsItsOwnId) {
    form_.StartTimer(TimerId::WaitforClose, 10);
    form_.StartTimer(TimerId::WaitTimer, 10);
    // Waits until each of the two timers has ticked at least once.
    PumpUntil([&] {
        bool close = false;
        bool wait = false;
        for (TimerId id : events_.timers) {
            close = close || id == TimerId::WaitforClose;
            wait = wait || id == TimerId::WaitTimer;
        }
        return close && wait;
    });
    form_.StopTimer(TimerId::WaitforClose);
    form_.StopTimer(TimerId::WaitTimer);
    // After both are stopped, only these two ids may have been recorded.
    for (TimerId id : events_.timers) {
        EXPECT_TRUE(id == TimerId::WaitforClose || id == TimerId::WaitTimer);
    }
    EXPECT_FALSE(events_.timers.empty());
}

TEST_F(StartFrmTest, FunctionKeysReachTheFormWhicheverControlHasThem) {
    // F5 and F8 must reach FormKeyDown from a button or from the form itself, and must never count
    // as a click.
    PostKey(Item(ids::Button1), VK_F5);
    PostKey(Item(ids::cmdPause), VK_F8);
    PostKey(form_.Handle(), VK_F8);
    EXPECT_EQ(events_.keys, (std::vector<Key>{Key::F5, Key::F8, Key::F8}));
    EXPECT_TRUE(events_.clicks.empty());
}

TEST_F(StartFrmTest, EnterAndEscapePressCancelUnlessAnotherButtonHasTheFocus) {
    form_.ShowCentred();
    loop_.ProcessMessages();
    // Escape and Enter on Cancel both click Cancel.
    PostKey(Item(ids::CancelBut), VK_ESCAPE);
    PostKey(Item(ids::CancelBut), VK_RETURN);
    ::SetFocus(Item(ids::cmdPause));
    // With Pause focused, Enter presses Pause but Escape still goes to Cancel.
    PostKey(Item(ids::cmdPause), VK_RETURN);
    PostKey(Item(ids::cmdPause), VK_ESCAPE);
    EXPECT_EQ(events_.clicks,
              (std::vector<int>{ids::CancelBut, ids::CancelBut, ids::cmdPause, ids::CancelBut}));
}

TEST_F(StartFrmTest, ADisabledCancelIgnoresEnterAndEscape) {
    form_.SetButtonEnabled(interp::Button::CancelBut, false);
    // Keys sent to the form with Cancel disabled must produce no click.
    PostKey(form_.Handle(), VK_ESCAPE);
    PostKey(form_.Handle(), VK_RETURN);
    EXPECT_TRUE(events_.clicks.empty());
}

TEST_F(StartFrmTest, ButtonClicksReachTheRunner) {
    for (int id : {ids::Button1, ids::cmdPause, ids::CancelBut}) {
        ::SendMessageA(Item(id), BM_CLICK, 0, 0);
    }
    EXPECT_EQ(events_.clicks, (std::vector<int>{ids::Button1, ids::cmdPause, ids::CancelBut}));
}

TEST_F(StartFrmTest, CloseIsRefusedWhenTheRunnerSaysNo) {
    form_.ShowCentred();
    events_.closeAllowed = false;
    // Refused: one close query, one end-session query that returns FALSE, and the form stays up
    // with no quit requested.
    form_.Self().Send(WM_CLOSE);
    EXPECT_EQ(form_.Self().Send(WM_QUERYENDSESSION, 0, 0), FALSE);
    EXPECT_EQ(events_.closeQueries, 1);
    EXPECT_EQ(events_.endQueries, 1);
    EXPECT_TRUE(form_.Self().IsVisible());
    EXPECT_FALSE(loop_.QuitRequested());

    events_.closeAllowed = true;
    EXPECT_EQ(form_.Self().Send(WM_QUERYENDSESSION, 0, 0), TRUE);
    // Once allowed, closing hides the form and asks the loop to quit.
    form_.Self().Send(WM_CLOSE);
    EXPECT_TRUE(loop_.QuitRequested());
    EXPECT_FALSE(form_.Self().IsVisible());
}

TEST_F(StartFrmTest, OnlyASessionThatReallyEndsEndsTheRun) {
    form_.ShowCentred();
    EXPECT_EQ(form_.Self().Send(WM_QUERYENDSESSION, 0, 0), TRUE);
    // Another program refused: the session goes on, and so does the run.
    form_.Self().Send(WM_ENDSESSION, FALSE, 0);
    EXPECT_EQ(events_.sessionEnds, 0);
    EXPECT_FALSE(loop_.QuitRequested());
    EXPECT_TRUE(form_.Self().IsVisible());

    // A wParam of TRUE means the session really ends: EndSession runs once and the loop is told to
    // quit.
    form_.Self().Send(WM_ENDSESSION, TRUE, 0);
    EXPECT_EQ(events_.sessionEnds, 1);
    EXPECT_TRUE(loop_.QuitRequested());
}

TEST_F(StartFrmTest, TrayIconClickShowsUpAsTheRunnersEvent) {
    form_.SetTrayIcon(true);
    EXPECT_TRUE(form_.TrayIcon1().Active());
    // The tray icon's hidden window is found by its class and must be the one the form holds.
    HWND tray = ::FindWindowA(ids::TrayIconClass, nullptr);
    ASSERT_EQ(tray, form_.TrayIcon1().Handle());
    ::SendMessageA(tray, ids::TrayCallbackMessage, 1, WM_MOUSEMOVE);
    ::SendMessageA(tray, ids::TrayCallbackMessage, 1, WM_LBUTTONUP);
    EXPECT_EQ(events_.trayClicks, 1);
    form_.SetTrayIcon(false);
    EXPECT_FALSE(form_.TrayIcon1().Active());
}

TEST(TrayIcon, ToolTipIsCutAtSixtyTwoCharacters) {
    TTrayIcon tray;
    // Any longer tooltip is cut to its first 62 characters; shorter ones are kept whole.
    tray.SetToolTip(std::string(70, 'x'));
    EXPECT_EQ(tray.ToolTip(), std::string(62, 'x'));
    tray.SetToolTip("Quorvel");
    EXPECT_EQ(tray.ToolTip(), "Quorvel");
}

} // namespace
} // namespace qv::win32
