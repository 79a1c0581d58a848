// The Compiler window paces its lines; the close box only hurries it, while a window destroyed
// before the file is written (the editor shut down under it) reports that nothing was compiled.
#include "editor/win32/dialogs/CompileDialog.h"
#include "language/CompiledScript.h"
#include "tests/win32/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::win32 {
namespace {

using namespace testing;

HWND compileWindow = nullptr;

TEST(CompileDialog, TheCloseBoxHurriesWhileAnEndBeforeTheFileIsWrittenSaysSo) {
    struct Case {
        const char* name;
        TIMERPROC end; // what happens to the window while it paces
        bool written;
    };
    const Case cases[] = {
        {"close box",
         [](HWND, UINT, UINT_PTR id, DWORD) {
             ::KillTimer(nullptr, id);
             ::PostMessageA(compileWindow, WM_CLOSE, 0, 0);
         },
         true},
        {"destroyed",
         [](HWND, UINT, UINT_PTR id, DWORD) {
             ::KillTimer(nullptr, id);
             ::DestroyWindow(compileWindow);
         },
         false},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        std::string text;
        for (int i = 0; i < 100; ++i) {
            text += "WAIT 1\r\n"; // five seconds of pacing
        }
        const std::string source = folder / "paced.qvs";
        WriteText(source, text);
        MessageLoop loop;
        TfrmCompile compile(loop, nullptr, source);
        ASSERT_TRUE(compile.IsAlive()) << c.name;
        compileWindow = compile.Handle();
        Watchdog watchdog(compile.Handle());
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 300, c.end);
        const std::string result = compile.ShowModal(nullptr);
        ::KillTimer(nullptr, timer);
        const bool exists =
            ::GetFileAttributesA(CompiledPathFor(source).c_str()) != INVALID_FILE_ATTRIBUTES;
        EXPECT_EQ(exists, c.written) << c.name;
        EXPECT_EQ(result, c.written ? std::string()
                                    : "The Compiler window closed before " +
                                          CompiledPathFor(source) + " was written.")
            << c.name;
    }
}

} // namespace
} // namespace qv::win32
