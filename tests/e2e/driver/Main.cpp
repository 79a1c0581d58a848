#include "Driver.h"

#include "common/win32/Utf16.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

// Usage: qvdriver STEP [+ STEP]...
// The steps of one invocation share the process that a "start" step launched: window look-ups
// are limited to it, and it is terminated when a later step fails, so that no scenario leaves an
// interpreter behind. Exit code 0 when every step succeeded, 1 when one failed, 2 on misuse.

namespace qv::e2e {
namespace {

using Args = std::vector<std::string>;

void Report(const std::string& message) {
    std::fprintf(stderr, "qvdriver: %s\n", message.c_str());
    std::fflush(stderr);
}

// Raw bytes: the C runtime's text mode would turn the texts' LF into CR LF.
bool WriteAll(HANDLE file, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            return false;
        done += written;
    }
    return true;
}

bool WriteOut(const std::string& bytes, const std::string& path) {
    if (path.empty())
        return WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = WriteAll(file, bytes);
    CloseHandle(file);
    return ok;
}

DWORD Number(const std::string& text) {
    return static_cast<DWORD>(std::strtoul(text.c_str(), nullptr, 10));
}

// An exit status with both severity bits set is an unhandled exception, that is a crash.
bool IsCrashStatus(DWORD code) {
    return (code & 0xC0000000u) == 0xC0000000u;
}

struct Step {
    const char* name;
    size_t minArgs;
    size_t maxArgs;
    std::function<bool(const Args&, Session&)> run;
};

HWND RequireTop(const std::string& name, const Session& session) {
    // A visible window first: a program may also keep hidden windows with the same title.
    HWND top = FindTopWindow(name, session.processId, true);
    if (!top)
        top = FindTopWindow(name, session.processId, false);
    if (!top)
        Report("no window \"" + name + "\"");
    return top;
}

HWND RequireControl(const Args& args, const Session& session) {
    HWND top = RequireTop(args[0], session);
    if (!top)
        return nullptr;
    HWND control = FindControl(top, args[1]);
    if (!control)
        Report("no control " + args[1] + " in \"" + args[0] + "\"");
    return control;
}

bool StepStart(const Args& args, Session& session) {
    if (session.process) {
        Report("start: one program per invocation");
        return false;
    }
    if (std::string problem = ImageProblem(args[0]); !problem.empty()) {
        Report("cannot start " + args[0] + ": " + problem);
        return false;
    }
    session.startTick = GetTickCount();
    if (!StartProgram(args, session)) {
        Report("cannot start " + args[0] + " (error " + std::to_string(GetLastError()) + ")");
        return false;
    }
    Report("started process " + std::to_string(session.processId));
    return true;
}

bool StepWaitWindow(const Args& args, Session& session) {
    if (WaitTopWindow(args[0], session.processId, Number(args[1]))) {
        session.markTick = GetTickCount();
        return true;
    }
    Report("no visible window \"" + args[0] + "\" within " + args[1] + " ms");
    return false;
}

// For controls that show only in a certain state, such as the countdown during a wait.
bool StepWaitShown(const Args& args, Session& session) {
    HWND control = RequireControl(args, session);
    if (!control)
        return false;
    DWORD start = GetTickCount();
    while (!IsWindowVisible(control)) {
        if (GetTickCount() - start >= Number(args[2])) {
            Report(args[1] + " not shown within " + args[2] + " ms");
            return false;
        }
        Sleep(10);
    }
    return true;
}

bool StepVisible(const Args& args, Session& session) {
    if (FindTopWindow(args[0], session.processId, true))
        return true;
    Report("window \"" + args[0] + "\" is not visible");
    return false;
}

bool StepHidden(const Args& args, Session& session) {
    if (!FindTopWindow(args[0], session.processId, true))
        return true;
    Report("window \"" + args[0] + "\" is visible");
    return false;
}

bool StepText(const Args& args, Session& session) {
    HWND control = RequireControl(args, session);
    if (!control)
        return false;
    std::string text;
    if (!ReadWindowText(control, text)) {
        Report("cannot read the text of " + args[1]);
        return false;
    }
    if (!WriteOut(text, args.size() > 2 ? args[2] : std::string())) {
        Report("cannot write the text of " + args[1]);
        return false;
    }
    return true;
}

bool StepExpectText(const Args& args, Session& session) {
    HWND control = RequireControl(args, session);
    std::string text;
    if (!control || !ReadWindowText(control, text)) {
        Report("cannot read the text of " + args[1]);
        return false;
    }
    if (text == args[2])
        return true;
    Report(args[1] + " reads \"" + text + "\", not \"" + args[2] + "\"");
    return false;
}

bool StepControlShown(const Args& args, Session& session, bool wanted) {
    HWND control = RequireControl(args, session);
    if (!control)
        return false;
    if ((IsWindowVisible(control) != FALSE) == wanted)
        return true;
    Report(args[1] + (wanted ? " is hidden" : " is visible"));
    return false;
}

// For a dialog that is reused: its text tells which question it asks now.
bool StepWaitText(const Args& args, Session& session) {
    DWORD start = GetTickCount();
    std::string text;
    for (;;) {
        HWND top = FindTopWindow(args[0], session.processId, true);
        HWND control = top ? FindControl(top, args[1]) : nullptr;
        if (control && ReadWindowText(control, text) && text == args[2])
            return true;
        if (GetTickCount() - start >= Number(args[3])) {
            Report(args[1] + " of \"" + args[0] + "\" did not read \"" + args[2] + "\" within " +
                   args[3] + " ms (last \"" + text + "\")");
            return false;
        }
        Sleep(10);
    }
}

// Waits for one window while another must never show, for a run that is to stay out of sight.
bool StepWaitWindowUnseen(const Args& args, Session& session) {
    DWORD start = GetTickCount();
    for (;;) {
        if (FindTopWindow(args[2], session.processId, true)) {
            Report("window \"" + args[2] + "\" was shown");
            return false;
        }
        if (FindTopWindow(args[0], session.processId, true))
            return true;
        if (GetTickCount() - start >= Number(args[1])) {
            Report("no visible window \"" + args[0] + "\" within " + args[1] + " ms");
            return false;
        }
        Sleep(5);
    }
}

bool StepOpenWindow(const Args& args, Session&) {
    if (OpenOwnWindow(args[0]))
        return true;
    Report("cannot open a window \"" + args[0] + "\"");
    return false;
}

bool StepWaitClosed(const Args& args, Session&) {
    if (WaitOwnWindowClosed(args[0], Number(args[1])))
        return true;
    Report("window \"" + args[0] + "\" was not closed within " + args[1] + " ms");
    return false;
}

bool StepOwnText(const Args& args, Session&) {
    std::string text;
    if (!ReadOwnWindowEdit(args[0], text)) {
        Report("cannot read the edit control of \"" + args[0] + "\"");
        return false;
    }
    return WriteOut(text, args.size() > 1 ? args[1] : std::string());
}

bool StepEnabled(const Args& args, Session& session, bool wanted) {
    HWND control = RequireControl(args, session);
    if (!control)
        return false;
    if ((IsWindowEnabled(control) != FALSE) == wanted)
        return true;
    Report(args[1] + (wanted ? " is disabled" : " is enabled"));
    return false;
}

// Waits until a control is enabled (or disabled), as a key or click must leave it.
bool StepWaitEnabled(const Args& args, Session& session, bool wanted) {
    HWND control = RequireControl(args, session);
    if (!control)
        return false;
    const DWORD start = GetTickCount();
    while ((IsWindowEnabled(control) != FALSE) != wanted) {
        if (GetTickCount() - start >= Number(args[2])) {
            Report(args[1] + (wanted ? " not enabled within " : " not disabled within ") + args[2] +
                   " ms");
            return false;
        }
        Sleep(10);
    }
    return true;
}

bool StepClick(const Args& args, Session& session) {
    HWND control = RequireControl(args, session);
    if (!control)
        return false;
    if (PressButton(control))
        return true;
    Report(args[1] + " cannot be pressed (disabled or hidden)");
    return false;
}

// Ticks (1) or clears (0) a check box, as the user's click leaves it.
bool StepCheck(const Args& args, Session& session) {
    HWND box = RequireControl(args, session);
    if (!box || !IsWindowEnabled(box) || !IsWindowVisible(box)) {
        Report(args[1] + " cannot be ticked (missing, disabled or hidden)");
        return false;
    }
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(box, BM_SETCHECK, Number(args[2]) != 0 ? BST_CHECKED : BST_UNCHECKED,
                               0, SMTO_NORMAL, 60000, &result) != 0;
}

bool StepClose(const Args& args, Session& session) {
    HWND top = RequireTop(args[0], session);
    return top && PostMessageA(top, WM_CLOSE, 0, 0);
}

bool StepWaitExit(const Args& args, Session& session) {
    if (!session.process) {
        Report("wait-exit: no program was started");
        return false;
    }
    DWORD code = 0;
    if (!WaitProcess(session, Number(args[0]), code)) {
        Report("the program did not end within " + args[0] + " ms");
        return false;
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(code));
    if (IsCrashStatus(code)) {
        Report(std::string("the program crashed, status ") + hex);
        return false;
    }
    Report(std::string("the program ended with exit code ") + hex);
    return true;
}

bool StepTerminate(const Args&, Session& session) {
    if (!session.process) {
        Report("terminate: no program was started");
        return false;
    }
    TerminateProcess(session.process, 1);
    return WaitForSingleObject(session.process, 5000) == WAIT_OBJECT_0;
}

bool StepWaitGone(const Args& args, Session&) {
    DWORD start = GetTickCount();
    DWORD limit = Number(args[1]);
    while (!ProcessesNamed(args[0]).empty()) {
        if (GetTickCount() - start >= limit) {
            Report(args[0] + " still runs after " + args[1] + " ms");
            return false;
        }
        Sleep(50);
    }
    return true;
}

bool StepNone(const Args& args, Session&) {
    auto left = ProcessesNamed(args[0]);
    for (DWORD id : left) {
        Report(args[0] + " left behind (process " + std::to_string(id) + "), terminating it");
        TerminateById(id);
    }
    return left.empty();
}

bool StepKill(const Args& args, Session&) {
    return TerminateById(Number(args[0]));
}

bool StepNames(const Args&, Session&) {
    const std::string computer = win32::CurrentComputerName();
    const std::string user = win32::CurrentUserName();
    char windows[MAX_PATH] = {};
    char temp[MAX_PATH] = {};
    if (computer.empty() || user.empty() || !GetWindowsDirectoryA(windows, sizeof windows) ||
        !GetTempPathA(sizeof temp, temp)) {
        Report("cannot read the computer name, user name, Windows folder or temporary folder");
        return false;
    }
    return WriteOut(computer + "\n" + user + "\n" + windows + "\n" + temp + "\n", {});
}

bool StepSleep(const Args& args, Session&) {
    Sleep(Number(args[0]));
    return true;
}

// Wine closes its virtual desktop a moment after the last program on it ends; a program starting
// in that moment is handed the closing desktop's window and fails. Holding on to the desktop
// between the scenarios' programs keeps it open, as a Windows desktop is.
bool StepHold(const Args& args, Session&) {
    GetDesktopWindow();
    Sleep(Number(args[0]));
    return true;
}

// A crash under Wine would otherwise open a dialog and wait for a user that never comes.
bool StepNoCrashDialog(const Args&, Session&) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\WineDbg", 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return false;
    DWORD off = 0;
    bool ok = RegSetValueExA(key, "ShowCrashDialog", 0, REG_DWORD,
                             reinterpret_cast<const BYTE*>(&off), sizeof off) == ERROR_SUCCESS;
    RegCloseKey(key);
    return ok;
}

