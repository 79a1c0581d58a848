#pragma once
// The event source "Quorvel" of the Application log, under which qvrun.exe reports its runs: the
// installation registers it with qvrun.exe as the message file (Event Viewer then shows the
// texts of its message table), and the uninstaller takes it out.
#include "editor/core/installation/InstallEffects.h"

#include <string_view>
#include <vector>

namespace qv::editor {

inline constexpr std::string_view EventSourceKeyPath =
    "SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\Quorvel";
// Information, warning and error events.
inline constexpr std::uint32_t EventTypesSupported = 7;

inline RegistryKey EventSourceKey() {
    return {RegistryRoot::LocalMachine, std::string(EventSourceKeyPath)};
}

// The two values that register the source, for the interpreter in `programFolder` (ending in
// "\").
std::vector<InstallEffect> EventSourceEffects(std::string_view programFolder);

} // namespace qv::editor
