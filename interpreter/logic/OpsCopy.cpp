/*
 * Carries out a COPY line over the abstract CopyFileSystem, reporting progress and questions
 * through CopyView. RunCopy sorts the source into a folder, a wildcard name or a single file, and
 * hands it to the matching routine. For each file the switches decide copy or skip, in a fixed
 * order: read-only clearing, the newer test, no-overwrite, then the replace question. In a folder
 * walk, the replace question's "to all" answers change the options for the remaining files. Counts
 * and failure texts build up in one CopyOutcome, and CopyLayout holds the view's copy layout only
 * while the command runs.
 */
#include "interpreter/logic/OpsCopy.h"

#include "interpreter/logic/OpsPaths.h"
#include "language/Grammar.h"
#include "language/Text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace qv::logic {

namespace {

constexpr int StatusWidth = 30;
constexpr int QuestionWidth = 35;

// The normal layout comes back however the command ends.
class CopyLayout {
  public:
    // Turns the copy layout on when constructed; the destructor turns it off on every return path,
    // and copying is deleted so the layout is switched back exactly once.
    explicit CopyLayout(CopyView& view) : view_(view) { view_.SetCopyLayout(true); }
    ~CopyLayout() { view_.SetCopyLayout(false); }
    CopyLayout(const CopyLayout&) = delete;
    CopyLayout& operator=(const CopyLayout&) = delete;

