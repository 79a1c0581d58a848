/*
 * Loads, edits and saves a script document. LoadScript resolves a requested name to a full path,
 * reads and decodes the file, and WalkLines turns its lines into rows, reading a MENU START block
 * into the menu captions and files. Saving goes the other way: MenuBlock and the rows are joined
 * by TextAsSaved, written whole by WriteScript, and then compiled. The text view is kept in step
 * with the rows: FillTextView writes the saved form into the view, and RestoreIfTextView reads it
 * back before each save. A file that could not be read is remembered in unreadFile_, so it is
 * neither replaced nor removed.
 */
#include "editor/core/document/ScriptDocument.h"

#include "interpreter/logic/CtlMenu.h"
#include "interpreter/logic/OpsPaths.h"
#include "language/CompiledScript.h"
#include "language/Grammar.h"
#include "language/Text.h"

#include <algorithm>

namespace qv::editor {

namespace {

// An item's command is cut to this many characters before it is trimmed and turned into a source
// path.
constexpr std::size_t MenuItemFileLength = 2000;

// Only the first few characters decide, so long lines are not upper-cased whole.
std::string UpperStart(std::string_view line, std::size_t length) {
    return UpperCase(line.substr(0, std::min(length, line.size())));
}

// The test ignores case, so "Menu Item" and "MENUS" both pass, but a line with leading blanks does
// not.
bool BeginsWithMenu(std::string_view line) {
    return StartsWith(UpperStart(line, 4), "MENU");
}

std::string NotUnderstood(std::size_t index, std::string_view line) {
    return "Line " + std::to_string(index + 1) + " not understood: " + std::string(line);
}

} // namespace

void ScriptDocument::SetTitle(std::string title) {
    title_ = std::move(title);
    ports_.view.TitleChanged();
}

// Only lines that do not begin with MENU, and MENU SHOW lines, become rows. MENU START, ITEM and
// DEFAULT lines are dropped on load, because MenuBlock rebuilds them from the menu state when the
// script is saved.
bool MakesRowWhenLoaded(std::string_view line) {
    return !BeginsWithMenu(line) || StartsWith(UpperStart(line, 9), "MENU SHOW");
}

// A line that makes a row never opens a menu block, so no command is swallowed by one.
LoadReport ScriptDocument::WalkLines(const std::vector<std::string>& lines) {
    LoadReport report;
    // This is the number handed to ProcessLine. It grows by 10 only when a row was made, so the
    // rows get 0, 10, 20 and so on.
    int counter = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A menu block is read only while menu editing is on. Otherwise its lines are simply
        // dropped by MakesRowWhenLoaded.
        if (state_.MenuEditing && BeginsWithMenu(lines[i]) &&
            Contains(UpperCase(lines[i]), "MENU START")) {
            // The returned index is the first line after the block, and that line is handled in
            // this same pass. Without this, the loop's ++i would skip it.
            i = ReadMenuBlock(lines, i, counter, report);
            if (i >= lines.size())
                break;
        }
        const std::string& line = lines[i];
        if (MakesRowWhenLoaded(line)) {
            if (ProcessLine(line, counter))
                counter += 10;
        }
    }
    // A closing row is added with the counter after the last row made, even when no lines were
    // given.
    AppendEndRow(counter);
    return report;
}