bool StepRows(const Args& args, Session& session) {
    HWND list = RequireControl(args, session);
    std::string rows;
    if (!list || !ReadListRows(list, rows)) {
        Report("cannot read the rows of " + args[1]);
        return false;
    }
    return WriteOut(rows, args.size() > 2 ? args[2] : std::string());
}

// Waits until the list holds COUNT rows and prints the milliseconds since the last wait-window
// found its window (else since the program started, else since the step began): a long load or
// refresh, timed from outside.
bool StepTimeRows(const Args& args, Session& session) {
    const DWORD begin = session.markTick  ? session.markTick
                        : session.process ? session.startTick
                                          : GetTickCount();
    const int wanted = static_cast<int>(Number(args[2]));
    for (;;) {
        HWND top = FindTopWindow(args[0], session.processId, true);
        HWND list = top ? FindControl(top, args[1]) : nullptr;
        if (list && ListRowCount(list) == wanted)
            return WriteOut(std::to_string(GetTickCount() - begin) + "\n", {});
        if (GetTickCount() - begin >= Number(args[3])) {
            Report(args[1] + " did not hold " + args[2] + " rows within " + args[3] + " ms");
            return false;
        }
        Sleep(1);
    }
}

// Opens a file for reading, sharing neither writing nor deleting, until the driver ends: another
// program cannot replace it meanwhile.
bool StepHoldFile(const Args& args, Session&) {
    HANDLE file = CreateFileA(args[0].c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        Report("cannot open " + args[0]);
        return false;
    }
    return true;
}

