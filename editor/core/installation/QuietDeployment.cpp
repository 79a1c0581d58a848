/*
 * Runs the installation and the removal without interaction, turning each step into a log line and
 * the whole run into an exit code. QuietInstall checks the program folder first, then carries out
 * the install-start effects one at a time, so a failure neither hides nor stops the steps after
 * it. QuietRemove puts imported start-up entries back before removing anything, and passes on
 * whether that failed, so that the Add/Remove entry can be kept.
 */
#include "editor/core/installation/QuietDeployment.h"

#include "editor/core/installation/Installation.h"
#include "language/Text.h"

namespace qv::editor {

bool IsQuietSwitch(std::string_view argument) {
    const std::string lower = LowerCase(argument);
    // Lower-casing first lets "/S", "/s" and "/QUIET" all match.
    return lower == "/quiet" || lower == "/s";
}

bool IsQuietInstallStart(const std::vector<std::string>& arguments) {
    // The size test guards arguments[1]: {"/install","/S"} is quiet, while {"/install"} and
    // {"/S","/install"} are not.
    return IsInstallStart(arguments) && arguments.size() >= 2 && IsQuietSwitch(arguments[1]);
}

DeploymentOutcome QuietInstall(InstallPorts ports, std::string_view version,
                               SecurityPort& security) {
    DeploymentOutcome outcome;
    outcome.log.push_back("Quorvel " + std::string(version) + ": quiet installation by " +
                          ports.system.ProgramPath());
    // The refusal is checked before any effect runs, so a refused run leaves the machine
    // unchanged.
    if (const std::optional<std::string> refusal = ProgramFolderRefusal(ports.system, security)) {
        outcome.log.push_back("REFUSED: " + *refusal);
        outcome.log.push_back("nothing was changed; exit code " + std::to_string(ExitFailed));
        outcome.exitCode = ExitFailed;
        return outcome;
    }
    int failed = 0;
    for (const InstallEffect& effect : InstallStartEffects(ports.system)) {
        // Each effect is carried out on its own, so every failure belongs to one step and counts
        // once; only that step's first failure text is logged.
        const std::vector<EffectFailure> failures = CarryOut({effect}, ports);
        if (failures.empty()) {
            outcome.log.push_back("done: " + DescribeEffect(effect));
        } else {
            ++failed;
            outcome.log.push_back("FAILED: " + failures.front().Text());
        }
    }
    // For example, two failed steps give ExitFailed and the line "2 step(s) failed; exit code
    // 1603".
    outcome.exitCode = failed == 0 ? ExitDone : ExitFailed;
    outcome.log.push_back(failed == 0 ? std::string("installed; exit code 0")
                                      : std::to_string(failed) + " step(s) failed; exit code " +
                                            std::to_string(ExitFailed));
    return outcome;
}

UninstallArguments ParseUninstallArguments(const std::vector<std::string>& arguments) {
    UninstallArguments parsed;
    for (const std::string& argument : arguments) {
        // A quiet switch counts wherever it stands and is dropped from rest; {"/S","C:\\Q"} gives
        // quiet with rest {"C:\\Q"}.
        if (IsQuietSwitch(argument))
            parsed.quiet = true;
        else
            parsed.rest.push_back(argument);
    }
    return parsed;
}

DeploymentOutcome QuietRemove(Uninstaller& uninstaller, std::string_view folder,
                              SecurityPort& security) {
    DeploymentOutcome outcome;
    outcome.log.push_back("Quorvel: quiet removal of " + std::string(folder));
    int failed = 0;
    // A refused log counts as one failure, and nothing in it is put back.
    if (const std::optional<std::string> refusal = uninstaller.ImportLogRefusal(security)) {
        ++failed;
        outcome.log.push_back("FAILED: " + *refusal);
    } else if (uninstaller.ImportedCount() > 0) {
        const PutBackReport report = uninstaller.PutBackImports();
        outcome.log.push_back("put back " + std::to_string(report.restored) +
                              " imported start-up entries");
        for (const std::string& failure : report.failures) {
            ++failed;
            outcome.log.push_back("FAILED: " + failure);
        }
    }
    // A put-back that failed keeps the Add/Remove entry too: the next try puts it back then.
    const std::vector<EffectFailure> failures = uninstaller.Remove(failed != 0);
    for (const EffectFailure& failure : failures) {
        ++failed;
        outcome.log.push_back("FAILED: " + failure.Text());
    }
    // Failures from the put-back and from the removal are counted together.
    outcome.exitCode = failed == 0 ? ExitDone : ExitFailed;
    outcome.log.push_back(failed == 0 ? std::string("removed; exit code 0")
                                      : std::to_string(failed) + " step(s) failed; exit code " +
                                            std::to_string(ExitFailed) +
                                            "; the Add/Remove Programs entry stays");
    return outcome;
}

} // namespace qv::editor
