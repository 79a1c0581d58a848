/*
 * Checks which commands the editor offers, greys, hides or checks. A table pairs each CommandRule
 * with sample CommandSituations and the CommandState that StateOf must give. Fixture tests then
 * build the situation from a live document through SituationOf, so the states follow edits, the
 * text view and the menu entry on show. A last test checks that ModifiedPanel tracks the change
 * flag.
 */
#include "editor/core/document/CommandStates.h"
#include "DocumentFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv::editor {
namespace {

using Rule = CommandRule;

// Each state sets only the fields that differ from CommandState's defaults, so Available is the
// default state: enabled, shown and unchecked, as the cases compare it.
constexpr CommandState Available{};
constexpr CommandState Greyed{.enabled = false};
constexpr CommandState Hidden{.enabled = false, .shown = false};
constexpr CommandState Checked{.checked = true};

// The default situation stands for the list view of the main script, with no find text given.
constexpr CommandSituation ListRows{};
constexpr CommandSituation IconRows{.view = ScriptView::Icon};
// Both the view and textViewActive are set, because the text-view cases depend on the text box
// being active.
constexpr CommandSituation TextBox{.view = ScriptView::Text, .textViewActive = true};
// The script of menu item 2 on show.
constexpr CommandSituation ItemScript{.menuEditing = false, .currentMenu = 2};

// tag is streamed into each failed expectation, so a failure names the case.
struct Case {
    const char* tag;
    CommandSituation situation;
    Rule rule;
    CommandState expected;
};

// Several rules are tried in more than one situation, so a rule that ignores the view or the menu
// entry shows up as a mismatch.
const Case Cases[] = {
    {"files and clipboard stay on the rows", ListRows, Rule::Always, Available},
    {"files and clipboard stay in the text view", TextBox, Rule::Always, Available},
    {"Move File(s) is never offered", ListRows, Rule::Never, Hidden},
    {"Move File(s) not in the text view either", TextBox, Rule::Never, Hidden},
    {"Add on the rows", ListRows, Rule::RowsOnShow, Available},
    {"Add on the icons", IconRows, Rule::RowsOnShow, Available},
    {"Add greyed in the text view", TextBox, Rule::RowsOnShow, Greyed},
    {"Add on an item's script", ItemScript, Rule::RowsOnShow, Available},
    {"Delete on the rows", ListRows, Rule::RowDeletion, Available},
    {"Delete gone in the text view, which takes Del", TextBox, Rule::RowDeletion, Hidden},
    {"menu button on the main script's rows", ListRows, Rule::MenuDialog, Available},
    {"menu button greyed in the text view", TextBox, Rule::MenuDialog, Greyed},
    {"menu button greyed on an item's script", ItemScript, Rule::MenuDialog, Greyed},
    {"menu button greyed while reading an item's script as entry 0",
     CommandSituation{.menuEditing = false}, Rule::MenuDialog, Greyed},
    {"list view checked", ListRows, Rule::ListView, Checked},
    {"icon view not checked in the list", ListRows, Rule::IconView, Available},
    {"text view not checked in the list", ListRows, Rule::TextView, Available},
    {"icon view checked", IconRows, Rule::IconView, Checked},
    {"list view not checked in the icons", IconRows, Rule::ListView, Available},
    {"text view checked", TextBox, Rule::TextView, Checked},
    {"list view not checked in the text view", TextBox, Rule::ListView, Available},
    {"Find Next greyed before Find was given a text", ListRows, Rule::FindNext, Greyed},
    {"Find Next after a text was given", CommandSituation{.findText = true}, Rule::FindNext,
     Available},
    {"Find Next in the text view too",
     CommandSituation{.view = ScriptView::Text, .textViewActive = true, .findText = true},
     Rule::FindNext, Available},
};

TEST(CommandStates, EachRuleInEachSituation) {
    for (const Case& c : Cases) {
        const CommandState state = StateOf(c.rule, c.situation);
        // Each field is compared on its own so a failure shows which of enabled, checked or shown
        // is wrong.
        EXPECT_EQ(state.enabled, c.expected.enabled) << c.tag;
        EXPECT_EQ(state.checked, c.expected.checked) << c.tag;
        EXPECT_EQ(state.shown, c.expected.shown) << c.tag;
    }
}

// The situation comes from the document as its commands leave it.
class CommandSituationTest : public testing::DocumentFixture {};

TEST_F(CommandSituationTest, FollowsTheTextViewAndTheMenuEntryOnShow) {
    // Gives the fake host one file's lines before the menu script is loaded.
    host.AddLines("C:\\Scripts\\games.qvs", {"LOAD C:\\GAME.EXE"});
    Load({"MENU START", "MENU ITEM 1 Work,C:\\Scripts\\work.qvc",
          "MENU ITEM 2 Games,C:\\Scripts\\games.qvc", "LOGOFF"});
    // Both helpers read the state afresh from doc.State() on each call, so they see every change
    // made between calls.
    const auto menuButton = [this](ScriptView view) {
        return StateOf(Rule::MenuDialog, SituationOf(doc.State(), view)).enabled;
    };
    const auto adding = [this](ScriptView view) {
        return StateOf(Rule::RowsOnShow, SituationOf(doc.State(), view)).enabled;
    };
    EXPECT_TRUE(menuButton(ScriptView::List));

    // Entering the text view greys both the menu button and Add. Leaving it restores both.
    doc.EnterTextView();
    EXPECT_FALSE(menuButton(ScriptView::Text));
    EXPECT_FALSE(adding(ScriptView::Text));
    doc.LeaveTextView();
    EXPECT_TRUE(menuButton(ScriptView::List));
    EXPECT_TRUE(adding(ScriptView::List));

    // A selected row, or a change not yet saved, takes no command away.
    Select({0}, 0);
    // The edit sets Modified, yet the menu button stays enabled even in the icon view.
    doc.AddLine("WAIT 2");
    ASSERT_TRUE(doc.State().Modified);
    EXPECT_TRUE(menuButton(ScriptView::Icon));

    // After answering No to the save prompt, choosing item 2 greys the menu button but still
    // allows Add. Choosing entry 0 gives the button back.
    doc.AnswerSavePrompt(PromptAnswer::No);
    doc.ChooseMenuEntry(2);
    EXPECT_FALSE(menuButton(ScriptView::List));
    EXPECT_TRUE(adding(ScriptView::List));
    doc.ChooseMenuEntry(0);
    EXPECT_TRUE(menuButton(ScriptView::List));
}

// The status bar's panel follows the change flag: set by an edit, cleared by a load.
TEST_F(CommandSituationTest, TheModifiedPanelFollowsUnsavedChanges) {
    // Loading leaves the panel empty, the edit shows "Modified", and undoing it empties the panel
    // again.
    Load({"LOGOFF"});
    EXPECT_EQ(ModifiedPanel(doc.State()), "");
    doc.AddLine("SHUTDOWN");
    EXPECT_EQ(ModifiedPanel(doc.State()), "Modified");
    doc.UndoChanges();
    EXPECT_EQ(ModifiedPanel(doc.State()), "");
}

} // namespace
} // namespace qv::editor
