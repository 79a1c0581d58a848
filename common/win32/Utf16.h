#pragma once
// The explicit conversions at the edge where a Win32 call takes or gives UTF-16. Text inside the
// programs is UTF-8; a text that cannot be converted exactly is refused, never replaced by "?"
// or by a look-alike character.
#include <windows.h>

#include <shellapi.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::win32 {

// UTF-8 to UTF-16; nothing for bytes that are not UTF-8.
inline std::optional<std::wstring> Widen(std::string_view text) {
    if (text.empty()) {
        return std::wstring();
    }
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                             static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          wide.data(), length);
    return wide;
}

// UTF-16 to UTF-8; nothing for a lone surrogate, which has no UTF-8 form.
inline std::optional<std::string> Narrow(std::wstring_view text) {
    if (text.empty()) {
        return std::string();
    }
    const int length =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                              static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return std::nullopt;
    }
    std::string narrow(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          narrow.data(), length, nullptr, nullptr);
    return narrow;
}

// UTF-16 to a single- or double-byte code page, for the few callers that must hand bytes to
// something older; nothing when a character has no exact form there (no best fit, no "?").
inline std::optional<std::string> ToCodePage(std::wstring_view text, UINT codePage) {
    if (text.empty()) {
        return std::string();
    }
    BOOL usedDefault = FALSE;
    const int length =
        ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(),
                              static_cast<int>(text.size()), nullptr, 0, nullptr, &usedDefault);
    if (length <= 0 || usedDefault) {
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, text.data(),
                          static_cast<int>(text.size()), bytes.data(), length, nullptr,
                          &usedDefault);
    return bytes;
}

// A window's title, at most `maxCharacters` UTF-16 units of it, in UTF-8: every title is read
// whole, whatever its script, where the code page's form could cut a character in two. A title
// that cannot be converted exactly (a lone surrogate) reads as empty and matches no text.
inline std::string WindowTitle(HWND window, int maxCharacters) {
    std::wstring title(static_cast<std::size_t>(maxCharacters) + 1, L'\0');
    const int length = ::GetWindowTextW(window, title.data(), maxCharacters + 1);
    title.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return Narrow(title).value_or(std::string());
}

// The program's arguments as the system splits its command line, in UTF-8; an argument that
// cannot be converted (a lone surrogate) makes the whole list empty rather than wrong.
inline std::optional<std::vector<std::string>> CommandLineArguments() {
    int count = 0;
    LPWSTR* words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::optional<std::vector<std::string>> arguments(std::in_place);
    for (int i = 1; words != nullptr && i < count; ++i) {
        std::optional<std::string> argument = Narrow(words[i]);
        if (!argument) {
            arguments.reset();
            break;
        }
        arguments->push_back(std::move(*argument));
    }
    ::LocalFree(words);
    return arguments;
}

// The user's and the computer's names in UTF-8, read through the wide calls: a narrow call may cut
// a name whose UTF-8 form is longer than its characters ("Łukasz" came back as "Łukas"). Empty
// when the system gives none.
inline std::string CurrentUserName() {
    wchar_t name[257] = {};
    DWORD size = 257;
    return ::GetUserNameW(name, &size) ? Narrow(name).value_or(std::string()) : std::string();
}
inline std::string CurrentComputerName() {
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    return ::GetComputerNameW(name, &size) ? Narrow(name).value_or(std::string()) : std::string();
}

// The whole command line in UTF-8, for the programs that split it by their own rule.
inline std::optional<std::string> CommandLineText() {
    return Narrow(::GetCommandLineW());
}

} // namespace qv::win32
