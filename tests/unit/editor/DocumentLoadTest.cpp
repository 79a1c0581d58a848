/*
 * Checks how ScriptDocument reads scripts through the fake host and what it derives from them.
 * This covers row numbering and titles, one icon request per row, the menu block parsed into
 * DocumentState and written back, and selector codes turned into file paths and settings. It also
 * covers code-page conversion, the folders searched for bare names, the window title, and a file
 * that cannot be read. Each test seeds the host with files, shortcuts, settings or names, loads
 * through the fixture or LoadScript, then reads rows, state, the host's records or SaveTemp's
 * lines.
 */
#include "DocumentFixture.h"

namespace qv::editor::testing {
namespace {

using Lines = std::vector<std::string>;

class DocumentLoad : public DocumentFixture {};

TEST_F(DocumentLoad, RowsAreNumberedInFileOrderAndEndWithTheEndRow) {
    // A load numbers rows 0, 10, 20 in file order with the empty end row last (icon -1). It leaves
    // the document unmodified, records LoadedFile and copies the file's lines into the text view
    // box.
    Load({"WAIT 5", "LOAD C:\\A.EXE"});
    EXPECT_EQ(Titles(), (Lines{"Wait 5 sec(s)", "A.exe"}));
    EXPECT_EQ(Orders(), (std::vector<int>{0, 10, 20}));
    const ScriptRow& end = doc.Rows().back();
    EXPECT_EQ(end.Title, "");
    EXPECT_EQ(end.Command, "");
    EXPECT_EQ(end.Icon, -1);
    EXPECT_FALSE(doc.State().Modified);
    EXPECT_EQ(doc.State().LoadedFile, ScriptPath);
    EXPECT_EQ(host.scriptText, (Lines{"WAIT 5", "LOAD C:\\A.EXE"}));

    // The add refreshes, which turns the first-row WAIT into WAIT FOR LOAD.
    doc.AddLine("DEL C:\\X.TMP");
    EXPECT_EQ(Commands(), (Lines{"WAIT FOR LOAD 5", "LOAD C:\\A.EXE", "DEL C:\\X.TMP"}));
    EXPECT_EQ(Titles()[0], "Wait For Load 5 sec(s)");
}

TEST_F(DocumentLoad, EachRowAppendsItsOwnPicture) {
    host.AddFile("C:\\Apps\\Mail.exe", "");
    host.AddFolder("C:\\Data");
    host.AddFile("C:\\Icons\\set.dll", "");
    host.AddFile("C:\\Apps\\Notes.exe", "");
    host.shortcuts[FakeDocumentHost::Key("C:\\Links\\Mail.lnk")] = {"C:\\Apps\\Mail.exe",
                                                                    "C:\\Icons\\set.dll", 4};
    // The upper-case .LNK and the [min] suffix still resolve through the shortcut.
    host.shortcuts[FakeDocumentHost::Key("C:\\Links\\Notes.LNK")] = {"C:\\Apps\\Notes.exe", "", 2};
    host.shortcuts[FakeDocumentHost::Key("C:\\Links\\Gone.lnk")] = {"C:\\Gone\\x.exe", "", 0};
    using K = IconRequest::Kind;
    const IconRequest missing{K::Library, "shell32.dll", 39};
    struct Case {
        const char* line;
        IconRequest icon;
    };
    // Every row requests one icon, so row i's Icon is i. Non-LOAD lines get built-in pictures, and
    // a LOAD of an existing file or folder asks for its associated icon, braced arguments dropped.
    // A shortcut gives its icon file and index if it has one, else its target with the stored
    // index. A missing target, a shortcut whose target is gone, or an unreadable shortcut all get
    // the one missing-file request.
    const Case cases[] = {
        {"COPY a>b", {K::BuiltIn, "", 4}},
        {"nonsense", {K::BuiltIn, "", 7}},
        {"LOAD C:\\Apps\\Mail.exe {-q}", {K::Associated, "C:\\Apps\\Mail.exe", 0}},
        {"LOAD C:\\Data", {K::Associated, "C:\\Data", 0}},
        {"LOAD C:\\Missing.exe", missing},
        {"LOAD C:\\Links\\Mail.lnk", {K::Associated, "C:\\Icons\\set.dll", 4}},
        {"LOAD C:\\Links\\Notes.LNK [min]", {K::Associated, "C:\\Apps\\Notes.exe", 2}},
        {"LOAD C:\\Links\\Gone.lnk", missing},
        {"LOAD C:\\Links\\Unreadable.lnk", missing},
    };
    Lines lines;
    for (const Case& c : cases)
        lines.push_back(c.line);
    Load(lines);
    ASSERT_EQ(host.icons.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(host.icons[i], cases[i].icon) << cases[i].line;
        EXPECT_EQ(doc.Rows()[i].Icon, static_cast<int>(i)) << cases[i].line;
    }
    // UndoChanges clears the host's icons once and requests them again, so the count ends where it
    // started.
    const int clears = host.iconClears;
    doc.UndoChanges();
    EXPECT_EQ(host.iconClears, clears + 1);
    EXPECT_EQ(host.icons.size(), std::size(cases));
}

TEST_F(DocumentLoad, LinesThatMakeNoRowOrKeepTheirText) {
    // A blank line stays as an empty row, and a SWITCHES line makes none. Other lines are trimmed
    // and kept as commands titled Unknown, and saving writes them back as they were read.
    Load({"", "SWITCHES : 1", "LASTDRIVE.BAT", "  padded  ", "FOO BAR"});
    EXPECT_EQ(Commands(), (Lines{"", "LASTDRIVE.BAT", "padded", "FOO BAR"}));
    EXPECT_EQ(Titles(), (Lines{"Unknown", "Unknown", "Unknown", "Unknown"}));
    EXPECT_EQ(Orders(), (std::vector<int>{0, 10, 20, 30, 40}));
    doc.AddLine("LOGOFF");
    ASSERT_EQ(doc.Save().status, SaveOutcome::Status::Written);
    EXPECT_EQ(host.Lines(ScriptPath), (Lines{"", "LASTDRIVE.BAT", "padded", "FOO BAR", "LOGOFF"}));
}

TEST_F(DocumentLoad, AnUntitledLoadOrRunLineStillGetsATitle) {
    // A LOAD or RUN with no file name to show still gets a title: the keyword, followed for RUN by
    // the path.
    Load({"LOAD", "RUN C:\\Scripts\\"});
    EXPECT_EQ(Titles(), (Lines{"Load", "Run C:\\scripts\\"}));
}

// A menu block followed by one command and MENU SHOW; item 2 names a bare compiled file.
const Lines MenuScript = {
    "MENU START",
    "MENU ITEM 1 Games,C:\\Scripts\\Games.qvc",
    "MENU ITEM 2 Work,work.qvc",
    "MENU DEFAULT 10",
    "LOAD C:\\A.EXE",
    "MENU SHOW",
};

TEST_F(DocumentLoad, MenuBlockIsReadAndWrittenBack) {
    // Clean means no problems were reported. The block fills the captions with Main first and the
    // timeout from MENU DEFAULT, and Games' path is lower-cased and given .qvs. Only the lines
    // after the block become rows.
    EXPECT_TRUE(Load(MenuScript).Clean());
    const DocumentState& state = doc.State();
    EXPECT_EQ(state.MenuCaptions, (Lines{"Main", "Games", "Work"}));
    // Filling the text view already wrote the program folder in front of the bare file.
    EXPECT_EQ(state.MenuFiles, (Lines{ScriptPath, "c:\\scripts\\games.qvs",
                                      "C:\\Program Files\\Quorvel\\work.qvs"}));
    EXPECT_EQ(state.MenuTimeout, 10);
    EXPECT_EQ(Commands(), (Lines{"LOAD C:\\A.EXE", "MENU SHOW"}));
    EXPECT_EQ(Titles()[1], "Menu Show");

    // Saving writes the block back with .qvc paths, keeping the program folder as it was filled
    // in, then the rows.
    ASSERT_EQ(doc.Save().status, SaveOutcome::Status::Written);
    Lines saved = {
        "MENU START",
        "MENU ITEM 1 Games,c:\\scripts\\games.qvc",
        "MENU ITEM 2 Work,C:\\Program Files\\Quorvel\\work.qvc",
        "MENU DEFAULT 10",
        "LOAD C:\\A.EXE",
        "MENU SHOW",
    };
    EXPECT_EQ(host.Lines(ScriptPath), saved);

    // Read back and saved again: the same lines, the item paths lower-cased.
    doc.UndoChanges();
    ASSERT_EQ(doc.Save().status, SaveOutcome::Status::Written);
    // This time the program folder was read back from the file, so it is lower-cased along with
    // the rest.
    saved[2] = "MENU ITEM 2 Work,c:\\program files\\quorvel\\work.qvc";
    EXPECT_EQ(host.Lines(ScriptPath), saved);
}

// A row counts as the menu's MENU SHOW only when it reads exactly that, in upper case; otherwise
// SaveTemp appends one at the end. std::count matches only the upper-case text, so the count is 1
// in every case.
TEST_F(DocumentLoad, MenuShowIsAppendedUnlessARowIsExactlyMenuShow) {
    struct Case {
        const char* tag;
        Lines rows;
        int menuShows;
    };
    const Case cases[] = {
        {"no menu show row", {"LOAD C:\\A.EXE"}, 1},
        {"upper-case row", {"MENU SHOW", "LOAD C:\\A.EXE"}, 1},
        {"lower-case row", {"menu show", "LOAD C:\\A.EXE"}, 1},
    };
    for (const Case& c : cases) {
        Lines lines = {"MENU START", "MENU ITEM 1 A,C:\\a.qvc"};
        lines.insert(lines.end(), c.rows.begin(), c.rows.end());
        Load(lines);
        const Lines text = doc.SaveTemp();
        EXPECT_EQ(std::count(text.begin(), text.end(), "MENU SHOW"), c.menuShows) << c.tag;
        EXPECT_EQ(text.back() == "MENU SHOW", c.tag != std::string("upper-case row")) << c.tag;
    }
    // Without a menu block nothing is appended, and the lower-case row stays as written.
    Load({"menu show", "LOAD C:\\A.EXE"});
    EXPECT_EQ(doc.SaveTemp(), (Lines{"menu show", "LOAD C:\\A.EXE"}));
}

TEST_F(DocumentLoad, LinesTheMenuBlockCannotUseAreReportedAndTheRestLoads) {
    // This first load sets a timeout of 7; the second load's unreadable MENU DEFAULT does not
    // replace it.
    Load({"MENU START", "MENU DEFAULT 7"});
    const LoadReport report = Load({"MENU START", "MENU ITEM 1 Games,g.qvc", "MENU DEFAULT ten",
                                    "MENU ITEM 2 NoComma", "LOAD C:\\A.EXE"});
    // Problems cite 1-based file line numbers. The item without a comma is skipped, while item 1
    // and the command still load.
    EXPECT_EQ(report.problems, (Lines{"Line 3 not understood: MENU DEFAULT ten",
                                      "Line 4 not understood: MENU ITEM 2 NoComma"}));
    EXPECT_EQ(doc.State().MenuTimeout, 7);
    EXPECT_EQ(doc.State().MenuCaptions, (Lines{"Main", "Games"}));
    EXPECT_EQ(Commands(), (Lines{"LOAD C:\\A.EXE"}));
}

TEST_F(DocumentLoad, MenuBlockEdges) {
    // Lower-case keywords, a caption with blanks, a block that runs to the end of the file.
    Load({"menu start", "menu item 1  Mail and News ,D:\\Mail.QVC"});
    // Lower-case keywords work, and the caption is trimmed of the blanks around it.
    EXPECT_EQ(doc.State().MenuCaptions, (Lines{"Main", "Mail and News"}));
    // The path is lower-cased with .QVC turned into .qvs; with the block running to the end of the
    // file, no rows remain.
    EXPECT_EQ(doc.State().MenuFiles[1], "d:\\mail.qvs");
    EXPECT_EQ(Commands(), Lines{});

    // A command that mentions MENU START is a command, not the start of a block.
    Load({"LOAD C:\\MENU START.EXE", "MENU ITEM 1 X,x.qvc"});
    // A MENU START inside a command opens no block, so the MENU ITEM after it adds no caption.
    EXPECT_EQ(Commands(), (Lines{"LOAD C:\\MENU START.EXE"}));
    EXPECT_EQ(doc.State().MenuCaptions, (Lines{"Main"}));

    // MENU lines outside a block make no rows; a MENU SHOW line does.
    Load({"MENU ITEM 1 X,x.qvc", "MENU SHOW", "WAIT 2"});
    // A stray MENU ITEM makes no row, while MENU SHOW and WAIT do.
    EXPECT_EQ(Commands(), (Lines{"MENU SHOW", "WAIT 2"}));
}

TEST_F(DocumentLoad, SelectorCodesNameTheirScripts) {
    struct Case {
        const char* name;
        Selector checked;
        const char* currentFile;
        const char* setting; // the internet value written, if any
    };
    // Each code resolves to a fixed file in the Windows folder, named after Common, the host's
    // user or computer name, or the internet on or off script, and checks only its own selector. A
    // full path checks a selector when its file name matches one of those names, in any case.
    const Case cases[] = {
        {"M", Selector::Common, "C:\\WINDOWS\\Common.QVS", nullptr},
        {"U", Selector::UserName, "C:\\WINDOWS\\Alice.QVS", nullptr},
        {"C", Selector::ComputerName, "C:\\WINDOWS\\PC01.QVS", nullptr},
        {"IC", Selector::InternetConnect, "C:\\WINDOWS\\InternetOn.QVS", "Internet On"},
        {"ID", Selector::InternetDisconnect, "C:\\WINDOWS\\InternetOff.QVS", "Internet Off"},
        {"D:\\Net\\alice.QVS", Selector::UserName, "D:\\Net\\alice.QVS", nullptr},
        {"D:\\Net\\InternetON.qvs", Selector::InternetConnect, "D:\\Net\\InternetON.qvs",
         "Internet On"},
    };
    for (const Case& c : cases) {
        // Settings are cleared in each case, so the checks below see only what this load wrote.
        host.settings.clear();
        doc.LoadScript(c.name);
        EXPECT_EQ(doc.State().CurrentFile, c.currentFile) << c.name;
        for (std::size_t s = 0; s < SelectorCount; ++s)
            EXPECT_EQ(doc.SelectorChecked(static_cast<Selector>(s)),
                      static_cast<Selector>(s) == c.checked)
                << c.name << " selector " << s;
        if (c.setting) {
            // The internet setting gets the script's path with its four-character extension
            // replaced: C:\WINDOWS\InternetOn.QVS gives C:\WINDOWS\InternetOn.qvc.
            EXPECT_EQ(host.settings[c.setting],
                      std::string(c.currentFile).substr(0, std::string(c.currentFile).size() - 4) +
                          ".qvc")
                << c.name;
        } else {
            // Other selectors write no internet setting.
            EXPECT_FALSE(host.settings.count("Internet On") || host.settings.count("Internet Off"))
                << c.name;
        }
        // Every load records its path in CurrentFileSetting.
        EXPECT_EQ(host.settings[std::string(CurrentFileSetting)], c.currentFile) << c.name;
    }
    // A name matching no selector unchecks them all.
    doc.LoadScript("D:\\Other.qvs");
    for (std::size_t s = 0; s < SelectorCount; ++s)
        EXPECT_FALSE(doc.SelectorChecked(static_cast<Selector>(s)));
}

// User and computer names in any script match their script's file name in any case.
TEST_F(DocumentLoad, NamesOutsideAsciiFindTheirSelector) {
    // Names with letters outside ASCII; the file names below differ from them only in case.
    host.userName = "Łukasz";
    host.computerName = "ΓΡΑΦΕΙΟ";
    const std::pair<const char*, Selector> cases[] = {
        {"D:\\Net\\ŁUKASZ.qvs", Selector::UserName},
        {"D:\\Net\\łukasz.QVS", Selector::UserName},
        {"D:\\Net\\γραφειο.qvs", Selector::ComputerName},
    };
    for (const auto& [name, selector] : cases) {
        doc.LoadScript(name);
        EXPECT_TRUE(doc.SelectorChecked(selector)) << name;
    }
    // The U code builds the path from the user name as the host gives it, plus .QVS.
    doc.LoadScript("U");
    EXPECT_EQ(doc.State().CurrentFile, "C:\\WINDOWS\\Łukasz.QVS");
}

// A script an earlier version wrote in the PC's code page reads with its letters; the status
// bar says so, and the next save writes UTF-8. A UTF-8 script, with or without its mark, loads
// without a word.
TEST_F(DocumentLoad, AnOlderScriptIsConvertedOnReadingAndSavedAsUtf8) {
    // This file holds code-page bytes; opening converts them and reports ConvertedScriptNotice
    // with no problems.
    host.AddFile(ScriptPath, "LOAD C:\\Caf\xe9\\R\xe9sum\xe9.exe\r\nCLOSE Fen\xeatre \x80\r\n");
    const LoadReport report = doc.OpenScript(ScriptPath);
    EXPECT_TRUE(report.Clean());
    EXPECT_EQ(report.notice, ConvertedScriptNotice);
    EXPECT_EQ(Titles(), (Lines{"Résumé.exe", "Close  Fenêtre €"}));
    doc.AddLine("LOGOFF");
    ASSERT_EQ(doc.Save().status, SaveOutcome::Status::Written);
    // The save writes UTF-8, so the reopened file brings no notice.
    EXPECT_EQ(*host.File(ScriptPath), "LOAD C:\\Café\\Résumé.exe\r\nCLOSE Fenêtre €\r\nLOGOFF\r\n");
    EXPECT_TRUE(doc.OpenScript(ScriptPath).notice.empty());

    // The literal is split so that the C of CLOSE is not read as part of the hex escape before it.
    // The UTF-8 byte order mark reads without a notice and does not reach the command.
    host.AddFile(ScriptPath, "\xEF\xBB\xBF"
                             "CLOSE Σημειωματάριο\r\n");
    const LoadReport marked = doc.OpenScript(ScriptPath);
    EXPECT_TRUE(marked.notice.empty());
    EXPECT_EQ(Commands(), (Lines{"CLOSE Σημειωματάριο"}));
}

TEST_F(DocumentLoad, BareNamesAreLookedForInTheWindowsFolderThenTheProgramFolder) {
    // A bare selector name is looked for in the Windows folder first; with only the program
    // folder's copy present, that copy loads.
    host.AddLines("C:\\Program Files\\Quorvel\\Common.QVS", {"LOGOFF"});
    doc.LoadScript("M");
    EXPECT_EQ(doc.State().CurrentFile, "C:\\Program Files\\Quorvel\\Common.QVS");
    EXPECT_EQ(Commands(), (Lines{"LOGOFF"}));

    // Once the Windows folder holds the file, that copy wins.
    host.AddLines("C:\\WINDOWS\\Common.QVS", {"SHUTDOWN"});
    doc.LoadScript("M");
    EXPECT_EQ(doc.State().CurrentFile, "C:\\WINDOWS\\Common.QVS");
    EXPECT_EQ(Commands(), (Lines{"SHUTDOWN"}));

    // A bare name found nowhere still becomes the current file in the Windows folder, but nothing
    // loads: LoadedFile stays the previous script and there are no rows.
    doc.LoadScript("new.qvs");
    EXPECT_EQ(doc.State().CurrentFile, "C:\\WINDOWS\\new.qvs");
    EXPECT_EQ(doc.State().LoadedFile, "C:\\WINDOWS\\Common.QVS");
    EXPECT_EQ(doc.CommandCount(), 0u);
}

TEST_F(DocumentLoad, WindowTitleNamesTheScript) {
    // Before any load the title shows common. Afterwards it shows the file name, with .qvs dropped
    // in any case and other extensions kept.
    EXPECT_EQ(doc.WindowTitle(), "Trevanta's - Quorvel v2.0 - [common]");
    struct Case {
        const char* name;
        const char* title;
    };
    const Case cases[] = {
        {"M", "Trevanta's - Quorvel v2.0 - [Common]"},
        {"D:\\x\\Logon.qvs", "Trevanta's - Quorvel v2.0 - [Logon]"},
        {"D:\\x\\Logon.txt", "Trevanta's - Quorvel v2.0 - [Logon.txt]"},
        {"untitled", "Trevanta's - Quorvel v2.0 - [untitled]"},
    };
    for (const Case& c : cases) {
        doc.LoadScript(c.name);
        EXPECT_EQ(doc.WindowTitle(), c.title) << c.name;
    }
}

TEST_F(DocumentLoad, AScriptThatCannotBeReadIsNeverReplacedOrDeleted) {
    host.AddLines(ScriptPath, {"LOGOFF"});
    host.failReads.insert(FakeDocumentHost::Key(ScriptPath));
    // A file the host refuses to read gives one problem and a message-box text starting with the
    // path, and it loads no rows.
    const LoadReport report = doc.OpenScript(ScriptPath);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("could not be read"), std::string::npos);
    // Said in a message box, not only in the status bar.
    EXPECT_EQ(report.unreadable.find(ScriptPath + " could not be read"), 0u) << report.unreadable;
    EXPECT_EQ(doc.CommandCount(), 0u);

    // Save then fails whether or not anything changed, so the file on disk keeps its LOGOFF.
    EXPECT_EQ(doc.Save().status, SaveOutcome::Status::Failed);
    doc.AddLine("SHUTDOWN");
    EXPECT_EQ(doc.Save().status, SaveOutcome::Status::Failed);
    EXPECT_EQ(host.Lines(ScriptPath), (Lines{"LOGOFF"}));

    // SaveAs to another name still works and writes only the row added since.
    EXPECT_EQ(doc.SaveAs("C:\\WINDOWS\\copy").status, SaveOutcome::Status::Written);
    EXPECT_EQ(host.Lines("C:\\WINDOWS\\copy.qvs"), (Lines{"SHUTDOWN"}));
}

} // namespace
} // namespace qv::editor::testing
