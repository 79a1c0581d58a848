/*
 * Reads script command lines into per-command field structs and writes those structs back as
 * lines, using the keyword table's texts to find where each argument starts. LOAD takes the most
 * work: ParseLoad skips the keyword, then takes the path either quoted or up to the first
 * well-formed group. It then walks the rest of the line, keeps the first group of each kind and
 * records stray marks; BuildLoad quotes any path that the unquoted reading would cut short. The
 * other commands split on one separator (">", "=", ",") or search for words anywhere in the line.
 * The functions share no state, only constant tables whose order decides both what is matched
 * first and the order things are written in.
 */
#include "language/Grammar.h"

#include "language/Text.h"

#include <algorithm>

namespace qv {

namespace {

// Gives an empty view when start lies past the end, so a line shorter than its keyword reads as an
// empty argument instead of making substr throw.
std::string_view From(std::string_view text, std::size_t start) {
    return start < text.size() ? text.substr(start) : std::string_view();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A well-formed group of another kind than arguments starting at `at`: its closing mark's
// position, or npos.
std::size_t ClosedGroupEnd(std::string_view text, std::size_t at) {
    // `at` must index a character of text; callers pass only positions inside their loops.
    const char open = text[at];
    // Any other character opens no group, so callers may test every position of a line.
    const char close = open == '[' ? ']' : open == '<' ? '>' : open == '(' ? ')' : '\0';
    if (close == '\0')
        return std::string_view::npos;
    const std::size_t end = text.find(close, at + 1);
    if (end == std::string_view::npos)
        return end;
    const std::string_view body = text.substr(at + 1, end - at - 1);
    // The closing mark alone is not enough; the body must also pass its kind's test. For example,
    // "(X86)" has a three-character body, not eight digits, so it stays in the path.
    const bool wellFormed = open == '['   ? IsWindowWord(body)
                            : open == '<' ? IsConditionsText(body)
                                          : IsTimeWindowText(body);
    return wellFormed ? end : std::string_view::npos;
}

// Where the unquoted path of a LOAD argument ends: at "{" or at a well-formed group.
std::size_t UnquotedPathEnd(std::string_view rest) {
    // Example: for "C:\APP.EXE [MIN]" this returns 11, the position of "["; the blank before it is
    // still included here and ParseLoad trims it away.
    for (std::size_t i = 0; i < rest.size(); ++i)
        if (rest[i] == '{' || ClosedGroupEnd(rest, i) != std::string_view::npos)
            return i;
    return rest.size();
}

// The "}" that closes the arguments group opened at `open`: the one that balances it, so a
// shell folder such as ::{20D04FE0-...} stays whole. Where the braces never balance, the first
// "}" closes it, as lines written before were read.
std::size_t ArgumentsEnd(std::string_view text, std::size_t open) {
    // Counting starts at the opening brace itself. For "{a{b}c} x" the depth runs 1, 2, 1, 0, and
    // 6 is returned.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return i;
    }
    // Reached only when the depth never comes back to zero, as in "{a{b}", which gives 4. The
    // result is npos when there is no "}" at all.
    return text.find('}', open + 1);
}

// `wait` is an out parameter. The result is how many characters to skip before the argument.
std::size_t LoadKeywordLength(std::string_view line, bool& wait) {
    // Only the prefix as long as the LOAD AND WAIT text is compared, in upper case, so the two
    // keywords are told apart in any case.
    const std::string upper = UpperCase(line.substr(0, KeywordText(Keyword::LoadAndWait).size()));
    wait = upper == KeywordText(Keyword::LoadAndWait);
    // "LOAD AND WAIT" is tested without its blank; its argument starts after the blank.
    return wait ? KeywordText(Keyword::LoadAndWait).size() + 1 : KeywordText(Keyword::Load).size();
}

} // namespace

std::string_view ArgumentOf(std::string_view line, Keyword keyword) {
    return From(line, KeywordText(keyword).size());
}

bool BracesBalanced(std::string_view text) {
    int depth = 0;
    for (char c : text) {
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

bool IsWindowWord(std::string_view word) {
    const std::string upper = UpperCase(word);
    return upper == "MIN" || upper == "MAX" || upper == "HIDE";
}

bool IsConditionsText(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return c == 'R' || c == 'r' || (c >= '1' && c <= '7');
    });
}

bool IsTimeWindowText(std::string_view text) {
    return text.size() == 8 && std::all_of(text.begin(), text.end(), IsDigit);
}

ParsedLoad ParseLoad(std::string_view line) {
    ParsedLoad parsed;
    LoadFields& fields = parsed.fields;
    LoadSpans& spans = parsed.spans;
    // min keeps a bare "LOAD AND WAIT" (no blank after it) from running past the end, so rest
    // becomes empty.
    const std::size_t restStart = std::min(LoadKeywordLength(line, fields.wait), line.size());
    spans.keyword = {0, fields.wait ? KeywordText(Keyword::LoadAndWait).size()
                                    : KeywordText(Keyword::Load).size() - 1};
    const std::string_view rest = line.substr(restStart);

    std::size_t tail = 0;
    // A lone opening quote with no closing one falls to the unquoted reading, and the quote then
    // stays part of the path.
    if (!rest.empty() && rest.front() == '"' && rest.find('"', 1) != std::string_view::npos) {
        const std::size_t close = rest.find('"', 1);
        fields.path = std::string(rest.substr(1, close - 1));
        fields.pathQuoted = true;
        // The span starts after the opening quote and leaves out both quotes.
        spans.path = {restStart + 1, close - 1};
        // Scanning for groups resumes right after the closing quote.
        tail = close + 1;
    } else {
        tail = UnquotedPathEnd(rest);
        fields.path = TrimRight(rest.substr(0, tail));
        // The span length is the trimmed length, so the blanks before the first group lie outside
        // it.
        spans.path = {restStart, fields.path.size()};
    }

    // Characters that are neither a mark nor "}" are passed over, so text between groups is
    // dropped.
    for (std::size_t i = tail; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '{') {
            // Without its "}" the group holds no arguments and takes the rest of the line.
            const std::size_t close = ArgumentsEnd(rest, i);
            const bool closed = close != std::string_view::npos;
            // Set for any brace group whose body is unbalanced, including groups after the first
            // one. For example, "{a{b}" is closed at its first "}" and has the body "a{b".
            if (closed && !BracesBalanced(rest.substr(i + 1, close - i - 1)))
                spans.unbalancedArguments = true;
            // Only the first arguments group fills the fields. A later one is still skipped whole
            // and still checked for balance.
            if (!spans.arguments) {
                const std::size_t length = closed ? close - i - 1 : 0;
                fields.arguments = std::string(rest.substr(i + 1, length));
                fields.hasArguments = true;
                spans.arguments = Span{restStart + i + 1, length};
                // An unclosed "{" is both the (empty) arguments group and a stray mark.
                if (!closed)
                    spans.strayMarks.push_back(restStart + i);
            }
            if (!closed)
                break;
            // The loop's ++i then steps past the closing "}", so that brace is not counted as
            // stray.
            i = close;
            continue;
        }
        // A "}" outside any group is stray. It opens nothing, so the test below moves on to the
        // next character.
        if (c == '}')
            spans.strayMarks.push_back(restStart + i);
        if (c != '[' && c != '<' && c != '(')
            continue;
        const std::size_t close = ClosedGroupEnd(rest, i);
        // A malformed "[", "<" or "(" is recorded and scanning goes on at the next character. For
        // "[FOO]", only the "[" is stray; the "]" is simply passed over.
        if (close == std::string_view::npos) {
            spans.strayMarks.push_back(restStart + i);
            continue;
        }
        const Span span{restStart + i + 1, close - i - 1};
        const std::string body(rest.substr(i + 1, close - i - 1));
        std::optional<Span>& slot = c == '['   ? spans.windowWord
                                    : c == '<' ? spans.conditions
                                               : spans.timeWindow;
        std::string& field = c == '['   ? fields.windowWord
                             : c == '<' ? fields.conditions
                                        : fields.timeWindow;
        if (!slot) {
            slot = span;
            field = body;
        }
        i = close;
    }
    return parsed;
}

