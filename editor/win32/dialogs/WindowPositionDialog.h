/*
 * Declares TSelWindow, a CommandDialog that keeps its state in an editor::LocateModel and exposes
 * it through Model(). It also declares the two command-table entry points: one adds a line and
 * returns it as an optional string, and the other edits an existing line.
 */
#pragma once
// TSelWindow, "Locate Quorvel Window": the LOCATE line that places the interpreter's window.
#include "common/win32/Form.h"
#include "editor/core/dialogs/LocateModel.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/main/CommandTable.h"

#include <optional>
#include <string_view>

namespace qv::win32 {

class TSelWindow : public CommandDialog {
  public:
    TSelWindow(MessageLoop& loop, HWND owner, std::optional<std::string_view> command);

    editor::LocateModel& Model() { return model_; }

  protected:
    void OnCommand(int id, int code) override;

  private:
    void Push();

    editor::LocateModel model_;
};

std::optional<std::string> ScriptWindowPosition1Click(CommandContext& context);
void EditLocate(CommandContext& context);

} // namespace qv::win32
