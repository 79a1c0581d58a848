/*
 * Wraps the shell's folder lookup so callers get a trimmed path ending in a backslash, or nothing
 * for a missing or blank folder.
 */
#include "editor/core/installation/InstallPorts.h"

#include "interpreter/logic/OpsPaths.h"
#include "language/Text.h"

namespace qv::editor {

std::optional<std::string> ShellFolder(ShellPort& shell, std::string_view name) {
    const std::optional<std::string> path = shell.FolderPath(std::string(name));
    if (!path || Trim(*path).empty())
        return std::nullopt;
    return logic::WithTrailingBackslash(Trim(*path));
}

} // namespace qv::editor
