/*
 * Serves one window-title dialog for three commands, taking keyword, caption, help topic and edit
 * title from a table indexed by WindowCommand. The list of open windows is refilled on
 * construction and on RefreshClick. A click copies the chosen title into Edit1, which FromLine
 * also fills from an existing line, and BuildLine writes it after the command's keyword.
 */
#include "editor/core/dialogs/WindowTitleModel.h"

#include "editor/core/document/ScriptDocument.h"
#include "language/Grammar.h"
#include "language/Text.h"

#include <algorithm>

namespace qv::editor {

namespace {

struct WindowCommandText {
    Keyword keyword;
    std::string_view caption;
    std::string_view helpTopic;
    std::string_view editTitle; // the edit path's title, before the window title
};

const WindowCommandText& TextOf(WindowCommand command) {
    static const WindowCommandText texts[] = {
        {Keyword::Close, "Close Program", "Close_Program", "CLose "},
        {Keyword::Minimize, "Minimize Program", "Minimize_Program", "Minimize "},
        {Keyword::WaitForWindow, "Wait for Window", "Wait_for_Window", "Wait For Window "},
    };
    // The table's order must match WindowCommand's enumerators, because the enumerator's value is
    // the index.
    return texts[static_cast<int>(command)];
}

} // namespace

std::string_view WindowCommandCaption(WindowCommand command) {
    return TextOf(command).caption;
}

std::string_view WindowCommandHelpTopic(WindowCommand command) {
    return TextOf(command).helpTopic;
}

bool IsWaitForWindowLine(std::string_view command) {
    return Contains(UpperCase(command), KeywordText(Keyword::WaitForWindow));
}

WindowTitleModel::WindowTitleModel(WindowCommand command, WindowLister& windows)
    : command_(command), windows_(windows) {
    RefreshClick();
}

void WindowTitleModel::RefreshClick() {
    ListBox1 = windows_.TopLevelTitles();
    // Comparing upper-cased copies sorts without regard to case, and the stable sort keeps titles
    // that differ only in case in the order the lister gave them.
    std::stable_sort(
        ListBox1.begin(), ListBox1.end(),
        [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
}

void WindowTitleModel::ListBox1Click(int index) {
    // An index outside the list, such as -1 for no selection, leaves Edit1 as it was.
    if (index >= 0 && index < static_cast<int>(ListBox1.size()))
        Edit1 = ListBox1[index];
}

void WindowTitleModel::FromLine(std::string_view command) {
    Edit1 = ParseArgumentLine(Trim(command)).argument;
}

bool WindowTitleModel::OkEnabled() const {
    return !Trim(Edit1).empty();
}

std::string WindowTitleModel::BuildLine() const {
    return BuildArgumentLine({TextOf(command_).keyword, Edit1});
}

void WindowTitleModel::ApplyOk(ScriptDocument& doc, DialogUse use) const {
    const std::string line = BuildLine();
    if (use == DialogUse::Add) {
        doc.AddLine(line);
        return;
    }
    doc.RewriteFocusedRow(line, std::string(TextOf(command_).editTitle) + Edit1);
    doc.RefreshLines();
}

} // namespace qv::editor
