#include "language/Encoding.h"

#include "language/CompiledScript.h"
#include "language/Diamond.h"
#include "language/Text.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The reading rule of script sources and of compiled lines, side by side: the same bytes give
// the same text in both, except that a whole file may carry a mark.
TEST(Encoding, ReadingRule) {
    struct Case {
        const char* tag;
        std::string bytes;
        std::string text;    // what a .qvs file reads as
        bool converted;      // the file was not UTF-8
        std::string qvcLine; // what the same bytes read as in a compiled line
    };
    const Case cases[] = {
        {"ascii", "WAIT 5", "WAIT 5", false, "WAIT 5"},
        {"utf-8", "COPY C:\\\u0141\u00f3d\u017a\\*.*", "COPY C:\\\u0141\u00f3d\u017a\\*.*", false,
         "COPY C:\\\u0141\u00f3d\u017a\\*.*"},
        {"utf-8 with mark", "\xEF\xBB\xBF\u0391\u03c1\u03c7\u03b5\u03af\u03bf",
         "\u0391\u03c1\u03c7\u03b5\u03af\u03bf", false,
         "\xEF\xBB\xBF\u0391\u03c1\u03c7\u03b5\u03af\u03bf"},
        {"four-byte character", "LOAD Caf\u00e9 \U00002615 \U0001F600.lnk",
         "LOAD Caf\u00e9 \U00002615 \U0001F600.lnk", false,
         "LOAD Caf\u00e9 \U00002615 \U0001F600.lnk"},
        {"windows-1252", "LOAD C:\\Caf\xe9\\R\xe9sum\xe9.exe {\x80 5}",
         "LOAD C:\\Caf\u00e9\\R\u00e9sum\u00e9.exe {\u20ac 5}", true,
         "LOAD C:\\Caf\u00e9\\R\u00e9sum\u00e9.exe {\u20ac 5}"},
        {"1252 undefined byte keeps its code", "A\x81Z", "A\u0081Z", true, "A\u0081Z"},
        {"mark then 1252", "\xEF\xBB\xBF\xe9t\xe9", "\u00e9t\u00e9", true,
         "\u00ef\u00bb\u00bf\u00e9t\u00e9"},
        {"stray continuation byte", "a\x80z", "a\u20acz", true, "a\u20acz"},
        {"overlong slash", "C:\xC0\xAF", "C:\u00c0\u00af", true, "C:\u00c0\u00af"},
        {"surrogate half", "\xED\xA0\x80", "\u00ed\u00a0\u20ac", true, "\u00ed\u00a0\u20ac"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\u00f4\u0090\u20ac\u20ac", true,
         "\u00f4\u0090\u20ac\u20ac"},
        // One broken character makes the whole text a legacy one, its other letters included.
        {"line cut inside a character", "\u0141\u00f3d\xC5", "\u00c5\u0081\u00c3\u00b3d\u00c5",
         true, "\u00c5\u0081\u00c3\u00b3d\u00c5"},
        {"utf-16 with mark",
         std::string("\xFF\xFE"
                     "A\0\x9B\x03\x3D\xD8\x00\xDE",
                     10),
         "A\u039b\U0001F600", true, ""},
        {"empty", "", "", false, ""},
    };
    for (const Case& c : cases) {
        const DecodedText read = DecodeTextFile(c.bytes);
        EXPECT_EQ(read.text, c.text) << c.tag;
        EXPECT_EQ(read.converted, c.converted) << c.tag;
        EXPECT_TRUE(IsValidUtf8(read.text)) << c.tag;
        if (!c.qvcLine.empty()) {
            EXPECT_EQ(Utf8Line(c.bytes), c.qvcLine) << c.tag;
        }
    }
}

// A line an older version compiled on a PC with another code page is read through the
// decoder the platform installs (the locale's on Windows).
TEST(Encoding, CompiledLinesOfAnOlderVersionGoThroughTheLegacyDecoder) {
    SetLegacyDecoder([](std::string_view bytes) {
        std::string marked(1, '[');
        marked.append(bytes);
        marked += ']';
        return marked;
    });
    const TDiamond cipher(ScriptKey);
    const std::string file = CompileScriptText({"WAIT 5", "DEL C:\\\xb3\xf3"
                                                          "d\x9f\\x"},
                                               cipher);
    const ReadResult read = ReadCompiledScript(file, cipher);
    SetLegacyDecoder(nullptr);
    ASSERT_EQ(read.status, ReadResult::Status::Ok);
    EXPECT_EQ(read.lines[1], "WAIT 5");
    EXPECT_EQ(read.lines[2], "[DEL C:\\\xb3\xf3"
                             "d\x9f\\x]");
    EXPECT_EQ(LegacyToUtf8("\xe9"), "\u00e9");
}

// A run log that an earlier version began and this one goes on writing.
TEST(Encoding, AppendedFilesAreReadLineByLine) {
    EXPECT_EQ(DecodeTextByLine("Caf\xe9 started\r\n\u0141\u00f3d\u017a done\r\n\r\nlast"),
              "Caf\u00e9 started\r\n\u0141\u00f3d\u017a done\r\n\r\nlast");
    EXPECT_EQ(DecodeTextByLine("\xEF\xBB\xBFok\n"), "ok\n");
    EXPECT_EQ(DecodeTextByLine(""), "");
}

TEST(Encoding, PrefixNeverEndsInsideACharacter) {
    const std::string text = "a\u00e9\u65e5\U0001F600";
    const std::size_t cuts[][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 3},   {4, 3},
                                   {5, 3}, {6, 6}, {9, 6}, {10, 10}, {99, 10}};
    for (const auto& cut : cuts)
        EXPECT_EQ(Utf8Prefix(text, cut[0]).size(), cut[1]) << cut[0];
}

TEST(Encoding, EveryCodePointRoundTrips) {
    for (char32_t code : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFDu, 0xFFFFu,
                          0x10000u, 0x10FFFFu}) {
        std::string text;
        AppendUtf8(text, code);
        const CodePointAt read = DecodeUtf8At(text, 0);
        EXPECT_EQ(read.codePoint, code);
        EXPECT_EQ(read.length, text.size());
    }
}

} // namespace
} // namespace qv
