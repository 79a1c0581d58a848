/*
 * Runs a one-page import wizard with a drawn picture beside a list of the model's entry texts.
 * Double-clicks and typed characters on the list go to the model through PreviewMessage and
 * OnCommand, and ShowEntry rewrites the row the model changed. Finish applies the model to the
 * document, shows any errors and a warning about moved links, then ends the dialog with true;
 * Cancel ends it with false. F1 opens the help topic from anywhere in the dialog.
 */
#include "editor/win32/installation/ImportWizardDialog.h"

#include "common/win32/Controls.h"
#include "common/win32/Gdi.h"
#include "common/win32/MessageBox.h"
#include "common/win32/Owners.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/services/HelpTopics.h"
#include "editor/win32/services/RowIcons.h"

#include <algorithm>

namespace qv::win32 {
namespace {

constexpr ControlSpec Controls[] = {
    {ids::WizardImage, ControlKind::OwnerDrawn, 12, 12, 132, 268, ""},
    {ids::WizardHeading, ControlKind::Label, 156, 12, 312, 20, editor::ImportWizardHeading.data()},
    {ids::ListBox1, ControlKind::ListBox, 156, 36, 312, 208, "",
     WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS, false, WS_EX_CLIENTEDGE},
    {ids::cmdHelp, ControlKind::Button, 156, 255, 75, 25, "&Help"},
    {ids::cmdCancel, ControlKind::Button, 312, 255, 75, 25, "Cance&l"},
    {ids::cmdFinish, ControlKind::DefaultButton, 393, 255, 75, 25, "&Finish"},
};

// The wizard's picture, drawn rather than loaded: a start menu's column of programs, three of
// them lifted out by an arrow towards a script page.
void DrawWizardPicture(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    const RECT area = item.rcItem;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // This draws a vertical gradient with shade 0 at the top and 255 in the last row. For example,
    // with a height of 268, row 267 gives 267 × 255 / 267 = 255. A height of 1 uses a divisor of
    // 1, which avoids dividing by zero.
    for (int y = 0; y < height; ++y) {
        const int shade = y * 255 / (height > 1 ? height - 1 : 1);
        const RECT band{area.left, area.top + y, area.right, area.top + y + 1};
        // One brush is made per row and held by UniqueBrush only for that row.
        UniqueBrush brush(::CreateSolidBrush(RGB(16, 48 + shade / 4, 96 + shade / 2)));
        ::FillRect(dc, &band, brush.Get());
    }
    const auto box = [&](int left, int top, int right, int bottom, COLORREF colour) {
        UniqueBrush brush(::CreateSolidBrush(colour));
        // Coordinates are given on a 132 × 268 grid, the control's size in the table, and scaled
        // to the real item. For example, x = 14 on an item 264 wide lands 28 pixels in.
        const RECT rect{area.left + left * width / 132, area.top + top * height / 268,
                        area.left + right * width / 132, area.top + bottom * height / 268};
        ::FillRect(dc, &rect, brush.Get());
    };
    // The column of start-up entries; the marked ones are light.
    for (int i = 0; i < 6; ++i) {
        // Rows are 22 units apart starting at 24, so the sixth row covers 134 to 150.
        const int top = 24 + i * 22;
        const bool marked = i == 1 || i == 2 || i == 4;
        box(14, top, 30, top + 16, marked ? RGB(255, 214, 64) : RGB(120, 150, 190));
        box(36, top + 4, 64, top + 12, marked ? RGB(240, 240, 240) : RGB(150, 170, 200));
    }
    // The arrow down to the script.
    box(62, 160, 70, 196, RGB(255, 214, 64));
    for (int step = 0; step < 10; ++step) {
        // The arrowhead narrows by one unit every two steps: step 0 spans 56 to 76 and step 9
        // spans 60 to 72.
        box(56 + step / 2, 196 + step, 76 - step / 2, 197 + step, RGB(255, 214, 64));
    }
    // The script page with its lines.
    box(30, 212, 102, 256, RGB(250, 250, 250));
    for (int line = 0; line < 4; ++line) {
        // The last line ends at 78 instead of 94, like the short end of a paragraph.
        box(38, 218 + line * 9, line == 3 ? 78 : 94, 222 + line * 9, RGB(40, 80, 140));
    }
}

} // namespace

TfrmMain::TfrmMain(MessageLoop& loop, HWND owner, editor::InstallPorts ports,
                   editor::ScriptDocument& document)
    : Dialog(loop,
             {.className = ids::ImportWizardFrmClass,
              .title = editor::ImportWizardCaption.data(),
              .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
              .exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
              .width = 480,
              .height = 292,
              .controls = Controls,
              .defaultButton = ids::cmdFinish,
              .cancelButton = ids::cmdCancel,
              .initialFocus = ids::ListBox1,
              .placement = Placement::CentreOverOwner,
              .icon = EditorClassIcon()},
             owner, false),
      model_(ports), document_(document) {
    // Controls are filled only if the window exists.
    if (IsAlive()) {
        FormCreate();
    }
}

TfrmMain::~TfrmMain() {
    Destroy();
}

void TfrmMain::FormCreate() {
    ListBox list = Control<ListBox>(ids::ListBox1);
    // Rows are added in model order, so a list index is a model index.
    const std::vector<std::string> texts = model_.Texts();
    list.SetItems(texts);
    // Room to scroll sideways to the end of a long command line.
    int widest = 0;
    {
        // The block releases the DC and deselects the font before the list's extent is changed.
        WindowDC dc(list.Handle());
        SelectedObject font(dc.Get(), Font());
        for (const std::string& text : texts) {
            SIZE size{};
            ::GetTextExtentPoint32A(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
            widest = std::max(widest, static_cast<int>(size.cx));
        }
    }
    list.Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8));
    // The starting selection comes from the model.
    list.Select(model_.Selected());
    Control(ids::cmdFinish).Enable(model_.FinishEnabled());
    Place();
}

