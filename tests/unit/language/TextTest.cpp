#include "language/Text.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace qv {
namespace {

// Titles, paths and names match in any case whatever script they are written in.
TEST(Text, CaseMappingCoversEveryScript) {
    struct Case {
        const char* tag;
        std::string lower;
        std::string upper;
    };
    const Case cases[] = {
        {"ascii", "wait 5", "WAIT 5"},
        {"latin", "c:\\łódź\\ünïcode.qvs", "C:\\ŁÓDŹ\\ÜNÏCODE.QVS"},
        {"greek", "αρχείο - σημειωματάριο", "ΑΡΧΕΊΟ - ΣΗΜΕΙΩΜΑΤΆΡΙΟ"},
        {"cyrillic", "блокнот ёж", "БЛОКНОТ ЁЖ"},
        {"no case", "日本語 😀 1", "日本語 😀 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpperCase(c.lower), c.upper) << c.tag;
        EXPECT_EQ(LowerCase(c.upper), c.lower) << c.tag;
    }
    // Final sigma has no capital of its own: it matches the capital sigma.
    EXPECT_EQ(UpperCase("ς"), "Σ");
}

// No character changes its byte length, so positions found in the upper-cased copy hold in the
// written line; a letter outside ASCII never becomes a keyword's letter; bytes that are not
// UTF-8 stay as they are.
TEST(Text, CaseMappingKeepsBytePositionsAndKeywords) {
    EXPECT_EQ(UpperCase("ſhutdown"), "ſHUTDOWN"); // long s, whose capital is S
    EXPECT_EQ(UpperCase("ıf"), "ıF");             // dotless i, whose capital is I
    EXPECT_EQ(LowerCase("K"), "K");               // Kelvin sign, whose small is k
    EXPECT_EQ(UpperCase("straße"), "STRAßE");     // sharp s has no one-letter capital
    EXPECT_EQ(UpperCase("wait \xe9\xe0 \xC3"), "WAIT \xe9\xe0 \xC3");
    for (char32_t code = 0x80; code < 0x110000; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        for (const char32_t mapped : {UpperCodePoint(code), LowerCodePoint(code)}) {
            const auto shown = static_cast<std::uint32_t>(code);
            ASSERT_GE(mapped, 0x80u) << std::hex << shown;
            ASSERT_EQ(code < 0x800, mapped < 0x800) << std::hex << shown;
            ASSERT_EQ(code < 0x10000, mapped < 0x10000) << std::hex << shown;
        }
    }
}

TEST(Text, TrimRemovesBlanksAndControlsButNotHighCharacters) {
    EXPECT_EQ(Trim(" \t\r\x01WAIT 5\x1f \n"), "WAIT 5");
    EXPECT_EQ(Trim("\xa0X\xa0"), "\xa0X\xa0");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
}

TEST(Text, SplitLinesTakesEveryLineEnd) {
    using L = std::vector<std::string>;
    EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (L{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitLines("a\r\n"), (L{"a"}));
    EXPECT_EQ(SplitLines("a\n\nb\n"), (L{"a", "", "b"}));
    EXPECT_EQ(SplitLines(""), L{});
    EXPECT_EQ(SplitLines("\r\n"), (L{""}));
}

} // namespace
} // namespace qv