// Reads the MENU lines after MENU START; returns the index of the first line after the block.
std::size_t ScriptDocument::ReadMenuBlock(const std::vector<std::string>& lines, std::size_t start,
                                          int& counter, LoadReport& report) {
    // Entry 0 is always "Main" with the current file. Items are appended from index 1, so
    // MenuCaptions[k] and MenuFiles[k] describe the same item.
    state_.MenuCaptions = {"Main"};
    state_.MenuFiles = {state_.CurrentFile};
    std::size_t i = start + 1;
    // The block ends at the first line that does not begin with MENU, or at the end of the text.
    for (; i < lines.size() && BeginsWithMenu(lines[i]); ++i) {
        const std::string& line = lines[i];
        const std::string upper = UpperCase(line);
        // The keyword may appear anywhere in the upper-cased line. Parsing starts from the
        // original line, so the caption keeps its case.
        if (const std::size_t item = upper.find("MENU ITEM "); item != std::string::npos) {
            // Read from the keyword on through the one grammar, which knows where the caption
            // of an item numbered 10 or more begins.
            const MenuItemFields fields = ParseMenuItem(std::string_view(line).substr(item));
            // An item without a comma is reported and skipped, so neither list gains an entry for
            // it.
            if (!fields.hasComma) {
                report.problems.push_back(NotUnderstood(i, line));
            } else {
                state_.MenuCaptions.push_back(Trim(fields.title));
                // For example, "C:\S\Night.QVC " becomes "c:\s\night.qvs": it is trimmed,
                // lower-cased, and its last four characters are replaced.
                state_.MenuFiles.push_back(SourcePathFor(LowerCase(
                    Trim(std::string_view(fields.command).substr(0, MenuItemFileLength)))));
            }
        }
        // The offset 13 skips "MENU DEFAULT ". If the rest does not parse as whole seconds, the
        // line is reported and MenuTimeout keeps its value.
        if (const std::size_t at = upper.find("MENU DEFAULT "); at != std::string::npos) {
            const std::optional<int> seconds =
                logic::ParseWholeSeconds(TrimRight(std::string_view(line).substr(at + 13)));
            if (seconds)
                state_.MenuTimeout = *seconds;
            else
                report.problems.push_back(NotUnderstood(i, line));
        }
        // A MENU SHOW inside the block becomes a row, just as one outside it does.
        if (Contains(upper, "MENU SHOW") && ProcessLine(line, counter))
            counter += 10;
    }
    // The view is told once, after the whole block is read, even when the block had no items.
    ports_.view.MenuChanged();
    return i;
}

// Each selector is marked in checked_ when the name is exactly its code (case counts) or the file
// name matches its file. A code also sets the file: for example, "IC" makes CurrentFile
// "InternetOn.QVS". When several selectors match, the last one with a non-empty internet setting
// decides which setting is written.
void ScriptDocument::ResolveName(const std::string& name) {
    DocumentSystem& system = ports_.system;
    const std::string userName = system.UserName();
    const std::string computerName = system.ComputerName();
    const std::string windows = logic::WithTrailingBackslash(system.WindowsFolder());

    state_.CurrentFile = name;
    checked_.fill(false);
    std::string_view internet;
    // The file name is lower-cased, so "D:\x\COMMON.QVS" matches the Common selector's
    // "common.qvs".
    const std::string fileName = LowerCase(logic::ExtractFileName(name));
    for (std::size_t s = 0; s < SelectorCount; ++s) {
        const auto selector = static_cast<Selector>(s);
        const SelectorFile file = SelectorFileFor(selector, userName, computerName);
        const bool isCode = name == SelectorCode(selector);
        if (!isCode && fileName != file.compared)
            continue;
        checked_[s] = true;
        if (isCode)
            state_.CurrentFile = file.currentFile;
        if (!InternetSetting(selector).empty())
            internet = InternetSetting(selector);
    }

    // A bare name is looked for in the Windows folder, then in the program's folder; a new
    // script goes to the Windows folder.
    if (ports_.files.FileExists(windows + state_.CurrentFile)) {
        state_.CurrentFile = windows + state_.CurrentFile;
    } else {
        const std::string program = logic::WithTrailingBackslash(system.ProgramFolder());
        if (ports_.files.FileExists(program + state_.CurrentFile))
            state_.CurrentFile = program + state_.CurrentFile;
    }
    // A name found in neither folder still has no backslash and is placed in the Windows folder.
    // For example, "new.qvs" becomes the Windows folder plus "new.qvs".
    if (!Contains(state_.CurrentFile, "\\"))
        state_.CurrentFile = windows + state_.CurrentFile;

    SetTitle(WindowTitleFor(state_.CurrentFile));
    system.WriteSetting(std::string(CurrentFileSetting), state_.CurrentFile);
    // Only an internet selector stores the compiled path of the resolved file under its own
    // setting.
    if (!internet.empty())
        system.WriteSetting(std::string(internet), CompiledPathFor(state_.CurrentFile));
    ports_.view.SelectorsChanged();
}

