#pragma once
// Find over the script as the window shows it: the rows' titles and lines in the list views,
// the text box's text in the text view. Matching ignores ASCII case, as the script's keywords
// do; a search goes on after the current place and wraps around once.
#include "editor/core/document/ScriptDocument.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::editor {

inline constexpr std::string_view FindFrmCaption = "Find";

// The message when nothing matches.
std::string NothingFoundText(std::string_view query);

// The first command row after `after` (-1: from the top) whose title or line holds `query`,
// wrapping round to the rows before it, `after` itself last. The end row never matches.
std::optional<std::size_t> FindRow(const std::vector<ScriptRow>& rows, std::size_t commandCount,
                                   std::string_view query, int after);

// A match in the text, in bytes of its UTF-8.
struct TextMatch {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const TextMatch&) const = default;
};

// The first match starting at or after byte `from`, wrapping round to the start.
std::optional<TextMatch> FindInText(std::string_view text, std::string_view query,
                                    std::size_t from);

// The offset of byte `offset` of UTF-8 text in UTF-16 units, as an edit box counts its
// characters.
std::size_t Utf16Offset(std::string_view text, std::size_t offset);
// The reverse: the byte where UTF-16 unit `units` begins (the end when beyond it).
std::size_t ByteOffset(std::string_view text, std::size_t units);

} // namespace qv::editor
