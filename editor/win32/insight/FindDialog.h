#pragma once
// TfrmFind, "Find": the text to look for. Its result is the text on "Find Next", nothing on
// Cancel; the main window does the finding (editor/core/document/FindText.h).
#include "common/win32/Form.h"

#include <optional>
#include <string>

namespace qv::win32 {

class TfrmFind : public Dialog<std::optional<std::string>> {
  public:
    // Centred over `owner`, holding the last text looked for.
    TfrmFind(MessageLoop& loop, HWND owner, const std::string& text);
    ~TfrmFind() override;

  protected:
    void OnCommand(int id, int code) override;

  private:
    void UpdateButtons();
};

} // namespace qv::win32
