/*
 * Drives each command dialog of the editor through real Win32 windows, with fakes standing in for
 * its outside services (links, paths, window titles, drives, dates, wallpaper). A test builds a
 * form over a MessageLoop, types into and clicks its controls by id, and checks enabling, captions
 * and layout as it goes. PressIn then runs the form modally with a Watchdog and a queued button
 * press. The test then compares the script line the form's model builds against the expected text.
 * Edit cases pass an existing line to the constructor and mostly expect that same line back. A
 * last test checks that the command tables give each built dialog an add handler and an edit
 * handler.
 */
#include "editor/win32/ControlIds.h"
#include "editor/win32/dialogs/CommandDialog.h"
#include "editor/win32/dialogs/DateDialog.h"
#include "editor/win32/dialogs/DesktopDialog.h"
#include "editor/win32/dialogs/EnableDisableDialog.h"
#include "editor/win32/dialogs/FileCommandDialog.h"
#include "editor/win32/dialogs/MenuDialog.h"
#include "editor/win32/dialogs/NetworkDialog.h"
#include "editor/win32/dialogs/RunProgramDialog.h"
#include "editor/win32/dialogs/SendKeysDialog.h"
#include "editor/win32/dialogs/WaitDialog.h"
#include "editor/win32/dialogs/WindowPositionDialog.h"
#include "editor/win32/dialogs/WindowTitleDialog.h"
#include "editor/win32/main/CommandTable.h"
#include "editor/win32/services/DialogServices.h"
#include "tests/win32/TestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace qv::win32 {
namespace {

using editor::DialogUse;
using editor::FileCommandMode;
using namespace testing;

// Answers ReadLink from the map alone: a path a test has not put in links reads as no link, so
// nothing else can be converted.
class FakeLinks : public editor::LinkReader {
  public:
    std::map<std::string, editor::LinkTarget> links;
    std::optional<editor::LinkTarget> ReadLink(const std::string& path) override {
        const auto found = links.find(path);
        if (found == links.end()) {
            return std::nullopt;
        }
        return found->second;
    }
};

// Every path is neither file nor folder, so nothing a form checks against the disk is found.
class NoPaths : public editor::PathProbe {
  public:
    bool IsFile(const std::string&) override { return false; }
    bool IsFolder(const std::string&) override { return false; }
};

// Runs the form modally and presses `button` in it; the form's result.
template <typename Form> bool PressIn(Form& form, int button) {
    // The press is arranged before ShowModal because ShowModal runs its own loop and only returns
    // once the form ends.
    Watchdog watchdog(form.Handle());
    PressLater(form.Handle(), button);
    return form.ShowModal(nullptr);
}

// Each test gets a fresh loop and an empty link map; a test that needs a shortcut adds it before
// building the form.
class RunDialog : public ::testing::Test {
  protected:
    MessageLoop loop;
    FakeLinks links;
};

TEST_F(RunDialog, AddsTheLineOfEveryControlSetAndEnablesAsTheUserGoes) {
    TfrmConfigRun form(loop, nullptr, links, std::nullopt);
    HWND window = form.Handle();
    ASSERT_TRUE(window);
    EXPECT_EQ(Caption(window), "Run Dialog");
    // With no line given the form opens in its Add state: OK stays disabled until Edit1 holds a
    // program.
    EXPECT_FALSE(Enabled(window, ids::Button1));
    EXPECT_TRUE(Checked(window, ids::RadioButton3));
    EXPECT_FALSE(Enabled(window, ids::B1));
    EXPECT_FALSE(Enabled(window, ids::Mon));
    EXPECT_FALSE(Enabled(window, ids::ConvertL));
    // The time box already holds a default while disabled, so checking Between shows a ready
    // value.
    EXPECT_EQ(TextOf(window, ids::B1), "1200");

    Type(window, ids::Edit1, "C:\\Apps\\Mail.exe");
    EXPECT_TRUE(Enabled(window, ids::Button1));
    Type(window, ids::Edit2, "-q");
    Click(window, ids::RadioButton1);
    Click(window, ids::RunOnce);
    Click(window, ids::Only);
    // Only enables the day boxes, which otherwise stay disabled.
    EXPECT_TRUE(Enabled(window, ids::Mon) && Enabled(window, ids::Sun));
    Click(window, ids::Mon);
    Click(window, ids::Fri);
    Click(window, ids::Between);
    EXPECT_TRUE(Enabled(window, ids::B1) && Enabled(window, ids::L2));
    Type(window, ids::B1, "0800");
    Type(window, ids::B2, "1230");
    // Edit2 comes out in braces and the Between times are joined in parentheses, 0800 and 1230 as
    // 08001230; the rest of the line follows the clicked options.
    ASSERT_TRUE(PressIn(form, ids::Button1));
    EXPECT_EQ(form.Model().BuildLine(DialogUse::Add),
              "LOAD C:\\Apps\\Mail.exe {-q} [min]<R15> (08001230)");
}

// An end before the start is a window across midnight: OK keeps it as it stands.
TEST_F(RunDialog, EditingShowsTheLineAndOkKeepsAWindowAcrossMidnight) {
    // The given line is parsed into the controls when the form is built: path, Run and Wait,
    // window option, run once and times.
    TfrmConfigRun form(loop, nullptr, links, "LOAD AND WAIT C:\\A.EXE [hide] <R> (17000800)");
    HWND window = form.Handle();
    EXPECT_EQ(TextOf(window, ids::Edit1), "C:\\A.EXE");
    EXPECT_TRUE(Checked(window, ids::RunandWait));
    EXPECT_TRUE(Checked(window, ids::RadioButton4));
    EXPECT_FALSE(Checked(window, ids::RadioButton3));
    EXPECT_TRUE(Checked(window, ids::RunOnce));
    EXPECT_FALSE(Checked(window, ids::Only));
    // Without Only, the day boxes stay disabled even when a line is being edited.
    EXPECT_FALSE(Enabled(window, ids::Mon));
    EXPECT_TRUE(Checked(window, ids::Between));
    EXPECT_TRUE(Enabled(window, ids::B2));
    EXPECT_EQ(TextOf(window, ids::B1), "1700");
    EXPECT_TRUE(Enabled(window, ids::Button1));
    // The end, 0800, comes before the start, 1700; OK accepts it and the line comes back
    // unchanged, neither refused nor swapped.
    ASSERT_TRUE(PressIn(form, ids::Button1));
    EXPECT_EQ(form.Model().BuildLine(DialogUse::Edit),
              "LOAD AND WAIT C:\\A.EXE [hide] <R> (17000800)");
}

TEST_F(RunDialog, ConvertsAShortcutAndPutsItBack) {
    // The fake gives a target path, arguments and a number for this exact path only.
    links.links["C:\\Links\\Sync.lnk"] = {"C:\\Tools\\Sync.exe", "/quiet", 7};
    TfrmConfigRun form(loop, nullptr, links, std::nullopt);
    HWND window = form.Handle();
    Type(window, ids::Edit1, "C:\\Links\\Sync.lnk");
    Type(window, ids::Edit2, "typed");
    EXPECT_TRUE(Enabled(window, ids::ConvertL));
    ::SendMessageA(window, WM_ACTIVATE, WA_ACTIVE, 0);
    Click(window, ids::ConvertL);
    // Converting overwrites both boxes, dropping the typed arguments, and sets the window option
    // from the link.
    EXPECT_EQ(TextOf(window, ids::Edit1), "C:\\Tools\\Sync.exe");
    EXPECT_EQ(TextOf(window, ids::Edit2), "/quiet");
    EXPECT_TRUE(Checked(window, ids::RadioButton1));
    // A second click undoes the conversion: Edit1 holds the shortcut again and the box unchecks.
    Click(window, ids::ConvertL);
    EXPECT_EQ(TextOf(window, ids::Edit1), "C:\\Links\\Sync.lnk");
    EXPECT_FALSE(Checked(window, ids::ConvertL));
    // Waiting needs the program itself: checking Run and Wait converts at once.
    Click(window, ids::RunandWait);
    EXPECT_TRUE(Checked(window, ids::ConvertL));
    EXPECT_EQ(TextOf(window, ids::Edit1), "C:\\Tools\\Sync.exe");
    // The built line uses the converted program and its arguments, not the shortcut.
    ASSERT_TRUE(PressIn(form, ids::Button1));
    EXPECT_EQ(form.Model().BuildLine(DialogUse::Add),
              "LOAD AND WAIT C:\\Tools\\Sync.exe {/quiet} [min]");
}

// Both ways out end the modal run with false. Cancel is queued as a Button2 press, while Escape is
// posted to the Edit1 box so that it arrives while the loop runs.
TEST_F(RunDialog, CancelAndEscapeEndWithoutALine) {
    for (const bool escape : {false, true}) {
        TfrmConfigRun form(loop, nullptr, links, std::nullopt);
        Type(form.Handle(), ids::Edit1, "x.exe");
        Watchdog watchdog(form.Handle());
        if (escape) {
            ::PostMessageA(::GetDlgItem(form.Handle(), ids::Edit1), WM_KEYDOWN, VK_ESCAPE, 0);
        } else {
            PressLater(form.Handle(), ids::Button2);
        }
        EXPECT_FALSE(form.ShowModal(nullptr)) << escape;
    }
}

// Answers the "Invalid Time" box when it comes, then cancels the dialog.
struct InvalidTimeProbe {
    // Static because a TIMERPROC gets no user data: the form to cancel and the text read from the
    // box pass through these.
    static inline HWND form = nullptr;
    static inline std::string seen;
    // Runs on every tick until a #32770 dialog with the expected title exists, then kills its own
    // timer so the box is answered only once.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
        HWND box = ::FindWindowA("#32770", "Quorvel");
        if (box == nullptr) {
            return;
        }
        ::KillTimer(nullptr, timer);
        char text[64] = {};
        ::GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
        // The text is kept so the test can check the message after ShowModal has returned.
        seen = text;
        ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        // Cancel is pressed only after the box is answered, so the form ends with false.
        PressLater(form, ids::Button2);
    }
};

