#include "common/win32/Com.h"
#include "common/win32/Controls.h"
#include "common/win32/MessageBox.h"
#include "common/win32/MessageLoop.h"
#include "common/win32/UserData.h"
#include "editor/win32/installation/InstallLog.h"
#include "editor/win32/main/MainWindow.h"

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

constexpr const char* ApplicationTitle = "Quorvel Developer";

// The first argument as the system splits the command line ("" without one).
std::string FirstArgument() {
    int count = 0;
    LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::string first;
    if (arguments != nullptr && count > 1) {
        const int length =
            ::WideCharToMultiByte(CP_ACP, 0, arguments[1], -1, nullptr, 0, nullptr, nullptr);
        if (length > 1) {
            first.resize(static_cast<std::size_t>(length));
            ::WideCharToMultiByte(CP_ACP, 0, arguments[1], -1, first.data(), length, nullptr,
                                  nullptr);
            first.resize(static_cast<std::size_t>(length - 1));
        }
    }
    ::LocalFree(arguments);
    return first;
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
    TfrmView view(loop, nullptr, FirstArgument());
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