// Another program holding the clipboard: it stays open until the driver ends.
bool StepHoldClipboard(const Args&, Session&) {
    if (!OpenClipboard(nullptr)) {
        Report("cannot open the clipboard");
        return false;
    }
    return true;
}

// Waits until no window of that name is visible any more (a dialog that closes itself).
bool StepWaitUnseen(const Args& args, Session& session) {
    DWORD start = GetTickCount();
    while (FindTopWindow(args[0], session.processId, true)) {
        if (GetTickCount() - start >= Number(args[1])) {
            Report("window \"" + args[0] + "\" still shown after " + args[1] + " ms");
            return false;
        }
        Sleep(10);
    }
    return true;
}

// Waits until row ROW of a list reads TEXT in its first column: the effect of a posted key.
bool StepWaitRow(const Args& args, Session& session) {
    HWND list = RequireControl(args, session);
    if (!list)
        return false;
    const std::size_t wanted = Number(args[2]);
    const DWORD start = GetTickCount();
    std::string title;
    for (;;) {
        std::string rows;
        if (ReadListRows(list, rows)) {
            std::size_t begin = 0;
            for (std::size_t row = 0; row < wanted && begin != std::string::npos; ++row) {
                begin = rows.find('\n', begin);
                begin = begin == std::string::npos ? begin : begin + 1;
            }
            // A list view's row is its title up to the first tab; a list box's the whole line.
            title = begin == std::string::npos
                        ? std::string()
                        : rows.substr(begin, rows.find_first_of("\t\n", begin) - begin);
            if (begin != std::string::npos && title == args[3])
                return true;
        }
        if (GetTickCount() - start >= Number(args[4])) {
            Report("row " + args[2] + " reads \"" + title + "\", not \"" + args[3] + "\"");
            return false;
        }
        Sleep(10);
    }
}

