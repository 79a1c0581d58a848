/*
 * Builds the main window's menu bar, context menu, tool bars and accelerator table from the
 * constant command-ID lists below and the command table, then keeps them in step with the
 * document's state. BuildMenus fills the four bar pop-ups and the context menu, and BuildBars
 * loads the tool images and puts the main tool bar and the menu band into the rebar in the saved
 * order. UpdateCommandStates is run after each state change: it hides or restores items through
 * ShowItem, enables and checks them, and rebuilds the accelerators only when the key list changes.
 * The Add commands come from their own list and appear as a submenu with one of three caption
 * sets.
 */
#include "common/win32/Dpi.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/main/MainWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qv::win32 {
namespace {

// Pictures of the tool bars' image list, in the order of the tool-bar icons in the resources.
enum ToolImage {
    ImgNew,
    ImgOpen,
    ImgSave,
    ImgRun,
    ImgCut,
    ImgCopy,
    ImgPaste,
    ImgIcons,
    ImgList,
    ImgText,
    ImgMenu,
    ToolImageCount
};
constexpr int FirstToolIcon = 100;

// Separators carry ID 0. The command box has no picture and shows text; its caption is set in
// BuildBars from the current box command. List View starts checked, as the view buttons form one
// check group.
constexpr ToolButton MainButtons[] = {
    {ids::New1, ImgNew, BTNS_BUTTON, "New"},
    {ids::Open1, ImgOpen, BTNS_BUTTON, "Open"},
    {ids::Save1, ImgSave, BTNS_BUTTON, "Save & Compile"},
    {0, 0, BTNS_SEP, nullptr},
    {ids::CommandBox, I_IMAGENONE, BTNS_DROPDOWN | BTNS_SHOWTEXT | BTNS_AUTOSIZE, nullptr},
    {0, 0, BTNS_SEP, nullptr},
    {ids::Run1, ImgRun, BTNS_BUTTON, "Run"},
    {0, 0, BTNS_SEP, nullptr},
    {ids::EditCut, ImgCut, BTNS_BUTTON, "Cut"},
    {ids::EditCopy, ImgCopy, BTNS_BUTTON, "Copy"},
    {ids::EditPaste, ImgPaste, BTNS_BUTTON, "Paste"},
    {0, 0, BTNS_SEP, nullptr},
    {ids::IconViewCommand, ImgIcons, BTNS_CHECKGROUP, "Icon View"},
    {ids::ListViewCommand, ImgList, BTNS_CHECKGROUP, "List View",
     TBSTATE_ENABLED | TBSTATE_CHECKED},
    {ids::TextViewCommand, ImgText, BTNS_CHECKGROUP, "Text View"},
};

// The menus as lists of commands, in order; their captions and keys are the command table's.
constexpr int Separator = 0;
// Separator is 0, so no command listed in these menus may use ID 0; an ids::AddMenu entry is
// turned into the Add submenu by FillMenu.
constexpr int FileMenu[] = {
    ids::New1,
    ids::Open1,
    ids::SaveAs1,
    ids::Save1,
    Separator,
    ids::CreateShortcut1,
    ids::ImportWizard1,
    Separator,
    ids::UserName1,
    ids::ComputerName1,
    ids::Common1,
    ids::InternetConnect1,
    ids::InternetDisconnect1,
    Separator,
    ids::Exit1,
};
constexpr int EditMenu[] = {
    ids::UndoChanges1, Separator,       ids::AddMenu,   ids::Run1,     ids::CheckScript1,
    ids::WhatIf1,      Separator,       ids::EditCut,   ids::EditCopy, ids::EditPaste,
    ids::EditDelete,   ids::SelectAll1, Separator,      ids::Find1,    ids::FindNext1,
    Separator,         ids::MoveUp1,    ids::MoveDown1,
};
constexpr int ViewMenu[] = {
    ids::ShowMainToolbar1,
    ids::ShowMenuToolbar1,
    Separator,
    ids::IconViewCommand,
    ids::ListViewCommand,
    ids::TextViewCommand,
    Separator,
    ids::MenuDeveloper1,
    ids::MenuSelector1,
    Separator,
    ids::ViewRunLog1,
    ids::Options1,
};
constexpr int HelpMenu[] = {ids::Help1, ids::TipoftheDay1, Separator, ids::About1};
constexpr int ContextMenu[] = {
    ids::RestoretoOriginalLocation1,
    Separator,
    ids::AddMenu,
    Separator,
    ids::EditCut,
    ids::EditCopy,
    ids::EditPaste,
    ids::EditDelete,
};

// Chooses which of an AddCommand's three caption fields a built menu shows.
enum class Captions { EditMenu, ContextMenu, CommandBox };

const char* CaptionOf(const AddCommand& command, Captions which) {
    switch (which) {
    case Captions::EditMenu:
        return command.menuCaption;
    case Captions::ContextMenu:
        return command.contextCaption;
    case Captions::CommandBox:
        return command.boxCaption;
    }
    // Reached only when which holds a value outside the enumerators; the menu caption is then
    // used.
    return command.menuCaption;
}

// The Add commands as one of the three menus shows them; "Prompt" holds its three entries.
UniqueMenu AddMenu(Captions which) {
    UniqueMenu menu = CreatePopupMenu();
    UniqueMenu prompt;
    // Commands with rule Never are left out of every Add menu. Prompt entries are gathered in
    // their own submenu, which is attached where ids::Off1 is met. For all of them to be inside it
    // when it is attached, Off1 must follow the other prompt entries in AddCommands.
    for (const AddCommand& command : AddCommands()) {
        if (command.rule == editor::CommandRule::Never) {
            continue;
        }
        if (command.inPromptMenu) {
            if (!prompt) {
                prompt = CreatePopupMenu();
            }
            Menu(prompt.Get()).AppendItem(command.id, CaptionOf(command, which));
            // The submenu goes in after its last entry, in the place of the three.
            if (command.id == ids::Off1) {
                Menu(menu.Get()).AppendPopup(std::move(prompt), "Prompt");
            }
            continue;
        }
        Menu(menu.Get()).AppendItem(command.id, CaptionOf(command, which));
    }
    return menu;
}

// Throws std::logic_error rather than returning a null reference when a listed ID has no row in
// the table.
const MainCommand& CommandOf(std::span<const MainCommand> table, int id) {
    const MainCommand* command = FindMainCommand(table, id);
    // Every ID of the menu lists has its row; a missing one is a mistake of this file.
    if (command == nullptr) {
        throw std::logic_error("a menu names a command without a row: " + std::to_string(id));
    }
    return *command;
}

// Fills a menu from its list: items, separators and the Add submenu with the given captions.
void FillMenu(Menu menu, std::span<const int> layout, std::span<const MainCommand> table,
              Captions addCaptions) {
    for (const int id : layout) {
        if (id == Separator) {
            menu.AppendSeparator();
        } else if (id == ids::AddMenu) {
            // The Add submenu takes its caption from the command table and keeps ids::AddMenu as
            // its ID.
            menu.AppendPopup(AddMenu(addCaptions), CommandOf(table, id).caption, id);
        } else {
            menu.AppendItem(id, CommandOf(table, id).caption);
        }
    }
}

// Takes a command's item out of a menu, or puts it back in its place of the menu's list.
void ShowItem(Menu menu, std::span<const int> layout, std::span<const MainCommand> table, int id,
              bool shown) {
    // Nothing is done for an ID that is not in this menu's list, or when the item is already in
    // the wanted state.
    if (std::ranges::find(layout, id) == layout.end() || shown == menu.Contains(id)) {
        return;
    }
    if (!shown) {
        menu.Remove(id);
        return;
    }
    // The insert position counts the earlier list entries that are present now. Separators and the
    // Add submenu are never removed, so they always count. For example, restoring Run1 in the Edit
    // menu while UndoChanges1 is hidden counts only the separator and the Add submenu, which gives
    // position 2.
    int position = 0;
    for (const int other : layout) {
        if (other == id) {
            break;
        }
        if (other == Separator || other == ids::AddMenu || menu.Contains(other)) {
            ++position;
        }
    }
    menu.InsertItem(position, id, CommandOf(table, id).caption);
}

// The three view commands form a radio group on the menu bar and checked buttons on the tool bar.
bool IsViewRule(editor::CommandRule rule) {
    return rule == editor::CommandRule::IconView || rule == editor::CommandRule::ListView ||
           rule == editor::CommandRule::TextView;
}

} // namespace