  private:
    CopyView& view_;
};

std::string SkippingText(std::string_view source) {
    return "Skiping File : \r\n" + ShortenPath(source, StatusWidth);
}

// Source and target are each shortened by ShortenPath to width 30, on lines of their own.
std::string CopyingText(std::string_view source, std::string_view target) {
    return "Copying File : \r\n" + ShortenPath(source, StatusWidth) + "\r\nTo : \r" +
           ShortenPath(target, StatusWidth);
}

// Counts the source as not newer when either time is missing, so a file without a readable date is
// skipped under "/ON"; only a source written strictly later than the target passes.
bool IsNotNewer(CopyFileSystem& fs, const std::string& source, const std::string& target) {
    const auto sourceTime = fs.LastWriteTime(source);
    const auto targetTime = fs.LastWriteTime(target);
    return !(sourceTime && targetTime && *sourceTime > *targetTime);
}

// Yes leaves the decision made so far; the callers handle Cancel before this is reached.
void ApplyAnswer(ReplaceAnswer answer, bool& copy) {
    if (answer == ReplaceAnswer::No || answer == ReplaceAnswer::NoToAll)
        copy = false;
    else if (answer == ReplaceAnswer::YesToAll)
        copy = true;
}

void CopyFolderTree(const CopyLine& line, const EntrySource& entry, CopyFileSystem& fs,
                    CopyView& view, CopyOutcome& outcome) {
    std::string source = line.source;
    // With a trailing '\' the folder's contents go straight into the destination; without one, the
    // last component of the source folder is put after the destination so the folder itself is
    // made there.
    const bool contents = !source.empty() && source.back() == '\\';
    if (!contents)
        source += '\\';
    std::string destination = line.destination;
    if (!destination.empty() && destination.back() == '\\')
        destination.pop_back();
    std::string namePart;
    if (!contents) {
        const std::vector<std::string> components = FolderComponents(source);
        if (!components.empty())
            namePart = components.back();
    }
    const std::string targetFolder = destination + namePart + "\\";

    // A local copy of the options, since "No to all" and "Yes to all" rewrite them for the
    // remaining files of the walk.
    CopyOptions options = line.options;
    // The script and line header goes into the report with the first failure only; it is then
    // cleared, so later failures add just their own line.
    std::string header = std::string(CopyFailedMessage) + entry.script +
                         "\r\n Line : " + std::to_string(entry.lineNumber) + " - " + entry.line +
                         "\r\n";
    // The walk lists a folder's files together: its levels are made once, not once per file.
    std::string madeFolder;
    for (const std::string& relative : ListFolderTree(source, fs)) {
        // Asked before each file, the first included; a no leaves the counts so far in the
        // outcome.
        if (!view.ContinueWithNextFile()) {
            outcome.stopped = true;
            return;
        }
        const std::string sourceFile = source + relative;
        const std::string target = targetFolder + relative;
        bool copy = true;
        // The read-only flag is cleared before any test, so also on files that end up skipped.
        if (options.overwriteReadOnly)
            fs.ClearReadOnly(target);
        const bool targetExists = fs.Exists(target);
        if (options.onlyNewer && targetExists && IsNotNewer(fs, sourceFile, target))
            copy = false;
        if (options.doNotOverwrite && targetExists)
            copy = false;
        // The question is asked only when the newer test, if on, has not already ruled the file
        // out.
        if (options.confirmIfExists && (!options.onlyNewer || copy) && targetExists) {
            view.ShowStatus(CopyingText(sourceFile, target));
            const ReplaceAnswer answer =
                view.AskReplace({source, relative, targetFolder, relative});
            if (answer == ReplaceAnswer::Cancel) {
                outcome.cancelled = true;
                return;
            }
            ApplyAnswer(answer, copy);
            if (answer == ReplaceAnswer::NoToAll) {
                options.doNotOverwrite = true;
                options.confirmIfExists = false;
            } else if (answer == ReplaceAnswer::YesToAll) {
                options.confirmIfExists = false;
            }
        }
        // A relative path holding '\' lies in a subfolder, which "/DNCS" leaves out.
        if (options.noSubfolders && relative.find('\\') != std::string::npos)
            copy = false;
        view.ProcessMessages();
        if (!copy) {
            view.ShowStatus(SkippingText(sourceFile));
            ++outcome.skipped;
        } else {
            view.ShowStatus(CopyingText(sourceFile, target));
            const std::string folder = ExtractFilePath(target);
            // The folder is made only when it differs from the last one made; if ForceFolderPath
            // fails, madeFolder keeps its old value and the next file of that folder tries again.
            if (folder != madeFolder && ForceFolderPath(folder, fs))
                madeFolder = folder;
            // A nonzero code is written into the report with both paths.
            const std::uint32_t code = fs.CopyOneFile(sourceFile, target);
            if (code == 0) {
                ++outcome.copied;
            } else {
                ++outcome.failed;
                outcome.report += header;
                header.clear();
                outcome.report +=
                    " '" + std::to_string(code) + " - " + sourceFile + " > " + target + "'\r\n";
            }
        }
        view.ProcessMessages();
    }
}

void CopySingleFile(const CopyLine& line, const std::string& destination, const EntrySource& entry,
                    CopyFileSystem& fs, CopyView& view, CopyOutcome& outcome) {
    const std::string& source = line.source;
    const CopyOptions& options = line.options;
    bool copy = true;
    if (options.overwriteReadOnly)
        fs.ClearReadOnly(destination);
    const bool destinationExists = fs.Exists(destination);
    // A missing source has no date, no version and nothing to show in the replace dialog:
    // those tests are left out so that the copy is tried and its failure reported.
    const bool sourceExists = fs.Exists(source);
    // Under "/ON" both the date test and the version test must pass; either alone can rule the
    // copy out.
    if (options.onlyNewer && destinationExists && sourceExists) {
        if (IsNotNewer(fs, source, destination))
            copy = false;
        if (options.versionTest &&
            !VersionIsNewer(fs.FileVersionText(source), fs.FileVersionText(destination)))
            copy = false;
    }
    if (options.doNotOverwrite && destinationExists)
        copy = false;
    if (options.confirmIfExists && (!options.onlyNewer || copy) && destinationExists &&
        sourceExists) {
        // The question's status uses the wider QuestionWidth.
        view.ShowStatus("Copying File : \r" + ShortenPath(source, QuestionWidth) + "\rTo : \r" +
                        ShortenPath(destination, QuestionWidth));
        const ReplaceAnswer answer =
            view.AskReplace({ExtractFilePath(source), ExtractFileName(source),
                             ExtractFilePath(destination), ExtractFileName(destination)});
        if (answer == ReplaceAnswer::Cancel) {
            outcome.cancelled = true;
            return;
        }
        ApplyAnswer(answer, copy);
    }
    if (!copy) {
        view.ShowStatus(SkippingText(source));
        ++outcome.skipped;
    } else {
        view.ShowStatus(CopyingText(source, destination));
        const std::string folder = ExtractFilePath(destination);
        // A bare file name has no folder to make, so ForceFolderPath is skipped for it.
        if (!folder.empty())
            ForceFolderPath(folder, fs);
        const std::uint32_t code = fs.CopyOneFile(source, destination);
        if (code == 0) {
            ++outcome.copied;
        } else {
            ++outcome.failed;
            outcome.report += std::string(CopyFailedMessage) + entry.script +
                              "\r\nLine : " + std::to_string(entry.lineNumber) + " '" + entry.line +
                              "'\r\n" + std::to_string(code) + " - " + source + " to " +
                              destination + "\r\n";
        }
    }
    view.ProcessMessages();
}

// Each file of the source's folder whose name matches its wildcard name, copied as a single
// file (the switches apply to each) into the destination folder.
void CopyMatchingFiles(const CopyLine& line, const EntrySource& entry, CopyFileSystem& fs,
                       CopyView& view, CopyOutcome& outcome) {
    const std::string folder = ExtractFilePath(line.source);
    const std::string pattern = ExtractFileName(line.source);
    // A trailing '\' is added so each matching name can be appended; an empty destination stays
    // empty.
    std::string destination = line.destination;
    if (!destination.empty() && destination.back() != '\\')
        destination += '\\';
    bool any = false;
    for (const FolderEntry& file : fs.ListFolder(folder)) {
        // Folders in the listing are passed over, and names are matched with WildcardMatches,
        // which ignores case.
        if (file.isFolder || !WildcardMatches(pattern, file.name))
            continue;
        // Unlike the folder walk, the first matching file goes without asking; the question comes
        // between files.
        if (any && !view.ContinueWithNextFile()) {
            outcome.stopped = true;
            return;
        }
        any = true;
        // Each match gets its own copy of the line with its own source, so the switches and
        // failure texts apply per file.
        CopyLine one = line;
        one.source = folder + file.name;
        CopySingleFile(one, destination + file.name, entry, fs, view, outcome);
        if (outcome.cancelled)
            return;
    }
    if (!any) {
        // With no match, the failure is recorded with code 2 and the line's paths as written.
        constexpr std::uint32_t FileNotFound = 2;
        ++outcome.failed;
        outcome.report = std::string(CopyFailedMessage) + entry.script +
                         "\r\nLine : " + std::to_string(entry.lineNumber) + " '" + entry.line +
                         "'\r\n" + std::to_string(FileNotFound) + " - " + line.source + " to " +
                         line.destination + "\r\n";
    }
}

} // namespace

