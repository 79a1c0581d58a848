/*
 * Finds the installed program folder and removes the installation. Uninstaller keeps the folder
 * with a trailing backslash and derives the import log's path from it. ImportLogRefusal checks
 * whether others could have changed the log's folders; PutBackImports returns the logged entries
 * through PutBack, rewriting the log after each success. RemovalEffects queues registry and file
 * effects mostly for what is found present, and Remove carries them out, holding back the
 * Add/Remove Programs key until last.
 */
#include "editor/core/installation/Uninstall.h"

#include "editor/core/document/ShortcutName.h"
#include "editor/core/installation/EventSource.h"
#include "editor/core/installation/FileTypes.h"
#include "editor/core/installation/ImportLog.h"
#include "editor/core/installation/Installation.h"
#include "editor/core/installation/Restore.h"
#include "editor/core/installation/RunValues.h"
#include "interpreter/logic/OpsPaths.h"
#include "language/Text.h"

namespace qv::editor {

namespace {

using Kind = InstallEffect::Kind;

std::string Describe(const ImportEntry& entry) {
    if (entry.kind == ImportEntry::Kind::Shortcut)
        return entry.path;
    // A Run value is described by its name and key, for example "qvrun" followed by " of " and the
    // key's name.
    return "\"" + entry.name + "\" of " + KeyName(RunKeyOf(entry.place));
}

bool SamePath(std::string_view a, std::string_view b) {
    // Paths are compared without regard to case, as Windows file names are.
    return LowerCase(a) == LowerCase(b);
}

} // namespace

std::optional<std::string> InstalledProgramFolder(const std::vector<std::string>& arguments,
                                                  RegistryPort& registry) {
    // The folder is taken from the first argument, then from InstallLocation in the uninstall key,
    // and last from the open command of the script file type.
    if (!arguments.empty() && !Trim(arguments.front()).empty())
        return logic::WithTrailingBackslash(Trim(arguments.front()));
    if (const auto location = registry.ReadText(
            {RegistryRoot::LocalMachine, std::string(UninstallKeyPath)}, "InstallLocation");
        location && !Trim(location->text).empty())
        return logic::WithTrailingBackslash(Trim(location->text));
    const auto command = registry.ReadText(ClassesKey("qvlite_qvs\\shell\\Open\\Command"), "");
    // The command must begin with a quote; for "\"C:\\Q\\qvdev.exe\" \"%1\"" the text between the
    // first two quotes is taken and ExtractFilePath gives its folder.
    if (!command || command->text.size() < 2 || command->text.front() != '"')
        return std::nullopt;
    const std::size_t close = command->text.find('"', 1);
    // A command with no closing quote yields no folder.
    if (close == std::string::npos)
        return std::nullopt;
    const std::string folder = logic::ExtractFilePath(command->text.substr(1, close - 1));
    if (folder.empty())
        return std::nullopt;
    return folder;
}

Uninstaller::Uninstaller(InstallPorts ports, std::string programFolder)
    : ports_(ports), folder_(logic::WithTrailingBackslash(programFolder)),
      logPath_(ImportLogPath(folder_)) {}

std::optional<std::string> Uninstaller::ImportLogRefusal(SecurityPort& security) {
    // folder_ always ends in a backslash (see the constructor), so dropping the last character
    // gives the folder itself for the check.
    const std::string folder = folder_.substr(0, folder_.size() - 1);
    FolderTrust trust = CheckProgramFolder(security, folder, {});
    // A folder that is not there holds nothing to put back.
    for (const char* below : {"Backup", "Startup"}) {
        // A missing subfolder is skipped, since it holds nothing to put back.
        if (security.Read(folder_ + below).missing)
            continue;
        // Reasons from the folder and from both subfolders are gathered into one list, and any
        // reason at all refuses the log.
        const FolderTrust inside = CheckProgramFolder(security, folder_ + below, {"Import.log"});
        trust.reasons.insert(trust.reasons.end(), inside.reasons.begin(), inside.reasons.end());
    }
    if (trust.reasons.empty())
        return std::nullopt;
    std::string text = "The programs that the import wizard moved into scripts were not put back: "
                       "users other than administrators could have changed the record of where "
                       "they came from.\r\n";
    for (const std::string& reason : trust.reasons)
        text += "\r\n- " + reason;
    text += "\r\n\r\nThe record stays in " + ImportLogPath(folder_) +
            "; put back what you trust by hand.";
    return text;
}

std::size_t Uninstaller::ImportedCount() {
    std::size_t count = 0;
    // Only lines that parse as entries are counted; blank or foreign lines are not.
    for (const std::string& line : ReadImportLog(ports_.files, logPath_).lines)
        if (ParseImportEntry(line))
            ++count;
    return count;
}

std::string Uninstaller::PutBackQuestion(std::size_t count) {
    // For example, 1 gives "1 program was" and 3 gives "3 programs were".
    return std::to_string(count) + (count == 1 ? " program was" : " programs were") +
           " moved from the Windows start-up places into Quorvel scripts by the import wizard. "
           "Without Quorvel they would no longer start at logon.\r\n\r\n"
           "Put them back where Windows starts them?";
}

PutBackReport Uninstaller::PutBackImports() {
    PutBackReport report;
    ImportLogRead log = ReadImportLog(ports_.files, logPath_);
    if (!log.ok) {
        report.failures.push_back("The import log " + logPath_ +
                                  " could not be read: " + log.error);
        return report;
    }
    const std::optional<std::string> userStartup = ShellFolder(ports_.shell, "Startup");
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < log.lines.size(); ++i) {
        const auto entry = ParseImportEntry(log.lines[i]);
        if (!entry) {
            // Unparsed lines are kept unless blank, so blank lines drop out of the rewritten log.
            if (!Trim(log.lines[i]).empty())
                kept.push_back(log.lines[i]);
            continue;
        }
        const FileResult back = PutBack(*entry, ports_, userStartup);
        if (!back.ok) {
            report.failures.push_back("Could not put back " + Describe(*entry) + ": " + back.error);
            // A failed entry stays in the log, so a later run can try it again.
            kept.push_back(log.lines[i]);
            continue;
        }
        ++report.restored;
        // What is left: the entries kept so far and those not yet tried.
        std::vector<std::string> rest = kept;
        rest.insert(rest.end(), log.lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    log.lines.end());
        const FileResult written = WriteImportLog(ports_.files, logPath_, rest);
        if (!written.ok)
            report.failures.push_back("The import log " + logPath_ +
                                      " could not be written: " + written.error);
    }
    // The log file is deleted only when nothing was kept; a failed put-back or an unparsed line
    // keeps it.
    if (kept.empty() && ports_.files.FileExists(logPath_)) {
        const FileResult removed = ports_.files.Remove(logPath_);
        if (!removed.ok)
            report.failures.push_back("Could not delete " + logPath_ + ": " + removed.error);
    }
    return report;
}

