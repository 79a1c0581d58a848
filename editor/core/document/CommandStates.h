#pragma once
// Which of the main window's commands the user can reach. Each command names one rule; the rule
// decides from the window's situation whether the command is enabled, checked and shown, and the
// window applies that answer alike to the command's menu items, buttons and keys.
#include "editor/core/document/ScriptDocument.h"

namespace qv::editor {

// The three views of the script. The text view holds the script as text, not as rows.
enum class ScriptView { Icon = 0, List = 1, Text = 2 };

enum class CommandRule {
    Always,      // files, the clipboard (on rows or on the text), views, help
    Never,       // Move File(s): hidden and disabled
    RowsOnShow,  // works on rows: Add, its submenus, the command box, the menu selector
    RowDeletion, // Delete and its key, which the text box takes for itself in the text view
    MenuDialog,  // the menu button: only on the main script's rows
    IconView,    // the three views: one of them checked
    ListView,
    TextView,
    FindNext, // after a search text was given
};

// What the rules look at.
struct CommandSituation {
    ScriptView view = ScriptView::List;
    bool textViewActive = false; // the text box holds the script
    bool menuEditing = true;     // the main script is on show and owns the menu block
    int currentMenu = 0;         // the menu entry whose script is on show
    bool findText = false;       // Find was given a text to look for
};

CommandSituation SituationOf(const DocumentState& state, ScriptView view);

struct CommandState {
    bool enabled = true;
    bool checked = false;
    bool shown = true;
    bool operator==(const CommandState&) const = default;
};

CommandState StateOf(CommandRule rule, const CommandSituation& situation);

// The status bar's panel that says the script has unsaved changes; empty when it has none.
inline constexpr std::string_view ModifiedPanelText = "Modified";
std::string_view ModifiedPanel(const DocumentState& state);

} // namespace qv::editor
