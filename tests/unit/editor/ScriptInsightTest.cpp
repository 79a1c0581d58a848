/*
 * Tests the editor's script insight. ScriptChecker applies the interpreter's line rules to the
 * document's saved text. Its Check returns whether the verdicts changed. Problems, ProblemCount
 * and RowProblem then report faults by saved line and by row. WhatIfReport runs the interpreter on
 * the document as it stands at a given moment, user and computer, without saving it. The last test
 * compares that report with "qvtool run" on the same script saved and compiled to disk.
 */
#include "editor/core/insight/ScriptInsight.h"
#include "DocumentFixture.h"
#include "tools/qvtool/Commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::editor::testing {
namespace {

// Checks while editing: the interpreter's own rules on every row, by line text.
class ScriptCheckerTest : public DocumentFixture {
  protected:
    ScriptChecker checker;

    // Formats each current problem as it appears in the problem list, with line number, message
    // and the offending text.
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        for (const ScriptProblem& problem : checker.Problems(doc))
            out.push_back(ProblemListText(problem));
        return out;
    }
};

// Line numbers start at one and equal row plus one here, as this script has no menu block. The
// first Check returns true because verdicts appeared. RowProblem gives the short message for a
// faulty row and null for a clean row, the end row or an index past the rows. "(0800-1700)" is not
// eight digits, so it is read as part of the path.
TEST_F(ScriptCheckerTest, ListsOneFaultOfEachKindWithItsLineAndRow) {
    Load({"ERROR ON", "bogus line", "WAIT soon", "COPY C:\\A.TXT C:\\B.TXT",
          "LOAD C:\\A.EXE (0800-1700)", "LOGOFF ~:~ now", "   ;indented", "REM fine",
          "LOCATE TOP"});
    const std::vector<std::string> before = Commands();
    EXPECT_TRUE(checker.Check(doc));
    EXPECT_EQ(Listed(),
              (std::vector<std::string>{
                  "Line 2: Invalid Command (200): 'bogus line'",
                  "Line 3: Invalid Command (200): WAIT needs a number of seconds: 'WAIT soon'",
                  "Line 4: COPY needs \">\" between its source and destination: "
                  "'COPY C:\\A.TXT C:\\B.TXT'",
                  "Line 5: \"(0800-1700)\" is not a time window (eight digits HHMMHHMM): it is "
                  "read as part of the path: 'LOAD C:\\A.EXE (0800-1700)'",
                  "Line 6: contains \"~:~\", which splits the compiled line in two: "
                  "'LOGOFF ~:~ now'",
                  // Not a placement the interpreter can read, nor a LOAD: no command at all.
                  "Line 9: Invalid Command (200): 'LOCATE TOP'",
              }));
    // A row's command is trimmed, so the indented comment is saved, and run, as a comment.
    EXPECT_EQ(checker.ProblemCount(), 6u);
    ASSERT_NE(checker.RowProblem(1), nullptr);
    EXPECT_EQ(*checker.RowProblem(1), "Invalid Command (200)");
    EXPECT_EQ(checker.RowProblem(0), nullptr);
    EXPECT_EQ(checker.RowProblem(static_cast<std::size_t>(EndRow())), nullptr);
    EXPECT_EQ(checker.RowProblem(1000), nullptr);
    // Checking changes nothing of the document.
    EXPECT_EQ(Commands(), before);
    EXPECT_FALSE(doc.State().Modified);
}

TEST_F(ScriptCheckerTest, FollowsEditsAndCountsTheMenuBlockInLineNumbers) {
    Load({"MENU START", "MENU ITEM 1 Games,c:\\games.qvc", "MENU DEFAULT 10", "ERROR ON",
          "MENU SHOW"});
    checker.Check(doc);
    EXPECT_EQ(checker.ProblemCount(), 0u);
    // Added above the focused row: the first command.
    Select({0}, 0);
    doc.AddLine("bogus");
    EXPECT_TRUE(checker.Check(doc));
    const std::vector<ScriptProblem> problems = checker.Problems(doc);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 4); // after MENU START, MENU ITEM 1 and MENU DEFAULT
    EXPECT_EQ(problems[0].row, 0);
    EXPECT_EQ(doc.TextAsSaved()[3], "bogus");
    // Nothing changed since: the same verdicts.
    EXPECT_FALSE(checker.Check(doc));
    Select({0}, 0);
    doc.Delete();
    EXPECT_TRUE(checker.Check(doc));
    EXPECT_EQ(checker.ProblemCount(), 0u);
}

