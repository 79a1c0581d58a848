/*
 * Tests for the map-drive dialog model, which either maps a network drive or captures a printer
 * port, reads an existing script line into its fields and writes the edited line back into the
 * document. The fixture passes one fake dialog host to the model twice, so it supplies both the
 * drives already in use and the path history. Each test builds a model, sets its fields or calls
 * FromLine, then checks OkEnabled, what ApplyOk does to the rows and titles, or what RememberPath
 * stores.
 */
#include "editor/core/dialogs/MapDriveModel.h"
#include "DocumentFixture.h"
#include "FakeDialogHost.h"

namespace qv::editor::testing {
namespace {

// Fixture whose fake host reports C: and X: as drives already in use.
class MapDrive : public DocumentFixture {
  protected:
    FakeDialogHost dialogHost;
    void SetUp() override {
        // C: never shows, because the Connect list starts at D:, while X: keeps its entry text in
        // the list.
        dialogHost.drives = {{'C', "c: system"}, {'X', "x: \\\\server\\share"}};
    }
};

TEST_F(MapDrive, ModesFillTheDriveList) {
    const MapDriveModel connect(MapDriveMode::Connect, dialogHost, dialogHost);
    EXPECT_EQ(connect.Caption(), "Map Network Drive");
    // Connect mode lists D: to Z:, 23 letters, so G: is index 3, H: index 4 and X: index 20 (D=0,
    // E=1 … X=20).
    ASSERT_EQ(connect.DriveLet.size(), 23u);
    EXPECT_EQ(connect.DriveLet.front(), "D:");
    // The in-use entry is shown in upper case, although the host gave its text in lower case.
    EXPECT_EQ(connect.DriveLet[20], "X: \\\\SERVER\\SHARE") << "a drive in use shows itself";
    EXPECT_EQ(connect.DriveLet.back(), "Z:");
    EXPECT_EQ(connect.DriveLetIndex, 0);

    const MapDriveModel capture(MapDriveMode::Capture, dialogHost, dialogHost);
    EXPECT_EQ(capture.Caption(), "Capture Printer Port");
    // Capture mode lists nine ports, LPT1 to LPT9, so LPT2 is index 1.
    ASSERT_EQ(capture.DriveLet.size(), 9u);
    EXPECT_EQ(capture.DriveLet.front(), "LPT1");
    EXPECT_EQ(capture.DriveLet.back(), "LPT9");
    EXPECT_EQ(capture.DriveLetIndex, 0);
}

TEST_F(MapDrive, ReadsALineAndWritesItBack) {
    struct Case {
        const char* tag;
        MapDriveMode mode;
        const char* line;
        int index;
        const char* path;
        const char* rebuilt;
        const char* title;
    };
    // Each row gives a tag, the mode, the line read, the list index and path expected, the line
    // written back and the row title. A path read from a line comes back upper-cased, and index -1
    // means the line's drive is not in the list (A: falls before D:), yet the rebuilt line keeps
    // it.
    const Case cases[] = {
        {"connect", MapDriveMode::Connect, "CONNECT {G:} [\\\\srv\\data]", 3, "\\\\SRV\\DATA",
         "CONNECT {G:} [\\\\SRV\\DATA]", "Map Drive G:"},
        {"capture", MapDriveMode::Capture, "CAPTURE {LPT2} [\\\\server\\printer]", 1,
         "\\\\SERVER\\PRINTER", "CAPTURE {LPT2} [\\\\SERVER\\PRINTER]", "Capture LPT2:"},
        {"lower-case drive", MapDriveMode::Connect, "connect {h:} [\\\\a\\b]", 4, "\\\\A\\B",
         "CONNECT {H:} [\\\\A\\B]", "Map Drive H:"},
        {"a drive in use is found by its letter", MapDriveMode::Connect,
         "CONNECT {X:} [\\\\srv\\x]", 20, "\\\\SRV\\X", "CONNECT {X:} [\\\\SRV\\X]",
         "Map Drive X:"},
        {"a line that held the entry's whole text is mended", MapDriveMode::Connect,
         "CONNECT {X: \\\\OLD\\SHARE} [\\\\srv\\x]", 20, "\\\\SRV\\X", "CONNECT {X:} [\\\\SRV\\X]",
         "Map Drive X:"},
        {"a drive the list does not show is kept", MapDriveMode::Connect,
         "CONNECT {A:} [\\\\srv\\a]", -1, "\\\\SRV\\A", "CONNECT {A:} [\\\\SRV\\A]",
         "Map Drive A:"},
    };
    for (const Case& c : cases) {
        Load({c.line, "LOGOFF"});
        // The edited row is selected first, so ApplyOk with DialogUse::Edit rewrites row 0 instead
        // of adding a row.
        Select({0}, 0);
        MapDriveModel model(c.mode, dialogHost, dialogHost);
        model.FromLine(doc.Rows()[0].Command);
        EXPECT_EQ(model.DriveLetIndex, c.index) << c.tag;
        EXPECT_EQ(model.PathLoc, c.path) << c.tag;
        EXPECT_TRUE(model.OkEnabled()) << c.tag;
        model.ApplyOk(doc, DialogUse::Edit);
        EXPECT_EQ(Commands()[0], c.rebuilt) << c.tag;
        EXPECT_EQ(Titles()[0], c.title) << c.tag;
        EXPECT_EQ(doc.Rows()[0].Order, 10) << c.tag << ": the rows were refreshed";
        EXPECT_TRUE(doc.State().Modified) << c.tag;
    }
}

TEST_F(MapDrive, ADriveInUseIsWrittenAsItsLetterAlone) {
    MapDriveModel model(MapDriveMode::Connect, dialogHost, dialogHost);
    // Index 20 is X:, whose list entry carries the share text; DriveText cuts that entry down to
    // the letter and colon.
    model.DriveLetIndex = 20;
    model.PathLoc = "\\\\Server\\Share";
    EXPECT_EQ(model.DriveText(), "X:");
    Select({EndRow()}, EndRow());
    // With the end row selected, Add appends a row, and a typed path keeps its case, unlike a path
    // read by FromLine.
    model.ApplyOk(doc, DialogUse::Add);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"CONNECT {X:} [\\\\Server\\Share]"}))
        << "an added path is stored as typed";
    EXPECT_EQ(Titles()[0], "Map Drive X:");
}

