/*
 * Declares the send-keys dialog over a SendKeysModel, whose window lister supplies the title list.
 * Also declares the two entry points that add or edit a SENDKEYS line.
 */
#pragma once
// TfrmSendkeys, "Sendkeys to Program": the SENDKEYS line, a window title and the keys to send.
#include "common/win32/Form.h"
#include "editor/core/dialogs/SendKeysModel.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/main/CommandTable.h"

#include <optional>
#include <string_view>

namespace qv::win32 {

class TfrmSendkeys : public CommandDialog {
  public:
    TfrmSendkeys(MessageLoop& loop, HWND owner, editor::WindowLister& windows,
                 std::optional<std::string_view> command);

    editor::SendKeysModel& Model() { return model_; }

  protected:
    void OnCommand(int id, int code) override;
    void OnActivated() override;

  private:
    void FillList();
    void Pull();
    void Button1Click();

    editor::SendKeysModel model_;
    // Set on the first activation, so focus is chosen only once.
    bool activated_ = false;
};

std::optional<std::string> SendkeystoProgram1Click(CommandContext& context);
void EditSendkeys(CommandContext& context);

} // namespace qv::win32
