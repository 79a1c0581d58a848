/*
 * Runs the editor's main window: it creates an owner-data script list and a text box, restores the
 * stored placement and settings, runs the start-up load, and then mirrors the document into the
 * controls. The document reports its changes through the DocumentView callbacks. Before the window
 * acts on a command, PullSelection copies the list's selection back into the document. Start must
 * follow construction, because the bars, settings and load are set up there. The first-activation
 * work is posted only once both Start and an activation have happened, and closing stores
 * CurrentSettings before the window goes.
 */
#include "editor/win32/main/MainWindow.h"

#include "common/win32/Dpi.h"
#include "editor/core/installation/Options.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/CompileDialog.h"
#include "editor/win32/installation/InstallCommands.h"
#include "editor/win32/installation/InstallServices.h"
#include "language/Text.h"

#include <shellapi.h>

#include <algorithm>
#include <vector>

namespace qv::win32 {
namespace {

// The list is owner-data, so it keeps no item text; FillDisplayInfo answers every cell on
// LVN_GETDISPINFO. LVS_SHAREIMAGELISTS keeps the list from destroying the image lists that icons_
// owns. The zero positions and sizes are left for Layout to set.
constexpr ControlSpec Controls[] = {
    {ids::ScriptList, ControlKind::ListView, 0, 0, 0, 0, "",
     LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE | LVS_SHAREIMAGELISTS, false,
     WS_EX_CLIENTEDGE},
    {ids::Memo1, ControlKind::Edit, 0, 0, 0, 0, "",
     ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | ES_NOHIDESEL | WS_VSCROLL |
         WS_HSCROLL,
     true, WS_EX_CLIENTEDGE},
};

// Sizes in design units. The column widths, the font height and the Modified panel width go
// through Scale with the window's Dpi() before use; the window size goes into the Form spec as it
// is.
constexpr int DesignWidth = 640;
constexpr int DesignHeight = 420;
constexpr int TitleWidth = 160;
constexpr int CommandWidth = 415;
constexpr int TextHeight = 12;
constexpr int ModifiedPanelWidth = 90;
// Posted at the first activation, so that the tip dialog opens once the start-up is done.
constexpr UINT FirstActivationMessage = WM_APP + 1;

} // namespace

// Builds the window through Form. The members are built in their declaration order, so services_
// and icons_ already exist when document_ is given references to them and to this window as its
// two view ports.
TfrmView::TfrmView(MessageLoop& loop, HWND owner, std::string argument,
                   std::optional<editor::RecoveryStart> recovery)
    : Form(loop,
           {.className = ids::ViewFrmClass,
            .title = std::string(editor::InitialWindowTitle).c_str(),
            .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
            .exStyle = WS_EX_ACCEPTFILES,
            .width = DesignWidth,
            .height = DesignHeight,
            .controls = Controls,
            .initialFocus = ids::ScriptList,
            .placement = Placement::CentreOnScreen,
            .icon = EditorClassIcon()},
           owner),
      argument_(std::move(argument)), recovery_(std::move(recovery)),
      settings_(RegistryKey(HKEY_CURRENT_USER, DeveloperKeyPath)),
      document_(
          editor::DocumentPorts{services_, services_, services_, icons_, services_, *this, *this}) {
    // When Form could not create the window, every later step would act on controls that do not
    // exist.
    if (!IsAlive()) {
        return;
    }
    services_.SetClipboardOwner(Handle());
    // Whoever made the marker file, the editor removes it at start.
    ::DeleteFileA((ProgramFolder() + "~ok.tmp").c_str());
    InstallRegistry registry;
    // The title shading flag is read once here; OptionsCommand reads it again after the options
    // dialog.
    win98_ = editor::StartupTitleShading(registry);

    icons_.CreateLists(Scale(32, Dpi()), Scale(16, Dpi()));
    ListView list = List();
    // The same three bits are given as both mask and value, so they are set and every other
    // extended style is left as it was.
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP,
                          LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP);
    list.SetImageList(icons_.Large(), LVSIL_NORMAL);
    list.SetImageList(icons_.Small(), LVSIL_SMALL);
    list.AddColumn("Title", Scale(TitleWidth, Dpi()));
    list.AddColumn("Command Line", Scale(CommandWidth, Dpi()));
    // A zero width hides the Order column, though FillDisplayInfo still answers it with the row's
    // order.
    list.AddColumn("Order", 0);
    // A row the interpreter would report carries overlay 1, which the list asks for.
    list.Send(LVM_SETCALLBACKMASK, LVIS_OVERLAYMASK);