TEST_F(ScriptCheckerTest, AMenuCaptionThatSplitsTheCompiledLineIsALineWithoutARow) {
    Load({"ERROR ON"});
    MenuDialogValues values = doc.MenuDialogOpening();
    values.captions[0] = "Odd~:~Name";
    values.scripts[0] = "C:\\odd.qvs";
    doc.ApplyMenuDialog(values);
    checker.Check(doc);
    const std::vector<ScriptProblem> problems = checker.Problems(doc);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[0].row, -1);
}

// Odd rows are bogus, giving 1500 problems out of 3000. Deleting the valid row 0 shifts every row
// up by one, so the count stays 1500 and the verdicts must follow the shift: row 0 is now faulty
// and row 1 clean.
TEST_F(ScriptCheckerTest, AScriptOfManyRowsIsCheckedAgainOnlyWhereItChanged) {
    std::vector<std::string> lines;
    for (int i = 0; i < 3000; ++i)
        lines.push_back(i % 2 == 0 ? "LOAD C:\\P" + std::to_string(i) + ".EXE (08001230)"
                                   : "bogus " + std::to_string(i));
    Load(lines);
    checker.Check(doc);
    EXPECT_EQ(checker.ProblemCount(), 1500u);
    Select({0}, 0);
    doc.Delete();
    checker.Check(doc);
    EXPECT_EQ(checker.ProblemCount(), 1500u);
    ASSERT_NE(checker.RowProblem(0), nullptr);
    EXPECT_EQ(checker.RowProblem(1), nullptr);
}

// "What if...": the real interpreter core on the document as it stands.
class WhatIfTest : public DocumentFixture {
  protected:
    // Default fields for an empty date and a fixed user and computer, with only the moment
    // replaced.
    WhatIfFields At(const std::string& moment) {
        WhatIfFields fields = WhatIfDefaults({}, "alice", "PC01");
        fields.moment = moment;
        return fields;
    }
};

// Each report line is "number  command  ->  outcome". A window includes its start and excludes its
// end: at 07:59 only EARLY runs, and at 08:00 only LATE runs. The report covers the unsaved LOGOFF
// row yet leaves the commands, the modified flag and host.compiled untouched.
TEST_F(WhatIfTest, ATimeWindowStartsItsProgramOnlyInsideIt) {
    // The window's ends are outside it: at 08:00 the first window is over, the second open.
    Load({"LOAD C:\\EARLY.EXE (06000800)", "LOAD C:\\LATE.EXE (08001230)"});
    // Unsaved changes count: the run is of the script as it is in the editor.
    doc.AddLine("LOGOFF");
    const std::vector<std::string> before = Commands();

    const std::string early = WhatIfReport(doc, At("2026-03-02 07:59"));
    EXPECT_EQ(early, "C:\\WINDOWS\\test.qvc:\n"
                     "  1  LOAD C:\\EARLY.EXE (06000800)  ->  would start C:\\EARLY.EXE\n"
                     "  2  LOAD C:\\LATE.EXE (08001230)  ->  skipped: outside 08:00 to 12:30\n"
                     "  3  LOGOFF  ->  would log the user off\n");
    const std::string late = WhatIfReport(doc, At("2026-03-02 08:00"));
    EXPECT_NE(late.find("LOAD C:\\EARLY.EXE (06000800)  ->  skipped: outside 06:00 to 08:00\n"),
              std::string::npos)
        << late;
    EXPECT_NE(late.find("LOAD C:\\LATE.EXE (08001230)  ->  would start C:\\LATE.EXE\n"),
              std::string::npos)
        << late;

    EXPECT_EQ(Commands(), before);
    EXPECT_TRUE(doc.State().Modified);
    EXPECT_TRUE(host.compiled.empty());
}