TEST_F(RunDialog, AnInvalidTimeKeepsTheDialogOpen) {
    TfrmConfigRun form(loop, nullptr, links, std::nullopt);
    HWND window = form.Handle();
    Type(window, ids::Edit1, "x.exe");
    Click(window, ids::Between);
    // 2599 is no time of day, so OK shows the box instead of closing the form.
    Type(window, ids::B1, "2599");
    Watchdog watchdog(window);
    InvalidTimeProbe::form = window;
    ::SetTimer(nullptr, 0, 50, &InvalidTimeProbe::Tick);
    // A thread timer with no window runs its callback from whichever loop is dispatching,
    // including the message box's own modal loop.
    PressLater(window, ids::Button1);
    // False because the form was cancelled after the box; the OK press never closed it.
    EXPECT_FALSE(form.ShowModal(nullptr));
    EXPECT_EQ(InvalidTimeProbe::seen, "Invalid Time");
}

// NoPaths makes every typed path unknown on disk, so results depend only on what the tests type.
class FileDialog : public ::testing::Test {
  protected:
    MessageLoop loop;
    NoPaths paths;
};

TEST_F(FileDialog, EachModeHasItsCaptionHeightAndParts) {
    // One row per mode: caption, form height, whether the destination parts and Advanced show, and
    // where OK sits.
    const struct {
        FileCommandMode mode;
        const char* caption;
        int height;
        bool destination;
        bool more;
        int buttonTop;
    } cases[] = {
        {FileCommandMode::Copy, "Copy", 204, true, true, 120},
        {FileCommandMode::Rename, "Rename", 204, true, false, 120},
        {FileCommandMode::Delete, "Delete", 143, false, false, 84},
    };
    for (const auto& c : cases) {
        TfrmFileCommands form(loop, nullptr, c.mode, paths, std::nullopt);
        HWND window = form.Handle();
        EXPECT_EQ(Caption(window), c.caption);
        EXPECT_EQ(DesignHeight(window), c.height) << c.caption;
        EXPECT_EQ(Shown(window, ids::GroupBox2), c.destination) << c.caption;
        EXPECT_EQ(Shown(window, ids::Edit2), c.destination) << c.caption;
        EXPECT_EQ(Shown(window, ids::btnMore), c.more) << c.caption;
        EXPECT_EQ(DesignTop(window, ids::Button1), c.buttonTop) << c.caption;
        // Delete relabels the source group, since it has no destination.
        EXPECT_EQ(TextOf(window, ids::GroupBox1),
                  c.mode == FileCommandMode::Delete ? "Delete File(s)" : "Source : ");
        // OK starts disabled in every mode because no path has been typed yet.
        EXPECT_FALSE(Enabled(window, ids::Button1));
    }
}