    // A negative height asks for the character height rather than the cell height, scaled for the
    // window's DPI.
    textFont_.Reset(::CreateFontA(-Scale(TextHeight, Dpi()), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                  FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial"));
    Edit memo = Control<Edit>(ids::Memo1);
    memo.Send(WM_SETFONT, reinterpret_cast<WPARAM>(textFont_.Get()), FALSE);
    memo.SetLimit(0);

    // The menus come before MenuChanged, which updates the command states on them. The bars do not
    // exist yet, so MenuChanged fills the selector only if menuBand_ is set, and Layout and the
    // Modified panel return early until Start builds the bars.
    BuildMenus();
    RowsChanged();
    MenuChanged();
}

// The menu bar is detached first, so that destroying the window does not also destroy menuBar_'s
// menu; UniqueMenu is then its only owner.
TfrmView::~TfrmView() {
    // The controls go before the image lists and menus they show.
    ::SetMenu(Handle(), nullptr);
    Destroy();
}

ListView TfrmView::List() const {
    return Control<ListView>(ids::ScriptList);
}

// Under the install switch a refused InstallStart ends the program with its own exit code.
// closing_ is set so that OnClose does nothing while the loop winds down.
void TfrmView::Start(int showCommand) {
    if (argument_ == editor::InstallSwitch) {
        CommandContext context = Context();
        if (!InstallStart(context)) {
            closing_ = true;
            Loop().Quit(RefusedInstallExitCode);
            return;
        }
    }
    // The settings are loaded before the bars are built, because BuildBars takes the band order
    // from them, and ApplySettings then checks the menu items to match the bands.
    const ViewSettings settings = settings_.Load();
    showTips_ = settings.showTips;
    document_.SetRecentFiles(settings.recentFiles);
    BuildBars(settings);
    ApplySettings(settings);

    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    ::GetWindowPlacement(Handle(), &placement);
    // A stored frame is used only where it is still on a screen.
    if (settings.frame && ::MonitorFromRect(&*settings.frame, MONITOR_DEFAULTTONULL) != nullptr) {
        // The stored frame is the restored (normal) rectangle, and the stored maximized flag
        // decides the show state.
        placement.rcNormalPosition = *settings.frame;
        // Clearing the flags drops any WPF_RESTORETOMAXIMIZED left over from the current
        // placement.
        placement.flags = 0;
        placement.showCmd = settings.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        // A minimized start, such as from a shortcut set to run minimized, overrides the stored
        // state.
        if (showCommand == SW_SHOWMINNOACTIVE || showCommand == SW_SHOWMINIMIZED ||
            showCommand == SW_MINIMIZE) {
            placement.showCmd = showCommand;
        }
        ::SetWindowPlacement(Handle(), &placement);
    } else {
        // Without a usable stored frame the window is centred, and SW_HIDE becomes SW_SHOWNORMAL
        // so the window is never left unseen.
        Place();
        ::ShowWindow(Handle(), showCommand == SW_HIDE ? SW_SHOWNORMAL : showCommand);
    }
    // Layout runs after showing, once the client area has its final size.
    Layout();
    ::UpdateWindow(Handle());
    // Pending messages are handled so the window paints before a possibly long load.
    Loop().ProcessMessages();

    // A recovery copy takes priority over both the argument and the stored current file.
    ReportLoad(recovery_ ? document_.OpenRecoveryCopy(*recovery_)
                         : document_.StartupLoad(argument_, settings.currentFile));
    UpdateRecentMenu();
    // The view is set after the load. Until then textShown_ is false, so any text the load
    // produced is held in heldText_, and SetView(Text) replays it into the box.
    SetView(settings.view);
    ::SetFocus(settings.view == ScriptView::Text ? Control(ids::Memo1).Handle() : List().Handle());
    // started_ is set before NoteFirstActivation, so whichever of Start and the first activation
    // comes last posts the message.
    started_ = true;
    NoteFirstActivation();
}

// The menu checks and the rebar bands are kept in step; ToggleToolbar and CurrentSettings read a
// bar's shown state from its menu check.
void TfrmView::ApplySettings(const ViewSettings& settings) {
    Menu menu(menuBar_.Get());
    menu.SetChecked(ids::ShowMainToolbar1, settings.showMainToolbar);
    menu.SetChecked(ids::ShowMenuToolbar1, settings.showMenuToolbar);
    rebar_.ShowBand(ids::ToolBar1, settings.showMainToolbar);
    rebar_.ShowBand(ids::ToolBar2, settings.showMenuToolbar);
    mainBar_.SetButtonVisible(ids::EditPaste, settings.pasteVisible);
}

ViewSettings TfrmView::CurrentSettings() const {
    ViewSettings settings;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    // rcNormalPosition is the restored frame even while the window is maximized or minimized. A
    // window minimized from maximized still counts as maximized through WPF_RESTORETOMAXIMIZED.
    if (::GetWindowPlacement(Handle(), &placement) != FALSE) {
        settings.frame = placement.rcNormalPosition;
        settings.maximized = placement.showCmd == SW_SHOWMAXIMIZED ||
                             (placement.showCmd == SW_SHOWMINIMIZED &&
                              (placement.flags & WPF_RESTORETOMAXIMIZED) != 0);
    }
    settings.currentFile = document_.State().CurrentFile;
    settings.view = view_;
    const Menu menu(menuBar_.Get());
    settings.showMainToolbar = menu.IsChecked(ids::ShowMainToolbar1);
    settings.showMenuToolbar = menu.IsChecked(ids::ShowMenuToolbar1);
    settings.pasteVisible =
        (mainBar_.Send(TB_GETSTATE, static_cast<WPARAM>(ids::EditPaste)) & TBSTATE_HIDDEN) == 0;
    settings.showTips = showTips_;
    settings.recentFiles = document_.Recent().Paths();
    // Records each band's ID in its current order. A break on any band after the first means the
    // bands sit on two rows; the first band's break is ignored.
    for (int index = 0; index < rebar_.BandCount(); ++index) {
        REBARBANDINFOA band{};
        band.cbSize = sizeof(band);
        band.fMask = RBBIM_ID | RBBIM_STYLE;
        rebar_.Send(RB_GETBANDINFOA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&band));
        settings.bandOrder.push_back(static_cast<int>(band.wID));
        if (index > 0 && (band.fStyle & RBBS_BREAK) != 0) {
            settings.bandsOnTwoRows = true;
        }
    }
    return settings;
}

void TfrmView::Layout() {
    // Does nothing until both bars exist, as during the constructor's calls.
    if (!rebar_ || !status_) {
        return;
    }
    rebar_.Resize();
    status_.Resize();
    const RECT client = Self().ClientRect();
    // The messages take the width; the Modified panel keeps its own at the right.
    const int parts[] = {
        std::max(0, static_cast<int>(client.right) - Scale(ModifiedPanelWidth, Dpi())), -1};
    status_.SetParts(parts);
    const RECT bars = rebar_.WindowRect();
    const RECT foot = status_.WindowRect();
    // The list and the text box share the same rectangle between the rebar and the status bar;
    // SetView keeps only one of them visible.
    const int top = bars.bottom - bars.top;
    const int bottom = client.bottom - (foot.bottom - foot.top);
    const int height = std::max(0, bottom - top);
    List().Move(0, top, client.right, height);
    Control(ids::Memo1).Move(0, top, client.right, height);
}

// ---- The document, mirrored ----

void TfrmView::RowsChanged() {
    // Each refresh of the rows drops the cached paths and icons. If icons_ now holds image lists
    // other than the ones the list shows, they are handed to the list again.
    services_.ForgetPaths();
    icons_.Flush();
    ListView list = List();
    if (reinterpret_cast<HIMAGELIST>(list.Send(LVM_GETIMAGELIST, LVSIL_NORMAL)) != icons_.Large() ||
        reinterpret_cast<HIMAGELIST>(list.Send(LVM_GETIMAGELIST, LVSIL_SMALL)) != icons_.Small()) {
        list.SetImageList(icons_.Large(), LVSIL_NORMAL);
        list.SetImageList(icons_.Small(), LVSIL_SMALL);
    }
    const auto& rows = document_.Rows();
    // LVSICF_NOSCROLL keeps the scroll position while the item count is reset.
    list.Send(LVM_SETITEMCOUNT, rows.size(), LVSICF_NOSCROLL);
    // Index -1 clears the selection and focus on every item. The document's Selected flags are
    // then applied, so the document is the only source of the selection.
    LVITEMA none{};
    none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    list.Send(LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Selected) {
            list.SetSelected(static_cast<int>(i), true);
        }
    }
    // A focused row of -1 means none, and then the list keeps no focus item.
    const int focused = document_.FocusedRow();
    if (focused >= 0) {
        list.SetFocused(focused);
        list.EnsureVisible(focused);
    }
    // The rows are checked again before the repaint, so the overlay states FillDisplayInfo reports
    // are current.
    CheckRows();
    list.Invalidate();
    UpdateModifiedPanel();
}

