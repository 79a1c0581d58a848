// Every line a dialog can build, over a table of field combinations per dialog, goes through
// qvtool check's rules: none may be reported, so the dialogs never write a line the interpreter
// would reject. And the dialog that built a line reads it back into fields that build it again.
#include "DocumentFixture.h"
#include "FakeDialogHost.h"
#include "editor/core/dialogs/ControlLines.h"
#include "editor/core/dialogs/EnableDisableModel.h"
#include "editor/core/dialogs/FileCommandModel.h"
#include "editor/core/dialogs/LocateModel.h"
#include "editor/core/dialogs/MenuLayoutModel.h"
#include "editor/core/dialogs/RunScriptModel.h"
#include "editor/core/dialogs/SendKeysModel.h"
#include "editor/core/dialogs/TimerModel.h"
#include "editor/core/dialogs/WindowTitleModel.h"
#include "interpreter/logic/ScriptCheck.h"

#include <functional>

namespace qv::editor::testing {
namespace {

// Collects the lines each dialog builds over a table of field combinations, in three vectors
// indexed alike: the line, the tag of the dialog that built it, and, where the dialog can edit the
// line, a function that reads it into a fresh model and builds it again. The check reports
// problems by one-based line number, which maps back to tags.
class DialogLines : public DocumentFixture {
  protected:
    FakeDialogHost dialogs;
    // The edit path of the dialog that built a line: the line it builds after reading it.
    using Reread = std::function<std::string(const std::string&)>;

    std::vector<std::string> lines;
    std::vector<std::string> tags; // which dialog built each line
    std::vector<Reread> rereads;   // empty where the line has no edit path

    // Pushes onto all three vectors together, so one index names the same line in each; a line
    // with no edit path gets an empty function.
    void Add(const char* tag, const std::string& line, Reread reread = {}) {
        lines.push_back(line);
        tags.push_back(tag);
        rereads.push_back(std::move(reread));
    }

    // Both tests call this first, each on its own fixture, so the vectors hold one copy of every
    // line.
    void AllLines() {
        RunProgramLines();
        FileCommandLines();
        NetworkLines();
        DesktopLines();
        WaitAndWindowLines();
        ControlLines();
        MenuLines();
    }

    void RunProgramLines() {
        // 6 files, 4 window states, 16 flag sets and 3 windows give 1152 tries, one window with a
        // three-digit end. Each accepted try is built in both Add and Edit use, and the bits of
        // flags switch the arguments, run once, the Only days and the Between window.
        const char* files[] = {"C:\\Apps\\Mail.exe",   "C:\\Program Files (x86)\\App\\App.exe",
                               "C:\\Links\\Mail.lnk",  "\\\\srv\\share\\tool.com",
                               "C:\\Odd [max]\\A.exe", "C:\\{x}\\A.exe"};
        const std::pair<const char*, const char*> windows[] = {
            {"0800", "1230"}, {"1700", "800"}, {"0000", "2359"}};
        for (const char* file : files)
            for (int state = 0; state < 4; ++state)
                for (int flags = 0; flags < 16; ++flags)
                    for (const auto& [start, end] : windows) {
                        RunProgramModel model(dialogs);
                        model.Edit1Change(file);
                        model.Edit2 = flags & 1 ? "-q /x" : "";
                        model.WindowState = static_cast<WindowStateChoice>(state);
                        model.RunOnce = flags & 2;
                        model.OnlyClick(flags & 4);
                        // The last day follows state 1, so the day choices vary with the window
                        // state too.
                        model.Days = {true, false, true, false, false, false, state == 1};
                        model.BetweenClick(flags & 8);
                        model.B1 = start;
                        model.B2 = end;
                        model.RunandWait = state == 2;
                        // Combinations the dialog refuses write no line, so they are skipped.
                        if (model.Button1Click())
                            continue;
                        for (DialogUse use : {DialogUse::Add, DialogUse::Edit})
                            Add("run program", model.BuildLine(use),
                                [this, use](const std::string& line) {
                                    RunProgramModel again(dialogs);
                                    again.FromLine(line);
                                    return again.BuildLine(use);
                                });
                    }
    }