TEST_F(FileDialog, AdvancedOpensAndClosesTheOptions) {
    TfrmFileCommands form(loop, nullptr, FileCommandMode::Copy, paths, std::nullopt);
    HWND window = form.Handle();
    Click(window, ids::btnMore);
    // Advanced grows the form from 204 to 268 and flips the button text; a second click restores
    // both.
    EXPECT_EQ(DesignHeight(window), 268);
    EXPECT_EQ(TextOf(window, ids::btnMore), "<< &Less");
    Click(window, ids::btnMore);
    EXPECT_EQ(DesignHeight(window), 204);
    EXPECT_EQ(TextOf(window, ids::btnMore), "&Advanced >>");
}

TEST_F(FileDialog, AFolderCopiesToAFolderWithItsSwitches) {
    TfrmFileCommands form(loop, nullptr, FileCommandMode::Copy, paths, std::nullopt);
    HWND window = form.Handle();
    // RadioButton2 switches to folders: DEdit1 replaces Edit1, and RadioButton5 is disabled.
    Click(window, ids::RadioButton2);
    EXPECT_TRUE(Shown(window, ids::DEdit1));
    EXPECT_FALSE(Shown(window, ids::Edit1));
    EXPECT_TRUE(Checked(window, ids::RadioButton4));
    EXPECT_FALSE(Enabled(window, ids::RadioButton5));
    EXPECT_TRUE(Shown(window, ids::DEdit2));
    Type(window, ids::DEdit1, "C:\\Data");
    // A source folder alone is not enough; OK waits for the destination as well.
    EXPECT_FALSE(Enabled(window, ids::Button1));
    Type(window, ids::DEdit2, "D:\\Backup");
    EXPECT_TRUE(Enabled(window, ids::Button1));
    Click(window, ids::btnMore);
    // "Do not overwrite" takes the confirmation away; confirming then means "Overwrite All".
    Click(window, ids::CheckBox3);
    // Checking Checkbox2 clears CheckBox3, and checking CheckBox3 again clears Checkbox2 and
    // selects RadioButton1, so the two boxes are never checked together.
    Click(window, ids::Checkbox2);
    EXPECT_FALSE(Checked(window, ids::CheckBox3));
    Click(window, ids::CheckBox3);
    EXPECT_TRUE(Checked(window, ids::RadioButton1));
    EXPECT_FALSE(Checked(window, ids::Checkbox2));
    Click(window, ids::CheckBox3);
    Click(window, ids::Checkbox1);
    Click(window, ids::CheckBox4);
    ASSERT_TRUE(PressIn(form, ids::Button1));
    // Both paths are lowercased and the destination folder gets a trailing backslash; Checkbox1
    // and CheckBox4 add the two switches after it.
    EXPECT_EQ(form.Model().BuildLine(), "COPY c:\\data>d:\\backup\\ /ON /DNCS");
}

