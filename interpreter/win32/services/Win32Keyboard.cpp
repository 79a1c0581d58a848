#include "interpreter/win32/services/Win32Keyboard.h"

#include "common/win32/ProgramFolder.h"
#include "common/win32/Utf16.h"
#include "language/Encoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace qv::win32 {

void Win32Keyboard::SendKeyEvents(const std::vector<logic::KeyEvent>& events) {
    std::vector<INPUT> inputs(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        INPUT& input = inputs[i];
        input.type = INPUT_KEYBOARD;
        // The event's flag bits are the system's own (1 extended, 2 key up, 4 Unicode).
        input.ki.dwFlags =
            events[i].flags & (KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP | KEYEVENTF_UNICODE);
        if ((events[i].flags & KEYEVENTF_UNICODE) != 0) {
            input.ki.wScan = events[i].unicode;
        } else {
            input.ki.wVk = events[i].virtualKey;
            input.ki.wScan = events[i].scanCode;
        }
    }
    if (!inputs.empty()) {
        ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    }
}

std::int16_t Win32Keyboard::KeyScan(char16_t c) {
    const SHORT value = ::VkKeyScanW(static_cast<wchar_t>(c));
    if (c < 0x80 || value == -1) {
        return static_cast<std::int16_t>(value);
    }
    // Some systems answer for a character the layout lacks with a look-alike's key (Σ as S, ж
    // as "?"): only a key that types the character itself counts, else it goes as Unicode.
    BYTE state[256] = {};
    const int shift = (value >> 8) & 0xFF;
    state[VK_SHIFT] = (shift & 1) != 0 ? 0x80 : 0;
    state[VK_CONTROL] = (shift & 2) != 0 ? 0x80 : 0;
    state[VK_MENU] = (shift & 4) != 0 ? 0x80 : 0;
    const UINT key = static_cast<UINT>(value & 0xFF);
    wchar_t typed[4] = {};
    // Flag 4: the keyboard's dead-key state stays as it was.
    const int count = ::ToUnicode(key, ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC), state, typed, 4, 4);
    return count == 1 && typed[0] == static_cast<wchar_t>(c) ? static_cast<std::int16_t>(value)
                                                             : std::int16_t{-1};
}

std::uint32_t Win32Keyboard::ScanCodeOf(std::uint32_t virtualKey) {
    return ::MapVirtualKeyA(virtualKey, 0);
}

bool Win32Keyboard::LoadKeyLibrary() {
    if (!libraryTried_) {
        libraryTried_ = true;
        // By its full path beside the program: a bare name would be looked for in folders a
        // user may write to. Its own dependencies come from its folder or the system's.
        const std::string path = ProgramFolder() + KeyLibraryName;
        library_.Reset(
            ::LoadLibraryExA(path.c_str(), nullptr,
                             LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32));
        if (library_) {
            send_ = reinterpret_cast<KeyFunction>(
                reinterpret_cast<void*>(::GetProcAddress(library_.Get(), MAKEINTRESOURCEA(1))));
            if (send_ == nullptr) {
                library_.Reset();
            }
        }
    }
    return send_ != nullptr;
}

int Win32Keyboard::CallKeyLibrary(const std::string& keyText) {
    if (!LoadKeyLibrary()) {
        return -1;
    }
    // The library predates UTF-8: it takes the PC's legacy code page. A key text that has no
    // exact form there is not handed over at all rather than as look-alikes or "?".
    const std::optional<std::wstring> wide = Widen(keyText);
    const std::optional<std::string> bytes =
        wide ? ToCodePage(*wide, LegacyCodePage()) : std::nullopt;
    if (!bytes) {
        return -1;
    }
    std::array<unsigned char, 256> text{};
    const std::size_t length = std::min<std::size_t>(bytes->size(), 255);
    text[0] = static_cast<unsigned char>(length);
    std::memcpy(text.data() + 1, bytes->data(), length);
    return send_(text.data());
}

} // namespace qv::win32
