// Lines that a dialog once showed one way while the interpreter ran them another way, or that
// lost text: for each, the line the dialog writes, what the interpreter reads from it and what
// the check says.
#include "DocumentFixture.h"
#include "FakeDialogHost.h"
#include "editor/core/dialogs/DesktopModel.h"
#include "editor/core/dialogs/FileCommandModel.h"
#include "editor/core/dialogs/RunProgramModel.h"
#include "editor/core/dialogs/SendKeysModel.h"
#include "editor/core/dialogs/TimerModel.h"
#include "editor/core/document/LoadPath.h"
#include "interpreter/logic/CtlDesktop.h"
#include "interpreter/logic/OpsLoad.h"
#include "interpreter/logic/ScriptCheck.h"
#include "language/Text.h"

namespace qv::editor::testing {
namespace {

// What the check says about a line: empty when nothing.
std::string CheckSays(const std::string& line) {
    // The check returns a message only when it finds a problem; value_or turns no problem into an
    // empty string that tests can compare.
    return CheckScriptLine(line).value_or("");
}

// Each case is typed into the Run Program dialog and built as an Add line, then parsed by the
// interpreter and checked. A fresh dialog then reads the line back and must build the same text,
// so the dialog, the parser and the check agree on it.
TEST(DialogLineFaults, RunProgramLinesRunAsTheDialogShowsThem) {
    struct Case {
        const char* tag;
        const char* file;
        const char* arguments;
        const char *b1, *b2; // empty: no time window
        const char* line;    // the add variant
        const char* path;    // what the interpreter starts
        const char* parameters;
    };
    // A quoted path loses quotes it does not need, while one with a brace keeps a single pair so
    // the brace is not read as arguments. Nested braces stay whole inside the outer pair, and a
    // window whose end is earlier than its start is written unchanged.
    const Case cases[] = {
        {"a path pasted with its quotes", "\"C:\\Program Files\\App\\app.exe\"", "", "", "",
         "LOAD C:\\Program Files\\App\\app.exe", "C:\\PROGRAM FILES\\APP\\APP.EXE", ""},
        {"quoted with a mark inside keeps one pair of quotes", " \"C:\\{x}\\a.exe\" ", "-q", "", "",
         "LOAD \"C:\\{x}\\a.exe\" {-q}", "C:\\{X}\\A.EXE", "-q"},
        {"a shell folder argument stays whole", "explorer.exe",
         "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}", "", "",
         "LOAD explorer.exe {::{20D04FE0-3AEA-1069-A2D8-08002B30309D}}", "EXPLORER.EXE",
         "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}"},
        {"a window across midnight is kept as entered", "a.exe", "", "2200", "600",
         "LOAD a.exe (22000600)", "A.EXE", ""},
    };
    FakeDialogHost host;
    for (const Case& c : cases) {
        RunProgramModel model(host);
        model.Edit1Change(c.file);
        model.Edit2 = c.arguments;
        // An empty start time marks a case with no window, so Between stays off.
        if (*c.b1) {
            model.BetweenClick(true);
            model.B1 = c.b1;
            model.B2 = c.b2;
        }
        // Button1Click returns a refusal message or nothing; each of these cases must pass.
        EXPECT_EQ(model.Button1Click(), std::nullopt) << c.tag;
        const std::string line = model.BuildLine(DialogUse::Add);
        EXPECT_EQ(line, c.line) << c.tag;
        const logic::LoadLine read = logic::ParseLoadLine(line);
        // The parsed path is in capitals, as every case shows, while parameters keep their case.
        EXPECT_EQ(read.path, c.path) << c.tag;
        EXPECT_EQ(read.parameters, c.parameters) << c.tag;
        EXPECT_EQ(CheckSays(line), "") << c.tag;
        // The dialog reads back what the interpreter reads.
        RunProgramModel again(host);
        again.FromLine(line);
        // Edit1 keeps the case of the line, so it is raised to capitals before it is compared with
        // the parsed path.
        EXPECT_EQ(UpperCase(again.Edit1), c.path) << c.tag;
        EXPECT_EQ(again.Edit2, c.parameters) << c.tag;
        EXPECT_EQ(again.BuildLine(DialogUse::Add), line) << c.tag;
    }
}

TEST(DialogLineFaults, RunProgramRefusesLinesThatWouldNeverRunAsShown) {
    struct Case {
        const char* tag;
        const char* file;
        const char* arguments;
        const char *b1, *b2;
        std::string_view message;
    };
    // Each input is refused with the named message: a file of only quotes, argument braces that do
    // not balance in either direction, equal start and end times (which are also the defaults),
    // and an hour of 25.
    const Case cases[] = {
        {"only quotes", "\"\"", "", "", "", NoFileText},
        {"a brace without its partner", "a.exe", "/x:{a", "", "", UnbalancedBracesText},
        {"a closing brace too many", "a.exe", "a}b", "", "", UnbalancedBracesText},
        {"equal times (the defaults)", "a.exe", "", "1200", "1200", EmptyTimeWindowText},
        {"no time", "a.exe", "", "2500", "0100", InvalidTimeText},
    };
    FakeDialogHost host;
    for (const Case& c : cases) {
        RunProgramModel model(host);
        model.Edit1Change(c.file);
        model.Edit2 = c.arguments;
        if (*c.b1) {
            model.BetweenClick(true);
            model.B1 = c.b1;
            model.B2 = c.b2;
        }
        EXPECT_EQ(model.Button1Click(), c.message) << c.tag;
    }
}

TEST(DialogLineFaults, TheCheckReportsLinesThatRunOtherwiseThanWritten) {
    struct Case {
        const char* tag;
        const char* line;
        const char* says; // part of the check's message
    };
    // These lines are written by hand, not by a dialog. Doubled quotes leave an empty quoted path,
    // unpaired braces are named by their kind, and an equal-time window is reported. A window
    // across midnight, nested braces that balance, and SENDKEYS with a title pass.
    const Case cases[] = {
        {"a path in doubled quotes is empty", "LOAD \"\"C:\\Tools\\app.exe\"\"", "needs the path"},
        {"braces that never pair up", "LOAD a.exe {x{y}", "do not pair up"},
        {"a closing brace after the arguments", "LOAD a.exe {x}}", "closes no \"{\""},
        {"an empty time window", "LOAD a.exe (12001200)", "same time"},
        {"a window across midnight runs", "LOAD a.exe (22000600)", ""},
        {"braces that pair up", "LOAD a.exe {::{20D04FE0-3AEA}} [min]", ""},
        {"sendkeys without a window title", "SENDKEYS \"\",\"abc\"", "title of the window"},
        {"sendkeys with one", "SENDKEYS \"Notepad\",\"abc\"", ""},
    };
    for (const Case& c : cases) {
        const std::string says = CheckSays(c.line);
        // An empty expectation means the check must stay silent; otherwise its message must
        // contain the given text.
        if (*c.says == '\0')
            EXPECT_EQ(says, "") << c.tag;
        else
            EXPECT_TRUE(Contains(says, c.says)) << c.tag << ": " << says;
    }
}

// Parameters run to the brace that balances the first one, so nested pairs stay inside, and the
// window word after them is read in capitals.
TEST(DialogLineFaults, ArgumentsAreReadToTheirBalancingBrace) {
    struct Case {
        const char* line;
        const char* parameters;
        const char* window;
    };
    const Case cases[] = {
        {"LOAD explorer.exe {::{20D04FE0}} [max]", "::{20D04FE0}", "MAX"},
        {"LOAD a.exe {{a}{b}} (08001700)", "{a}{b}", ""},
        // Never balanced: up to the first "}", as such lines always ran.
        {"LOAD a.exe {x{y} [min]", "x{y", "MIN"},
        {"LOAD a.exe {x} [min] }", "x", "MIN"},
    };
    for (const Case& c : cases) {
        const logic::LoadLine read = logic::ParseLoadLine(c.line);
        EXPECT_EQ(read.parameters, c.parameters) << c.line;
        EXPECT_EQ(read.windowWord, c.window) << c.line;
    }
}

// DecideLoad is asked at set times of one fixed day, with a store that holds no record. The
// 22000600 window starts at 23:00, 05:59 and midnight but not at 22:00 or 06:00 themselves.
// 08001700 starts at 16:59 but not at 17:00, and an equal-time window never starts.
TEST(DialogLineFaults, ATimeWindowAcrossMidnightStartsInsideIt) {
    struct Case {
        const char* window;
        int hour, minute;
        bool start;
    };
    const Case cases[] = {
        {"22000600", 23, 0, true},  {"22000600", 5, 59, true},  {"22000600", 0, 0, true},
        {"22000600", 22, 0, false}, {"22000600", 6, 0, false},  {"22000600", 12, 0, false},
        {"08001700", 16, 59, true}, {"08001700", 17, 0, false}, {"12001200", 12, 0, false},
        {"12001200", 0, 0, false},
    };
    // A store that reads no record and writes nothing, so no earlier run is seen.
    struct NoRecord : logic::RunOnceStore {
        std::string ReadRunOnce(const std::string&) override { return {}; }
        void WriteRunOnce(const std::string&, const std::string&) override {}
    } store;
    for (const Case& c : cases) {
        // The date and weekday are the same in every case, so only the hour and minute vary.
        logic::LoadMoment now;
        now.year = 2026;
        now.month = 12;
        now.day = 11;
        now.dayOfWeek = 5;
        now.hour = c.hour;
        now.minute = c.minute;
        const logic::LoadLine line =
            logic::ParseLoadLine(std::string("LOAD a.exe (") + c.window + ")");
        EXPECT_EQ(logic::DecideLoad(line, now, store).start, c.start)
            << c.window << " at " << c.hour << ":" << c.minute;
    }
}

TEST(DialogLineFaults, LoadAndWaitStartsInTheChosenWindowState) {
    struct Case {
        const char* line;
        int showCode;
    };
    // The show code the launch request carries for each window word after LOAD AND WAIT. Without a
    // word, a waited load uses WaitedShowCode rather than the code a plain LOAD gets in the last
    // case.
    const Case cases[] = {
        {"LOAD AND WAIT C:\\Setup\\install.exe", logic::WaitedShowCode},
        {"LOAD AND WAIT C:\\Setup\\install.exe [min]", 7},
        {"LOAD AND WAIT C:\\Setup\\install.exe [max]", 3},
        {"LOAD AND WAIT C:\\Setup\\install.exe [hide]", 0},
        {"LOAD C:\\Setup\\install.exe", 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(logic::MakeLaunchRequest(logic::ParseLoadLine(c.line)).showCode, c.showCode)
            << c.line;
    }
}

TEST(DialogLineFaults, CopyOrRenameWithoutSeparatorKeepsItsText) {
    struct Case {
        FileCommandMode mode;
        const char* line;
        const char* source;
        bool onlyNewer;
    };
    // COPY and RENAME lines without ">" keep all their text as the source, a second path included.
    // /ON is taken off the source as the only-newer rule.
    const Case cases[] = {
        {FileCommandMode::Copy, "COPY c:\\data\\a.txt /ON", "c:\\data\\a.txt", true},
        {FileCommandMode::Copy, "COPY c:\\data\\a.txt d:\\b\\", "c:\\data\\a.txt d:\\b\\", false},
        {FileCommandMode::Rename, "RENAME c:\\old.log", "c:\\old.log", false},
    };
    FakeDialogHost host;
    for (const Case& c : cases) {
        FileCommandModel model(c.mode, host);
        model.FromLine(c.line);
        EXPECT_EQ(model.Edit1, c.source) << c.line;
        EXPECT_EQ(model.Overwrite == OverwriteChoice::OnlyNewer, c.onlyNewer) << c.line;
        EXPECT_FALSE(model.Button1Enabled) << c.line;
        // The check says what is missing, and OK waits for the destination.
        EXPECT_TRUE(Contains(CheckSays(c.line), "needs \">\"")) << c.line;
        model.Edit2 = "d:\\new.txt";
        // FormClick recomputes Button1Enabled after a field is set directly.
        model.FormClick();
        EXPECT_TRUE(model.Button1Enabled) << c.line;
        EXPECT_EQ(CheckSays(model.BuildLine()), "") << c.line;
    }
}

TEST(DialogLineFaults, RandomWallpaperFoldersKeepTheirLastPart) {
    struct Case {
        const char* tag;
        const char* typed;
        bool existingFolder;
        const char* line;
        const char* folder; // where the interpreter chooses
    };
    // Each typed path goes through Other Options to a {RANDOM} line, whose folder the interpreter
    // reads with C:\WINDOWS as the Windows folder. A bitmap gives its folder and a folder without
    // a backslash gets one. A dotted name counts as a folder only because the host knows it as
    // one, which is registered in capitals.
    const Case cases[] = {
        {"a bitmap gives its folder", "C:\\Walls\\Sea.bmp", false, "DESKTOP {RANDOM}c:\\walls\\",
         "C:\\WALLS\\"},
        {"a folder without its backslash", "C:\\Walls", false, "DESKTOP {RANDOM}c:\\walls\\",
         "C:\\WALLS\\"},
        {"a folder with a dot in its name", "C:\\My.Walls", true, "DESKTOP {RANDOM}c:\\my.walls\\",
         "C:\\MY.WALLS\\"},
        {"a network folder", "\\\\srv\\share\\Walls", false,
         "DESKTOP {RANDOM}\\\\srv\\share\\walls\\", "\\\\SRV\\SHARE\\WALLS\\"},
    };
    for (const Case& c : cases) {
        // A fresh host per case, so a folder added for one case is absent in the next.
        FakeDialogHost host;
        if (c.existingFolder)
            host.folders.insert(UpperCase(c.typed));
        DesktopModel model(host, host);
        model.Edit1Change(c.typed);
        model.CheckBox1Click(true);
        const std::string line = model.BuildLine();
        EXPECT_EQ(line, c.line) << c.tag;
        EXPECT_EQ(logic::ReadDesktopLine(line, "C:\\WINDOWS").folder, c.folder) << c.tag;
        EXPECT_EQ(CheckSays(line), "") << c.tag;
    }
}

TEST(DialogLineFaults, SendKeysNeedsAWindowTitle) {
    FakeDialogHost host;
    // Keys with no window title are refused with NoWindowTitleText, and naming a window in
    // Listbox1 lets OK pass.
    SendKeysModel model(host);
    model.Memo1 = "abc";
    EXPECT_EQ(model.Button1Click(), std::string(NoWindowTitleText));
    model.Listbox1 = "Notepad";
    EXPECT_EQ(model.Button1Click(), std::nullopt);
}

TEST(DialogLineFaults, TheWaitBoxTakesTheMachinesDecimalSeparator) {
    struct Case {
        const char* typed;
        char separator;
        bool accepted;
        const char* line;
    };
    // SetText reads seconds with the given separator and also accepts '.', trims spaces and stores
    // half seconds. For example, "2,5" with ',' gives 5 half seconds, written as WAIT 2.5, and
    // ",5" is written as WAIT .5. A refused text leaves the starting value, so the line shows WAIT
    // 3.0.
    const Case cases[] = {
        {"2,5", ',', true, "WAIT 2.5"},    {"2.5", ',', true, "WAIT 2.5"},
        {" 12 ", '.', true, "WAIT 12.0"},  {",5", ',', true, "WAIT .5"},
        {"2,5", '.', false, "WAIT 3.0"},   {"abc", '.', false, "WAIT 3.0"},
        {"2.5s", '.', false, "WAIT 3.0"},  {"", '.', false, "WAIT 3.0"},
        {"1.2.3", '.', false, "WAIT 3.0"},
    };
    for (const Case& c : cases) {
        TimerModel model;
        // A known starting value of 6 half seconds shows whether a refused text changed the model.
        model.HalfSeconds = 6;
        const std::optional<std::string> refusal = model.SetText(c.typed, c.separator);
        EXPECT_EQ(!refusal, c.accepted) << c.typed;
        EXPECT_EQ(model.BuildLine(), c.line) << c.typed;
    }
}

class DocumentLineFaults : public DocumentFixture {};

// A folder path typed with or without quotes is saved as the same LOAD line with a Load title. The
// row must still open in the Run Program editor afterwards, and BeginRowEdit and EndRowEdit
// bracket each edit.
TEST_F(DocumentLineFaults, AnEditedLoadRowKeepsATitleAndCanBeEditedAgain) {
    Load({"LOAD C:\\A.EXE"});
    for (const char* file : {"C:\\Tools\\", "\"C:\\Tools\\\""}) {
        // The same row is selected again on each pass, since the loop edits it twice.
        Select({0}, 0);
        ASSERT_EQ(doc.BeginRowEdit(), RowEditor::RunProgram) << file;
        FakeDialogHost dialogs;
        RunProgramModel model(dialogs);
        model.FromLine(doc.Rows()[0].Command);
        model.Edit1Change(file);
        model.ApplyOk(doc, DialogUse::Edit);
        doc.EndRowEdit();
        EXPECT_EQ(doc.Rows()[0].Command, "LOAD C:\\Tools\\") << file;
        EXPECT_EQ(doc.Rows()[0].Title, "Load C:\\tools\\") << file;
        Select({0}, 0);
        EXPECT_EQ(doc.BeginRowEdit(), RowEditor::RunProgram) << file;
        doc.EndRowEdit();
    }
}

TEST_F(DocumentLineFaults, DroppedPathsAreWrittenThroughTheGrammar) {
    Load({});
    // Dropped files become LOAD lines. A path with braces is quoted so they are not read as
    // arguments, a path with parentheses stays bare, and each title is the file name with only its
    // first letter in capitals.
    doc.DropFiles({"C:\\Apps {1}\\a.exe", "C:\\Apps (x86)\\b.exe", "C:\\c.exe"});
    EXPECT_EQ(Commands(),
              (std::vector<std::string>{"LOAD \"C:\\Apps {1}\\a.exe\"",
                                        "LOAD C:\\Apps (x86)\\b.exe", "LOAD C:\\c.exe"}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"A.exe", "B.exe", "C.exe"}));
    // The editor's own path reading must give the parser's path, in capitals, and the check must
    // stay silent.
    for (const std::string& command : Commands()) {
        EXPECT_EQ(UpperCase(LoadProgramPath(command)), logic::ParseLoadLine(command).path)
            << command;
        EXPECT_EQ(CheckSays(command), "") << command;
    }
}

// After NewScript the menu's main entry is set to the untitled current file, not to the script
// given for entry 0 in the values.
TEST_F(DocumentLineFaults, TheMenuDialogsMainEntryIsTheScriptOnShow) {
    Load({"MENU START", "MENU ITEM 1 Mail,c:\\mail.qvc", "LOGOFF"});
    doc.NewScript();
    MenuDialogValues values;
    values.captions[0] = "Games";
    values.scripts[0] = "c:\\games.qvs";
    doc.ApplyMenuDialog(values);
    EXPECT_EQ(doc.State().MenuFiles[0], doc.State().CurrentFile);
    EXPECT_TRUE(Contains(doc.State().MenuFiles[0], "untitled"));
}

TEST_F(DocumentLineFaults, MenuItemsNumberedTenOrMoreKeepTheirCaption) {
    // Items numbered 10 and 12 keep their captions, with Work's trailing space removed, in item
    // order after Main. Item 10's .qvc file is listed as .qvs.
    Load({"MENU START", "MENU ITEM 9 Nine,c:\\nine.qvc", "MENU ITEM 10 Games,c:\\games.qvc",
          "MENU ITEM 12 Work ,c:\\work.qvc", "LOGOFF"});
    EXPECT_EQ(doc.State().MenuCaptions,
              (std::vector<std::string>{"Main", "Nine", "Games", "Work"}));
    EXPECT_EQ(doc.State().MenuFiles[2], "c:\\games.qvs");
}

} // namespace
} // namespace qv::editor::testing
