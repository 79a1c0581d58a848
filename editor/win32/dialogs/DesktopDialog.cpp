/*
 * Builds the "Change Desktop" form from a control table, keeps a DesktopModel and its controls in
 * step, and paints the chosen bitmap into an owner-drawn frame. Each handler follows the same
 * order: Pull reads the radio choice into the model, a model method reacts, then Push rewrites
 * every control from the model. Push sets pushing_ while it works, so OnCommand ignores the
 * notifications the controls raise as they are rewritten. The two entry points create the Win32
 * path probe and wallpaper services as locals, so they live until AddThrough or EditThrough
 * returns.
 */
#include "editor/win32/dialogs/DesktopDialog.h"

#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/services/DialogServices.h"

#include <algorithm>

namespace qv::win32 {
namespace {

// The radio buttons and Try start disabled in the table; the first Push sets their real state from
// the model.
constexpr ControlSpec ChangeDesktopControls[] = {
    {ids::Label2, ControlKind::Label, 12, 15, 40, 16, "File : "},
    {ids::Edit1, ControlKind::Edit, 56, 12, 262, 22, "", ES_AUTOHSCROLL, false, WS_EX_CLIENTEDGE},
    {ids::Edit1Browse, ControlKind::Button, 322, 12, 26, 22, "..."},
    {ids::imgDesktop, ControlKind::OwnerDrawn, 12, 44, 336, 160, nullptr, 0, false,
     WS_EX_CLIENTEDGE},
    {ids::CheckBox1, ControlKind::CheckBox, 12, 212, 160, 18, "Other Options", WS_GROUP},
    {ids::RadioButton1, ControlKind::RadioButton, 28, 234, 240, 18, "Random in this Directory",
     WS_GROUP | WS_DISABLED},
    {ids::RadioButton2, ControlKind::RadioButton, 28, 254, 240, 18,
     "Random in the Windows Directory", WS_DISABLED},
    {ids::Button1, ControlKind::Button, 12, 284, 75, 25, "&Try", WS_GROUP | WS_DISABLED},
    {ids::OkButton, ControlKind::DefaultButton, 111, 284, 75, 25, "&Ok"},
    {ids::CancelButton, ControlKind::Button, 192, 284, 75, 25, "Cance&l"},
    {ids::cmdHelp, ControlKind::Button, 273, 284, 75, 25, "&Help"},
};

FormSpec ChangeDesktopSpec() {
    FormSpec spec = CommandDialogSpec(ids::ChangeDesktopClass, editor::DesktopCaption, 360, 319,
                                      ChangeDesktopControls, ids::Edit1);
    spec.defaultButton = ids::OkButton;
    spec.cancelButton = ids::CancelButton;
    return spec;
}

} // namespace

// If the base window was not created, the constructor stops before it touches any control;
// otherwise an edited row's command fills the model before the first Push.
TfrmChangeDesktop::TfrmChangeDesktop(MessageLoop& loop, HWND owner, editor::PathProbe& paths,
                                     editor::WallpaperPort& wallpaper,
                                     std::optional<std::string_view> command)
    : CommandDialog(loop, ChangeDesktopSpec(), owner, editor::DesktopHelpTopic),
      model_(paths, wallpaper) {
    if (!IsAlive()) {
        return;
    }
    if (command) {
        model_.FromLine(*command);
    }
    Push();
}

void TfrmChangeDesktop::Pull() {
    model_.RandomHere = IsChecked(Control(ids::RadioButton1));
}

void TfrmChangeDesktop::Push() {
    pushing_ = true;
    ShowText(Control(ids::Edit1), model_.Edit1);
    ShowCheck(Control(ids::CheckBox1), model_.CheckBox1);
    ShowCheck(Control(ids::RadioButton1), model_.RandomHere);
    ShowCheck(Control(ids::RadioButton2), !model_.RandomHere);
    Control(ids::RadioButton1).Enable(model_.RadioButton1Enabled);
    Control(ids::RadioButton2).Enable(model_.RadioButton2Enabled);
    ShowText(Control(ids::Button1), model_.Button1Caption);
    Control(ids::Button1).Enable(model_.Button1Enabled);
    Control(ids::OkButton).Enable(model_.OkEnabled());
    // Comparing paths keeps the file from being read again on every Push. previewPath_ starts
    // empty, so an empty Preview at first loads nothing. A failed LoadImageA leaves a null handle,
    // and DrawPreview then paints only the background.
    if (model_.Preview != previewPath_) {
        previewPath_ = model_.Preview;
        preview_.Reset(previewPath_.empty() ? nullptr
                                            : static_cast<HBITMAP>(::LoadImageA(
                                                  nullptr, previewPath_.c_str(), IMAGE_BITMAP, 0, 0,
                                                  LR_LOADFROMFILE)));
        Control(ids::imgDesktop).Invalidate();
    }
    pushing_ = false;
}

// The bitmap as large as the frame allows, its proportions kept, in the frame's middle.
void TfrmChangeDesktop::DrawPreview(const DRAWITEMSTRUCT& item) const {
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(COLOR_BTNFACE));
    // A missing bitmap, one GetObjectA cannot describe, or a zero size stops after the fill, which
    // also keeps the MulDiv divisors nonzero.
    BITMAP bitmap{};
    if (!preview_ || ::GetObjectA(preview_.Get(), sizeof(bitmap), &bitmap) == 0 ||
        bitmap.bmWidth <= 0 || bitmap.bmHeight <= 0) {
        return;
    }
    const int frameWidth = item.rcItem.right - item.rcItem.left;
    const int frameHeight = item.rcItem.bottom - item.rcItem.top;
    // Fit to the width first, then to the height if that is too tall. For an 800x600 bitmap in a
    // 336x160 frame: height = 600*336/800 = 252 > 160, so height = 160 and width = 800*160/600 =
    // 213, drawn 61 pixels in from the left.
    int width = frameWidth;
    int height = ::MulDiv(bitmap.bmHeight, frameWidth, bitmap.bmWidth);
    if (height > frameHeight) {
        height = frameHeight;
        width = ::MulDiv(bitmap.bmWidth, frameHeight, bitmap.bmHeight);
    }
    // The bitmap is selected into a memory DC so it can be stretched, and the old object goes back
    // before the DC is deleted.
    HDC memory = ::CreateCompatibleDC(item.hDC);
    HGDIOBJ old = ::SelectObject(memory, preview_.Get());
    ::SetStretchBltMode(item.hDC, HALFTONE);
    ::StretchBlt(item.hDC, item.rcItem.left + (frameWidth - width) / 2,
                 item.rcItem.top + (frameHeight - height) / 2, std::max(width, 1),
                 std::max(height, 1), memory, 0, 0, bitmap.bmWidth, bitmap.bmHeight, SRCCOPY);
    ::SelectObject(memory, old);
    ::DeleteDC(memory);
}

