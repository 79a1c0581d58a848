#pragma once
// The two script file types: .qvs opens in the editor, .qvc runs in the interpreter
// (SetFileClick), and their removal by the uninstaller. They are machine-wide, so they are
// written to and read from the machine's own classes key: the merged classes root would show an
// elevated program the elevating account's own types first.
#include "editor/core/installation/InstallEffects.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv::editor {

inline constexpr std::string_view AssociationsSetText = "Associations are now set.";
inline constexpr std::string_view AssociationsFailedText =
    "The file associations could not be set.";

// HKEY_LOCAL_MACHINE\Software\Classes\ + path.
RegistryKey ClassesKey(std::string path);

struct FileTypeKey {
    std::string path;  // below the classes key
    std::string value; // its default value
};

// The eight keys in the order they are written, for the editor at `editorPath` (the
// interpreter is expected in the same folder).
std::vector<FileTypeKey> FileTypeKeys(std::string_view editorPath);

// Writing the eight keys, then telling the shell.
std::vector<InstallEffect> FileTypeEffects(std::string_view editorPath);

struct FileTypesOutcome {
    std::vector<EffectFailure> failures;
    // What the dialog shows afterwards: nothing under /install; "Associations are now set." as
    // information when everything was written; otherwise AssociationsFailedText and the
    // failures as an error.
    std::string message;
    bool error = false;
};

// SetFileClick, for the editor program the ports describe.
FileTypesOutcome SetFileTypes(InstallPorts ports, bool installStart);

// What the uninstaller takes out: each type only while its open command still names the
// editor or interpreter at `editorPath`'s folder, so another program's association survives;
// of an extension key only this system's default value, and the key when nothing else is left;
// then the shell is told, so that no stale icons stay.
std::vector<InstallEffect> FileTypeRemovalEffects(RegistryPort& registry,
                                                  std::string_view editorPath);

} // namespace qv::editor