LoadReport ScriptDocument::LoadScript(const std::string& name) {
    // A copy: callers pass CurrentFile or a menu entry, which the load itself replaces.
    const std::string requested = name;
    // The modified flag and the rows are cleared before the name is resolved, so a failed read
    // leaves an empty script.
    state_.Modified = false;
    ClearRows();
    ResolveName(requested);

    LoadReport report;
    std::vector<std::string> lines;
    // unreadFile_ is set only when the file exists but cannot be read. A missing file is not an
    // error: no lines are read, and WalkLines adds only the closing row.
    unreadFile_.clear();
    if (ports_.files.FileExists(state_.CurrentFile)) {
        std::string bytes;
        const FileResult read = ports_.files.ReadWhole(state_.CurrentFile, bytes);
        if (read.ok) {
            state_.LoadedFile = state_.CurrentFile;
            // Converted once here: the rows, the text view and the next save are UTF-8.
            const DecodedText text = DecodeTextFile(bytes);
            lines = SplitLines(text.text);
            if (text.converted)
                report.notice = std::string(ConvertedScriptNotice);
        } else {
            unreadFile_ = state_.CurrentFile;
            // The CRLF form is for a message. The single-line form goes into the problem list.
            report.unreadable = state_.CurrentFile + " could not be read:\r\n" + read.error;
            report.problems.push_back(state_.CurrentFile + " could not be read: " + read.error);
        }
    }
    // Line problems are added after any read error, so the read error comes first.
    LoadReport walked = WalkLines(lines);
    report.problems.insert(report.problems.end(), walked.problems.begin(), walked.problems.end());
    // The text view shows the script in its saved form, built from the rows that were just made.
    FillTextView();
    ports_.view.RowsChanged();
    return report;
}

LoadReport ScriptDocument::RestoreTemp(const std::vector<std::string>& lines) {
    // Updating stays true only while the rows are rebuilt. Whether a menu block is read still
    // depends on MenuEditing.
    state_.Updating = true;
    ClearRows();
    LoadReport report = WalkLines(lines);
    state_.Updating = false;
    ports_.view.RowsChanged();
    return report;
}

void ScriptDocument::FillTextView() {
    // This is the same flag RestoreTemp raises, held only while the view's text is replaced.
    state_.Updating = true;
    ports_.view.SetScriptText(SaveTemp());
    state_.Updating = false;
}

void ScriptDocument::RestoreIfTextView() {
    // Saves and recovery copies call this first, so edits made in an active text view reach the
    // rows before anything is written.
    if (state_.TextViewActive)
        RestoreTemp(ports_.view.ScriptText());
}

std::vector<std::string> ScriptDocument::MenuBlock() const {
    std::vector<std::string> lines;
    // No block is written when the menu has only "Main", or when an entry other than the main one
    // is being edited.
    if (state_.MenuCaptions.size() <= 1 || state_.CurrentMenu != 0)
        return lines;
    lines.emplace_back("MENU START");
    const std::string program = logic::WithTrailingBackslash(ports_.system.ProgramFolder());
    // Items are numbered from 1 in caption order. For captions {Main, Backup} and files {cur,
    // "backup.qvs"}, the line is "MENU ITEM 1 Backup," followed by the compiled path of the
    // program folder plus "backup.qvs". A caption with no file entry gets the program folder
    // alone.
    for (std::size_t k = 1; k < state_.MenuCaptions.size(); ++k) {
        std::string file = k < state_.MenuFiles.size() ? state_.MenuFiles[k] : "";
        if (!Contains(file, "\\"))
            file = program + file;
        lines.push_back("MENU ITEM " + std::to_string(k) + " " + state_.MenuCaptions[k] + "," +
                        CompiledPathFor(file));
    }
    // A timeout of zero or less writes no MENU DEFAULT line.
    if (state_.MenuTimeout > 0)
        lines.push_back("MENU DEFAULT " + std::to_string(state_.MenuTimeout));
    return lines;
}

