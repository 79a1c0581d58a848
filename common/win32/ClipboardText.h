#pragma once
// Plain text on the clipboard as UTF-16 (CF_UNICODETEXT), the one form every program reads
// without a code page; the caller has the clipboard open.
#include "common/win32/Utf16.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <optional>
#include <string>

namespace qv::win32 {

// Empties the clipboard and puts `text` (UTF-8) on it; false when it could not be done.
inline bool PutClipboardText(const std::string& text) {
    const std::optional<std::wstring> wide = Widen(text);
    if (!wide) {
        return false;
    }
    const std::size_t bytes = (wide->size() + 1) * sizeof(wchar_t);
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (block == nullptr) {
        return false;
    }
    void* target = ::GlobalLock(block);
    if (target == nullptr) {
        ::GlobalFree(block);
        return false;
    }
    std::memcpy(target, wide->c_str(), bytes);
    ::GlobalUnlock(block);
    ::EmptyClipboard();
    if (::SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
        ::GlobalFree(block);
        return false;
    }
    return true;
}

// The clipboard's text in UTF-8 (the system offers any text as CF_UNICODETEXT); nothing when
// there is none or it holds a lone surrogate.
inline std::optional<std::string> ClipboardUnicodeText() {
    HANDLE data = ::GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) {
        return std::nullopt;
    }
    const auto* text = static_cast<const wchar_t*>(::GlobalLock(data));
    if (text == nullptr) {
        return std::nullopt;
    }
    // Bounded by the block's size: clipboard text from another program need not end in a zero.
    const SIZE_T units = ::GlobalSize(data) / sizeof(wchar_t);
    std::optional<std::string> result = Narrow(std::wstring_view(text, wcsnlen(text, units)));
    ::GlobalUnlock(data);
    return result;
}

} // namespace qv::win32
