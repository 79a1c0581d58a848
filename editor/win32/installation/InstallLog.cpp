/*
 * Writes the machine-wide installation log and runs the quiet installation. QuietInstallStart
 * reads the command line and runs the core quiet install against the real services and the
 * folder-security check. It then passes the outcome's lines to AppendInstallLog, which stamps each
 * line with the local time and adds it to a file below the common application-data folder.
 */
#include "editor/win32/installation/FolderSecurity.h"
#include "editor/win32/installation/InstallServices.h"

#include "editor/win32/installation/InstallLog.h"

#include "common/Version.h"
#include "common/win32/Owners.h"
#include "common/win32/Utf16.h"
#include "editor/core/installation/QuietDeployment.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>

namespace qv::win32 {

std::string InstallLogPath() {
    char folder[MAX_PATH] = {};
    if (FAILED(
            ::SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return {};
    return std::string(folder) + "\\Quorvel\\install.log";
}

bool AppendInstallLog(const std::vector<std::string>& lines) {
    const std::string path = InstallLogPath();
    if (path.empty())
        return false;
    ::CreateDirectoryA(path.substr(0, path.rfind('\\')).c_str(), nullptr);
    // OPEN_ALWAYS with append-only access keeps earlier runs' lines and puts new ones at the end;
    // FILE_SHARE_READ lets others read the log meanwhile.
    UniqueHandle file(::CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    char stamp[32];
    // The stamp is year-month-day hour:minute:second plus a space, 20 characters, well inside 32
    // bytes; every line of one call gets the same stamp.
    std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth,
                  now.wDay, now.wHour, now.wMinute, now.wSecond);
    std::string text;
    for (const std::string& line : lines)
        text += stamp + line + "\r\n";
    DWORD written = 0;
    // True only when every byte of the joined text was written.
    return ::WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written,
                       nullptr) != FALSE &&
           written == text.size();
}

std::vector<std::string> CommandArguments() {
    // An argument that cannot be converted exactly leaves none, which no start mistakes for its
    // own.
    return CommandLineArguments().value_or(std::vector<std::string>{});
}

std::optional<int> QuietInstallStart() {
    if (!editor::IsQuietInstallStart(CommandArguments()))
        return std::nullopt;
    // Nothing may reach the screen: whatever goes wrong ends in the log and the exit code.
    try {
        InstallServices services;
        FolderSecurity security;
        const editor::DeploymentOutcome outcome =
            editor::QuietInstall(services.Ports(), ProductVersion, security);
        // A log that cannot be written leaves the exit code as the installation decided it.
        AppendInstallLog(outcome.log);
        return outcome.exitCode;
    } catch (const std::exception& error) {
        AppendInstallLog({"quiet installation stopped: " + std::string(error.what()) +
                          "; exit code " + std::to_string(editor::ExitFailed)});
        return editor::ExitFailed;
    }
}

} // namespace qv::win32