// The overlay a list row carries, such as the editor's mark of a row with a problem.
bool StepOverlay(const Args& args, Session& session) {
    HWND list = RequireControl(args, session);
    if (!list)
        return false;
    const int overlay = ListRowOverlay(list, static_cast<int>(Number(args[2])));
    if (overlay == static_cast<int>(Number(args[3])))
        return true;
    Report("row " + args[2] + " of " + args[1] + " carries overlay " + std::to_string(overlay) +
           ", not " + args[3]);
    return false;
}

// Waits until a control's text holds TEXT: the effect of a posted press on a long text.
bool StepWaitContains(const Args& args, Session& session) {
    const DWORD start = GetTickCount();
    std::string text;
    for (;;) {
        HWND top = FindTopWindow(args[0], session.processId, true);
        HWND control = top ? FindControl(top, args[1]) : nullptr;
        if (control && ReadWindowText(control, text) && text.find(args[2]) != std::string::npos)
            return true;
        if (GetTickCount() - start >= Number(args[3])) {
            Report(args[1] + " of \"" + args[0] + "\" did not hold \"" + args[2] + "\" within " +
                   args[3] + " ms");
            return false;
        }
        Sleep(10);
    }
}

// Backslash-n stands for CR LF in the texts a step is given.
std::string WithLineBreaks(const std::string& given) {
    std::string text;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == '\\' && i + 1 < given.size() && given[i + 1] == 'n') {
            text += "\r\n";
            ++i;
        } else {
            text += given[i];
        }
    }
    return text;
}

