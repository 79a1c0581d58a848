#pragma once
// The main window's commands as tables. Every row names its ID, its captions, its key, its
// handler and the rule that says when it is available (editor/core/document/CommandStates.h);
// the window builds its menus, keys and enabling from the rows and never by hand. The Add
// commands build a line through their dialog; the window's own commands (TfrmView::Commands)
// act on the window. The double-click dispatch has one handler per row editor.
#include "common/win32/MessageLoop.h"
#include "editor/core/document/CommandStates.h"
#include "editor/core/document/RowEditors.h"
#include "editor/core/document/ScriptDocument.h"

#include <windows.h>

#include <optional>
#include <span>
#include <string>

namespace qv::win32 {

class TfrmView;

// What a handler may use: the one message loop, the main window to own and centre its dialog
// over, and the document.
struct CommandContext {
    MessageLoop& loop;
    HWND owner;
    editor::ScriptDocument& document;
};

// Builds the line of a new command: shows its dialog and returns the line on OK, nothing on
// Cancel. The main window inserts the line at InsertOrder() and calls RefreshLines().
using AddHandler = std::optional<std::string> (*)(CommandContext& context);

struct AddCommand {
    int id;
    const char* menuCaption;    // Edit menu's "&Add"
    const char* contextCaption; // the list's context menu
    const char* boxCaption;     // the command box's drop-down, and its caption once chosen
    bool boxRepeats = false;    // pressing the box runs it again once it was chosen there
    bool inPromptMenu = false;  // one of the "Prompt" submenu's three entries
    editor::CommandRule rule = editor::CommandRule::RowsOnShow;
    AddHandler handler = nullptr; // none only where the rule never offers the command
};

// The Add commands in menu order.
std::span<const AddCommand> AddCommands();
const AddCommand* FindAddCommand(int id);

// A command of the window itself. Its caption is the menu's, the key's name after a tab; a
// tool-bar button of its own has none.
struct MainCommand {
    int id;
    const char* caption = nullptr;
    BYTE modifiers = 0;                      // FCONTROL, FSHIFT, FALT
    WORD key = 0;                            // a virtual key ('S', VK_F9); 0 for none
    void (*run)(TfrmView& window) = nullptr; // none for a submenu
    editor::CommandRule rule = editor::CommandRule::Always;
};

const MainCommand* FindMainCommand(std::span<const MainCommand> table, int id);

// The command of the focused row; none when no command row has the focus (the end row, or
// nothing).
std::optional<std::string> FocusedCommand(const editor::ScriptDocument& document);

// Opens the editor of the focused row (EditInPlace is set around it): on OK it rewrites the
// row (ScriptDocument::RewriteFocusedRow, SetFocusedRowIcon) and calls RefreshLines() where
// its command says so; on Cancel it changes nothing.
using RowEditHandler = void (*)(CommandContext& context);

// The handler for a row editor of the dispatch; none for None and Toggle, whose rows the
// document rewrites itself.
RowEditHandler RowEditHandlerFor(editor::RowEditor editor);

} // namespace qv::win32