TEST_F(MapDrive, OkNeedsADriveAndAPath) {
    MapDriveModel model(MapDriveMode::Connect, dialogHost, dialogHost);
    // A fresh model has index 0 (D:) but no path, so OK is off; a path of blanks counts as empty
    // too.
    EXPECT_FALSE(model.OkEnabled());
    model.PathLoc = "  ";
    EXPECT_FALSE(model.OkEnabled());
    model.PathLoc = "\\\\s\\p";
    EXPECT_TRUE(model.OkEnabled());
    // Empty braces leave no drive chosen, which turns OK off even though a path is set.
    model.FromLine("CONNECT {} [\\\\s\\p]");
    EXPECT_FALSE(model.OkEnabled()) << "no drive is chosen";
}

TEST_F(MapDrive, OkAddsANewPathToTheHistory) {
    // The history is matched without regard to case, so "\\one\a" finds the stored "\\ONE\A" and
    // saves nothing; a new path is appended as typed.
    dialogHost.history = {"\\\\ONE\\A"};
    MapDriveModel model(MapDriveMode::Connect, dialogHost, dialogHost);
    EXPECT_EQ(model.History, (std::vector<std::string>{"\\\\ONE\\A"}));
    model.PathLoc = "\\\\one\\a";
    model.ApplyOk(doc, DialogUse::Add);
    EXPECT_EQ(dialogHost.historySaves, 0) << "the path is already there, in any case";
    model.PathLoc = "\\\\two\\b";
    model.ApplyOk(doc, DialogUse::Add);
    EXPECT_EQ(dialogHost.history, (std::vector<std::string>{"\\\\ONE\\A", "\\\\two\\b"}));
}

TEST_F(MapDrive, RememberingAPathLeavesTheScriptAlone) {
    MapDriveModel model(MapDriveMode::Capture, dialogHost, dialogHost);
    // A second RememberPath finds the path already stored: the history holds it once, is saved
    // once, and neither the rows nor the Modified flag change.
    model.PathLoc = "\\\\print\\laser";
    const std::size_t rows = doc.Rows().size();
    model.RememberPath();
    model.RememberPath();
    EXPECT_EQ(dialogHost.history, (std::vector<std::string>{"\\\\print\\laser"}));
    EXPECT_EQ(dialogHost.historySaves, 1);
    EXPECT_EQ(doc.Rows().size(), rows);
    EXPECT_FALSE(doc.State().Modified);
}

} // namespace
} // namespace qv::editor::testing
