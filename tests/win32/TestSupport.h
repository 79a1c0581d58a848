#pragma once
// Helpers of every Windows-side test: a scratch folder in the prefix's temporary folder, the
// message pump, the folder of the test program, and a user's hands on a dialog.
#include "common/win32/Owners.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qv::win32::testing {

// Ends a modal loop that a broken test would leave waiting forever.
class Watchdog {
  public:
    explicit Watchdog(HWND window) {
        target_ = window;
        timer_ = ::SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR, DWORD) {
            ADD_FAILURE() << "the dialog was still open after 10 s";
            ::DestroyWindow(target_);
        });
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() { ::KillTimer(nullptr, timer_); }

  private:
    static inline HWND target_ = nullptr;
    UINT_PTR timer_ = 0;
};

// Pumps this thread's messages until `done` holds or about `limitMs` have passed.
inline bool PumpUntil(const std::function<bool()>& done, int limitMs = 3000) {
    const ULONGLONG end = ::GetTickCount64() + static_cast<ULONGLONG>(limitMs);
    while (!done()) {
        if (::GetTickCount64() > end) {
            return false;
        }
        MSG message{};
        while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageA(&message);
        }
        ::Sleep(5);
    }
    return true;
}

inline bool OnWine() {
    HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

inline std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    return folder.substr(0, folder.rfind('\\') + 1);
}

inline void WriteText(const std::string& path, const std::string& text) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
}

inline std::string CurrentFolder() {
    char folder[MAX_PATH] = {};
    ::GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
}

inline std::string ReadText(const std::string& path) {
    UniqueHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    std::string text;
    char buffer[4096];
    DWORD got = 0;
    while (file && ::ReadFile(file.Get(), buffer, sizeof(buffer), &got, nullptr) && got > 0) {
        text.append(buffer, got);
    }
    return text;
}

// A fresh folder under the temporary folder, removed with all it holds at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        path_ = std::string(temp) + "qvw2-" + std::to_string(::GetCurrentProcessId()) + "-" +
                std::to_string(counter_++) + "\\";
        ::CreateDirectoryA(path_.c_str(), nullptr);
    }
    ~ScratchFolder() { Remove(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, with its trailing backslash.
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + relative; }

  private:
    static void Remove(const std::string& folder) {
        WIN32_FIND_DATAA found{};
        UniqueFindHandle search(::FindFirstFileA((folder + "*").c_str(), &found));
        if (search) {
            do {
                const std::string name = found.cFileName;
                if (name == "." || name == "..") {
                    continue;
                }
                const std::string path = folder + name;
                ::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    Remove(path + "\\");
                } else {
                    ::DeleteFileA(path.c_str());
                }
            } while (::FindNextFileA(search.Get(), &found));
        }
        ::RemoveDirectoryA(folder.c_str());
    }

    static inline int counter_ = 0;
    std::string path_;
};

// ---- Driving a dialog before and during its modal run, as a user would: typing into boxes,
// clicking buttons, reading what the controls show. ----

inline std::string TextOf(HWND window, int id) {
    char text[1024] = {};
    ::GetDlgItemTextA(window, id, text, sizeof(text));
    return text;
}

inline std::string Caption(HWND window) {
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof(text));
    return text;
}

// Typing: the box tells the form of the change as it does for a key.
inline void Type(HWND window, int id, const std::string& text) {
    ::SetDlgItemTextA(window, id, text.c_str());
}

inline bool Checked(HWND window, int id) {
    return ::IsDlgButtonChecked(window, id) == BST_CHECKED;
}

inline bool Enabled(HWND window, int id) {
    return ::IsWindowEnabled(::GetDlgItem(window, id)) != FALSE;
}

inline bool Shown(HWND window, int id) {
    return (::GetWindowLongA(::GetDlgItem(window, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

// A click on a check box or radio button: the state an automatic button takes, then its
// notification.
inline void Click(HWND window, int id) {
    HWND button = ::GetDlgItem(window, id);
    const LONG type = ::GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX) {
        ::CheckDlgButton(window, id, Checked(window, id) ? BST_UNCHECKED : BST_CHECKED);
    } else if (type == BS_AUTORADIOBUTTON) {
        ::CheckDlgButton(window, id, BST_CHECKED);
    }
    ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
}

// Presses a push button once the modal run has started.
inline void PressLater(HWND window, int id) {
    ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

// The window's outer height in 96-DPI pixels.
inline int DesignHeight(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return ::MulDiv(rect.bottom - rect.top, 96, static_cast<int>(::GetDpiForWindow(window)));
}

// A control's top in the form's client area, in 96-DPI pixels.
inline int DesignTop(HWND window, int id) {
    RECT rect{};
    ::GetWindowRect(::GetDlgItem(window, id), &rect);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    return ::MulDiv(rect.top, 96, static_cast<int>(::GetDpiForWindow(window)));
}

} // namespace qv::win32::testing
