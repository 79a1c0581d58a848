#pragma once
// What a Win32 call that failed leaves its caller: the text of what failed and, where the
// system gave one, its error code. Results carry it instead of exceptions, bools or empty text.
#include "common/win32/SystemError.h"

#include <windows.h>

#include <string>
#include <utility>
#include <variant>

namespace qv::win32 {

struct Win32Error {
    std::string what; // what failed, in the user's words: "C:\Scripts\a.qvs"
    DWORD code = 0;   // the system's code; 0 when the failure has none

    // The last error of the calling thread, for what failed just now.
    static Win32Error Last(std::string what) { return {std::move(what), ::GetLastError()}; }

    // What the user is shown: the text, then the system's words for the code.
    std::string Message() const {
        if (code == 0) {
            return what;
        }
        return what.empty() ? SystemErrorText(code) : what + ":\r\n" + SystemErrorText(code);
    }
};

// A value or the failure that kept it from being made.
template <typename T> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Win32Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    const T& Value() const { return std::get<0>(state_); }
    const Win32Error& Error() const { return std::get<1>(state_); }

  private:
    std::variant<T, Win32Error> state_;
};

} // namespace qv::win32
