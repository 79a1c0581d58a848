/*
 * Builds one dialog class for the Close, Minimize and Wait for Window commands, differing only in
 * caption and help topic. The constructor seeds the WindowTitleModel from an existing command
 * line, fills the window list, then shows the model with Push. After that, OnCommand reads each
 * user change back into the model and calls Push again. The pushing_ flag stops the dialog's own
 * writes from being read back as user edits. The entry points each create a Win32WindowLister for
 * the duration of the call and pass the command and lister to AddThrough or EditThrough.
 */
#include "editor/win32/dialogs/WindowTitleDialog.h"

#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/services/DialogServices.h"

namespace qv::win32 {
namespace {

using editor::WindowCommand;

// The OK button starts a new tab group with WS_GROUP, so the four buttons below the list form one
// group.
constexpr ControlSpec WinApiControls[] = {
    {ids::Label2, ControlKind::Label, 12, 15, 40, 16, "Title : "},
    {ids::Edit1, ControlKind::Edit, 56, 12, 274, 22, "", ES_AUTOHSCROLL, false, WS_EX_CLIENTEDGE},
    {ids::GroupBox1, ControlKind::GroupBox, 12, 44, 318, 206, " Window List "},
    {ids::ListBox1, ControlKind::ListBox, 22, 64, 298, 176, nullptr,
     WS_VSCROLL | LBS_NOINTEGRALHEIGHT, false, WS_EX_CLIENTEDGE},
    {ids::Button1, ControlKind::DefaultButton, 12, 262, 75, 25, "&OK", WS_GROUP},
    {ids::RefreshButton, ControlKind::Button, 93, 262, 75, 25, "&Refresh"},
    {ids::Button2, ControlKind::Button, 174, 262, 75, 25, "Cance&l"},
    {ids::cmdHelp, ControlKind::Button, 255, 262, 75, 25, "&Help"},
};

// Only the caption depends on the command; every command uses the same layout and gives the title
// field the first focus.
FormSpec WinApiSpec(WindowCommand command) {
    return CommandDialogSpec(ids::WinApiClass, editor::WindowCommandCaption(command), 342, 297,
                             WinApiControls, ids::Edit1);
}

} // namespace

TwinAPI::TwinAPI(MessageLoop& loop, HWND owner, WindowCommand command,
                 editor::WindowLister& windows, std::optional<std::string_view> command_line)
    : CommandDialog(loop, WinApiSpec(command), owner, editor::WindowCommandHelpTopic(command)),
      model_(command, windows) {
    // If the window could not be created, no control is touched and the model stays as
    // constructed.
    if (!IsAlive()) {
        return;
    }
    // When an existing line is edited, it is parsed into the model before the first Push, so the
    // title and the OK state match it on opening.
    if (command_line) {
        model_.FromLine(*command_line);
    }
    FillList();
    Push();
}

void TwinAPI::FillList() {
    const ListBox list(Control(ids::ListBox1).Handle());
    list.Clear();
    for (const std::string& title : model_.ListBox1) {
        list.Add(title);
    }
}

// ShowText raises EN_CHANGE. Without pushing_, OnCommand would copy the text back into model_ and
// call Push again from inside Push.
void TwinAPI::Push() {
    pushing_ = true;
    ShowText(Control(ids::Edit1), model_.Edit1);
    Control(ids::Button1).Enable(model_.OkEnabled());
    pushing_ = false;
}

void TwinAPI::OnCommand(int id, int code) {
    if (pushing_) {
        return;
    }
    if (CancelOrHelp(id)) {
        return;
    }
    switch (id) {
    case ids::Edit1:
        if (code == EN_CHANGE) {
            // Each keystroke updates the model and then re-evaluates whether OK is allowed.
            model_.Edit1 = Control(ids::Edit1).Text();
            Push();
        }
        break;
    case ids::ListBox1:
        if (code == LBN_SELCHANGE) {
            // The model decides what choosing a title does to Edit1; Push then shows the result.
            model_.ListBox1Click(ListBox(Control(ids::ListBox1).Handle()).Selected());
            Push();
        }
        break;
    case ids::RefreshButton:
        // Refresh rebuilds only the list. Push is not called, so the typed title and the OK state
        // stay as they were.
        model_.RefreshClick();
        FillList();
        break;
    case ids::Button1:
        // Checked here as well as through the button's enabled state, so the dialog only finishes
        // with a title the model accepts.
        if (model_.OkEnabled()) {
            Finish(true);
        }
        break;
    default:
        break;
    }
}

// The entry points differ only in the WindowCommand they pass; each makes its own lister for the
// call.
std::optional<std::string> WaitforWindow1Click(CommandContext& context) {
    Win32WindowLister windows;
    return AddThrough<TwinAPI>(context, WindowCommand::WaitForWindow, windows);
}
std::optional<std::string> CloseProgram1Click(CommandContext& context) {
    Win32WindowLister windows;
    return AddThrough<TwinAPI>(context, WindowCommand::Close, windows);
}
std::optional<std::string> MinimizeProgram1Click(CommandContext& context) {
    Win32WindowLister windows;
    return AddThrough<TwinAPI>(context, WindowCommand::Minimize, windows);
}
void EditCloseScript(CommandContext& context) {
    Win32WindowLister windows;
    EditThrough<TwinAPI>(context, WindowCommand::Close, windows);
}
void EditMinimizeScript(CommandContext& context) {
    Win32WindowLister windows;
    EditThrough<TwinAPI>(context, WindowCommand::Minimize, windows);
}

} // namespace qv::win32
