/*
 * Holds the main window's command tables. AddCommands lists each Add command with its captions,
 * the rule for when it is offered and a handler that returns the line to insert, or nothing on
 * Cancel. Some handlers return a fixed line, others ask or open a dialog. A static_assert checks
 * at compile time that every offered command has a handler. RowEditHandlerFor looks up, in a table
 * built at compile time, the editor that a double-clicked row's RowEditor kind opens.
 */
#include "editor/win32/main/CommandTable.h"

#include "common/win32/MessageBox.h"
#include "editor/core/dialogs/RunScriptModel.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/dialogs/DateDialog.h"
#include "editor/win32/dialogs/DesktopDialog.h"
#include "editor/win32/dialogs/EnableDisableDialog.h"
#include "editor/win32/dialogs/FileCommandDialog.h"
#include "editor/win32/dialogs/MenuDialog.h"
#include "editor/win32/dialogs/NetworkDialog.h"
#include "editor/win32/dialogs/RunProgramDialog.h"
#include "editor/win32/dialogs/SendKeysDialog.h"
#include "editor/win32/dialogs/WaitDialog.h"
#include "editor/win32/dialogs/WindowPositionDialog.h"
#include "editor/win32/dialogs/WindowTitleDialog.h"

#include <commdlg.h>

#include <array>

