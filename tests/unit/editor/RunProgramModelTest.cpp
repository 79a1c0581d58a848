/*
 * Tests RunProgramModel, the state behind the dialog that writes LOAD rows, driven through
 * FakeDialogHost. Fields are set either directly or through the Change/Click handlers, which also
 * update the Enabled flags. The handler order matters: OnlyClick and BetweenClick must run for
 * Days and the time boxes to count. BuildLine turns the fields into a line in Edit or Add form,
 * and FromLine reads such a line back. Button1Click validates the time window. ConvertLClick swaps
 * a shortcut for its target through host.links, and ApplyOk writes the line into a document as a
 * new or rewritten row.
 */
#include "editor/core/dialogs/RunProgramModel.h"
#include "DocumentFixture.h"
#include "FakeDialogHost.h"

namespace qv::editor::testing {
namespace {

using State = WindowStateChoice;

// The Edit and Add forms differ only in the blank before "<": "[min] <R15>" against "[min]<R15>".
// Conditions appear only for RunOnce, or for Only with at least one day. Days count only while
// Only is checked. A window needs both time boxes filled.
TEST(RunProgramModel, BuildsTheAddAndEditLines) {
    struct Case {
        const char* tag;
        std::string file, arguments;
        State state;
        bool runOnce, only;
        std::array<bool, 7> days;
        bool between;
        const char *b1, *b2;
        bool wait;
        const char* edited;
        const char* added;
    };
    // Days is indexed from zero and each set entry is written as index plus one, so entries 0 and
    // 4 give the digits "15" in "<R15>".
    const std::array<bool, 7> monFri{true, false, false, false, true, false, false};
    const std::array<bool, 7> none{};
    const Case cases[] = {
        {"every token", "C:\\Apps\\Mail.exe", "-q", State::Minimized, true, true, monFri, true,
         "0800", "1230", false, "LOAD C:\\Apps\\Mail.exe {-q} [min] <R15> (08001230)",
         "LOAD C:\\Apps\\Mail.exe {-q} [min]<R15> (08001230)"},
        {"only the file", "C:\\Apps\\Mail.exe", "", State::Normal, false, false, none, false, "",
         "", false, "LOAD C:\\Apps\\Mail.exe", "LOAD C:\\Apps\\Mail.exe"},
        {"run and wait hidden", "C:\\Tools\\Sync.exe", "", State::Hide, false, false, none, false,
         "", "", true, "LOAD AND WAIT C:\\Tools\\Sync.exe [hide]",
         "LOAD AND WAIT C:\\Tools\\Sync.exe [hide]"},
        {"state then conditions", "a.exe", "", State::Maximize, true, false, none, false, "", "",
         false, "LOAD a.exe [max] <R>", "LOAD a.exe [max]<R>"},
        {"only with no day writes no conditions", "a.exe", "", State::Normal, false, true, none,
         false, "", "", false, "LOAD a.exe", "LOAD a.exe"},
        {"days only count while Only is checked", "a.exe", "", State::Normal, false, false, monFri,
         false, "", "", false, "LOAD a.exe", "LOAD a.exe"},
        {"an empty time box writes no window", "a.exe", "", State::Normal, false, false, none, true,
         "", "1200", false, "LOAD a.exe", "LOAD a.exe"},
    };
    FakeDialogHost host;
    for (const Case& c : cases) {
        // A new model for each case keeps flags from an earlier case out of the next; only the
        // host is shared.
        RunProgramModel model(host);
        model.Edit1Change(c.file);
        model.Edit2 = c.arguments;
        model.WindowState = c.state;
        model.RunOnce = c.runOnce;
        // The click handlers are used instead of assigning Only and Between, because they also
        // switch DaysEnabled and TimesEnabled.
        model.OnlyClick(c.only);
        model.Days = c.days;
        model.BetweenClick(c.between);
        model.B1 = c.b1;
        model.B2 = c.b2;
        model.RunandWait = c.wait;
        EXPECT_EQ(model.BuildLine(DialogUse::Edit), c.edited) << c.tag;
        EXPECT_EQ(model.BuildLine(DialogUse::Add), c.added) << c.tag;
    }
}

// FromLine fills every field from a line, and the rebuilt Edit line must come back equal unless a
// case gives another text. With no window on the line, B1 and B2 keep their "1200" default. "<R>"
// sets RunOnce but leaves Only off. Key words and marks are rewritten upper-case while the path
// keeps its case: "<r37>" becomes "<R37>".
TEST(RunProgramModel, ReadsALineAndWritesItBack) {
    struct Case {
        const char* tag;
        const char* line;
        const char* file;
        const char* arguments;
        State state;
        bool runOnce, only;
        const char* days; // the checked week-day digits
        bool between;
        const char *b1, *b2;
        bool wait;
        // A null rebuilt means the Edit line must equal the input exactly.
        const char* rebuilt; // edit variant; nullptr: the line itself
    };
    const Case cases[] = {
        {"every token", "LOAD C:\\Apps\\Mail.exe {-q} [min] <R15> (08001230)", "C:\\Apps\\Mail.exe",
         "-q", State::Minimized, true, true, "15", true, "0800", "1230", false, nullptr},
        {"load and wait", "LOAD AND WAIT C:\\A.EXE", "C:\\A.EXE", "", State::Normal, false, false,
         "", false, "1200", "1200", true, nullptr},
        {"hide keeps its trailing blank inside the line", "LOAD C:\\A.EXE [hide] <R>", "C:\\A.EXE",
         "", State::Hide, true, false, "", false, "1200", "1200", false, nullptr},
        {"run once alone leaves Only unchecked", "LOAD x.exe <R>", "x.exe", "", State::Normal, true,
         false, "", false, "1200", "1200", false, nullptr},
        {"a bracket in the path that is no group",
         "LOAD C:\\Program Files (x86)\\App\\App.exe {-x}", "C:\\Program Files (x86)\\App\\App.exe",
         "-x", State::Normal, false, false, "", false, "1200", "1200", false, nullptr},
        {"a square bracket in the path", "LOAD C:\\Data [old]\\Report.doc [max]",
         "C:\\Data [old]\\Report.doc", "", State::Maximize, false, false, "", false, "1200", "1200",
         false, nullptr},
        {"lower case words and marks", "load and wait c:\\a.exe [MAX] <r37>", "c:\\a.exe", "",
         State::Maximize, true, true, "37", false, "1200", "1200", true,
         "LOAD AND WAIT c:\\a.exe [max] <R37>"},
        {"an unknown state is normal", "LOAD a.exe {x y} (09001700)", "a.exe", "x y", State::Normal,
         false, false, "", true, "0900", "1700", false, nullptr},
        {"a quoted path stays quoted", "LOAD \"C:\\A [1].EXE\" {p}", "C:\\A [1].EXE", "p",
         State::Normal, false, false, "", false, "1200", "1200", false, nullptr},
    };
    FakeDialogHost host;
    for (const Case& c : cases) {
        RunProgramModel model(host);
        model.FromLine(c.line);
        EXPECT_EQ(model.Edit1, c.file) << c.tag;
        EXPECT_EQ(model.Edit2, c.arguments) << c.tag;
        EXPECT_EQ(model.WindowState, c.state) << c.tag;
        EXPECT_EQ(model.RunOnce, c.runOnce) << c.tag;
        EXPECT_EQ(model.Only, c.only) << c.tag;
        // After FromLine the enabled state follows the checkboxes: DaysEnabled equals Only and
        // TimesEnabled equals Between.
        EXPECT_EQ(model.DaysEnabled, c.only) << c.tag;
        // Rebuilds the digit string the line used: a set Days[i] gives '1' + i, so entries 2 and 6
        // read back as "37".
        std::string days;
        for (std::size_t i = 0; i < model.Days.size(); ++i)
            if (model.Days[i])
                days += static_cast<char>('1' + i);
        EXPECT_EQ(days, c.days) << c.tag;
        EXPECT_EQ(model.Between, c.between) << c.tag;
        EXPECT_EQ(model.TimesEnabled, c.between) << c.tag;
        EXPECT_EQ(model.B1, c.b1) << c.tag;
        EXPECT_EQ(model.B2, c.b2) << c.tag;
        EXPECT_EQ(model.RunandWait, c.wait) << c.tag;
        EXPECT_TRUE(model.Button1Enabled) << c.tag;
        const std::string rebuilt = model.BuildLine(DialogUse::Edit);
        EXPECT_EQ(rebuilt, c.rebuilt ? c.rebuilt : c.line) << c.tag;
        // The next edit reads the same dialog back.
        RunProgramModel again(host);
        again.FromLine(rebuilt);
        EXPECT_EQ(again.Edit1, model.Edit1) << c.tag;
        EXPECT_EQ(again.BuildLine(DialogUse::Edit), rebuilt) << c.tag;
    }
}

// An end before the start is a window across midnight and is kept as entered; equal times
// would never start the program and are refused.
TEST(RunProgramModel, OkChecksTheTimeWindow) {
    // An empty invalid means Button1Click must accept; otherwise it must return this message. The
    // after fields show that a missing leading hour digit is padded on acceptance ("800" becomes
    // "0800"), while rejected boxes keep what was typed.
    struct Case {
        const char* tag;
        const char *b1, *b2;
        std::string_view invalid; // the message; empty: accepted
        const char *afterB1, *afterB2;
    };
    const Case cases[] = {
        {"in order", "0800", "1700", "", "0800", "1700"},
        {"end before start runs across midnight", "1700", "0800", "", "1700", "0800"},
        {"equal times", "1200", "1200", EmptyTimeWindowText, "1200", "1200"},
        {"the optional first digit", "800", "1230", "", "0800", "1230"},
        {"hour 24", "2400", "0100", InvalidTimeText, "2400", "0100"},
        {"minute 60", "0860", "0900", InvalidTimeText, "0860", "0900"},
        {"an empty box", "", "0900", InvalidTimeText, "", "0900"},
        {"letters", "12ab", "1300", InvalidTimeText, "12ab", "1300"},
    };
    FakeDialogHost host;
    for (const Case& c : cases) {
        RunProgramModel model(host);
        model.Edit1Change("a.exe");
        model.BetweenClick(true);
        model.B1 = c.b1;
        model.B2 = c.b2;
        // value_or("") maps an accepted OK (nullopt) to the empty expected message.
        EXPECT_EQ(model.Button1Click().value_or(""), c.invalid) << c.tag;
        EXPECT_EQ(model.B1, c.afterB1) << c.tag;
        EXPECT_EQ(model.B2, c.afterB2) << c.tag;
    }
    // With Between never clicked, even an impossible "9999" passes, as the boxes are not read.
    RunProgramModel unchecked(host);
    unchecked.Edit1Change("a.exe");
    unchecked.B1 = "9999";
    EXPECT_FALSE(unchecked.Button1Click()) << "the boxes are not read while Between is off";
}

// A new model starts with OK, shortcut conversion and both box groups disabled, and B1 preset to
// "1200". OK follows whether Edit1 is empty; the boxes follow their checkboxes both ways.
TEST(RunProgramModel, EnablesOkAndTheirBoxes) {
    FakeDialogHost host;
    RunProgramModel model(host);
    EXPECT_FALSE(model.Button1Enabled);
    EXPECT_FALSE(model.ConvertLEnabled);
    EXPECT_FALSE(model.TimesEnabled);
    EXPECT_FALSE(model.DaysEnabled);
    EXPECT_EQ(model.B1, "1200");
    model.Edit1Change("x");
    EXPECT_TRUE(model.Button1Enabled);
    model.Edit1Change("");
    EXPECT_FALSE(model.Button1Enabled);
    model.BetweenClick(true);
    model.OnlyClick(true);
    EXPECT_TRUE(model.TimesEnabled);
    EXPECT_TRUE(model.DaysEnabled);
    model.BetweenClick(false);
    model.OnlyClick(false);
    EXPECT_FALSE(model.TimesEnabled);
    EXPECT_FALSE(model.DaysEnabled);
}

// The link is registered under the upper-case form of the typed path "C:\\Links\\Mail.lnk", so
// these tests rely on the lookup matching it regardless of case. The entry holds the target, its
// arguments and a show command of 7. FormActivate runs after the typed values are in, and leaves
// ConvertL enabled with OldLink set.
class RunProgramShortcut : public ::testing::Test {
  protected:
    FakeDialogHost host;
    RunProgramModel model{host};
    void SetUp() override {
        host.links["C:\\LINKS\\MAIL.LNK"] = {"C:\\Apps\\Mail.exe", "-q -x", 7};
        model.Edit1Change("C:\\Links\\Mail.lnk");
        model.Edit2 = "typed";
        model.FormActivate();
    }
};

// Checking ConvertL replaces Edit1 and Edit2 with the shortcut's target and arguments and takes
// the window state from the show command. OldLink keeps the shortcut. Unchecking restores the
// shortcut path and the arguments typed before conversion.
TEST_F(RunProgramShortcut, ConvertsAndPutsTheShortcutBack) {
    EXPECT_TRUE(model.ConvertLEnabled);
    EXPECT_EQ(model.OldLink, "C:\\Links\\Mail.lnk");
    ASSERT_TRUE(model.ConvertLClick(true));
    EXPECT_TRUE(model.ConvertL);
    EXPECT_EQ(model.Edit1, "C:\\Apps\\Mail.exe");
    EXPECT_EQ(model.Edit2, "-q -x");
    EXPECT_EQ(model.WindowState, State::Minimized);
    EXPECT_EQ(model.OldLink, "C:\\Links\\Mail.lnk") << "kept while converted";
    model.ConvertLClick(false);
    EXPECT_EQ(model.Edit1, "C:\\Links\\Mail.lnk");
    EXPECT_EQ(model.Edit2, "typed");
    EXPECT_TRUE(model.ConvertLEnabled);
}

TEST_F(RunProgramShortcut, ShowCommandsChooseTheState) {
    // Show command mapping from the cases: 1 Normal, 3 Maximize, 7 Minimized, 5 Hide. WindowState
    // is set to Hide before each case so the conversion visibly overwrites it.
    const std::pair<int, State> cases[] = {
        {1, State::Normal}, {3, State::Maximize}, {7, State::Minimized}, {5, State::Hide}};
    for (const auto& [show, state] : cases) {
        host.links["C:\\LINKS\\MAIL.LNK"].showCommand = show;
        model.WindowState = State::Hide;
        model.ConvertLClick(true);
        EXPECT_EQ(model.WindowState, state) << show;
        model.ConvertLClick(false);
    }
}

// Checking run-and-wait on a shortcut converts it at once, so the AND WAIT line names the target,
// its arguments and the state taken from the link.
TEST_F(RunProgramShortcut, RunAndWaitConvertsAtOnce) {
    model.RunandWaitClick(true);
    EXPECT_TRUE(model.ConvertL);
    EXPECT_EQ(model.Edit1, "C:\\Apps\\Mail.exe");
    EXPECT_EQ(model.BuildLine(DialogUse::Add), "LOAD AND WAIT C:\\Apps\\Mail.exe {-q -x} [min]");
}

// When the host has no entry for the shortcut, ConvertLClick returns false and leaves ConvertL,
// Edit1 and Edit2 as they were.
TEST_F(RunProgramShortcut, AnUnreadableShortcutStaysAsItIs) {
    host.links.clear();
    EXPECT_FALSE(model.ConvertLClick(true));
    EXPECT_FALSE(model.ConvertL);
    EXPECT_EQ(model.Edit1, "C:\\Links\\Mail.lnk");
    EXPECT_EQ(model.Edit2, "typed");
}

// A file picked in the browse dialog replaces OldLink even while converted, but typing into Edit1
// does not.
TEST_F(RunProgramShortcut, TheBrowseDialogTakesANewShortcutEvenWhileConverted) {
    model.ConvertLClick(true);
    model.Edit1AfterDialog("D:\\Other.lnk");
    EXPECT_EQ(model.OldLink, "D:\\Other.lnk");
    EXPECT_TRUE(model.ConvertLEnabled);
    model.Edit1Change("D:\\typed.exe");
    EXPECT_EQ(model.OldLink, "D:\\Other.lnk") << "typing while converted keeps the shortcut";
}

// Combines the document fixture, which supplies doc and its host, with a dialog host of its own
// for the model.
class RunProgramDocument : public DocumentFixture {
  protected:
    FakeDialogHost dialogHost;
};

// Add inserts the built line above the focused row, titles it from the file name and marks the
// document modified.
TEST_F(RunProgramDocument, AddInsertsAboveTheFocusedRow) {
    Load({"LOGOFF"});
    Select({0}, 0);
    RunProgramModel model(dialogHost);
    model.Edit1Change("C:\\WINDOWS\\NOTEPAD.EXE");
    model.WindowState = State::Maximize;
    model.ApplyOk(doc, DialogUse::Add);
    EXPECT_EQ(Commands(),
              (std::vector<std::string>{"LOAD C:\\WINDOWS\\NOTEPAD.EXE [max]", "LOGOFF"}));
    EXPECT_EQ(Titles()[0], "Notepad.exe");
    EXPECT_TRUE(doc.State().Modified);
}

// An edit that changes the file only in case rewrites the command but requests no icon. Another
// file adds exactly one Associated icon request for that path, and the row takes its index.
// C:\B.EXE is added to the host first so that file exists.
TEST_F(RunProgramDocument, EditRewritesTheRowAndItsIconWhenTheFileChanged) {
    host.AddFile("C:\\B.EXE", "");
    Load({"LOAD C:\\A.EXE [hide]", "LOGOFF"});
    Select({0}, 0);
    const std::size_t iconsBefore = host.icons.size();
    RunProgramModel same(dialogHost);
    same.FromLine(doc.Rows()[0].Command);
    same.Edit1Change("c:\\a.exe");
    same.ApplyOk(doc, DialogUse::Edit);
    EXPECT_EQ(Commands()[0], "LOAD c:\\a.exe [hide]");
    EXPECT_EQ(host.icons.size(), iconsBefore) << "the same file in other case keeps its icon";

    RunProgramModel other(dialogHost);
    other.FromLine(doc.Rows()[0].Command);
    other.Edit1Change("C:\\B.EXE");
    other.ApplyOk(doc, DialogUse::Edit);
    EXPECT_EQ(Commands()[0], "LOAD C:\\B.EXE [hide]");
    EXPECT_EQ(Titles()[0], "B.exe");
    ASSERT_EQ(host.icons.size(), iconsBefore + 1);
    EXPECT_EQ(host.icons.back(), (IconRequest{IconRequest::Kind::Associated, "C:\\B.EXE", 0}));
    // The new request was appended at position iconsBefore, so that index is the row's icon.
    EXPECT_EQ(doc.Rows()[0].Icon, static_cast<int>(iconsBefore));
    EXPECT_TRUE(doc.State().Modified);
}

} // namespace
} // namespace qv::editor::testing
