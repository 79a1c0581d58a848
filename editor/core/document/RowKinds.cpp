/*
 * Turns a script line into what its row shows. ClassifyRow picks a RowKind by the first matching
 * prefix in RowPrefixTable, and RowTitle builds the title by that entry's TitleRule from its text,
 * its suffix and the line. The table is indexed by kind, which a compile-time check enforces, so
 * PrefixOf is a direct lookup; Unknown is kept outside the table. DisplayTitle falls back to the
 * whole line when a rule yields nothing.
 */
#include "editor/core/document/RowKinds.h"

#include "editor/core/document/LoadPath.h"
#include "interpreter/logic/OpsPaths.h"
#include "language/Encoding.h"
#include "language/Grammar.h"
#include "language/Text.h"

#include <algorithm>
#include <array>

namespace qv::editor {

namespace {

constexpr int Icon(BuiltInIcon icon) {
    return static_cast<int>(icon);
}

constexpr RowPrefix UnknownRow{RowKind::Unknown, "", TitleRule::Fixed,
                               "Unknown",        "", Icon(BuiltInIcon::Unknown)};

// Overlapping prefixes rely on this order: FORSESHUTDOWN and SHUTDOWNRESTART before SHUTDOWN.
constexpr std::array<RowPrefix, 25> RowPrefixTable = {{
    {RowKind::Capture, "CAPTURE", TitleRule::MarkedName, "Capture ", ":",
     Icon(BuiltInIcon::Capture)},
    {RowKind::Close, "CLOSE ", TitleRule::AfterKeyword, "Close ", "", Icon(BuiltInIcon::Close)},
    {RowKind::Connect, "CONNECT", TitleRule::MarkedName, "Map Drive ", "",
     Icon(BuiltInIcon::Connect)},
    {RowKind::Copy, "COPY", TitleRule::Fixed, "Copy File(s) or Directory", "",
     Icon(BuiltInIcon::Copy)},
    {RowKind::Del, "DEL", TitleRule::Fixed, "Delete File(s) or Directory", "",
     Icon(BuiltInIcon::Delete)},
    {RowKind::Desktop, "DESKTOP", TitleRule::Fixed, "Change Desktop", "",
     Icon(BuiltInIcon::Desktop)},
    {RowKind::Logoff, "LOGOFF", TitleRule::Fixed, "Log Off User", "", Icon(BuiltInIcon::Logoff)},
    {RowKind::MenuShow, "MENU SHOW", TitleRule::ProperLine, "", "", Icon(BuiltInIcon::Menu)},
    {RowKind::Minimize, "MINIMIZE ", TitleRule::AfterKeyword, "Minimize ", "",
     Icon(BuiltInIcon::Minimize)},
    {RowKind::Error, "ERROR", TitleRule::ProperLine, "", "", Icon(BuiltInIcon::Error)},
    {RowKind::Prompt, "PROMPT", TitleRule::ProperLine, "", "", Icon(BuiltInIcon::Prompt)},
    {RowKind::Rename, "RENAME", TitleRule::Fixed, "Rename File or Directory", "",
     Icon(BuiltInIcon::Rename)},
    {RowKind::Run, "RUN", TitleRule::ScriptName, "", "", Icon(BuiltInIcon::Run)},
    {RowKind::Enable, "ENABLE", TitleRule::ProperLine, "", "", Icon(BuiltInIcon::Enable)},
    {RowKind::Disable, "DISABLE", TitleRule::ProperLine, "", "", Icon(BuiltInIcon::Disable)},
    {RowKind::ForseShutdown, "FORSESHUTDOWN", TitleRule::Fixed, "Forse Shutdown Computer", "",
     Icon(BuiltInIcon::Shutdown)},
    {RowKind::ShutdownRestart, "SHUTDOWNRESTART", TitleRule::Fixed, "Restart Computer", "",
     Icon(BuiltInIcon::Shutdown)},
    {RowKind::Shutdown, "SHUTDOWN", TitleRule::Fixed, "Shutdown Computer", "",
     Icon(BuiltInIcon::Shutdown)},
    {RowKind::Wait, "WAIT", TitleRule::ProperLineSeconds, "", " sec(s)", Icon(BuiltInIcon::Timer)},
    {RowKind::Date, "DATE", TitleRule::ProperLine, "", "", Icon(BuiltInIcon::Date)},
    {RowKind::SendKeys, "SENDKEYS", TitleRule::Fixed, "Sendkeys", "", Icon(BuiltInIcon::SendKeys)},
    {RowKind::Locate, "LOCATE", TitleRule::Fixed, "Window Position", "", Icon(BuiltInIcon::Window)},
    {RowKind::Last, "LAST", TitleRule::None, "", "", -1},
    {RowKind::Load, "LOAD", TitleRule::ProgramName, "", "", -1},
    {RowKind::Switches, "SWITCHES", TitleRule::None, "", "", -1},
}};

// Entry i must have kind i, and Unknown must equal the table size, so that PrefixOf can index by
// kind. Adding a kind to the enum without its entry at the same place fails the build.
constexpr bool TableFollowsKindOrder() {
    for (std::size_t i = 0; i < RowPrefixTable.size(); ++i)
        if (static_cast<std::size_t>(RowPrefixTable[i].kind) != i)
            return false;
    return static_cast<std::size_t>(RowKind::Unknown) == RowPrefixTable.size();
}
static_assert(TableFollowsKindOrder());
} // namespace

// Callers pass the upper-cased line, since the prefixes are upper case. "CLOSE " and "MINIMIZE "
// carry a blank, so CLOSEALL stays Unknown while COPYING is Copy.
RowKind ClassifyRow(std::string_view upperCommand) {
    for (const RowPrefix& entry : RowPrefixTable)
        if (StartsWith(upperCommand, entry.prefix))
            return entry.kind;
    return RowKind::Unknown;
}

const RowPrefix& PrefixOf(RowKind kind) {
    // Unknown equals the table size and would index one past the end, so it takes UnknownRow
    // instead.
    return kind == RowKind::Unknown ? UnknownRow : RowPrefixTable[static_cast<std::size_t>(kind)];
}

std::string RowTitle(RowKind kind, std::string_view command) {
    const RowPrefix& entry = PrefixOf(kind);
    switch (entry.rule) {
    case TitleRule::Fixed:
        return std::string(entry.text);
    case TitleRule::ProperLine:
        return ProperCase(command);
    case TitleRule::ProperLineSeconds:
        return ProperCase(command) + std::string(entry.suffix);
    // For CONNECT {g} the title is "Map Drive " + "G" + "" = "Map Drive G"; Capture adds ":" after
    // its name.
    case TitleRule::MarkedName:
        return std::string(entry.text) + UpperCase(MarkedText(command, '{', '}')) +
               std::string(entry.suffix);
    // For "CLOSE Notepad" the prefix is 6 long, so the line is taken from index 5 and the title is
    // "Close  Notepad". The min keeps a line shorter than the prefix in range.
    case TitleRule::AfterKeyword:
        // The keyword's own blank stays, so two blanks separate the words.
        return std::string(entry.text) +
               std::string(command.substr(std::min(entry.prefix.size() - 1, command.size())));
    // Skips the three letters of RUN and trims, then proper-cases the file name that
    // logic::ExtractFileName takes from the rest.
    case TitleRule::ScriptName:
        return ProperCase(
            logic::ExtractFileName(Trim(command.substr(std::min<std::size_t>(3, command.size())))));
    // The path comes from LoadProgramPath, the same cut that ScriptDocument uses for a LOAD row's
    // icon.
    case TitleRule::ProgramName:
        return ProperCase(logic::ExtractFileName(LoadProgramPath(command)));
    case TitleRule::None:
        break;
    }
    return {};
}

std::string DisplayTitle(RowKind kind, std::string_view command) {
    std::string title = RowTitle(kind, command);
    // Only rules other than None fall back, so LAST and SWITCHES keep an empty title.
    if (title.empty() && PrefixOf(kind).rule != TitleRule::None)
        title = ProperCase(command);
    return title;
}

// Only a blank starts a word: "COPY f5,f8" gives "Copy F5,f8". The blank added at the end is
// removed again by the final Trim.
std::string ProperCase(std::string_view text) {
    std::string out = LowerCase(text);
    out += ' ';
    bool wordStart = true;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A word may begin with a letter of any script (Élan, Łódź); upper-casing
        // keeps its byte length, so it is replaced in place.
        if (wordStart && out[i] != ' ') {
            // A length of at least 1 moves on even where DecodeUtf8At reports none. The index then
            // lands on the character's last byte, which is never a blank in UTF-8, so the next
            // byte starts no word.
            const std::size_t length = std::max<std::size_t>(DecodeUtf8At(out, i).length, 1);
            const std::string upper = UpperCase(std::string_view(out).substr(i, length));
            out.replace(i, length, upper);
            i += length - 1;
        }
        wordStart = out[i] == ' ';
    }
    return Trim(out);
}

} // namespace qv::editor
