#pragma once
// Text inside the programs is UTF-8. Files written by earlier versions may hold the bytes of a
// single-byte (legacy) code page instead; they are converted once, where they are read.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsValidUtf8(std::string_view text);

// The code point that starts at `at`, and how many bytes it takes; 0 bytes for a byte that does
// not start a whole, well-formed sequence there (overlong forms and surrogates included).
struct CodePointAt {
    char32_t codePoint = 0;
    std::size_t length = 0;
};
CodePointAt DecodeUtf8At(std::string_view text, std::size_t at);

void AppendUtf8(std::string& out, char32_t codePoint);

// The longest start of `text` of at most `maxBytes` bytes that does not end inside a character.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// The first `count` characters of UTF-8 text (a byte that is not UTF-8 counts as one).
std::string_view Utf8FirstCharacters(std::string_view text, std::size_t count);

// Windows-1252 bytes as UTF-8; the five bytes that code page leaves undefined keep their code.
std::string Windows1252ToUtf8(std::string_view bytes);

// Converts bytes of the legacy code page to UTF-8. On Windows it is the code page of the PC's
// locale; elsewhere (and where the locale names none) Windows-1252.
using LegacyDecoder = std::string (*)(std::string_view bytes);
// The number of that code page: the locale's on Windows, else 1252.
unsigned LegacyCodePage();
// Replaces the decoder, for tests; nullptr restores the default.
void SetLegacyDecoder(LegacyDecoder decoder);
std::string LegacyToUtf8(std::string_view bytes);

// The reading rule of script text: a UTF-8 mark is dropped; valid UTF-8 is taken as it stands;
// a UTF-16 file (with its mark) is converted; anything else is read in the legacy code page.
struct DecodedText {
    std::string text;
    bool converted = false; // the bytes were not UTF-8
};
DecodedText DecodeTextFile(std::string_view bytes);

// One line of an older compiled script: valid UTF-8 as it stands, else the legacy code page.
std::string Utf8Line(std::string_view bytes);

// A file that grows by appending (the run log) may hold lines of an earlier version in the
// legacy code page before lines in UTF-8: each line is read by itself, as Utf8Line does. Line
// ends are kept as they are.
std::string DecodeTextByLine(std::string_view bytes);

} // namespace qv