// With the prompt answered No, LOGOFF is skipped, and the interpreter's error for the bogus row
// closes the report.
TEST_F(WhatIfTest, EndsWithTheErrorReportAndFollowsTheAnswerToPrompts) {
    Load({"PROMPT ON", "LOGOFF", "PROMPT OFF", "bogus"});
    WhatIfFields fields = At("2026-03-02 09:00");
    fields.answer = 1; // No
    const std::string report = WhatIfReport(doc, fields);
    EXPECT_NE(report.find("answered No: skipped"), std::string::npos) << report;
    EXPECT_EQ(report.find("would log the user off"), std::string::npos) << report;
    EXPECT_NE(report.find("Invalid Command (200) In Script File : C:\\WINDOWS\\test.qvc"),
              std::string::npos)
        << report;
    EXPECT_FALSE(doc.State().Modified);
}

// WhatIfDefaults formats the given moment as "YYYY-MM-DD HH:MM", dropping the seconds.
// CheckWhatIfFields returns nullopt only for fields it accepts. Each case changes one thing from
// the good fields: a missing time, an impossible date, hour 24, text, trailing characters, an
// answer of 3 or a menu entry of 10.
TEST(WhatIfFieldsTest, RejectsWhatCannotRun) {
    const WhatIfFields good = WhatIfDefaults({2026, 12, 10, 7, 5, 9}, "alice", "PC01");
    EXPECT_EQ(good.moment, "2026-12-10 07:05");
    EXPECT_EQ(CheckWhatIfFields(good), std::nullopt);
    struct Case {
        const char* tag;
        std::string moment;
        int answer;
        int menu;
    } cases[] = {
        {"no time", "2026-12-10", 0, 0},
        {"no such day", "2026-02-30 08:00", 0, 0},
        {"hour 24", "2026-12-10 24:00", 0, 0},
        {"words", "tomorrow", 0, 0},
        {"trailing text", "2026-12-10 08:00x", 0, 0},
        {"answer", "2026-12-10 08:00", 3, 0},
        {"menu", "2026-12-10 08:00", 0, 10},
    };
    for (const Case& c : cases) {
        WhatIfFields fields = good;
        fields.moment = c.moment;
        fields.answer = c.answer;
        fields.menuEntry = c.menu;
        EXPECT_NE(CheckWhatIfFields(fields), std::nullopt) << c.tag;
    }
}

// The editor's report is qvtool run's on the saved and compiled file, line for line.
TEST_F(WhatIfTest, EqualsQvtoolRunOnTheSavedFile) {
    namespace fs = std::filesystem;
    // A called script is written and compiled first, so the RUN row points at a real compiled
    // file.
    const fs::path dir = fs::temp_directory_path() / "qv-editor-whatif";
    fs::create_directories(dir);
    const std::string source = (dir / "logon.qvs").string();
    const std::string called = (dir / "called.qvc").string();
    {
        std::ofstream file(dir / "called.qvs", std::ios::binary);
        file << "LOAD C:\\CALLED.EXE (08001230)\r\nbogus in called\r\n";
    }
    std::ostringstream out, err;
    ASSERT_EQ(RunQvTool({"compile", (dir / "called.qvs").string()}, out, err), 0) << err.str();

    // The document is loaded under the source path, and its saved text is written with CRLF
    // endings, then compiled to logon.qvc beside it.
    Load({"ERROR ON", "LOAD C:\\TOOLS\\SYNC.EXE {/QUIET} [min] (08001230) <R135>", "RUN " + called,
          "PROMPT ON", "WAIT 5", "DEL C:\\NOWHERE\\X.TMP", "bogus"},
         source);
    {
        std::ofstream file(source, std::ios::binary);
        for (const std::string& line : doc.TextAsSaved())
            file << line << "\r\n";
    }
    ASSERT_EQ(RunQvTool({"compile", source}, out, err), 0) << err.str();
    // Both sides of the 08:00 window start are run, and the editor's report must match qvtool's
    // output byte for byte. qvtool's exit code and error stream are not checked here.
    for (const char* moment : {"2026-03-02 07:59", "2026-03-02 08:00"}) {
        std::ostringstream run, runErr;
        RunQvTool({"run", (dir / "logon.qvc").string(), "--at", moment, "--user", "alice",
                   "--computer", "PC01", "--answer", "yes"},
                  run, runErr);
        EXPECT_EQ(WhatIfReport(doc, At(moment)), run.str()) << moment;
    }
    // Removes the temporary folder only when no ASSERT has ended the test before this line.
    fs::remove_all(dir);
}

} // namespace
} // namespace qv::editor::testing
