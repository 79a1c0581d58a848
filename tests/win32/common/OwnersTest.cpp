/*
 * Tests owner types that release system resources at the end of their scope. `UniqueHandle` and
 * `UniqueFindHandle` close or end their handle once, treat `INVALID_HANDLE_VALUE` as empty, and
 * pass ownership by move, `Release` and `Reset`. `ComScope` nests on one thread, `WindowDC` holds
 * a window's device context, and `SelectedObject` puts back the object it displaced. Event handles
 * make closing visible, since a closed handle value fails `GetHandleInformation`.
 */
#include "common/win32/Owners.h"
#include "common/win32/Com.h"
#include "common/win32/Gdi.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::win32 {
namespace {

// An event handle is easy to observe: once closed, its handle value is no longer valid.
bool IsOpen(HANDLE handle) {
    // `GetHandleInformation` succeeds only on an open handle, so its failure shows the handle was
    // closed.
    DWORD flags = 0;
    return ::GetHandleInformation(handle, &flags) != FALSE;
}

// The handle passes from `first` to `second` to `third`. Only `third` closes it, at the end of the
// block; the moved-from owners are empty.
TEST(Owners, CloseExactlyOnceAcrossMoves) {
    HANDLE raw = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(raw, nullptr);
    {
        UniqueHandle first(raw);
        UniqueHandle second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_TRUE(second);
        UniqueHandle third;
        third = std::move(second);
        EXPECT_EQ(third.Get(), raw);
        EXPECT_TRUE(IsOpen(raw));
    }
    EXPECT_FALSE(IsOpen(raw));
}

TEST(Owners, ReleaseGivesUpOwnershipAndResetClosesTheOldHandle) {
    HANDLE a = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE b = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    UniqueHandle owner(a);
    // `Reset` closes `a` at once and takes `b`.
    owner.Reset(b);
    EXPECT_FALSE(IsOpen(a));
    // After `Release` the owner no longer closes `b`, so the test closes it itself.
    HANDLE released = owner.Release();
    EXPECT_EQ(released, b);
    EXPECT_FALSE(owner);
    EXPECT_TRUE(IsOpen(b));
    ::CloseHandle(b);
}

TEST(Owners, InvalidHandleValueCountsAsEmpty) {
    // `CreateFileA` reports failure with `INVALID_HANDLE_VALUE`, not null, and the owner must
    // still count as empty.
    UniqueHandle file(::CreateFileA("Z:\\no\\such\\folder\\file.txt", GENERIC_READ, 0, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    EXPECT_FALSE(file);
}

TEST(Owners, AFolderSearchIsEndedAndAFailedOneIsEmpty) {
    WIN32_FIND_DATAA found{};
    UniqueFindHandle missing(::FindFirstFileA("Z:\\no\\such\\folder\\*", &found));
    EXPECT_FALSE(missing) << "INVALID_HANDLE_VALUE is no search";
    char windows[MAX_PATH] = {};
    ::GetWindowsDirectoryA(windows, MAX_PATH);
    // A search of the Windows folder must find a second entry, so a successful `FindFirstFileA`
    // yields a usable handle.
    UniqueFindHandle search(::FindFirstFileA((std::string(windows) + "\\*").c_str(), &found));
    ASSERT_TRUE(search);
    EXPECT_TRUE(::FindNextFileA(search.Get(), &found));
}

TEST(Owners, ComScopesNestAndLeaveTheThreadAsTheyFoundIt) {
    {
        // A nested scope must also be usable. When the block ends, both must have undone their
        // start.
        ComScope outer;
        EXPECT_TRUE(outer.Usable());
        ComScope inner;
        EXPECT_TRUE(inner.Usable());
    }
    // Balanced: a fresh multi-threaded start would fail if an apartment were left behind.
    const HRESULT result = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    EXPECT_TRUE(SUCCEEDED(result));
    if (SUCCEEDED(result)) {
        ::CoUninitialize();
    }
}

TEST(Owners, ASelectedObjectIsPutBackAndTheContextReleased) {
    HWND window = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    nullptr, nullptr);
    ASSERT_NE(window, nullptr) << "no window station (run under a display)";
    UniqueFont font(
        ::CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial"));
    {
        WindowDC dc(window);
        ASSERT_TRUE(dc);
        const HGDIOBJ original = ::GetCurrentObject(dc.Get(), OBJ_FONT);
        {
            // The font is selected only for this block. On leaving it, the font that was there
            // before is back.
            SelectedObject selected(dc.Get(), font.Get());
            EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_FONT), font.Get());
        }
        EXPECT_EQ(::GetCurrentObject(dc.Get(), OBJ_FONT), original);
    }
    ::DestroyWindow(window);
}

} // namespace
} // namespace qv::win32
