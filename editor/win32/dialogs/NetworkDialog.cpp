/*
 * Builds the dialog that writes a CONNECT or CAPTURE line. Both modes share one control table, and
 * only the caption changes with the mode. The constructor fills the drive list and the path
 * history from the model, then Push copies the model into the controls. OnCommand pulls the
 * controls back into the model on each selection or edit and enables OK from the model's verdict.
 * The pushing_ flag is set only inside Push, so notifications raised while the form writes its own
 * controls are dropped instead of being read back as user edits.
 */
#include "editor/win32/dialogs/NetworkDialog.h"

#include "common/win32/Registry.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/services/DialogServices.h"
#include "editor/win32/services/EditorServices.h"

#include <winnetwk.h>

namespace qv::win32 {
namespace {

using editor::MapDriveMode;

constexpr ControlSpec MapDrvControls[] = {
    {ids::Label2, ControlKind::Label, 12, 15, 50, 16, "&Drive:"},
    {ids::DriveLet, ControlKind::DropDownList, 66, 12, 234, 220, nullptr},
    {ids::Label3, ControlKind::Label, 12, 45, 50, 16, "&Path:"},
    {ids::PathLoc, ControlKind::ComboBox, 66, 42, 234, 160, nullptr},
    {ids::Button1, ControlKind::DefaultButton, 63, 80, 75, 25, "OK", WS_GROUP},
    {ids::Button2, ControlKind::Button, 144, 80, 75, 25, "Cancel"},
    {ids::cmdHelp, ControlKind::Button, 225, 80, 75, 25, "&Help"},
};

FormSpec MapDrvSpec(MapDriveMode mode) {
    return CommandDialogSpec(ids::MapDrvClass,
                             mode == MapDriveMode::Capture ? editor::CapturePortCaption
                                                           : editor::MapDriveCaption,
                             312, 115, MapDrvControls, ids::DriveLet);
}

} // namespace

TMapDrv::TMapDrv(MessageLoop& loop, HWND owner, MapDriveMode mode, editor::DrivePort& drives,
                 editor::PathHistoryStore& history, std::optional<std::string_view> command)
    : CommandDialog(loop, MapDrvSpec(mode), owner, editor::MapDriveHelpTopic),
      model_(mode, drives, history) {
    if (!IsAlive()) {
        return;
    }
    // The two labels name their boxes' keys, so their "&" underlines the letter after it.
    for (const int label : {ids::Label2, ids::Label3}) {
        const HWND control = Control(label).Handle();
        ::SetWindowLongA(control, GWL_STYLE, ::GetWindowLongA(control, GWL_STYLE) & ~SS_NOPREFIX);
    }
    if (command) {
        model_.FromLine(*command);
    }
    // The drive box is a drop-down list, so Push can only select one of these entries by
    // DriveLetIndex. The path box is an editable combo whose list is the history.
    const ComboBox drive(Control(ids::DriveLet).Handle());
    for (const std::string& entry : model_.DriveLet) {
        drive.Add(entry);
    }
    const ComboBox path(Control(ids::PathLoc).Handle());
    for (const std::string& entry : model_.History) {
        path.Add(entry);
    }
    Push();
}

void TMapDrv::Pull(bool pathFromList) {
    model_.DriveLetIndex = ComboBox(Control(ids::DriveLet).Handle()).Selected();
    const ComboBox path(Control(ids::PathLoc).Handle());
    // While the list's choice is announced, the box does not show it yet.
    model_.PathLoc =
        pathFromList && path.Selected() >= 0 ? path.ItemText(path.Selected()) : path.Text();
}

void TMapDrv::Push() {
    pushing_ = true;
    ComboBox(Control(ids::DriveLet).Handle()).Select(model_.DriveLetIndex);
    ShowText(Control(ids::PathLoc), model_.PathLoc);
    Control(ids::Button1).Enable(model_.OkEnabled());
    pushing_ = false;
}

void TMapDrv::OnCommand(int id, int code) {
    if (pushing_) {
        return;
    }
    if (CancelOrHelp(id)) {
        return;
    }
    switch (id) {
    case ids::DriveLet:
    case ids::PathLoc:
        if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) {
            // Only a list choice in the path box reads the list item. An edit in either box, or a
            // drive choice, reads the typed text.
            Pull(id == ids::PathLoc && code == CBN_SELCHANGE);
            Control(ids::Button1).Enable(model_.OkEnabled());
        }
        break;
    case ids::Button1:
        // OK reads the box text, which by now shows any chosen item. It closes only when the model
        // accepts; otherwise the click does nothing.
        Pull(false);
        if (model_.OkEnabled()) {
            Finish(true);
        }
        break;
    default:
        break;
    }
}

// Each entry point makes its drive and history services as locals and passes them by reference to
// the dialog's constructor. The four differ only in mode and in whether they add a line or edit
// one.
std::optional<std::string> NetworkConnect2Click(CommandContext& context) {
    Win32Drives drives;
    RegistryPathHistory history;
    return AddThrough<TMapDrv>(context, MapDriveMode::Connect, drives, history);
}
std::optional<std::string> NetworkCapture2Click(CommandContext& context) {
    Win32Drives drives;
    RegistryPathHistory history;
    return AddThrough<TMapDrv>(context, MapDriveMode::Capture, drives, history);
}
void EditConnectScript(CommandContext& context) {
    Win32Drives drives;
    RegistryPathHistory history;
    EditThrough<TMapDrv>(context, MapDriveMode::Connect, drives, history);
}
void EditCaptureScript(CommandContext& context) {
    Win32Drives drives;
    RegistryPathHistory history;
    EditThrough<TMapDrv>(context, MapDriveMode::Capture, drives, history);
}

} // namespace qv::win32
