/*
 * Holds the program-wide message-box caption and failure log in file statics and sends every box
 * through MessageBoxA. ReportHandlerFailure logs first, then shows one box at a time.
 */
#include "common/win32/MessageBox.h"

namespace qv::win32 {
namespace {

// A function-local static, so the default exists on first use whatever the order of static
// initialisation.
std::string& Caption() {
    static std::string caption = "Quorvel";
    return caption;
}

FailureLog failureLog = nullptr;
bool failureShown = false;

} // namespace

void SetProgramCaption(std::string caption) {
    Caption() = std::move(caption);
}

const std::string& ProgramCaption() {
    return Caption();
}

int ShowMessage(HWND owner, const std::string& text, UINT flags) {
    return ShowMessage(owner, text, ProgramCaption(), flags);
}

int ShowMessage(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
    return ::MessageBoxA(owner, text.c_str(), caption.c_str(), flags);
}

void ShowError(HWND owner, const std::string& text) {
    ShowMessage(owner, text, MB_OK | MB_ICONERROR);
}

void ShowError(HWND owner, const Win32Error& error) {
    ShowError(owner, error.Message());
}

void SetFailureLog(FailureLog log) {
    failureLog = log;
}

void ReportHandlerFailure(HWND window, const std::string& what) noexcept {
    try {
        const std::string text = "The command stopped on an error: " + what;
        if (failureLog != nullptr) {
            failureLog(text);
        }
        if (failureShown) {
            return;
        }
        // Set before the box because its modal loop can run other handlers; a failure there is
        // only logged.
        failureShown = true;
        // A destroyed window would be an invalid owner, so the box has none instead.
        ShowError(window != nullptr && ::IsWindow(window) ? window : nullptr, text);
        failureShown = false;
    } catch (...) {
        // Out of memory while reporting: nothing more can be said.
        failureShown = false;
    }
}

} // namespace qv::win32
