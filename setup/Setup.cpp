#include "common/win32/ProgramFolder.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

// The launcher: the editor, started with "/install", performs the installation. Arguments given
// to the launcher are ignored. It has no window in which to say anything, so a start that failed
// is said only by its exit code: the system's error code, never 0.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // The launcher runs elevated, often from a download folder that others can write: libraries
    // come from the system folder only, never from beside it.
    ::SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    // The shell may hand the request to a COM handler, which needs the thread initialised.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // The editor beside the launcher, by its full path: a bare name would also be looked for in
    // the current folder, on the PATH and in App Paths, where another program could stand.
    const std::string folder = qv::win32::ProgramFolder();
    const std::string editor = folder + "qvdev.exe";
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = "Open";
    info.lpFile = editor.c_str();
    info.lpParameters = "/install";
    info.nShow = SW_SHOWNORMAL;
    DWORD result = ERROR_SUCCESS;
    if (folder.empty())
        result = ERROR_BAD_PATHNAME;
    else if (!ShellExecuteExA(&info))
        result = GetLastError() != ERROR_SUCCESS ? GetLastError() : ERROR_FILE_NOT_FOUND;
    if (SUCCEEDED(com))
        CoUninitialize();
    return static_cast<int>(result);
}