std::string BuildLoad(const LoadFields& fields, LoadLayout layout) {
    std::string line(fields.wait ? "LOAD AND WAIT " : KeywordText(Keyword::Load));
    // The path is quoted whenever it would not read back unchanged. That is the case when
    // UnquotedPathEnd stops early (at a "{" or a well-formed group), when the path has trailing
    // blanks that ParseLoad would trim, or when it starts with a quote. For "C:\X (12345678)",
    // UnquotedPathEnd returns 5, not 15, so the path is quoted.
    const bool quote = fields.pathQuoted || UnquotedPathEnd(fields.path) != fields.path.size() ||
                       TrimRight(fields.path).size() != fields.path.size() ||
                       (!fields.path.empty() && fields.path.front() == '"');
    // Appended piece by piece: mingw's g++ warns falsely (-Wrestrict) on "x" + text + "y".
    const auto group = [&line](char open, const std::string& body, std::string_view close) {
        line += open;
        line += body;
        line += close;
    };
    if (quote)
        group('"', fields.path, "\"");
    else
        line += fields.path;
    // hasArguments lets an empty "{}" survive a round trip.
    if (fields.hasArguments || !fields.arguments.empty()) {
        line += ' ';
        group('{', fields.arguments, "}");
    }
    // Each group writes its own trailing blank, and the Trim at the end removes the last one, or
    // this single blank when no group follows.
    line += ' ';
    if (!fields.windowWord.empty())
        group('[', fields.windowWord, layout == LoadLayout::Edit ? "] " : "]");
    if (!fields.conditions.empty())
        group('<', fields.conditions, "> ");
    if (!fields.timeWindow.empty())
        group('(', fields.timeWindow, ") ");
    return Trim(line);
}

