/*
 * Tests a window base whose handler failures are caught inside the window procedure, and the
 * message loop that dispatches to it. `TestWindow` throws on `Throw`, counts `Count`, and can
 * refuse `WM_CLOSE` by throwing. With `countOnly` set it counts failures; otherwise the base's
 * handling logs them and shows an error box. The loop tests cover filters that take messages
 * before dispatch, `Quit` ending every loop with the first code, and a modal run ending when its
 * window is destroyed.
 */
#include "common/win32/MessageLoop.h"
#include "common/win32/MessageBox.h"
#include "common/win32/WindowBase.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qv::win32 {
namespace {

// Private application messages, above `WM_APP` so they cannot clash with system messages.
constexpr UINT Throw = WM_APP + 1;
constexpr UINT Count = WM_APP + 2;

class TestWindow : public WindowBase {
  public:
    // Registers the class and creates a 10 by 10 popup at once, so a constructed object is already
    // alive.
    TestWindow() {
        RegisterWindowClass("QvKitTestWindow", nullptr, nullptr);
        CreateWindowOf("QvKitTestWindow", "test", WS_POPUP, 0, 0, 0, 10, 10, nullptr);
    }
    ~TestWindow() override { Destroy(); }

    int counted = 0;
    int exceptions = 0;
    bool closeAllowed = true;
    bool countOnly = true; // false: the kit's own handling, the log and the error box

  protected:
    // `Count` answers 7, a value the default handling would not produce, so a 7 shows the message
    // reached this handler.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case Throw:
            throw std::runtime_error("handler failed");
        case Count:
            ++counted;
            return 7;
        case WM_CLOSE:
            // Throwing here means the default close is skipped, so the window stays.
            if (!closeAllowed) {
                throw std::runtime_error("close refused by throwing");
            }
            break;
        default:
            break;
        }
        return Default(message, wParam, lParam);
    }
    void OnHandlerException(const char* what) noexcept override {
        // Counting only keeps the error box and the log out of tests that throw on purpose.
        if (countOnly) {
            ++exceptions;
        } else {
            WindowBase::OnHandlerException(what);
        }
    }
};

TEST(WindowBase, AHandlerThatThrowsDoesNotUnwindThroughTheSystem) {
    TestWindow window;
    ASSERT_TRUE(window.IsAlive());
    EXPECT_EQ(window.Self().Send(Count), 7);
    // The throw is caught before it leaves the window procedure; the call returns and the failure
    // is counted.
    window.Self().Send(Throw);
    EXPECT_EQ(window.exceptions, 1);
    // A close that throws is refused, not carried out by default.
    window.closeAllowed = false;
    window.Self().Send(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(window.Handle()));
    // Still answering after two failures shows the window keeps working.
    EXPECT_EQ(window.Self().Send(Count), 7);
}

// What a failing handler leaves: a line in the program's log and an error box with the
// program's caption, which a timer here reads and closes.
std::vector<std::string> logged;
// Globals, because the timer callback below is a captureless lambda and cannot hold references.
std::string boxText;

TEST(WindowBase, AHandlersFailureIsLoggedAndShownNotDropped) {
    SetProgramCaption("Quorvel Kit Test");
    SetFailureLog([](const std::string& text) { logged.push_back(text); });
    // The error box runs its own modal loop, which still dispatches this thread timer. Every 100
    // ms it looks for a window with the test's caption, takes its text and dismisses it with
    // `IDOK`.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND box = ::FindWindowA(nullptr, "Quorvel Kit Test");
        if (box != nullptr) {
            char text[256] = {};
            ::GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
            boxText = text;
            ::PostMessageA(box, WM_COMMAND, IDOK, 0);
        }
    });
    TestWindow window;
    window.countOnly = false;
    window.Self().Send(Throw);
    ::KillTimer(nullptr, timer);
    // Restores the log and caption, so later tests do not write into `logged` or look for this
    // caption.
    SetFailureLog(nullptr);
    SetProgramCaption("Quorvel");

    // The log line and the box text are the same sentence, with the exception's text at its end.
    EXPECT_EQ(logged, std::vector<std::string>{"The command stopped on an error: handler failed"});
    EXPECT_EQ(boxText, "The command stopped on an error: handler failed");
    EXPECT_EQ(window.Self().Send(Count), 7) << "the window goes on";
}

TEST(WindowBase, DestroyingTheWindowDetachesTheObject) {
    TestWindow window;
    HWND handle = window.Handle();
    window.Self().Send(WM_CLOSE); // the default close destroys the window
    EXPECT_FALSE(::IsWindow(handle));
    EXPECT_FALSE(window.IsAlive());
}

// Returning true takes the message before dispatch; false lets it through.
class SwallowCount : public MessageFilter {
  public:
    bool PreTranslate(MSG& message) override {
        if (message.message == Count) {
            ++seen;
            return true;
        }
        return false;
    }
    int seen = 0;
};

TEST(MessageLoop, FiltersSeeMessagesBeforeTheyAreDispatched) {
    MessageLoop loop;
    TestWindow window;
    SwallowCount filter;
    loop.AddFilter(&filter);
    window.Self().Post(Count);
    window.Self().Post(Count);
    // Both posted counts are taken by the filter, so the window counts none.
    loop.ProcessMessages();
    EXPECT_EQ(filter.seen, 2);
    EXPECT_EQ(window.counted, 0);

    // Once removed, the filter no longer sees anything and the window counts the next post.
    loop.RemoveFilter(&filter);
    window.Self().Post(Count);
    loop.ProcessMessages();
    EXPECT_EQ(window.counted, 1);
}

TEST(MessageLoop, QuitStopsEveryLoopAndKeepsTheFirstExitCode) {
    MessageLoop loop;
    TestWindow window;
    window.Self().Post(Count);
    // The second `Quit` does not replace the first code.
    loop.Quit(3);
    loop.Quit(5);
    loop.ProcessMessages();
    EXPECT_EQ(window.counted, 0) << "nothing is dispatched once the application ends";
    EXPECT_EQ(loop.Run(), 3);
    // A modal run started after a quit returns without running.
    loop.Run(window.Handle()); // returns at once
    EXPECT_TRUE(loop.QuitRequested());
    MSG message{};
    // Drains what is still queued, including the undispatched `Count`, so nothing lingers for
    // later tests.
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

// The posted close destroys the window through the default handling. The modal run ends on that
// destruction without asking the application to quit.
TEST(MessageLoop, ModalLoopEndsWhenItsWindowIsDestroyed) {
    MessageLoop loop;
    TestWindow window;
    window.Self().Post(WM_CLOSE);
    loop.Run(window.Handle());
    EXPECT_FALSE(window.IsAlive());
    EXPECT_FALSE(loop.QuitRequested());
}

} // namespace
} // namespace qv::win32
