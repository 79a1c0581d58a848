/*
 * Hosts the copy, rename and delete form. FileCommandModel decides every rule and the layout, and
 * this code only moves values between it and the controls. Each handler runs inside the same
 * order: Pull copies the boxes and check boxes into the model, a model method runs, and Push
 * writes captions, visibility, checks, the button row's position and the window height back. Each
 * box has a twin at the same place, one for files and one for directories; Push shows one of each
 * pair. pushing_ makes OnCommand and background clicks ignore what Push itself triggers.
 */
#include "editor/win32/dialogs/FileCommandDialog.h"

#include "editor/core/document/ScriptDocument.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/services/DialogServices.h"

#include <array>

namespace qv::win32 {
namespace {

using editor::FileCommandMode;
using editor::OverwriteChoice;

constexpr int OuterWidth = 408;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
// The three buttons' row where the form places them: under both groups.
constexpr int ButtonTop = 120;
constexpr int Button1Left = 152;
// Each button is 75 wide with a 7-pixel gap, so the lefts are 152, 234 and 316, and Help ends at
// 391.
constexpr int ButtonStep = 82;

// OnCommand finds a box from its browse button by subtracting one, which holds only while these
// ids are adjacent.
static_assert(ids::Edit1Browse == ids::Edit1 + 1 && ids::Edit2Browse == ids::Edit2 + 1 &&
              ids::DEdit1Browse == ids::DEdit1 + 1 && ids::DEdit2Browse == ids::DEdit2 + 1);

// WS_GROUP on every box makes each one start its own tab group.
constexpr DWORD BoxStyle = ES_AUTOHSCROLL | WS_GROUP;

// Each box with its browse button sits where the other of its pair does; one of each pair
// shows.
constexpr ControlSpec FileCommandControls[] = {
    {ids::GroupBox1, ControlKind::GroupBox, 8, 4, 384, 50, "Source : "},
    {ids::RadioButton3, ControlKind::RadioButton, 18, 24, 56, 18, "File", WS_GROUP},
    {ids::RadioButton2, ControlKind::RadioButton, 76, 24, 82, 18, "Directory"},
    {ids::Edit1, ControlKind::Edit, 160, 22, 196, 22, "", BoxStyle, false, WS_EX_CLIENTEDGE},
    {ids::Edit1Browse, ControlKind::Button, 360, 22, 26, 22, "..."},
    {ids::DEdit1, ControlKind::Edit, 160, 22, 196, 22, "", BoxStyle, true, WS_EX_CLIENTEDGE},
    {ids::DEdit1Browse, ControlKind::Button, 360, 22, 26, 22, "...", 0, true},
    {ids::GroupBox2, ControlKind::GroupBox, 8, 60, 384, 50, "Destination : "},
    {ids::RadioButton5, ControlKind::RadioButton, 18, 80, 56, 18, "File", WS_GROUP},
    {ids::RadioButton4, ControlKind::RadioButton, 76, 80, 82, 18, "Directory"},
    {ids::Edit2, ControlKind::Edit, 160, 78, 196, 22, "", BoxStyle, false, WS_EX_CLIENTEDGE},
    {ids::Edit2Browse, ControlKind::Button, 360, 78, 26, 22, "..."},
    {ids::DEdit2, ControlKind::Edit, 160, 78, 196, 22, "", BoxStyle, true, WS_EX_CLIENTEDGE},
    {ids::DEdit2Browse, ControlKind::Button, 360, 78, 26, 22, "...", 0, true},
    {ids::btnMore, ControlKind::Button, 8, ButtonTop, 100, ButtonHeight, "&Advanced >>"},
    {ids::Button1, ControlKind::DefaultButton, Button1Left, ButtonTop, ButtonWidth, ButtonHeight,
     "&Ok", WS_DISABLED},
    {ids::Button2, ControlKind::Button, Button1Left + ButtonStep, ButtonTop, ButtonWidth,
     ButtonHeight, "Cance&l"},
    {ids::cmdHelp, ControlKind::Button, Button1Left + 2 * ButtonStep, ButtonTop, ButtonWidth,
     ButtonHeight, "&Help"},
    // The advanced area, below the window's edge until "&Advanced >>" makes it taller.
    {ids::RadioButton1, ControlKind::RadioButton, 18, 160, 170, 18, "Overwrite All", WS_GROUP},
    {ids::Checkbox1, ControlKind::RadioButton, 18, 180, 170, 18, "Overwrite only if newer."},
    {ids::Checkbox2, ControlKind::RadioButton, 18, 200, 170, 18, "Do not overwrite"},
    {ids::CheckBox3, ControlKind::CheckBox, 200, 160, 192, 18, "Confirm if they Exist", WS_GROUP},
    {ids::CheckBox4, ControlKind::CheckBox, 200, 180, 192, 18, "Do not copy the Subdirectories"},
    {ids::CheckBox5, ControlKind::CheckBox, 200, 200, 192, 18, "Overwite Read Only Files"},
};

// Maps each overwrite radio button to its choice; the ids named Checkbox1 and Checkbox2 are radio
// buttons in the table.
struct OverwriteButton {
    int id;
    OverwriteChoice choice;
};
constexpr std::array<OverwriteButton, 3> OverwriteButtons = {{
    {ids::RadioButton1, OverwriteChoice::All},
    {ids::Checkbox1, OverwriteChoice::OnlyNewer},
    {ids::Checkbox2, OverwriteChoice::DoNotOverwrite},
}};

// The window opens at editor::LessHeight, which hides the advanced area; Push later applies the
// model's own Height.
FormSpec FileCommandsSpec(FileCommandMode mode) {
    FormSpec spec =
        CommandDialogSpec(ids::FileCommandsClass, editor::FileCommandCaption(mode), OuterWidth,
                          editor::LessHeight, FileCommandControls, ids::Edit1);
    spec.outerSize = true;
    return spec;
}

} // namespace

// Place runs only after the first Push has set which controls show and where the buttons sit.
TfrmFileCommands::TfrmFileCommands(MessageLoop& loop, HWND owner, FileCommandMode mode,
                                   editor::PathProbe& paths,
                                   std::optional<std::string_view> command)
    : CommandDialog(loop, FileCommandsSpec(mode), owner, editor::FileCommandHelpTopic(mode)),
      model_(mode, paths) {
    if (!IsAlive()) {
        return;
    }
    if (command) {
        model_.FromLine(*command);
    }
    Push();
    Place();
}

// All four boxes are read whether shown or not; the radio buttons are not read, because the model
// keeps those choices itself.
void TfrmFileCommands::Pull() {
    model_.Edit1 = Control(ids::Edit1).Text();
    model_.DEdit1 = Control(ids::DEdit1).Text();
    model_.Edit2 = Control(ids::Edit2).Text();
    model_.DEdit2 = Control(ids::DEdit2).Text();
    model_.CheckBox3 = IsChecked(Control(ids::CheckBox3));
    model_.CheckBox4 = IsChecked(Control(ids::CheckBox4));
    model_.CheckBox5 = IsChecked(Control(ids::CheckBox5));
}

void TfrmFileCommands::Push() {
    pushing_ = true;
    ShowText(Self(), model_.Caption());
    ShowText(Control(ids::GroupBox1), model_.GroupBox1Caption());
    // When the model hides the destination group, its two radio buttons hide with it, and the
    // destination flag below hides both destination boxes.
    for (const int id : {ids::GroupBox2, ids::RadioButton5, ids::RadioButton4}) {
        Control(id).SetVisible(model_.GroupBox2Visible());
    }
    ShowCheck(Control(ids::RadioButton2), model_.SourceDirectory);
    ShowCheck(Control(ids::RadioButton3), !model_.SourceDirectory);
    ShowCheck(Control(ids::RadioButton4), model_.DestinationDirectory);
    ShowCheck(Control(ids::RadioButton5), !model_.DestinationDirectory);
    Control(ids::RadioButton5).Enable(model_.RadioButton5Enabled);

    ShowText(Control(ids::Edit1), model_.Edit1);
    ShowText(Control(ids::DEdit1), model_.DEdit1);
    ShowText(Control(ids::Edit2), model_.Edit2);
    ShowText(Control(ids::DEdit2), model_.DEdit2);
    const bool destination = model_.GroupBox2Visible();
    // A box and its browse button always show or hide together.
    const auto show = [this](int box, int browse, bool shown) {
        Control(box).SetVisible(shown);
        Control(browse).SetVisible(shown);
    };
    show(ids::Edit1, ids::Edit1Browse, !model_.SourceDirectory);
    show(ids::DEdit1, ids::DEdit1Browse, model_.SourceDirectory);
    show(ids::Edit2, ids::Edit2Browse, destination && !model_.DestinationDirectory);
    show(ids::DEdit2, ids::DEdit2Browse, destination && model_.DestinationDirectory);

    Control(ids::btnMore).SetVisible(model_.BtnMoreVisible);
    ShowText(Control(ids::btnMore), model_.BtnMoreCaption);
    for (const OverwriteButton& button : OverwriteButtons) {
        ShowCheck(Control(button.id), model_.Overwrite == button.choice);
    }
    ShowCheck(Control(ids::CheckBox3), model_.CheckBox3);
    ShowCheck(Control(ids::CheckBox4), model_.CheckBox4);
    ShowCheck(Control(ids::CheckBox5), model_.CheckBox5);
    Control(ids::Button1).Enable(model_.Button1Enabled);

    // The model can move the button row; without a value it stays at 120, and the lefts step 152,
    // 234, 316.
    const int top = model_.ButtonTop.value_or(ButtonTop);
    int left = Button1Left;
    for (const int id : {ids::Button1, ids::Button2, ids::cmdHelp}) {
        PlaceControl(Handle(), id, left, top, ButtonWidth, ButtonHeight, Dpi());
        left += ButtonStep;
    }
    // The width stays the table's; only the height follows the model.
    ApplySize(Spec().width, model_.Height);
    pushing_ = false;
}

// Folder boxes open a folder picker titled after their group, and file boxes open a file picker
// that starts at the box's text. Cancelling the picker leaves the box unchanged. Only the
// destination folder box runs model rules directly after a choice.
void TfrmFileCommands::Browse(int box) {
    const bool folder = box == ids::DEdit1 || box == ids::DEdit2;
    Pull();
    const std::string current = Control(box).Text();
    const std::optional<std::string> chosen =
        folder ? BrowseForFolder(Handle(), box == ids::DEdit1 ? "Source : " : "Destination : ")
               : BrowseForFile(Handle(), "All files (*.*)|*.*", current);
    if (!chosen) {
        return;
    }
    Control(box).SetText(*chosen);
    if (box == ids::DEdit2) {
        Pull();
        model_.DEdit2AfterDialog();
        model_.FormClick();
        Push();
    }
}

void TfrmFileCommands::OnCommand(int id, int code) {
    // Ignores the change and focus notifications that Push raises when it rewrites boxes and
    // checks.
    if (pushing_) {
        return;
    }
    if (CancelOrHelp(id)) {
        return;
    }
    const bool click = code == BN_CLICKED;
    // Wraps a model call in Pull and Push so the model sees the current controls and the form
    // shows the result.
    const auto handle = [this](auto&& handler) {
        Pull();
        handler();
        Push();
    };
    switch (id) {
    case ids::Edit1:
    case ids::Edit2:
    case ids::DEdit1:
    case ids::DEdit2:
        // Any box's change reruns FormClick; only the destination folder box reacts when it loses
        // focus.
        if (code == EN_CHANGE) {
            handle([this] { model_.FormClick(); });
        } else if (code == EN_KILLFOCUS && id == ids::DEdit2) {
            handle([this] { model_.DEdit2Exit(); });
        }
        return;
    case ids::Edit1Browse:
    case ids::Edit2Browse:
    case ids::DEdit1Browse:
    case ids::DEdit2Browse:
        if (click) {
            Browse(id - 1); // each browse button follows its box
        }
        return;
    default:
        break;
    }
    // Past the boxes and browse buttons, only clicks matter.
    if (!click) {
        return;
    }
    switch (id) {
    // Changing source or destination kind swaps the shown box, so FormClick runs after it to check
    // the inputs again.
    case ids::RadioButton2:
        handle([this] {
            model_.RadioButton2Click();
            model_.FormClick();
        });
        break;
    case ids::RadioButton3:
        handle([this] {
            model_.RadioButton3Click();
            model_.FormClick();
        });
        break;
    case ids::RadioButton4:
        handle([this] {
            model_.RadioButton4Click();
            model_.FormClick();
        });
        break;
    case ids::RadioButton5:
        handle([this] {
            model_.RadioButton5Click();
            model_.FormClick();
        });
        break;
    case ids::RadioButton1:
        handle([this] { model_.RadioButton1Click(); });
        break;
    case ids::Checkbox1:
        handle([this] { model_.Checkbox1Click(); });
        break;
    case ids::Checkbox2:
        handle([this] { model_.Checkbox2Click(); });
        break;
    case ids::CheckBox3:
        // The argument is the value Pull has just read from the check box.
        handle([this] { model_.Checkbox3Click(model_.CheckBox3); });
        break;
    case ids::btnMore:
        handle([this] { model_.btnMoreClick(); });
        break;
    case ids::Button1:
        // The form closes only if the model still enables OK after its handler.
        handle([this] { model_.Button1Click(); });
        if (model_.Button1Enabled) {
            Finish(true);
        }
        break;
    default:
        break;
    }
}

LRESULT TfrmFileCommands::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A click on the background checks the boxes again, as every change does.
    if (message == WM_LBUTTONDOWN && !pushing_) {
        Pull();
        model_.FormClick();
        Push();
    }
    return Dialog::HandleMessage(message, wParam, lParam);
}

// Each entry point makes a path probe that lasts for the call and opens the form in a fixed mode.
std::optional<std::string> Copy2Click(CommandContext& context) {
    Win32PathProbe paths;
    return AddThrough<TfrmFileCommands>(context, FileCommandMode::Copy, paths);
}
std::optional<std::string> Rename1Click(CommandContext& context) {
    Win32PathProbe paths;
    return AddThrough<TfrmFileCommands>(context, FileCommandMode::Rename, paths);
}
std::optional<std::string> DeleteFile1Click(CommandContext& context) {
    Win32PathProbe paths;
    return AddThrough<TfrmFileCommands>(context, FileCommandMode::Delete, paths);
}
void EditCopy(CommandContext& context) {
    Win32PathProbe paths;
    EditThrough<TfrmFileCommands>(context, FileCommandMode::Copy, paths);
}
void EditRename(CommandContext& context) {
    Win32PathProbe paths;
    EditThrough<TfrmFileCommands>(context, FileCommandMode::Rename, paths);
}
void EditDelete(CommandContext& context) {
    Win32PathProbe paths;
    EditThrough<TfrmFileCommands>(context, FileCommandMode::Delete, paths);
}

} // namespace qv::win32
