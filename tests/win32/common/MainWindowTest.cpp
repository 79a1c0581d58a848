/*
 * Tests a sample main window built on `Form`. Its constructor fills an image list, puts two tool
 * bars into rebar bands, adds a status bar, fills a two-column list view and attaches a menu bar.
 * An accelerator table is tied to the loop. On every `WM_SIZE`, `Layout` resizes the bars and puts
 * the list between them. `OnCommand` records each command id in order, so tests can check what
 * reached the window through tool buttons, accelerators and the menu.
 */
#include "common/win32/Controls.h"
#include "common/win32/Form.h"
#include "common/win32/Menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv::win32 {
namespace {

// The shape of a program's main window on the kit: a rebar with two tool bars, a list view
// that shows rows in icon or report view, a status bar, a menu bar with accelerators, and a
// context menu. Built here as the editor's main window will be, and checked against the real
// controls.
enum Id {
    // Ids 100 to 104 name the child windows. Ids from 201 are commands that arrive in `OnCommand`.
    ScriptList = 100,
    Bands = 101,
    MainBar = 102,
    MenuBar = 103,
    Status = 104,
    CmdSave = 201,
    CmdRunBox = 202,
    CmdIconView = 203,
    CmdListView = 204,
    CmdDelete = 205,
    CmdMenuButton = 206,
};

// The list starts at zero size, because `Layout` gives it its place once the bars exist.
constexpr ControlSpec Controls[] = {
    {ScriptList, ControlKind::ListView, 0, 0, 0, 0, "", LVS_REPORT | LVS_AUTOARRANGE, false,
     WS_EX_CLIENTEDGE},
};

// The Run button has no image, and its text is set after creation. The two check-group buttons
// form one group, with List View checked to match the list's `LVS_REPORT` style.
constexpr ToolButton MainButtons[] = {
    {CmdSave, 0, BTNS_BUTTON, "Save & Compile"},
    {0, 0, BTNS_SEP, nullptr},
    {CmdRunBox, I_IMAGENONE, BTNS_DROPDOWN | BTNS_SHOWTEXT, nullptr},
    {0, 0, BTNS_SEP, nullptr},
    {CmdIconView, 0, BTNS_CHECKGROUP, "Icon View"},
    {CmdListView, 0, BTNS_CHECKGROUP, "List View", TBSTATE_ENABLED | TBSTATE_CHECKED},
};
constexpr ToolButton MenuButtons[] = {{CmdMenuButton, 0, BTNS_BUTTON, "Menu"}};
// Ctrl+S saves and a plain Delete deletes. An S without Ctrl matches neither.
constexpr AcceleratorKey Keys[] = {{FCONTROL, 'S', CmdSave}, {0, VK_DELETE, CmdDelete}};

class SampleMain : public Form {
  public:
    // Members are built in declaration order, so the image list and the accelerators exist before
    // the constructor body. The accelerators take `Handle()` from the already constructed `Form`
    // base.
    explicit SampleMain(MessageLoop& loop)
        : Form(loop,
               {.className = "QvSampleMain",
                .title = "Sample",
                .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                .exStyle = 0,
                .width = 500,
                .height = 300,
                .controls = Controls},
               nullptr),
          pictures_(16, 2), accelerators_(loop, Handle(), Keys) {
        // The one icon sits at index 0, the image the buttons and the list's row ask for.
        pictures_.Add(::LoadIconA(nullptr, IDI_APPLICATION));
        rebar_ = Rebar::Create(Handle(), Bands);
        main_ = ToolBar::Create(rebar_.Handle(), MainBar, pictures_.Handle(), MainButtons);
        main_.SetButtonText(CmdRunBox, "&Run Program");
        const SIZE size = main_.IdealSize();
        // Both bands take the main bar's height, so the two bars line up in one row.
        rebar_.AddBand(main_.Handle(), MainBar, size.cx, size.cy);
        ToolBar menuBar =
            ToolBar::Create(rebar_.Handle(), MenuBar, pictures_.Handle(), MenuButtons);
        rebar_.AddBand(menuBar.Handle(), MenuBar, menuBar.IdealSize().cx, size.cy);
        // A `WM_SIZE` that arrives before the rebar and status bar exist returns early from
        // `Layout`. That is why `Layout` is called once more at the end of the constructor.
        status_ = StatusBar::Create(Handle(), Status);

        ListView list = Rows();
        list.SetImageList(pictures_.Handle(), LVSIL_SMALL);
        list.AddColumn("Title", 150);
        list.AddColumn("Command", 250);
        list.InsertItem(0, "Run Program", 0);
        list.SetItemText(0, 1, "LOAD C:\\TOOLS\\SYNC.EXE");

        UniqueMenu edit = CreatePopupMenu();
        Menu(edit.Get()).AppendItem(CmdDelete, "&Delete\tDel");
        menu_ = CreateMenuBar();
        Menu(menu_.Get()).AppendPopup(std::move(edit), "&Edit");
        ::SetMenu(Handle(), menu_.Get());
        Layout();
    }
    // The bars go before the pictures and the menu they show.
    ~SampleMain() override {
        ::SetMenu(Handle(), nullptr);
        Destroy();
    }

