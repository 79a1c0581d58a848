/*
 * Maps a Shortcut's properties to and from the ShellLink helpers, returning failures as values
 * rather than throwing.
 */
#include "editor/win32/services/Shortcut.h"

#include "common/win32/ShellLink.h"

#include <shobjidl.h>

#include <exception>

namespace qv::win32 {

void Shortcut::Read() {
    // A link that fails to load yields a default ShellLinkInfo, so every property is reset and no
    // value from an earlier Read survives.
    const ShellLinkInfo info = ReadShellLink(LinkName, SLGP_UNCPRIORITY).value_or(ShellLinkInfo{});
    PathName = info.path;
    Arguments = info.arguments;
    Discription = info.description;
    WorkingDirectory = info.workingDirectory;
    IconLocation = info.iconLocation;
    IconIndex = info.iconIndex;
    ShowCmd = info.showCommand;
    HotKey = info.hotKey;
}

Result<std::string> Shortcut::Write() const {
    // Exceptions from CreateShellLink become a Win32Error that carries their message, so callers
    // deal only with a Result.
    try {
        return CreateShellLink(PathName, Discription, ShellFolder);
    } catch (const std::exception& error) {
        return Win32Error{error.what()};
    }
}

} // namespace qv::win32