std::span<const ToolButton> TfrmView::MainButtonSpecs() {
    return MainButtons;
}

// Each Menu wrapper is taken before its UniqueMenu is moved into the bar, so the members keep the
// handle after the bar owns it. Only the Edit menu holds the Add submenu, so its caption choice is
// the only one that matters among these four.
void TfrmView::BuildMenus() {
    const std::span<const MainCommand> table = Commands();
    UniqueMenu file = CreatePopupMenu();
    fileMenu_ = Menu(file.Get());
    FillMenu(fileMenu_, FileMenu, table, Captions::EditMenu);
    UniqueMenu edit = CreatePopupMenu();
    editMenu_ = Menu(edit.Get());
    FillMenu(editMenu_, EditMenu, table, Captions::EditMenu);
    UniqueMenu view = CreatePopupMenu();
    viewMenu_ = Menu(view.Get());
    FillMenu(viewMenu_, ViewMenu, table, Captions::EditMenu);
    UniqueMenu help = CreatePopupMenu();
    helpMenu_ = Menu(help.Get());
    FillMenu(helpMenu_, HelpMenu, table, Captions::EditMenu);

    menuBar_ = CreateMenuBar();
    Menu bar(menuBar_.Get());
    bar.AppendPopup(std::move(file), "&File");
    bar.AppendPopup(std::move(edit), "&Edit");
    bar.AppendPopup(std::move(view), "&View");
    bar.AppendPopup(std::move(help), "&Help");
    ::SetMenu(Handle(), menuBar_.Get());

    // The list's context menu is the first entry of a bar, as TrackPopupMenu wants a pop-up.
    UniqueMenu context = CreatePopupMenu();
    FillMenu(Menu(context.Get()), ContextMenu, table, Captions::ContextMenu);
    // contextMenu_ owns a bar whose first pop-up is the real context menu; UpdateCommandStates
    // reaches it through Popup(0).
    contextMenu_ = CreateMenuBar();
    Menu(contextMenu_.Get()).AppendPopup(std::move(context), "");

    // Hides the items that the current state does not show and builds the first accelerator table.
    UpdateCommandStates();
}