TEST_F(FileDialog, EditingACopyLineShowsItsSwitchesAndWritesItBack) {
    const std::string line = "COPY c:\\a.txt>c:\\b\\ /ON /DNCS";
    TfrmFileCommands form(loop, nullptr, FileCommandMode::Copy, paths, line);
    HWND window = form.Handle();
    // A line with switches opens with the options already expanded, at height 268.
    EXPECT_EQ(DesignHeight(window), 268);
    EXPECT_EQ(TextOf(window, ids::btnMore), "<< &Less");
    EXPECT_TRUE(Checked(window, ids::Checkbox1));
    EXPECT_TRUE(Checked(window, ids::CheckBox4));
    EXPECT_FALSE(Checked(window, ids::RadioButton1));
    EXPECT_EQ(TextOf(window, ids::Edit1), "c:\\a.txt");
    EXPECT_EQ(TextOf(window, ids::Edit2), "c:\\b\\");
    EXPECT_TRUE(Enabled(window, ids::Button1));
    ASSERT_TRUE(PressIn(form, ids::Button1));
    // The parsed line rebuilds to the same text, with its switches in the same order.
    EXPECT_EQ(form.Model().BuildLine(), line);
}

TEST_F(FileDialog, DeleteNeedsOnlyASource) {
    TfrmFileCommands form(loop, nullptr, FileCommandMode::Delete, paths, std::nullopt);
    HWND window = form.Handle();
    Type(window, ids::Edit1, "C:\\Temp\\*.TMP");
    EXPECT_TRUE(Enabled(window, ids::Button1));
    ASSERT_TRUE(PressIn(form, ids::Button1));
    // Delete builds DEL with the lowercased source and no destination.
    EXPECT_EQ(form.Model().BuildLine(), "DEL c:\\temp\\*.tmp");
}

// A click on the spin arrows: the form hears of the step before the arrows take it.
void Spin(HWND window, int delta) {
    // The notification is built by hand and sent to the form; what the test then reads is whatever
    // the form writes in answer.
    NMUPDOWN change{};
    change.hdr.hwndFrom = ::GetDlgItem(window, ids::SpinEdit1Arrows);
    change.hdr.idFrom = ids::SpinEdit1Arrows;
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = delta;
    ::SendMessageA(window, WM_NOTIFY, ids::SpinEdit1Arrows, reinterpret_cast<LPARAM>(&change));
}

TEST(TimerDialog, StepsInHalvesWithinItsRangeAndWritesHashDotZero) {
    MessageLoop loop;
    TfrmTimer form(loop, nullptr, std::nullopt);
    HWND window = form.Handle();
    EXPECT_EQ(Caption(window), "Timer");
    EXPECT_EQ(TextOf(window, ids::SpinEdit1), "1.0");
    Spin(window, -1);
    // Steps are halves: one step down from 1.0 gives .5, written with no leading zero.
    EXPECT_EQ(TextOf(window, ids::SpinEdit1), ".5");
    Spin(window, -1);
    // .5 is the floor, so a further step down changes nothing.
    EXPECT_EQ(TextOf(window, ids::SpinEdit1), ".5");
    Spin(window, 1);
    Spin(window, 1);
    EXPECT_EQ(TextOf(window, ids::SpinEdit1), "1.5");
    Type(window, ids::SpinEdit1, "12.4");
    ASSERT_TRUE(PressIn(form, ids::Button1));
    // A typed 12.4 is rounded to the nearest half and written as WAIT 12.5.
    EXPECT_EQ(form.Model().BuildLine(), "WAIT 12.5");
}

TEST(TimerDialog, EditingShowsTheRowsSeconds) {
    MessageLoop loop;
    TfrmTimer form(loop, nullptr, "WAIT 60");
    // Whole seconds from the line show with .0; 60.0 is the top of the range, so a step up keeps
    // it.
    EXPECT_EQ(TextOf(form.Handle(), ids::SpinEdit1), "60.0");
    Spin(form.Handle(), 1);
    EXPECT_EQ(TextOf(form.Handle(), ids::SpinEdit1), "60.0");
}

// Gives a fixed, unsorted list of titles, so the tests can see how the dialogs order it.
class FakeWindows : public editor::WindowLister {
  public:
    std::vector<std::string> titles{"Untitled - Notepad", "calculator", "Backup"};
    std::vector<std::string> TopLevelTitles() override { return titles; }
};

TEST(WindowDialog, EachCaptionWritesItsCommandWithTheChosenTitle) {
    const struct {
        editor::WindowCommand command;
        const char* caption;
        const char* line;
    } cases[] = {
        {editor::WindowCommand::Close, "Close Program", "CLOSE Untitled - Notepad"},
        {editor::WindowCommand::Minimize, "Minimize Program", "MINIMIZE Untitled - Notepad"},
        {editor::WindowCommand::WaitForWindow, "Wait for Window",
         "WAIT FOR WINDOW Untitled - Notepad"},
    };
    MessageLoop loop;
    FakeWindows windows;
    for (const auto& c : cases) {
        TwinAPI form(loop, nullptr, c.command, windows, std::nullopt);
        HWND window = form.Handle();
        EXPECT_EQ(Caption(window), c.caption);
        HWND list = ::GetDlgItem(window, ids::ListBox1);
        ASSERT_EQ(::SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
        char first[64] = {};
        ::SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(first));
        // The list is sorted without regard to case (Backup, calculator, Untitled - Notepad), so
        // index 2 is the Notepad title.
        EXPECT_STREQ(first, "Backup");
        EXPECT_FALSE(Enabled(window, ids::Button1));
        ::SendMessageA(list, LB_SETCURSEL, 2, 0);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(ids::ListBox1, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(list));
        // LB_SETCURSEL sends no notification, so LBN_SELCHANGE was sent by hand; only then is the
        // title copied into Edit1.
        EXPECT_EQ(TextOf(window, ids::Edit1), "Untitled - Notepad");
        ASSERT_TRUE(PressIn(form, ids::Button1));
        EXPECT_EQ(form.Model().BuildLine(), c.line);
    }
}

