/*
 * Picks and loads the first script when the window is created. It then runs that script's leading
 * configuration lines before the window shows. A path from the command line is used as given.
 * Otherwise six candidates are searched in order: common, computer-named, then user-named. The
 * kind found clears the pending-step flags that NextScriptStep later uses to try the computer and
 * user scripts one step at a time.
 */
#include "interpreter/core/Startup.h"

#include "interpreter/core/Session.h"
#include "language/Keywords.h"
#include "language/Text.h"

#include <array>
#include <string_view>

namespace qv::interp {

namespace {

std::string LocateHideTest() {
    return std::string(KeywordText(Keyword::Locate)) + "HIDE";
}

enum class ScriptKind { Common, Computer, User };

struct Candidate {
    std::string path;
    ScriptKind kind;
};

// For example, ComputerName "PC1" gives ProgramFolder + "PC1.QVC", then WindowsFolder +
// "\PC1.QVC".
std::array<std::string, 2> ComputerPaths(const StartupState& s) {
    return {s.ProgramFolder + s.ComputerName + ".QVC",
            s.WindowsFolder + "\\" + s.ComputerName + ".QVC"};
}

std::array<std::string, 2> UserPaths(const StartupState& s) {
    return {s.ProgramFolder + s.UserName + ".QVC", s.WindowsFolder + "\\" + s.UserName + ".QVC"};
}

// The stored line is upper-cased as it stands, untrimmed; the menu keywords are tested without
// the blank their dispatch tests carry.
const std::array<std::string, 6>& LeadingConfigurationTests() {
    // The list is built once, on the first call, and shared afterwards.
    static const std::array<std::string, 6> tests = {
        TrimRight(KeywordText(Keyword::MenuStart)), TrimRight(KeywordText(Keyword::MenuDefault)),
        TrimRight(KeywordText(Keyword::MenuItem)),  std::string(KeywordText(Keyword::No)),
        std::string(KeywordText(Keyword::Disable)), LocateHideTest()};
    return tests;
}

// Returns true as soon as a path exists, even if loading it fails and ends the application.
// WaitTimer is switched on only after a successful load.
bool TryScriptStep(Session& session, const std::string& checkText, const std::string& name,
                   const std::array<std::string, 2>& paths) {
    session.SetStatus("Checking for a File for\r" + checkText + name);
    for (const std::string& path : paths) {
        if (!session.host.system.FileExists(path))
            continue;
        session.SetStatus("File Found for " + name + "\rRunning Script Now...");
        session.SetTimerInterval(TimerId::WaitTimer, WaitTimerDesignInterval);
        session.state.CurrentScript = path;
        if (session.LoadCompiledScript(path))
            session.SetTimerEnabled(TimerId::WaitTimer, true);
        return true;
    }
    return false;
}

} // namespace

void FormCreate(Session& session, const std::optional<std::string>& commandLinePath) {
    SystemPort& system = session.host.system;
    // Both state records are replaced outright, so nothing from an earlier run survives.
    session.state = RunState{};
    session.startup = StartupState{};
    // The Windows folder is cut to at most 256 characters, and the user and computer names to 254.
    session.startup.WindowsFolder = system.WindowsFolder().substr(0, 256);
    session.startup.UserName = system.UserName().substr(0, 254);
    session.startup.ComputerName = system.ComputerName().substr(0, 254);
    session.startup.ProgramFolder = system.ProgramFolder();
    session.startup.StartMoment = system.Now();
    // The key must be set before any load, because LoadCompiledScript decodes through the cipher.
    session.SetScriptKey();

    if (commandLinePath) {
        if (!system.FileExists(*commandLinePath)) {
            session.SetTimerEnabled(TimerId::WaitTimer, false);
            session.ObserveScriptNotRun(*commandLinePath, "the file does not exist");
            session.host.dialogs.ShowMessageBox("The Script you tried to run doesn't Exist",
                                                std::string(AppTitle),
                                                MessageBoxKind::MissingScript);
            session.EndApplication();
            return;
        }
        session.startup.CommandLineScript = true;
        session.state.CurrentScript = *commandLinePath;
    } else {
        const StartupState& st = session.startup;
        const std::array<std::string, 2> computer = ComputerPaths(st);
        const std::array<std::string, 2> user = UserPaths(st);
        // The first existing file wins, so a common script hides any computer or user script at
        // the first start.
        const std::array<Candidate, 6> candidates = {{
            {st.WindowsFolder + "\\common.QVC", ScriptKind::Common},
            {st.ProgramFolder + "Common.QVC", ScriptKind::Common},
            {computer[0], ScriptKind::Computer},
            {computer[1], ScriptKind::Computer},
            {user[0], ScriptKind::User},
            {user[1], ScriptKind::User},
        }};
        const Candidate* chosen = nullptr;
        for (const Candidate& candidate : candidates) {
            if (system.FileExists(candidate.path)) {
                chosen = &candidate;
                break;
            }
        }
        if (!chosen) {
            session.EndApplication();
            return;
        }
        // A computer script clears only the computer step. A user script clears both steps. A
        // common script leaves both pending.
        if (chosen->kind != ScriptKind::Common)
            session.startup.ComputerStepPending = false;
        if (chosen->kind == ScriptKind::User)
            session.startup.UserStepPending = false;
        session.state.CurrentScript = chosen->path;
    }
    // On failure, LoadCompiledScript has already ended the application.
    if (!session.LoadCompiledScript(session.state.CurrentScript))
        return;

    bool hidden = false;
    // The scan starts at index 1 and dispatches each line that begins with any configuration test.
    // It stops at the first line that matches none and sets NextLine there. If every line
    // configures, NextLine keeps the 1 that AdoptScript set.
    for (std::size_t i = 1; i < session.state.ScriptLines.size(); ++i) {
        const std::string line = session.state.ScriptLines[i];
        const std::string upper = UpperCase(line);
        bool configures = false;
        for (const std::string& test : LeadingConfigurationTests()) {
            if (!StartsWith(upper, test))
                continue;
            configures = true;
            if (test == LocateHideTest())
                hidden = true;
            // NextLine has not moved yet, so the observer is told the scanned index instead.
            session.ObserveNextLineAs(static_cast<int>(i));
            session.ProcessLine(line);
            if (session.Ended())
                return;
        }
        if (!configures) {
            session.state.NextLine = static_cast<int>(i);
            break;
        }
    }
    // A leading LOCATE HIDE line keeps the window from ever being shown here.
    if (!hidden)
        session.ShowWindowCentred();
    session.SetTimerEnabled(TimerId::WaitTimer, true);
}

// Returns true when a script has been loaded (or the application ended while loading it).
bool NextScriptStep(Session& session) {
    // Each flag is cleared before its try, so each step is attempted at most once. The computer
    // step always comes before the user step.
    StartupState& st = session.startup;
    if (st.ComputerStepPending) {
        st.ComputerStepPending = false;
        if (TryScriptStep(session, "Computer Name : ", st.ComputerName, ComputerPaths(st)))
            return true;
    }
    if (st.UserStepPending) {
        st.UserStepPending = false;
        if (TryScriptStep(session, "User Name : ", st.UserName, UserPaths(st)))
            return true;
    }
    return false;
}

} // namespace qv::interp