    ListView Rows() const { return Control<ListView>(ScriptList); }
    ToolBar MainTools() const { return main_; }
    Rebar Bars() const { return rebar_; }
    StatusBar StatusLine() const { return status_; }
    // Every id `OnCommand` receives, in arrival order.
    std::vector<int> commands;

  protected:
    void OnCommand(int id, int) override {
        commands.push_back(id);
        // The two view buttons switch the list between icon view and report view; other ids are
        // only recorded.
        if (id == CmdIconView || id == CmdListView) {
            Rows().SetView(id == CmdIconView ? LV_VIEW_ICON : LV_VIEW_DETAILS);
        }
    }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_SIZE:
            Layout();
            return 0;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            // Tool tips for the main bar's buttons are answered from the `MainButtons` table.
            // Other notifications go to `Form`.
            if (header->code == TTN_GETDISPINFOA) {
                ToolBar::TipText(MainButtons, *reinterpret_cast<NMTTDISPINFOA*>(lParam));
                return 0;
            }
            return Form::HandleMessage(message, wParam, lParam);
        }
        default:
            return Form::HandleMessage(message, wParam, lParam);
        }
    }

  private:
    // The list fills what the bars leave.
    void Layout() {
        // Guards calls made during construction, before either bar is created.
        if (!rebar_ || !status_) {
            return;
        }
        rebar_.Resize();
        status_.Resize();
        const RECT client = Self().ClientRect();
        // The list runs from the rebar's bottom to the status bar's top, across the whole client
        // width.
        const int top = rebar_.Height();
        const int bottom = client.bottom - status_.Height();
        Rows().Move(0, top, client.right, bottom - top);
    }

    ImageList pictures_;
    Accelerators accelerators_;
    Rebar rebar_;
    ToolBar main_;
    StatusBar status_;
    UniqueMenu menu_;
};

// Converts a child's screen rectangle into its parent's client coordinates, both corners at once.
RECT PlaceInParent(Window control) {
    RECT rect = control.WindowRect();
    ::MapWindowPoints(nullptr, ::GetParent(control.Handle()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST(MainWindow, TheListFillsTheSpaceBetweenTheBarsAtEverySize) {
    // Registers the common control classes the rebar, tool bars, list and status bar need before
    // the window is built.
    InitCommonControlClasses();
    MessageLoop loop;
    SampleMain window(loop);
    ASSERT_TRUE(window.IsAlive()) << "no window station (run under a display)";
    // Two sizes, one large and one small, so the layout is shown to follow a resize and not just
    // the first size.
    for (SIZE size : {SIZE{640, 480}, SIZE{300, 200}}) {
        ::SetWindowPos(window.Handle(), nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
        const RECT client = window.Self().ClientRect();
        const RECT list = PlaceInParent(window.Rows());
        const RECT bars = PlaceInParent(window.Bars());
        const RECT status = PlaceInParent(window.StatusLine());
        EXPECT_EQ(bars.top, 0);
        EXPECT_EQ(list.top, bars.bottom) << size.cx;
        EXPECT_EQ(list.bottom, status.top) << size.cx;
        EXPECT_EQ(status.bottom, client.bottom) << size.cx;
        EXPECT_EQ(list.right, client.right) << size.cx;
    }
    EXPECT_EQ(window.Bars().BandCount(), 2);
    EXPECT_EQ(window.Rows().ItemText(0, 1), "LOAD C:\\TOOLS\\SYNC.EXE");
}

TEST(MainWindow, ToolButtonsAcceleratorsAndTheMenuReachOnCommand) {
    InitCommonControlClasses();
    MessageLoop loop;
    SampleMain window(loop);
    ToolBar tools = window.MainTools();
    // A click on a check-group button, as the tool bar reports it.
    tools.SetChecked(CmdIconView, true);
    window.Self().Send(WM_COMMAND, CmdIconView, reinterpret_cast<LPARAM>(tools.Handle()));
    EXPECT_FALSE(tools.IsChecked(CmdListView)) << "one of the group";
    EXPECT_EQ(window.Rows().View(), static_cast<DWORD>(LV_VIEW_ICON));

    // Both keys pass through the loop's accelerator translation. Delete becomes `CmdDelete`, while
    // S without Ctrl down matches nothing.
    window.Self().Post(WM_KEYDOWN, VK_DELETE);
    ::PostMessageA(window.Rows().Handle(), WM_KEYDOWN, 'S', 0);
    loop.ProcessMessages();
    // `CmdIconView` comes first, from the `Send` above.
    EXPECT_EQ(window.commands, (std::vector<int>{CmdIconView, CmdDelete}))
        << "Ctrl is not down, so S is no command";
    EXPECT_TRUE(Menu(::GetMenu(window.Handle())).IsEnabled(CmdDelete));
}

} // namespace
} // namespace qv::win32
