/*
 * Carries out the main window's commands. A constant table gives each command ID its caption, key,
 * action and availability rule. OnCommand first handles the selector and text box notifications,
 * then Add commands and recent files, then the table, and each is run only if StateOf(rule) allows
 * it. Saving flows from SavePrompt through SaveCommand or SaveAsCommand to ReportSave, which turns
 * the document's SaveOutcome into messages and can offer a restart as administrator with a
 * recovery copy. The dialog handlers get a CommandContext of loop, window and document, and their
 * results go back to the document.
 */
#include "common/win32/MessageBox.h"
#include "common/win32/ShellLink.h"
#include "editor/core/document/FindText.h"
#include "editor/core/installation/Options.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/MenuDialog.h"
#include "editor/win32/insight/FindDialog.h"
#include "editor/win32/installation/InstallCommands.h"
#include "editor/win32/installation/InstallServices.h"
#include "editor/win32/main/AboutBox.h"
#include "editor/win32/main/MainWindow.h"

#include "editor/core/installation/RunValues.h"
#include "editor/win32/main/TipOfTheDay.h"
#include "editor/win32/services/ElevatedRestart.h"
#include "editor/win32/services/HelpTopics.h"
#include "interpreter/logic/OpsPaths.h"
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
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    // Filter entries are null-separated pairs, and the literal's own terminator supplies the
    // second null that ends the list.
    dialog.lpstrFilter = "Quorvel Script\0*.qvs\0";
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    // A null title lets the save dialog show its default title.
    dialog.lpstrTitle = save ? nullptr : "Open";
    // The dialog adds ".qvs" to a name typed without it, so its overwrite question sees the
    // file that is written, and a new script opened by name gets its compiled name right.
    dialog.lpstrDefExt = "qvs";
    // OFN_NOCHANGEDIR leaves the process's current directory unchanged after browsing.
    dialog.Flags =
        OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : 0);
    const BOOL chosen = save ? ::GetSaveFileNameA(&dialog) : ::GetOpenFileNameA(&dialog);
    // A cancelled dialog or an empty name gives no file.
    if (chosen == FALSE || file[0] == '\0') {
        return std::nullopt;
    }
    return std::string(file);
}

} // namespace

// Bundles the loop, this window and the document for the dialog handlers, which need all three.
CommandContext TfrmView::Context() {
    return CommandContext{Loop(), Handle(), document_};
}

int TfrmView::Ask(const std::string& text, UINT flags) {
    return ShowMessage(Handle(), text, flags);
}

