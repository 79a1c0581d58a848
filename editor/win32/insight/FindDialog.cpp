/*
 * Shows a small modal box that returns the text to search for. The constructor shows the last
 * search text fully selected. UpdateButtons enables Find Next only while the field is non-empty,
 * and OnCommand turns Find Next into the typed text and Cancel into no value.
 */
#include "editor/win32/insight/FindDialog.h"

#include "editor/core/document/FindText.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/services/RowIcons.h"

namespace qv::win32 {
namespace {

constexpr ControlSpec Controls[] = {
    {ids::FindWhatLabel, ControlKind::Label, 8, 12, 70, 16, "Find what:"},
    {ids::FindWhat, ControlKind::Edit, 80, 8, 220, 22, "", ES_AUTOHSCROLL, false, WS_EX_CLIENTEDGE},
    {ids::FindOK, ControlKind::DefaultButton, 312, 7, 80, 25, "&Find Next"},
    {ids::FindCancel, ControlKind::Button, 312, 38, 80, 25, "Cancel"},
};

FormSpec FindSpec() {
    return {.className = ids::FindFrmClass,
            .title = editor::FindFrmCaption.data(),
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
            .exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
            .width = 400,
            .height = 71,
            .controls = Controls,
            .defaultButton = ids::FindOK,
            .cancelButton = ids::FindCancel,
            .initialFocus = ids::FindWhat,
            .placement = Placement::CentreOverOwner,
            .icon = EditorClassIcon()};
}

} // namespace

TfrmFind::TfrmFind(MessageLoop& loop, HWND owner, const std::string& text)
    : Dialog(loop, FindSpec(), owner, std::nullopt) {
    if (!IsAlive()) {
        return;
    }
    const Window what = Control(ids::FindWhat);
    what.SetText(text);
    // Selecting the whole text (0 to -1) means typing replaces the previous search instead of
    // adding to it.
    what.Send(EM_SETSEL, 0, -1);
    // Find Next starts disabled when the previous search text was empty.
    UpdateButtons();
    Place();
}

TfrmFind::~TfrmFind() {
    // The window is destroyed while the derived object still exists.
    Destroy();
}

// Nothing to look for, nothing to press.
void TfrmFind::UpdateButtons() {
    Control(ids::FindOK).Enable(!Control(ids::FindWhat).Text().empty());
}

void TfrmFind::OnCommand(int id, int code) {
    switch (id) {
    case ids::FindWhat:
        if (code == EN_CHANGE) {
            UpdateButtons();
        }
        break;
    case ids::FindOK:
        // Read again at the moment of pressing, so an empty field never finishes the dialog, even
        // through the default button.
        if (const std::string text = Control(ids::FindWhat).Text(); !text.empty()) {
            Finish(text);
        }
        break;
    case ids::FindCancel:
        // No value tells the caller that there is nothing to search for.
        Finish(std::nullopt);
        break;
    default:
        break;
    }
}

} // namespace qv::win32