void TfrmView::UpdateModifiedPanel() {
    const std::string_view text = editor::ModifiedPanel(document_.State());
    // Only whether the text is empty is compared. modifiedShown_ starts at -1, so the first call
    // with a status bar always writes, and a call before the status bar exists leaves it at -1 for
    // later.
    const int shown = text.empty() ? 0 : 1;
    if (!status_ || shown == modifiedShown_) {
        return;
    }
    modifiedShown_ = shown;
    status_.SetText(std::string(text), 1);
}

// Clears every row and then sets each index the list reports as selected, starting from -1. The
// bound on count stops at list indexes past the document's rows. The focused row is copied last.
void TfrmView::PullSelection() {
    const ListView list = List();
    const int count = static_cast<int>(document_.Rows().size());
    for (int i = 0; i < count; ++i) {
        document_.SetRowSelected(i, false);
    }
    for (int i =
             static_cast<int>(list.Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
         i >= 0 && i < count;
         i = static_cast<int>(list.Send(LVM_GETNEXTITEM, static_cast<WPARAM>(i), LVNI_SELECTED))) {
        document_.SetRowSelected(i, true);
    }
    document_.SetFocusedRow(list.FocusedIndex());
}

void TfrmView::FillDisplayInfo(NMLVDISPINFOA& info) {
    LVITEMA& item = info.item;
    const auto& rows = document_.Rows();
    // Requests for items outside the document's rows are left unanswered.
    if (item.iItem < 0 || static_cast<std::size_t>(item.iItem) >= rows.size()) {
        return;
    }
    const editor::ScriptRow& row = rows[static_cast<std::size_t>(item.iItem)];
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0) {
        switch (item.iSubItem) {
        case 0:
            cellText_ = row.Title;
            break;
        case 1:
            cellText_ = row.Command;
            break;
        default:
            cellText_ = std::to_string(row.Order);
            break;
        }
        // The text is cut to leave room for the terminator: with cchTextMax 5, "Notepad" arrives
        // as "Note".
        const std::size_t length =
            std::min(cellText_.size(), static_cast<std::size_t>(item.cchTextMax - 1));
        cellText_.copy(item.pszText, length);
        item.pszText[length] = '\0';
    }
    if ((item.mask & LVIF_IMAGE) != 0) {
        // A negative icon index means the row has no image.
        item.iImage = row.Icon >= 0 ? row.Icon : I_IMAGENONE;
    }
    if ((item.mask & LVIF_STATE) != 0 && (item.stateMask & LVIS_OVERLAYMASK) != 0) {
        const bool problem = checker_.RowProblem(static_cast<std::size_t>(item.iItem)) != nullptr;
        // Only the overlay bits are replaced, with overlay 1 for a row the checker reports and
        // none otherwise.
        item.state = (item.state & ~LVIS_OVERLAYMASK) | (problem ? INDEXTOOVERLAYMASK(1) : 0);
    }
}

