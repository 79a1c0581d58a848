/*
 * Drives the replace-file dialog and the menu dialog through real windows and a MessageLoop. Each
 * test builds a form, queues button presses, keys or timer callbacks, then runs ShowModal so the
 * queued input is handled inside the modal loop, and checks the answer returned or the state left
 * in the logic model. Other tests send WM_DPICHANGED and compare the controls' rectangles with
 * 96-DPI design values scaled by MulDiv. The last tests go through Win32Services to run the menu
 * time-out timer and to read the progress window's position.
 */
#include "interpreter/win32/ControlIds.h"
#include "interpreter/win32/dialogs/MenuFrm.h"
#include "interpreter/win32/dialogs/ReplaceFrm.h"
#include "interpreter/win32/services/Win32Services.h"
#include "tests/win32/TestSupport.h"

#include <gtest/gtest.h>

namespace qv::win32 {
namespace {

using testing::PumpUntil;
using testing::ScratchFolder;
using testing::Watchdog;
using testing::WriteText;

// Reads at most 511 characters; longer captions come back cut.
std::string ItemText(HWND window, int id) {
    char text[512] = {};
    ::GetDlgItemTextA(window, id, text, sizeof(text));
    return text;
}

// Tests the WS_VISIBLE style bit only, so a control counts as visible even while its dialog is
// still hidden.
bool ItemVisible(HWND window, int id) {
    return (::GetWindowLongA(::GetDlgItem(window, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

// Posted rather than sent, so the click waits in the queue and is handled only once ShowModal's
// loop runs.
void Press(HWND window, int id) {
    ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

TEST(ReplaceTexts, SizeDateAndNameLabels) {
    // Sizes are plain byte counts with no unit scaling, even above 32 bits.
    EXPECT_EQ(ReplaceSizeText(0), "0 bytes");
    EXPECT_EQ(ReplaceSizeText(5000000000ull), "5000000000 bytes");
    SYSTEMTIME time{};
    time.wYear = 1997;
    time.wMonth = 4;
    time.wDay = 26;
    time.wHour = 9;
    time.wMinute = 50;
    time.wSecond = 40;
    EXPECT_EQ(ReplaceDateText(time), "modified on 26 April 1997, 09:50:40");
    EXPECT_EQ(ReplaceFileNameText("sub\\a.txt"),
              "This folder already contains a file called 'sub\\a.txt'");
    // JoinPath adds a backslash only when the folder lacks one.
    EXPECT_EQ(JoinPath("c:\\data\\", "a.txt"), "c:\\data\\a.txt");
    EXPECT_EQ(JoinPath("c:\\data", "a.txt"), "c:\\data\\a.txt");
}

class ReplaceDialogTest : public ::testing::Test {
  protected:
    // The source holds 12 bytes ("twelve bytes") and the destination 5 ("five!"), which the size
    // labels must show.
    void SetUp() override {
        ::CreateDirectoryA((scratch / "from").c_str(), nullptr);
        ::CreateDirectoryA((scratch / "to").c_str(), nullptr);
        WriteText(scratch / "from\\report.doc", "twelve bytes");
        WriteText(scratch / "to\\report.doc", "five!");
    }
    // Both folders end in a backslash, and the same name is used on both sides.
    logic::ReplaceQuestion Question() const {
        return {scratch / "from\\", "report.doc", scratch / "to\\", "report.doc"};
    }

    ScratchFolder scratch;
    MessageLoop loop;
};

TEST_F(ReplaceDialogTest, ShowsBothFilesAndAnswersWithThePressedButton) {
    const struct {
        int button;
        logic::ReplaceAnswer answer;
    } cases[] = {
        {ids::butYes, logic::ReplaceAnswer::Yes},
        {ids::butYesToAll, logic::ReplaceAnswer::YesToAll},
        {ids::butNo, logic::ReplaceAnswer::No},
        {ids::butNoToAll, logic::ReplaceAnswer::NoToAll},
        {ids::butCancel, logic::ReplaceAnswer::Cancel},
    };
    // A new form is built for each case because ShowModal destroys the window on return.
    for (const auto& c : cases) {
        TfrmReplace form(loop, nullptr, Question());
        ASSERT_TRUE(form.IsAlive());
        HWND window = form.Handle();
        EXPECT_EQ(ItemText(window, ids::labFilename),
                  "This folder already contains a file called 'report.doc'");
        EXPECT_EQ(ItemText(window, ids::labSizeSource), "12 bytes");
        EXPECT_EQ(ItemText(window, ids::labSizeDestin), "5 bytes");
        // Only the prefix is checked, since the date depends on when SetUp wrote the file.
        EXPECT_EQ(ItemText(window, ids::labDateDestin).rfind("modified on ", 0), 0u);
        Watchdog watchdog(window);
        Press(window, c.button);
        // The streamed button id tells which case failed.
        EXPECT_EQ(form.ShowModal(nullptr), c.answer) << c.button;
        EXPECT_FALSE(::IsWindow(window));
    }
}

TEST_F(ReplaceDialogTest, EscapeAndTheCloseBoxCancel) {
    for (UINT how : {0u, 1u}) {
        TfrmReplace form(loop, nullptr, Question());
        HWND window = form.Handle();
        Watchdog watchdog(window);
        // Escape is posted to the No button, so it must cancel whichever control has the focus.
        if (how == 0) {
            ::PostMessageA(::GetDlgItem(window, ids::butNo), WM_KEYDOWN, VK_ESCAPE, 0);
        } else {
            ::PostMessageA(window, WM_CLOSE, 0, 0);
        }
        EXPECT_EQ(form.ShowModal(nullptr), logic::ReplaceAnswer::Cancel);
    }
}

// Answers the shown dialog from inside its modal loop, noting whether the blocked window was
// disabled at that moment.
struct BlockedProbe {
    // Static fields, because a timer callback set up with a null window receives no pointer to
    // user data.
    static inline HWND blocked = nullptr;
    static inline HWND form = nullptr;
    static inline bool disabledMeanwhile = false;
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
        ::KillTimer(nullptr, timer);
        // Records the state while the modal loop is still running, before the No press ends it.
        disabledMeanwhile = !::IsWindowEnabled(blocked);
        Press(form, ids::butNo);
    }
};

TEST_F(ReplaceDialogTest, KeepsTheBlockedWindowDisabledOnlyWhileAsking) {
    // The window is never shown; it only has to be enabled before and after.
    HWND blocked = ::CreateWindowExA(0, "STATIC", "blocked", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50,
                                     nullptr, nullptr, nullptr, nullptr);
    TfrmReplace form(loop, blocked, Question());
    Watchdog watchdog(form.Handle());
    BlockedProbe::blocked = blocked;
    BlockedProbe::form = form.Handle();
    ::SetTimer(nullptr, 0, 50, &BlockedProbe::Tick);
    EXPECT_EQ(form.ShowModal(blocked), logic::ReplaceAnswer::No);
    EXPECT_TRUE(BlockedProbe::disabledMeanwhile);
    // After ShowModal returns, the blocked window must be enabled again.
    EXPECT_TRUE(::IsWindowEnabled(blocked));
    ::DestroyWindow(blocked);
}

// Moves a form to a monitor of another DPI, as the system does; returns that DPI.
int ChangeDpi(HWND window) {
    // Picks whichever of 96 and 144 the window is not at, so the test always sees a real change.
    const int now = static_cast<int>(::GetDpiForWindow(window));
    const int other = now == 144 ? 96 : 144;
    RECT place{};
    ::GetWindowRect(window, &place);
    ::SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(other, other),
                   reinterpret_cast<LPARAM>(&place));
    return other;
}

RECT PlaceOf(HWND window, int id) {
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(window, id), &rect);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(ReplaceDialogTest, FollowsADpiChange) {
    TfrmReplace form(loop, nullptr, Question());
    const int dpi = ChangeDpi(form.Handle());
    const RECT cancel = PlaceOf(form.Handle(), ids::butCancel);
    // The design values are at 96 DPI; at 144 DPI the left edge is expected at 336 * 144 / 96 =
    // 504.
    EXPECT_EQ(cancel.left, MulDiv(336, dpi, 96));
    EXPECT_EQ(cancel.top, MulDiv(192, dpi, 96));
    EXPECT_EQ(cancel.right - cancel.left, MulDiv(75, dpi, 96));
}

logic::MenuModel MenuWithEntries2And5() {
    logic::MenuModel menu;
    // Only slots 2 and 5 are defined; the seven other radio buttons must stay hidden.
    menu.DefineItem({2, "Accounts", "c:\\scripts\\acct.qvc"});
    menu.DefineItem({5, "Sales", "c:\\scripts\\sales.qvc"});
    return menu;
}

TEST(MenuDialog, ShowsOnlyDefinedEntriesAndTheChosenOneRuns) {
    MessageLoop loop;
    logic::MenuModel menu = MenuWithEntries2And5();
    // Starts a 10-second count-down before the form exists, so its label shows 10.
    menu.StartTimeOut(logic::ReadMenuDefaultLine("MENU DEFAULT 10"));
    // The test needs BeginShow to return false before the form is built.
    ASSERT_FALSE(menu.BeginShow());
    TfrmMenu form(loop, nullptr, menu, false, false);
    HWND window = form.Handle();
    ASSERT_TRUE(window);
    char title[32] = {};
    ::GetWindowTextA(window, title, sizeof(title));
    EXPECT_STREQ(title, "Menu");
    EXPECT_EQ(ItemText(window, ids::RadioGroup1), "Main Menu");
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(ItemVisible(window, ids::RadioButton1 + n - 1), n == 2 || n == 5) << n;
    EXPECT_EQ(ItemText(window, ids::RadioButton1 + 1), "Accounts");
    EXPECT_EQ(ItemText(window, ids::TimeOut), "Menu Default will Activate in :  10 Seconds");
    EXPECT_TRUE(ItemVisible(window, ids::MenuCancelBut));
    RECT client{};
    ::GetClientRect(window, &client);
    EXPECT_EQ(client.right, 282);
    EXPECT_EQ(client.bottom, 227);

    Watchdog watchdog(window);
    // RadioButton1 + 4 is entry 5, whose script must become the choice.
    Press(window, ids::RadioButton1 + 4);
    Press(window, ids::butOk);
    EXPECT_TRUE(form.ShowModal(nullptr));
    EXPECT_EQ(menu.Choice(), "c:\\scripts\\sales.qvc");
    // Choosing must stop the count-down and change its label to the deactivated text.
    EXPECT_FALSE(menu.TimerRunning());
    EXPECT_EQ(menu.TimeOutText(), logic::TimeoutDeactivatedText);
}

TEST(MenuDialog, KeysAndMinimisingStopTheCountDown) {
    MessageLoop loop;
    logic::MenuModel menu = MenuWithEntries2And5();
    menu.StartTimeOut(logic::ReadMenuDefaultLine("MENU DEFAULT 10"));
    ASSERT_FALSE(menu.BeginShow());
    TfrmMenu form(loop, nullptr, menu, false, true);
    HWND window = form.Handle();
    Watchdog watchdog(window);
    ::PostMessageA(::GetDlgItem(window, ids::butOk), WM_KEYDOWN, VK_F8, 0);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(form.ShowModal(nullptr));
    // F8 leaves the F8 prompt text and a stopped timer, not the deactivated text.
    EXPECT_EQ(menu.TimeOutText(), logic::F8PromptOnText);
    EXPECT_FALSE(menu.TimerRunning());

    logic::MenuModel second = MenuWithEntries2And5();
    // This second menu has no count-down started.
    ASSERT_FALSE(second.BeginShow());
    TfrmMenu minimised(loop, nullptr, second, false, false);
    Watchdog watchdog2(minimised.Handle());
    ::ShowWindow(minimised.Handle(), SW_SHOWNORMAL);
    ::ShowWindow(minimised.Handle(), SW_MINIMIZE);
    // Minimising alone must switch the label to the deactivated text.
    EXPECT_EQ(second.TimeOutText(), logic::TimeoutDeactivatedText);
    ::PostMessageA(minimised.Handle(), WM_CHAR, 'x', 0);
    // With no entry clicked, Ok is expected to take entry 2, the first defined one.
    Press(minimised.Handle(), ids::butOk);
    EXPECT_TRUE(minimised.ShowModal(nullptr));
    EXPECT_EQ(second.Choice(), "c:\\scripts\\acct.qvc");
}

// Presses Down, then Enter, on a chosen control from inside the modal loop.
struct ArrowKeys {
    static inline HWND target = nullptr;
    // Focus is set first so the arrow and Enter are handled as keys of that radio button.
    static void CALLBACK Press(HWND, UINT, UINT_PTR timer, DWORD) {
        ::KillTimer(nullptr, timer);
        ::SetFocus(target);
        ::PostMessageA(target, WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessageA(target, WM_KEYDOWN, VK_RETURN, 0);
    }
};

TEST(MenuDialog, ArrowKeysChooseTheNextShownEntryAndEnterTakesIt) {
    MessageLoop loop;
    logic::MenuModel menu = MenuWithEntries2And5();
    menu.StartTimeOut(logic::ReadMenuDefaultLine("MENU DEFAULT 10"));
    ASSERT_FALSE(menu.BeginShow());
    TfrmMenu form(loop, nullptr, menu, false, false);
    HWND window = form.Handle();
    Watchdog watchdog(window);
    // RadioButton1 + 1 is entry 2; one Down from it must land on entry 5.
    HWND accounts = ::GetDlgItem(window, ids::RadioButton1 + 1);
    ArrowKeys::target = accounts;
    ::SetTimer(nullptr, 0, 50, &ArrowKeys::Press);
    EXPECT_TRUE(form.ShowModal(nullptr));
    // The hidden entries 3 and 4 are passed over.
    EXPECT_EQ(menu.Choice(), "c:\\scripts\\sales.qvc");
    EXPECT_EQ(menu.TimeOutText(), logic::TimeoutDeactivatedText);
}

TEST(MenuDialog, FollowsADpiChangeWithItsBoldGroupCaption) {
    MessageLoop loop;
    logic::MenuModel menu = MenuWithEntries2And5();
    TfrmMenu form(loop, nullptr, menu, false, false);
    const int dpi = ChangeDpi(form.Handle());
    // Entry n is 16 design pixels below entry n - 1, starting at 24, so entry 5 is at 88, which is
    // 132 at 144 DPI.
    const RECT entry = PlaceOf(form.Handle(), ids::RadioButton5);
    EXPECT_EQ(entry.left, MulDiv(16, dpi, 96));
    EXPECT_EQ(entry.top, MulDiv(24 + 16 * 4, dpi, 96));
    LOGFONTA caption{};
    ::GetObjectA(reinterpret_cast<HFONT>(
                     ::SendDlgItemMessageA(form.Handle(), ids::RadioGroup1, WM_GETFONT, 0, 0)),
                 sizeof(caption), &caption);
    // A negative lfHeight is a character height, so the caption font must be 13 design pixels
    // scaled to the new DPI.
    EXPECT_EQ(caption.lfHeight, -MulDiv(13, dpi, 96));
    EXPECT_EQ(caption.lfWeight, FW_BOLD);
}

TEST(MenuDialog, WithoutQuitTheCloseBoxIsRefused) {
    MessageLoop loop;
    logic::MenuModel menu = MenuWithEntries2And5();
    ASSERT_FALSE(menu.BeginShow());
    // With the fourth argument true, the Cancel button is hidden and the close requests below must
    // be refused.
    TfrmMenu form(loop, nullptr, menu, true, false);
    HWND window = form.Handle();
    EXPECT_FALSE(ItemVisible(window, ids::MenuCancelBut));
    Watchdog watchdog(window);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    ::PostMessageA(::GetDlgItem(window, ids::butOk), WM_KEYDOWN, VK_ESCAPE, 0);
    // The hidden Cancel button must also be ignored when clicked.
    Press(window, ids::MenuCancelBut);
    // Only "&Ok" ends it: the requests before it were refused.
    Press(window, ids::butOk);
    // True means Ok ended the dialog, so WM_CLOSE, Escape and Cancel were all ignored.
    EXPECT_TRUE(form.ShowModal(nullptr));
}

TEST(Win32ServicesMenu, TheTimeOutTimerTicksAndClosesTheShownMenu) {
    MessageLoop loop;
    Win32Services services(loop, nullptr, MachineCalls{});
    logic::MenuModel menu = MenuWithEntries2And5();
    menu.StartTimeOut(logic::ReadMenuDefaultLine("MENU DEFAULT 2"));
    int ticks = 0;
    // Stands in for the interpreter: each tick advances the model, refreshes the shown menu, and
    // closes it when Tick reports the count is done.
    services.SetMenuTimerHandler([&] {
        ++ticks;
        const bool close = menu.Tick();
        services.RefreshMenu(menu);
        if (close) {
            services.StopMenuTimer();
            services.CloseMenu();
        }
    });
    // The timer runs before the menu is shown too.
    services.StartMenuTimer(20);
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 1; }));
    ASSERT_FALSE(menu.BeginShow());
    // ShowMenu blocks until the second tick closes the menu; with a count of 2, Counter is then
    // expected at 0.
    EXPECT_TRUE(services.ShowMenu(menu, false, false));
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(menu.Counter(), 0);
    // Stopped: no further ticks.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(ticks, 2);
}

TEST(Win32ServicesMenu, ReportsWhereTheProgressWindowStands) {
    MessageLoop loop;
    // A popup is placed in screen coordinates, so its top-left should be reported unchanged as
    // 120, 340.
    HWND progress = ::CreateWindowExA(0, "STATIC", "progress", WS_POPUP, 120, 340, 50, 50, nullptr,
                                      nullptr, nullptr, nullptr);
    Win32Services services(loop, progress, MachineCalls{});
    const interp::WindowPoint place = services.ProgressWindowPosition();
    EXPECT_EQ(place.left, 120);
    EXPECT_EQ(place.top, 340);
    ::DestroyWindow(progress);
}

} // namespace
} // namespace qv::win32