TEST(WindowDialog, EditingShowsTheTitleAndWritesTheSameLineBack) {
    MessageLoop loop;
    FakeWindows windows;
    TwinAPI form(loop, nullptr, editor::WindowCommand::WaitForWindow, windows,
                 "WAIT FOR WINDOW Calculator");
    // The line's Calculator differs in case from the listed calculator, and it is kept exactly as
    // written.
    EXPECT_EQ(TextOf(form.Handle(), ids::Edit1), "Calculator");
    ASSERT_TRUE(PressIn(form, ids::Button1));
    EXPECT_EQ(form.Model().BuildLine(), "WAIT FOR WINDOW Calculator");
}

TEST(LocateDialog, ChoicesFollowTheTableAndOkNeedsAWholePosition) {
    MessageLoop loop;
    TSelWindow form(loop, nullptr, "LOCATE CENTRE LEFT");
    HWND window = form.Handle();
    EXPECT_EQ(Caption(window), "Locate Quorvel Window");
    // LOCATE CENTRE LEFT opens with one button checked in each of the two groups.
    EXPECT_TRUE(Checked(window, ids::RadioButton2));
    EXPECT_TRUE(Checked(window, ids::RadioButton6));
    Click(window, ids::RadioButton1);
    Click(window, ids::RadioButton7);
    // RadioButton7 clears both RadioButton1 and RadioButton6 and counts as a whole position by
    // itself.
    EXPECT_FALSE(Checked(window, ids::RadioButton1));
    EXPECT_FALSE(Checked(window, ids::RadioButton6));
    EXPECT_TRUE(Checked(window, ids::RadioButton7));
    EXPECT_TRUE(Enabled(window, ids::Button1));
    Click(window, ids::RadioButton1);
    // Choosing RadioButton1 clears RadioButton7 and leaves the position half chosen, so OK is
    // disabled until RadioButton4 completes it.
    EXPECT_FALSE(Checked(window, ids::RadioButton7));
    EXPECT_FALSE(Enabled(window, ids::Button1));
    Click(window, ids::RadioButton4);
    EXPECT_TRUE(Enabled(window, ids::Button1));
    ASSERT_TRUE(PressIn(form, ids::Button1));
    EXPECT_EQ(form.Model().BuildLine(), "LOCATE TOP RIGHT");
}

TEST(SendkeysDialog, KeysTypedOnSeveralLinesAreSentAsOne) {
    MessageLoop loop;
    FakeWindows windows;
    TfrmSendkeys form(loop, nullptr, windows, std::nullopt);
    HWND window = form.Handle();
    EXPECT_EQ(Caption(window), "Sendkeys to Program");
    // Listbox1 takes CB_ messages and is filled with the three titles from the lister.
    EXPECT_EQ(::SendDlgItemMessageA(window, ids::Listbox1, CB_GETCOUNT, 0, 0), 3);
    Type(window, ids::Listbox1, "Untitled - Notepad");
    Type(window, ids::Memo1, "Hello\r\nWorld\r\n{ENTER}");
    ASSERT_TRUE(PressIn(form, ids::Button1));
    // Line breaks typed in Memo1 are dropped, so the three lines join as HelloWorld{ENTER}; title
    // and keys are each quoted and joined by a comma.
    EXPECT_EQ(form.Model().BuildLine(), "SENDKEYS \"Untitled - Notepad\",\"HelloWorld{ENTER}\"");
}

TEST(SendkeysDialog, EditingShowsTitleAndKeys) {
    MessageLoop loop;
    FakeWindows windows;
    TfrmSendkeys form(loop, nullptr, windows, "SENDKEYS \"My App\",\"abc{TAB}\"");
    EXPECT_EQ(TextOf(form.Handle(), ids::Listbox1), "My App");
    EXPECT_EQ(TextOf(form.Handle(), ids::Memo1), "abc{TAB}");
    ASSERT_TRUE(PressIn(form, ids::Button1));
    EXPECT_EQ(form.Model().BuildLine(), "SENDKEYS \"My App\",\"abc{TAB}\"");
}

TEST(EnableDialog, TheChosenKeysInTheirOrderAndOkOnlyWithAKey) {
    MessageLoop loop;
    TCanorCantDo form(loop, nullptr, std::nullopt);
    HWND window = form.Handle();
    EXPECT_EQ(Caption(window), "Enable & Disable");
    EXPECT_TRUE(Checked(window, ids::Enable));
    // With no line the form opens on Enable with no key chosen, so OK is disabled.
    EXPECT_FALSE(Enabled(window, ids::Button1));
    Click(window, ids::QUIT);
    Click(window, ids::F5);
    EXPECT_TRUE(Enabled(window, ids::Button1));
    ASSERT_TRUE(PressIn(form, ids::Button1));
    // The keys come out in the form's own order, F5 before QUIT, not in the order they were
    // clicked.
    EXPECT_EQ(form.Model().BuildLine(), "ENABLE F5, QUIT");

    // A DISABLE line checks Disable and only the key it names.
    TCanorCantDo edit(loop, nullptr, "DISABLE F8");
    EXPECT_TRUE(Checked(edit.Handle(), ids::Disable));
    EXPECT_FALSE(Checked(edit.Handle(), ids::Enable));
    EXPECT_TRUE(Checked(edit.Handle(), ids::F8));
    EXPECT_FALSE(Checked(edit.Handle(), ids::F5));
}