std::vector<std::string> ScriptDocument::TextAsSaved() const {
    std::vector<std::string> lines = MenuBlock();
    const bool menu = !lines.empty();
    const std::size_t commands = CommandCount();
    lines.reserve(lines.size() + commands + 1);
    bool hasMenuShow = false;
    // Only the first CommandCount rows are written.
    for (std::size_t i = 0; i < commands; ++i) {
        lines.push_back(rows_[i].Command);
        // The comparison is exact, so a row written "menu show" still gets a MENU SHOW added after
        // it.
        hasMenuShow = hasMenuShow || rows_[i].Command == "MENU SHOW";
    }
    if (menu && !hasMenuShow)
        lines.emplace_back("MENU SHOW");
    return lines;
}

std::vector<std::string> ScriptDocument::SaveTemp() {
    // An item's script without a folder is stored back with the editor's folder in front.
    if (state_.MenuCaptions.size() > 1 && state_.CurrentMenu == 0) {
        const std::string program = logic::WithTrailingBackslash(ports_.system.ProgramFolder());
        for (std::size_t k = 1; k < state_.MenuCaptions.size() && k < state_.MenuFiles.size(); ++k)
            if (!Contains(state_.MenuFiles[k], "\\"))
                state_.MenuFiles[k] = program + state_.MenuFiles[k];
    }
    return TextAsSaved();
}

SaveOutcome ScriptDocument::WriteScript() {
    using Status = SaveOutcome::Status;
    const std::string& path = state_.CurrentFile;
    // The path being saved becomes the file of the menu entry being edited.
    if (!state_.MenuFiles.empty() &&
        static_cast<std::size_t>(state_.CurrentMenu) < state_.MenuFiles.size())
        state_.MenuFiles[state_.CurrentMenu] = path;
    // The names are compared without regard to case. A file that failed to load is never
    // overwritten, since its rows may be incomplete.
    if (!unreadFile_.empty() && LowerCase(unreadFile_) == LowerCase(path))
        return {Status::Failed,
                path + " could not be read when it was opened, so it is not replaced. Use Save "
                       "As to keep this script under another name."};

    // A script without commands is not written: its files are removed, once the user agreed.
    if (CommandCount() == 0) {
        // The source and its compiled file are listed, each on its own CRLF line, if they exist.
        // When neither exists, the result is Deleted without asking.
        std::string existing;
        for (const std::string& file : {path, CompiledPathFor(path)})
            if (ports_.files.FileExists(file))
                existing += "\r\n" + file;
        if (existing.empty())
            return {Status::Deleted, ""};
        return {Status::ConfirmDelete,
                "The script has no commands, so saving it removes its files:" + existing +
                    "\r\n\r\nDo you want to remove them?"};
    }

    std::string text;
    // Every line, the last included, ends in CRLF.
    for (const std::string& line : SaveTemp())
        text += line + "\r\n";
    const FileResult written = ports_.files.ReplaceAtomically(path, text);
    if (!written.ok)
        return {Status::Failed, written.error, written.rightsRefused};
    // The modified flag is cleared only after a successful write. The outcome carries the
    // compiler's result.
    state_.Modified = false;
    return {Status::Written, ports_.compiler.CompileSavedScript(path)};
}

SaveOutcome ScriptDocument::Save() {
    RestoreIfTextView();
    // Any name containing "untitled", in any case, is sent to Save As instead of being written.
    if (Contains(LowerCase(state_.CurrentFile), "untitled"))
        return {SaveOutcome::Status::NeedsSaveAs, ""};
    return WriteScript();
}

