#pragma once
// The installation and the removal without a person at the screen, for deployment tools: no
// window, no question, and an exit code that says whether every step was taken. The lines they
// return go to the installation log.
#include "editor/core/installation/FolderTrust.h"
#include "editor/core/installation/InstallEffects.h"
#include "editor/core/installation/Uninstall.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv::editor {

// Exit codes as deployment tools read them (the same numbers Windows Installer uses).
inline constexpr int ExitDone = 0;
inline constexpr int ExitCancelled = 1602; // the person said No
inline constexpr int ExitFailed = 1603;    // a step failed

// "/quiet" or "/S", in any case.
bool IsQuietSwitch(std::string_view argument);

// "/install" exactly, then a quiet switch: the install start without the window, the help
// topic and the wizard. "/install" alone keeps its own start.
bool IsQuietInstallStart(const std::vector<std::string>& arguments);

struct DeploymentOutcome {
    int exitCode = ExitDone;
    std::vector<std::string> log; // one line per step, then the result
};

// The install start's steps (the same list as "/install"), one by one, each logged as done or
// failed; ExitFailed when any failed.
// A program folder that others than administrators may change is refused first, as "/install"
// refuses it: nothing is done, the reasons are logged and the exit code is ExitFailed.
DeploymentOutcome QuietInstall(InstallPorts ports, std::string_view version,
                               SecurityPort& security);

// The uninstaller's arguments: whether a quiet switch is among them, and the others in order
// (the program folder).
struct UninstallArguments {
    bool quiet = false;
    std::vector<std::string> rest;
};
UninstallArguments ParseUninstallArguments(const std::vector<std::string>& arguments);

// The removal without questions: imported start-up entries are put back (what an administrator
// removing the product expects), then everything is removed. ExitFailed when an entry could not
// be put back or a step failed; the Add/Remove Programs entry then stays.
// An import log others could have written is not acted on: it is logged as a failed put-back.
DeploymentOutcome QuietRemove(Uninstaller& uninstaller, std::string_view folder,
                              SecurityPort& security);

} // namespace qv::editor
