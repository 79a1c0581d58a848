/*
 * Implements the text helpers on raw bytes. Case mapping walks UTF-8 text: ASCII bytes go through
 * the ASCII functions, and decoded multi-byte characters go through a sorted pair table searched
 * by MapCodePoint. Trimming, prefix and substring tests and line splitting compare bytes only.
 * UpperCase and UpperCodePoint share the same table and ASCII functions, and so do LowerCase and
 * LowerCodePoint, so mapping one code point agrees with mapping it inside a text.
 */
#include "language/Text.h"

#include "language/Encoding.h"

#include <algorithm>

namespace qv {

namespace {
bool IsTrimmed(char c) {
    // The unsigned cast matters where char is signed: a UTF-8 byte such as 0xC3 would read as -61
    // and be trimmed as a blank.
    return static_cast<unsigned char>(c) <= ' ';
}
} // namespace

char UpperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

namespace {
struct CasePair {
    char32_t from;
    char32_t to;
};
#include "language/CaseTable.inc"

// Binary search, so the table must be sorted by `from` in ascending order. A code point with no
// entry comes back unchanged.
template <std::size_t N> char32_t MapCodePoint(const CasePair (&table)[N], char32_t code) {
    const auto at =
        std::lower_bound(std::begin(table), std::end(table), code,
                         [](const CasePair& pair, char32_t c) { return pair.from < c; });
    return at != std::end(table) && at->from == code ? at->to : code;
}

// Maps every character in place; the table keeps byte lengths, so the string never moves.
template <typename MapAscii, typename MapOther>
std::string MapText(std::string_view text, MapAscii mapAscii, MapOther mapOther) {
    std::string out(text);
    std::size_t at = 0;
    while (at < out.size()) {
        const auto byte = static_cast<unsigned char>(out[at]);
        if (byte < 0x80) {
            out[at] = mapAscii(out[at]);
            ++at;
            continue;
        }
        const CodePointAt next = DecodeUtf8At(out, at);
        // A length of 0 means the byte starts no character it can decode. It is stepped over one
        // byte at a time and left as it is.
        if (next.length == 0) {
            ++at;
            continue;
        }
        const char32_t mapped = mapOther(next.codePoint);
        if (mapped != next.codePoint) {
            std::string encoded;
            AppendUtf8(encoded, mapped);
            out.replace(at, next.length, encoded);
        }
        at += next.length;
    }
    return out;
}

char LowerChar(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

char32_t UpperCodePoint(char32_t code) {
    if (code < 0x80)
        return static_cast<unsigned char>(UpperChar(static_cast<char>(code)));
    return MapCodePoint(UpperPairs, code);
}

char32_t LowerCodePoint(char32_t code) {
    if (code < 0x80)
        return static_cast<unsigned char>(LowerChar(static_cast<char>(code)));
    return MapCodePoint(LowerPairs, code);
}

std::string UpperCase(std::string_view text) {
    return MapText(text, UpperChar, [](char32_t c) { return MapCodePoint(UpperPairs, c); });
}

std::string LowerCase(std::string_view text) {
    return MapText(text, LowerChar, [](char32_t c) { return MapCodePoint(LowerPairs, c); });
}

std::string TrimLeft(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsTrimmed(text[first]))
        ++first;
    return std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && IsTrimmed(text[end - 1]))
        --end;
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) {
    std::size_t first = 0;
    while (first < text.size() && IsTrimmed(text[first]))
        ++first;
    std::size_t end = text.size();
    // Stopping at `first`, not at 0, keeps end from passing first. For "   ", first becomes 3, end
    // stays 3, and the result is empty.
    while (end > first && IsTrimmed(text[end - 1]))
        --end;
    return std::string(text.substr(first, end - first));
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr clamps to the text's length, so a prefix longer than the text simply fails to match.
    // An empty prefix always matches.
    return text.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view text, std::string_view part) {
    // An empty part is found at position 0, so it is always contained.
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    // ForEachLine hands out views into `text`; each is copied into its own string here.
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

} // namespace qv
