/*
 * Shows the run log text read-only in a resizable window that opens scrolled to the end.
 * NoRunLogText supplies the text shown when the log does not exist yet. Layout places the path
 * label, the text view and the Close button from the current client size and DPI. Layout runs
 * after Place in the constructor, on every WM_SIZE and after a DPI change.
 */
#include "editor/win32/insight/RunLogDialog.h"

#include "common/win32/Controls.h"
#include "common/win32/TextView.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/services/RowIcons.h"

#include <algorithm>

namespace qv::win32 {
namespace {

// These are unscaled sizes; Layout scales them with Scale against the window's current DPI, and
// they agree with the Controls table.
constexpr int Margin = 8;
constexpr int PathHeight = 18;
constexpr int ButtonWidth = 76;
constexpr int ButtonHeight = 25;

constexpr ControlSpec Controls[] = {
    {ids::RunLogPath, ControlKind::Label, 8, 8, 624, 18, ""},
    {ids::RunLogText, ControlKind::TextView, 8, 28, 624, 356, "", WS_VSCROLL | WS_HSCROLL, false,
     WS_EX_CLIENTEDGE},
    {ids::RunLogClose, ControlKind::DefaultButton, 556, 392, 76, 25, "&Close"},
};

FormSpec RunLogSpec() {
    // The text view's window class is registered before the form that creates the view is built.
    RegisterTextViewClass();
    return {.className = ids::RunLogFrmClass,
            .title = RunLogFrmTitle,
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
            .exStyle = WS_EX_CONTROLPARENT,
            .width = 640,
            .height = 425,
            .controls = Controls,
            .defaultButton = ids::RunLogClose,
            .cancelButton = ids::RunLogClose,
            .initialFocus = ids::RunLogText,
            .placement = Placement::CentreOverOwner,
            .icon = EditorClassIcon()};
}

} // namespace

std::string NoRunLogText(const std::string& path) {
    return "There is no run log on this computer yet. qvrun.exe starts it at its first run, "
           "in:\r\n\r\n" +
           path;
}

TfrmRunLog::TfrmRunLog(MessageLoop& loop, HWND owner, const std::string& path, std::string text)
    : Dialog(loop, RunLogSpec(), owner, true) {
    if (!IsAlive()) {
        return;
    }
    Control(ids::RunLogPath).SetText(path);
    // The view takes the text as one string: a NUL left by a broken write would end it there.
    std::replace(text.begin(), text.end(), '\0', ' ');
    const Window view = Control(ids::RunLogText);
    view.SetText(text);
    Place();
    // Layout runs after Place so the controls fit the client area the window actually ends up
    // with.
    Layout();
    // Scrolling to the bottom shows the newest run first.
    view.Send(WM_VSCROLL, SB_BOTTOM);
}

TfrmRunLog::~TfrmRunLog() {
    Destroy();
}

void TfrmRunLog::Layout() {
    const RECT client = Self().ClientRect();
    const int margin = Scale(Margin, Dpi());
    const int path = Scale(PathHeight, Dpi());
    const int width = Scale(ButtonWidth, Dpi());
    const int height = Scale(ButtonHeight, Dpi());
    // Clamped at the margin so widths never go negative on a very small window. For example, a
    // client area 640 wide gives right = 632.
    const int right = std::max(margin, static_cast<int>(client.right) - margin);
    // For example, a client area 425 high at scale 1 gives 425 − 8 − 25 = 392, the button row of
    // the Controls table.
    const int buttonTop = std::max(margin, static_cast<int>(client.bottom) - margin - height);
    Control(ids::RunLogPath).Move(margin, margin, right - margin, path);
    // The view fills the space between the path and the buttons: its top is 8 + 18 + 2 = 28, and
    // with the figures above its height is 392 − 8 − 28 = 356.
    Control(ids::RunLogText)
        .Move(margin, margin + path + 2, right - margin,
              std::max(0, buttonTop - margin - (margin + path + 2)));
    // The button is right-aligned: 632 − 76 = 556, as in the Controls table.
    Control(ids::RunLogClose).Move(std::max(margin, right - width), buttonTop, width, height);
}

void TfrmRunLog::OnDpiApplied() {
    Layout();
}

void TfrmRunLog::OnCommand(int id, int) {
    // Close is both the default and the cancel button in the spec.
    if (id == ids::RunLogClose) {
        Finish(true);
    }
}

LRESULT TfrmRunLog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_SIZE is handled here and not passed on to Dialog.
    if (message == WM_SIZE) {
        Layout();
        return 0;
    }
    return Dialog::HandleMessage(message, wParam, lParam);
}

} // namespace qv::win32
