/*
 * Runs the compile as a paced, topmost modal window. Timer1 starts the work once the window is up.
 * Compile then walks the source lines, updating the progress bar and the comment, and between
 * lines WaitForTick pumps messages until Timer2 fires. The close box sets hurry_, which ends the
 * pacing but still lets the file be written. If the window is destroyed midway, the loop stops and
 * the not-written message becomes the result.
 */
#include "editor/win32/dialogs/CompileDialog.h"

#include "common/win32/Controls.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/services/RowIcons.h"
#include "language/CompiledScript.h"
#include "language/Diamond.h"
#include "language/Text.h"

namespace qv::win32 {
namespace {

// Timer ids: Timer1 starts the compile once, and Timer2 paces each line.
constexpr UINT_PTR Timer1 = 1;
constexpr UINT_PTR Timer2 = 2;

constexpr ControlSpec Controls[] = {
    {ids::Label1, ControlKind::Label, 8, 8, 120, 16, "Compiling : "},
    {ids::Progress, ControlKind::ProgressBar, 8, 32, 289, 16, ""},
    {ids::Comment, ControlKind::Label, 8, 56, 289, 32, "Compiling", SS_CENTER | SS_NOPREFIX},
};

// Also the result when Compile finds that the window is gone.
std::string NotWrittenText(const std::string& sourcePath) {
    return "The Compiler window closed before " + CompiledPathFor(sourcePath) + " was written.";
}

} // namespace

TfrmCompile::TfrmCompile(MessageLoop& loop, HWND owner, std::string sourcePath)
    : Dialog(loop,
             {.className = ids::CompileFrmClass,
              .title = CompileFrmTitle,
              .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_BORDER,
              .exStyle = WS_EX_TOPMOST,
              .width = CompileFrmClientWidth,
              .height = CompileFrmClientHeight,
              .controls = Controls,
              .placement = Placement::CentreOverOwner,
              .icon = EditorClassIcon()},
             // A window that ends before the file is written reports just that.
             owner, NotWrittenText(sourcePath)),
      sourcePath_(std::move(sourcePath)) {
    // The compile starts from the timer rather than here, so the window is shown and the modal
    // loop is running before the first line.
    if (IsAlive()) {
        ::SetTimer(Handle(), Timer1, CompileTickMs, nullptr);
    }
}

TfrmCompile::~TfrmCompile() {
    Destroy();
}

void TfrmCompile::Timer1Timer() {
    ::KillTimer(Handle(), Timer1);
    // WaitForTick pumps messages, so this guards against a second compile starting while one runs.
    if (compiling_) {
        return;
    }
    compiling_ = true;
    const std::string error = Compile();
    compiling_ = false;
    // Finish receives the error text, which is empty on success.
    Finish(error);
}

void TfrmCompile::Timer2Timer() {
    // Timer2 works as a one-shot: it is killed on its first tick.
    tickSeen_ = true;
    ::KillTimer(Handle(), Timer2);
}

void TfrmCompile::WaitForTick() {
    tickSeen_ = false;
    ::SetTimer(Handle(), Timer2, CompileTickMs, nullptr);
    // Ends on the tick, on a close-box hurry, on the window's destruction or on a quit request.
    // WaitMessage sleeps until something is queued, so the wait does not spin.
    while (!tickSeen_ && !hurry_ && IsAlive() && !Loop().QuitRequested()) {
        ::WaitMessage();
        Loop().ProcessMessages();
    }
}

std::string TfrmCompile::Compile() {
    DecodedText source;
    // A read failure returns its error before any progress is shown.
    if (const FileResult read = ReadTextFile(sourcePath_, source); !read.ok) {
        return read.error;
    }
    const std::vector<std::string> lines = SplitLines(source.text);
    ProgressBar progress = Control<ProgressBar>(ids::Progress);
    Window comment = Control(ids::Comment);
    // The range is the line count. Position i is set before line i, and after the loop the
    // position is set to the count, so three lines show 0, 1, 2, then 3 of 3.
    progress.SetRange(0, static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size() && IsAlive(); ++i) {
        progress.SetPosition(static_cast<int>(i));
        // A SkippedSourceLine is not shown, which leaves the previous text in place.
        if (lines[i] != SkippedSourceLine) {
            comment.SetText(lines[i]);
        }
        // Once hurry_ is set, the remaining lines pass without waiting.
        if (!hurry_) {
            WaitForTick();
        }
    }
    if (!IsAlive()) {
        return NotWrittenText(sourcePath_);
    }
    progress.SetPosition(static_cast<int>(lines.size()));
    comment.SetText("Completed");
    ::UpdateWindow(Handle());
    // The compiled bytes come from the whole text already read, built with a cipher keyed by
    // ScriptKey; a failed write's error text becomes the result.
    const TDiamond cipher(ScriptKey);
    const FileResult written =
        ReplaceFileAtomically(CompiledPathFor(sourcePath_), CompiledFileBytes(source.text, cipher));
    return written.ok ? std::string() : written.error;
}

void TfrmCompile::OnClose() {
    // The dialog closes itself when the file is written; the close box only skips the pacing.
    hurry_ = true;
}

// Both timers are handled here and not passed on; every other message goes to the dialog.
LRESULT TfrmCompile::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER) {
        if (wParam == Timer1) {
            Timer1Timer();
        } else if (wParam == Timer2) {
            Timer2Timer();
        }
        return 0;
    }
    return Dialog::HandleMessage(message, wParam, lParam);
}

} // namespace qv::win32
