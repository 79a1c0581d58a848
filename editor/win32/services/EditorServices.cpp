#include "editor/win32/services/EditorServices.h"

#include "common/win32/ClipboardText.h"
#include "common/win32/Registry.h"
#include "common/win32/ShellLink.h"
#include "common/win32/Utf16.h"

#include <shobjidl.h>

namespace qv::win32 {

namespace {

DWORD Attributes(const std::string& path) {
    return path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesA(path.c_str());
}

} // namespace

bool EditorServices::FileExists(const std::string& path) {
    return IsExistingFile(path);
}

bool EditorServices::PathExists(const std::string& path) {
    const auto [known, added] = paths_.try_emplace(path, false);
    if (added) {
        known->second = Attributes(path) != INVALID_FILE_ATTRIBUTES;
    }
    return known->second;
}

FileResult EditorServices::ReadWhole(const std::string& path, std::string& bytes) {
    return ReadWholeFile(path, bytes);
}

FileResult EditorServices::ReplaceAtomically(const std::string& path, const std::string& bytes) {
    return ReplaceFileAtomically(path, bytes);
}

FileResult EditorServices::Remove(const std::string& path) {
    return RemoveFile(path);
}

std::string EditorServices::UserName() {
    return CurrentUserName();
}

std::string EditorServices::ComputerName() {
    return CurrentComputerName();
}

std::string EditorServices::WindowsFolder() {
    char folder[MAX_PATH] = {};
    const UINT length = ::GetWindowsDirectoryA(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::string(folder, length) : std::string();
}

std::string EditorServices::ProgramFolder() {
    return win32::ProgramFolder();
}

void EditorServices::WriteSetting(const std::string& name, const std::string& value) {
    RegistryKey(HKEY_CURRENT_USER, DeveloperKeyPath).WriteString(name, value);
}

std::optional<editor::ShortcutInfo> EditorServices::ReadShortcut(const std::string& path) {
    const std::optional<ShellLinkInfo> link = ReadShellLink(path, SLGP_UNCPRIORITY);
    if (!link) {
        return std::nullopt;
    }
    return editor::ShortcutInfo{link->path, link->iconLocation, link->iconIndex};
}

namespace {

// Open for the length of a scope; another program may hold the clipboard for a moment.
class OpenClipboardScope {
  public:
    explicit OpenClipboardScope(HWND owner) {
        for (int attempt = 0; attempt < 10 && !open_; ++attempt) {
            open_ = ::OpenClipboard(owner) != FALSE;
            if (!open_) {
                ::Sleep(10);
            }
        }
    }
    ~OpenClipboardScope() {
        if (open_) {
            ::CloseClipboard();
        }
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    bool IsOpen() const { return open_; }

  private:
    bool open_ = false;
};

} // namespace

namespace {

// The editor's own format: rows as the document writes them, which no other program reads.
UINT RowsFormat() {
    static const UINT format = ::RegisterClipboardFormatA("Quorvel Script Rows");
    return format;
}

// The bytes of one format of the open clipboard, as text.
std::optional<std::string> ReadFormat(UINT format) {
    HANDLE data = ::GetClipboardData(format);
    if (data == nullptr) {
        return std::nullopt;
    }
    const auto* text = static_cast<const char*>(::GlobalLock(data));
    if (text == nullptr) {
        return std::nullopt;
    }
    // Bounded by the block's size: clipboard text from another program need not end in a zero.
    const SIZE_T size = ::GlobalSize(data);
    std::string result(text, strnlen(text, size));
    ::GlobalUnlock(data);
    return result;
}

// A movable block holding the text and its zero, for SetClipboardData.
HGLOBAL TextBlock(const std::string& text) {
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (block == nullptr) {
        return nullptr;
    }
    void* target = ::GlobalLock(block);
    if (target == nullptr) {
        ::GlobalFree(block);
        return nullptr;
    }
    std::memcpy(target, text.c_str(), text.size() + 1);
    ::GlobalUnlock(block);
    return block;
}

// Hands a block to the open clipboard, which owns it from then on.
bool PutFormat(UINT format, HGLOBAL block) {
    if (block == nullptr) {
        return false;
    }
    if (::SetClipboardData(format, block) == nullptr) {
        ::GlobalFree(block);
        return false;
    }
    return true;
}

} // namespace

std::optional<std::string> EditorServices::ClipboardText() {
    OpenClipboardScope clipboard(clipboardOwner_);
    if (!clipboard.IsOpen()) {
        return std::nullopt;
    }
    return ClipboardUnicodeText();
}

std::optional<std::string> EditorServices::ClipboardRows() {
    OpenClipboardScope clipboard(clipboardOwner_);
    if (!clipboard.IsOpen() || RowsFormat() == 0) {
        return std::nullopt;
    }
    return ReadFormat(RowsFormat());
}

bool EditorServices::SetClipboardRows(const std::string& rows, const std::string& text) {
    OpenClipboardScope clipboard(clipboardOwner_);
    if (!clipboard.IsOpen()) {
        return false;
    }
    // The plain text empties the clipboard first; the rows go in beside it.
    const bool textPut = PutClipboardText(text);
    const bool rowsPut = textPut && RowsFormat() != 0 && PutFormat(RowsFormat(), TextBlock(rows));
    return rowsPut && textPut;
}

} // namespace qv::win32
