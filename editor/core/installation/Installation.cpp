/*
 * Plans and runs the start of an installation. InstallStartEffects lists, in order, the file-type
 * steps, the interpreter's machine Run value, its Event Log source, the uninstaller's copy and the
 * program group's shortcuts. RunInstallStart carries them out, and RunCheckedInstallStart first
 * checks the program folder through the security port and runs nothing when that check refuses it.
 */
#include "editor/core/installation/Installation.h"

#include "editor/core/document/ScriptDocument.h"
#include "editor/core/installation/EventSource.h"
#include "editor/core/installation/FileTypes.h"
#include "editor/core/installation/RunValues.h"
#include "interpreter/logic/OpsPaths.h"

namespace qv::editor {

// The switch counts only as the first argument and must match exactly.
bool IsInstallStart(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front() == InstallSwitch;
}

std::vector<GroupShortcut> ProgramGroupShortcuts(std::string_view editorPath,
                                                 std::string_view windowsFolder) {
    // The interpreter and the read-me are found in the editor's own folder, while the
    // uninstaller's shortcut targets its copy in the Windows folder.
    const std::string folder = logic::ExtractFilePath(editorPath);
    return {
        {"Quorvel Developer", std::string(editorPath)},
        {"Quorvel", folder + std::string(InterpreterFileName)},
        {"Read Me", folder + std::string(ReadMeFileName)},
        {"Uninstall Quorvel", InstalledUninstallerPath(windowsFolder)},
    };
}

std::string InstalledUninstallerPath(std::string_view windowsFolder) {
    std::string folder(windowsFolder);
    // A trailing backslash is dropped so that "C:\Windows\" and "C:\Windows" both give a single
    // separator before the file name.
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    return folder + "\\" + std::string(UninstallerFileName);
}

std::vector<InstallEffect> InstallStartEffects(InstallSystem& system) {
    const std::string editorPath = system.ProgramPath();
    const std::string windows = system.WindowsFolder();
    std::vector<InstallEffect> effects = FileTypeEffects(editorPath);
    effects.push_back(WriteTextEffect(MachineRunKey(), std::string(InterpreterRunValue),
                                      {RunValueData(system, InterpreterFileName), false}));
    // The interpreter's runs reach the Event Log under its own source.
    for (InstallEffect& effect : EventSourceEffects(system.ProgramFolder()))
        effects.push_back(std::move(effect));
    const std::vector<GroupShortcut> shortcuts = ProgramGroupShortcuts(editorPath, windows);
    // The copy step goes just before the last shortcut, which ProgramGroupShortcuts makes the
    // uninstaller's; reordering that list would put the copy before a different shortcut.
    for (std::size_t i = 0; i < shortcuts.size(); ++i) {
        // The uninstaller's shortcut points at the copy made just before it.
        if (i + 1 == shortcuts.size())
            effects.push_back(
                CopyFileEffect(system.ProgramFolder() + std::string(UninstallerFileName),
                               InstalledUninstallerPath(windows)));
        effects.push_back(ShortcutEffect(std::string(ProgramGroupFolder), shortcuts[i].description,
                                         shortcuts[i].target));
    }
    return effects;
}

std::vector<EffectFailure> RunInstallStart(InstallPorts ports) {
    return CarryOut(InstallStartEffects(ports.system), ports);
}

std::optional<std::string> ProgramFolderRefusal(InstallSystem& system, SecurityPort& security) {
    std::string folder = system.ProgramFolder();
    // The trailing backslash goes except on a drive root: "C:\" has size 3 and keeps it, while
    // "C:\Apps\" becomes "C:\Apps".
    if (folder.size() > 3 && folder.back() == '\\')
        folder.pop_back();
    const std::vector<std::string> names(FolderProgramNames.begin(), FolderProgramNames.end());
    const FolderTrust trust = CheckProgramFolder(security, folder, names);
    if (trust.trusted)
        return std::nullopt;
    return UntrustedFolderMessage(folder, trust);
}

InstallStartOutcome RunCheckedInstallStart(InstallPorts ports, SecurityPort& security) {
    InstallStartOutcome outcome;
    outcome.refusal = ProgramFolderRefusal(ports.system, security);
    // A refused folder leaves failures empty, so callers tell a refusal from success by the
    // refusal field, not by the failures.
    if (!outcome.refusal)
        outcome.failures = RunInstallStart(ports);
    return outcome;
}

} // namespace qv::editor
