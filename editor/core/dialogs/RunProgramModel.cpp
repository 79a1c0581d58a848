/*
 * Backs the run-program dialog: it parses a LOAD line into fields, keeps the enabled states in
 * step, checks the fields on OK and builds the line again. Edit1Change and ConvertLClick share
 * OldLink. Unless a shortcut is converted, every change to the program box records its text there,
 * so that ConvertLClick can read the shortcut or restore it. FromLine remembers the original path
 * and its quoting; BuildLine compares against them to keep the quotes, and ApplyOk to keep the
 * icon. Button1Click pads B1 and B2, so it must run before BuildLine.
 */
#include "editor/core/dialogs/RunProgramModel.h"

#include "editor/core/document/RowKinds.h"
#include "editor/core/document/ScriptDocument.h"
#include "interpreter/logic/OpsLoad.h"
#include "language/Grammar.h"
#include "language/Text.h"

#include <utility>

namespace qv::editor {

namespace {

// The masked box's first digit is optional: "800" is 08:00.
std::string FourDigits(std::string text) {
    // A three-digit time gets a leading zero, so "800" gives "0800". Any other length passes
    // unchanged for ParseTimeWindow to judge.
    text = Trim(text);
    if (text.size() == 3)
        text.insert(text.begin(), '0');
    return text;
}

// A path pasted as Explorer copies it arrives in double quotes; the line quotes it itself
// where it needs to.
std::string WithoutQuotes(std::string text) {
    text = Trim(text);
    // Only a quote at both ends is removed; a lone quote stays in the text.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = Trim(std::string_view(text).substr(1, text.size() - 2));
    return text;
}

std::string_view StateWord(WindowStateChoice state) {
    switch (state) {
    case WindowStateChoice::Minimized:
        return "min";
    case WindowStateChoice::Maximize:
        return "max";
    case WindowStateChoice::Hide:
        return "hide";
    case WindowStateChoice::Normal:
        break;
    }
    // Normal gives an empty window word.
    return {};
}

} // namespace

void RunProgramModel::ApplyLinkState(std::string text) {
    Edit1 = std::move(text);
    Button1Enabled = !Edit1.empty();
    // The convert box is offered only for a path that IsShortcutPath accepts.
    ConvertLEnabled = logic::IsShortcutPath(Edit1);
    OldLink = Edit1;
}

void RunProgramModel::Edit1Change(std::string text) {
    // While a shortcut is converted, the box shows its target. OldLink therefore keeps the
    // shortcut for unchecking, and the convert box's enabled state is left alone.
    if (ConvertL) {
        Edit1 = std::move(text);
        Button1Enabled = !Edit1.empty();
        return;
    }
    ApplyLinkState(std::move(text));
}

void RunProgramModel::Edit1AfterDialog(std::string text) {
    ApplyLinkState(std::move(text));
}

bool RunProgramModel::ConvertLClick(bool checked) {
    if (!checked) {
        ConvertL = false;
        // ConvertL is already false here, so Edit1Change records the shortcut in OldLink again.
        Edit1Change(OldLink);
        Edit2 = OldArg;
        return true;
    }
    // The shortcut read is the one remembered in OldLink, not the current text of Edit1.
    const std::optional<LinkTarget> link = links_.ReadLink(OldLink);
    if (!link) {
        ConvertL = false;
        return false;
    }
    ConvertL = true;
    Edit1Change(link->path);
    Edit2 = link->arguments;
    switch (link->showCommand) {
    case 1:
        WindowState = WindowStateChoice::Normal;
        break;
    case 7:
        WindowState = WindowStateChoice::Minimized;
        break;
    case 3:
        WindowState = WindowStateChoice::Maximize;
        break;
    // Any other show command keeps the current window state.
    default:
        break;
    }
    return true;
}

void RunProgramModel::RunandWaitClick(bool checked) {
    RunandWait = checked;
    // Waiting needs the real program, not the shortcut.
    if (checked && !ConvertL && Contains(LowerCase(Edit1), ".lnk"))
        ConvertLClick(true);
}

void RunProgramModel::BetweenClick(bool checked) {
    Between = checked;
    TimesEnabled = checked;
}

void RunProgramModel::OnlyClick(bool checked) {
    Only = checked;
    DaysEnabled = checked;
}

void RunProgramModel::SetWindowState(std::string_view word) {
    const std::string upper = UpperCase(word);
    WindowState = upper == "MIN"    ? WindowStateChoice::Minimized
                  : upper == "MAX"  ? WindowStateChoice::Maximize
                  : upper == "HIDE" ? WindowStateChoice::Hide
                                    : WindowStateChoice::Normal;
}

void RunProgramModel::FromLine(std::string_view command) {
    const LoadFields fields = ParseLoad(Trim(command)).fields;
    const std::string conditions = UpperCase(fields.conditions);
    // Each week-day digit anywhere in the conditions checks its day, so "135" checks Monday,
    // Wednesday and Friday.
    for (char day = '1'; day <= '7'; ++day)
        Days[day - '1'] = conditions.find(day) != std::string::npos;
    RunOnce = LoadConditionsRunOnce(conditions);
    // Conditions that are exactly "R" leave the day filter off; any other non-empty conditions
    // turn it on.
    if (!conditions.empty() && conditions != "R")
        OnlyClick(true);
    RunandWait = fields.wait;
    if (!fields.timeWindow.empty()) {
        BetweenClick(true);
        // The window is split into two four-character halves, the first for the start box and the
        // next four for the end box.
        B1 = fields.timeWindow.substr(0, 4);
        B2 = fields.timeWindow.substr(4, 4);
    }
    // Passing the path through Edit1Change lets OldLink and the enabled states follow the parsed
    // path.
    Edit1Change(fields.path);
    Edit2 = fields.arguments;
    SetWindowState(fields.windowWord);
    // Kept as parsed, so BuildLine reuses the quoting only while the path is unchanged, and
    // ApplyOk changes the icon only when it differs.
    originalFile_ = fields.path;
    originalQuoted_ = fields.pathQuoted;
}

std::optional<std::string_view> RunProgramModel::Button1Click() {
    // The checks run in this order and the first failure's message is returned. The time boxes are
    // checked only when Between is on.
    if (WithoutQuotes(Edit1).empty())
        return NoFileText;
    if (!BracesBalanced(Edit2))
        return UnbalancedBracesText;
    if (!Between)
        return std::nullopt;
    const std::string start = FourDigits(B1);
    const std::string end = FourDigits(B2);
    const std::optional<logic::TimeWindow> window = logic::ParseTimeWindow(start + end);
    if (!window)
        return InvalidTimeText;
    // An end before the start is a window across midnight and stays as entered.
    if (window->endMinutes == window->startMinutes)
        return EmptyTimeWindowText;
    // Only a window that passes every check writes the padded times back, so "800" becomes "0800"
    // in B1.
    B1 = start;
    B2 = end;
    return std::nullopt;
}

std::string RunProgramModel::BuildLine(DialogUse use) const {
    LoadFields fields;
    fields.wait = RunandWait;
    fields.path = WithoutQuotes(Edit1);
    // The original quoting is kept only for the identical path text; a changed path is quoted as
    // BuildLoad decides.
    fields.pathQuoted = originalQuoted_ && fields.path == originalFile_;
    fields.arguments = Edit2;
    fields.windowWord = StateWord(WindowState);
    std::string days;
    // Days count only while Only is on: Monday and Friday give "15".
    if (Only)
        for (std::size_t i = 0; i < Days.size(); ++i)
            if (Days[i])
                days += static_cast<char>('1' + i);
    fields.conditions = LoadConditions(RunOnce, days);
    // If either time box is empty, the time window is dropped from the line.
    if (Between && !B1.empty() && !B2.empty())
        fields.timeWindow = B1 + B2;
    return BuildLoad(fields, use == DialogUse::Add ? LoadLayout::Add : LoadLayout::Edit);
}

void RunProgramModel::ApplyOk(ScriptDocument& doc, DialogUse use) const {
    const std::string line = BuildLine(use);
    if (use == DialogUse::Add) {
        doc.AddLine(line);
        return;
    }
    // The title is derived from the new line, not kept from the old row.
    doc.RewriteFocusedRow(line, DisplayTitle(RowKind::Load, line));
    const std::string file = WithoutQuotes(Edit1);
    // Case is ignored, so a path that differs only in letter case keeps the row's icon.
    if (LowerCase(file) != LowerCase(originalFile_))
        doc.SetFocusedRowIcon(doc.ProgramIcon(file));
}

} // namespace qv::editor