void TfrmView::TitleChanged() {
    Self().SetText(document_.WindowTitle());
    UpdateModifiedPanel();
}

void TfrmView::SelectorsChanged() {
    // The items are in the order of editor::Selector's values from 0, and SelectorCount must not
    // exceed the five entries here.
    static constexpr int Items[] = {ids::InternetConnect1, ids::InternetDisconnect1, ids::UserName1,
                                    ids::ComputerName1, ids::Common1};
    const Menu menu(menuBar_.Get());
    for (std::size_t s = 0; s < editor::SelectorCount; ++s) {
        menu.SetChecked(Items[s], document_.SelectorChecked(static_cast<editor::Selector>(s)));
    }
}

// Refreshes the selector's captions and choice only while the menu band exists, then the states of
// every command.
void TfrmView::MenuChanged() {
    if (menuBand_) {
        const editor::DocumentState& state = document_.State();
        ComboBox selector = menuBand_->Selector();
        selector.SetItems(state.MenuCaptions);
        selector.Select(state.CurrentMenu);
    }
    UpdateCommandStates();
}

// The box is filled only while it is on show: a long script's text costs it a layout that the
// list views never need.
void TfrmView::SetScriptText(const std::vector<std::string>& lines) {
    // While the box is hidden the lines are held, and SetView(Text) replays them once the box is
    // on show.
    if (!textShown_) {
        heldText_ = lines;
        return;
    }
    // Joins the lines with CRLF between them and none after the last: {"a", "bc"} becomes
    // "a\r\nbc". The reserve counts two extra characters per line, which is slightly more than
    // needed.
    heldText_.reset();
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines) {
        size += line.size() + 2;
    }
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines[i];
    }
    Control(ids::Memo1).SetText(text);
}

