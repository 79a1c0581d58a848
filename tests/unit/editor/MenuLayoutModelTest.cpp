/*
 * Tests for the menu layout dialog model, which holds a caption, a script name and an enabled flag
 * for each menu box, plus a timeout check box and spin value, and exchanges them with the
 * document's menu block. MenuScriptName turns a caption into a script file name. The caption
 * handlers keep each script box in step with its caption, and ApplyOk writes the boxes back into
 * the document state.
 */
#include "editor/core/dialogs/MenuLayoutModel.h"
#include "DocumentFixture.h"

namespace qv::editor::testing {
namespace {

TEST(MenuLayoutModel, ScriptNamesAreMadeFromCaptions) {
    // Blanks around a caption are trimmed, and characters that cannot appear in a file name change
    // the name, as each pair shows.
    const std::pair<const char*, const char*> cases[] = {
        {"Mail/News", "Mailews.qvs"},
        {"Games", "Games.qvs"},
        {"  Office Tools ", "Office Tools.qvs"},
        {"a\\b/c:d*e?f\"g<h>i|j", "a.qvs"},
        {"What?", "What.qvs"},
    };
    for (const auto& [caption, name] : cases)
        EXPECT_EQ(MenuScriptName(caption), name) << caption;
    // A 300-character caption is cut to 255 characters before ".qvs" is added.
    EXPECT_EQ(MenuScriptName(std::string(300, 'x')), std::string(255, 'x') + ".qvs");
}

TEST(MenuLayoutModel, BoxesFollowTheirCaptions) {
    MenuLayoutModel model(MenuDialogValues{});
    EXPECT_FALSE(model.ScriptEnabled[0]);
    EXPECT_FALSE(model.SpinEdit1Enabled);
    // Entering a caption box makes it the checked item. Its script box is enabled only while the
    // caption is non-empty, and leaving the caption box fills in a script name only if none is
    // there yet.
    model.CaptionEnter(2);
    EXPECT_EQ(model.CheckedItem, 2);
    model.CaptionChange(2, "Mail/News");
    EXPECT_TRUE(model.ScriptEnabled[2]);
    model.CaptionExit(2);
    EXPECT_EQ(model.Script[2], "Mailews.qvs");
    model.CaptionChange(2, "Other");
    model.CaptionExit(2);
    EXPECT_EQ(model.Script[2], "Mailews.qvs") << "a script already named stays";
    model.CaptionChange(2, "");
    EXPECT_FALSE(model.ScriptEnabled[2]);
    model.CheckBox1Click(true);
    EXPECT_TRUE(model.SpinEdit1Enabled);
    // The spin value is clamped to 1..60, so 90 becomes 60 and 0 becomes 1.
    model.SetSpinEdit1(90);
    EXPECT_EQ(model.SpinEdit1, 60);
    model.SetSpinEdit1(0);
    EXPECT_EQ(model.SpinEdit1, 1);
}

TEST(MenuLayoutModel, ACaptionWithACommaIsRefused) {
    MenuLayoutModel model(MenuDialogValues{});
    model.CaptionChange(0, "Mail, News");
    // Validate returns true when a caption holds a comma, which refuses the values; false lets
    // them be applied.
    EXPECT_TRUE(model.Validate());
    model.CaptionChange(0, "Mail and News");
    EXPECT_FALSE(model.Validate());
}

class MenuLayoutDocument : public DocumentFixture {};

TEST_F(MenuLayoutDocument, ExchangesTheMenuWithTheDocument) {
    Load({"MENU START", "MENU ITEM 1 Games,c:\\scripts\\games.qvc", "MENU DEFAULT 10", "LOGOFF",
          "MENU SHOW"});
    // The item's .qvc file is shown with a .qvs extension, and MENU DEFAULT 10 ticks the timeout
    // box with a value of 10.
    MenuLayoutModel model(doc.MenuDialogOpening());
    EXPECT_EQ(model.Edit[0], "Games");
    EXPECT_EQ(model.Script[0], "c:\\scripts\\games.qvs");
    EXPECT_TRUE(model.ScriptEnabled[0]);
    EXPECT_FALSE(model.ScriptEnabled[1]);
    EXPECT_TRUE(model.CheckBox1);
    EXPECT_TRUE(model.SpinEdit1Enabled);
    EXPECT_EQ(model.SpinEdit1, 10);

    // Box 1 stays empty: the item of box 2 moves up. Box 2's script box was never left.
    model.CaptionChange(2, "Work");
    model.CheckBox1Click(false);
    ASSERT_FALSE(model.Validate());
    model.ApplyOk(doc);
    const DocumentState& state = doc.State();
    // The stored lists begin with a "Main" entry for the open script; box 1 is empty, so "Work"
    // from box 2 becomes item 2.
    EXPECT_EQ(state.MenuCaptions, (std::vector<std::string>{"Main", "Games", "Work"}));
    EXPECT_EQ(state.MenuFiles,
              (std::vector<std::string>{ScriptPath, "c:\\scripts\\games.qvs", "Work.qvs"}));
    // Clearing the timeout box stores a timeout of zero.
    EXPECT_EQ(state.MenuTimeout, 0);
    EXPECT_TRUE(state.Modified);
    const std::vector<std::string> text = doc.SaveTemp();
    ASSERT_GE(text.size(), 3u);
    // The saved menu line names the item's file in the program folder with a .qvc extension.
    EXPECT_EQ(text[2], "MENU ITEM 2 Work," + host.programFolder + "Work.qvc");
}

} // namespace
} // namespace qv::editor::testing
