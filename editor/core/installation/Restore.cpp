/*
 * Restores the imported start-up entry behind one LOAD row. The row's text becomes an upper-cased
 * key, and the import log in the program folder is read and parsed line by line. Entries equal to
 * the key are preferred over entries that only contain it. The first entry put back successfully
 * is removed from the log and its row from the document. PutBack is shared with the uninstaller,
 * which calls it for each logged entry.
 */
#include "editor/core/installation/Restore.h"

#include "editor/core/document/RowKinds.h"
#include "editor/core/installation/ImportedLines.h"
#include "editor/core/installation/InstallEffects.h"
#include "interpreter/logic/OpsPaths.h"
#include "language/Text.h"

namespace qv::editor {

namespace {

constexpr std::string_view LoadPrefix = "LOAD ";

// The row's text as the log is searched for it: its LOAD text, upper-cased and trimmed.
std::string RowKey(const std::string& command) {
    // The prefix test runs on upper-cased text, so "load x" also counts; a row that is not a LOAD
    // line gives an empty key, and RestoreRow then searches nothing.
    if (!StartsWith(UpperCase(command), LoadPrefix))
        return {};
    // For example, "load  c:\\app\\x.lnk " gives "C:\\APP\\X.LNK".
    return UpperCase(Trim(std::string_view(command).substr(LoadPrefix.size())));
}

// The entry's own LOAD text, as Finish wrote it into the script.
std::string LoadText(const ImportEntry& entry, InstallSystem& system) {
    // The same prefix length is cut from the generated line, so the result compares like a row
    // key.
    return UpperCase(Trim(std::string_view(ImportedLine(entry, system)).substr(LoadPrefix.size())));
}

bool Equals(const ImportEntry& entry, const std::string& key, InstallSystem& system) {
    const std::string& own =
        entry.kind == ImportEntry::Kind::Shortcut ? entry.path : entry.data.text;
    // A shortcut matches on its path, a Run value on its data text, and either one on the LOAD
    // text generated for it.
    return UpperCase(Trim(own)) == key || LoadText(entry, system) == key;
}

bool ContainsKey(const std::string& line, const ImportEntry& entry, const std::string& key,
                 InstallSystem& system) {
    // Containment is tested in the raw log line as well as in the generated LOAD text.
    return Contains(UpperCase(line), key) || Contains(LoadText(entry, system), key);
}

} // namespace

FileResult PutBack(const ImportEntry& entry, InstallPorts ports,
                   const std::optional<std::string>& userStartup) {
    if (entry.kind == ImportEntry::Kind::RunValue) {
        // The value goes back into the key of its recorded place; a failed write gets the
        // administrator hint for that key added to its error.
        const RegistryKey key = RunKeyOf(entry.place);
        RegistryResult written = ports.registry.WriteText(key, entry.name, entry.data);
        if (!written.ok)
            written.error = WithAdministratorHint(written.error, key);
        return written;
    }
    // A shortcut cannot go back without the Startup folder, and its file is then left where it is.
    if (!userStartup)
        return {false, "The user's Startup folder is not known."};
    const std::string target = *userStartup + ProperCase(logic::ExtractFileName(entry.path));
    return ports.files.MoveFile(entry.path, target);
}

RestoreOutcome RestoreRow(ScriptDocument& document, std::size_t row, InstallPorts ports) {
    RestoreOutcome outcome;
    // An out-of-range row is rejected before the log is read.
    if (row >= document.CommandCount()) {
        outcome.errors.emplace_back(RestoreNotFoundText);
        return outcome;
    }
    const std::string key = RowKey(document.Rows()[row].Command);
    const std::string logPath =
        ImportLogPath(logic::WithTrailingBackslash(ports.system.ProgramFolder()));
    ImportLogRead log = ReadImportLog(ports.files, logPath);
    if (!log.ok) {
        outcome.errors.push_back(std::string(RestoreNotFoundText) + "\r\nThe import log " +
                                 logPath + " could not be read: " + log.error);
        return outcome;
    }

    std::vector<std::size_t> equal;
    std::vector<std::size_t> containing;
    // An empty key skips the search, so both lists stay empty and only the not-found message is
    // returned.
    if (!key.empty()) {
        for (std::size_t i = 0; i < log.lines.size(); ++i) {
            const auto entry = ParseImportEntry(log.lines[i]);
            if (!entry)
                continue;
            if (Equals(*entry, key, ports.system))
                equal.push_back(i);
            else if (ContainsKey(log.lines[i], *entry, key, ports.system))
                containing.push_back(i);
        }
    }

    const std::optional<std::string> userStartup = ShellFolder(ports.shell, "Startup");
    // Entries that merely contain the key are tried only when none equals it.
    for (std::size_t index : equal.empty() ? containing : equal) {
        // Only indices whose lines parsed were collected, so parsing the line again yields an
        // entry.
        const ImportEntry entry = *ParseImportEntry(log.lines[index]);
        const FileResult back = PutBack(entry, ports, userStartup);
        if (!back.ok) {
            std::string text(RestoreMoveFailedText);
            if (entry.kind == ImportEntry::Kind::RunValue)
                text += "\r\n" + back.error;
            outcome.errors.push_back(text);
            continue;
        }
        // The log is rewritten right after the entry goes back; a failed write is reported, but
        // the restore still counts and the row is still removed.
        log.lines.erase(log.lines.begin() + static_cast<std::ptrdiff_t>(index));
        const FileResult written = WriteImportLog(ports.files, logPath, log.lines);
        if (!written.ok)
            outcome.errors.push_back("The entry was restored, but the import log " + logPath +
                                     " could not be written: " + written.error);
        document.RemoveRow(row);
        outcome.restored = true;
        // Returning here restores at most one entry per row.
        return outcome;
    }
    // Also reached when every candidate failed, after their own messages.
    outcome.errors.emplace_back(RestoreNotFoundText);
    return outcome;
}

} // namespace qv::editor
