/*
 * Lets the user set the moment, user, computer, prompt answer and menu entry of a simulated logon,
 * and shows the report of the what-if run. The constructor fills the controls from the given
 * fields and runs the report once, so the dialog opens with a result. Fields() reads the controls
 * back, with the two lists as selection indices. RunClick checks the fields, reports a problem in
 * a message box, or else builds the report against the document held by reference.
 */
#include "editor/win32/insight/WhatIfDialog.h"

#include "common/win32/Controls.h"
#include "common/win32/MessageBox.h"
#include "common/win32/TextView.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/services/RowIcons.h"

#include <algorithm>

namespace qv::win32 {
namespace {

constexpr ControlSpec Controls[] = {
    {ids::WhatIfAtLabel, ControlKind::Label, 8, 8, 150, 16, "Date and time:"},
    {ids::WhatIfAt, ControlKind::Edit, 8, 26, 150, 22, "", ES_AUTOHSCROLL, false, WS_EX_CLIENTEDGE},
    {ids::WhatIfUserLabel, ControlKind::Label, 166, 8, 120, 16, "User name:"},
    {ids::WhatIfUser, ControlKind::Edit, 166, 26, 120, 22, "", ES_AUTOHSCROLL, false,
     WS_EX_CLIENTEDGE},
    {ids::WhatIfComputerLabel, ControlKind::Label, 294, 8, 120, 16, "Computer name:"},
    {ids::WhatIfComputer, ControlKind::Edit, 294, 26, 120, 22, "", ES_AUTOHSCROLL, false,
     WS_EX_CLIENTEDGE},
    {ids::WhatIfAnswerLabel, ControlKind::Label, 422, 8, 90, 16, "Prompts answer:"},
    {ids::WhatIfAnswer, ControlKind::DropDownList, 422, 26, 90, 120, ""},
    {ids::WhatIfMenuLabel, ControlKind::Label, 520, 8, 112, 16, "Menu entry:"},
    {ids::WhatIfMenu, ControlKind::DropDownList, 520, 26, 112, 240, ""},
    {ids::WhatIfRun, ControlKind::DefaultButton, 8, 58, 80, 25, "&Run"},
    {ids::WhatIfNote, ControlKind::Label, 98, 58, 534, 30,
     "What qvrun.exe would do at a logon at that moment, command by command. Nothing is "
     "started, copied or changed; called scripts and the once-a-day record are only read."},
    {ids::WhatIfReport, ControlKind::TextView, 8, 94, 624, 306, "", WS_VSCROLL | WS_HSCROLL, false,
     WS_EX_CLIENTEDGE},
    {ids::WhatIfClose, ControlKind::Button, 556, 408, 76, 25, "&Close"},
};

FormSpec WhatIfSpec() {
    RegisterTextViewClass();
    return {.className = ids::WhatIfFrmClass,
            .title = WhatIfFrmTitle,
            .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
            .exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT,
            .width = 640,
            .height = 441,
            .controls = Controls,
            .defaultButton = ids::WhatIfRun,
            .cancelButton = ids::WhatIfClose,
            .initialFocus = ids::WhatIfAt,
            .placement = Placement::CentreOverOwner,
            .icon = EditorClassIcon()};
}

} // namespace

// Only a reference to the document is kept, so the document must outlive the dialog.
TfrmWhatIf::TfrmWhatIf(MessageLoop& loop, HWND owner, const editor::ScriptDocument& document,
                       const editor::WhatIfFields& fields)
    : Dialog(loop, WhatIfSpec(), owner, false), document_(document) {
    if (!IsAlive()) {
        return;
    }
    Control(ids::WhatIfAt).SetText(fields.moment);
    Control(ids::WhatIfUser).SetText(fields.user);
    Control(ids::WhatIfComputer).SetText(fields.computer);
    const ComboBox answer = Control<ComboBox>(ids::WhatIfAnswer);
    // Answers are added in the order of WhatIfAnswers, so fields.answer is an index into that
    // list.
    for (const char* text : editor::WhatIfAnswers) {
        answer.Add(text);
    }
    answer.Select(fields.answer);
    const ComboBox menu = Control<ComboBox>(ids::WhatIfMenu);
    // Index 0 is the default entry and index k is entry k. For example, if WhatIfMenuEntries were
    // 3, the list would be default, 1, 2, 3, and menuEntry 2 would pick "2".
    menu.Add(editor::MenuDefaultEntry);
    for (int entry = 1; entry <= editor::WhatIfMenuEntries; ++entry) {
        menu.Add(std::to_string(entry));
    }
    menu.Select(fields.menuEntry);
    Place();
    // Running the report here means invalid starting fields show their error box as soon as the
    // dialog opens.
    RunClick();
}

TfrmWhatIf::~TfrmWhatIf() {
    Destroy();
}

editor::WhatIfFields TfrmWhatIf::Fields() const {
    editor::WhatIfFields fields;
    fields.moment = Control(ids::WhatIfAt).Text();
    fields.user = Control(ids::WhatIfUser).Text();
    fields.computer = Control(ids::WhatIfComputer).Text();
    // Both lists give their selected index, matching the order in which they were filled.
    fields.answer = Control<ComboBox>(ids::WhatIfAnswer).Selected();
    fields.menuEntry = Control<ComboBox>(ids::WhatIfMenu).Selected();
    return fields;
}

void TfrmWhatIf::RunClick() {
    const editor::WhatIfFields fields = Fields();
    if (const std::optional<std::string> problem = editor::CheckWhatIfFields(fields)) {
        ShowMessage(Handle(), *problem, WhatIfFrmTitle, MB_OK | MB_ICONERROR);
        ::SetFocus(Control(ids::WhatIfAt).Handle());
        return;
    }
    // The wait cursor stays up while the report is built and is then put back.
    const HCURSOR previous = ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
    std::string report = editor::WhatIfReport(document_, fields, true);
    // The view takes the text as one string: a NUL inside a line would end it there.
    std::replace(report.begin(), report.end(), '\0', ' ');
    Control(ids::WhatIfReport).SetText(report);
    ::SetCursor(previous);
}

void TfrmWhatIf::OnCommand(int id, int) {
    if (id == ids::WhatIfRun) {
        RunClick();
    } else if (id == ids::WhatIfClose) {
        // Close only ends the dialog; Fields() still reads the controls as they were left.
        Finish(true);
    }
}

} // namespace qv::win32