// Serves as both the drive port and the path history; stored keeps the last saved list, and saves
// counts the calls.
class FakeNetwork : public editor::DrivePort, public editor::PathHistoryStore {
  public:
    std::vector<std::string> stored{"\\\\old\\share"};
    int saves = 0;
    std::vector<editor::DriveInUse> DrivesInUse() override {
        // Only C and X are reported in use: C is not offered at all, and X is listed with its
        // path.
        return {{'C', "c: system"}, {'X', "x: \\\\server\\home"}};
    }
    std::vector<std::string> LoadPathHistory() override { return stored; }
    void SavePathHistory(const std::vector<std::string>& paths) override {
        stored = paths;
        ++saves;
    }
};

std::string ComboItem(HWND window, int id, int index) {
    char text[256] = {};
    ::SendDlgItemMessageA(window, id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                          reinterpret_cast<LPARAM>(text));
    return text;
}

TEST(MapDriveDialog, ConnectOffersTheDrivesAndKeepsANewPath) {
    MessageLoop loop;
    FakeNetwork network;
    TMapDrv form(loop, nullptr, editor::MapDriveMode::Connect, network, network, std::nullopt);
    HWND window = form.Handle();
    EXPECT_EQ(Caption(window), "Map Network Drive");
    // The letters D to Z make 23 items; item 'X' - 'D' = 20 is X, shown in upper case with its
    // path.
    ASSERT_EQ(::SendDlgItemMessageA(window, ids::DriveLet, CB_GETCOUNT, 0, 0), 23);
    EXPECT_EQ(ComboItem(window, ids::DriveLet, 0), "D:");
    EXPECT_EQ(ComboItem(window, ids::DriveLet, 'X' - 'D'), "X: \\\\SERVER\\HOME");
    EXPECT_EQ(::SendDlgItemMessageA(window, ids::DriveLet, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(ComboItem(window, ids::PathLoc, 0), "\\\\old\\share");
    EXPECT_FALSE(Enabled(window, ids::Button1));
    Type(window, ids::PathLoc, "\\\\new\\share");
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(ids::PathLoc, CBN_EDITCHANGE),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, ids::PathLoc)));
    // OK is enabled in answer to CBN_EDITCHANGE, which is sent by hand after the typing.
    EXPECT_TRUE(Enabled(window, ids::Button1));
    ASSERT_TRUE(PressIn(form, ids::Button1));
    // The default drive D: goes in braces and the path in square brackets.
    EXPECT_EQ(AddedLine(form.Model()), "CONNECT {D:} [\\\\new\\share]");
    // The new path is appended after the old one and saved through the history store.
    EXPECT_EQ(network.stored, (std::vector<std::string>{"\\\\old\\share", "\\\\new\\share"}));
}

TEST(MapDriveDialog, EditingACaptureLineChoosesItsPort) {
    MessageLoop loop;
    FakeNetwork network;
    TMapDrv form(loop, nullptr, editor::MapDriveMode::Capture, network, network,
                 "CAPTURE {LPT2} [\\\\server\\printer]");
    HWND window = form.Handle();
    EXPECT_EQ(Caption(window), "Capture Printer Port");
    // Capture lists 9 port items in place of drive letters, and the line's LPT2 is selected at
    // index 1.
    EXPECT_EQ(::SendDlgItemMessageA(window, ids::DriveLet, CB_GETCOUNT, 0, 0), 9);
    EXPECT_EQ(::SendDlgItemMessageA(window, ids::DriveLet, CB_GETCURSEL, 0, 0), 1);
    // The path is upper-cased on loading and is written back that way.
    EXPECT_EQ(TextOf(window, ids::PathLoc), "\\\\SERVER\\PRINTER");
    ASSERT_TRUE(PressIn(form, ids::Button1));
    EXPECT_EQ(form.Model().BuildLine(), "CAPTURE {LPT2} [\\\\SERVER\\PRINTER]");
}

TEST(MapDriveDialog, ThePathHistoryOutlivesTheDialog) {
    // Runs against RegistryPathHistory rather than a fake, so it keeps the list found at the start
    // and saves it back at the end.
    RegistryPathHistory history;
    const std::vector<std::string> before = history.LoadPathHistory();
    history.SavePathHistory({"\\\\a\\one", "\\\\b\\two"});
    // A second, new instance reads what the first one saved.
    EXPECT_EQ(RegistryPathHistory().LoadPathHistory(),
              (std::vector<std::string>{"\\\\a\\one", "\\\\b\\two"}));
    history.SavePathHistory(before);
    EXPECT_EQ(RegistryPathHistory().LoadPathHistory(), before);
}

