/*
 * Starts, waits for, finds and ends Windows processes for end-to-end tests, and checks whether a
 * file is a 64-bit Windows program. StartProgram joins the arguments into one command line through
 * QuoteArgument and stores the new process's handle and id in the Session. WaitProcess then reads
 * that handle back. ImageProblem reads the DOS and PE headers to explain a program that cannot
 * start. ProcessesNamed and TerminateById work by process id, so they can also reach processes the
 * session did not start.
 */
#include "Driver.h"

#include <tlhelp32.h>

#include <cstdio>

namespace qv::e2e {
namespace {

bool SameNameIgnoringCase(const char* a, const std::string& b) {
    return lstrcmpiA(a, b.c_str()) == 0;
}

} // namespace

std::string QuoteArgument(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    // The rules of CommandLineToArgvW: backslashes double only before a quote.
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"')
            quoted.append(backslashes * 2 + 1, '\\');
        else
            quoted.append(backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Trailing backslashes come right before the closing quote, so they are doubled to keep that
    // quote from being escaped.
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return quoted;
}

std::string ImageProblem(const std::string& program) {
    HANDLE file = CreateFileA(program.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ""; // not a file we can read: CreateProcess gives the reason
    unsigned char dos[64]{};
    unsigned char pe[6]{};
    DWORD got = 0;
    bool read = ReadFile(file, dos, sizeof dos, &got, nullptr) && got == sizeof dos;
    if (read) {
        // Bytes 60 to 63 of the DOS header hold, little-endian, the file offset of the PE
        // signature.
        LONG offset = static_cast<LONG>(dos[60] | dos[61] << 8 | dos[62] << 16 | dos[63] << 24);
        read = SetFilePointer(file, offset, nullptr, FILE_BEGIN) != INVALID_SET_FILE_POINTER &&
               ReadFile(file, pe, sizeof pe, &got, nullptr) && got == sizeof pe;
    }
    CloseHandle(file);
    // A good image starts with "MZ", and at that offset it has "PE" followed by two zero bytes.
    if (!read || dos[0] != 'M' || dos[1] != 'Z' || pe[0] != 'P' || pe[1] != 'E' || pe[2] != 0 ||
        pe[3] != 0)
        return "not a Windows program";
    // The two bytes after the signature are the machine field, read little-endian.
    unsigned machine = pe[4] | pe[5] << 8;
    if (machine != IMAGE_FILE_MACHINE_AMD64) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%04X", machine);
        return std::string("a program for another machine (") + hex +
               "), not a 64-bit one: it cannot start where the kernel runs no 32-bit programs";
    }
    return "";
}

bool StartProgram(const std::vector<std::string>& commandLine, Session& session) {
    std::string line;
    for (const auto& argument : commandLine) {
        if (!line.empty())
            line += ' ';
        line += QuoteArgument(argument);
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // The first argument is passed as the application name, so Windows does not search the path
    // for it. commandLine must not be empty. line.data() is passed because CreateProcessA may
    // write into the command-line buffer.
    if (!CreateProcessA(commandLine.front().c_str(), line.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &startup, &info))
        return false;
    // Only the process handle is kept. The session now owns it.
    CloseHandle(info.hThread);
    session.process = info.hProcess;
    session.processId = info.dwProcessId;
    return true;
}

bool WaitProcess(const Session& session, DWORD timeoutMs, DWORD& exitCode) {
    if (WaitForSingleObject(session.process, timeoutMs) != WAIT_OBJECT_0)
        return false;
    // Zero is preset so that a failed GetExitCodeProcess reports 0. A timeout or wait failure
    // leaves exitCode untouched and returns false.
    exitCode = 0;
    GetExitCodeProcess(session.process, &exitCode);
    return true;
}

std::vector<DWORD> ProcessesNamed(const std::string& imageName) {
    std::vector<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return ids;
    PROCESSENTRY32 entry{};
    // dwSize must be set before Process32First, or the walk fails.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
        // szExeFile holds only the executable's file name, compared without regard to case.
        if (SameNameIgnoringCase(entry.szExeFile, imageName))
            ids.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return ids;
}

bool TerminateById(DWORD processId) {
    // SYNCHRONIZE is what lets the wait below use this handle.
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
    if (!process)
        return false;
    bool ended = TerminateProcess(process, 1) != 0;
    // Waits up to 5 seconds so the process is usually gone on return. The result reports only
    // whether termination was requested successfully.
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
    return ended;
}

} // namespace qv::e2e