SaveOutcome ScriptDocument::SaveAs(const std::string& fileName) {
    if (Trim(fileName).empty())
        return {SaveOutcome::Status::Failed, "No file name was given."};
    state_.CurrentFile = fileName;
    // ".qvs" is added unless it already appears anywhere in the name. For example, "night" becomes
    // "night.qvs".
    if (!Contains(LowerCase(fileName), ".qvs"))
        state_.CurrentFile += ".qvs";
    // The recent list, the title and the setting change before the write, and they stay changed if
    // the write fails.
    recent_.Add(state_.CurrentFile);
    SetTitle(WindowTitleFor(state_.CurrentFile));
    ports_.system.WriteSetting(std::string(CurrentFileSetting), state_.CurrentFile);
    RestoreIfTextView();
    return WriteScript();
}

// This writes the same text as a save, but it does not check for an unread file, does not handle
// an empty script, does not compile, and leaves Modified alone.
FileResult ScriptDocument::WriteRecoveryCopy(const std::string& copyPath) {
    RestoreIfTextView();
    std::string text;
    for (const std::string& line : SaveTemp())
        text += line + "\r\n";
    return ports_.files.ReplaceAtomically(copyPath, text);
}

LoadReport ScriptDocument::OpenRecoveryCopy(const RecoveryStart& start) {
    LoadReport report = OpenScript(start.target);
    std::string bytes;
    const FileResult read = ports_.files.ReadWhole(start.copy, bytes);
    // When the copy cannot be read, the target stays as opened and the copy is not removed.
    if (!read.ok) {
        report.unreadable = "The unsaved changes could not be read back from " + start.copy +
                            ":\r\n" + read.error + "\r\nThat copy is kept.";
        return report;
    }
    // The copy's rows and menu block replace what the file on the disk holds.
    state_.MenuCaptions = {"Main"};
    state_.MenuFiles = {state_.CurrentFile};
    state_.CurrentMenu = 0;
    // Menu editing is forced on so the copy's menu block is read.
    state_.MenuEditing = true;
    ClearRows();
    report.problems = WalkLines(SplitLines(DecodeTextFile(bytes).text)).problems;
    // Afterwards menu editing is on exactly when the text view is not active, whatever it was
    // before.
    state_.MenuEditing = !state_.TextViewActive;
    // The rows now differ from the file on the disk, so the document counts as modified.
    state_.Modified = true;
    FillTextView();
    ports_.view.RowsChanged();
    ports_.view.MenuChanged();
    report.notice = std::string(RecoveredNotice);
    // The copy is removed only after its contents are in the document. A failure to remove it is
    // only reported.
    if (const FileResult removed = ports_.files.Remove(start.copy); !removed.ok)
        report.problems.push_back(start.copy + " could not be removed: " + removed.error);
    return report;
}

SaveOutcome ScriptDocument::DeleteEmptyScript() {
    const std::string& path = state_.CurrentFile;
    // Removing is refused when the script has commands, and when the file failed to load.
    if (CommandCount() != 0)
        return {SaveOutcome::Status::Failed, "The script has commands: it is saved, not removed."};
    if (!unreadFile_.empty() && LowerCase(unreadFile_) == LowerCase(path))
        return {SaveOutcome::Status::Failed,
                path + " could not be read when it was opened, so it is not removed."};
    // The source is removed before the compiled file. The loop stops at the first failure, so the
    // compiled file can remain.
    for (const std::string& file : {path, CompiledPathFor(path)}) {
        if (!ports_.files.FileExists(file))
            continue;
        const FileResult deleted = ports_.files.Remove(file);
        if (!deleted.ok)
            return {SaveOutcome::Status::Failed, deleted.error};
    }
    return {SaveOutcome::Status::Deleted, ""};
}

LoadReport ScriptDocument::UndoChanges() {
    // Reloads from the disk, which drops all rows and menu edits made since.
    LoadReport report = LoadScript(state_.CurrentFile);
    state_.Modified = false;
    return report;
}

} // namespace qv::editor
