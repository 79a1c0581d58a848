/*
 * Keeps the main window's view settings as named values under one registry key. Load starts from
 * ViewSettings' defaults and replaces only the values that are present and plausible. Save writes
 * them back. Integers go through a signed 32-bit round trip, toolbar band ids are stored as one
 * space-separated string, and the five recent-file slots are rewritten on every save.
 */
#include "editor/win32/services/ViewSettings.h"

#include "editor/core/document/ScriptDocument.h"

#include <cstdint>
#include <sstream>

namespace qv::win32 {
namespace {

constexpr const char* Left = "Left";
constexpr const char* Top = "Top";
constexpr const char* Width = "Width";
constexpr const char* Height = "Height";
constexpr const char* Maximized = "Maximized";
constexpr const char* View = "View";
constexpr const char* ShowMainToolbar = "Show Main Toolbar";
constexpr const char* ShowMenuToolbar = "Show Menu Toolbar";
constexpr const char* PasteVisible = "Show Paste Button";
constexpr const char* ShowTips = "Show Tips";
constexpr const char* RecentPrefix = "Recent File ";
constexpr const char* Bands = "Toolbar Bands";
constexpr const char* BandRows = "Toolbar Rows";
// A frame smaller than this, or further out, is not a window anyone could use.
constexpr int MinimumFrame = 100;
constexpr int FarOut = 100000;

std::optional<int> ReadInt(const RegistryKey& key, const char* name) {
    const std::optional<std::uint32_t> value = key.ReadDword(name);
    if (!value) {
        return std::nullopt;
    }
    // The DWORD is read back as a signed 32-bit value, so a negative coordinate survives the round
    // trip: 0xFFFFF880 becomes -1920, a window on a monitor left of the primary.
    return static_cast<int>(static_cast<std::int32_t>(*value));
}

void ReadFlag(const RegistryKey& key, const char* name, bool& flag) {
    // A missing value leaves the flag at its default.
    if (const std::optional<std::uint32_t> value = key.ReadDword(name)) {
        flag = *value != 0;
    }
}

void WriteInt(const RegistryKey& key, const char* name, int value) {
    key.WriteDword(name, static_cast<std::uint32_t>(static_cast<std::int32_t>(value)));
}

std::optional<RECT> ReadFrame(const RegistryKey& key) {
    const std::optional<int> left = ReadInt(key, Left);
    const std::optional<int> top = ReadInt(key, Top);
    const std::optional<int> width = ReadInt(key, Width);
    const std::optional<int> height = ReadInt(key, Height);
    // All four values must exist and be in range, or the whole frame is dropped. A width of 80 is
    // refused, and so is a left edge of 200000, while a left edge of -1920 with a width of 800 is
    // kept.
    if (!left || !top || !width || !height || *width < MinimumFrame || *height < MinimumFrame ||
        *width > FarOut || *height > FarOut || *left < -FarOut || *left > FarOut ||
        *top < -FarOut || *top > FarOut) {
        return std::nullopt;
    }
    // The key stores a size, but the frame is an edge rectangle: left 10 with width 800 gives
    // right 810.
    return RECT{*left, *top, *left + *width, *top + *height};
}

} // namespace

ViewSettings SettingsStore::Load() const {
    ViewSettings settings;
    settings.frame = ReadFrame(key_);
    ReadFlag(key_, Maximized, settings.maximized);
    settings.currentFile =
        key_.ReadString(std::string(editor::CurrentFileSetting)).value_or(std::string());
    // A stored view outside 0 to 2 keeps the default rather than being cast into the enumeration.
    if (const std::optional<int> view = ReadInt(key_, View); view && *view >= 0 && *view <= 2) {
        settings.view = static_cast<ScriptView>(*view);
    }
    ReadFlag(key_, ShowMainToolbar, settings.showMainToolbar);
    ReadFlag(key_, ShowMenuToolbar, settings.showMenuToolbar);
    ReadFlag(key_, PasteVisible, settings.pasteVisible);
    ReadFlag(key_, ShowTips, settings.showTips);
    for (int i = 1; i <= 5; ++i) {
        // Empty or missing slots are skipped, so later entries move up: with only slots 1 and 3
        // set, the list holds two paths.
        if (std::optional<std::string> path = key_.ReadString(RecentPrefix + std::to_string(i));
            path && !path->empty()) {
            settings.recentFiles.push_back(std::move(*path));
        }
    }
    if (const std::optional<std::string> bands = key_.ReadString(Bands)) {
        std::istringstream in(*bands);
        int id = 0;
        // Reading stops at the first token that is not a number, keeping the ids read before it.
        while (in >> id) {
            settings.bandOrder.push_back(id);
        }
    }
    ReadFlag(key_, BandRows, settings.bandsOnTwoRows);
    return settings;
}

void SettingsStore::Save(const ViewSettings& settings) const {
    // Without a frame, the four stored values are left as they were.
    if (settings.frame) {
        const RECT& frame = *settings.frame;
        WriteInt(key_, Left, frame.left);
        WriteInt(key_, Top, frame.top);
        WriteInt(key_, Width, frame.right - frame.left);
        WriteInt(key_, Height, frame.bottom - frame.top);
    }
    WriteInt(key_, Maximized, settings.maximized ? 1 : 0);
    // An empty current file does not erase the one stored earlier.
    if (!settings.currentFile.empty()) {
        key_.WriteString(std::string(editor::CurrentFileSetting), settings.currentFile);
    }
    WriteInt(key_, View, static_cast<int>(settings.view));
    WriteInt(key_, ShowMainToolbar, settings.showMainToolbar ? 1 : 0);
    WriteInt(key_, ShowMenuToolbar, settings.showMenuToolbar ? 1 : 0);
    WriteInt(key_, PasteVisible, settings.pasteVisible ? 1 : 0);
    WriteInt(key_, ShowTips, settings.showTips ? 1 : 0);
    // Slots past the list's end are deleted, so stale paths do not come back on the next Load.
    // Entries beyond the fifth are not written.
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string name = RecentPrefix + std::to_string(i + 1);
        if (i < settings.recentFiles.size()) {
            key_.WriteString(name, settings.recentFiles[i]);
        } else {
            key_.DeleteValue(name);
        }
    }
    // Ids are joined by single spaces, so {3, 1, 2} is stored as "3 1 2", which Load's stream
    // reads back in the same order.
    std::string bands;
    for (const int id : settings.bandOrder) {
        if (!bands.empty()) {
            bands += ' ';
        }
        bands += std::to_string(id);
    }
    key_.WriteString(Bands, bands);
    WriteInt(key_, BandRows, settings.bandsOnTwoRows ? 1 : 0);
}

} // namespace qv::win32