void Uninstaller::RemoveFile(std::vector<InstallEffect>& effects, const std::string& path) {
    if (!ports_.files.FileExists(path))
        return;
    // The file of the running program gets RemoveAfterExit instead of an immediate removal.
    const bool running = SamePath(path, ports_.system.ProgramPath());
    effects.push_back(FileEffect(running ? Kind::RemoveAfterExit : Kind::RemoveFile, path));
}

std::vector<InstallEffect> Uninstaller::RemovalEffects() {
    // File types come first, found through the editor's path in this folder.
    std::vector<InstallEffect> effects =
        FileTypeRemovalEffects(ports_.registry, folder_ + std::string(EditorFileName));

    // Each Run value is deleted only when it can be read.
    for (std::string_view name : {InterpreterRunValue, AddInRunValue})
        if (ports_.registry.ReadText(MachineRunKey(), std::string(name)))
            effects.push_back(DeleteValueEffect(MachineRunKey(), std::string(name)));

    // The group of all users, and the one earlier installations left in the installing
    // account's own Programs folder.
    for (const char* place : {"Common Programs", "Programs"}) {
        const auto programs = ShellFolder(ports_.shell, place);
        if (!programs)
            continue;
        const std::string group = *programs + std::string(ProgramGroupName);
        if (!ports_.files.PathExists(group))
            continue;
        // Shortcut file names are computed from the same descriptions the installation used; the
        // group folder is then removed only if it is empty.
        for (const GroupShortcut& shortcut : ProgramGroupShortcuts(
                 folder_ + std::string(EditorFileName), ports_.system.WindowsFolder()))
            RemoveFile(effects, group + "\\" + ShortcutFileName(shortcut.description));
        effects.push_back(FileEffect(Kind::RemoveFolderIfEmpty, group));
    }

    // Each release file is removed if present, and the help folder is removed whole.
    for (std::string_view name : ReleaseFiles)
        RemoveFile(effects, folder_ + std::string(name));
    if (ports_.files.PathExists(folder_ + std::string(HelpFolderName)))
        effects.push_back(FileEffect(Kind::RemoveTree, folder_ + std::string(HelpFolderName)));
    // Links and a log that were not put back keep these two folders, and scripts the program
    // folder: only empty folders go.
    effects.push_back(FileEffect(Kind::RemoveFolderIfEmpty, folder_ + "Startup"));
    effects.push_back(FileEffect(Kind::RemoveFolderIfEmpty, folder_ + "Backup"));
    // The program folder comes after its subfolders, so it can be empty by the time it is tried.
    effects.push_back(FileEffect(Kind::RemoveFolderIfEmpty, folder_.substr(0, folder_.size() - 1)));

    RemoveFile(effects, InstalledUninstallerPath(ports_.system.WindowsFolder()));
    // The event source key is deleted only when it holds values.
    if (!ports_.registry.ValueNames(EventSourceKey()).empty())
        effects.push_back(KeyEffect(Kind::DeleteTree, EventSourceKey()));
    // This must stay the last effect: Remove takes it off the back of the list.
    effects.push_back(
        KeyEffect(Kind::DeleteTree, {RegistryRoot::LocalMachine, std::string(UninstallKeyPath)}));
    return effects;
}

std::vector<EffectFailure> Uninstaller::Remove(bool keepEntry) {
    std::vector<InstallEffect> effects = RemovalEffects();
    // The Add/Remove Programs entry goes last and only when everything else went: otherwise it
    // stays, so that the removal can be tried again from there.
    const InstallEffect entry = effects.back();
    effects.pop_back();
    std::vector<EffectFailure> failures = CarryOut(effects, ports_);
    if (failures.empty() && !keepEntry)
        failures = CarryOut({entry}, ports_);
    return failures;
}

std::string Uninstaller::DoneText(const std::vector<EffectFailure>& failures) {
    if (failures.empty())
        return "Quorvel has been removed. The scripts you wrote are still there.";
    // FailureReport puts each failure after this heading.
    return FailureReport("Quorvel has been removed, except for:", failures);
}

} // namespace qv::editor
