/*
 * Checks whether this process already has elevated rights, makes a per-process name for the
 * recovery copy in the user's data folder, and launches the running executable again through the
 * shell's "runas" verb with the recover switch, the copy and the target. The caller saves the
 * script to the copy path first, and the new process reads it back from there.
 */
#include "editor/win32/services/ElevatedRestart.h"

#include "common/win32/UserData.h"
#include "editor/core/document/ScriptDocument.h"

#include <windows.h>

#include <shellapi.h>

namespace qv::win32 {

bool ProcessIsElevated() {
    HANDLE token = nullptr;
    // A token that cannot be opened counts as not elevated, so the caller may still offer a
    // restart.
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return false;
    }
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const bool elevated =
        ::GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) &&
        elevation.TokenIsElevated != 0;
    ::CloseHandle(token);
    return elevated;
}

std::string NewRecoveryCopyPath(const std::string& target) {
    const std::string folder = UserDataFolder();
    if (folder.empty()) {
        return {};
    }
    // When there is no separator, find_last_of returns npos, and npos + 1 wraps to 0, so the whole
    // target becomes the name: "C:\s\boot.qvs" gives "boot.qvs", and "boot.qvs" gives "boot.qvs".
    std::string name = target.substr(target.find_last_of("\\/:") + 1);
    // Requiring dot > 0 keeps a name that starts with a dot: ".qvs" stays ".qvs" rather than
    // becoming empty, while "boot.qvs" becomes "boot".
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    // The process id keeps copies from different editors apart, for example
    // Recovery\boot-4120.qvs. An empty name falls back to "script".
    const std::string path = folder + "Recovery\\" + (name.empty() ? "script" : name) + "-" +
                             std::to_string(::GetCurrentProcessId()) + ".qvs";
    CreateFolderLevels(path);
    return path;
}

Result<bool> StartRecoveryAsAdministrator(const std::string& copy, const std::string& target) {
    char program[MAX_PATH * 4] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, program, sizeof program);
    // A length equal to the buffer size means the path was cut short, so it is treated as a
    // failure like zero.
    if (length == 0 || length >= sizeof program) {
        return Win32Error::Last("The editor's own path could not be read");
    }
    // No path holds a quote, so quoting each argument is enough.
    const std::string parameters =
        std::string(editor::RecoverSwitch) + " \"" + copy + "\" \"" + target + "\"";
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // NOASYNC makes the call wait until the launch is handed off, and NO_UI suppresses the shell's
    // error dialogs, so a refusal comes back only as the last error.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = "runas";
    info.lpFile = program;
    info.lpParameters = parameters.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!::ShellExecuteExA(&info)) {
        return Win32Error::Last("Quorvel Developer could not be started as administrator");
    }
    return true;
}

} // namespace qv::win32