std::vector<std::string> TfrmView::ScriptText() {
    // While text is held it is newer than the box's contents, so it is returned instead of the
    // box's text.
    if (heldText_) {
        return *heldText_;
    }
    return SplitLines(Control(ids::Memo1).Text());
}

std::string TfrmView::CompileSavedScript(const std::string& sourcePath) {
    // Pending messages are handled so the main window repaints before the compiler window opens
    // over it. That window's ShowModal result is the text handed back to the document.
    Loop().ProcessMessages();
    TfrmCompile compiler(Loop(), Handle(), sourcePath);
    if (!compiler.IsAlive()) {
        return "The Compiler window could not be opened, so " + CompiledPathFor(sourcePath) +
               " was not written.";
    }
    return compiler.ShowModal(Handle());
}

// ---- Views ----

void TfrmView::SetView(ScriptView view) {
    // Entering the text view, the list's selection is first copied into the document. textShown_
    // is set before any held text is replayed, so SetScriptText writes into the box rather than
    // holding the lines again.
    view_ = view;
    const bool text = view == ScriptView::Text;
    if (text) {
        PullSelection();
        textShown_ = true;
        if (document_.State().TextViewActive && heldText_) {
            SetScriptText(*heldText_);
        }
        document_.EnterTextView();
    } else {
        // Leaving the text view, the document takes the edited text back, and any problems found
        // are reported like a load's.
        if (document_.State().TextViewActive) {
            ReportLoad(document_.LeaveTextView());
        }
        textShown_ = false;
    }
    ListView list = List();
    if (!text) {
        list.SetView(view == ScriptView::Icon ? LV_VIEW_ICON : LV_VIEW_DETAILS);
        if (view == ScriptView::Icon) {
            list.Send(LVM_ARRANGE, LVA_DEFAULT);
        }
    }
    // Focus is checked before the controls are hidden, and it moves only if it was in the view
    // being hidden.
    const bool listHadFocus = ::GetFocus() == list.Handle();
    list.SetVisible(!text);
    Control(ids::Memo1).SetVisible(text);
    if (text && listHadFocus) {
        ::SetFocus(Control(ids::Memo1).Handle());
    } else if (!text && ::GetFocus() == Control(ids::Memo1).Handle()) {
        ::SetFocus(list.Handle());
    }

    UpdateCommandStates();
}

