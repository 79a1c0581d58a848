/*
 * Runs the Options dialog. Every control of both pages sits directly on the dialog, over the tab
 * strip, and the selected tab only decides which set is visible. Those controls are coloured with
 * a colour sampled from the strip's own painted page. The Load and Unload buttons follow whether
 * the add-in's window exists: this is checked once at creation and then on each tick of a timer
 * that lives from FormCreate until the destructor. OK copies the three check boxes into the model,
 * runs its Ok, shows any failures and closes with true.
 */
#include "editor/win32/installation/OptionsDialog.h"

#include "common/win32/Controls.h"
#include "common/win32/Gdi.h"
#include "common/win32/MessageBox.h"
#include "editor/core/installation/FileTypes.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/services/HelpTopics.h"
#include "editor/win32/services/RowIcons.h"

#include <shellapi.h>

#include <algorithm>
#include <array>

namespace qv::win32 {
namespace {

// The labels and the frame of the "Netlyre" page need no names outside this window.
enum : int { GroupBox1 = 1790, Label3, Label4, Label5, Label6, Label7 };
// The timer's ID, shared by SetTimer in FormCreate, the WM_TIMER branch in HandleMessage and
// KillTimer in the destructor.
constexpr UINT_PTR Timer1 = 1;

// The positions of both pages' controls overlap on purpose, because only one set is visible at a
// time. Any control added here for a page must also go into GeneralPage or NetlyrePage.
constexpr ControlSpec Controls[] = {
    {ids::PageControl1, ControlKind::TabControl, 8, 8, 384, 244, ""},
    // "General"
    {ids::AutoLoad, ControlKind::CheckBox, 24, 48, 352, 20,
     "Auto Load Quorvel Interpetor when Windows Starts"},
    {ids::SetFile, ControlKind::Button, 24, 82, 160, 25, "Set &File Associations"},
    {Label7, ControlKind::Label, 24, 128, 170, 18, "Clear Last Used File List : "},
    {ids::ClearList, ControlKind::Button, 196, 124, 75, 25, "&Clear"},
    {ids::chkWin98, ControlKind::CheckBox, 24, 166, 200, 20, "Shaded Title Bar"},
    // "Netlyre"
    {GroupBox1, ControlKind::GroupBox, 20, 40, 360, 122, "Use Dialup Specific Scripts", 0, true},
    {Label3, ControlKind::Label, 32, 60, 336, 32,
     "Use this to Run a different script depending on what Dialup Networking Item you use.", 0,
     true},
    {Label4, ControlKind::Label, 32, 94, 60, 16, "E.G.", 0, true},
    {Label5, ControlKind::Label, 32, 112, 336, 30,
     "My Connection is the Dialup Networking Item. So create two scripts. Called ", 0, true},
    {Label6, ControlKind::Label, 32, 142, 336, 16, "My Connection On & My Connection Off", 0, true},
    {ids::Auto, ControlKind::CheckBox, 24, 172, 352, 20,
     "Auto Load Netlyre Add-in when Windows Starts", 0, true},
    {ids::Load, ControlKind::Button, 24, 206, 160, 25, "Load Netlyre Add-In", 0, true},
    {ids::UnloadINT, ControlKind::Button, 196, 206, 160, 25, "Unload Netlyre Add-In", 0, true},
    // The dialog's buttons
    {ids::OptionsCancel, ControlKind::Button, 155, 262, 75, 25, "Cancel"},
    {ids::OptionsOK, ControlKind::DefaultButton, 236, 262, 75, 25, "&OK"},
    {ids::OptionsHelp, ControlKind::Button, 317, 262, 75, 25, "&Help"},
};

// ShowPage and IsPageControl both read these two lists. A page control left out of them stays
// visible on both pages and keeps the dialog's face colour.
constexpr std::array<int, 5> GeneralPage{ids::AutoLoad, ids::SetFile, Label7, ids::ClearList,
                                         ids::chkWin98};
constexpr std::array<int, 8> NetlyrePage{GroupBox1, Label3,    Label4,    Label5,
                                         Label6,    ids::Auto, ids::Load, ids::UnloadINT};

// A linear search over the 13 IDs of the two lists, run for each WM_CTLCOLOR message a control
// sends.
bool IsPageControl(int id) {
    return std::find(GeneralPage.begin(), GeneralPage.end(), id) != GeneralPage.end() ||
           std::find(NetlyrePage.begin(), NetlyrePage.end(), id) != NetlyrePage.end();
}

// Finds a top-level window by the add-in's title; a null result is read as "the add-in is not
// running" by LoadClick, UnloadINTClick and Timer1Timer.
HWND AddInWindow() {
    return ::FindWindowA(nullptr, editor::AddInWindowTitle.data());
}

} // namespace

// model_ takes the same ports as ports_. SetFileClick uses ports_ directly, outside the model.
TfrmOptions::TfrmOptions(MessageLoop& loop, HWND owner, editor::InstallPorts ports,
                         editor::ScriptDocument& document)
    : Dialog(loop,
             {.className = ids::OptionsFrmClass,
              .title = editor::OptionsCaption.data(),
              .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
              .exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
              .width = 400,
              .height = 296,
              .controls = Controls,
              .defaultButton = ids::OptionsOK,
              .cancelButton = ids::OptionsCancel,
              .initialFocus = ids::PageControl1,
              .placement = Placement::CentreOnScreen,
              .icon = EditorClassIcon()},
             owner, false),
      ports_(ports), model_(ports), document_(document) {
    // FormCreate touches the controls and sets the timer, so it runs only when the window was
    // actually created.
    if (IsAlive()) {
        FormCreate();
    }
}

// The timer exists only on a live window, and it is killed before Destroy so that no tick arrives
// during teardown.
TfrmOptions::~TfrmOptions() {
    if (IsAlive()) {
        ::KillTimer(Handle(), Timer1);
    }
    Destroy();
}

// The order matters. The tabs exist before PageColour samples the strip's page. The buttons are
// set before the first tick. ShowPage(0) hides the Netlyre controls before Place shows the dialog.
void TfrmOptions::FormCreate() {
    TabControl pages = Control<TabControl>(ids::PageControl1);
    pages.AddTab("General");
    pages.AddTab("Netlyre");
    PageColour();
    const editor::OptionsFields& fields = model_.Fields();
    Control<Button>(ids::chkWin98).SetChecked(fields.win98);
    Control<Button>(ids::Auto).SetChecked(fields.addInAutoLoad);
    Control<Button>(ids::AutoLoad).SetChecked(fields.autoLoad);
    Control(ids::ClearList).Enable(model_.ClearListEnabled());
    // An immediate refresh; otherwise Load and Unload would keep their default state for a whole
    // AddInTimerIntervalMs.
    Timer1Timer();
    ::SetTimer(Handle(), Timer1, editor::AddInTimerIntervalMs, nullptr);
    ShowPage(0);
    Place();
}

// Renders the strip's client area into a memory bitmap with WM_PRINTCLIENT and reads the pixel at
// the centre of the page rectangle. That centre is mapped from dialog coordinates into the strip's
// own coordinates. If the DC or bitmap can't be made, or GetPixel returns CLR_INVALID, the colour
// stays COLOR_BTNFACE.
void TfrmOptions::PageColour() {
    // The pages' controls lie on the dialog, not on the tab strip, whose page may be drawn in
    // another colour than the dialog's face: the controls take the colour the strip paints.
    TabControl pages = Control<TabControl>(ids::PageControl1);
    const RECT client = pages.ClientRect();
    const RECT page = pages.PageRect();
    POINT inside{(page.left + page.right) / 2, (page.top + page.bottom) / 2};
    ::MapWindowPoints(Handle(), pages.Handle(), &inside, 1);
    WindowDC screen(pages.Handle());
    const HDC memory = ::CreateCompatibleDC(screen.Get());
    UniqueBitmap picture(::CreateCompatibleBitmap(screen.Get(), client.right - client.left,
                                                  client.bottom - client.top));
    COLORREF colour = ::GetSysColor(COLOR_BTNFACE);
    if (memory != nullptr && picture) {
        // Scoped to the if block, so the bitmap is selected out again before DeleteDC below and
        // before picture is destroyed.
        SelectedObject selected(memory, picture.Get());
        pages.Send(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT | PRF_ERASEBKGND);
        const COLORREF painted = ::GetPixel(memory, inside.x, inside.y);
        if (painted != CLR_INVALID) {
            colour = painted;
        }
    }
    if (memory != nullptr) {
        ::DeleteDC(memory);
    }
    pageColour_ = colour;
    // The brush HandleMessage returns for page controls. pageColour_ is kept beside it for
    // SetBkColor, so text backgrounds match the brush.
    pageBrush_.Reset(::CreateSolidBrush(colour));
}

// Page 0 shows the General set and 1 the Netlyre set; any other value hides both sets while the
// strip still selects it.
void TfrmOptions::ShowPage(int page) {
    Control<TabControl>(ids::PageControl1).Select(page);
    for (const int id : GeneralPage) {
        Control(id).SetVisible(page == 0);
    }
    for (const int id : NetlyrePage) {
        Control(id).SetVisible(page == 1);
    }
}

void TfrmOptions::OKClick() {
    editor::OptionsFields& fields = model_.Fields();
    fields.win98 = Control<Button>(ids::chkWin98).Checked();
    fields.addInAutoLoad = Control<Button>(ids::Auto).Checked();
    fields.autoLoad = Control<Button>(ids::AutoLoad).Checked();
    // The fields must hold the check boxes' states before Ok runs, since Ok acts on the fields and
    // not on the controls.
    const std::vector<editor::EffectFailure> failures = model_.Ok();
    if (!failures.empty()) {
        ShowError(Handle(), editor::OptionsModel::FailureText(failures));
    }
    // The dialog closes with true even when some effects failed; the failures are only reported.
    Finish(true);
}

void TfrmOptions::SetFileClick() {
    // The outcome carries its own message; nothing is shown when the message is empty, and the
    // icon follows outcome.error.
    const editor::FileTypesOutcome outcome = editor::SetFileTypes(ports_, false);
    if (!outcome.message.empty()) {
        ShowMessage(Handle(), outcome.message,
                    MB_OK | (outcome.error ? MB_ICONERROR : MB_ICONINFORMATION));
    }
}

void TfrmOptions::ClearListClick() {
    model_.ClearList(document_);
    // The model is asked again after clearing, so the button reflects the emptied list.
    Control(ids::ClearList).Enable(model_.ClearListEnabled());
}

void TfrmOptions::LoadClick() {
    // The model chooses the path to start from whether the add-in is already running; with no
    // path, nothing is launched.
    if (const std::optional<std::string> path = model_.AddInToStart(AddInWindow() != nullptr)) {
        ::ShellExecuteA(Handle(), "Open", path->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
}

void TfrmOptions::UnloadINTClick() {
    if (const HWND addIn = AddInWindow()) {
        // Bounded, so that an add-in that does not answer cannot hang the dialog.
        DWORD_PTR result = 0;
        ::SendMessageTimeoutA(addIn, WM_CLOSE, static_cast<WPARAM>(-1), static_cast<LPARAM>(-1),
                              SMTO_ABORTIFHUNG, 5000, &result);
    }
    // Refreshes the buttons at once instead of waiting for the next tick.
    Timer1Timer();
}

void TfrmOptions::Timer1Timer() {
    // Maps the single "running" flag to the enabled state of each of the two buttons.
    const editor::AddInButtons buttons = editor::OptionsModel::ButtonsFor(AddInWindow() != nullptr);
    Control(ids::Load).Enable(buttons.load);
    Control(ids::UnloadINT).Enable(buttons.unload);
}

void TfrmOptions::HelpClick() {
    OpenHelpTopic(Handle(), std::string(editor::OptionsHelpTopic));
}

// Cancel closes with false; IDs not listed here, such as the check boxes, need no action until OK
// reads them.
void TfrmOptions::OnCommand(int id, int) {
    switch (id) {
    case ids::OptionsOK:
        OKClick();
        break;
    case ids::OptionsCancel:
        Finish(false);
        break;
    case ids::OptionsHelp:
        HelpClick();
        break;
    case ids::SetFile:
        SetFileClick();
        break;
    case ids::ClearList:
        ClearListClick();
        break;
    case ids::Load:
        LoadClick();
        break;
    case ids::UnloadINT:
        UnloadINTClick();
        break;
    default:
        break;
    }
}

bool TfrmOptions::PreviewMessage(MSG& message) {
    // F1 is taken before the dialog's own handling, so it opens help whichever control has the
    // focus.
    if (message.message == WM_KEYDOWN && message.wParam == VK_F1) {
        HelpClick();
        return true;
    }
    return false;
}

LRESULT TfrmOptions::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Only the pages' controls get the sampled brush. The tab strip itself and the dialog's
        // buttons keep the default colouring, and nothing changes until PageColour has made a
        // brush.
        if (pageBrush_ && reinterpret_cast<HWND>(lParam) != Control(ids::PageControl1).Handle() &&
            IsPageControl(::GetDlgCtrlID(reinterpret_cast<HWND>(lParam)))) {
            ::SetBkColor(reinterpret_cast<HDC>(wParam), pageColour_);
            return reinterpret_cast<LRESULT>(pageBrush_.Get());
        }
        break;
    case WM_TIMER:
        // Other timer IDs fall through to the base dialog.
        if (wParam == Timer1) {
            Timer1Timer();
            return 0;
        }
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Only a selection change from the tab strip switches pages; every other notification goes
        // to the base dialog.
        if (header->idFrom == static_cast<UINT_PTR>(ids::PageControl1) &&
            header->code == TCN_SELCHANGE) {
            ShowPage(Control<TabControl>(ids::PageControl1).Selected());
            return 0;
        }
        break;
    }
    default:
        break;
    }
    return Dialog::HandleMessage(message, wParam, lParam);
}

} // namespace qv::win32
