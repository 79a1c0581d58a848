#pragma once
// TfrmView: the editor's main window. It owns the script document and mirrors it: an owner-data
// list view reads Rows() (icon and report views), an edit box shows the text view, and the
// menus, tool bars and status bar follow the document's state. Commands go to the document;
// the dialogs plug in through CommandTable.h.
#include "common/win32/Controls.h"
#include "common/win32/Form.h"
#include "common/win32/Menu.h"
#include "editor/core/document/CommandStates.h"
#include "editor/core/document/ScriptDocument.h"
#include "editor/core/insight/ScriptInsight.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/main/CommandTable.h"
#include "editor/win32/main/MenuBand.h"
#include "editor/win32/services/EditorServices.h"
#include "editor/win32/services/RowIcons.h"
#include "editor/win32/services/Shortcut.h"
#include "editor/win32/services/ViewSettings.h"

#include <shellapi.h>

#include <memory>
#include <optional>
#include <string>

namespace qv::win32 {

class TfrmView : public Form, public editor::DocumentView, public editor::CompilePort {
  public:
    // `argument` is the program's first argument (a script path, "/install" or empty).
    // `recovery`: the start as administrator after a refused save, with the unsaved script.
    TfrmView(MessageLoop& loop, HWND owner, std::string argument,
             std::optional<editor::RecoveryStart> recovery = std::nullopt);
    ~TfrmView() override;

    // Restores the stored placement and settings, shows the window and runs the start-up load.
    void Start(int showCommand);

    editor::ScriptDocument& Document() { return document_; }
    ListView List() const;

    // editor::DocumentView
    void RowsChanged() override;
    void TitleChanged() override;
    void SelectorsChanged() override;
    void MenuChanged() override;
    void SetScriptText(const std::vector<std::string>& lines) override;
    std::vector<std::string> ScriptText() override;

    // editor::CompilePort: the "Compiler" window over this one.
    std::string CompileSavedScript(const std::string& sourcePath) override;

  protected:
    void OnCommand(int id, int code) override;
    bool PreviewMessage(MSG& message) override;
    void OnClose() override;
    void OnActivated() override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // ---- Building (MainWindowMenus.cpp) ----
    void BuildMenus();
    void BuildBars(const ViewSettings& settings);
    static std::span<const ToolButton> MainButtonSpecs();
    void UpdateRecentMenu();
    // Every command's menu items, buttons and keys as its rule has them now.
    void UpdateCommandStates();
    editor::CommandState StateOf(editor::CommandRule rule) const;
    void ShowBoxMenu();

    // ---- Layout and mirroring ----
    void Layout();
    void PullSelection();
    void FillDisplayInfo(NMLVDISPINFOA& info);
    void SetView(ScriptView view);
    void ReportLoad(const editor::LoadReport& report);
    void SetStatus(const std::string& text);
    void ApplySettings(const ViewSettings& settings);
    ViewSettings CurrentSettings() const;

    // ---- Commands (MainWindowCommands.cpp) ----
    // The window's own commands: ID, caption, key, what it does, when it is available.
    static std::span<const MainCommand> Commands();
    void RunCommand(const MainCommand& command);
    // The save prompt: true when the command that asked goes on.
    bool SavePrompt();
    bool SaveCommand();
    bool SaveAsCommand();
    bool ReportSave(const editor::SaveOutcome& outcome);
    // After a save refused for lack of rights: offers the restart as administrator with the
    // unsaved script; true when the new editor started and this one is ending.
    bool OfferRestartAsAdministrator(const std::string& reason);
    void OpenCommand();
    void RunScriptCommand();
    void CreateShortcutofScript1Click();
    void ExitCommand();
    void UndoChangesCommand();
    void ClipboardCommand(int id);
    void SelectorCommand(editor::Selector which);
    void ImportWizardCommand();
    void OptionsCommand();
    void RestoreCommand();
    void RunAddCommand(const AddCommand& command);
    void CommandBoxClick();
    void ListView1DblClick();
    void MenuButtonClick();
    void MenuSelectorChanged();
    void ToggleToolbar(int id);
    // Find, Find Next, Select All and moving rows, on the rows or in the text box as shown.
    void FindCommand();
    void FindNextCommand();
    void SelectAllCommand();
    void MoveRowsCommand(int direction);
    // Opens the menu selector's list from the keyboard.
    void MenuSelectorCommand();
    // Tab and Shift+Tab from the view through the tool bars and back; arrows, Enter and Esc
    // within a tool bar. True when the key was taken.
    bool ToolBandKey(const MSG& message);
    // The status bar's "Modified" panel, as the document's change flag is now.
    void UpdateModifiedPanel();
    void ShowTipOfTheDay();
    void FilesDropped(HDROP drop);
    void NoteFirstActivation();
    void FirstActivation();
    CommandContext Context();
    int Ask(const std::string& text, UINT flags);

    // ---- The script's problems, what-if runs and the run log (MainWindowInsight.cpp) ----
    void CheckRows();
    // The focused row's problem in the status bar, or none there when it has none.
    void ShowRowProblem();
    LRESULT ListCustomDraw(NMLVCUSTOMDRAW& draw);
    void ApplyTextView();
    void CheckScriptCommand();
    void WhatIfCommand();
    void ViewRunLogCommand();

    std::string argument_;
    std::optional<editor::RecoveryStart> recovery_;
    EditorServices services_;
    ShellIconSource iconSource_;
    RowIcons icons_{iconSource_};
    SettingsStore settings_;
    editor::ScriptDocument document_;
    Shortcut Shortcut1;
    bool win98_ = true;
    bool showTips_ = true;
    bool activated_ = false;
    bool started_ = false;
    bool firstActivationPosted_ = false;
    bool closing_ = false;
    ScriptView view_ = ScriptView::List;

    ImageList toolImages_;
    Rebar rebar_;
    ToolBar mainBar_;
    std::unique_ptr<MenuBand> menuBand_;
    StatusBar status_;
    UniqueMenu menuBar_;
    UniqueMenu contextMenu_;
    Menu fileMenu_;
    Menu editMenu_;
    Menu viewMenu_;
    Menu helpMenu_;
    std::optional<Accelerators> accelerators_;
    std::vector<AcceleratorKey> keys_; // the keys of the commands on show
    UniqueFont textFont_;
    int boxCommand_ = ids::Launch1; // the Add command the command box shows and repeats
    std::string cellText_;          // the text handed to the list for one cell
    bool textShown_ = false;
    std::optional<std::vector<std::string>> heldText_; // the text box's, while it is hidden
    editor::ScriptChecker checker_;
    bool problemShown_ = false;                  // the status bar shows the focused row's problem
    std::optional<editor::WhatIfFields> whatIf_; // the last "What if..." fields of the run
    std::string findText_;   // the text Find was given last; F3 looks for it again
    int modifiedShown_ = -1; // what the Modified panel shows: -1 not yet, 0 empty, 1 shown
};

} // namespace qv::win32
