/*
 * Connects Win32 windows to C++ objects. RegisterClassWith registers a class whose procedure is
 * Procedure, and can store a factory in the class's extra bytes. CreateWindowOf passes `this` as
 * the creation parameter. At WM_NCCREATE, Procedure takes that pointer, or a factory-made object
 * when none was given, and keeps it in GWLP_USERDATA so that later messages reach HandleMessage.
 * Exceptions from handlers are caught there and answered through ResultAfterException. At
 * WM_NCDESTROY the link is cleared and a factory-made object is deleted.
 */
#include "common/win32/WindowBase.h"

#include "common/win32/MessageBox.h"

#include <exception>

namespace qv::win32 {

WindowBase::~WindowBase() {
    // By now the derived parts are gone, so messages sent while the window is destroyed reach
    // WindowBase's own HandleMessage, which passes them to Default.
    Destroy();
}

void WindowBase::Destroy() {
    // Procedure sets handle_ to null at WM_NCDESTROY, so a second call, or the destructor after
    // the window is gone, does nothing.
    if (handle_ != nullptr) {
        ::DestroyWindow(handle_);
    }
}

bool WindowBase::RegisterWindowClass(const char* className, HICON icon, HBRUSH background,
                                     UINT classStyle) {
    return RegisterClassWith(className, icon, background, classStyle, nullptr);
}

bool WindowBase::RegisterClassWith(const char* className, HICON icon, HBRUSH background,
                                   UINT classStyle, Factory factory) {
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof(existing);
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    // A class already registered under this name counts as success and keeps its earlier settings;
    // a factory given now is not stored.
    if (::GetClassInfoExA(instance, className, &existing)) {
        return true;
    }
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.style = classStyle;
    wc.lpfnWndProc = &WindowBase::Procedure;
    // The class remembers how to make the object for a window created by name alone.
    wc.cbClsExtra = sizeof(Factory);
    wc.hInstance = instance;
    wc.hIcon = icon;
    wc.hIconSm = icon;
    wc.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    const ATOM atom = ::RegisterClassExA(&wc);
    if (atom == 0) {
        return false;
    }
    // While the carrier is created it passes no object and the class slot still holds zero, so
    // Procedure hands its messages to DefWindowProcA.
    if (factory != nullptr) {
        // The class's extra bytes are set through a window of the class; a message-only one
        // lives for just this call.
        HWND carrier = ::CreateWindowExA(0, className, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                         instance, nullptr);
        if (carrier == nullptr) {
            return false;
        }
        ::SetClassLongPtrA(carrier, 0, reinterpret_cast<LONG_PTR>(factory));
        ::DestroyWindow(carrier);
    }
    return true;
}

bool WindowBase::CreateWindowOf(const char* className, const char* title, DWORD style,
                                DWORD exStyle, int left, int top, int width, int height,
                                HWND parent) {
    ::CreateWindowExA(exStyle, className, title, style, left, top, width, height, parent, nullptr,
                      ::GetModuleHandleA(nullptr), this);
    // Procedure sets handle_ at WM_NCCREATE, before CreateWindowExA returns, so the call's own
    // result is not needed here.
    return handle_ != nullptr;
}

LRESULT WindowBase::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

void WindowBase::OnHandlerException(const char* what) noexcept {
    ReportHandlerFailure(handle_, what);
}

LRESULT CALLBACK WindowBase::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Before WM_NCCREATE the user data is still zero, so messages sent that early get
    // DefWindowProcA.
    auto* self = reinterpret_cast<WindowBase*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        self = static_cast<WindowBase*>(create->lpCreateParams);
        bool owned = false;
        if (self == nullptr) {
            // Only a window created by class name alone, with no object passed, reaches the
            // factory, and only then is the object owned by the window.
            if (auto factory = reinterpret_cast<Factory>(::GetClassLongPtrA(window, 0))) {
                self = factory();
                owned = true;
                if (self == nullptr) {
                    // FALSE from WM_NCCREATE makes the window's creation fail.
                    return FALSE;
                }
            }
        }
        if (self != nullptr) {
            self->handle_ = window;
            self->ownedByWindow_ = owned;
            ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
    }
    if (self == nullptr) {
        return ::DefWindowProcA(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    // Each catch reports the failure first and then asks for the fallback result; both hooks are
    // noexcept, so nothing leaves the procedure.
    try {
        result = self->HandleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        self->OnHandlerException(error.what());
        result = self->ResultAfterException(message, wParam, lParam);
    } catch (...) {
        self->OnHandlerException("an unknown error");
        result = self->ResultAfterException(message, wParam, lParam);
    }
    // WM_NCDESTROY is the last message. Clearing the user data leaves later stray messages with no
    // object, the null handle_ makes IsAlive false, and only a factory-made object is deleted; one
    // passed through CreateWindowOf stays with its owner.
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
        if (self->ownedByWindow_) {
            delete self;
        }
    }
    return result;
}

// handle_ is still set here, since Procedure clears it only after the handler and this fallback
// have run.
LRESULT WindowBase::ResultAfterException(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    // A close request that failed is refused rather than carried out by default.
    return message == WM_CLOSE ? 0 : ::DefWindowProcA(handle_, message, wParam, lParam);
}

} // namespace qv::win32
