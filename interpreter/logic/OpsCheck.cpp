/*
 * Checks one script line before it runs and returns a text naming the first problem found, or
 * nothing when the line passes or its command has no checks. CheckOpsLine matches the keyword on
 * an upper-cased copy. It hands LOAD lines, in their original case, to CheckLoadLine, which parses
 * them with the same grammar as the interpreter, so its warnings describe what a run would really
 * do. SENDKEYS, COPY, RENAME, CONNECT and CAPTURE get smaller shape checks.
 */
#include "interpreter/logic/OpsCheck.h"

#include "interpreter/logic/OpsLoad.h"
#include "interpreter/logic/OpsSendKey.h"
#include "language/Grammar.h"
#include "language/Keywords.h"
#include "language/Text.h"

namespace qv::logic {

namespace {

// Only the first '{', '}', '[' and ']' are looked at: "[]" fails because the network name must
// hold at least one character, and a ']' before the '[' fails the same test.
std::optional<std::string> CheckNetLine(std::string_view upper, std::string_view keyword) {
    const std::size_t open = upper.find('{');
    const std::size_t close = upper.find('}');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::string(keyword) + " needs its local name between { and }";
    const std::size_t openRemote = upper.find('[');
    const std::size_t closeRemote = upper.find(']');
    if (openRemote == std::string_view::npos || closeRemote == std::string_view::npos ||
        closeRemote <= openRemote + 1)
        return std::string(keyword) + " needs its network name between [ and ]";
    return std::nullopt;
}

// Any mark other than '(' and '[', '<' included, falls to the conditions text.
std::string_view GroupName(char mark) {
    switch (mark) {
    case '(':
        return "time window (eight digits HHMMHHMM)";
    case '[':
        return "window state ([MIN], [MAX] or [HIDE])";
    default:
        return "conditions (R and week days 1 to 7)";
    }
}

// '\0' means the character opens no group, so a word starting with it is never flagged.
char ClosingMark(char mark) {
    return mark == '(' ? ')' : mark == '[' ? ']' : mark == '<' ? '>' : '\0';
}

// Marks the interpreter does not read as a group: after the path they are ignored, inside an
// unquoted path a word that looks like a group is taken as part of the path.
std::optional<std::string> CheckLoadLine(std::string_view line) {
    const ParsedLoad parsed = ParseLoad(line);
    // Only the first stray mark is reported, since each branch returns.
    for (std::size_t at : parsed.spans.strayMarks) {
        if (line[at] == '{')
            return std::string("\"{\" has no closing \"}\": the program gets no parameters");
        if (line[at] == '}')
            return std::string("\"}\" after the arguments closes no \"{\" and is ignored");
        std::string message = "\"";
        message += line[at];
        message += "\" after the path opens no ";
        message += GroupName(line[at]);
        message += " and is ignored";
        return message;
    }
    if (parsed.spans.unbalancedArguments)
        return std::string("the braces inside {...} do not pair up: the program gets the text up "
                           "to the first \"}\" only");
    if (Trim(parsed.fields.path).empty())
        return std::string("LOAD needs the path of a program, document or shortcut: the line "
                           "starts nothing");
    // Only an unquoted path is split at single blanks into words; repeated blanks give empty
    // words, too short to be flagged. "C:\APP (08001200)" yields the word "(08001200)", reported
    // as not a time window but part of the path; the '<' form is worded in the plural.
    if (!parsed.fields.pathQuoted) {
        const std::string& path = parsed.fields.path;
        std::size_t start = 0;
        while (start < path.size()) {
            std::size_t end = path.find(' ', start);
            if (end == std::string::npos)
                end = path.size();
            const std::string_view word = std::string_view(path).substr(start, end - start);
            const char close = word.size() >= 2 ? ClosingMark(word.front()) : '\0';
            if (close != '\0' && word.back() == close) {
                const bool plural = word.front() == '<';
                std::string message = "\"";
                message += word;
                message += plural ? "\" are not " : "\" is not a ";
                message += GroupName(word.front());
                message += plural ? ": they are" : ": it is";
                message += " read as part of the path";
                return message;
            }
            start = end + 1;
        }
    }
    // The line is parsed again into a LoadLine so the time window is read exactly as DecideLoad
    // reads it; equal times would make InsideTimeWindow false at every moment.
    const LoadLine load = ParseLoadLine(line);
    if (!load.timeWindow.empty()) {
        const std::optional<TimeWindow> window = ParseTimeWindow(load.timeWindow);
        if (!window)
            return "time window (" + load.timeWindow +
                   ") is not two times of day (HHMMHHMM): the program is never started";
        if (window->startMinutes == window->endMinutes)
            return "time window (" + load.timeWindow +
                   ") starts and ends at the same time: the program is never started";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckOpsLine(std::string_view line) {
    const std::string upper = UpperCase(line);
    const std::optional<Keyword> keyword = MatchKeyword(upper);
    if (!keyword)
        return std::nullopt;
    // Keywords not listed here pass unchecked.
    switch (*keyword) {
    case Keyword::Load:
    case Keyword::LoadAndWait:
        return CheckLoadLine(line);
    case Keyword::SendKeys: {
        const SendKeysLine keys = ParseSendKeysLine(line);
        if (Trim(keys.caption).empty())
            return std::string("SENDKEYS needs the title of the window to send the keys to: "
                               "without it they go to whichever window comes first");
        // Returns KeyTextFault's own verdict on the key text, nothing when it finds no fault.
        return KeyTextFault(keys.keys);
    }
    case Keyword::Copy:
    case Keyword::Rename:
        // Only the presence of '>' is tested, not the paths around it.
        if (line.find('>') == std::string_view::npos)
            return std::string(*keyword == Keyword::Copy ? "COPY" : "RENAME") +
                   " needs \">\" between its source and destination";
        return std::nullopt;
    case Keyword::Connect:
        return CheckNetLine(upper, "CONNECT");
    case Keyword::Capture:
        return CheckNetLine(upper, "CAPTURE");
    default:
        return std::nullopt;
    }
}

} // namespace qv::logic