std::span<const MainCommand> TfrmView::Commands() {
    using editor::CommandRule;
    using W = TfrmView;
    // One static table serves the menus, the accelerators and the dispatch. An entry without
    // `run`, such as AddMenu, only carries a caption and rule. Entries without a caption belong to
    // tool bar buttons. A key with modifiers forms the entry's accelerator.
    static constexpr MainCommand Table[] = {
        // File
        {.id = ids::New1,
         .caption = "&New\tCtrl+N",
         .modifiers = FCONTROL,
         .key = 'N',
         .run =
             [](W& w) {
                 // A new script starts only after the current one is saved or let go.
                 if (w.SavePrompt()) {
                     w.ReportLoad(w.document_.NewScript());
                 }
             }},
        {.id = ids::Open1,
         .caption = "&Open...\tCtrl+O",
         .modifiers = FCONTROL,
         .key = 'O',
         .run = [](W& w) { w.OpenCommand(); }},
        {.id = ids::SaveAs1, .caption = "Save &As...", .run = [](W& w) { w.SaveAsCommand(); }},
        {.id = ids::Save1,
         .caption = "&Save\tCtrl+S",
         .modifiers = FCONTROL,
         .key = 'S',
         .run = [](W& w) { w.SaveCommand(); }},
        {.id = ids::CreateShortcut1,
         .caption = "&Create Shortcut",
         .run = [](W& w) { w.CreateShortcutofScript1Click(); }},
        {.id = ids::ImportWizard1,
         .caption = "&Import Wizard...",
         .run = [](W& w) { w.ImportWizardCommand(); }},
        {.id = ids::UserName1,
         .caption = "&User Name",
         .run = [](W& w) { w.SelectorCommand(editor::Selector::UserName); }},
        {.id = ids::ComputerName1,
         .caption = "Computer &Name",
         .run = [](W& w) { w.SelectorCommand(editor::Selector::ComputerName); }},
        {.id = ids::Common1,
         .caption = "&Common",
         .run = [](W& w) { w.SelectorCommand(editor::Selector::Common); }},
        {.id = ids::InternetConnect1,
         .caption = "Internet Connect",
         .run = [](W& w) { w.SelectorCommand(editor::Selector::InternetConnect); }},
        {.id = ids::InternetDisconnect1,
         .caption = "Internet Disconnect",
         .run = [](W& w) { w.SelectorCommand(editor::Selector::InternetDisconnect); }},
        {.id = ids::Exit1, .caption = "E&xit", .run = [](W& w) { w.ExitCommand(); }},
        // Edit
        {.id = ids::UndoChanges1,
         .caption = "Undo Changes\tCtrl+Z",
         .modifiers = FCONTROL,
         .key = 'Z',
         .run = [](W& w) { w.UndoChangesCommand(); }},
        {.id = ids::AddMenu, .caption = "&Add", .rule = CommandRule::RowsOnShow},
        {.id = ids::Run1,
         .caption = "&Run\tF9",
         .key = VK_F9,
         .run = [](W& w) { w.RunScriptCommand(); }},
        {.id = ids::CheckScript1,
         .caption = "Chec&k Script...\tF7",
         .key = VK_F7,
         .run = [](W& w) { w.CheckScriptCommand(); }},
        // F10 is the system's key for the menu bar; a dry run sits beside Run's F9.
        {.id = ids::WhatIf1,
         .caption = "&What if...\tShift+F9",
         .modifiers = FSHIFT,
         .key = VK_F9,
         .run = [](W& w) { w.WhatIfCommand(); }},
        {.id = ids::EditCut,
         .caption = "&Cut\tCtrl+X",
         .modifiers = FCONTROL,
         .key = 'X',
         .run = [](W& w) { w.ClipboardCommand(ids::EditCut); }},
        {.id = ids::EditCopy,
         .caption = "C&opy\tCtrl+C",
         .modifiers = FCONTROL,
         .key = 'C',
         .run = [](W& w) { w.ClipboardCommand(ids::EditCopy); }},
        {.id = ids::EditPaste,
         .caption = "&Paste\tCtrl+V",
         .modifiers = FCONTROL,
         .key = 'V',
         .run = [](W& w) { w.ClipboardCommand(ids::EditPaste); }},
        {.id = ids::EditDelete,
         .caption = "&Delete\tDel",
         .key = VK_DELETE,
         .run = [](W& w) { w.ClipboardCommand(ids::EditDelete); },
         .rule = CommandRule::RowDeletion},
        {.id = ids::SelectAll1,
         .caption = "Select A&ll\tCtrl+A",
         .modifiers = FCONTROL,
         .key = 'A',
         .run = [](W& w) { w.SelectAllCommand(); }},
        {.id = ids::Find1,
         .caption = "&Find...\tCtrl+F",
         .modifiers = FCONTROL,
         .key = 'F',
         .run = [](W& w) { w.FindCommand(); }},
        {.id = ids::FindNext1,
         .caption = "Find Ne&xt\tF3",
         .key = VK_F3,
         .run = [](W& w) { w.FindNextCommand(); },
         .rule = CommandRule::FindNext},
        {.id = ids::MoveUp1,
         .caption = "Move &Up\tAlt+Up",
         .modifiers = FALT,
         .key = VK_UP,
         .run = [](W& w) { w.MoveRowsCommand(-1); },
         .rule = CommandRule::RowsOnShow},
        {.id = ids::MoveDown1,
         .caption = "Move Dow&n\tAlt+Down",
         .modifiers = FALT,
         .key = VK_DOWN,
         .run = [](W& w) { w.MoveRowsCommand(+1); },
         .rule = CommandRule::RowsOnShow},
        // View
        {.id = ids::ShowMainToolbar1,
         .caption = "Show Main Toolbar",
         .run = [](W& w) { w.ToggleToolbar(ids::ShowMainToolbar1); }},
        {.id = ids::ShowMenuToolbar1,
         .caption = "Show Menu Toolbar",
         .run = [](W& w) { w.ToggleToolbar(ids::ShowMenuToolbar1); }},
        {.id = ids::IconViewCommand,
         .caption = "Icon View",
         .run = [](W& w) { w.SetView(ScriptView::Icon); },
         .rule = CommandRule::IconView},
        {.id = ids::ListViewCommand,
         .caption = "List View",
         .run = [](W& w) { w.SetView(ScriptView::List); },
         .rule = CommandRule::ListView},
        {.id = ids::TextViewCommand,
         .caption = "Text View",
         .run = [](W& w) { w.SetView(ScriptView::Text); },
         .rule = CommandRule::TextView},
        {.id = ids::MenuDeveloper1,
         .caption = "&Menu Developer...",
         .run = [](W& w) { w.MenuButtonClick(); },
         .rule = CommandRule::MenuDialog},
        {.id = ids::MenuSelector1,
         .caption = "Menu &Selector",
         .run = [](W& w) { w.MenuSelectorCommand(); },
         .rule = CommandRule::RowsOnShow},
        {.id = ids::ViewRunLog1,
         .caption = "View Run &Log...",
         .run = [](W& w) { w.ViewRunLogCommand(); }},
        {.id = ids::Options1, .caption = "&Options...", .run = [](W& w) { w.OptionsCommand(); }},
        // Help
        {.id = ids::Help1,
         .caption = "&Help\tF1",
         .key = VK_F1,
         .run = [](W& w) { OpenHelpTopic(w.Handle(), HelpContents); }},
        {.id = ids::TipoftheDay1,
         .caption = "&Tip of the Day...",
         .run = [](W& w) { w.ShowTipOfTheDay(); }},
        {.id = ids::About1,
         .caption = "&About...",
         .run = [](W& w) { TfrmAbout(w.Loop(), w.Handle()).ShowModal(w.Handle()); }},
        // The list's context menu and the tool bars' own buttons
        {.id = ids::RestoretoOriginalLocation1,
         .caption = "&Restore to Original Location",
         .run = [](W& w) { w.RestoreCommand(); }},
        {.id = ids::CommandBox,
         .run = [](W& w) { w.CommandBoxClick(); },
         .rule = CommandRule::RowsOnShow},
        {.id = ids::MenuButton,
         .run = [](W& w) { w.MenuButtonClick(); },
         .rule = CommandRule::MenuDialog},
    };
    return Table;
}

