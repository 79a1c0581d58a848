#pragma once
// The one way a failure reaches the user in the programs' windows: a message box with the
// program's caption, and a handler's failure written to the program's log and shown, never
// swallowed.
#include "common/win32/Result.h"

#include <windows.h>

#include <string>

namespace qv::win32 {

// The program's caption for its message boxes ("Quorvel Developer", "Quorvel"), set once at
// start; until then the boxes say "Quorvel".
void SetProgramCaption(std::string caption);
const std::string& ProgramCaption();

// A box with the program's caption, or the caption a window asks for; returns the button.
int ShowMessage(HWND owner, const std::string& text, UINT flags);
int ShowMessage(HWND owner, const std::string& text, const std::string& caption, UINT flags);

// An error box: the text, or the failure with the system's words for its code.
void ShowError(HWND owner, const std::string& text);
void ShowError(HWND owner, const Win32Error& error);

// Where the program keeps a record of the failures its handlers met (the interpreter's run log,
// the editor's log); set once at start. Without one they are only shown.
using FailureLog = void (*)(const std::string& text);
void SetFailureLog(FailureLog log);

// A window handler's failure: written to the log, then shown over `window`. While its box is up,
// further failures are only logged, so that a failing paint cannot stack boxes.
void ReportHandlerFailure(HWND window, const std::string& what) noexcept;

} // namespace qv::win32