// The days pass through LoadConditionsDays, so "731x" contributes "137".
std::string LoadConditions(bool runOnce, std::string_view days) {
    std::string text = runOnce ? "R" : "";
    return text + LoadConditionsDays(days);
}

bool LoadConditionsRunOnce(std::string_view conditions) {
    // An "R" anywhere, in either case, means run once.
    return Contains(UpperCase(conditions), "R");
}

std::string LoadConditionsDays(std::string_view conditions) {
    std::string days;
    // Walking from '1' to '7' sorts the digits and drops repeats: "R5125" gives "125".
    for (char day = '1'; day <= '7'; ++day)
        if (conditions.find(day) != std::string_view::npos)
            days += day;
    return days;
}

std::string_view PathFileName(std::string_view path) {
    // ":" also cuts, so "C:APP.EXE" gives "APP.EXE". A path that ends in a separator gives an
    // empty name.
    const std::size_t cut = path.find_last_of("\\/:");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// BuildCopy writes the switches in this order, and ParseCopy removes them from the destination in
// this order.
const std::array<CopySwitch, 5> CopySwitchTable = {{
    {"/ON", &CopySwitches::onlyNewer},
    {"/DNO", &CopySwitches::doNotOverwrite},
    {"/CIE", &CopySwitches::confirmIfExists},
    {"/DNCS", &CopySwitches::noSubfolders},
    {"/ORO", &CopySwitches::overwriteReadOnly},
}};

CopyFields ParseCopy(std::string_view line) {
    CopyFields fields;
    // Only the first ">" separates; any later ">" stays in the destination.
    const std::size_t separator = line.find('>');
    if (separator == std::string_view::npos) {
        // The switches still count, so a dialog can show them beside the text it offers.
        for (const CopySwitch& item : CopySwitchTable)
            fields.switches.*item.flag = Contains(line, item.text);
        return fields;
    }
    fields.hasSeparator = true;
    // When ">" falls inside the keyword text, the source is left empty instead of taking a
    // negative-length cut.
    const std::size_t sourceStart = KeywordText(Keyword::Copy).size();
    if (separator > sourceStart)
        fields.source = Trim(line.substr(sourceStart, separator - sourceStart));
    std::string destination(line.substr(separator + 1));
    for (const CopySwitch& item : CopySwitchTable) {
        // A switch is counted wherever it appears, the source included, but it is removed only
        // from the destination.
        if (!Contains(line, item.text))
            continue;
        fields.switches.*item.flag = true;
        const std::size_t at = destination.find(item.text);
        // Erasing from at - 1 also takes the blank in front of the switch. For " D:\B /ON" the
        // switch is at 6, erase(5, 4) leaves " D:\B", and that trims to "D:\B". Only the first
        // occurrence is removed.
        if (at != std::string::npos && at > 0)
            destination.erase(at - 1, item.text.size() + 1);
    }
    fields.destination = Trim(destination);
    return fields;
}

std::string BuildCopy(const CopyFields& fields) {
    std::string line(KeywordText(Keyword::Copy));
    // No blanks are written around ">"; ParseCopy trims both sides anyway.
    line += fields.source + ">" + fields.destination;
    for (const CopySwitch& item : CopySwitchTable)
        if (fields.switches.*item.flag) {
            line += ' ';
            line += item.text;
        }
    return Trim(line);
}

RenameFields ParseRename(std::string_view line) {
    RenameFields fields;
    const std::size_t separator = line.find('>');
    if (separator == std::string_view::npos)
        return fields;
    fields.hasSeparator = true;
    const std::size_t start = KeywordText(Keyword::Rename).size();
    // As in ParseCopy, a ">" inside the keyword text leaves the old name empty.
    if (separator > start)
        fields.oldName = std::string(line.substr(start, separator - start));
    // Everything after the first ">" is taken, later ">" marks and blanks included.
    fields.newName = std::string(line.substr(separator + 1));
    return fields;
}

std::string BuildRename(const RenameFields& fields) {
    return std::string(KeywordText(Keyword::Rename)) + fields.oldName + ">" + fields.newName;
}

DelFields ParseDel(std::string_view line) {
    return {Trim(ArgumentOf(line, Keyword::Del))};
}

std::string BuildDel(const DelFields& fields) {
    return std::string(KeywordText(Keyword::Del)) + fields.paths;
}

std::string MarkedText(std::string_view text, char open, char close) {
    const std::size_t first = text.find(open);
    if (first == std::string_view::npos)
        return {};
    // The first closing mark is searched from the start, not after the opening one. So "}x{y}"
    // finds 0 before 2 and gives an empty result.
    const std::size_t last = text.find(close);
    if (last == std::string_view::npos || last <= first)
        return {};
    return std::string(text.substr(first + 1, last - first - 1));
}

NetFields ParseNet(std::string_view line) {
    return {MarkedText(line, '{', '}'), MarkedText(line, '[', ']')};
}

std::string BuildNet(Keyword keyword, const NetFields& fields) {
    // The blank written between the groups is ignored by ParseNet, which looks only for the marks.
    return std::string(KeywordText(keyword)) + "{" + fields.local + "} [" + fields.remote + "]";
}

DesktopFields ParseDesktop(std::string_view line) {
    DesktopFields fields;
    const std::string_view argument = ArgumentOf(line, Keyword::Desktop);
    // The mark is found in any case, and whatever stands before it is dropped. For example,
    // "{random}C:\PICS" gives random with the path "C:\PICS".
    const std::size_t mark = UpperCase(argument).find(RandomMark);
    fields.random = mark != std::string::npos;
    fields.path = std::string(fields.random ? argument.substr(mark + RandomMark.size()) : argument);
    return fields;
}

std::string BuildDesktop(const DesktopFields& fields) {
    return std::string(KeywordText(Keyword::Desktop)) +
           (fields.random ? std::string(RandomMark) : std::string()) + fields.path;
}

ArgumentFields ParseArgumentLine(std::string_view line) {
    ArgumentFields fields;
    // With no keyword match the default Wait stays, and the whole line becomes the argument.
    const std::optional<Keyword> keyword = MatchKeyword(UpperCase(line));
    if (keyword)
        fields.keyword = *keyword;
    fields.argument = std::string(keyword ? ArgumentOf(line, *keyword) : line);
    return fields;
}

std::string BuildArgumentLine(const ArgumentFields& fields) {
    return std::string(KeywordText(fields.keyword)) + fields.argument;
}

namespace {

struct PlacementWord {
    std::string_view word;
    Placement placement;
};

// In test order: the two-word positions before the single words they contain.
constexpr std::array<PlacementWord, 17> PlacementWords = {{
    {"TOP CENTER", Placement::TopCenter},
    {"TOP CENTRE", Placement::TopCenter},
    {"BOTTOM CENTER", Placement::BottomCenter},
    {"BOTTOM CENTRE", Placement::BottomCenter},
    {"CENTER LEFT", Placement::CenterLeft},
    {"CENTRE LEFT", Placement::CenterLeft},
    {"CENTER RIGHT", Placement::CenterRight},
    {"CENTRE RIGHT", Placement::CenterRight},
    {"CENTER", Placement::Center},
    {"CENTRE", Placement::Center},
    {"TOP LEFT", Placement::TopLeft},
    {"TOP RIGHT", Placement::TopRight},
    {"BOTTOM RIGHT", Placement::BottomRight},
    {"BOTTOM LEFT", Placement::BottomLeft},
    {"MINI", Placement::Mini},
    {"HIDE", Placement::Hide},
    {"SHOW", Placement::Show},
}};

} // namespace

std::optional<Placement> FindPlacement(std::string_view argument) {
    const std::string upper = UpperCase(argument);
    // The first table entry contained in the argument wins, so table order decides. "CENTER
    // CENTER" matches the plain "CENTER" entry.
    for (const PlacementWord& entry : PlacementWords)
        if (Contains(upper, entry.word))
            return entry.placement;
    return std::nullopt;
}

std::optional<Placement> ParseLocate(std::string_view line) {
    return FindPlacement(ArgumentOf(line, Keyword::Locate));
}

std::string BuildLocate(std::string_view vertical, std::string_view horizontal) {
    std::string line(KeywordText(Keyword::Locate));
    line += vertical;
    // Single-word placements such as MINI are passed with an empty horizontal part and get no
    // trailing blank.
    if (!horizontal.empty()) {
        line += ' ';
        line += horizontal;
    }
    return line;
}

std::vector<std::string> SplitCommaText(std::string_view text) {
    std::vector<std::string> items;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Every byte up to and including the space counts as a blank, control characters too.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    const auto skipBlanks = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        std::string item;
        if (text[i] == '"') {
            ++i;
            while (i < n) {
                if (text[i] == '"') {
                    // A doubled quote inside a quoted item stands for one quote. A quoted item
                    // with no closing quote runs to the end of the text.
                    if (i + 1 < n && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            const std::size_t start = i;
            // An unquoted item ends at a blank or a comma, so blanks separate items just as commas
            // do.
            while (i < n && !isBlank(text[i]) && text[i] != ',')
                ++i;
            item = text.substr(start, i - start);
        }
        items.push_back(std::move(item));
        skipBlanks();
        // At most one comma is consumed per item. A second comma starts an empty item, so "a,,b"
        // gives "a", "", "b".
        if (i < n && text[i] == ',') {
            ++i;
            skipBlanks();
        }
    }
    return items;
}

SendKeysFields ParseSendKeys(std::string_view line) {
    const std::vector<std::string> items = SplitCommaText(ArgumentOf(line, Keyword::SendKeys));
    SendKeysFields fields;
    // Items after the second are ignored; missing items leave their fields empty.
    if (!items.empty())
        fields.title = items[0];
    if (items.size() > 1)
        fields.keys = items[1];
    return fields;
}

namespace {
// Doubles each quote, which is the reverse of SplitCommaText's reading. For example, My "Doc"
// becomes "My ""Doc""".
std::string QuotedItem(std::string_view text) {
    std::string item = "\"";
    for (char c : text)
        item += c == '"' ? std::string("\"\"") : std::string(1, c);
    return item + "\"";
}
} // namespace

std::string BuildSendKeys(const SendKeysFields& fields) {
    // Both items are always quoted, so blanks and commas in a title or key text survive the split.
    return std::string(KeywordText(Keyword::SendKeys)) + QuotedItem(fields.title) + "," +
           QuotedItem(fields.keys);
}

LockFields ParseLock(std::string_view line) {
    LockFields fields;
    // Upper-casing once lets both the keyword match and the word tests work in any case.
    const std::string upper = UpperCase(line);
    if (const std::optional<Keyword> keyword = MatchKeyword(upper))
        fields.keyword = *keyword;
    const std::string_view argument = ArgumentOf(upper, fields.keyword);
    // These are substring tests, so a word counts wherever it appears inside the argument.
    fields.f5 = Contains(argument, "F5");
    fields.f8 = Contains(argument, "F8");
    fields.quit = Contains(argument, "QUIT");
    return fields;
}

std::string BuildLock(const LockFields& fields) {
    std::string line(KeywordText(fields.keyword));
    bool first = true;
    for (const auto& [on, word] :
         {std::pair{fields.f5, "F5"}, std::pair{fields.f8, "F8"}, std::pair{fields.quit, "QUIT"}}) {
        if (!on)
            continue;
        if (!first)
            line += ", ";
        line += word;
        first = false;
    }
    // The trim removes the keyword's trailing blank when no key is chosen.
    return Trim(line);
}

DateFields ParseDate(std::string_view line) {
    DateFields fields;
    const std::string_view argument = ArgumentOf(line, Keyword::Date);
    // Only the exact argument TODAY, in any case, counts; extra blanks make it a written date.
    fields.today = UpperCase(argument) == "TODAY";
    if (!fields.today)
        fields.date = std::string(argument);
    return fields;
}

std::string BuildDate(const DateFields& fields) {
    return std::string(KeywordText(Keyword::Date)) + (fields.today ? "TODAY" : fields.date);
}

RunFields ParseRun(std::string_view line) {
    return {std::string(ArgumentOf(line, Keyword::Run))};
}

std::string BuildRun(const RunFields& fields) {
    return std::string(KeywordText(Keyword::Run)) + fields.path;
}

SwitchFields ParseSwitch(std::string_view line) {
    SwitchFields fields;
    if (const std::optional<Keyword> keyword = MatchKeyword(UpperCase(line)))
        fields.keyword = *keyword;
    // Anything other than exactly "ON", the empty argument included, reads as off, and BuildSwitch
    // then writes OFF.
    fields.on = UpperCase(ArgumentOf(line, fields.keyword)) == "ON";
    return fields;
}

std::string BuildSwitch(const SwitchFields& fields) {
    return std::string(KeywordText(fields.keyword)) + (fields.on ? "ON" : "OFF");
}

namespace {
// Both MENU ITEM's title and MENU DEFAULT's seconds start at the line's 13th character.
constexpr std::size_t MenuArgumentStart = 12;
} // namespace

MenuItemFields ParseMenuItem(std::string_view line) {
    MenuItemFields fields;
    const std::string_view rest = ArgumentOf(line, Keyword::MenuItem);
    // Without a blank or comma the whole rest of the line is the number.
    fields.number = std::string(rest.substr(0, rest.find_first_of(" ,")));
    // The title follows the number and one blank: the 13th character for a one-digit number,
    // later for a longer one, so MENU ITEM 10 Games reads "Games" and not "0 Games".
    const std::size_t titleStart = std::max(
        MenuArgumentStart, KeywordText(Keyword::MenuItem).size() + fields.number.size() + 1);
    // The comma is searched in the whole line, so a comma right after the number, as in "MENU ITEM
    // 1,cmd", comes before the title start and leaves the title empty.
    const std::size_t comma = line.find(',');
    fields.hasComma = comma != std::string_view::npos;
    if (!fields.hasComma) {
        fields.title = std::string(From(line, titleStart));
    } else {
        if (comma > titleStart)
            fields.title = std::string(line.substr(titleStart, comma - titleStart));
        // The command is everything after the first comma, untrimmed and with any further commas.
        fields.command = std::string(line.substr(comma + 1));
    }
    return fields;
}

std::string BuildMenuItem(int number, std::string_view title, std::string_view command) {
    return std::string(KeywordText(Keyword::MenuItem)) + std::to_string(number) + " " +
           std::string(title) + "," + std::string(command);
}

std::optional<int> MenuItemNumber(const MenuItemFields& fields) {
    // Accepts exactly one character from '1' to '9'; "10", "0" and "" give nothing.
    if (fields.number.size() != 1 || fields.number[0] < '1' || fields.number[0] > '9')
        return std::nullopt;
    return fields.number[0] - '0';
}

std::string ParseMenuDefault(std::string_view line) {
    // A fixed offset: a line shorter than 13 characters gives an empty text.
    return std::string(From(line, MenuArgumentStart));
}

std::string BuildMenuDefault(int seconds) {
    return std::string(KeywordText(Keyword::MenuDefault)) + std::to_string(seconds);
}

SetFields ParseSet(std::string_view line) {
    SetFields fields;
    const std::string_view argument = ArgumentOf(line, Keyword::Set);
    // Only the first "=" cuts, so "A=B=C" gives the name "A" and the value "B=C".
    const std::size_t equals = argument.find('=');
    fields.hasEquals = equals != std::string_view::npos;
    if (!fields.hasEquals) {
        fields.value = std::string(argument);
    } else {
        fields.name = std::string(argument.substr(0, equals));
        fields.value = std::string(argument.substr(equals + 1));
    }
    return fields;
}

std::string BuildSet(const SetFields& fields) {
    return std::string(KeywordText(Keyword::Set)) + fields.name + "=" + fields.value;
}

} // namespace qv