// Fixes today at 15 January 2026, with a dd/MM/yyyy short format and English month names for
// months 1 to 12.
class FakeDates : public editor::DatePort {
  public:
    logic::CivilDate Today() override { return {2026, 1, 15}; }
    std::string ShortDateFormat() override { return "dd/MM/yyyy"; }
    std::string LongMonthName(int month) override {
        static const char* const names[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
        return names[month - 1];
    }
};

// A day chosen on the calendar, as the calendar tells its form.
void ChooseDay(HWND window, WORD year, WORD month, WORD day) {
    NMSELCHANGE change{};
    change.nmhdr.hwndFrom = ::GetDlgItem(window, ids::Calendar1);
    change.nmhdr.idFrom = ids::Calendar1;
    change.nmhdr.code = MCN_SELCHANGE;
    change.stSelStart.wYear = year;
    change.stSelStart.wMonth = month;
    change.stSelStart.wDay = day;
    change.stSelEnd = change.stSelStart;
    ::SendMessageA(window, WM_NOTIFY, ids::Calendar1, reinterpret_cast<LPARAM>(&change));
}

TEST(DateDialog, MonthButtonsWrapAndAChosenDayLeavesToday) {
    MessageLoop loop;
    FakeDates dates;
    TfrmDate form(loop, nullptr, dates, "DATE TODAY");
    HWND window = form.Handle();
    EXPECT_EQ(Caption(window), "Date Selector");
    // MCM_GETFIRSTDAYOFWEEK counts days from Monday as 0, so a low word of 6 means Sunday.
    EXPECT_EQ(LOWORD(::SendDlgItemMessageA(window, ids::Calendar1, MCM_GETFIRSTDAYOFWEEK, 0, 0)), 6)
        << "weeks start on Sunday";
    EXPECT_TRUE(Checked(window, ids::chkToday));
    EXPECT_EQ(TextOf(window, ids::Label1), "January 2026");
    Click(window, ids::cmdMonDn);
    // Stepping back a month from January crosses into December 2025, and any move unchecks
    // chkToday.
    EXPECT_EQ(TextOf(window, ids::Label1), "December 2025");
    EXPECT_FALSE(Checked(window, ids::chkToday));
    Click(window, ids::cmdYearUp);
    EXPECT_EQ(TextOf(window, ids::Label1), "December 2026");
    Click(window, ids::cmdMonUp);
    // Stepping up from December wraps to January of the next year.
    EXPECT_EQ(TextOf(window, ids::Label1), "January 2027");
    ChooseDay(window, 2027, 1, 3);
    ASSERT_TRUE(PressIn(form, ids::Button1));
    // The chosen 3 January 2027 is written in the fake's dd/MM/yyyy format.
    EXPECT_EQ(form.Model().BuildLine(), "DATE 03/01/2027");
}

TEST(DateDialog, ARowWithoutADateIsRefused) {
    MessageLoop loop;
    FakeDates dates;
    TfrmDate form(loop, nullptr, dates, "DATE next tuesday");
    // A DATE line that is neither TODAY nor a date in the short format sets Refusal; a parsed date
    // opens the form on its month.
    EXPECT_TRUE(form.Refusal().has_value());
    TfrmDate today(loop, nullptr, dates, "DATE 24/12/2026");
    EXPECT_FALSE(today.Refusal().has_value());
    EXPECT_EQ(TextOf(today.Handle(), ids::Label1), "December 2026");
}

// Sends a control notification to the form the way the control would, with the control's handle in
// lParam.
void Notify(HWND window, int id, WORD code) {
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, code),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

TEST(MenuDialog, OpensWithTheEntriesAndNamesNewScriptsAfterTheirCaptions) {
    MessageLoop loop;
    editor::MenuDialogValues opening;
    opening.captions[0] = "Accounts";
    opening.scripts[0] = "acct.qvs";
    opening.timeoutChecked = true;
    // Entry 0 starts filled, with a checked timeout of 10 seconds.
    opening.timeoutSeconds = 10;
    TfrmMenuDev form(loop, nullptr, opening);
    HWND window = form.Handle();
    EXPECT_EQ(Caption(window), "Menu Developer");
    EXPECT_EQ(TextOf(window, ids::Edit0), "Accounts");
    EXPECT_EQ(TextOf(window, ids::Script0), "acct.qvs");
    EXPECT_TRUE(Enabled(window, ids::Script0));
    // A script box is enabled only once its caption has text: Script0 is enabled, Script1 is not.
    EXPECT_FALSE(Enabled(window, ids::Script1));
    EXPECT_TRUE(Checked(window, ids::CheckBox1));
    EXPECT_EQ(TextOf(window, ids::SpinEdit1), "10");
    EXPECT_TRUE(Enabled(window, ids::SpinEdit1));

    Notify(window, ids::Edit2, EN_SETFOCUS);
    // Focusing a caption box selects the radio button of its row.
    EXPECT_TRUE(Checked(window, ids::RadioButton2));
    Type(window, ids::Edit2, "Mail/News");
    EXPECT_TRUE(Enabled(window, ids::Script2));
    Notify(window, ids::Edit2, EN_KILLFOCUS);
    // Leaving the caption box names a new script from the caption: Mail/News gives Mailews.qvs.
    EXPECT_EQ(TextOf(window, ids::Script2), "Mailews.qvs");
    Click(window, ids::CheckBox1);
    // Unchecking the timeout disables its seconds box.
    EXPECT_FALSE(Enabled(window, ids::SpinEdit1));
    ASSERT_TRUE(PressIn(form, ids::Button1));
    const editor::MenuDialogValues values = form.Model().Values();
    EXPECT_EQ(values.captions[2], "Mail/News");
    EXPECT_EQ(values.scripts[2], "Mailews.qvs");
    EXPECT_FALSE(values.timeoutChecked);
}

class OneBitmap : public editor::PathProbe {
  public:
    // Only C:\Pics\Lake.BMP exists, matched by exact string comparison, and there are no folders.
    bool IsFile(const std::string& path) override { return path == "C:\\Pics\\Lake.BMP"; }
    bool IsFolder(const std::string&) override { return false; }
};

// The wallpaper as the tests see it: never the real desktop's.
class FakeWallpaper : public editor::WallpaperPort {
  public:
    // Records each path the form shows, in order; SavedWallpaper is the one the form must put
    // back.
    std::vector<std::string> shown;
    std::string SavedWallpaper() override { return "C:\\Windows\\old.bmp"; }
    void ShowWallpaper(const std::string& path) override { shown.push_back(path); }
};

TEST(DesktopDialog, ATriedWallpaperNeverOutlastsTheDialog) {
    // OK and Cancel must each restore the saved wallpaper, and only OK returns true.
    for (const int button : {ids::OkButton, ids::CancelButton}) {
        MessageLoop loop;
        OneBitmap paths;
        FakeWallpaper wallpaper;
        TfrmChangeDesktop form(loop, nullptr, paths, wallpaper, std::nullopt);
        HWND window = form.Handle();
        EXPECT_EQ(Caption(window), "Change Desktop");
        EXPECT_FALSE(Enabled(window, ids::Button1));
        Type(window, ids::Edit1, "C:\\Pics\\Lake.BMP");
        EXPECT_TRUE(Enabled(window, ids::Button1));
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(ids::Button1, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, ids::Button1)));
        // The click shows the typed file at once and renames the button to &Return.
        EXPECT_EQ(TextOf(window, ids::Button1), "&Return");
        EXPECT_EQ(wallpaper.shown, (std::vector<std::string>{"C:\\Pics\\Lake.BMP"}));
        Watchdog watchdog(window);
        PressLater(window, button);
        EXPECT_EQ(form.ShowModal(nullptr), button == ids::OkButton);
        EXPECT_EQ(wallpaper.shown.back(), "C:\\Windows\\old.bmp") << button;
        // Either way the model keeps the tried file, lowercased.
        EXPECT_EQ(form.Model().BuildLine(), "DESKTOP c:\\pics\\lake.bmp");
    }
}