void TfrmChangeDesktop::OnCommand(int id, int code) {
    // Controls changed by Push send notifications that must not reach the model again.
    if (pushing_) {
        return;
    }
    // Cancel calls FormClose before CancelOrHelp handles the button, just as OK calls it before
    // Finish.
    if (id == ids::CancelButton) {
        model_.FormClose();
    }
    if (CancelOrHelp(id)) {
        return;
    }
    if (id == ids::Edit1) {
        // Pull comes first so the model holds the current radio choice when it handles the new
        // path.
        if (code == EN_CHANGE) {
            Pull();
            model_.Edit1Change(Control(ids::Edit1).Text());
            Push();
        }
        return;
    }
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case ids::Edit1Browse:
        if (const std::optional<std::string> file =
                BrowseForFile(Handle(), editor::DesktopBrowseFilter, model_.Edit1)) {
            Pull();
            model_.Edit1Change(*file);
            Push();
        }
        break;
    case ids::CheckBox1:
        Pull();
        model_.CheckBox1Click(IsChecked(Control(ids::CheckBox1)));
        Push();
        break;
    case ids::RadioButton1:
        model_.RadioButton1Click();
        Push();
        break;
    case ids::RadioButton2:
        model_.RadioButton2Click();
        Push();
        break;
    case ids::Button1:
        model_.Button1Click();
        Push();
        break;
    // OK reads the controls again and closes only if the model still allows it; otherwise the
    // click does nothing.
    case ids::OkButton:
        Pull();
        if (model_.OkEnabled()) {
            model_.FormClose();
            Finish(true);
        }
        break;
    default:
        break;
    }
}

LRESULT TfrmChangeDesktop::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the preview frame is drawn here, and TRUE marks the item as drawn; every other message
    // goes to the base dialog.
    if (message == WM_DRAWITEM && wParam == static_cast<WPARAM>(ids::imgDesktop)) {
        DrawPreview(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return Dialog::HandleMessage(message, wParam, lParam);
}

std::optional<std::string> ChangeDesktop1Click(CommandContext& context) {
    Win32PathProbe paths;
    Win32Wallpaper wallpaper;
    return AddThrough<TfrmChangeDesktop>(context, paths, wallpaper);
}

void EditChangeDesktop(CommandContext& context) {
    Win32PathProbe paths;
    Win32Wallpaper wallpaper;
    EditThrough<TfrmChangeDesktop>(context, paths, wallpaper);
}

} // namespace qv::win32
