/*
 * Searches rows and raw text while ignoring case, and converts between UTF-8 byte offsets and the
 * UTF-16 unit offsets an edit box reports. Both searches start just past the current place and
 * wrap once. The offset helpers walk the text one sequence at a time, so a caller can turn a
 * TextMatch's bytes into edit-box units and back.
 */
#include "editor/core/document/FindText.h"

#include "language/Text.h"

#include <algorithm>

namespace qv::editor {
namespace {

// Holds `query` ignoring ASCII case, from byte `from` on.
std::size_t FindFolded(std::string_view text, std::string_view query, std::size_t from) {
    return UpperCase(text).find(UpperCase(query), from);
}

bool RowMatches(const ScriptRow& row, std::string_view query) {
    return FindFolded(row.Title, query, 0) != std::string::npos ||
           FindFolded(row.Command, query, 0) != std::string::npos;
}

// The length in bytes of the UTF-8 sequence led by `lead`; a stray byte counts as one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

} // namespace

std::string NothingFoundText(std::string_view query) {
    std::string text = "\"";
    text.append(query);
    text.append("\" was not found.");
    return text;
}

std::optional<std::size_t> FindRow(const std::vector<ScriptRow>& rows, std::size_t commandCount,
                                   std::string_view query, int after) {
    // Clamping to rows.size() keeps a commandCount that is too large from reading past the vector.
    const std::size_t count = std::min(commandCount, rows.size());
    if (query.empty() || count == 0)
        return std::nullopt;
    // An after of -1, or one at or past the last command, starts at row 0. Otherwise the search
    // starts one row later: after 2 of 5 rows it checks rows 3, 4, 0, 1, 2.
    const std::size_t start = after < 0 || static_cast<std::size_t>(after) >= count
                                  ? 0
                                  : static_cast<std::size_t>(after) + 1;
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t i = (start + step) % count;
        if (RowMatches(rows[i], query))
            return i;
    }
    return std::nullopt;
}

std::optional<TextMatch> FindInText(std::string_view text, std::string_view query,
                                    std::size_t from) {
    if (query.empty())
        return std::nullopt;
    const std::string upperText = UpperCase(text);
    const std::string upperQuery = UpperCase(query);
    // A from beyond the text skips the first search and goes straight to the wrapped search from
    // byte 0.
    std::size_t at = from <= text.size() ? upperText.find(upperQuery, from) : std::string::npos;
    if (at == std::string::npos)
        at = upperText.find(upperQuery);
    if (at == std::string::npos)
        return std::nullopt;
    return TextMatch{at, query.size()};
}

std::size_t Utf16Offset(std::string_view text, std::size_t offset) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < offset && i < text.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        // A four-byte sequence lies outside the Basic Multilingual Plane and takes a surrogate
        // pair, which is two units; shorter sequences take one unit.
        units += length == 4 ? 2 : 1;
        i += length;
    }
    return units;
}

std::size_t ByteOffset(std::string_view text, std::size_t units) {
    std::size_t i = 0;
    for (std::size_t counted = 0; counted < units && i < text.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
        counted += length == 4 ? 2 : 1;
        i += length;
    }
    return std::min(i, text.size());
}

} // namespace qv::editor
