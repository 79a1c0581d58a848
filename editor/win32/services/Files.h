#pragma once
// The file questions and removals that the editor's document and the installation share.
#include "language/CompiledScript.h"

#include <string>

namespace qv::win32 {

// True when `path` names an existing file (not a folder).
bool IsExistingFile(const std::string& path);

// Deletes a file; the error names it and carries the system's message.
FileResult RemoveFile(const std::string& path);

} // namespace qv::win32
