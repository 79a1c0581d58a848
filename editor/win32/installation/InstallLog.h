#pragma once
// The installation log of the quiet installation and removal: %ProgramData%\Quorvel\install.log,
// machine-wide, where a deployment tool's administrator looks when an exit code was not 0.
#include <optional>
#include <string>
#include <vector>

namespace qv::win32 {

std::string InstallLogPath();

// Appends the lines, each after a time stamp; false when the log could not be written.
bool AppendInstallLog(const std::vector<std::string>& lines);

// The program's arguments as the system splits its command line, in UTF-8.
std::vector<std::string> CommandArguments();

// "qvdev.exe /install /quiet": the install start's steps without a window, the help topic or
// the wizard. Nothing when the command line asks for something else; otherwise the exit code.
std::optional<int> QuietInstallStart();

} // namespace qv::win32
