/*
 * Turns byte text into UTF-8 and works with UTF-8 text: it checks and decodes sequences, encodes
 * code points, and cuts text at character boundaries. Windows-1252, the locale's legacy code page
 * and UTF-16 are each converted to UTF-8. DecodeTextFile and DecodeTextByLine apply the reading
 * rule: a byte order mark picks the form, valid UTF-8 is kept, and anything else goes through
 * LegacyToUtf8. That call runs the function pointer held in currentDecoder, which SetLegacyDecoder
 * swaps. LegacyCodePage reads the locale once and keeps the answer.
 */
#include "language/Encoding.h"

#include <array>
#include <atomic>

#ifdef _WIN32
#include <windows.h>
#endif

namespace qv {

// `at` must be below text.size(), as the lead byte is read unchecked. Lead bytes C0, C1 and F5 to
// FF are refused because they can only begin overlong or out-of-range forms. `least` catches the
// remaining overlong forms: E0 80 80 decodes to 0, which is below 0x800, so it is rejected.
CodePointAt DecodeUtf8At(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    // A sequence cut short by the end of the text is not well-formed.
    if (text.size() - at < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (next & 0x3F);
    }
    // F4 90 80 80 passes the lead check but decodes to 0x110000, above the last code point, so it
    // is refused.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {code, length};
}

bool IsValidUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        // Runs of ASCII are the common case and need no decoding.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const CodePointAt next = DecodeUtf8At(text, at);
        if (next.length == 0)
            return false;
        at += next.length;
    }
    return true;
}

// The byte count is chosen by range. U+20AC falls in the three-byte range: 0x20AC >> 12 gives E2,
// then the middle six bits give 82 and the low six bits give AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // Back off over continuation bytes to the start of the character that would be cut.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string_view Utf8FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t taken = 0; taken < count && at < text.size(); ++taken) {
        const std::size_t length = DecodeUtf8At(text, at).length;
        // A byte that does not start a valid sequence advances by one, so the loop always moves
        // forward.
        at += length != 0 ? length : 1;
    }
    return text.substr(0, at);
}

namespace {

// Bytes 0x80 to 0x9F of Windows-1252; 0 marks the five it leaves undefined.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

#ifdef _WIN32
// The ANSI code page of the PC's locale. The program's own code page is UTF-8 (its manifest
// says so), so GetACP no longer tells which code page older files were written in.
UINT LocaleCodePage() {
    wchar_t locale[LOCALE_NAME_MAX_LENGTH] = {};
    // A failure here, or in either check below, returns 0, and LegacyCodePage then falls back to
    // 1252.
    if (::GetSystemDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH) == 0)
        return 0;
    DWORD codePage = 0;
    // With LOCALE_RETURN_NUMBER the number is written as a DWORD into the buffer, so its size is
    // given in wchar_t units, which is 2.
    if (::GetLocaleInfoEx(locale, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                          reinterpret_cast<LPWSTR>(&codePage),
                          sizeof codePage / sizeof(wchar_t)) == 0)
        return 0;
    // Locales without an ANSI code page answer 0 (CP_ACP); a UTF-8 answer cannot read bytes
    // that are not UTF-8.
    if (codePage == CP_ACP || codePage == CP_UTF8)
        return 0;
    return codePage;
}

std::string SystemLegacyToUtf8(std::string_view bytes) {
    const UINT codePage = LegacyCodePage();
    // Code page 1252 goes through the built-in table, as on other platforms. Empty input is sent
    // there as well, since a zero length makes the system conversion fail.
    if (codePage == 1252 || bytes.empty())
        return Windows1252ToUtf8(bytes);
    // Reading never fails: a byte the code page does not define becomes the replacement
    // character, which the user sees in the editor.
    const int wideLength = ::MultiByteToWideChar(codePage, 0, bytes.data(),
                                                 static_cast<int>(bytes.size()), nullptr, 0);
    // If the code page cannot be converted, the bytes are read as Windows-1252 instead.
    if (wideLength <= 0)
        return Windows1252ToUtf8(bytes);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                          wideLength);
    const int length =
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0)
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, out.data(), length, nullptr,
                              nullptr);
    return out;
}
constexpr LegacyDecoder DefaultDecoder = SystemLegacyToUtf8;
#else
unsigned LocaleCodePage() {
    return 0;
}
constexpr LegacyDecoder DefaultDecoder = Windows1252ToUtf8;
#endif

// The pointer is atomic, so a decoder set by one thread and a read in another do not race.
std::atomic<LegacyDecoder> currentDecoder{DefaultDecoder};

// A trailing odd byte is dropped because each unit needs two bytes. The pair D83D DE00 gives
// 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        // A low surrogate needs two more bytes after this unit; without them, the high one stays
        // alone.
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // A lone surrogate has no UTF-8 form.
        if (code >= 0xD800 && code <= 0xDFFF)
            code = 0xFFFD;
        AppendUtf8(out, code);
    }
    return out;
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    // The extra eighth of the size is room for high bytes that grow to two or three bytes.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
            continue;
        }
        char32_t code = byte;
        // Bytes A0 to FF equal their code points, so only 80 to 9F need the table. An undefined
        // byte such as 0x81 stays U+0081, written C2 81.
        if (byte < 0xA0 && Windows1252High[byte - 0x80] != 0)
            code = Windows1252High[byte - 0x80];
        AppendUtf8(out, code);
    }
    return out;
}

unsigned LegacyCodePage() {
    // The static local is set once, on the first call, so the locale is read only once.
    static const unsigned codePage = LocaleCodePage();
    return codePage != 0 ? codePage : 1252;
}

void SetLegacyDecoder(LegacyDecoder decoder) {
    currentDecoder = decoder != nullptr ? decoder : DefaultDecoder;
}

std::string LegacyToUtf8(std::string_view bytes) {
    return currentDecoder.load()(bytes);
}

DecodedText DecodeTextFile(std::string_view bytes) {
    // A UTF-16 file is marked converted, because its bytes were not UTF-8.
    if (bytes.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    else if (bytes.substr(0, 2) == "\xFF\xFE")
        return {Utf16ToUtf8(bytes.substr(2), false), true};
    else if (bytes.substr(0, 2) == "\xFE\xFF")
        return {Utf16ToUtf8(bytes.substr(2), true), true};
    if (IsValidUtf8(bytes))
        return {std::string(bytes), false};
    return {LegacyToUtf8(bytes), true};
}

std::string Utf8Line(std::string_view bytes) {
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return LegacyToUtf8(bytes);
}

std::string DecodeTextByLine(std::string_view bytes) {
    if (bytes.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark)
        bytes.remove_prefix(Utf8ByteOrderMark.size());
    // When the whole text is valid UTF-8 it is returned as it stands, and the per-line work is
    // skipped.
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        out += Utf8Line(bytes.substr(start, end - start));
        // The whole run of CR and LF between lines is copied unchanged, so "a\r\n\r\nb" keeps both
        // of its line ends.
        std::size_t next = end;
        while (next < bytes.size() && (bytes[next] == '\r' || bytes[next] == '\n'))
            ++next;
        out.append(bytes.substr(end, next - end));
        start = next;
    }
    return out;
}

} // namespace qv
