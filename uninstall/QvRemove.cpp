// qvremove.exe: takes Quorvel off the computer after asking, offering first to put the start-up
// entries that the import wizard moved into scripts back where Windows starts them; with /S or
// /quiet it asks nothing, puts them back and writes the installation log. It shows message boxes
// only; every decision is the model's (editor/core/installation/Uninstall.h, QuietDeployment.h).
// Exit codes: 0 removed, 1602 the person said No, 1603 a step failed.
#include "common/win32/MessageBox.h"
#include "editor/win32/installation/FolderSecurity.h"
#include "editor/win32/installation/InstallServices.h"

#include "common/win32/Com.h"
#include "common/win32/Utf16.h"
#include "editor/core/installation/QuietDeployment.h"
#include "editor/core/installation/Uninstall.h"
#include "editor/win32/installation/InstallLog.h"

#include <shellapi.h>

#include <string>
#include <vector>

namespace {

constexpr const char* Caption = "Quorvel";
constexpr const char* NoFolderText =
    "The Quorvel program folder could not be found, so nothing was removed.\r\n\r\n"
    "Start the uninstaller with the program folder as its argument, for example:\r\n"
    "qvremove.exe \"C:\\Program Files\\Quorvel\"";

int Ask(const std::string& text, UINT icon) {
    return qv::win32::ShowMessage(nullptr, text, Caption, MB_YESNO | icon | MB_SETFOREGROUND);
}

void Tell(const std::string& text, UINT icon) {
    qv::win32::ShowMessage(nullptr, text, Caption, MB_OK | icon | MB_SETFOREGROUND);
}

int Run() {
    using namespace qv;
    // The shell is asked to refresh the file types' icons.
    win32::ComScope com;
    win32::InstallServices services;
    const editor::UninstallArguments arguments =
        editor::ParseUninstallArguments(win32::CommandArguments());
    const std::optional<std::string> folder =
        editor::InstalledProgramFolder(arguments.rest, services.registry);
    if (!folder) {
        if (arguments.quiet) {
            win32::AppendInstallLog({"Quorvel: quiet removal: the program folder could not be "
                                     "found, so nothing was removed; exit code 1603"});
        } else {
            Tell(NoFolderText, MB_ICONERROR);
        }
        return editor::ExitFailed;
    }
    editor::Uninstaller uninstaller(services.Ports(), *folder);
    win32::FolderSecurity security;
    if (arguments.quiet) {
        editor::DeploymentOutcome outcome = editor::QuietRemove(uninstaller, *folder, security);
        if (!services.files.StartPendingRemovals()) {
            outcome.log.push_back("the uninstaller's own copy could not be removed: " +
                                  services.system.ProgramPath());
        }
        win32::AppendInstallLog(outcome.log);
        return outcome.exitCode;
    }
    if (Ask(std::string(editor::UninstallConfirmText), MB_ICONQUESTION) != IDYES) {
        return editor::ExitCancelled;
    }
    bool putBackFailed = false;
    if (const auto refusal = uninstaller.ImportLogRefusal(security)) {
        Tell(*refusal, MB_ICONWARNING);
        putBackFailed = true;
    } else if (const std::size_t imported = uninstaller.ImportedCount(); imported > 0) {
        if (Ask(editor::Uninstaller::PutBackQuestion(imported), MB_ICONQUESTION) == IDYES) {
            const editor::PutBackReport report = uninstaller.PutBackImports();
            if (!report.failures.empty()) {
                putBackFailed = true;
                std::string text = "These could not be put back; their entries stay in " + *folder +
                                   "Backup\\Import.log:";
                for (const std::string& failure : report.failures) {
                    text += "\r\n" + failure;
                }
                Tell(text, MB_ICONWARNING);
            }
        }
    }
    // An entry that could not be put back keeps the Add/Remove entry, for another try.
    const std::vector<editor::EffectFailure> failures = uninstaller.Remove(putBackFailed);
    Tell(editor::Uninstaller::DoneText(failures),
         failures.empty() ? MB_ICONINFORMATION : MB_ICONWARNING);
    // Last: this program's own copy goes now where it can, else at the next restart.
    if (!services.files.StartPendingRemovals()) {
        Tell("The uninstaller's own copy could not be removed; delete it by hand:\r\n" +
                 services.system.ProgramPath(),
             MB_ICONWARNING);
    }
    return failures.empty() && !putBackFailed ? editor::ExitDone : editor::ExitFailed;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Libraries by bare name come from the system folder only, never from the program's folder
    // or one a user may write to; the delay-loaded ones load after this line.
    ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    try {
        return Run();
    } catch (const std::exception& error) {
        // A quiet removal shows nothing, not even this.
        if (qv::editor::ParseUninstallArguments(qv::win32::CommandArguments()).quiet) {
            qv::win32::AppendInstallLog(
                {"quiet removal stopped: " + std::string(error.what()) + "; exit code 1603"});
        } else {
            Tell(error.what(), MB_ICONERROR);
        }
        return qv::editor::ExitFailed;
    }
}
