/*
 * Builds the timer dialog: a text box of seconds with up-down arrows, both driven through
 * TimerModel. Typed text reaches the model, read with the user's decimal separator, when the box
 * loses focus or OK is pressed. Push then rewrites the box in the model's own format. The arrows
 * never move a position of their own; each step pulls the text, steps the model up or down, and
 * shows the result. Editing a WAIT row opens this dialog unless the row is a wait-for-window line,
 * which opens the window dialog instead.
 */
#include "editor/win32/dialogs/WaitDialog.h"

#include "editor/core/dialogs/WindowTitleModel.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/dialogs/WindowTitleDialog.h"
#include "editor/win32/services/DialogServices.h"

#include <cstdlib>

namespace qv::win32 {
namespace {

constexpr ControlSpec TimerControls[] = {
    {ids::Label2, ControlKind::Label, 12, 12, 236, 16, "Enter a period of time in seconds"},
    {ids::SpinEdit1, ControlKind::Edit, 12, 34, 70, 22, "1.0", ES_AUTOHSCROLL, false,
     WS_EX_CLIENTEDGE},
    // The arrows step the model in halves; they never write the box themselves.
    {ids::SpinEdit1Arrows, ControlKind::UpDown, 82, 34, 18, 22, nullptr},
    {ids::Button1, ControlKind::DefaultButton, 12, 70, 75, 25, "&Ok", WS_GROUP},
    {ids::Button2, ControlKind::Button, 93, 70, 75, 25, "Cancel"},
    {ids::cmdHelp, ControlKind::Button, 174, 70, 75, 25, "&Help"},
};

FormSpec TimerSpec() {
    return CommandDialogSpec(ids::TimerClass, editor::TimerCaption, 261, 105, TimerControls,
                             ids::SpinEdit1);
}

} // namespace

TfrmTimer::TfrmTimer(MessageLoop& loop, HWND owner, std::optional<std::string_view> command)
    : CommandDialog(loop, TimerSpec(), owner, editor::TimerHelpTopic) {
    if (!IsAlive()) {
        return;
    }
    // A range wide enough that the arrows always report a step.
    UpDown arrows(Control(ids::SpinEdit1Arrows).Handle());
    arrows.SetRange(-1000, 1000);
    arrows.SetPosition(0);
    if (command) {
        model_.FromLine(*command);
    }
    Push();
}

std::optional<std::string> TfrmTimer::Pull() {
    // GetLocaleInfoA counts the terminating zero, so a one-character separator such as "," returns
    // 2 and is used. A failed call returns 0 and falls back to '.'.
    char separator[4] = {};
    const int length =
        ::GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof(separator));
    return model_.SetText(Control(ids::SpinEdit1).Text(), length > 1 ? separator[0] : '.');
}

void TfrmTimer::Push() {
    ShowText(Control(ids::SpinEdit1), model_.SecondsText());
}

void TfrmTimer::OnCommand(int id, int code) {
    if (CancelOrHelp(id)) {
        return;
    }
    switch (id) {
    case ids::SpinEdit1:
        // A text that is no number stays in the box for the user to mend; OK says why.
        if (code == EN_KILLFOCUS && !Pull()) {
            Push();
        }
        break;
    case ids::Button1:
        if (const std::optional<std::string> refusal = Pull()) {
            ShowRefusal(*refusal);
            break;
        }
        // Push runs before Finish so the box shows the accepted value as the model will write it.
        Push();
        Finish(true);
        break;
    default:
        break;
    }
}

LRESULT TfrmTimer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
        if (change->hdr.idFrom == static_cast<UINT_PTR>(ids::SpinEdit1Arrows) &&
            change->hdr.code == UDN_DELTAPOS) {
            // The arrows step from the last good value and show it.
            (void)Pull();
            if (change->iDelta > 0) {
                model_.Up();
            } else if (change->iDelta < 0) {
                model_.Down();
            }
            Push();
            return TRUE; // the arrows keep their own position
        }
    }
    return Dialog::HandleMessage(message, wParam, lParam);
}

std::optional<std::string> Wait1Click(CommandContext& context) {
    return AddThrough<TfrmTimer>(context);
}

void EditWait(CommandContext& context) {
    const int focused = context.document.FocusedRow();
    // An absent or out-of-range focus, or any other kind of row, falls through to the timer.
    if (focused >= 0 && focused < static_cast<int>(context.document.CommandCount()) &&
        editor::IsWaitForWindowLine(
            context.document.Rows()[static_cast<std::size_t>(focused)].Command)) {
        Win32WindowLister windows;
        EditThrough<TwinAPI>(context, editor::WindowCommand::WaitForWindow, windows);
        return;
    }
    EditThrough<TfrmTimer>(context);
}

} // namespace qv::win32