// Replaces a control's text, as a paste of the whole text would.
bool StepSetText(const Args& args, Session& session) {
    HWND control = RequireControl(args, session);
    if (!control)
        return false;
    const std::string text = WithLineBreaks(args[2]);
    DWORD_PTR done = 0;
    if (SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                            SMTO_NORMAL, 60000, &done) &&
        done)
        return true;
    Report("cannot set the text of " + args[1]);
    return false;
}

// Waits until one part of a status bar reads a text.
bool StepWaitPart(const Args& args, Session& session) {
    const DWORD start = GetTickCount();
    std::string text;
    for (;;) {
        HWND top = FindTopWindow(args[0], session.processId, true);
        HWND bar = top ? FindControl(top, args[1]) : nullptr;
        if (bar && ReadStatusPart(bar, static_cast<int>(Number(args[2])), text) && text == args[3])
            return true;
        if (GetTickCount() - start >= Number(args[4])) {
            Report("part " + args[2] + " of " + args[1] + " did not read \"" + args[3] +
                   "\" within " + args[4] + " ms (last \"" + text + "\")");
            return false;
        }
        Sleep(10);
    }
}

// Puts plain text on the clipboard as another program would, and nothing else.
bool StepSetClipboard(const Args& args, Session&) {
    const std::string text = WithLineBreaks(args[0]);
    if (!OpenClipboard(nullptr)) {
        Report("cannot open the clipboard");
        return false;
    }
    bool ok = EmptyClipboard() != 0;
    HGLOBAL block = ok ? GlobalAlloc(GMEM_MOVEABLE, text.size() + 1) : nullptr;
    if (void* target = block ? GlobalLock(block) : nullptr) {
        CopyMemory(target, text.c_str(), text.size() + 1);
        GlobalUnlock(block);
        ok = SetClipboardData(CF_TEXT, block) != nullptr;
        if (!ok)
            GlobalFree(block);
    } else {
        ok = false;
    }
    CloseClipboard();
    if (!ok)
        Report("cannot put text on the clipboard");
    return ok;
}

