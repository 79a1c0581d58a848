/*
 * Implements the editor's dialog ports with Windows calls, one thin wrapper per question the
 * dialogs ask. Locale texts come from the user's default locale. Drive names come from the network
 * connection or the volume label. The path history is stored per user as a count plus one string
 * value per entry, named Path1, Path2 and so on. Loading reads up to the stored count, and saving
 * writes every entry before updating the count.
 */
#include "editor/win32/services/DialogServices.h"

#include "common/win32/Registry.h"
#include "common/win32/Utf16.h"
#include "editor/win32/services/EditorServices.h"
#include "editor/win32/services/Files.h"
#include "editor/win32/services/Shortcut.h"

#include <windows.h>

#include <winnetwk.h>

namespace qv::win32 {
namespace {

std::string LocaleText(LCTYPE what) {
    char text[128] = {};
    // The returned length counts the ending zero. A failure gives 0 and an empty locale text gives
    // 1, and both yield an empty string.
    const int length = ::GetLocaleInfoA(LOCALE_USER_DEFAULT, what, text, sizeof(text));
    return length > 1 ? std::string(text, static_cast<std::size_t>(length - 1)) : std::string();
}

constexpr const char* HistoryKey = "Path History";
constexpr const char* HistoryCount = "Count";

std::string HistoryValue(std::size_t index) {
    // Value names start at 1: index 0 is "Path1".
    return "Path" + std::to_string(index + 1);
}

} // namespace

bool Win32PathProbe::IsFile(const std::string& path) {
    return IsExistingFile(path);
}

bool Win32PathProbe::IsFolder(const std::string& path) {
    // A path that cannot be queried is not a folder.
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<editor::LinkTarget> ShortcutLinks::ReadLink(const std::string& path) {
    Shortcut link;
    link.LinkName = path;
    link.Read();
    // A shortcut that yields no target path is treated as unreadable.
    if (link.PathName.empty()) {
        return std::nullopt;
    }
    return editor::LinkTarget{link.PathName, link.Arguments, link.ShowCmd};
}

std::vector<std::string> Win32WindowLister::TopLevelTitles() {
    constexpr int TitleLength = 255;
    // A bound on the walk, should the z-order change under it into a loop.
    constexpr int MaximumWindows = 10000;
    std::vector<std::string> titles;
    int walked = 0;
    // Walks the z-order from the topmost window down, skipping windows with empty titles.
    for (HWND window = ::GetTopWindow(nullptr); window != nullptr && walked < MaximumWindows;
         window = ::GetWindow(window, GW_HWNDNEXT), ++walked) {
        if (std::string title = WindowTitle(window, TitleLength); !title.empty()) {
            titles.push_back(std::move(title));
        }
    }
    return titles;
}

logic::CivilDate Win32Dates::Today() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

std::string Win32Dates::ShortDateFormat() {
    return LocaleText(LOCALE_SSHORTDATE);
}

std::string Win32Dates::LongMonthName(int month) {
    // `month` runs from 1 to 12, mapping 1 to LOCALE_SMONTHNAME1.
    return LocaleText(static_cast<LCTYPE>(LOCALE_SMONTHNAME1 + month - 1));
}

std::string Win32Wallpaper::SavedWallpaper() {
    char path[256] = {};
    ::GetProfileStringA("DESKTOP", "WallPaper", "", path, sizeof(path));
    return path;
}

void Win32Wallpaper::ShowWallpaper(const std::string& path) {
    // Broadcast without SPIF_UPDATEINIFILE: the user's stored setting stays as it is.
    ::SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, const_cast<char*>(path.c_str()),
                            SPIF_SENDCHANGE);
}

std::vector<editor::DriveInUse> Win32Drives::DrivesInUse() {
    std::vector<editor::DriveInUse> drives;
    // An empty floppy or card reader must not ask the user to insert a disk.
    const UINT errorMode = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    const DWORD letters = ::GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        // Bit i stands for drive letter 'A' + i, so bit 2 is C.
        if ((letters & (1u << i)) == 0) {
            continue;
        }
        const char letter = static_cast<char>('A' + i);
        const std::string device = std::string(1, letter) + ":";
        const std::string root = device + "\\";
        char name[MAX_PATH] = {};
        DWORD length = sizeof(name);
        // Network drives are named by their connection path, other drives by their volume label.
        // If the lookup fails, the drive is still listed, as "C: ".
        if (::GetDriveTypeA(root.c_str()) == DRIVE_REMOTE) {
            if (::WNetGetConnectionA(device.c_str(), name, &length) != NO_ERROR) {
                name[0] = '\0';
            }
        } else if (::GetVolumeInformationA(root.c_str(), name, sizeof(name), nullptr, nullptr,
                                           nullptr, nullptr, 0) == FALSE) {
            name[0] = '\0';
        }
        drives.push_back({letter, device + " " + name});
    }
    ::SetErrorMode(errorMode);
    return drives;
}

std::vector<std::string> RegistryPathHistory::LoadPathHistory() {
    const RegistryKey key = RegistryKey(HKEY_CURRENT_USER, DeveloperKeyPath).SubKey(HistoryKey);
    std::vector<std::string> paths;
    // A missing count gives an empty list. Missing values are skipped, so the list can be shorter
    // than the count.
    const std::uint32_t count = key.ReadDword(HistoryCount).value_or(0);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (std::optional<std::string> path = key.ReadString(HistoryValue(i))) {
            paths.push_back(std::move(*path));
        }
    }
    return paths;
}

void RegistryPathHistory::SavePathHistory(const std::vector<std::string>& paths) {
    const RegistryKey key = RegistryKey(HKEY_CURRENT_USER, DeveloperKeyPath).SubKey(HistoryKey);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        key.WriteString(HistoryValue(i), paths[i]);
    }
    // Written after the values; entries left beyond a smaller count stay stored but are never
    // read.
    key.WriteDword(HistoryCount, static_cast<std::uint32_t>(paths.size()));
}

} // namespace qv::win32