void TfrmView::OnCommand(int id, int code) {
    // The selector and the text box send notifications, not commands. They are handled before the
    // paths are forgotten and the selection is pulled, which only commands need.
    if (id == ids::cboMenu) {
        if (code == CBN_SELCHANGE) {
            MenuSelectorChanged();
        }
        return;
    }
    if (id == ids::Memo1) {
        if (code == EN_CHANGE) {
            // Each edit of the text marks the document changed, and the Modified panel follows at
            // once.
            document_.TextEdited();
            UpdateModifiedPanel();
        }
        return;
    }
    // Each command looks at the disk afresh.
    services_.ForgetPaths();
    PullSelection();
    if (const AddCommand* command = FindAddCommand(id)) {
        RunAddCommand(*command);
        return;
    }
    // The recent-file items are consecutive IDs: Recent1 opens entry 0, and the menu is rebuilt
    // because opening reorders the list.
    if (id >= ids::Recent1 && id <= ids::Recent5) {
        if (SavePrompt()) {
            ReportLoad(document_.OpenRecentFile(static_cast<std::size_t>(id - ids::Recent1)));
            UpdateRecentMenu();
        }
        return;
    }
    if (const MainCommand* command = FindMainCommand(Commands(), id)) {
        RunCommand(*command);
    }
    // Reached only after a table command or an unknown ID, since the Add and recent-file paths
    // return earlier.
    UpdateModifiedPanel();
}

