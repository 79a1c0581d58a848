/*
 * The date command dialog: a month calendar with year and month step buttons and a go-to-today
 * check, all editing a date model that parses and builds the command line. Push copies the model
 * into the controls with pushing_ set, so the notifications those copies raise are ignored instead
 * of flowing back into the model. Step-button clicks and calendar selections update the model
 * first, then Push again. ChangeSystemDate2Click adds a line through AddThrough. EditDate parses
 * the focused line first and shows the model's refusal instead of the dialog when that line cannot
 * be read.
 */
#include "editor/win32/dialogs/DateDialog.h"

#include "common/win32/MessageBox.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/services/DialogServices.h"

namespace qv::win32 {
namespace {

// Coordinates are client pixels at 96 DPI. Button1 and Button2 are the OK and cancel ids that
// CommandDialogSpec expects.
constexpr ControlSpec DateControls[] = {
    {ids::Label1, ControlKind::Label, 12, 8, 236, 18, "", SS_CENTER},
    {ids::Calendar1, ControlKind::MonthCalendar, 12, 30, 236, 164, nullptr},
    {ids::cmdYearDn, ControlKind::Button, 12, 200, 36, 24, "<<<"},
    {ids::cmdMonDn, ControlKind::Button, 52, 200, 28, 24, "<"},
    {ids::chkToday, ControlKind::CheckBox, 88, 203, 90, 18, "Goto Today"},
    {ids::cmdMonUp, ControlKind::Button, 180, 200, 28, 24, ">"},
    {ids::cmdYearUp, ControlKind::Button, 212, 200, 36, 24, ">>>"},
    {ids::Button1, ControlKind::DefaultButton, 12, 236, 75, 25, "&Ok", WS_GROUP},
    {ids::Button2, ControlKind::Button, 93, 236, 75, 25, "Cance&l"},
    {ids::cmdHelp, ControlKind::Button, 174, 236, 75, 25, "&Help"},
};

// A height of 271 leaves a 10-pixel margin below the button row, which ends at 236 + 25 = 261;
// focus starts on the calendar.
FormSpec DateSpec() {
    return CommandDialogSpec(ids::DateClass, editor::DateCaption, 260, 271, DateControls,
                             ids::Calendar1);
}

// Weeks start on Sunday: the calendar numbers the days from Monday (0) to Sunday (6).
constexpr LPARAM Sunday = 6;

} // namespace

TfrmDate::TfrmDate(MessageLoop& loop, HWND owner, editor::DatePort& dates,
                   std::optional<std::string_view> command)
    : CommandDialog(loop, DateSpec(), owner, editor::DateHelpTopic), model_(dates) {
    if (!IsAlive()) {
        return;
    }
    Control(ids::Calendar1).Send(MCM_SETFIRSTDAYOFWEEK, 0, Sunday);
    // Without a command, the model keeps its starting date. With one, a parse failure is stored in
    // refusal_ for the caller, and the dialog is still built.
    if (command) {
        refusal_ = model_.FromLine(*command);
    }
    Push();
}

void TfrmDate::Push() {
    // pushing_ stays true through all three copies, so OnCommand and the WM_NOTIFY branch ignore
    // whatever those copies raise.
    pushing_ = true;
    SYSTEMTIME date{};
    date.wYear = static_cast<WORD>(model_.Calendar1.year);
    date.wMonth = static_cast<WORD>(model_.Calendar1.month);
    date.wDay = static_cast<WORD>(model_.Calendar1.day);
    MonthCalendar(Control(ids::Calendar1).Handle()).SetSelection(date);
    ShowText(Control(ids::Label1), model_.Label1());
    ShowCheck(Control(ids::chkToday), model_.chkToday);
    pushing_ = false;
}

void TfrmDate::OnActivated() {
    Dialog::OnActivated();
    // The label is copied from the model again on every activation, not only after a change.
    ShowText(Control(ids::Label1), model_.Label1());
}

void TfrmDate::OnCommand(int id, int code) {
    if (CancelOrHelp(id)) {
        return;
    }
    // Only button clicks count, and any command raised while pushing is ignored.
    if (pushing_ || code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case ids::cmdYearDn:
        model_.cmdYearDnClick();
        Push();
        break;
    case ids::cmdMonDn:
        model_.cmdMonDnClick();
        Push();
        break;
    case ids::cmdMonUp:
        model_.cmdMonUpClick();
        Push();
        break;
    case ids::cmdYearUp:
        model_.cmdYearUpClick();
        Push();
        break;
    case ids::chkToday:
        // The check state is read from the control, which has already toggled when the click
        // arrives; no Push follows this click.
        model_.chkTodayClick(IsChecked(Control(ids::chkToday)));
        break;
    case ids::Button1:
        // OK finishes with true without asking the model anything.
        Finish(true);
        break;
    default:
        break;
    }
}

LRESULT TfrmDate::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY && !pushing_) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Both codes carry the selection in stSelStart. A date equal to the model's is dropped, so
        // a notification that leaves the day unchanged does nothing.
        if (header->idFrom == static_cast<UINT_PTR>(ids::Calendar1) &&
            (header->code == MCN_SELCHANGE || header->code == MCN_SELECT)) {
            const SYSTEMTIME& day = reinterpret_cast<const NMSELCHANGE*>(lParam)->stSelStart;
            const logic::CivilDate date{day.wYear, day.wMonth, day.wDay};
            if (!(date == model_.Calendar1)) {
                model_.Calendar1Change(date);
                Push();
            }
            // Calendar notifications handled here return 0 and are not passed to the dialog.
            return 0;
        }
    }
    return Dialog::HandleMessage(message, wParam, lParam);
}

std::optional<std::string> ChangeSystemDate2Click(CommandContext& context) {
    // The dates port lives on this frame and outlives the modal dialog that uses it.
    Win32Dates dates;
    return AddThrough<TfrmDate>(context, dates);
}

void EditDate(CommandContext& context) {
    const std::optional<std::string> command = FocusedCommand(context.document);
    if (!command) {
        return;
    }
    Win32Dates dates;
    TfrmDate form(context.loop, context.owner, dates, std::optional<std::string_view>(*command));
    // Unlike the EditThrough path, a line the model could not parse stops here with its message,
    // and the dialog is never shown.
    if (form.Refusal()) {
        ShowError(context.owner, *form.Refusal());
        return;
    }
    if (form.ShowModal(context.owner)) {
        // OK rewrites the focused row from the model as an edit.
        form.Model().ApplyOk(context.document, editor::DialogUse::Edit);
    }
}

} // namespace qv::win32
