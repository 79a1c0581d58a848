/*
 * Tests the desktop wallpaper dialog model, built over one fake host passed as both of its host
 * arguments. The tests read DESKTOP lines into the path box, the Other Options box and the random
 * radio buttons and rebuild them, and they check how those options choose the argument written.
 * They also check that trying a wallpaper is always undone and that an Edit leaves the row's title
 * as it was. The path box keeps the case as read or typed, while built lines store paths in lower
 * case with DESKTOP and {RANDOM} in capitals.
 */
#include "editor/core/dialogs/DesktopModel.h"
#include "DocumentFixture.h"
#include "FakeDialogHost.h"

namespace qv::editor::testing {
namespace {

TEST(DesktopModel, ReadsALineAndWritesItBack) {
    struct Case {
        const char* tag;
        const char* line;
        const char* edit1;
        bool other, randomHere, radio1Enabled;
        const char* rebuilt; // nullptr: the line itself
    };
    // Each case lists the fields the line should fill and, where it differs, the line rebuilt from
    // them; capitals in a path are lowered in the rebuilt line.
    const Case cases[] = {
        {"a bitmap", "DESKTOP c:\\windows\\clouds.bmp", "c:\\windows\\clouds.bmp", false, true,
         false, nullptr},
        {"a bitmap in capitals is stored in lower case", "DESKTOP C:\\W\\SUN.BMP", "C:\\W\\SUN.BMP",
         false, true, false, "DESKTOP c:\\w\\sun.bmp"},
        {"random in the Windows folder", "DESKTOP {RANDOM}", "", true, false, false, nullptr},
        {"random in a folder", "DESKTOP {RANDOM}c:\\walls\\", "c:\\walls\\", true, true, true,
         nullptr},
        {"random in lower case", "desktop {random}C:\\Walls\\", "C:\\Walls\\", true, true, true,
         "DESKTOP {RANDOM}c:\\walls\\"},
    };
    FakeDialogHost host;
    for (const Case& c : cases) {
        DesktopModel model(host, host);
        model.FromLine(c.line);
        EXPECT_EQ(model.Edit1, c.edit1) << c.tag;
        EXPECT_EQ(model.CheckBox1, c.other) << c.tag;
        // The radio fields are checked only when Other Options is on. With {RANDOM} alone, random
        // in the Windows folder is chosen, and the first radio button stays off since no folder is
        // named.
        if (c.other) {
            EXPECT_EQ(model.RandomHere, c.randomHere) << c.tag;
            EXPECT_EQ(model.RadioButton1Enabled, c.radio1Enabled) << c.tag;
            EXPECT_TRUE(model.RadioButton2Enabled) << c.tag;
        }
        // Every case yields a line with an argument, so OK is enabled.
        EXPECT_TRUE(model.OkEnabled()) << c.tag;
        EXPECT_EQ(model.BuildLine(), c.rebuilt ? c.rebuilt : c.line) << c.tag;
    }
}

TEST(DesktopModel, OtherOptionsChooseTheArgument) {
    FakeDialogHost host;
    // The host knows only this one file, given in capitals, and the mixed-case path typed below is
    // found under it.
    host.files = {"C:\\WALLS\\SEA.BMP"};
    DesktopModel model(host, host);
    EXPECT_FALSE(model.Button1Enabled);
    // With no path, Try and OK are both off.
    EXPECT_FALSE(model.OkEnabled()) << "DESKTOP alone is no command";
    // Other Options with an empty path falls back to {RANDOM} in the Windows folder, with no
    // folder to offer the first radio button.
    model.CheckBox1Click(true);
    EXPECT_FALSE(model.RandomHere) << "no file: the Windows folder";
    EXPECT_FALSE(model.RadioButton1Enabled);
    EXPECT_EQ(model.BuildLine(), "DESKTOP {RANDOM}");
    // Unchecking Other Options disables both radio buttons.
    model.CheckBox1Click(false);
    EXPECT_FALSE(model.RadioButton1Enabled);
    EXPECT_FALSE(model.RadioButton2Enabled);

    // The radio choice made here is replaced once an existing file is typed: the preview shows it
    // and random in this directory is chosen.
    model.RadioButton2Click();
    model.Edit1Change("C:\\Walls\\Sea.bmp");
    EXPECT_TRUE(model.Button1Enabled);
    EXPECT_EQ(model.Preview, "C:\\Walls\\Sea.bmp");
    EXPECT_TRUE(model.RandomHere) << "an existing file chooses Random in this Directory";
    // With Other Options off, the line names the bitmap itself, in lower case.
    EXPECT_EQ(model.BuildLine(), "DESKTOP c:\\walls\\sea.bmp");
    // Turning Other Options on writes the bitmap's folder after {RANDOM}.
    model.CheckBox1Click(true);
    EXPECT_TRUE(model.RadioButton1Enabled);
    EXPECT_EQ(model.BuildLine(), "DESKTOP {RANDOM}c:\\walls\\");
    // The second radio button drops the folder, leaving {RANDOM} alone.
    model.RadioButton2Click();
    EXPECT_EQ(model.BuildLine(), "DESKTOP {RANDOM}");

    // A path the host does not know leaves the preview on the last existing file.
    model.Edit1Change("C:\\Missing.bmp");
    EXPECT_EQ(model.Preview, "C:\\Walls\\Sea.bmp") << "a missing file changes no preview";
}

// Try shows the typed bitmap through the host and turns the button into Return, and Return shows
// the host's wallpaper again. A try still showing is undone both by FormClose and by the model's
// destruction, and the host's stored wallpaper setting is never changed.
TEST(DesktopModel, ATriedWallpaperNeverOutlastsTheDialog) {
    FakeDialogHost host;
    {
        DesktopModel model(host, host);
        model.Edit1Change("C:\\Sea.bmp");
        model.Button1Click();
        EXPECT_EQ(host.shown, "C:\\Sea.bmp");
        EXPECT_EQ(model.Button1Caption, "&Return");
        model.Button1Click();
        EXPECT_EQ(host.shown, "C:\\WINDOWS\\clouds.bmp");
        EXPECT_EQ(model.Button1Caption, "&Try");
        // The try left showing here is undone by FormClose, the Cancel path.
        model.Button1Click();
        model.FormClose();
        EXPECT_EQ(host.shown, "C:\\WINDOWS\\clouds.bmp") << "Cancel after Try";
        EXPECT_EQ(model.Button1Caption, "&Try");
        // This try is still showing when the block ends, so the destructor alone must restore the
        // wallpaper.
        model.Button1Click();
    }
    EXPECT_EQ(host.shown, "C:\\WINDOWS\\clouds.bmp") << "a dialog that ends however it ends";
    EXPECT_EQ(host.wallpaper, "C:\\WINDOWS\\clouds.bmp") << "the stored setting is never written";
}

class DesktopDocument : public DocumentFixture {
  protected:
    FakeDialogHost dialogHost;
};

// Turning a bitmap row into a random one writes the bitmap's folder, so c:\a.bmp gives DESKTOP
// {RANDOM}c:\. The row keeps its fixed title, and the document is marked modified.
TEST_F(DesktopDocument, EditKeepsTheTitle) {
    Load({"DESKTOP c:\\a.bmp"});
    Select({0}, 0);
    DesktopModel model(dialogHost, dialogHost);
    model.FromLine(doc.Rows()[0].Command);
    model.CheckBox1Click(true);
    model.ApplyOk(doc, DialogUse::Edit);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"DESKTOP {RANDOM}c:\\"}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Change Desktop"}));
    EXPECT_TRUE(doc.State().Modified);
}

} // namespace
} // namespace qv::editor::testing