namespace qv::win32 {
namespace {

// These six handlers need no dialog and never return nothing, so choosing one always inserts its
// fixed line.
std::optional<std::string> PromptMenu(CommandContext&) {
    return "PROMPT MENU";
}
std::optional<std::string> PromptOn(CommandContext&) {
    return "PROMPT ON";
}
std::optional<std::string> PromptOff(CommandContext&) {
    return "PROMPT OFF";
}
std::optional<std::string> ShutDown(CommandContext&) {
    return "SHUTDOWN";
}
std::optional<std::string> LogOff(CommandContext&) {
    return "LOGOFF";
}
std::optional<std::string> RestartComputer(CommandContext&) {
    return "SHUTDOWNRESTART";
}

// Yes and No give the two lines; Cancel, or closing the box, returns nothing and inserts no line.
std::optional<std::string> ShowErrors(CommandContext& context) {
    switch (ShowMessage(context.owner, "Would you like to Show Errors?",
                        MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return "ERROR ON";
    case IDNO:
        return "ERROR OFF";
    default:
        return std::nullopt;
    }
}

// The compiled-script open dialog, its file name cleared first.
std::optional<std::string> RunScript1Click(CommandContext& context) {
    editor::RunScriptModel model;
    // A cancelled browse becomes an empty name through value_or, so the empty check below handles
    // Cancel and an empty choice alike.
    model.FileName = BrowseForFile(context.owner, editor::RunScriptFilter, "", OFN_PATHMUSTEXIST)
                         .value_or(std::string());
    if (model.FileName.empty()) {
        return std::nullopt;
    }
    return model.BuildLine();
}

// The dialog preset with the row's file; Cancel leaves that file, which the row is rewritten
// with all the same.
void EditRunScript(CommandContext& context) {
    // Nothing happens when the focus is on the end row or on no row.
    const std::optional<std::string> command = FocusedCommand(context.document);
    if (!command) {
        return;
    }
    editor::RunScriptModel model;
    model.FromLine(*command);
    // On Cancel, FileName keeps what FromLine read from the row, and ApplyOk below still runs; the
    // row is rewritten with its own file.
    if (const std::optional<std::string> chosen = BrowseForFile(
            context.owner, editor::RunScriptFilter, model.FileName, OFN_PATHMUSTEXIST)) {
        model.FileName = *chosen;
    }
    model.ApplyOk(context.document, editor::DialogUse::Edit);
}

// Captions: Edit menu, context menu, command box.
constexpr AddCommand Commands[] = {
    {.id = ids::Launch1,
     .menuCaption = "&Run Program...",
     .contextCaption = "&Run Program",
     .boxCaption = "&Run Program",
     .boxRepeats = true,
     .handler = Launch1Click},
    {.id = ids::RunScript1,
     .menuCaption = "Run &Script...",
     .contextCaption = "Run &Script",
     .boxCaption = "Run &Script",
     .boxRepeats = true,
     .handler = RunScript1Click},
    {.id = ids::ChangeDesktop1,
     .menuCaption = "Change Desktop...",
     .contextCaption = "Change Desktop",
     .boxCaption = "Change Desktop",
     .boxRepeats = true,
     .handler = ChangeDesktop1Click},
    {.id = ids::Wait1,
     .menuCaption = "Wait...",
     .contextCaption = "Wait",
     .boxCaption = "Wait",
     .boxRepeats = true,
     .handler = Wait1Click},
    {.id = ids::WaitforWindow1,
     .menuCaption = "Wait for Window...",
     .contextCaption = "Wait for Window...",
     .boxCaption = "Wait for Window",
     .handler = WaitforWindow1Click},
    {.id = ids::AddCopyFiles,
     .menuCaption = "Copy File(s)...",
     .contextCaption = "Copy File(s)",
     .boxCaption = "Copy File(s)",
     .boxRepeats = true,
     .handler = Copy2Click},
    {.id = ids::Rename1,
     .menuCaption = "Rename File(s)...",
     .contextCaption = "Rename File(s)",
     .boxCaption = "Rename File(s)",
     .boxRepeats = true,
     .handler = Rename1Click},
    {.id = ids::DeleteFile1,
     .menuCaption = "Delete File(s)...",
     .contextCaption = "Delete File(s)",
     .boxCaption = "Delete File(s)",
     .boxRepeats = true,
     .handler = DeleteFile1Click},
    {.id = ids::MoveFiles1,
     .menuCaption = "Move File(s)...",
     .contextCaption = "Move File(s)",
     .boxCaption = "Move File(s)",
     .rule = editor::CommandRule::Never},
    {.id = ids::ScriptWindowPosition1,
     .menuCaption = "Script Window Position...",
     .contextCaption = "Script Window Position",
     .boxCaption = "Script Window Position",
     .boxRepeats = true,
     .handler = ScriptWindowPosition1Click},
    {.id = ids::Menu1,
     .menuCaption = "Menu",
     .contextCaption = "Menu",
     .boxCaption = "Menu",
     .inPromptMenu = true,
     .handler = PromptMenu},
    {.id = ids::On1,
     .menuCaption = "On",
     .contextCaption = "On",
     .boxCaption = "On",
     .inPromptMenu = true,
     .handler = PromptOn},
    {.id = ids::Off1,
     .menuCaption = "Off",
     .contextCaption = "Off",
     .boxCaption = "Off",
     .inPromptMenu = true,
     .handler = PromptOff},
    {.id = ids::ShowErrorsOnOff1,
     .menuCaption = "Show Errors On/Off",
     .contextCaption = "Show Errors On/Off",
     .boxCaption = "Show Errors On/Off",
     .boxRepeats = true,
     .handler = ShowErrors},
    {.id = ids::NetworkConnect2,
     .menuCaption = "Network Connect...",
     .contextCaption = "Network Connect",
     .boxCaption = "Network Connect",
     .boxRepeats = true,
     .handler = NetworkConnect2Click},
    {.id = ids::NetworkCapture2,
     .menuCaption = "Network Capture...",
     .contextCaption = "Network Capture",
     .boxCaption = "Network Capture",
     .boxRepeats = true,
     .handler = NetworkCapture2Click},
    {.id = ids::ShutDown2,
     .menuCaption = "Shut Down",
     .contextCaption = "Shut Down",
     .boxCaption = "Shut Down",
     .boxRepeats = true,
     .handler = ShutDown},
    {.id = ids::LogOff1,
     .menuCaption = "Log Off",
     .contextCaption = "Log Off",
     .boxCaption = "Log Off",
     .boxRepeats = true,
     .handler = LogOff},
    {.id = ids::RestartComputer1,
     .menuCaption = "Restart Computer",
     .contextCaption = "Restart Computer",
     .boxCaption = "Restart Computer",
     .boxRepeats = true,
     .handler = RestartComputer},
    {.id = ids::ChangeSystemDate2,
     .menuCaption = "Change System &Date...",
     .contextCaption = "Change System &Date...",
     .boxCaption = "Change System Date",
     .boxRepeats = true,
     .handler = ChangeSystemDate2Click},
    {.id = ids::CloseProgram1,
     .menuCaption = "Close Program...",
     .contextCaption = "Close Program",
     .boxCaption = "Close Program",
     .boxRepeats = true,
     .handler = CloseProgram1Click},
    {.id = ids::MinimizeProgram1,
     .menuCaption = "Minimize Program...",
     .contextCaption = "Minimize Program",
     .boxCaption = "Minimize Program",
     .boxRepeats = true,
     .handler = MinimizeProgram1Click},
    {.id = ids::SendkeystoProgram1,
     .menuCaption = "&Sendkeys to Program...",
     .contextCaption = "&Sendkeys to Program...",
     .boxCaption = "Sendkeys to Program",
     .handler = SendkeystoProgram1Click},
    {.id = ids::EnableDisable1,
     .menuCaption = "Enable && Disable",
     .contextCaption = "Enable && Disable",
     .boxCaption = "Enable && Disable",
     .handler = EnableDisable1Click},
};

// A command the rules can offer has something to run.
constexpr bool EveryOfferedCommandRuns() {
    // Runs at compile time over the whole table. MoveFiles1 is the one row without a handler, and
    // it passes only because its rule is Never.
    for (const AddCommand& command : Commands) {
        if (command.rule != editor::CommandRule::Never && command.handler == nullptr) {
            return false;
        }
    }
    return true;
}
static_assert(EveryOfferedCommandRuns(), "an Add command without a handler is never offered");

// Indexed by RowEditor; None and Toggle stay empty.
constexpr auto RowEditHandlers = [] {
    // Sized up to Toggle's value and value-initialized, so every kind not set below, None and
    // Toggle among them, holds a null handler.
    std::array<RowEditHandler, static_cast<std::size_t>(editor::RowEditor::Toggle) + 1> table{};
    // Indexes by the enumerator's numeric value, so each set call fills the slot that
    // RowEditHandlerFor will read.
    const auto set = [&table](editor::RowEditor editor, RowEditHandler handler) {
        table[static_cast<std::size_t>(editor)] = handler;
    };
    set(editor::RowEditor::RunProgram, EditRunProgram);
    set(editor::RowEditor::CopyFiles, EditCopy);
    set(editor::RowEditor::RenameFile, EditRename);
    set(editor::RowEditor::DeleteFiles, EditDelete);
    set(editor::RowEditor::CloseProgram, EditCloseScript);
    set(editor::RowEditor::MinimizeProgram, EditMinimizeScript);
    set(editor::RowEditor::RunScript, EditRunScript);
    set(editor::RowEditor::Wait, EditWait);
    set(editor::RowEditor::Locate, EditLocate);
    set(editor::RowEditor::SendKeys, EditSendkeys);
    set(editor::RowEditor::EnableDisable, EditEnableDisable);
    set(editor::RowEditor::ConnectDrive, EditConnectScript);
    set(editor::RowEditor::CapturePort, EditCaptureScript);
    set(editor::RowEditor::Date, EditDate);
    set(editor::RowEditor::MenuDialog, MenuButtonClick);
    set(editor::RowEditor::ChangeDesktop, EditChangeDesktop);
    return table;
}();

} // namespace

// A span over the static array, valid for the whole program, in the table's order.
std::span<const AddCommand> AddCommands() {
    return Commands;
}

// Returns the first row with the ID, or nullptr when no row has it.
const AddCommand* FindAddCommand(int id) {
    for (const AddCommand& command : Commands) {
        if (command.id == id) {
            return &command;
        }
    }
    return nullptr;
}

std::optional<std::string> FocusedCommand(const editor::ScriptDocument& document) {
    const int focused = document.FocusedRow();
    // Rows at CommandCount and beyond are not commands. With 3 commands, a focus of 3 lands on the
    // end row and -1 means none, and both give nothing.
    if (focused < 0 || focused >= static_cast<int>(document.CommandCount())) {
        return std::nullopt;
    }
    return document.Rows()[static_cast<std::size_t>(focused)].Command;
}

RowEditHandler RowEditHandlerFor(editor::RowEditor editor) {
    const auto index = static_cast<std::size_t>(editor);
    // Kinds past the table give nullptr as well as the unset ones, so callers test for null in
    // every case.
    return index < RowEditHandlers.size() ? RowEditHandlers[index] : nullptr;
}

const MainCommand* FindMainCommand(std::span<const MainCommand> table, int id) {
    // The same linear, first-match search, over whatever table the caller passes in.
    for (const MainCommand& command : table) {
        if (command.id == id) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace qv::win32
