#include "common/win32/Com.h"
#include "common/win32/Controls.h"
#include "common/win32/MessageBox.h"
#include "common/win32/MessageLoop.h"
#include "common/win32/UserData.h"
#include "common/win32/Utf16.h"
#include "editor/win32/installation/InstallLog.h"
#include "editor/win32/main/MainWindow.h"

#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* ApplicationTitle = "Quorvel Developer";

// The arguments as the system splits the command line.
std::vector<std::string> Arguments() {
    std::optional<std::vector<std::string>> arguments = qv::win32::CommandLineArguments();
    if (!arguments) {
        throw std::runtime_error("The command line holds a character that cannot be read.");
    }
    return std::move(*arguments);
}

int Run(int showCommand) {
    using namespace qv::win32;
    SetProgramCaption(ApplicationTitle);
    SetFailureLog([](const std::string& text) { AppendLogLine(EditorLogPath(), text); });
    InitCommonControlClasses();
    // The shell's link object and file dialogs want COM on this thread.
    ComScope com;
    // A deployment tool's start: the installation's steps and an exit code, no window at all.
    if (const std::optional<int> quiet = QuietInstallStart()) {
        return *quiet;
    }
    MessageLoop loop;
    const std::vector<std::string> arguments = Arguments();
    // The restart as administrator after a refused save: no script argument, the recovery.
    std::optional<qv::editor::RecoveryStart> recovery = qv::editor::ReadRecoveryStart(arguments);
    TfrmView view(loop, nullptr, recovery || arguments.empty() ? std::string() : arguments.front(),
                  std::move(recovery));
    if (!view.IsAlive()) {
        return 1;
    }
    view.Start(showCommand);
    return loop.QuitRequested() ? loop.ExitCode() : loop.Run();
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    // Libraries by bare name come from the system folder only, never from the program's folder
    // or one a user may write to; the delay-loaded ones load after this line.
    ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    try {
        return Run(showCommand);
    } catch (const std::exception& error) {
        qv::win32::AppendLogLine(qv::win32::EditorLogPath(), error.what());
        qv::win32::ShowMessage(nullptr, error.what(), ApplicationTitle, MB_OK | MB_ICONERROR);
        return 1;
    }
}