bool HasWildcard(std::string_view path) {
    // Only the file name part counts: "C:\*\A.TXT" has no wildcard here.
    return ExtractFileName(path).find_first_of("*?") != std::string::npos;
}

bool WildcardMatches(std::string_view pattern, std::string_view name) {
    // "*.*" is every name, with or without a dot, as the system's own file search reads it.
    if (pattern == "*.*")
        pattern = "*";
    // Greedy matching with backtracking to the last '*': star remembers where it stood, resume the
    // name position it covers up to. For "A*C" against "ABBC", the '*' first covers nothing. Each
    // mismatch on 'B' then lets it take one more character, until 'C' matches the last one.
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || UpperChar(pattern[p]) == UpperChar(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over at the end match nothing, so "A*" matches "A"; any other pattern character
    // left means no match.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

CopyLine ParseCopyLine(std::string_view line) {
    const CopyFields fields = ParseCopy(line);
    CopyLine result;
    result.source = fields.source;
    result.destination = fields.destination;
    result.hasSeparator = fields.hasSeparator;
    result.options.onlyNewer = fields.switches.onlyNewer;
    // versionTest has no switch of its own.
    result.options.versionTest = fields.switches.onlyNewer;
    result.options.doNotOverwrite = fields.switches.doNotOverwrite;
    result.options.confirmIfExists = fields.switches.confirmIfExists;
    result.options.noSubfolders = fields.switches.noSubfolders;
    result.options.overwriteReadOnly = fields.switches.overwriteReadOnly;
    return result;
}

namespace {

// The numbers of a version text, as digit strings without leading zeros; nothing when a field
// is not a number.
std::optional<std::vector<std::string>> VersionFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(".,", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string field = Trim(text.substr(start, end - start));
        if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const std::size_t significant = field.find_first_not_of('0');
        fields.push_back(significant == std::string::npos ? "" : field.substr(significant));
        start = end + 1;
    }
    return fields;
}

// Without leading zeros, a longer digit string is the larger number: "10" beats "9", and "" stands
// for zero.
int CompareNumbers(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

} // namespace

bool VersionIsNewer(std::string_view source, std::string_view target) {
    // Byte comparison makes an empty source never newer and any non-empty source newer than an
    // empty target.
    if (source.empty() || target.empty())
        return source > target;
    const std::optional<std::vector<std::string>> newer = VersionFields(source);
    const std::optional<std::vector<std::string>> older = VersionFields(target);
    if (!newer || !older)
        return source > target;
    // Missing fields compare as "" (zero): "1.2" against "1.2.0" is equal and so not newer; "10.0"
    // against "9.5" is newer.
    const std::size_t count = std::max(newer->size(), older->size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string a = i < newer->size() ? (*newer)[i] : "";
        const std::string b = i < older->size() ? (*older)[i] : "";
        if (const int order = CompareNumbers(a, b); order != 0)
            return order > 0;
    }
    // Equal versions are not newer.
    return false;
}

std::string SingleCopyTarget(std::string_view source, std::string_view destination) {
    std::string target(destination);
    // "C:\A\X.TXT" with "D:\" gives "D:\X.TXT"; a destination without the trailing '\' is taken as
    // the full target.
    if (!target.empty() && target.back() == '\\')
        target += ExtractFileName(source);
    return target;
}

CopyOutcome RunCopy(const CopyLine& line, CopyFileSystem& fs, CopyView& view,
                    const EntrySource& entry) {
    CopyOutcome outcome;
    // An empty source skips the folder test; a folder source keeps its destination as written,
    // since CopyFolderTree works out the target folder itself.
    const bool sourceIsFolder = !line.source.empty() && fs.IsFolder(line.source);
    const std::string destination =
        sourceIsFolder ? line.destination : SingleCopyTarget(line.source, line.destination);
    // This first status goes out before the layout switch.
    view.ShowStatus("Copying File : \r\n" + line.source + "\r\nTo : \r\n" + destination);
    CopyLayout layout(view);
    // A folder source wins over a wildcard in its name.
    if (sourceIsFolder)
        CopyFolderTree(line, entry, fs, view, outcome);
    else if (HasWildcard(line.source))
        CopyMatchingFiles(line, entry, fs, view, outcome);
    else
        CopySingleFile(line, destination, entry, fs, view, outcome);
    return outcome;
}

} // namespace qv::logic