void TfrmView::ReportLoad(const editor::LoadReport& report) {
    // An unreadable file gets a message box before the status line is set.
    if (!report.unreadable.empty()) {
        Ask(report.unreadable, MB_OK | MB_ICONERROR);
    }
    // With no problems, a notice takes the status line; without one, the focused row's problem is
    // shown instead.
    if (report.Clean()) {
        SetStatus(report.notice);
        if (report.notice.empty()) {
            ShowRowProblem();
        }
        return;
    }
    // Only the first problem is shown, with a count of the rest: three problems give the first one
    // followed by "(and 2 more)".
    std::string text = report.problems.front();
    if (report.problems.size() > 1) {
        text += "  (and " + std::to_string(report.problems.size() - 1) + " more)";
    }
    SetStatus(text);
}

void TfrmView::SetStatus(const std::string& text) {
    // Any new status text replaces a shown row problem, so the flag is cleared.
    problemShown_ = false;
    if (status_) {
        status_.SetText(text);
    }
}

// ---- Messages ----

bool TfrmView::PreviewMessage(MSG& message) {
    // The tool-band keys are checked first, so Tab and the arrows in the bars never reach the
    // list.
    if (message.message == WM_KEYDOWN && ToolBandKey(message)) {
        return true;
    }
    // Enter in the list acts as a double-click.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
        message.hwnd == List().Handle()) {
        ListView1DblClick();
        return true;
    }
    return false;
}

