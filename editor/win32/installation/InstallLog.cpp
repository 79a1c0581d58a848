#include "editor/win32/installation/FolderSecurity.h"
#include "editor/win32/installation/InstallServices.h"

#include "editor/win32/installation/InstallLog.h"

#include "common/Version.h"
#include "common/win32/Owners.h"
#include "editor/core/installation/QuietDeployment.h"

#include <shellapi.h>
#include <shlobj.h>

#include <cstdio>

namespace qv::win32 {

namespace {

std::string Utf8(const wchar_t* text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1)
        return {};
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(length - 1));
    return out;
}

} // namespace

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
    UniqueHandle file(::CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth,
                  now.wDay, now.wHour, now.wMinute, now.wSecond);
    std::string text;
    for (const std::string& line : lines)
        text += stamp + line + "\r\n";
    DWORD written = 0;
    return ::WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written,
                       nullptr) != FALSE &&
           written == text.size();
}

std::vector<std::string> CommandArguments() {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    for (int i = 1; words != nullptr && i < count; ++i)
        arguments.push_back(Utf8(words[i]));
    ::LocalFree(words);
    return arguments;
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
        AppendInstallLog(outcome.log);
        return outcome.exitCode;
    } catch (const std::exception& error) {
        AppendInstallLog({"quiet installation stopped: " + std::string(error.what()) +
                          "; exit code " + std::to_string(editor::ExitFailed)});
        return editor::ExitFailed;
    }
}

} // namespace qv::win32
