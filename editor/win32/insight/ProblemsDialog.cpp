/*
 * Lists every problem the script would raise in a modal list that the user can pick from. The
 * constructor writes a summary line, adds one row per problem in the given order, and measures the
 * widest row so the list scrolls sideways. Choosing a row by Go To or a double-click ends the
 * dialog with that row's index. Because the list is not sorted, that index is also the position of
 * the problem in the vector, and Close ends the dialog with no value.
 */
#include "editor/win32/insight/ProblemsDialog.h"

#include "common/win32/Controls.h"
#include "common/win32/Gdi.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/services/RowIcons.h"

#include <algorithm>

namespace qv::win32 {
namespace {

constexpr ControlSpec Controls[] = {
    {ids::ProblemSummary, ControlKind::Label, 8, 8, 464, 18, ""},
    {ids::ProblemList, ControlKind::ListBox, 8, 28, 464, 196, "",
     WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT, false, WS_EX_CLIENTEDGE},
    {ids::ProblemGoTo, ControlKind::DefaultButton, 316, 232, 76, 25, "&Go To"},
    {ids::ProblemClose, ControlKind::Button, 396, 232, 76, 25, "&Close"},
};

} // namespace

std::string ProblemSummary(std::size_t count) {
    // With no problems, the summary is a reassurance instead of a count.
    if (count == 0) {
        return "The interpreter would run or pass over every line of this script.";
    }
    // For example, 1 gives "1 line of this script would be reported…" and 3 gives "3 lines…".
    return std::to_string(count) + (count == 1 ? " line" : " lines") +
           " of this script would be reported by the interpreter:";
}

TfrmProblems::TfrmProblems(MessageLoop& loop, HWND owner,
                           const std::vector<editor::ScriptProblem>& problems)
    : Dialog(loop,
             {.className = ids::ProblemsFrmClass,
              .title = ProblemsFrmTitle,
              .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
              .exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
              .width = 480,
              .height = 265,
              .controls = Controls,
              .defaultButton = ids::ProblemGoTo,
              .cancelButton = ids::ProblemClose,
              .initialFocus = ids::ProblemList,
              .placement = Placement::CentreOverOwner,
              .icon = EditorClassIcon()},
             owner, std::nullopt) {
    if (!IsAlive()) {
        return;
    }
    Control(ids::ProblemSummary).SetText(ProblemSummary(problems.size()));
    const ListBox list = Control<ListBox>(ids::ProblemList);
    // Repainting is suspended while rows are added, so the list is not redrawn once per problem.
    list.Send(WM_SETREDRAW, FALSE);
    int widest = 0;
    const WindowDC dc(list.Handle());
    // The form's font is selected into the DC so the measured widths match the font the list draws
    // with.
    const SelectedObject font(dc.Get(), Font());
    for (const editor::ScriptProblem& problem : problems) {
        const std::string text = editor::ProblemListText(problem);
        list.Add(text);
        SIZE size{};
        ::GetTextExtentPoint32A(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    // Long lines scroll sideways rather than being cut.
    list.Send(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8));
    list.Send(WM_SETREDRAW, TRUE);
    // The first row is preselected so that Enter goes straight to the first problem.
    if (!problems.empty()) {
        list.Select(0);
    }
    // With an empty list, Go To stays disabled and only Close ends the dialog.
    Control(ids::ProblemGoTo).Enable(!problems.empty());
    Place();
}

TfrmProblems::~TfrmProblems() {
    Destroy();
}

void TfrmProblems::GoToClick() {
    const int chosen = Control<ListBox>(ids::ProblemList).Selected();
    // A negative index means no row is chosen, and the dialog then stays open.
    if (chosen >= 0) {
        // The row index equals the problem's position in the vector because rows were added in
        // order without sorting.
        Finish(static_cast<std::size_t>(chosen));
    }
}

void TfrmProblems::OnCommand(int id, int code) {
    // Enter reaches this through the default button, so Enter and a double-click act the same as
    // Go To.
    if (id == ids::ProblemGoTo || (id == ids::ProblemList && code == LBN_DBLCLK)) {
        GoToClick();
    } else if (id == ids::ProblemClose) {
        Finish(std::nullopt);
    }
}

} // namespace qv::win32