namespace {

// The next button of a tool bar from the hot one in `step`'s direction, skipping separators,
// hidden and disabled buttons; -1 when there is none.
int NextToolButton(const ToolBar& bar, int from, int step) {
    // Starts one step past `from`: with from = -1 and step 1 the search begins at the first
    // button, and with step -1 the loop does not run and the result is -1.
    const int count = static_cast<int>(bar.Send(TB_BUTTONCOUNT));
    for (int i = from + step; i >= 0 && i < count; i += step) {
        TBBUTTON button{};
        bar.Send(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button));
        if ((button.fsStyle & BTNS_SEP) == 0 && (button.fsState & TBSTATE_ENABLED) != 0 &&
            (button.fsState & TBSTATE_HIDDEN) == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

// The view stop is whichever of the text box and the list is active.
bool TfrmView::ToolBandKey(const MSG& message) {
    const HWND view =
        document_.State().TextViewActive ? Control(ids::Memo1).Handle() : List().Handle();
    const Menu bar(menuBar_.Get());
    // The stops of Tab in order: the view, each tool bar on show, the menu selector.
    std::vector<HWND> stops{view};
    if (bar.IsChecked(ids::ShowMainToolbar1)) {
        stops.push_back(mainBar_.Handle());
    }
    if (bar.IsChecked(ids::ShowMenuToolbar1)) {
        stops.push_back(menuBand_->Buttons().Handle());
        stops.push_back(menuBand_->Selector().Handle());
    }
    const auto at = std::ranges::find(stops, message.hwnd);
    // Only a key sent to one of the stops is handled; anything else goes on to its window.
    if (at == stops.end()) {
        return false;
    }
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    const bool shift = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const std::size_t index = static_cast<std::size_t>(at - stops.begin());
    const auto focus = [&](std::size_t stop) {
        const HWND target = stops[stop];
        ::SetFocus(target);
        // Focusing a tool bar makes its first usable button hot, so the arrows and Enter have a
        // button to start from.
        if (target == mainBar_.Handle() || target == menuBand_->Buttons().Handle()) {
            const ToolBar toolBar(target);
            toolBar.Send(TB_SETHOTITEM, static_cast<WPARAM>(NextToolButton(toolBar, -1, 1)));
        }
    };
    if (message.wParam == VK_TAB && !control) {
        // Tab wraps around the stops. With four stops, Shift+Tab at index 0 gives (0 + 4 - 1) % 4
        // = 3, the selector. Ctrl+Tab is not taken.
        focus(shift ? (index + stops.size() - 1) % stops.size() : (index + 1) % stops.size());
        return true;
    }
    if (message.hwnd != mainBar_.Handle() && message.hwnd != menuBand_->Buttons().Handle()) {
        return false;
    }
    // Within a tool bar: arrows move between its buttons, Enter or Space presses one, the
    // command box's arrow (Down) opens its list, Esc goes back to the view.
    const ToolBar toolBar(message.hwnd);
    const int hot = static_cast<int>(toolBar.Send(TB_GETHOTITEM));
    TBBUTTON button{};
    // The button counts as hot only when TB_GETBUTTON filled it in, so `button` is used only when
    // hasHot is true.
    const bool hasHot = hot >= 0 && toolBar.Send(TB_GETBUTTON, static_cast<WPARAM>(hot),
                                                 reinterpret_cast<LPARAM>(&button)) != FALSE;
    switch (message.wParam) {
    case VK_LEFT:
    case VK_RIGHT:
        // With no hot button, Left searches from -1 backwards and finds nothing, while Right goes
        // to the first usable button.
        if (const int next = NextToolButton(toolBar, hot, message.wParam == VK_LEFT ? -1 : 1);
            next >= 0) {
            toolBar.Send(TB_SETHOTITEM, static_cast<WPARAM>(next));
        }
        return true;
    case VK_RETURN:
    case VK_SPACE:
        if (hasHot) {
            // The hot button's command goes through OnCommand, the same as a click.
            OnCommand(button.idCommand, 0);
        }
        return true;
    case VK_DOWN:
        if (hasHot && button.idCommand == ids::CommandBox) {
            ShowBoxMenu();
        }
        return true;
    case VK_ESCAPE:
        toolBar.Send(TB_SETHOTITEM, static_cast<WPARAM>(-1));
        ::SetFocus(view);
        return true;
    default:
        return false;
    }
}

void TfrmView::OnActivated() {
    Form::OnActivated();
    activated_ = true;
    NoteFirstActivation();
}

// The first activation's work waits for the start-up load, which it shows its dialogs over.
void TfrmView::NoteFirstActivation() {
    // firstActivationPosted_ makes the message go out at most once per window.
    if (activated_ && started_ && !firstActivationPosted_) {
        firstActivationPosted_ = true;
        Self().Post(FirstActivationMessage);
    }
}

// closing_ stops a second close from running, once the program has begun to end by this path or
// another.
void TfrmView::OnClose() {
    // Not while a dialog of the window's own is up: it runs inside one of the window's handlers.
    if (closing_ || !::IsWindowEnabled(Handle()) || !SavePrompt()) {
        return;
    }
    closing_ = true;
    // The settings are taken before Destroy, because CurrentSettings reads the window's placement
    // and its controls.
    settings_.Save(CurrentSettings());
    Destroy();
    Loop().Quit(0);
}

LRESULT TfrmView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        Layout();
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // The list's own notifications are handled first; the ones not handled here fall through
        // to the generic switch below.
        if (header->idFrom == static_cast<UINT_PTR>(ids::ScriptList)) {
            switch (header->code) {
            case LVN_GETDISPINFOA:
                FillDisplayInfo(*reinterpret_cast<NMLVDISPINFOA*>(lParam));
                return 0;
            case NM_DBLCLK:
                ListView1DblClick();
                return 0;
            case NM_CUSTOMDRAW:
                return ListCustomDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
            case LVN_ITEMCHANGED:
                if ((reinterpret_cast<NMLISTVIEW*>(lParam)->uChanged & LVIF_STATE) != 0) {
                    ShowRowProblem();
                }
                return 0;
            default:
                break;
            }
        }
        switch (header->code) {
        case TTN_GETDISPINFOA:
            // A tip is looked up among the main bar's buttons first, then among the menu band's
            // buttons.
            if (!ToolBar::TipText(MainButtonSpecs(), *reinterpret_cast<NMTTDISPINFOA*>(lParam))) {
                ToolBar::TipText(MenuBand::ButtonSpecs(),
                                 *reinterpret_cast<NMTTDISPINFOA*>(lParam));
            }
            return 0;
        case TBN_DROPDOWN:
            if (reinterpret_cast<NMTOOLBARA*>(lParam)->iItem == ids::CommandBox) {
                ShowBoxMenu();
            }
            return TBDDRET_DEFAULT;
        // The rebar changes height when its bands wrap or are shown or hidden, so the views are
        // laid out again.
        case RBN_HEIGHTCHANGE:
            Layout();
            return 0;
        default:
            return Form::HandleMessage(message, wParam, lParam);
        }
    }
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wParam) == List().Handle()) {
            // The coordinates are sign-extended through short, because on a monitor left of or
            // above the primary one they are negative.
            POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
            // An lParam of -1 means the menu came from the keyboard. The menu then opens under the
            // focused item's bounds, or at the list's top-left corner when no item is focused.
            if (lParam == -1) {
                RECT item{LVIR_BOUNDS, 0, 0, 0};
                const int focused = List().FocusedIndex();
                if (focused < 0 || List().Send(LVM_GETITEMRECT, static_cast<WPARAM>(focused),
                                               reinterpret_cast<LPARAM>(&item)) == FALSE) {
                    item = RECT{};
                }
                point = {item.left, item.bottom};
                ::ClientToScreen(List().Handle(), &point);
            }
            // The selection and the command states are brought up to date first, so the menu's
            // items match the rows the user sees selected.
            PullSelection();
            UpdateCommandStates();
            if (const int command = Menu(contextMenu_.Get()).Popup(0).Track(Handle(), point)) {
                OnCommand(command, 0);
            }
            return 0;
        }
        return Form::HandleMessage(message, wParam, lParam);
    case WM_DROPFILES:
        FilesDropped(reinterpret_cast<HDROP>(wParam));
        return 0;
    case FirstActivationMessage:
        FirstActivation();
        return 0;
    case WM_QUERYENDSESSION:
        // Returning FALSE keeps the session from ending when the save prompt is cancelled.
        return SavePrompt() ? TRUE : FALSE;
    case WM_ENDSESSION:
        // The settings are stored only when the session really ends.
        if (wParam != FALSE) {
            settings_.Save(CurrentSettings());
        }
        return 0;
    default:
        return Form::HandleMessage(message, wParam, lParam);
    }
}

} // namespace qv::win32
