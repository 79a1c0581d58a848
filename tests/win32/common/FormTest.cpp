/*
 * Tests for the dialog form built from a table of controls. The table is scaled to the form's DPI
 * and given the system message font, and Enter, Escape and the close box are routed to the right
 * buttons. The tests also cover the modal run against an owner, focus restored on reactivation,
 * rescaling on a DPI change, and a form that was never created. `TestDialog` ends its run with
 * `Finish` and the id of the button clicked. `RunWith` posts `WM_APP` before `ShowModal`, so the
 * test's action runs inside the modal loop once the dialog is up. A watchdog timer destroys the
 * dialog if the action never ends the run.
 */
#include "common/win32/Form.h"
#include "common/win32/Controls.h"
#include "common/win32/Dpi.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qv::win32 {
namespace {

// The ids double as the dialog's answers. None is 0, so the answer 0 that the dialog starts with
// can never be mistaken for a button.
enum Id { NameEdit = 10, OkBut = 11, OtherBut = 12, CancelBut = 13, Check1 = 14 };

// Each control's position and size before scaling. The tests expect, for example, the Other
// button's left edge at `Scale(88, dpi)` and its width at `Scale(75, dpi)`.
constexpr ControlSpec Controls[] = {
    {NameEdit, ControlKind::Edit, 8, 8, 180, 21, "", WS_BORDER | ES_AUTOHSCROLL},
    {Check1, ControlKind::CheckBox, 8, 36, 120, 17, "&Check"},
    {OkBut, ControlKind::DefaultButton, 8, 64, 75, 25, "&Ok"},
    {OtherBut, ControlKind::Button, 88, 64, 75, 25, "&Other"},
    {CancelBut, ControlKind::Button, 168, 64, 75, 25, "Cancel"},
};

// Kept as a constant because the DPI test computes the expected outer size from the same styles.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Only the placement varies between dialogs. The 251 by 97 size is what the first test expects as
// the scaled client area.
FormSpec TestSpec(Placement placement) {
    return {.className = "QvFormTest",
            .title = "Form test",
            .style = Style,
            .exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
            .width = 251,
            .height = 97,
            .controls = Controls,
            .defaultButton = OkBut,
            .cancelButton = CancelBut,
            .initialFocus = NameEdit,
            .placement = placement};
}

// Answers with the button pressed; 0 until one is.
class TestDialog : public Dialog<int> {
  public:
    // The 0 is the answer the dialog starts with. A run that no button finishes, or a form that
    // could not be created, answers 0.
    explicit TestDialog(MessageLoop& loop, HWND owner = nullptr,
                        Placement placement = Placement::CentreOnScreen)
        : Dialog(loop, TestSpec(placement), owner, 0) {}

    // Run from inside the modal loop, once it is up.
    std::function<void(TestDialog&)> whenShown;

  protected:
    // Only clicks on the three push buttons end the run. Clicks on the check box and notifications
    // from the edit box pass without effect.
    void OnCommand(int id, int code) override {
        if (code == BN_CLICKED && (id == OkBut || id == OtherBut || id == CancelBut)) {
            Finish(id);
        }
    }
    // `WM_APP` is consumed here and never reaches the base handling. Every other message goes on
    // to `Dialog`.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_APP) {
            // With no action set, the message is still swallowed and the dialog simply stays open.
            if (whenShown) {
                whenShown(*this);
            }
            return 0;
        }
        return Dialog::HandleMessage(message, wParam, lParam);
    }
};

// Shows the dialog and, once its loop runs, does `action`; a watchdog ends a run that hangs.
int RunWith(TestDialog& dialog, std::function<void(TestDialog&)> action, HWND blocked = nullptr) {
    // The action is stored before the post, because the post may be dispatched as soon as any loop
    // pumps messages.
    dialog.whenShown = std::move(action);
    // Posted rather than sent, so it waits in the queue until `ShowModal`'s loop retrieves it,
    // after the dialog is shown.
    dialog.Self().Post(WM_APP);
    // Static because the timer callback is a captureless lambda, which must convert to a plain
    // function pointer. It holds the dialog of the latest run.
    static HWND watched = nullptr;
    watched = dialog.Handle();
    // A thread timer with no window, firing after 10000 ms. It records a failure and destroys the
    // dialog, which ends the modal run instead of hanging the test.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR, DWORD) {
        ADD_FAILURE() << "the dialog was still open after 10 s";
        ::DestroyWindow(watched);
    });
    // `blocked` is the window held disabled during the run; the owner test checks this while
    // inside the loop.
    const int result = dialog.ShowModal(blocked);
    ::KillTimer(nullptr, timer);
    // The timer is killed first, so a run that ended in time leaves no watchdog to fire into a
    // later test.
    return result;
}

