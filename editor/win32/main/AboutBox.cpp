/*
 * Shows the About box: product name, version text and an owner-drawn program picture. The
 * constructor fills the version, makes the product font and places the window, but only when the
 * window exists. OnDpiApplied rebuilds the larger product font for the current DPI and hands it to
 * the label. Escape is routed to the same OK button, so closing always finishes with true.
 */
#include "editor/win32/main/AboutBox.h"

#include "editor/win32/ControlIds.h"
#include "editor/win32/services/RowIcons.h"

#include "common/Version.h"

#include <string>

namespace qv::win32 {
namespace {

constexpr ControlSpec Controls[] = {
    {ids::AboutImage, ControlKind::OwnerDrawn, 16, 16, 48, 48, ""},
    {ids::AboutProduct, ControlKind::Label, 80, 18, 200, 26, "Quorvel Developer"},
    {ids::AboutVersion, ControlKind::Label, 80, 48, 200, 18, ""},
    {ids::AboutOK, ControlKind::DefaultButton, 108, 84, 80, 25, "OK"},
};

} // namespace

TfrmAbout::TfrmAbout(MessageLoop& loop, HWND owner)
    : Dialog(loop,
             {.className = ids::AboutFrmClass,
              .title = AboutFrmTitle,
              .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
              .exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
              .width = 296,
              .height = 120,
              .controls = Controls,
              .defaultButton = ids::AboutOK,
              .cancelButton = ids::AboutOK,
              .placement = Placement::CentreOverOwner,
              .icon = EditorClassIcon()},
             owner, true) {
    if (IsAlive()) {
        Control(ids::AboutVersion).SetText("Quorvel Version : " + std::string(ProductShortVersion));
        // Called once by hand so that the font exists before the first Place; later DPI changes
        // call it through the base class.
        OnDpiApplied();
        Place();
    }
}

TfrmAbout::~TfrmAbout() {
    Destroy();
}

void TfrmAbout::OnDpiApplied() {
    // productFont_ owns the font and must outlive its use by the label, which WM_SETFONT does not
    // give ownership to.
    productFont_ = CreateMessageFont(Dpi(), true, 16);
    Control(ids::AboutProduct).Send(WM_SETFONT, reinterpret_cast<WPARAM>(productFont_.Get()), TRUE);
}

void TfrmAbout::OnCommand(int id, int) {
    if (id == ids::AboutOK) {
        Finish(true);
    }
}

LRESULT TfrmAbout::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the picture control is owner-drawn; other WM_DRAWITEM messages go to the base dialog.
    if (message == WM_DRAWITEM && wParam == static_cast<WPARAM>(ids::AboutImage)) {
        DrawProgramPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return Dialog::HandleMessage(message, wParam, lParam);
}

} // namespace qv::win32