    void FileCommandLines() {
        // 3 modes, 2 kinds, 3 overwrite rules and 8 check box sets give 144 lines. kinds switches
        // between file fields and the directory fields that RadioButton2Click selects.
        for (FileCommandMode mode :
             {FileCommandMode::Copy, FileCommandMode::Rename, FileCommandMode::Delete})
            for (int kinds = 0; kinds < 2; ++kinds)
                for (int rule = 0; rule < 3; ++rule)
                    for (int boxes = 0; boxes < 8; ++boxes) {
                        FileCommandModel model(mode, dialogs);
                        if (kinds) {
                            model.RadioButton2Click();
                            model.DEdit1 = "C:\\Data";
                            model.DEdit2 = "D:\\Backup";
                        } else {
                            model.Edit1 = "C:\\Data\\*.TXT";
                            model.Edit2 = "D:\\Backup\\a.txt";
                        }
                        model.Overwrite = static_cast<OverwriteChoice>(rule);
                        model.Checkbox3Click(boxes & 1);
                        model.CheckBox4 = boxes & 2;
                        model.CheckBox5 = boxes & 4;
                        // FormClick refreshes Button1Enabled after the direct field writes, and
                        // every combination must be accepted.
                        model.FormClick();
                        ASSERT_TRUE(model.Button1Enabled);
                        // The reread also calls Button1Click before building, so both lines pass
                        // through the same steps.
                        model.Button1Click();
                        Add("file command", model.BuildLine(),
                            [this, mode](const std::string& line) {
                                FileCommandModel again(mode, dialogs);
                                again.FromLine(line);
                                again.Button1Click();
                                return again.BuildLine();
                            });
                    }
    }

    void NetworkLines() {
        // The host lists X: as mapped to \\server\share; each drive letter the model offers gives
        // one line per mode.
        dialogs.drives = {{'X', "x: \\\\server\\share"}};
        for (MapDriveMode mode : {MapDriveMode::Connect, MapDriveMode::Capture}) {
            MapDriveModel model(mode, dialogs, dialogs);
            // An edit stores the path in capitals.
            model.PathLoc = "\\\\SERVER\\SHARE";
            for (std::size_t i = 0; i < model.DriveLet.size(); ++i) {
                model.DriveLetIndex = static_cast<int>(i);
                ASSERT_TRUE(model.OkEnabled());
                Add("map drive", model.BuildLine(), [this, mode](const std::string& line) {
                    MapDriveModel again(mode, dialogs, dialogs);
                    again.FromLine(line);
                    return again.BuildLine();
                });
            }
        }
    }

    void DesktopLines() {
        // An existing bitmap and an empty path, each with both Other Options and random choices.
        // Only combinations that OK allows are added, so a bare DESKTOP is left out.
        for (const char* file : {"C:\\Walls\\Sea.bmp", ""})
            for (int other = 0; other < 2; ++other)
                for (int here = 0; here < 2; ++here) {
                    DesktopModel model(dialogs, dialogs);
                    model.Edit1Change(file);
                    model.CheckBox1Click(other);
                    model.RandomHere = here;
                    if (model.OkEnabled())
                        Add("desktop", model.BuildLine(), [this](const std::string& line) {
                            DesktopModel again(dialogs, dialogs);
                            again.FromLine(line);
                            return again.BuildLine();
                        });
                }
    }

    void WaitAndWindowLines() {
        TimerModel timer;
        // Every half-second count in the allowed range gives one WAIT line.
        for (int halves = MinimumHalfSeconds; halves <= MaximumHalfSeconds; ++halves) {
            timer.HalfSeconds = halves;
            Add("timer", timer.BuildLine(), [](const std::string& line) {
                TimerModel again;
                again.FromLine(line);
                return again.BuildLine();
            });
        }
        for (WindowCommand command :
             {WindowCommand::Close, WindowCommand::Minimize, WindowCommand::WaitForWindow}) {
            WindowTitleModel model(command, dialogs);
            model.Edit1 = "Untitled - Notepad";
            ASSERT_TRUE(model.OkEnabled());
            Add("window title", model.BuildLine(), [this, command](const std::string& line) {
                WindowTitleModel again(command, dialogs);
                again.FromLine(line);
                return again.BuildLine();
            });
        }
        // The nine Locate radio buttons are clicked in every ordered pair, 81 sequences, so a
        // later click over an earlier one is covered; only pairs that enable OK are added.
        const std::function<void(LocateModel&)> clicks[] = {
            [](LocateModel& m) { m.RadioButton1Click(); },
            [](LocateModel& m) { m.RadioButton2Click(); },
            [](LocateModel& m) { m.RadioButton3Click(); },
            [](LocateModel& m) { m.RadioButton4Click(); },
            [](LocateModel& m) { m.RadioButton5Click(); },
            [](LocateModel& m) { m.RadioButton6Click(); },
            [](LocateModel& m) { m.RadioButton7Click(); },
            [](LocateModel& m) { m.RadioButton8Click(); },
            [](LocateModel& m) { m.RadioButton9Click(); },
        };
        for (const auto& first : clicks)
            for (const auto& second : clicks) {
                LocateModel model;
                first(model);
                second(model);
                if (model.OkEnabled())
                    Add("locate", model.BuildLine(), [](const std::string& line) {
                        LocateModel again;
                        again.FromLine(line);
                        return again.BuildLine();
                    });
            }
        // Keys with braces, a modifier, quotes and a repeat count; each line is added only if
        // Button1Click accepts it with a window title.
        for (const char* keys : {"Hello{ENTER}", "%{F4}", "say \"hi\"~", "{TAB 3}+a"}) {
            SendKeysModel model(dialogs);
            model.Listbox1 = "Untitled - Notepad";
            model.Memo1 = keys;
            if (!model.Button1Click())
                Add("sendkeys", model.BuildLine(), [this](const std::string& line) {
                    SendKeysModel again(dialogs);
                    again.FromLine(line);
                    return again.BuildLine();
                });
        }
    }

