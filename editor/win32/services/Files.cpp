/*
 * Wraps the Win32 attribute and delete calls, turning each outcome into a yes/no answer or a
 * FileResult.
 */
#include "editor/win32/services/Files.h"

#include "common/win32/SystemError.h"

#include <windows.h>

namespace qv::win32 {

bool IsExistingFile(const std::string& path) {
    // An empty path counts as missing without asking the system.
    const DWORD attributes =
        path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

FileResult RemoveFile(const std::string& path) {
    if (::DeleteFileA(path.c_str()) == FALSE) {
        // The message begins with the path, for example "a.qvs: Access is denied."
        return {false, path + ": " + SystemErrorText(::GetLastError())};
    }
    return {true, {}};
}

} // namespace qv::win32