void TfrmMain::PullSelection() {
    const int selected = Control<ListBox>(ids::ListBox1).Selected();
    // A negative index means no row is chosen, and the model then keeps its previous selection.
    if (selected >= 0) {
        model_.Select(selected);
    }
}

void TfrmMain::ShowEntry(bool changed) {
    ListBox list = Control<ListBox>(ids::ListBox1);
    const int selected = model_.Selected();
    // Only a row the model reports as changed is rewritten, and only if its index is in range.
    // Delete and Insert replace its text, and redraw is off so the row does not flicker between
    // the two steps.
    if (changed && selected >= 0 && selected < list.Count()) {
        list.Send(WM_SETREDRAW, FALSE);
        list.Delete(selected);
        list.Insert(selected, model_.Text(static_cast<std::size_t>(selected)));
        list.Send(WM_SETREDRAW, TRUE);
        list.Invalidate();
    }
    // The entry stays selected.
    list.Select(selected);
    // Finish is enabled or disabled after every change, as the model decides.
    Control(ids::cmdFinish).Enable(model_.FinishEnabled());
}

void TfrmMain::ListBox1DblClick() {
    // The selection is pulled first so the model acts on the row the user sees.
    PullSelection();
    ShowEntry(model_.DoubleClick());
}

void TfrmMain::ListBox1KeyPress(char key) {
    PullSelection();
    ShowEntry(model_.KeyPress(key).changed);
}

void TfrmMain::cmdFinishClick() {
    // Checked again because Enter reaches this through the default button.
    if (!model_.FinishEnabled()) {
        return;
    }
    // Each error gets its own box, and the dialog still ends with true after errors.
    const editor::ImportOutcome outcome = model_.Finish(document_);
    for (const std::string& error : outcome.errors) {
        ShowError(Handle(), error);
    }
    if (!outcome.linksMoved.empty()) {
        ShowMessage(Handle(), outcome.linksMoved, MB_OK | MB_ICONWARNING);
    }
    Finish(true);
}

void TfrmMain::cmdHelpClick() {
    OpenHelpTopic(Handle(), std::string(editor::ImportWizardHelpTopic));
}

void TfrmMain::OnCommand(int id, int code) {
    switch (id) {
    case ids::ListBox1:
        if (code == LBN_DBLCLK) {
            ListBox1DblClick();
        } else if (code == LBN_SELCHANGE) {
            PullSelection();
        }
        break;
    case ids::cmdFinish:
        cmdFinishClick();
        break;
    case ids::cmdCancel:
        // Cancel ends the dialog without calling model_.Finish, so nothing is applied to the
        // document.
        Finish(false);
        break;
    case ids::cmdHelp:
        cmdHelpClick();
        break;
    default:
        break;
    }
}

bool TfrmMain::PreviewMessage(MSG& message) {
    // Typed characters reach the model, never the list: no type-ahead moves the selection.
    if (message.message == WM_CHAR && message.hwnd == Control(ids::ListBox1).Handle()) {
        // Returning true consumes the character, so the list box never sees it.
        ListBox1KeyPress(static_cast<char>(message.wParam));
        return true;
    }
    // F1 is caught from any control in the dialog and consumed.
    if (message.message == WM_KEYDOWN && message.wParam == VK_F1) {
        cmdHelpClick();
        return true;
    }
    return false;
}

LRESULT TfrmMain::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam of WM_DRAWITEM is the control id; TRUE tells the system the item has been drawn.
    if (message == WM_DRAWITEM && wParam == static_cast<WPARAM>(ids::WizardImage)) {
        DrawWizardPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    }
    return Dialog::HandleMessage(message, wParam, lParam);
}

} // namespace qv::win32