    void ControlLines() {
        // keys runs from 1 to 7, so at least one of F5, F8 and QUIT is chosen, with Enable both on
        // and off.
        for (int enable = 0; enable < 2; ++enable)
            for (int keys = 1; keys < 8; ++keys) {
                EnableDisableModel model;
                model.Enable = enable;
                model.F5 = keys & 1;
                model.F8 = keys & 2;
                model.QUIT = keys & 4;
                Add("enable disable", model.BuildLine(), [](const std::string& line) {
                    EnableDisableModel again;
                    again.FromLine(line);
                    return again.BuildLine();
                });
            }
        // The check knows only these machine formats; each line is read back in its own.
        for (const char* format : {"dd/MM/yyyy", "M/d/yyyy", "dd.MM.yyyy", "yyyy-MM-dd"})
            for (const logic::CivilDate& date :
                 {logic::CivilDate{2026, 12, 10}, logic::CivilDate{2024, 2, 29},
                  logic::CivilDate{1999, 1, 1}}) {
                dialogs.shortDateFormat = format;
                DateModel model(dialogs);
                model.Calendar1Change(date);
                // The format is captured by value and set again before reading, because the
                // rereads run after the whole table is built, when the shared host holds the last
                // format.
                const Reread reread = [this,
                                       format = std::string(format)](const std::string& line) {
                    dialogs.shortDateFormat = format;
                    DateModel again(dialogs);
                    // A line the model refuses rereads as an empty string, which fails the
                    // comparison.
                    return again.FromLine(line) ? std::string() : again.BuildLine();
                };
                Add("date", model.BuildLine(), reread);
                // The same model with Goto Today checked gives the DATE TODAY line.
                model.chkTodayClick(true);
                Add("date", model.BuildLine(), reread);
            }
        RunScriptModel run;
        run.FileName = "C:\\Scripts\\Net.qvc";
        Add("run script", run.BuildLine(), [](const std::string& line) {
            RunScriptModel again;
            again.FromLine(line);
            return again.BuildLine();
        });
        // Show Errors and the fixed commands are added with no reread.
        for (PromptAnswer answer : {PromptAnswer::Yes, PromptAnswer::No})
            Add("show errors", *ShowErrorsLine(answer));
        for (FixedCommand command :
             {FixedCommand::PromptOn, FixedCommand::PromptOff, FixedCommand::PromptMenu,
              FixedCommand::Shutdown, FixedCommand::LogOff, FixedCommand::Restart})
            Add("fixed", FixedLine(command));
    }

    void MenuLines() {
        // The menu values, with a slash and an ampersand in captions, are applied to a one-line
        // document. Validate must report nothing before the values are applied, and every line of
        // the saved script is added, without a reread.
        Load({"LOGOFF"});
        MenuLayoutModel model(doc.MenuDialogOpening());
        model.CaptionChange(0, "Mail/News");
        model.CaptionChange(3, "Games & Fun");
        model.Script[3] = "C:\\Scripts\\games.qvs";
        model.CheckBox1Click(true);
        model.SetSpinEdit1(15);
        ASSERT_FALSE(model.Validate());
        model.ApplyOk(doc);
        for (const std::string& line : doc.SaveTemp())
            Add("menu", line);
    }
};

TEST_F(DialogLines, NoneIsReportedByTheCheck) {
    AllLines();
    // More than 1000 lines guard against a table that shrinks unnoticed; each problem's one-based
    // line number indexes tags.
    ASSERT_GT(lines.size(), 1000u);
    for (const LineProblem& problem : CheckScriptSource(lines))
        ADD_FAILURE() << tags[problem.line - 1] << ": " << problem.message;
}

TEST_F(DialogLines, EachReadsBackTheSame) {
    AllLines();
    // Lines with no edit path are skipped, and the rest must rebuild exactly.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (rereads[i]) {
            EXPECT_EQ(rereads[i](lines[i]), lines[i]) << tags[i];
        }
}

} // namespace
} // namespace qv::editor::testing
