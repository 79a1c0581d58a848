#include "interpreter/win32/services/Win32Ini.h"

#include "common/win32/UserData.h"
#include "language/CompiledScript.h"

#include <windows.h>

namespace qv::win32 {

// The profile calls read a file in the program's code page, which is UTF-8. A file an earlier
// version wrote in the PC's legacy code page is converted once, before its first use, so its
// records still match.
void Win32Ini::ConvertOlderFile(const std::string& file) {
    if (!checked_.insert(file).second) {
        return;
    }
    std::string path = file;
    if (file.find('\\') == std::string::npos) {
        char folder[MAX_PATH * 3] = {};
        const UINT length = ::GetWindowsDirectoryA(folder, sizeof folder);
        if (length == 0 || length >= sizeof folder) {
            return;
        }
        path = std::string(folder, length) + "\\" + file;
    }
    std::string bytes;
    if (!ReadWholeFile(path, bytes).ok) {
        return;
    }
    const DecodedText text = DecodeTextFile(bytes);
    // UTF-16 files the profile calls read themselves.
    if (text.converted && bytes.substr(0, 2) != "\xFF\xFE" && bytes.substr(0, 2) != "\xFE\xFF") {
        ReplaceFileAtomically(path, text.text);
    }
}

std::string Win32Ini::ReadIniString(const std::string& file, const std::string& section,
                                    const std::string& key) {
    ConvertOlderFile(file);
    // The call says a value was cut by filling the buffer up to its last two characters.
    for (DWORD size = 256; size <= (1u << 20); size *= 4) {
        std::string value(size, '\0');
        const DWORD length = ::GetPrivateProfileStringA(section.c_str(), key.c_str(), "",
                                                        value.data(), size, file.c_str());
        if (length + 1 < size) {
            value.resize(length);
            return value;
        }
    }
    return {};
}

bool Win32Ini::WriteIniString(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& value) {
    // A file named without a folder lies in the Windows folder, which always exists.
    if (file.find('\\') != std::string::npos) {
        CreateFolderLevels(file);
    }
    ConvertOlderFile(file);
    return ::WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(),
                                        file.c_str()) != FALSE;
}

std::string Win32Ini::UserDataFolder() {
    return win32::UserDataFolder();
}

} // namespace qv::win32