void TfrmView::BuildBars(const ViewSettings& settings) {
    const int size = Scale(16, Dpi());
    toolImages_ = ImageList(size, ToolImageCount);
    for (int i = 0; i < ToolImageCount; ++i) {
        const UniqueIcon icon(static_cast<HICON>(
            ::LoadImageA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(FirstToolIcon + i),
                         IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
        // When an icon cannot be added, the count is raised to i + 1, which leaves a blank slot so
        // that later images keep their ToolImage indices.
        if (toolImages_.Add(icon.Get()) < 0) {
            ::ImageList_SetImageCount(toolImages_.Handle(), static_cast<UINT>(i + 1));
        }
    }
    rebar_ = Rebar::Create(Handle(), ids::CoolBar1);
    mainBar_ = ToolBar::Create(rebar_.Handle(), ids::ToolBar1, toolImages_.Handle(), MainButtons);
    mainBar_.Send(WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
    // The command box's caption beside its (absent) picture, not below it.
    ::SetWindowLongPtrA(mainBar_.Handle(), GWL_STYLE,
                        ::GetWindowLongPtrA(mainBar_.Handle(), GWL_STYLE) | TBSTYLE_LIST);
    // FindAddCommand's result is dereferenced, so boxCommand_ must name an Add command.
    mainBar_.SetButtonText(ids::CommandBox, FindAddCommand(boxCommand_)->boxCaption);
    menuBand_ = std::make_unique<MenuBand>(rebar_.Handle(), Handle(), toolImages_.Handle(), ImgMenu,
                                           Dpi(), Font());
    const SIZE mainSize = mainBar_.IdealSize();
    const SIZE menuSize = menuBand_->IdealSize();
    // Both bands get the taller of the two ideal heights, so they line up.
    const int height = std::max(mainSize.cy, menuSize.cy);

    static constexpr int Bands[] = {ids::ToolBar1, ids::ToolBar2};
    std::vector<int> order = settings.bandOrder;
    // The saved order is used only if it holds exactly the two band IDs in any order; otherwise
    // the main bar comes first, then the menu band.
    if (order.size() != std::size(Bands) ||
        !std::is_permutation(order.begin(), order.end(), std::begin(Bands))) {
        order.assign(std::begin(Bands), std::end(Bands));
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Only a band after the first gets true as AddBand's last argument, and only when
        // bandsOnTwoRows is set.
        const bool second = i > 0 && settings.bandsOnTwoRows;
        if (order[i] == ids::ToolBar1) {
            rebar_.AddBand(mainBar_.Handle(), ids::ToolBar1, mainSize.cx, height, second);
        } else {
            rebar_.AddBand(menuBand_->Handle(), ids::ToolBar2, menuSize.cx, height, second);
        }
    }
    status_ = StatusBar::Create(Handle(), ids::StatusBar1);
    // Runs after the status bar exists, as Layout places it with the bars.
    MenuChanged();
    Layout();
}

void TfrmView::UpdateRecentMenu() {
    // Everything after "E&xit" is the recent-file list.
    int exitPosition = -1;
    // Finds the last position whose ID is Exit1; it stays -1 if the menu has none, and then no
    // item is deleted.
    for (int position = 0; position < fileMenu_.Count(); ++position) {
        if (::GetMenuItemID(fileMenu_.Handle(), position) == static_cast<UINT>(ids::Exit1)) {
            exitPosition = position;
        }
    }
    // Deleting by position at exitPosition + 1 again and again removes the old recent list and its
    // separator.
    while (exitPosition >= 0 && fileMenu_.Count() > exitPosition + 1) {
        ::DeleteMenu(fileMenu_.Handle(), static_cast<UINT>(exitPosition + 1), MF_BYPOSITION);
    }
    const std::vector<std::string>& paths = document_.Recent().Paths();
    if (paths.empty()) {
        return;
    }
    fileMenu_.AppendSeparator();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Builds captions such as "&1 C:\A&&B.qv" for the first path C:\A&B.qv. Item IDs run on
        // from Recent1, one per path.
        std::string caption = "&";
        caption += std::to_string(i + 1);
        caption += ' ';
        for (const char c : paths[i]) {
            // "&&" keeps an ampersand in a path from becoming an accelerator.
            caption += c;
            if (c == '&') {
                caption += '&';
            }
        }
        fileMenu_.AppendItem(ids::Recent1 + static_cast<int>(i), caption);
    }
}

// Adds to the document's situation whether there is find text, which the rules for Find Next can
// depend on.
editor::CommandState TfrmView::StateOf(editor::CommandRule rule) const {
    editor::CommandSituation situation = editor::SituationOf(document_.State(), view_);
    situation.findText = !findText_.empty();
    return editor::StateOf(rule, situation);
}

void TfrmView::UpdateCommandStates() {
    // Calls made before BuildMenus do nothing.
    if (!menuBar_) {
        return;
    }
    const Menu bar(menuBar_.Get());
    const Menu context = Menu(contextMenu_.Get()).Popup(0);
    const std::span<const MainCommand> table = Commands();
    const std::pair<Menu, std::span<const int>> menus[] = {
        {fileMenu_, FileMenu}, {editMenu_, EditMenu},  {viewMenu_, ViewMenu},
        {helpMenu_, HelpMenu}, {context, ContextMenu},
    };
    std::vector<AcceleratorKey> keys;
    for (const MainCommand& command : table) {
        const editor::CommandState state = StateOf(command.rule);
        for (const auto& [menu, layout] : menus) {
            // Hiding and restoring apply to every menu whose list holds the command.
            ShowItem(menu, layout, table, command.id, state.shown);
        }
        bar.SetEnabled(command.id, state.enabled);
        context.SetEnabled(command.id, state.enabled);
        if (mainBar_) {
            mainBar_.SetEnabled(command.id, state.enabled);
        }
        if (IsViewRule(command.rule)) {
            if (state.checked) {
                // Only the checked view command moves the radio mark, which is set across the
                // IconView to TextView ID range.
                bar.SetRadio(ids::IconViewCommand, ids::TextViewCommand, command.id);
            }
            if (mainBar_) {
                mainBar_.SetChecked(command.id, state.checked);
            }
        }
        // A hidden command gets no accelerator, so its key cannot run it.
        if (command.key != 0 && state.shown) {
            keys.push_back({command.modifiers, command.key, static_cast<WORD>(command.id)});
        }
    }
    // Add commands are only enabled or disabled here, never hidden.
    for (const AddCommand& command : AddCommands()) {
        const bool enabled = StateOf(command.rule).enabled;
        bar.SetEnabled(command.id, enabled);
        context.SetEnabled(command.id, enabled);
    }
    const auto sameKey = [](const AcceleratorKey& a, const AcceleratorKey& b) {
        return a.modifiers == b.modifiers && a.key == b.key && a.command == b.command;
    };
    // The table is rebuilt only when it does not exist or the key list differs. The old table is
    // reset before the new one is made.
    if (!accelerators_ || !std::ranges::equal(keys, keys_, sameKey)) {
        keys_ = std::move(keys);
        accelerators_.reset();
        accelerators_.emplace(Loop(), Handle(), keys_);
    }
    // The menu band is made in BuildBars, so it is null before that.
    if (menuBand_) {
        menuBand_->Buttons().SetEnabled(ids::MenuButton,
                                        StateOf(editor::CommandRule::MenuDialog).enabled);
        menuBand_->Selector().Enable(StateOf(editor::CommandRule::RowsOnShow).enabled);
    }
}

void TfrmView::ShowBoxMenu() {
    // Uses a temporary bar whose pop-up is the Add menu with the command box's captions, enabled
    // by the same rules as the other menus, and opened below the button's lower left corner.
    UniqueMenu bar = CreateMenuBar();
    Menu(bar.Get()).AppendPopup(AddMenu(Captions::CommandBox), "");
    const Menu box = Menu(bar.Get()).Popup(0);
    for (const AddCommand& command : AddCommands()) {
        box.SetEnabled(command.id, StateOf(command.rule).enabled);
    }
    const RECT button = mainBar_.ButtonScreenRect(ids::CommandBox);
    const int chosen = box.Track(Handle(), POINT{button.left, button.bottom});
    // A chosen Add command becomes the box's command and is run at once. Layout follows because
    // the auto-sized button changes width with its new caption.
    if (const AddCommand* command = FindAddCommand(chosen)) {
        boxCommand_ = command->id;
        mainBar_.SetButtonText(ids::CommandBox, command->boxCaption);
        Layout();
        RunAddCommand(*command);
    }
}

} // namespace qv::win32
