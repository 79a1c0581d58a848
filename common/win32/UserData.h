#pragma once
// The programs' own folder in the user's profile, where a standard user may always write: the
// interpreter keeps its run log and the user's run-once record there, and the editor reads the
// log from there and writes its own.
#include <string>

namespace qv::win32 {

// %LOCALAPPDATA%\Quorvel\, with its backslash; empty when the system names no such folder.
std::string UserDataFolder();

// The interpreter's run log, %LOCALAPPDATA%\Quorvel\qvrun.log; empty without that folder.
std::string RunLogPath();

// The editor's log of the failures it showed, %LOCALAPPDATA%\Quorvel\qvdev.log.
std::string EditorLogPath();

// Appends one line, with the local date and time in front, to a log in that folder; a log that
// cannot be written is not written.
void AppendLogLine(const std::string& path, const std::string& text);

// Creates every missing folder level above `filePath`; levels that exist are no error.
void CreateFolderLevels(const std::string& filePath);

} // namespace qv::win32
