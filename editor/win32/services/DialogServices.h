#pragma once
// The command dialogs' ports on Windows: what they ask of the machine (files and folders,
// shortcuts, the window list, the calendar, the wallpaper, the drives) and the network dialogs'
// path history under the editor's settings key.
#include "editor/core/dialogs/DateModel.h"
#include "editor/core/dialogs/DesktopModel.h"
#include "editor/core/dialogs/DialogPorts.h"
#include "editor/core/dialogs/MapDriveModel.h"
#include "editor/core/dialogs/RunProgramModel.h"

#include <optional>
#include <string>
#include <vector>

namespace qv::win32 {

class Win32PathProbe : public editor::PathProbe {
  public:
    bool IsFile(const std::string& path) override;
    bool IsFolder(const std::string& path) override;
};

// Reads shortcuts through the editor's shell-shortcut component.
class ShortcutLinks : public editor::LinkReader {
  public:
    std::optional<editor::LinkTarget> ReadLink(const std::string& path) override;
};

// The titles of the top-level windows for the window lists of the title and keystroke dialogs.
class Win32WindowLister : public editor::WindowLister {
  public:
    std::vector<std::string> TopLevelTitles() override;
};

// The editing machine's calendar and its locale's formats.
class Win32Dates : public editor::DatePort {
  public:
    logic::CivilDate Today() override;
    std::string ShortDateFormat() override;
    std::string LongMonthName(int month) override;
};

// The user's wallpaper: read from the profile settings, shown for the running logon only.
class Win32Wallpaper : public editor::WallpaperPort {
  public:
    std::string SavedWallpaper() override;
    void ShowWallpaper(const std::string& path) override;
};

// The machine's drives in use, as its drive list names them.
class Win32Drives : public editor::DrivePort {
  public:
    std::vector<editor::DriveInUse> DrivesInUse() override;
};

// PathLoc's entries, per user under the editor's settings key.
class RegistryPathHistory : public editor::PathHistoryStore {
  public:
    std::vector<std::string> LoadPathHistory() override;
    void SavePathHistory(const std::vector<std::string>& paths) override;
};

} // namespace qv::win32
