/*
 * Routes the main window's menu, toolbar, combo box and memo notifications to the script document
 * and to the dialogs, then shows the user the outcome of each. OnCommand first filters the combo
 * box and memo notifications by code, then refreshes the path cache and pulls the selection before
 * it dispatches any command. Commands that replace or leave the script go through SavePrompt
 * first. SavePrompt may save through SaveCommand, which falls back to SaveAsCommand when the
 * document answers NeedsSaveAs. Each save answer is a SaveOutcome that ReportSave turns into
 * message boxes, status text and focus, and its boolean decides whether the waiting command goes
 * on.
 */
#include "common/win32/ShellLink.h"
#include "editor/win32/AboutFrm.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/HelpTopics.h"
#include "editor/win32/TipFrm.h"
#include "editor/win32/ViewFrm.h"
#include "language/CompiledScript.h"
#include "language/Text.h"

#include <commdlg.h>
#include <shellapi.h>

#include <vector>

namespace qv::win32 {
namespace {

using editor::SaveOutcome;

// The script dialogs: "Open" and "Save As", both for "Quorvel Script|*.qvs".
std::optional<std::string> AskScriptFile(HWND owner, bool save) {
    // The buffer starts empty, so the dialog shows no preset name; its size matches nMaxFile
    // below.
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = "Quorvel Script\0*.qvs\0";
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    // A null title lets the system use its own caption for the save dialog.
    dialog.lpstrTitle = save ? nullptr : "Open";
    // The dialog adds ".qvs" to a name typed without it, so its overwrite question sees the
    // file that is written, and a new script opened by name gets its compiled name right.
    dialog.lpstrDefExt = "qvs";
    // OFN_NOCHANGEDIR keeps the process's current folder where it was, wherever the user browsed;
    // the overwrite question is asked only when saving.
    dialog.Flags =
        OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : 0);
    const BOOL chosen = save ? ::GetSaveFileNameA(&dialog) : ::GetOpenFileNameA(&dialog);
    // Cancel, a dialog error and an empty name all give nullopt, so callers treat every one of
    // them as a cancelled command.
    if (chosen == FALSE || file[0] == '\0') {
        return std::nullopt;
    }
    return std::string(file);
}

// Keeps what follows the last backslash or colon: "C:\Scripts\a.qvc" gives "a.qvc" and "C:a.qvc"
// gives "a.qvc"; a path with neither comes back whole.
std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Bundles the message loop, this window as owner and the document, which the add handlers and the
// optional seams need to run their dialogs modally over the main window.
CommandContext TfrmView::Context() {
    return CommandContext{Loop(), Handle(), document_};
}

// Returns the button id MessageBox answers with (IDYES, IDNO, IDCANCEL, ...); every box is owned
// by this window, so it is modal to it.
int TfrmView::Ask(const std::string& text, UINT flags) {
    return ::MessageBoxA(Handle(), text.c_str(), std::string(editor::DeveloperCaption).c_str(),
                         flags);
}

// The combo box and the memo send several notification codes under one id, and only the selection
// change and the text change matter; every other id is treated as a menu or button command.
void TfrmView::OnCommand(int id, int code) {
    if (id == ids::cboMenu) {
        if (code == CBN_SELCHANGE) {
            MenuSelectorChanged();
        }
        return;
    }
    if (id == ids::Memo1) {
        if (code == EN_CHANGE) {
            document_.TextEdited();
        }
        return;
    }
    // Each command looks at the disk afresh.
    services_.ForgetPaths();
    PullSelection();
    // Add commands come from a table and are tried before the fixed ids; a match ends the
    // dispatch.
    if (const AddCommand* command = FindAddCommand(id)) {
        RunAddCommand(*command);
        return;
    }
    // The five recent-file ids are consecutive, so id - Recent1 is the list index: Recent3 opens
    // entry 2. The menu is rebuilt afterwards, so it shows the list as the document now holds it.
    if (id >= ids::Recent1 && id <= ids::Recent5) {
        if (SavePrompt()) {
            ReportLoad(document_.OpenRecentFile(static_cast<std::size_t>(id - ids::Recent1)));
            UpdateRecentMenu();
        }
        return;
    }
    // Shared by the five selector items: the save prompt, then loading the chosen selector script
    // and reporting the result.
    const auto selector = [this](editor::Selector which) {
        if (SavePrompt()) {
            ReportLoad(document_.OpenSelector(which));
        }
    };
    const WindowSeams& seams = MainWindowSeams();
    switch (id) {
    case ids::New1:
        if (SavePrompt()) {
            ReportLoad(document_.NewScript());
        }
        break;
    case ids::Open1:
        OpenCommand();
        break;
    case ids::SaveAs1:
        SaveAsCommand();
        break;
    case ids::Save1:
        SaveCommand();
        break;
    case ids::CreateShortcut1:
        CreateShortcutofScript1Click();
        break;
    case ids::ImportWizard1:
        // A seam that is null makes its menu item do nothing. A true answer from the import wizard
        // saves the script at once.
        if (seams.importWizard != nullptr) {
            CommandContext context = Context();
            if (seams.importWizard(context)) {
                SaveCommand();
            }
        }
        break;
    case ids::UserName1:
        selector(editor::Selector::UserName);
        break;
    case ids::ComputerName1:
        selector(editor::Selector::ComputerName);
        break;
    case ids::Common1:
        selector(editor::Selector::Common);
        break;
    case ids::InternetConnect1:
        selector(editor::Selector::InternetConnect);
        break;
    case ids::InternetDisconnect1:
        selector(editor::Selector::InternetDisconnect);
        break;
    case ids::Exit1:
        ExitCommand();
        break;
    case ids::UndoChanges1:
        UndoChangesCommand();
        break;
    case ids::Run1:
        RunCommand();
        break;
    case ids::Cut1:
    case ids::Copy1:
    case ids::Paste1:
    case ids::Delete1:
        ClipboardCommand(id);
        break;
    case ids::ShowMainToolbar1:
    case ids::ShowMenuToolbar1:
        ToggleToolbar(id);
        break;
    case ids::IconView1:
        SetView(ScriptView::Icon);
        break;
    case ids::ListView2:
        SetView(ScriptView::List);
        break;
    case ids::TextView1:
        SetView(ScriptView::Text);
        break;
    case ids::Options1:
        if (seams.options != nullptr) {
            CommandContext context = Context();
            seams.options(context);
            // Its Clear button may have emptied the recent files.
            UpdateRecentMenu();
            // The options dialog may have changed it; a failed read leaves it as it was.
            if (const std::optional<std::uint32_t> win98 = settings_.Key().ReadDword("Win98")) {
                // Any non-zero value counts as true.
                win98_ = *win98 != 0;
            }
        }
        break;
    case ids::RestoretoOriginalLocation1:
        if (seams.restoreToOriginalLocation != nullptr) {
            CommandContext context = Context();
            seams.restoreToOriginalLocation(context);
        }
        break;
    case ids::Help1:
        OpenHelpTopic(Handle(), HelpContents);
        break;
    case ids::TipoftheDay1:
        ShowTipOfTheDay();
        break;
    case ids::About1:
        // The about box is modal and is destroyed when this statement ends.
        TfrmAbout(Loop(), Handle()).ShowModal(Handle());
        break;
    case ids::CheckScript1:
        CheckScriptCommand();
        break;
    case ids::WhatIf1:
        WhatIfCommand();
        break;
    case ids::ViewRunLog1:
        ViewRunLogCommand();
        break;
    case ids::CommandBox:
        CommandBoxClick();
        break;
    case ids::MenuButton:
        MenuButtonClick();
        break;
    default:
        break;
    }
}

// ---- Saving ----

bool TfrmView::SavePrompt() {
    // Returns true when the caller may go on: there is nothing to save, the save after Yes
    // succeeded, or the document lets No proceed. Cancel or closing the box returns false.
    if (!document_.SavePromptNeeded()) {
        return true;
    }
    switch (Ask(std::string(editor::SavePromptText), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Yes goes on only if the whole save succeeded, including a Save As if one was needed and
        // the compiled file.
        return SaveCommand();
    case IDNO:
        return document_.AnswerSavePrompt(editor::PromptAnswer::No).proceed;
    default:
        return false;
    }
}

// A document that answers NeedsSaveAs gets the Save As dialog instead of a failure report; any
// other outcome is reported, and its success is returned.
bool TfrmView::SaveCommand() {
    const SaveOutcome outcome = document_.Save();
    if (outcome.status == SaveOutcome::Status::NeedsSaveAs) {
        return SaveAsCommand();
    }
    return ReportSave(outcome);
}

bool TfrmView::SaveAsCommand() {
    PullSelection();
    const std::optional<std::string> file = AskScriptFile(Handle(), true);
    if (!file) {
        return false;
    }
    const bool saved = ReportSave(document_.SaveAs(*file));
    // The recent menu is refreshed whatever the result, so it follows the document's list after
    // any attempt.
    UpdateRecentMenu();
    return saved;
}

// A failure is shown with the system's message; the command that asked goes on only when the
// work is kept in both files.
bool TfrmView::ReportSave(const SaveOutcome& outcome) {
    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    // CurrentFile is read after the save, so a Save As reports the new name.
    const std::string& file = document_.State().CurrentFile;
    switch (outcome.status) {
    case SaveOutcome::Status::Written:
        // A message with Written means the script was saved but its compiled file was not; this
        // returns false, so a waiting command such as Run or Exit stops.
        if (!outcome.message.empty()) {
            Ask(file + " was saved, but its compiled script was not written:\r\n" + outcome.message,
                MB_OK | MB_ICONERROR);
            SetStatus("Saved " + file + "; the compiled script was not written.");
            return false;
        }
        SetStatus("Saved " + file + " and compiled " + CompiledPathFor(file));
        break;
    case SaveOutcome::Status::Deleted:
        SetStatus("The script has no commands: " + file + " and its compiled script are removed.");
        break;
    case SaveOutcome::Status::ConfirmDelete:
        // Yes deletes the empty script and reports that outcome through this same method; No keeps
        // both files and counts as not saved.
        if (Ask(outcome.message, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            return ReportSave(document_.DeleteEmptyScript());
        }
        SetStatus("Not saved: " + file + " and its compiled script are kept.");
        return false;
    // NeedsSaveAs arriving here, as from DeleteEmptyScript, is shown like Failed.
    case SaveOutcome::Status::NeedsSaveAs:
    case SaveOutcome::Status::Failed:
        Ask("The script was not saved:\r\n" + outcome.message, MB_OK | MB_ICONERROR);
        SetStatus("Not saved: " + outcome.message);
        return false;
    }
    // Focus returns to the memo or the list, whichever view is active, but only while the window
    // still exists.
    if (IsAlive()) {
        ::SetFocus(document_.State().TextViewActive ? Control(ids::Memo1).Handle()
                                                    : List().Handle());
    }
    return true;
}

// ---- The File menu ----

void TfrmView::OpenCommand() {
    if (!SavePrompt()) {
        return;
    }
    if (const std::optional<std::string> file = AskScriptFile(Handle(), false)) {
        ReportLoad(document_.OpenScript(*file));
        UpdateRecentMenu();
    }
}

void TfrmView::RunCommand() {
    if (!SavePrompt()) {
        return;
    }
    // Handles pending messages before the shell call, so the window repaints after the prompt.
    Loop().ProcessMessages();
    const std::string& source = document_.State().CurrentFile;
    // Drops the last four characters and adds ".QVC": "C:\s\a.qvs" becomes "C:\s\a.QVC". A name
    // shorter than four characters becomes just ".QVC".
    const std::string compiled =
        source.substr(0, source.size() >= 4 ? source.size() - 4 : 0) + ".QVC";
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteA(Handle(), "Open", compiled.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    // The shell answers with a small code of its own; the system's error says what it means.
    if (result <= 32) {
        // When the last error is zero, the box falls back to file-not-found text, so it always
        // gives a reason.
        const DWORD error = ::GetLastError();
        Ask(compiled + ":\r\n" + SystemErrorText(error != 0 ? error : ERROR_FILE_NOT_FOUND),
            MB_OK | MB_ICONERROR);
    }
}

void TfrmView::CreateShortcutofScript1Click() {
    // An empty script is refused before the save prompt is shown.
    if (document_.CommandCount() == 0) {
        Ask("No Commands in Script", MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (!SavePrompt()) {
        return;
    }
    const std::string& source = document_.State().CurrentFile;
    // Drops three characters and adds "qvc": "C:\s\a.qvs" gives "C:\s\a.qvc".
    const std::string compiled =
        source.substr(0, source.size() >= 3 ? source.size() - 3 : 0) + "qvc";
    // The shortcut's Discription is the compiled file's bare name, and the shortcut goes in the
    // Desktop shell folder.
    Shortcut1.Discription = FileNameOf(compiled);
    Shortcut1.ShellFolder = "Desktop";
    Shortcut1.PathName = compiled;
    // Write returns the path that goes in the status text; a failure arrives as an exception and
    // is shown in an error box.
    try {
        SetStatus("Shortcut written: " + Shortcut1.Write());
    } catch (const std::exception& error) {
        Ask(error.what(), MB_OK | MB_ICONERROR);
    }
}

// Ends the program without the window's closing steps, after the save prompt.
void TfrmView::ExitCommand() {
    if (SavePrompt()) {
        closing_ = true;
        Loop().Quit(0);
    }
}

void TfrmView::UndoChangesCommand() {
    // Nothing is reloaded unless the user answers Yes.
    if (Ask(std::string(editor::UndoQuestionText), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        ReportLoad(document_.UndoChanges());
    }
}

// ---- The Edit menu ----

void TfrmView::ClipboardCommand(int id) {
    // In text view the edit control does the clipboard work itself; Delete has no message here, so
    // it does nothing in text view.
    if (document_.State().TextViewActive) {
        const Window memo = Control(ids::Memo1);
        switch (id) {
        case ids::Cut1:
            memo.Send(WM_CUT);
            break;
        case ids::Copy1:
            memo.Send(WM_COPY);
            break;
        case ids::Paste1:
            memo.Send(WM_PASTE);
            break;
        default:
            break;
        }
        return;
    }
    switch (id) {
    case ids::Cut1:
    case ids::Copy1:
        // Cut and Copy return false when the clipboard could not be used, and that is shown as the
        // busy message. Paste and Delete report nothing.
        if (!(id == ids::Cut1 ? document_.Cut() : document_.Copy())) {
            Ask(std::string(editor::ClipboardBusyText), MB_OK | MB_ICONERROR);
        }
        break;
    case ids::Paste1:
        document_.Paste();
        break;
    case ids::Delete1:
        document_.Delete();
        break;
    default:
        break;
    }
}

void TfrmView::RunAddCommand(const AddCommand& command) {
    // Add commands work only on rows, so they are ignored in text view or when the table entry has
    // no handler.
    if (document_.State().TextViewActive || command.handler == nullptr) {
        return;
    }
    PullSelection();
    CommandContext context = Context();
    // The handler returns the new line, or nothing when its dialog was cancelled. The selection is
    // pulled again after the modal dialog, so the line goes where the selection now is.
    if (const std::optional<std::string> line = command.handler(context)) {
        PullSelection();
        document_.AddLine(*line);
    }
}

void TfrmView::CommandBoxClick() {
    // The command box repeats the add command whose caption it shows. Only entries marked
    // boxRepeats qualify, and the first match in table order wins.
    for (const AddCommand& command : AddCommands()) {
        if (command.boxRepeats && boxCaption_ == command.boxCaption) {
            RunAddCommand(command);
            return;
        }
    }
}

void TfrmView::ListView1DblClick() {
    if (document_.State().TextViewActive) {
        return;
    }
    PullSelection();
    // BeginRowEdit names the editor for the focused row. EndRowEdit and RowsChanged run even when
    // no handler exists, so each begin is always paired with an end.
    const editor::RowEditor editor = document_.BeginRowEdit();
    if (const RowEditHandler handler = RowEditHandlerFor(editor)) {
        CommandContext context = Context();
        handler(context);
    }
    document_.EndRowEdit();
    RowsChanged();
}

void TfrmView::MenuButtonClick() {
    const editor::DocumentState& state = document_.State();
    // The menu dialog opens only in row view, while menus are being edited, and on menu entry 0.
    if (state.TextViewActive || !state.MenuEditing || state.CurrentMenu != 0) {
        return;
    }
    if (const RowEditHandler handler = RowEditHandlerFor(editor::RowEditor::MenuDialog)) {
        CommandContext context = Context();
        handler(context);
    }
}

void TfrmView::MenuSelectorChanged() {
    const int entry = menuBand_->Selector().Selected();
    // A negative index means nothing is selected, and choosing the entry already loaded is
    // ignored.
    if (entry < 0 || entry == document_.State().CurrentMenu) {
        return;
    }
    PullSelection();
    if (!SavePrompt()) {
        // A cancelled prompt puts the combo box back on the entry that is still loaded, so it
        // matches the document.
        menuBand_->Selector().Select(document_.State().CurrentMenu);
        return;
    }
    ReportLoad(document_.ChooseMenuEntry(entry));
}

// ---- The View and Help menus ----

void TfrmView::ToggleToolbar(int id) {
    const Menu bar(menuBar_.Get());
    // The menu's check mark holds the state. It flips, the matching band follows (ShowMainToolbar1
    // drives ToolBar1, the other id ToolBar2), and Layout resizes the client area.
    const bool shown = !bar.IsChecked(id);
    bar.SetChecked(id, shown);
    rebar_.ShowBand(id == ids::ShowMainToolbar1 ? ids::ToolBar1 : ids::ToolBar2, shown);
    Layout();
}

void TfrmView::ShowTipOfTheDay() {
    TfrmTip tip(Loop(), Handle(), showTips_, ProgramFolder() + TipsFileName);
    // The dialog returns the state of its show-tips box, which FirstActivation checks.
    showTips_ = tip.ShowModal(Handle());
}

void TfrmView::FirstActivation() {
    // With the install switch the window does not stay open: it shows the read-me topic, runs the
    // import wizard (saving when that returns true), then quits with 0 and never shows a tip.
    if (argument_ == editor::InstallSwitch) {
        // The installation's first start: its read-me, the import wizard, then the end.
        OpenHelpTopic(Handle(), "Read_Me_First");
        const WindowSeams& seams = MainWindowSeams();
        if (seams.importWizard != nullptr) {
            CommandContext context = Context();
            if (seams.importWizard(context)) {
                SaveCommand();
            }
        }
        closing_ = true;
        Loop().Quit(0);
        return;
    }
    if (showTips_) {
        ShowTipOfTheDay();
    }
}

void TfrmView::FilesDropped(HDROP drop) {
    std::vector<std::string> paths;
    // An index of 0xFFFFFFFF asks for the number of dropped files. A null buffer with an index
    // asks for that name's length without its terminator, hence length + 1 below.
    const UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = ::DragQueryFileA(drop, i, nullptr, 0);
        std::string path(length + 1, '\0');
        const UINT copied = ::DragQueryFileA(drop, i, path.data(), length + 1);
        // Cutting to the copied length drops the terminator; a name that failed to copy comes back
        // empty and is skipped.
        path.resize(copied);
        if (!path.empty()) {
            paths.push_back(std::move(path));
        }
    }
    ::DragFinish(drop);
    ::SetForegroundWindow(Handle());
    PullSelection();
    document_.DropFiles(paths);
}

} // namespace qv::win32