// The clipboard's plain text; nothing when it cannot be opened.
std::optional<std::string> ClipboardPlainText() {
    if (!OpenClipboard(nullptr))
        return std::nullopt;
    std::string text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
            text.assign(bytes, strnlen(bytes, GlobalSize(data)));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Waits until the clipboard's plain text reads a text. The clipboard is opened only when its
// sequence number moved: a program that copies does not retry when the driver holds it open.
bool StepWaitClipboard(const Args& args, Session&) {
    const std::string wanted = WithLineBreaks(args[0]);
    const DWORD start = GetTickCount();
    DWORD seen = GetClipboardSequenceNumber();
    std::optional<std::string> text = ClipboardPlainText();
    for (;;) {
        if (text && *text == wanted)
            return true;
        if (GetTickCount() - start >= Number(args[1])) {
            Report("the clipboard did not read \"" + args[0] + "\" within " + args[1] +
                   " ms (last \"" + text.value_or("") + "\")");
            return false;
        }
        Sleep(20);
        if (const DWORD now = GetClipboardSequenceNumber(); now != seen || !text) {
            seen = now;
            text = ClipboardPlainText();
        }
    }
}

// Waits until an edit control's selection runs from START to END (in characters).
bool StepWaitSelection(const Args& args, Session& session) {
    const DWORD start = GetTickCount();
    DWORD_PTR selection = 0;
    for (;;) {
        HWND top = FindTopWindow(args[0], session.processId, true);
        HWND control = top ? FindControl(top, args[1]) : nullptr;
        if (control &&
            SendMessageTimeoutA(control, EM_GETSEL, 0, 0, SMTO_NORMAL, 60000, &selection) &&
            LOWORD(selection) == Number(args[2]) && HIWORD(selection) == Number(args[3]))
            return true;
        if (GetTickCount() - start >= Number(args[4])) {
            Report(args[1] + " did not select " + args[2] + " to " + args[3] + " within " +
                   args[4] + " ms (last " + std::to_string(LOWORD(selection)) + " to " +
                   std::to_string(HIWORD(selection)) + ")");
            return false;
        }
        Sleep(10);
    }
}

// Opens a menu of a window's menu bar by its underlined letter, as Alt and the letter would.
bool StepMenu(const Args& args, Session& session) {
    HWND top = RequireTop(args[0], session);
    if (!top || args[1].size() != 1) {
        Report("no window or no menu letter " + args[1]);
        return false;
    }
    return PostMessageA(top, WM_SYSCOMMAND, SC_KEYMENU, static_cast<unsigned char>(args[1][0])) !=
           0;
}

// Waits until a control of a window has the keyboard focus of its thread.
bool StepWaitFocus(const Args& args, Session& session) {
    const DWORD start = GetTickCount();
    for (;;) {
        HWND top = FindTopWindow(args[0], session.processId, true);
        HWND control = top ? FindControl(top, args[1]) : nullptr;
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (control && GetGUIThreadInfo(GetWindowThreadProcessId(control, nullptr), &info) &&
            info.hwndFocus == control)
            return true;
        if (GetTickCount() - start >= Number(args[2])) {
            Report(args[1] + " of \"" + args[0] + "\" did not get the focus within " + args[2] +
                   " ms");
            return false;
        }
        Sleep(10);
    }
}

bool StepSelect(const Args& args, Session& session) {
    HWND list = RequireControl(args, session);
    if (list && SelectListRow(list, static_cast<int>(Number(args[2]))))
        return true;
    Report("cannot select row " + args[2] + " of " + args[1]);
    return false;
}

// A menu or tool-bar command of the editor, posted as its menu would send it.
bool StepCommand(const Args& args, Session& session) {
    HWND top = RequireTop(args[0], session);
    std::optional<int> id = EditorCommandId(args[1]);
    DWORD number = 0;
    if (!id && !args[1].empty() && args[1].find_first_not_of("0123456789") == std::string::npos)
        number = Number(args[1]);
    if (!top || (!id && number == 0)) {
        Report("no command " + args[1]);
        return false;
    }
    return PostMessageA(top, WM_COMMAND, MAKEWPARAM(id ? *id : number, 0), 0) != 0;
}

// A key pressed in a control: the key down and up as the keyboard would post them.
bool StepKey(const Args& args, Session& session) {
    HWND control = RequireControl(args, session);
    if (!control)
        return false;
    const WPARAM key = Number(args[2]);
    return PostMessageA(control, WM_KEYDOWN, key, 1) != 0 &&
           PostMessageA(control, WM_KEYUP, key, 0xC0000001) != 0;
}

const Step Steps[] = {
    {"rows", 2, 3, StepRows},
    {"wait-unseen", 2, 2, StepWaitUnseen},
    {"hold-file", 1, 1, StepHoldFile},
    {"hold-clipboard", 0, 0, StepHoldClipboard},
    {"time-rows", 4, 4, StepTimeRows},
    {"command", 2, 2, StepCommand},
    {"select", 3, 3, StepSelect},
    {"wait-part", 5, 5, StepWaitPart},
    {"set-clipboard", 1, 1, StepSetClipboard},
    {"wait-clipboard", 2, 2, StepWaitClipboard},
    {"wait-focus", 3, 3, StepWaitFocus},
    {"menu", 2, 2, StepMenu},
    {"wait-selection", 5, 5, StepWaitSelection},
    {"set-text", 3, 3, StepSetText},
    {"wait-row", 5, 5, StepWaitRow},
    {"overlay", 4, 4, StepOverlay},
    {"wait-contains", 4, 4, StepWaitContains},
    {"key", 3, 3, StepKey},
    {"start", 1, SIZE_MAX, StepStart},
    {"wait-window", 2, 2, StepWaitWindow},
    {"wait-shown", 3, 3, StepWaitShown},
    {"visible", 1, 1, StepVisible},
    {"hidden", 1, 1, StepHidden},
    {"text", 2, 3, StepText},
    {"expect-text", 3, 3, StepExpectText},
    {"enabled", 2, 2, [](const Args& a, Session& s) { return StepEnabled(a, s, true); }},
    {"disabled", 2, 2, [](const Args& a, Session& s) { return StepEnabled(a, s, false); }},
    {"wait-enabled", 3, 3, [](const Args& a, Session& s) { return StepWaitEnabled(a, s, true); }},
    {"wait-disabled", 3, 3, [](const Args& a, Session& s) { return StepWaitEnabled(a, s, false); }},
    {"control-visible", 2, 2,
     [](const Args& a, Session& s) { return StepControlShown(a, s, true); }},
    {"control-hidden", 2, 2,
     [](const Args& a, Session& s) { return StepControlShown(a, s, false); }},
    {"wait-text", 4, 4, StepWaitText},
    {"wait-window-unseen", 3, 3, StepWaitWindowUnseen},
    {"open-window", 1, 1, StepOpenWindow},
    {"wait-closed", 2, 2, StepWaitClosed},
    {"own-text", 1, 2, StepOwnText},
    {"click", 2, 2, StepClick},
    {"check", 3, 3, StepCheck},
    {"close", 1, 1, StepClose},
    {"wait-exit", 1, 1, StepWaitExit},
    {"terminate", 0, 0, StepTerminate},
    {"wait-gone", 2, 2, StepWaitGone},
    {"none", 1, 1, StepNone},
    {"kill", 1, 1, StepKill},
    {"names", 0, 0, StepNames},
    {"sleep", 1, 1, StepSleep},
    {"no-crash-dialog", 0, 0, StepNoCrashDialog},
    {"hold", 1, 1, StepHold},
};

const Step* FindStep(const std::string& name) {
    for (const auto& step : Steps) {
        if (name == step.name)
            return &step;
    }
    return nullptr;
}

int Usage() {
    std::fputs(
        "usage: qvdriver STEP [+ STEP]...\n"
        "  start EXE [ARG]...          start a program\n"
        "  wait-window WINDOW MS       wait until WINDOW is visible\n"
        "  wait-shown WINDOW CONTROL MS  wait until a control is visible\n"
        "  wait-window-unseen WINDOW MS OTHER  wait for WINDOW; fails if OTHER shows\n"
        "  wait-text WINDOW CONTROL TEXT MS  wait until a control reads TEXT\n"
        "  visible WINDOW | hidden WINDOW\n"
        "  text WINDOW CONTROL [FILE]  the control's text, raw, to FILE or stdout\n"
        "  expect-text WINDOW CONTROL TEXT\n"
        "  enabled WINDOW CONTROL | disabled WINDOW CONTROL\n"
        "  wait-enabled WINDOW CONTROL MS | wait-disabled WINDOW CONTROL MS\n"
        "  control-visible WINDOW CONTROL | control-hidden WINDOW CONTROL\n"
        "  click WINDOW CONTROL        press a button (fails when disabled or hidden)\n"
        "  check WINDOW CONTROL 0|1    tick or clear a check box\n"
        "  wait-unseen WINDOW MS       wait until no window WINDOW is visible\n"
        "  hold-file PATH              keep PATH open, unshared, until the driver ends\n"
        "  hold-clipboard              keep the clipboard open until the driver ends\n"
        "  rows WINDOW LIST [FILE]     a list view's rows, columns separated by TAB\n"
        "  time-rows WINDOW LIST N MS  wait for N rows; print the ms since the last\n"
        "                              wait-window (else since the start)\n"
        "  command WINDOW NAME         post the editor's menu command NAME (or a number)\n"
        "  wait-part WINDOW BAR N TEXT MS  wait until part N of a status bar reads TEXT\n"
        "  wait-focus WINDOW CONTROL MS  wait until CONTROL has its thread's focus\n"
        "  menu WINDOW LETTER          open the menu bar's menu of that underlined letter\n"
        "  wait-selection WINDOW EDIT START END MS  wait for an edit box's selection\n"
        "  set-clipboard TEXT          put TEXT (\\n for CR LF) on the clipboard as plain text\n"
        "  wait-clipboard TEXT MS      wait until the clipboard's plain text reads TEXT\n"
        "  select WINDOW LIST ROW      select and focus one row of a list view\n"
        "  set-text WINDOW CONTROL TEXT  replace a control's text (\\n for a line end)\n"
        "  wait-row WINDOW LIST ROW TITLE MS  wait until that row's title reads TITLE\n"
        "  key WINDOW CONTROL VK       post a key (a virtual-key number) to a control\n"
        "  close WINDOW                ask the window to close\n"
        "  wait-exit MS                wait for the started program; fails on a crash\n"
        "  terminate                   end the started program\n"
        "  wait-gone IMAGE MS | none IMAGE | kill PID\n"
        "  names                       computer and user names, Windows and temporary folders\n"
        "  sleep MS | no-crash-dialog\n"
        "  hold MS                     stay on the desktop, keeping Wine's virtual desktop\n"
        "  open-window TITLE           open a window of the driver's own, with an edit\n"
        "  wait-closed TITLE MS        wait until that window has been closed\n"
        "  own-text TITLE [FILE]       the text of that window's edit control\n"
        "WINDOW is an exact title or class=NAME; CONTROL a name from the interpreter's\n"
        "or the editor's control IDs (LoadingAppName, ScriptList, ...), MessageText, OK, a\n"
        "number or class=NAME.\n",
        stderr);
    return 2;
}

} // namespace
} // namespace qv::e2e