// A key or a posted command reaches only what the menus would offer.
void TfrmView::RunCommand(const MainCommand& command) {
    // An entry without an action, such as the Add menu's title, does nothing even when enabled.
    if (command.run != nullptr && StateOf(command.rule).enabled) {
        command.run(*this);
    }
}

void TfrmView::SelectorCommand(editor::Selector which) {
    if (SavePrompt()) {
        ReportLoad(document_.OpenSelector(which));
    }
}

void TfrmView::ImportWizardCommand() {
    CommandContext context = Context();
    // The wizard's result is saved only when it reports that it changed the script.
    if (ImportWizard1Click(context)) {
        SaveCommand();
    }
}

void TfrmView::OptionsCommand() {
    CommandContext context = Context();
    Options1Click(context);
    // Its Clear button may have emptied the recent files.
    UpdateRecentMenu();
    // The options dialog may have changed it; a failed read leaves it as it was.
    InstallRegistry registry;
    if (const std::optional<bool> win98 = editor::ReadTitleShading(registry)) {
        win98_ = *win98;
    }
}

void TfrmView::RestoreCommand() {
    CommandContext context = Context();
    RestoretoStartupGroup1Click(context);
}

// ---- Saving ----

bool TfrmView::SavePrompt() {
    // Returns true at once when nothing needs saving.
    if (!document_.SavePromptNeeded()) {
        return true;
    }
    // Yes continues only if the save succeeds. No lets the document decide through its proceed
    // flag. Cancel or closing the box stops the command.
    switch (Ask(std::string(editor::SavePromptText), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return SaveCommand();
    case IDNO:
        return document_.AnswerSavePrompt(editor::PromptAnswer::No).proceed;
    default:
        return false;
    }
}

bool TfrmView::SaveCommand() {
    const SaveOutcome outcome = document_.Save();
    // When the document has no way to save without a new name, the Save As dialog takes over.
    if (outcome.status == SaveOutcome::Status::NeedsSaveAs) {
        return SaveAsCommand();
    }
    return ReportSave(outcome);
}

bool TfrmView::SaveAsCommand() {
    // The selection is pulled before the dialog opens, so the saved rows carry it.
    PullSelection();
    const std::optional<std::string> file = AskScriptFile(Handle(), true);
    if (!file) {
        return false;
    }
    // The recent menu is rebuilt even after a failed save.
    const bool saved = ReportSave(document_.SaveAs(*file));
    UpdateRecentMenu();
    return saved;
}

// A failure is shown with the system's message; the command that asked goes on only when the
// work is kept in both files.
bool TfrmView::ReportSave(const SaveOutcome& outcome) {
    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    const std::string& file = document_.State().CurrentFile;
    switch (outcome.status) {
    case SaveOutcome::Status::Written:
        // A message with Written means the script was saved but its compiled file was not, so the
        // asking command stops.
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
        // Yes deletes the empty script and reports that outcome through this same function; No
        // keeps both files and stops the command.
        if (Ask(outcome.message, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            return ReportSave(document_.DeleteEmptyScript());
        }
        SetStatus("Not saved: " + file + " and its compiled script are kept.");
        return false;
    case SaveOutcome::Status::NeedsSaveAs:
    case SaveOutcome::Status::Failed:
        // A save refused for lack of rights offers a restart as administrator only when not
        // already elevated. Both branches return false: after an accepted restart this editor is
        // ending, and after a declined one nothing was saved.
        if (outcome.rightsRefused && !ProcessIsElevated()) {
            if (OfferRestartAsAdministrator(outcome.message)) {
                return false;
            }
            SetStatus("Not saved: " + outcome.message);
            return false;
        }
        Ask("The script was not saved:\r\n" + outcome.message, MB_OK | MB_ICONERROR);
        SetStatus("Not saved: " + outcome.message);
        return false;
    }
    // The window may be gone by now, so focus goes back to the shown view only while it still
    // exists.
    if (IsAlive()) {
        ::SetFocus(document_.State().TextViewActive ? Control(ids::Memo1).Handle()
                                                    : List().Handle());
    }
    return true;
}

// The changes travel in a recovery copy that the new editor opens and deletes; this editor ends
// only once the new one has started, so a declined elevation loses nothing.
bool TfrmView::OfferRestartAsAdministrator(const std::string& reason) {
    if (Ask(editor::RestartAsAdministratorQuestion(reason), MB_YESNO | MB_ICONWARNING) != IDYES) {
        return false;
    }
    const std::string target = document_.State().CurrentFile;
    const std::string copy = NewRecoveryCopyPath(target);
    // An empty path means there is no folder for the recovery copy.
    if (copy.empty()) {
        Ask("The unsaved script could not be kept for the restart: there is no folder for it.",
            MB_OK | MB_ICONERROR);
        return false;
    }
    if (const FileResult kept = document_.WriteRecoveryCopy(copy); !kept.ok) {
        Ask("The unsaved script could not be kept for the restart:\r\n" + kept.error,
            MB_OK | MB_ICONERROR);
        return false;
    }
    if (const Result<bool> started = StartRecoveryAsAdministrator(copy, target); !started) {
        ::DeleteFileA(copy.c_str());
        if (started.Error().code != ERROR_CANCELLED) {
            ShowError(Handle(), started.Error());
        }
        return false;
    }
    // The settings are stored here because this path quits the loop without going through OnClose.
    closing_ = true;
    settings_.Save(CurrentSettings());
    Loop().Quit(0);
    return true;
}

// ---- The File menu ----

void TfrmView::OpenCommand() {
    // The current script is settled before the Open dialog appears.
    if (!SavePrompt()) {
        return;
    }
    if (const std::optional<std::string> file = AskScriptFile(Handle(), false)) {
        ReportLoad(document_.OpenScript(*file));
        UpdateRecentMenu();
    }
}

void TfrmView::RunScriptCommand() {
    if (!SavePrompt()) {
        return;
    }
    // The window repaints after the prompt, before the file checks.
    Loop().ProcessMessages();
    const std::string& source = document_.State().CurrentFile;
    // Drops the last four characters and adds ".QVC": "C:\s\a.qvs" becomes "C:\s\a.QVC". A name
    // shorter than four characters leaves just ".QVC".
    const std::string compiled =
        source.substr(0, source.size() >= 4 ? source.size() - 4 : 0) + ".QVC";
    // A missing compiled file is reported with the system's text for the error, and a zero error
    // code is shown as file not found.
    if (::GetFileAttributesA(compiled.c_str()) == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        Ask(compiled + ":\r\n" + SystemErrorText(error != 0 ? error : ERROR_FILE_NOT_FOUND),
            MB_OK | MB_ICONERROR);
        return;
    }
    // Our own interpreter beside the editor, by its full path: whatever program a user chose
    // for .qvc files does not run in its place.
    const std::string interpreter = ProgramFolder() + std::string(editor::InterpreterFileName);
    const std::string argument = "\"" + compiled + "\"";
    const auto result = reinterpret_cast<INT_PTR>(::ShellExecuteA(
        Handle(), "open", interpreter.c_str(), argument.c_str(), nullptr, SW_SHOWNORMAL));
    // The shell answers with a small code of its own; the system's error says what it means.
    if (result <= 32) {
        const DWORD error = ::GetLastError();
        Ask(interpreter + ":\r\n" + SystemErrorText(error != 0 ? error : ERROR_FILE_NOT_FOUND),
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
    // Drops the last three characters and adds "qvc", so "a.qvs" becomes "a.qvc". The shortcut on
    // the desktop is named after the compiled file.
    const std::string compiled =
        source.substr(0, source.size() >= 3 ? source.size() - 3 : 0) + "qvc";
    Shortcut1.Discription = logic::ExtractFileName(compiled);
    Shortcut1.ShellFolder = "Desktop";
    Shortcut1.PathName = compiled;
    if (const Result<std::string> written = Shortcut1.Write()) {
        SetStatus("Shortcut written: " + written.Value());
    } else {
        ShowError(Handle(), written.Error());
    }
}

// Ends the program without the window's closing steps, after the save prompt.
void TfrmView::ExitCommand() {
    if (SavePrompt()) {
        // closing_ is set so the window's own close steps, settings included, do not run as the
        // loop ends.
        closing_ = true;
        Loop().Quit(0);
    }
}

void TfrmView::UndoChangesCommand() {
    // The reload happens only after a Yes answer, and its problems are reported like a load's.
    if (Ask(std::string(editor::UndoQuestionText), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        ReportLoad(document_.UndoChanges());
    }
}

// ---- The Edit menu ----

void TfrmView::ClipboardCommand(int id) {
    // In the text view the clipboard commands go to the edit box as messages, and Delete is left
    // to the box's own key handling.
    if (document_.State().TextViewActive) {
        const Window memo = Control(ids::Memo1);
        switch (id) {
        case ids::EditCut:
            memo.Send(WM_CUT);
            break;
        case ids::EditCopy:
            memo.Send(WM_COPY);
            break;
        case ids::EditPaste:
            memo.Send(WM_PASTE);
            break;
        default:
            break;
        }
        return;
    }
    switch (id) {
    case ids::EditCut:
    case ids::EditCopy:
        // A false result from Cut or Copy is reported as the clipboard being busy.
        if (!(id == ids::EditCut ? document_.Cut() : document_.Copy())) {
            Ask(std::string(editor::ClipboardBusyText), MB_OK | MB_ICONERROR);
        }
        break;
    case ids::EditPaste:
        // A paste that adds no rows tells the user there is nothing to paste.
        if (document_.Paste() == 0) {
            Ask(std::string(editor::NothingToPasteText), MB_OK | MB_ICONINFORMATION);
        }
        break;
    case ids::EditDelete:
        document_.Delete();
        break;
    default:
        break;
    }
}

void TfrmView::RunAddCommand(const AddCommand& command) {
    // Add commands are checked against their rule here, because they do not pass through
    // RunCommand.
    if (!StateOf(command.rule).enabled) {
        return;
    }
    PullSelection();
    CommandContext context = Context();
    if (const std::optional<std::string> line = command.handler(context)) {
        // The selection is read again after the handler returns, so AddLine places the line by the
        // list as it is then.
        PullSelection();
        document_.AddLine(*line);
    }
}

void TfrmView::CommandBoxClick() {
    // The box repeats its command only when that command allows repeating; otherwise a click does
    // nothing.
    if (const AddCommand* command = FindAddCommand(boxCommand_); command && command->boxRepeats) {
        RunAddCommand(*command);
    }
}

void TfrmView::ListView1DblClick() {
    // Double-click and Enter have no effect in the text view.
    if (document_.State().TextViewActive) {
        return;
    }
    PullSelection();
    // BeginRowEdit and EndRowEdit always run as a pair, even when no handler exists for the row's
    // editor, and the rows are mirrored again afterwards.
    const editor::RowEditor editor = document_.BeginRowEdit();
    if (const RowEditHandler handler = RowEditHandlerFor(editor)) {
        CommandContext context = Context();
        handler(context);
    }
    document_.EndRowEdit();
    RowsChanged();
}

void TfrmView::MenuButtonClick() {
    if (StateOf(editor::CommandRule::MenuDialog).enabled) {
        CommandContext context = Context();
        win32::MenuButtonClick(context);
    }
}

void TfrmView::MenuSelectorChanged() {
    const int entry = menuBand_->Selector().Selected();
    // No selection (-1), or the entry already shown, changes nothing.
    if (entry < 0 || entry == document_.State().CurrentMenu) {
        return;
    }
    PullSelection();
    if (!SavePrompt()) {
        // When the prompt is cancelled, the selector goes back to the menu that is still loaded.
        menuBand_->Selector().Select(document_.State().CurrentMenu);
        return;
    }
    ReportLoad(document_.ChooseMenuEntry(entry));
}

// ---- Finding, selecting and moving ----

// The dialog is gone before the search, so the focus it hands back cannot undo the selection.
void TfrmView::FindCommand() {
    std::optional<std::string> text;
    {
        TfrmFind find(Loop(), Handle(), findText_);
        text = find.ShowModal(Handle());
    }
    // A cancelled dialog keeps the previous search text. A new text updates the command states so
    // Find Next becomes available, then searches at once.
    if (text) {
        findText_ = *text;
        UpdateCommandStates();
        FindNextCommand();
    }
}

// From the focused row, or the text box's caret, on; the window says when nothing matches.
void TfrmView::FindNextCommand() {
    // With no search text, F3 does nothing.
    if (findText_.empty()) {
        return;
    }
    if (document_.State().TextViewActive) {
        const Window memo = Control(ids::Memo1);
        const std::string text = memo.Text();
        DWORD start = 0;
        DWORD end = 0;
        memo.Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // After a match, on from the character after its start, so a match is never found twice
        // in a row.
        const std::size_t from = editor::ByteOffset(text, start == end ? start : start + 1);
        if (const std::optional<editor::TextMatch> match =
                editor::FindInText(text, findText_, from)) {
            memo.Send(EM_SETSEL, editor::Utf16Offset(text, match->start),
                      static_cast<LPARAM>(editor::Utf16Offset(text, match->start + match->length)));
            memo.Send(EM_SCROLLCARET);
            ::SetFocus(memo.Handle());
            return;
        }
    } else if (const std::optional<std::size_t> row = editor::FindRow(
                   document_.Rows(), document_.CommandCount(), findText_, document_.FocusedRow())) {
        document_.SelectOnly(*row);
        ::SetFocus(List().Handle());
        return;
    }
    // Reached when neither view found a match.
    Ask(editor::NothingFoundText(findText_), MB_OK | MB_ICONINFORMATION);
}

void TfrmView::SelectAllCommand() {
    if (document_.State().TextViewActive) {
        // A range of 0 to -1 selects the whole text.
        Control(ids::Memo1).Send(EM_SETSEL, 0, -1);
        return;
    }
    document_.SelectAll();
}

void TfrmView::MoveRowsCommand(int direction) {
    document_.MoveRows(direction);
}

// The menu tool bar comes back first when it was hidden.
void TfrmView::MenuSelectorCommand() {
    if (!Menu(menuBar_.Get()).IsChecked(ids::ShowMenuToolbar1)) {
        ToggleToolbar(ids::ShowMenuToolbar1);
    }
    const ComboBox selector = menuBand_->Selector();
    ::SetFocus(selector.Handle());
    // The focus moves to the selector first, so the opened list takes the arrow keys.
    selector.Send(CB_SHOWDROPDOWN, TRUE);
}

// ---- The View and Help menus ----

void TfrmView::ToggleToolbar(int id) {
    const Menu bar(menuBar_.Get());
    // The menu check is the bar's shown state. It is flipped first, the band follows it, and the
    // views are laid out for the new rebar height.
    const bool shown = !bar.IsChecked(id);
    bar.SetChecked(id, shown);
    rebar_.ShowBand(id == ids::ShowMainToolbar1 ? ids::ToolBar1 : ids::ToolBar2, shown);
    Layout();
}

void TfrmView::ShowTipOfTheDay() {
    TfrmTip tip(Loop(), Handle(), showTips_, ProgramFolder() + TipsFileName);
    // The dialog's check box becomes the new setting, and CurrentSettings stores it.
    showTips_ = tip.ShowModal(Handle());
}

void TfrmView::FirstActivation() {
    // The installation's first start ends the program after the wizard, without the tip dialog.
    if (argument_ == editor::InstallSwitch) {
        // The installation's first start: its read-me, the import wizard, then the end.
        OpenHelpTopic(Handle(), "Read_Me_First");
        ImportWizardCommand();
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
    // An index of 0xFFFFFFFF returns the number of dropped files.
    const UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The length comes without the terminator, so the buffer gets one extra character and is
        // then cut back to the characters actually copied.
        const UINT length = ::DragQueryFileA(drop, i, nullptr, 0);
        std::string path(length + 1, '\0');
        const UINT copied = ::DragQueryFileA(drop, i, path.data(), length + 1);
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
