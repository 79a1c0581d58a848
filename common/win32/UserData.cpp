/*
 * Finds the per-user local application data folder and names the two logs in it. Appends
 * time-stamped lines to those logs after making any missing folder levels.
 */
#include "common/win32/UserData.h"

#include <windows.h>

#include <shlobj.h>

namespace qv::win32 {

std::string UserDataFolder() {
    char folder[MAX_PATH] = {};
    // CSIDL_FLAG_CREATE makes the system's folder when it is missing. A failure or an empty answer
    // gives empty text, which the log paths pass on and AppendLogLine ignores.
    if (FAILED(::SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0,
                                  folder)) ||
        folder[0] == '\0') {
        return {};
    }
    return std::string(folder) + "\\Quorvel\\";
}

std::string RunLogPath() {
    const std::string folder = UserDataFolder();
    return folder.empty() ? folder : folder + "qvrun.log";
}

std::string EditorLogPath() {
    const std::string folder = UserDataFolder();
    return folder.empty() ? folder : folder + "qvdev.log";
}

void CreateFolderLevels(const std::string& filePath) {
    // From the top down, past the drive root (or the \\server\share of a network path).
    std::size_t from = filePath.rfind("\\\\", 0) == 0 ? filePath.find('\\', 2) : 2;
    if (from == std::string::npos) {
        return;
    }
    for (std::size_t slash = filePath.find('\\', from + 1); slash != std::string::npos;
         slash = filePath.find('\\', slash + 1)) {
        ::CreateDirectoryA(filePath.substr(0, slash).c_str(), nullptr);
    }
}

void AppendLogLine(const std::string& path, const std::string& text) {
    if (path.empty()) {
        return;
    }
    CreateFolderLevels(path);
    // Opens for appending only and creates the file when it is missing. Reading and writing are
    // shared, so another process can use the log at the same time.
    HANDLE file = ::CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    char stamp[32] = {};
    ::wsprintfA(stamp, "%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
    const std::string line = stamp + text + "\r\n";
    DWORD written = 0;
    ::WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    ::CloseHandle(file);
}

} // namespace qv::win32