TEST(DesktopDialog, OtherOptionsChooseARandomBitmap) {
    MessageLoop loop;
    OneBitmap paths;
    FakeWallpaper wallpaper;
    TfrmChangeDesktop form(loop, nullptr, paths, wallpaper, std::nullopt);
    HWND window = form.Handle();
    // Both radio buttons start disabled; with no file typed, CheckBox1 enables and selects only
    // RadioButton2.
    EXPECT_FALSE(Enabled(window, ids::RadioButton1));
    EXPECT_FALSE(Enabled(window, ids::RadioButton2));
    Click(window, ids::CheckBox1);
    EXPECT_FALSE(Enabled(window, ids::RadioButton1)) << "no file, so no folder of it";
    EXPECT_TRUE(Checked(window, ids::RadioButton2));
    EXPECT_TRUE(Enabled(window, ids::RadioButton2));
    ASSERT_TRUE(PressIn(form, ids::OkButton));
    // Random without a folder gives the bare {RANDOM}.
    EXPECT_EQ(form.Model().BuildLine(), "DESKTOP {RANDOM}");

    // A folder after {RANDOM} checks RadioButton1 and fills Edit1, and opening a line shows no
    // wallpaper.
    TfrmChangeDesktop edit(loop, nullptr, paths, wallpaper, "DESKTOP {RANDOM}c:\\pics\\");
    EXPECT_TRUE(Checked(edit.Handle(), ids::CheckBox1));
    EXPECT_TRUE(Checked(edit.Handle(), ids::RadioButton1));
    EXPECT_EQ(TextOf(edit.Handle(), ids::Edit1), "c:\\pics\\");
    EXPECT_TRUE(wallpaper.shown.empty());
}

TEST(CommandSeams, TheBuiltDialogsAreWiredToTheirAddAndEditPaths) {
    for (const int id :
         {ids::Launch1, ids::RunScript1, ids::Wait1, ids::WaitforWindow1, ids::AddCopyFiles,
          ids::Rename1, ids::DeleteFile1, ids::ScriptWindowPosition1, ids::CloseProgram1,
          ids::MinimizeProgram1, ids::SendkeystoProgram1, ids::EnableDisable1}) {
        // Each menu id of a built dialog must have an Add entry with a handler; a failure names
        // its menu caption.
        const AddCommand* command = FindAddCommand(id);
        ASSERT_NE(command, nullptr);
        EXPECT_NE(command->handler, nullptr) << command->menuCaption;
    }
    for (const editor::RowEditor editor :
         {editor::RowEditor::RunProgram, editor::RowEditor::CopyFiles,
          editor::RowEditor::RenameFile, editor::RowEditor::DeleteFiles,
          editor::RowEditor::CloseProgram, editor::RowEditor::MinimizeProgram,
          editor::RowEditor::RunScript, editor::RowEditor::Wait, editor::RowEditor::Locate,
          editor::RowEditor::SendKeys, editor::RowEditor::EnableDisable,
          editor::RowEditor::ConnectDrive, editor::RowEditor::CapturePort, editor::RowEditor::Date,
          editor::RowEditor::MenuDialog}) {
        EXPECT_NE(RowEditHandlerFor(editor), nullptr) << static_cast<int>(editor);
    }
    // None and Toggle have no editor dialog, so their lookup gives null.
    EXPECT_EQ(RowEditHandlerFor(editor::RowEditor::None), nullptr);
    EXPECT_EQ(RowEditHandlerFor(editor::RowEditor::Toggle), nullptr);
}

} // namespace
} // namespace qv::win32
