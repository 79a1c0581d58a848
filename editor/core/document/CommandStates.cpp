/*
 * Turns the document's state and the chosen view into a situation, then maps each command rule to
 * its enabled, checked and shown flags. CommandState's defaults (enabled, shown, unchecked) apply
 * wherever a rule sets nothing.
 */
#include "editor/core/document/CommandStates.h"

namespace qv::editor {

CommandSituation SituationOf(const DocumentState& state, ScriptView view) {
    // findText is left false here, so FindNext stays disabled unless the caller sets it
    // afterwards.
    return CommandSituation{
        .view = view,
        .textViewActive = state.TextViewActive,
        .menuEditing = state.MenuEditing,
        .currentMenu = state.CurrentMenu,
    };
}

CommandState StateOf(CommandRule rule, const CommandSituation& situation) {
    const bool rows = !situation.textViewActive;
    switch (rule) {
    case CommandRule::Always:
        return {};
    case CommandRule::Never:
        return {.enabled = false, .shown = false};
    case CommandRule::RowsOnShow:
        return {.enabled = rows};
    case CommandRule::RowDeletion:
        return {.enabled = rows, .shown = rows};
    case CommandRule::MenuDialog:
        // Enabled only on rows of the first menu entry while it owns the menu block.
        return {.enabled = rows && situation.menuEditing && situation.currentMenu == 0};
    case CommandRule::IconView:
        return {.checked = situation.view == ScriptView::Icon};
    case CommandRule::ListView:
        return {.checked = situation.view == ScriptView::List};
    case CommandRule::TextView:
        return {.checked = situation.view == ScriptView::Text};
    case CommandRule::FindNext:
        return {.enabled = situation.findText};
    }
    return {};
}

std::string_view ModifiedPanel(const DocumentState& state) {
    return state.Modified ? ModifiedPanelText : std::string_view();
}

} // namespace qv::editor
