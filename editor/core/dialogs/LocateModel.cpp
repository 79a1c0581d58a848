/*
 * Keeps the three radio groups of the window-position dialog consistent and turns them into a
 * LOCATE line. Each RadioButtonN handler goes through one of three Choose helpers, which set a
 * button and the word the line is built from. A vertical or horizontal choice clears the window
 * choice, and a window choice clears both position groups. FromLine parses an existing line into a
 * Placement and replays the matching clicks, so an edited line ends in the same state that
 * clicking would give.
 */
#include "editor/core/dialogs/LocateModel.h"

#include "editor/core/dialogs/DialogApply.h"
#include "language/Grammar.h"
#include "language/Text.h"

namespace qv::editor {

// Choosing a position cancels Hide, Show or Minimize, while the other axis keeps its button and
// word.
void LocateModel::ChooseVertical(VerticalChoice choice, std::string_view word) {
    VerticalButton = choice;
    Vertical = word;
    OtherButton = WindowChoice::None;
}

void LocateModel::ChooseHorizontal(HorizontalChoice choice, std::string_view word) {
    HorizontalButton = choice;
    Horizontal = word;
    OtherButton = WindowChoice::None;
}

// A window choice puts its word in Vertical and empties Horizontal, so Minimize gives BuildLocate
// "MINI" and "". Both position groups go to None, and OkEnabled is then true through OtherButton
// alone.
void LocateModel::ChooseWindow(WindowChoice choice, std::string_view word) {
    OtherButton = choice;
    Vertical = word;
    Horizontal.clear();
    VerticalButton = VerticalChoice::None;
    HorizontalButton = HorizontalChoice::None;
}

void LocateModel::FromLine(std::string_view command) {
    const std::optional<Placement> placement = ParseLocate(Trim(command));
    // A line that does not parse leaves every field as it was, which on a fresh model is CENTER
    // and CENTER.
    if (!placement)
        return;
    // Each position replays one vertical click and then one horizontal click. For example,
    // CenterLeft clicks RadioButton2 and RadioButton6, giving "CENTER" and "LEFT". The window
    // placements need a single click.
    switch (*placement) {
    case Placement::TopCenter:
        RadioButton1Click();
        RadioButton5Click();
        break;
    case Placement::BottomCenter:
        RadioButton3Click();
        RadioButton5Click();
        break;
    case Placement::CenterLeft:
        RadioButton2Click();
        RadioButton6Click();
        break;
    case Placement::CenterRight:
        RadioButton2Click();
        RadioButton4Click();
        break;
    case Placement::Center:
        RadioButton2Click();
        RadioButton5Click();
        break;
    case Placement::TopLeft:
        RadioButton1Click();
        RadioButton6Click();
        break;
    case Placement::TopRight:
        RadioButton1Click();
        RadioButton4Click();
        break;
    case Placement::BottomRight:
        RadioButton3Click();
        RadioButton4Click();
        break;
    case Placement::BottomLeft:
        RadioButton3Click();
        RadioButton6Click();
        break;
    case Placement::Mini:
        RadioButton9Click();
        break;
    case Placement::Hide:
        RadioButton7Click();
        break;
    case Placement::Show:
        RadioButton8Click();
        break;
    }
}

// A fresh model starts with both groups on Center, so OK starts enabled.
bool LocateModel::OkEnabled() const {
    return OtherButton != WindowChoice::None ||
           (VerticalButton != VerticalChoice::None && HorizontalButton != HorizontalChoice::None);
}

std::string LocateModel::BuildLine() const {
    return BuildLocate(Vertical, Horizontal);
}

void LocateModel::ApplyOk(ScriptDocument& doc, DialogUse use) const {
    ApplyLineKeepingTitle(doc, use, BuildLine());
}

} // namespace qv::editor