int main(int argc, char** argv) {
    using namespace qv::e2e;
    // Wine prints nothing of a crash with its debug channels off: say it, so that a failed
    // scenario never ends without a reason.
    SetUnhandledExceptionFilter([](EXCEPTION_POINTERS* info) -> LONG {
        char text[96];
        std::snprintf(text, sizeof text, "crashed: exception 0x%08lX at %p",
                      static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                      info->ExceptionRecord->ExceptionAddress);
        Report(text);
        return EXCEPTION_EXECUTE_HANDLER;
    });
    std::vector<std::pair<const Step*, Args>> chain;
    Args current;
    auto flush = [&]() -> bool {
        if (current.empty())
            return false;
        const Step* step = FindStep(current.front());
        Args args(current.begin() + 1, current.end());
        if (!step || args.size() < step->minArgs || args.size() > step->maxArgs)
            return false;
        chain.emplace_back(step, std::move(args));
        current.clear();
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "+") {
            if (!flush())
                return Usage();
        } else {
            current.emplace_back(argv[i]);
        }
    }
    if (!flush())
        return Usage();

    Session session;
    for (const auto& [step, args] : chain) {
        if (step->run(args, session))
            continue;
        Report(std::string("step \"") + step->name + "\" failed");
        if (session.process && WaitForSingleObject(session.process, 0) == WAIT_TIMEOUT) {
            Report("terminating the started program");
            TerminateProcess(session.process, 1);
            WaitForSingleObject(session.process, 5000);
        }
        return 1;
    }
    return 0;
}
