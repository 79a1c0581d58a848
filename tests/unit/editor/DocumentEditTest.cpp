/*
 * Drives ScriptDocument's editing commands against the fake host and checks what they leave
 * behind. Each test writes lines through the fixture's Load, which opens them as a fresh document,
 * then selects rows, edits, pastes, saves or switches scripts. The host is both input and record:
 * clipboard, clipboardHeld, failWrites, failRemoves and compileError set the conditions, while
 * removed, compiled, icons, settings and the stored files show what the document did. After any
 * refresh the rows are renumbered 10, 20, 30 and so on, end row included, unlike the 0, 10, 20
 * that a load gives.
 */
#include "DocumentFixture.h"

namespace qv::editor::testing {
namespace {

using Lines = std::vector<std::string>;
using Status = SaveOutcome::Status;

class DocumentEdit : public DocumentFixture {};

// Only upper-case WAIT rows change. A WAIT in row 0, or in row 1 under a line that contains ENABLE
// or DISABLE anywhere, becomes WAIT FOR LOAD. A WAIT FOR LOAD anywhere else goes back to plain
// WAIT. Lower-case wait and WAIT FOR WINDOW are left alone.
TEST_F(DocumentEdit, RefreshNormalisesWaitForLoad) {
    struct Case {
        const char* tag;
        Lines before;
        Lines after;
        const char* secondTitle; // the title of row 1 afterwards, when it matters
    };
    const Case cases[] = {
        {"first", {"WAIT 5.0", "LOGOFF"}, {"WAIT FOR LOAD 5.0", "LOGOFF"}, nullptr},
        {"second after ENABLE",
         {"ENABLE F5", "WAIT 3"},
         {"ENABLE F5", "WAIT FOR LOAD 3"},
         "Wait For Load 3 sec(s)"},
        {"second after DISABLE",
         {"DISABLE QUIT", "WAIT 3"},
         {"DISABLE QUIT", "WAIT FOR LOAD 3"},
         nullptr},
        {"second after another command",
         {"LOGOFF", "WAIT FOR LOAD 3"},
         {"LOGOFF", "WAIT 3"},
         "Wait 3 sec(s)"},
        {"second after a line that mentions ENABLE",
         {"LOAD C:\\ENABLE.EXE", "WAIT FOR LOAD 3"},
         {"LOAD C:\\ENABLE.EXE", "WAIT FOR LOAD 3"},
         nullptr},
        {"later", {"LOGOFF", "DEL X", "WAIT FOR LOAD 3"}, {"LOGOFF", "DEL X", "WAIT 3"}, nullptr},
        {"wait for window stays", {"WAIT FOR WINDOW Calc"}, {"WAIT FOR WINDOW Calc"}, nullptr},
        {"already a load wait", {"WAIT FOR LOAD 9"}, {"WAIT FOR LOAD 9"}, nullptr},
        {"lower case stays", {"wait 5", "DEL X"}, {"wait 5", "DEL X"}, nullptr},
    };
    // Load reopens the document for every case, so each refresh starts from a freshly loaded,
    // unmodified state.
    for (const Case& c : cases) {
        Load(c.before);
        doc.RefreshLines();
        EXPECT_EQ(Commands(), c.after) << c.tag;
        if (c.secondTitle) {
            EXPECT_EQ(Titles()[1], c.secondTitle) << c.tag;
        }
        // Modified turns on even where the text comes out unchanged, as in the already-a-load-wait
        // and lower-case cases.
        EXPECT_TRUE(doc.State().Modified) << c.tag;
    }
    // A decimal count survives the rewrite: 5.0 stays 5.0 in both the command and the title.
    Load({"WAIT 5.0"});
    doc.RefreshLines();
    EXPECT_EQ(Titles(), (Lines{"Wait For Load 5.0 sec(s)"}));
    // Load numbered this row 0 and the end row 10; the refresh renumbers from 10, so the command
    // gets 10 and the end row 20.
    EXPECT_EQ(Orders(), (std::vector<int>{10, 20}));
}

// After a refresh exactly one row is selected and focused: the row above the focused one, or row 0
// if row 0 had the focus, or the end row when nothing had it. For example, focus 2 gives 1 and
// focus 3 gives 2. With the end row (4) focused, or while a row is edited in place, the focused
// row itself is kept.
TEST_F(DocumentEdit, RefreshMovesTheSelectionOneRowUp) {
    struct Case {
        const char* tag;
        int focus; // -1: none
        bool editInPlace;
        int selected;
    };
    // Rows 0 to 3 are commands, row 4 the end row.
    const Case cases[] = {
        {"no focus", -1, false, 4},
        {"first row", 0, false, 0},
        {"third row", 2, false, 1},
        {"last command", 3, false, 2},
        {"end row: the row above is the last command", 4, false, 4},
        {"edit in place keeps the row", 2, true, 2},
    };
    for (const Case& c : cases) {
        Load({"LOGOFF", "DEL A", "DEL B", "DEL C"});
        // Rows 0 and 1 start selected in every case, so the single selection checked below shows
        // that the refresh replaced the old selection rather than adding to it.
        Select({0, 1}, c.focus);
        if (c.editInPlace) {
            // A DEL row opens the DeleteFiles editor; this case has that edit open while the
            // refresh runs.
            doc.SetRowSelected(c.focus, true);
            ASSERT_EQ(doc.BeginRowEdit(), RowEditor::DeleteFiles);
        }
        doc.RefreshLines();
        // Called in every case, with or without an open edit, before the selection is read.
        doc.EndRowEdit();
        EXPECT_EQ(SelectedRows(), std::vector<int>{c.selected}) << c.tag;
        // The focus follows the new selection onto the same row.
        EXPECT_EQ(doc.FocusedRow(), c.selected) << c.tag;
    }
}

TEST_F(DocumentEdit, AddsGoAboveTheFocusedRow) {
    Load({"LOGOFF", "SHUTDOWN"});
    EXPECT_EQ(doc.InsertOrder(), 15); // after a load: between the last command and the end row
    // With the focus on no command, the line goes after SHUTDOWN and the focus is left on the end
    // row, so the next add lands after it too.
    doc.AddLine("DEL A");
    EXPECT_EQ(Commands(), (Lines{"LOGOFF", "SHUTDOWN", "DEL A"}));
    EXPECT_EQ(doc.FocusedRow(), EndRow());
    doc.AddLine("DEL B");
    EXPECT_EQ(Commands(), (Lines{"LOGOFF", "SHUTDOWN", "DEL A", "DEL B"}));

    Select({0}, 0);
    // The two adds renumbered the rows 10 to 50. Focusing row 0 (Order 10) gives 5, which sorts
    // above every row.
    EXPECT_EQ(doc.InsertOrder(), 5);
    doc.AddLine("DEL TOP");
    EXPECT_EQ(Commands().front(), "DEL TOP");
    // Six rows after the insert, renumbered 10 to 60 with the end row last.
    EXPECT_EQ(Orders(), (std::vector<int>{10, 20, 30, 40, 50, 60}));
}

// Copy writes the selected rows in row order, not in the order they were selected, each preceded
// by the mark and the whole closed by one. The blank row 1 gives an empty piece and the end row
// gives nothing.
TEST_F(DocumentEdit, CopyPutsMarkedCommandsOnTheClipboard) {
    Load({"LOGOFF", "", "DEL A", "DEL B"});
    Select({3, 1, 0, EndRow()}, 0);
    doc.Copy();
    // The literal is split so that the D of DEL is not read as a further hex digit of the escape
    // before it.
    EXPECT_EQ(host.clipboard, std::string("\x01LOGOFF\x01\x01"
                                          "DEL B\x01"));
    // Copying leaves the document unmodified.
    EXPECT_FALSE(doc.State().Modified);
}

TEST_F(DocumentEdit, PasteKeepsThePastedOrderAboveTheFocusedRow) {
    Load({"LOGOFF", "DEL A", "DEL B"});
    Select({1, 2}, 1);
    doc.Copy();
    Select({0}, 0);
    // LOGOFF in row 0 has Order 0 after the load; the paste goes 10 below it at -10, so both
    // pasted rows sort first.
    EXPECT_EQ(doc.PasteOrder(), -10);
    doc.Paste();
    EXPECT_EQ(Commands(), (Lines{"DEL A", "DEL B", "LOGOFF", "DEL A", "DEL B"}));

    // Between two rows: the pasted rows share the Order of the row above the focused one.
    Select({}, 4);
    // Pieces are taken from between marks: WAIT 1, SWITCHES and WAIT 2. SWITCHES makes no row, and
    // the unclosed text after the last mark is dropped. The two waits land between row 3 and the
    // focused row 4.
    host.clipboard = std::string("\x01WAIT 1\x01SWITCHES\x01WAIT 2\x01ignored");
    doc.Paste();
    EXPECT_EQ(Commands(),
              (Lines{"DEL A", "DEL B", "LOGOFF", "DEL A", "WAIT 1", "WAIT 2", "DEL B"}));

    // Without a focused row the lines land above the end row.
    Load({"LOGOFF", "DEL A"});
    // After this load the Orders are 0 for LOGOFF, 10 for DEL A and 20 for the end row. 5 falls
    // between the first two, which is where X and Y end up below.
    EXPECT_EQ(doc.PasteOrder(), 5);
    host.clipboard = std::string("\x01X\x01Y\x01");
    doc.Paste();
    EXPECT_EQ(Commands(), (Lines{"LOGOFF", "X", "Y", "DEL A"}));
}

// Clipboard text without the leading mark, an empty string and an empty clipboard all add no rows.
// Yet the paste still refreshes: the Orders move from 0, 10, 20 to 10, 20, 30 and Modified turns
// on.
TEST_F(DocumentEdit, PasteOfForeignTextAddsNothingButRefreshes) {
    for (const std::optional<std::string>& text :
         {std::optional<std::string>("LOGOFF\r\n"), std::optional<std::string>(""),
          std::optional<std::string>()}) {
        Load({"DEL A", "WAIT 5"});
        host.clipboard = text;
        doc.Paste();
        EXPECT_EQ(Commands(), (Lines{"DEL A", "WAIT 5"}));
        EXPECT_EQ(Orders(), (std::vector<int>{10, 20, 30}));
        EXPECT_TRUE(doc.State().Modified);
    }
    // Text that starts with the mark but holds line breaks gives one row per line.
    host.clipboard = std::string("\x01LOGOFF\r\nSHUTDOWN\x01");
    // The CRLF inside the single marked piece splits it into two rows, LOGOFF and SHUTDOWN, after
    // WAIT 5.
    doc.Paste();
    EXPECT_EQ(Commands(), (Lines{"DEL A", "WAIT 5", "LOGOFF", "SHUTDOWN"}));
}

// Another program holding the clipboard: the rows would be lost if Cut deleted them.
TEST_F(DocumentEdit, CutKeepsTheRowsWhenTheClipboardRefusesThem) {
    Load({"LOGOFF", "DEL A"});
    // clipboardHeld makes the host refuse the clipboard, so both Cut and Copy report false.
    host.clipboardHeld = true;
    Select({1}, 1);
    EXPECT_FALSE(doc.Cut());
    EXPECT_FALSE(doc.Copy());
    // A refused Cut removes no rows and leaves Modified off.
    EXPECT_EQ(Commands(), (Lines{"LOGOFF", "DEL A"}));
    EXPECT_FALSE(doc.State().Modified);
    host.clipboardHeld = false;
    // Once the clipboard is free, the same Cut succeeds and removes DEL A.
    EXPECT_TRUE(doc.Cut());
    EXPECT_EQ(Commands(), (Lines{"LOGOFF"}));
}

// Cut copies and removes only the selected command rows; the selected end row contributes nothing
// and stays, empty, at the bottom.
TEST_F(DocumentEdit, CutAndDeleteRemoveTitledSelectedRows) {
    Load({"LOGOFF", "DEL A", "DEL B", "DEL C"});
    Select({1, 3, EndRow()}, 3);
    doc.Cut();
    EXPECT_EQ(host.clipboard, std::string("\x01"
                                          "DEL A\x01"
                                          "DEL C\x01"));
    EXPECT_EQ(Commands(), (Lines{"LOGOFF", "DEL B"}));
    EXPECT_EQ(doc.Rows().back().Command, "");
    // With the focused row 3 gone, the focus lands on the end row.
    EXPECT_EQ(doc.FocusedRow(), EndRow());

    Select({0}, 0);
    // Delete removes rows without touching the clipboard, which still holds what Cut put there.
    doc.Delete();
    EXPECT_EQ(Commands(), (Lines{"DEL B"}));
    EXPECT_EQ(host.clipboard, std::string("\x01"
                                          "DEL A\x01"
                                          "DEL C\x01"));

    // While the text view is active, Delete leaves the rows alone.
    doc.EnterTextView();
    Select({0}, 0);
    doc.Delete();
    EXPECT_EQ(Commands(), (Lines{"DEL B"}));
}

// Dropped files become LOAD rows above the focused row, in the order the list gives rather than
// sorted, each titled by its file name.
TEST_F(DocumentEdit, DroppedFilesBecomeLoadLinesInDropOrder) {
    Load({"LOGOFF", "SHUTDOWN"});
    Select({1}, 1);
    doc.DropFiles({"C:\\B.EXE", "C:\\A.lnk"});
    EXPECT_EQ(Commands(), (Lines{"LOGOFF", "LOAD C:\\B.EXE", "LOAD C:\\A.lnk", "SHUTDOWN"}));
    EXPECT_EQ(Titles()[2], "A.lnk");
}

// Removing both files is asked first, with their names; nothing is removed before.
TEST_F(DocumentEdit, SavingAnEmptyScriptAsksThenDeletesItsFiles) {
    // Deleting the only command leaves an empty script, and the compiled file beside it exists on
    // the host, so both are listed.
    Load({"LOGOFF"});
    host.AddFile("C:\\WINDOWS\\test.qvc", "x");
    Select({0}, 0);
    doc.Delete();
    ASSERT_TRUE(doc.State().Modified);
    // An empty script is not written; Save asks instead, and its message names the script and then
    // the compiled file, separated by CRLF.
    const SaveOutcome asked = doc.Save();
    EXPECT_EQ(asked.status, Status::ConfirmDelete);
    EXPECT_NE(asked.message.find(ScriptPath + "\r\nC:\\WINDOWS\\test.qvc"), std::string::npos)
        << asked.message;
    EXPECT_EQ(host.removed, Lines{});
    // Yes to the save prompt does not proceed and still removes nothing; removal waits for
    // DeleteEmptyScript.
    EXPECT_FALSE(doc.AnswerSavePrompt(PromptAnswer::Yes).proceed);
    EXPECT_EQ(host.removed, Lines{});

    // DeleteEmptyScript removes the script and then the compiled file, compiles nothing, and
    // leaves Modified set.
    const SaveOutcome outcome = doc.DeleteEmptyScript();
    EXPECT_EQ(outcome.status, Status::Deleted);
    EXPECT_EQ(host.removed, (Lines{ScriptPath, "C:\\WINDOWS\\test.qvc"}));
    EXPECT_EQ(host.compiled, Lines{});
    EXPECT_TRUE(doc.State().Modified);

    host.removed.clear();
    // With both files gone, a second Save reports Deleted and removes nothing more.
    EXPECT_EQ(doc.Save().status, Status::Deleted);
    EXPECT_EQ(host.removed, Lines{});

    host.AddFile(ScriptPath, "LOGOFF\r\n");
    // With the script back and its removal set to fail, Save asks again and the delete reports
    // Failed, leaving the file in place.
    host.failRemoves.insert(FakeDocumentHost::Key(ScriptPath));
    EXPECT_EQ(doc.Save().status, Status::ConfirmDelete);
    EXPECT_EQ(doc.DeleteEmptyScript().status, Status::Failed);
    EXPECT_TRUE(host.File(ScriptPath));
}

// Save writes each command followed by CRLF, the last one included, compiles the saved path and
// clears Modified.
TEST_F(DocumentEdit, SaveWritesTheTextAndCompilesIt) {
    Load({"LOGOFF"});
    doc.AddLine("WAIT 5");
    const SaveOutcome outcome = doc.Save();
    EXPECT_EQ(outcome.status, Status::Written);
    EXPECT_EQ(*host.File(ScriptPath), "LOGOFF\r\nWAIT 5\r\n");
    EXPECT_EQ(host.compiled, Lines{ScriptPath});
    EXPECT_FALSE(doc.State().Modified);

    // A compile error comes back as the save's message.
    host.compileError = "Cannot create test.qvc";
    EXPECT_EQ(doc.Save().message, "Cannot create test.qvc");
}

TEST_F(DocumentEdit, AFailedSaveKeepsTheOldFileAndTheChanges) {
    Load({"LOGOFF"});
    doc.AddLine("SHUTDOWN");
    // failWrites makes the host refuse to write the script; Save reports Failed with the host's
    // message.
    host.failWrites.insert(FakeDocumentHost::Key(ScriptPath));
    const SaveOutcome outcome = doc.Save();
    EXPECT_EQ(outcome.status, Status::Failed);
    EXPECT_EQ(outcome.message, "There is not enough space on the disk.");
    // The file on disk still holds only the old LOGOFF, the document stays modified and nothing is
    // compiled.
    EXPECT_EQ(host.Lines(ScriptPath), Lines{"LOGOFF"});
    EXPECT_TRUE(doc.State().Modified);
    EXPECT_EQ(host.compiled, Lines{});

    // A failed save also stops the prompt: proceed is false and the outcome it carries is the
    // failure.
    const PromptOutcome prompt = doc.AnswerSavePrompt(PromptAnswer::Yes);
    EXPECT_FALSE(prompt.proceed);
    EXPECT_EQ(prompt.save.status, Status::Failed);
}

TEST_F(DocumentEdit, UntitledScriptsAreSavedThroughSaveAs) {
    doc.NewScript();
    EXPECT_EQ(doc.State().CurrentFile, "C:\\WINDOWS\\untitled");
    EXPECT_EQ(doc.WindowTitle(), "Trevanta's - Quorvel v2.0 - [untitled]");
    doc.AddLine("LOGOFF");
    // A new script has no real name, so Save and a Yes to the prompt both stop at NeedsSaveAs
    // without proceeding.
    EXPECT_EQ(doc.Save().status, Status::NeedsSaveAs);
    const PromptOutcome prompt = doc.AnswerSavePrompt(PromptAnswer::Yes);
    EXPECT_FALSE(prompt.proceed);
    EXPECT_EQ(prompt.save.status, Status::NeedsSaveAs);

    // SaveAs adds .qvs when the name has no extension. The new path then becomes the current file,
    // the window title's stem, the one entry in the recent list and the CurrentFileSetting value.
    EXPECT_EQ(doc.SaveAs("D:\\Scripts\\Logon").status, Status::Written);
    EXPECT_EQ(doc.State().CurrentFile, "D:\\Scripts\\Logon.qvs");
    EXPECT_EQ(host.Lines("D:\\Scripts\\Logon.qvs"), Lines{"LOGOFF"});
    EXPECT_EQ(doc.WindowTitle(), "Trevanta's - Quorvel v2.0 - [Logon]");
    EXPECT_EQ(doc.Recent().Paths(), Lines{"D:\\Scripts\\Logon.qvs"});
    EXPECT_EQ(host.settings[std::string(CurrentFileSetting)], "D:\\Scripts\\Logon.qvs");

    // An extension given in upper case is kept as it stands, with nothing added.
    EXPECT_EQ(doc.SaveAs("D:\\Scripts\\Other.QVS").status, Status::Written);
    EXPECT_EQ(doc.State().CurrentFile, "D:\\Scripts\\Other.QVS");
    // A name made only of blanks fails.
    EXPECT_EQ(doc.SaveAs("  ").status, Status::Failed);
}

TEST_F(DocumentEdit, SavePromptAnswers) {
    Load({"LOGOFF"});
    // SavePromptNeeded follows Modified: false right after a load, true after an add.
    EXPECT_FALSE(doc.SavePromptNeeded());
    doc.AddLine("SHUTDOWN");
    ASSERT_TRUE(doc.SavePromptNeeded());

    // Cancel stops. No proceeds without writing and keeps the changes. Yes saves and proceeds,
    // after which no prompt is needed.
    EXPECT_FALSE(doc.AnswerSavePrompt(PromptAnswer::Cancel).proceed);
    EXPECT_TRUE(doc.AnswerSavePrompt(PromptAnswer::No).proceed);
    EXPECT_TRUE(doc.State().Modified);
    EXPECT_EQ(host.Lines(ScriptPath), Lines{"LOGOFF"});

    const PromptOutcome yes = doc.AnswerSavePrompt(PromptAnswer::Yes);
    EXPECT_TRUE(yes.proceed);
    EXPECT_EQ(yes.save.status, Status::Written);
    EXPECT_EQ(host.Lines(ScriptPath), (Lines{"LOGOFF", "SHUTDOWN"}));
    EXPECT_FALSE(doc.SavePromptNeeded());
}

TEST_F(DocumentEdit, UndoChangesReloadsTheSavedFile) {
    Load({"LOGOFF", "DEL A"});
    Select({0}, 0);
    doc.Delete();
    doc.AddLine("SHUTDOWN");
    // UndoChanges rereads the file from disk, dropping both the delete and the add and clearing
    // Modified.
    doc.UndoChanges();
    EXPECT_EQ(Commands(), (Lines{"LOGOFF", "DEL A"}));
    EXPECT_FALSE(doc.State().Modified);
}

TEST_F(DocumentEdit, OpeningCommandsResetTheMenuState) {
    Load({"MENU START", "MENU ITEM 1 A,C:\\a.qvc", "LOGOFF"});
    ASSERT_EQ(doc.State().MenuCaptions.size(), 2u);
    // The loaded menu has Main plus item A; choosing item 1 and adding a line make changes that
    // opening the Common selector then drops.
    doc.ChooseMenuEntry(1);
    doc.AddLine("DEL A");

    // Opening resets the menu to one Main entry naming the opened file, returns to menu editing at
    // entry 0 and starts unmodified.
    doc.OpenSelector(Selector::Common);
    const DocumentState& state = doc.State();
    EXPECT_EQ(state.MenuCaptions, Lines{"Main"});
    EXPECT_EQ(state.MenuFiles, Lines{"C:\\WINDOWS\\Common.QVS"});
    EXPECT_EQ(state.CurrentMenu, 0);
    EXPECT_TRUE(state.MenuEditing);
    EXPECT_FALSE(state.Modified);
    EXPECT_TRUE(doc.SelectorChecked(Selector::Common));
}

TEST_F(DocumentEdit, StartupLoadAndRecentFiles) {
    // Duplicates in the stored recent list are dropped regardless of case, and the first spelling
    // is kept.
    doc.SetRecentFiles({"a.qvs", "A.QVS", "b.qvs"});
    EXPECT_EQ(doc.Recent().Paths(), (Lines{"a.qvs", "b.qvs"}));

    // With /install and an empty second argument, the startup load opens the common script in the
    // Windows folder, and the recent list records it by bare name.
    doc.StartupLoad("/install", "");
    EXPECT_EQ(doc.State().CurrentFile, "C:\\WINDOWS\\common.qvs");
    EXPECT_EQ(doc.Recent().Paths().front(), "common.qvs");

    host.AddLines("D:\\Logon.qvs", {"LOGOFF"});
    // A script path as the first argument is opened and goes to the front of the recent list.
    doc.StartupLoad("D:\\Logon.qvs", "C:\\WINDOWS\\common.qvs");
    EXPECT_EQ(Commands(), Lines{"LOGOFF"});
    EXPECT_EQ(doc.Recent().Paths().front(), "D:\\Logon.qvs");

    // Reopening the first script under a different case moves it to the front with the new
    // spelling. The list keeps five entries, so 1.qvs falls off.
    for (const char* path : {"1.qvs", "2.qvs", "3.qvs", "4.qvs", "5.qvs", "d:\\logon.QVS"})
        doc.OpenScript(path);
    EXPECT_EQ(doc.Recent().Paths(), (Lines{"d:\\logon.QVS", "5.qvs", "4.qvs", "3.qvs", "2.qvs"}));

    // Entry 0 reopens that script, and its lines come back even though the host stored the file
    // under another case.
    doc.OpenRecentFile(0);
    EXPECT_EQ(doc.State().CurrentFile, "d:\\logon.QVS");
    EXPECT_EQ(Commands(), Lines{"LOGOFF"});
    EXPECT_EQ(doc.Recent().Paths().front(), "d:\\logon.QVS");
    // An index past the end of the list changes nothing.
    doc.OpenRecentFile(9);
    EXPECT_EQ(doc.State().CurrentFile, "d:\\logon.QVS");
}

TEST_F(DocumentEdit, MenuSelectorShowsAnItemsScript) {
    host.AddLines("C:\\Scripts\\games.qvs", {"LOAD C:\\GAME.EXE", "MENU START", "MENU SHOW"});
    Load({"MENU START", "MENU ITEM 1 Work,C:\\Scripts\\work.qvc",
          "MENU ITEM 2 Games,C:\\Scripts\\games.qvc", "LOGOFF"});
    // Choosing item 2 loads that item's script by its lower-cased path with .qvc turned into .qvs
    // and leaves menu editing. The main script's captions are kept, and the item script's own MENU
    // START line makes no row.
    doc.ChooseMenuEntry(2);
    const DocumentState& state = doc.State();
    EXPECT_EQ(state.CurrentMenu, 2);
    EXPECT_FALSE(state.MenuEditing);
    EXPECT_EQ(state.CurrentFile, "c:\\scripts\\games.qvs");
    EXPECT_EQ(Commands(), (Lines{"LOAD C:\\GAME.EXE", "MENU SHOW"}));
    EXPECT_EQ(state.MenuCaptions, (Lines{"Main", "Work", "Games"}));

    // The item's script is written without a menu block; its MENU SHOW row opens no menu.
    doc.AddLine("WAIT 2");
    ASSERT_EQ(doc.Save().status, Status::Written);
    EXPECT_EQ(host.Lines("C:\\Scripts\\games.qvs"),
              (Lines{"LOAD C:\\GAME.EXE", "MENU SHOW", "WAIT 2"}));
    // Outside menu editing, the MENU SHOW row opens no editor, unlike in the double-click test.
    Select({1}, 1);
    EXPECT_EQ(doc.BeginRowEdit(), RowEditor::None);
    doc.EndRowEdit();

    // Entry 0 returns to the main script and to menu editing.
    doc.ChooseMenuEntry(0);
    EXPECT_TRUE(state.MenuEditing);
    EXPECT_EQ(state.CurrentFile, ScriptPath);
    EXPECT_EQ(Commands(), Lines{"LOGOFF"});
}

TEST_F(DocumentEdit, MenuDialogExchange) {
    Load({"MENU START", "MENU ITEM 1 Work,C:\\w.qvc", "MENU ITEM 2 Games,C:\\g.qvc",
          "MENU DEFAULT 15", "LOGOFF"});
    // The dialog has fixed slots, and slot 0 is item 1. Work therefore sits at captions[0] and
    // Games' script at scripts[1], its .qvc path read back lower-cased as .qvs; unused slots are
    // empty.
    MenuDialogValues values = doc.MenuDialogOpening();
    EXPECT_EQ(values.captions[0], "Work");
    EXPECT_EQ(values.scripts[1], "c:\\g.qvs");
    EXPECT_EQ(values.captions[2], "");
    EXPECT_TRUE(values.timeoutChecked);
    EXPECT_EQ(values.timeoutSeconds, 15);

    // Clearing slot 0 and filling slot 4 compacts the items to Games then Mail. Main keeps the
    // script path, Mail's bare name is stored as typed, and an unchecked timeout stores 0.
    values.captions[0] = "";
    values.captions[4] = "Mail";
    values.scripts[4] = "Mail.qvs";
    values.timeoutChecked = false;
    doc.ApplyMenuDialog(values);
    const DocumentState& state = doc.State();
    EXPECT_EQ(state.MenuCaptions, (Lines{"Main", "Games", "Mail"}));
    EXPECT_EQ(state.MenuFiles, (Lines{ScriptPath, "c:\\g.qvs", "Mail.qvs"}));
    EXPECT_EQ(state.MenuTimeout, 0);
    EXPECT_TRUE(state.Modified);

    // A stored timeout of 0 reopens unchecked, with 1 offered as the seconds.
    values = doc.MenuDialogOpening();
    EXPECT_FALSE(values.timeoutChecked);
    EXPECT_EQ(values.timeoutSeconds, 1);
    values.timeoutChecked = true;
    values.timeoutSeconds = 30;
    doc.ApplyMenuDialog(values);
    // Writing renumbers the items from 1, turns .qvs back into .qvc, puts the program folder in
    // front of Mail's bare name, writes the timeout and appends MENU SHOW.
    EXPECT_EQ(doc.SaveTemp(), (Lines{"MENU START", "MENU ITEM 1 Games,c:\\g.qvc",
                                     "MENU ITEM 2 Mail,C:\\Program Files\\Quorvel\\Mail.qvc",
                                     "MENU DEFAULT 30", "LOGOFF", "MENU SHOW"}));
}

TEST_F(DocumentEdit, TextViewEditsBecomeRows) {
    Load({"MENU START", "MENU ITEM 1 A,C:\\a.qvc", "LOGOFF"});
    // Entering the text view fills the host's box with the whole script, menu block and trailing
    // MENU SHOW included. It leaves menu editing and does not count as an edit.
    doc.EnterTextView();
    EXPECT_TRUE(doc.State().TextViewActive);
    EXPECT_FALSE(doc.State().MenuEditing);
    EXPECT_EQ(host.scriptText,
              (Lines{"MENU START", "MENU ITEM 1 A,c:\\a.qvc", "LOGOFF", "MENU SHOW"}));
    EXPECT_FALSE(doc.State().Modified);

    host.scriptText = {"MENU START", "MENU ITEM 1 B,C:\\b.qvc", "LOGOFF", "wait 4", "MENU SHOW"};
    // TextEdited marks the document modified; the rows change only when the view is left.
    doc.TextEdited();
    EXPECT_TRUE(doc.State().Modified);
    // Leaving rebuilds the rows from the box: the MENU SHOW line becomes a row and the lower-case
    // wait gets a title. The menu captions stay Main and A, not the B typed in the box.
    doc.LeaveTextView();
    EXPECT_FALSE(doc.State().TextViewActive);
    EXPECT_TRUE(doc.State().MenuEditing);
    EXPECT_EQ(Commands(), (Lines{"LOGOFF", "wait 4", "MENU SHOW"}));
    EXPECT_EQ(Titles()[1], "Wait 4 sec(s)");
    EXPECT_EQ(doc.State().MenuCaptions, (Lines{"Main", "A"}));

    // Saving while the text view is shown takes the box's text first.
    doc.EnterTextView();
    // Save takes the box's single SHUTDOWN line as the commands and wraps the stored menu block
    // around it, staying in the text view.
    host.scriptText = {"SHUTDOWN"};
    ASSERT_EQ(doc.Save().status, Status::Written);
    EXPECT_EQ(host.Lines(ScriptPath),
              (Lines{"MENU START", "MENU ITEM 1 A,c:\\a.qvc", "SHUTDOWN", "MENU SHOW"}));
    EXPECT_TRUE(doc.State().TextViewActive);
}

TEST_F(DocumentEdit, DoubleClickTogglesAndEditsInPlace) {
    Load({"PROMPT ON", "ERROR OFF", "LOAD C:\\A.EXE", "MENU SHOW"});
    Select({0}, 0);
    // A PROMPT ON row toggles at once, retitling the row and marking the document modified.
    EXPECT_EQ(doc.BeginRowEdit(), RowEditor::Toggle);
    doc.EndRowEdit();
    EXPECT_EQ(doc.Rows()[0].Command, "PROMPT OFF");
    EXPECT_EQ(doc.Rows()[0].Title, "Prompt Off");
    EXPECT_TRUE(doc.State().Modified);

    Select({2}, 2);
    // A LOAD row opens RunProgram in place. The rewritten command is trimmed, the icon is a new
    // one added to the host, and the selection stays on row 2 through the refresh.
    EXPECT_EQ(doc.BeginRowEdit(), RowEditor::RunProgram);
    EXPECT_TRUE(doc.State().EditInPlace);
    doc.RewriteFocusedRow("  LOAD C:\\B.EXE [min] ", "B.exe");
    doc.SetFocusedRowIcon(doc.ProgramIcon("C:\\B.EXE"));
    doc.RefreshLines();
    doc.EndRowEdit();
    EXPECT_FALSE(doc.State().EditInPlace);
    EXPECT_EQ(doc.Rows()[2].Command, "LOAD C:\\B.EXE [min]");
    EXPECT_EQ(doc.Rows()[2].Icon, static_cast<int>(host.icons.size()) - 1);
    EXPECT_EQ(SelectedRows(), std::vector<int>{2});

    Select({3}, 3);
    // The MENU SHOW row opens the menu dialog while menu editing; the end row, and a focus with no
    // selected row, open nothing.
    EXPECT_EQ(doc.BeginRowEdit(), RowEditor::MenuDialog);
    doc.EndRowEdit();
    Select({EndRow()}, EndRow());
    EXPECT_EQ(doc.BeginRowEdit(), RowEditor::None);
    Select({}, 1);
    EXPECT_EQ(doc.BeginRowEdit(), RowEditor::None);
}

TEST_F(DocumentEdit, RemovingARestoredRowSelectsTheNextOne) {
    Load({"LOAD C:\\A.LNK", "LOAD C:\\B.LNK", "LOGOFF"});
    // Removing row 1 moves the selection and the focus to LOGOFF, which slid into index 1.
    doc.RemoveRow(1);
    EXPECT_EQ(Commands(), (Lines{"LOAD C:\\A.LNK", "LOGOFF"}));
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
    EXPECT_EQ(doc.FocusedRow(), 1);
    // Index 2 is now the end row, which RemoveRow leaves in place, so two commands remain.
    doc.RemoveRow(2);
    EXPECT_EQ(doc.CommandCount(), 2u);
}

} // namespace
} // namespace qv::editor::testing
