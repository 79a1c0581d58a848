/*
 * Tests two searches. FindRow looks through script rows, matching a title or a command line
 * regardless of case; it starts after the focused row, wraps round, and never matches the end row.
 * FindInText searches raw text from a caret and wraps the same way. Utf16Offset and ByteOffset
 * convert between the model's UTF-8 byte offsets and an edit box's UTF-16 offsets.
 */
#include "editor/core/document/FindText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qv::editor {
namespace {

// The last, blank row is the end row, which the test passes to FindRow as `rows.size() - 1`.
std::vector<ScriptRow> Rows() {
    return {
        {"Notepad.exe", "LOAD C:\\WINDOWS\\NOTEPAD.EXE", 10, -1, false},
        {"Wait 5 sec(s)", "WAIT 5", 20, -1, false},
        {"Copy File(s) or Directory", "COPY C:\\A.TXT > D:\\", 30, -1, false},
        {"Unknown", "bogus note", 40, -1, false},
        {"", "", 50, -1, false}, // the end row
    };
}

// Tracing "o" after row 0: "Wait 5 sec(s)" and "WAIT 5" hold no 'o', so row 2's "Copy" matches.
// For "bogus" after row 3, the search skips the end row, wraps through rows 0 to 2, and reaches
// row 3 itself last. After 4, the end row, the search starts at the top.
TEST(FindText, RowsByTitleOrLineFromTheRowAfterAndRoundAgain) {
    struct Case {
        const char* tag;
        const char* query;
        int after;
        std::optional<std::size_t> expected;
    };
    const Case cases[] = {
        {"a title, any case", "notepad", -1, 0},
        {"a line's text only", "d:\\", -1, 2},
        {"a title's text only", "file(s)", -1, 2},
        {"the next row", "WAIT", 0, 1},
        {"the next match after the current row", "o", 0, 2},
        {"wraps round to the top", "notepad", 2, 0},
        {"the current row last", "bogus", 3, 3},
        {"the end row never matches", "", -1, std::nullopt},
        {"no match", "xcopy", -1, std::nullopt},
        {"a focus beyond the commands starts at the top", "wait", 4, 1},
    };
    const std::vector<ScriptRow> rows = Rows();
    for (const Case& c : cases) {
        EXPECT_EQ(FindRow(rows, rows.size() - 1, c.query, c.after), c.expected) << c.tag;
    }
}

// The first line plus its CRLF is 15 bytes, so "wait" starts at 15 and the second LOAD at 15 + 8 =
// 23. From 20 no "a.exe" lies ahead, so the search wraps to offset 8.
TEST(FindText, TextFromTheCaretAndRoundAgain) {
    const std::string text = "LOAD C:\\A.EXE\r\nwait 5\r\nLOAD C:\\B.EXE\r\n";
    struct Case {
        const char* tag;
        const char* query;
        std::size_t from;
        std::optional<TextMatch> expected;
    };
    const Case cases[] = {
        {"first", "load", 0, TextMatch{0, 4}},
        {"after the caret", "load", 1, TextMatch{23, 4}},
        {"any case", "WAIT", 0, TextMatch{15, 4}},
        {"wraps round", "a.exe", 20, TextMatch{8, 5}},
        {"a caret past the end wraps", "wait", 999, TextMatch{15, 4}},
        {"nothing", "del", 0, std::nullopt},
        {"empty query", "", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindInText(text, c.query, c.from), c.expected) << c.tag;
    }
}

// An edit box counts UTF-16 units; the model counts UTF-8 bytes.
TEST(FindText, OffsetsBetweenUtf8AndTheEditBox) {
    const std::string text = "K\xC3\xB6ln \xF0\x9F\x98\x80 x"; // Köln, an emoji, x
    EXPECT_EQ(Utf16Offset(text, 0), 0u);
    EXPECT_EQ(Utf16Offset(text, 3), 2u);           // after "Kö"
    EXPECT_EQ(Utf16Offset(text, text.size()), 9u); // the emoji is two units
    EXPECT_EQ(ByteOffset(text, 2), 3u);
    // The "x" is byte 11 of the 12 bytes but unit 8. A unit offset past the end clamps to the byte
    // size.
    EXPECT_EQ(ByteOffset(text, 8), text.size() - 1); // before "x"
    EXPECT_EQ(ByteOffset(text, 99), text.size());
    const std::optional<TextMatch> match = FindInText(text, "x", 0);
    ASSERT_TRUE(match);
    EXPECT_EQ(Utf16Offset(text, match->start), 8u);
}

} // namespace
} // namespace qv::editor