// Converts the control's screen rectangle into its parent's client coordinates. The count of 2
// maps both corners.
RECT PlaceInParent(HWND control) {
    RECT rect = Window(control).WindowRect();
    ::MapWindowPoints(nullptr, ::GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST(Form, BuildsItsTableAtItsDpiWithTheMessageFontAndCentresItself) {
    MessageLoop loop;
    TestDialog dialog(loop);
    // A form that is not alive here means window creation failed; on a test machine that usually
    // means there is no display.
    ASSERT_TRUE(dialog.IsAlive()) << "no window station (run under a display)";
    const int dpi = dialog.Dpi();
    const RECT client = dialog.Self().ClientRect();
    // The client area, not the outer frame, is what the table's size scales to.
    EXPECT_EQ(client.right, Scale(251, dpi));
    EXPECT_EQ(client.bottom, Scale(97, dpi));
    const RECT other = PlaceInParent(dialog.Control(OtherBut).Handle());
    EXPECT_EQ(other.left, Scale(88, dpi));
    EXPECT_EQ(other.top, Scale(64, dpi));
    EXPECT_EQ(other.right - other.left, Scale(75, dpi));

    LOGFONTA used{};
    // The font is asked of a control, showing the form set it on its children and not only on
    // itself.
    auto font = reinterpret_cast<HFONT>(dialog.Control(OkBut).Send(WM_GETFONT));
    ASSERT_NE(font, nullptr);
    ::GetObjectA(font, sizeof(used), &used);
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof(metrics);
    // The expected face comes from the current system message font, so the test holds whatever the
    // system's settings are.
    ASSERT_TRUE(::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    EXPECT_STREQ(used.lfFaceName, metrics.lfMessageFont.lfFaceName);
    EXPECT_NE(std::string(used.lfFaceName), "MS Sans Serif");

    const RECT outer = dialog.Self().WindowRect();
    // Centring allows 1 pixel either way for integer halving of odd sizes.
    EXPECT_NEAR((outer.left + outer.right) / 2, ::GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((outer.top + outer.bottom) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST(Form, CentresOverItsOwnerWhenAskedTo) {
    MessageLoop loop;
    // The owner spans 40..640 across and 60..460 down, so its centre is (340, 260). That centre is
    // what the next lines expect.
    HWND owner = ::CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 40, 60, 600, 400,
                                   nullptr, nullptr, nullptr, nullptr);
    TestDialog dialog(loop, owner, Placement::CentreOverOwner);
    const RECT outer = dialog.Self().WindowRect();
    EXPECT_NEAR((outer.left + outer.right) / 2, 40 + 300, 1);
    EXPECT_NEAR((outer.top + outer.bottom) / 2, 60 + 200, 1);
    ::DestroyWindow(owner);
}

// Each case does one thing to the shown dialog; the dialog answers with a button or stays.
struct KeyCase {
    const char* what;
    std::function<void(TestDialog&)> act;
    int expected;
};

// Posted, so the key arrives through the modal loop's message retrieval as a typed key does,
// rather than straight into the window procedure.
void Key(HWND target, WPARAM key) {
    ::PostMessageA(target, WM_KEYDOWN, key, 0);
}

TEST(Form, EnterEscapeAndTheCloseBoxGoToTheirButtons) {
    // The Enter cases show that Enter presses a focused push button but presses the default button
    // from the edit box and the check box.
    const KeyCase cases[] = {
        {"Enter in the edit box presses the default button",
         [](TestDialog& d) { Key(d.Control(NameEdit).Handle(), VK_RETURN); }, OkBut},
        {"Enter on a focused button presses that button",
         [](TestDialog& d) {
             ::SetFocus(d.Control(OtherBut).Handle());
             Key(d.Control(OtherBut).Handle(), VK_RETURN);
         },
         OtherBut},
        {"Enter on the check box presses the default button",
         [](TestDialog& d) {
             ::SetFocus(d.Control(Check1).Handle());
             Key(d.Control(Check1).Handle(), VK_RETURN);
         },
         OkBut},
        {"Escape presses the cancel button",
         [](TestDialog& d) { Key(d.Control(NameEdit).Handle(), VK_ESCAPE); }, CancelBut},
        {"the close box presses the cancel button", [](TestDialog& d) { d.Self().Post(WM_CLOSE); },
         CancelBut},
        {"the dialog manager's IDOK is the default button",
         [](TestDialog& d) { d.Self().Post(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED)); }, OkBut},
        {"a disabled cancel button is not pressed by Escape or the close box",
         [](TestDialog& d) {
             // Posted messages are handled in order, so Escape and the close box come first. Had
             // either pressed the disabled Cancel, the answer would be `CancelBut` instead of
             // `OtherBut`.
             d.Control(CancelBut).Enable(false);
             Key(d.Control(NameEdit).Handle(), VK_ESCAPE);
             d.Self().Post(WM_CLOSE);
             d.Self().Post(WM_COMMAND, MAKEWPARAM(OtherBut, BN_CLICKED));
         },
         OtherBut},
    };
    // A fresh loop and dialog for each case, because a finished run leaves its dialog destroyed,
    // as the check below requires.
    for (const KeyCase& c : cases) {
        MessageLoop loop;
        TestDialog dialog(loop);
        EXPECT_EQ(RunWith(dialog, c.act), c.expected) << c.what;
        EXPECT_FALSE(dialog.IsAlive()) << c.what;
    }
}

TEST(Form, TheModalRunBlocksItsOwnerAndStartsOnTheInitialFocus) {
    MessageLoop loop;
    HWND owner = ::CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100,
                                   nullptr, nullptr, nullptr, nullptr);
    // The owner is passed both as owner and as the window to block, so the run disables it and
    // must enable it again.
    TestDialog dialog(loop, owner);
    HWND edit = dialog.Control(NameEdit).Handle();
    bool blockedMeanwhile = false;
    HWND focusMeanwhile = nullptr;
    const int result = RunWith(
        dialog,
        [&](TestDialog& d) {
            // Sampled inside the loop, since the owner is enabled both before and after the run.
            blockedMeanwhile = !::IsWindowEnabled(owner);
            focusMeanwhile = ::GetFocus();
            d.PressButton(OkBut);
        },
        owner);
    EXPECT_EQ(result, OkBut);
    EXPECT_TRUE(blockedMeanwhile);
    EXPECT_TRUE(::IsWindowEnabled(owner));
    EXPECT_EQ(focusMeanwhile, edit) << "the initial focus";
    ::DestroyWindow(owner);
}

TEST(Form, FocusComesBackToTheControlThatHadItWhenTheFormIsActivatedAgain) {
    MessageLoop loop;
    TestDialog dialog(loop);
    HWND check = dialog.Control(Check1).Handle();
    HWND focusAfter = nullptr;
    // Sent, not posted, so each activation is handled before the next step. The focus is read
    // before Cancel ends the run.
    RunWith(dialog, [&](TestDialog& d) {
        ::SetFocus(check);
        // Going inactive is when the form notes that the check box has the focus. Moving the focus
        // afterwards must not change what is restored.
        d.Self().Send(WM_ACTIVATE, WA_INACTIVE);
        ::SetFocus(d.Control(OtherBut).Handle());
        d.Self().Send(WM_ACTIVATE, WA_ACTIVE);
        focusAfter = ::GetFocus();
        d.PressButton(CancelBut);
    });
    EXPECT_EQ(focusAfter, check);
}

TEST(Form, ADpiChangeRescalesTheTableTheFontAndTheClientArea) {
    MessageLoop loop;
    TestDialog dialog(loop);
    const int before = dialog.Dpi();
    // Picks a DPI the form does not have: 144, or 96 if it is already at 144. The change is real
    // either way.
    const int after = before == 144 ? 96 : 144;
    const RECT outer = dialog.Self().WindowRect();
    // The suggested rectangle is only 10 by 10. The outer size checked below proves the form sizes
    // itself from its client size and takes only the position from the suggestion.
    RECT suggested{outer.left, outer.top, outer.left + 10, outer.top + 10};
    // The new DPI is carried in both words of `wParam`, as the message carries X and Y.
    dialog.Self().Send(WM_DPICHANGED, MAKEWPARAM(after, after),
                       reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(dialog.Dpi(), after);
    // The frame too is measured at the new DPI, which the system here does not really have.
    const SIZE expected =
        OuterSizeForClient(251, 97, Style, WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, after);
    const RECT resized = dialog.Self().WindowRect();
    EXPECT_EQ(resized.right - resized.left, expected.cx);
    EXPECT_EQ(resized.bottom - resized.top, expected.cy);
    EXPECT_EQ(resized.left, suggested.left) << "placed where the system suggests";
    const RECT cancel = PlaceInParent(dialog.Control(CancelBut).Handle());
    EXPECT_EQ(cancel.left, Scale(168, after));
    EXPECT_EQ(cancel.bottom - cancel.top, Scale(25, after));
    LOGFONTA used{};
    ::GetObjectA(reinterpret_cast<HFONT>(dialog.Control(OkBut).Send(WM_GETFONT)), sizeof(used),
                 &used);
    LOGFONTA scaled{};
    ::GetObjectA(CreateMessageFont(after).Get(), sizeof(scaled), &scaled);
    // The control's font height must equal a message font freshly created at the new DPI, so the
    // font was rebuilt and not just kept.
    EXPECT_EQ(used.lfHeight, scaled.lfHeight);
}

TEST(Form, AFormThatCannotBeCreatedAnswersItsCancelledResult) {
    MessageLoop loop;
    TestDialog dialog(loop);
    // Destroying the window before the run leaves nothing to show, and `ShowModal` must fall back
    // to the starting answer.
    dialog.Destroy();
    EXPECT_EQ(dialog.ShowModal(nullptr), 0);
}

} // namespace
} // namespace qv::win32
