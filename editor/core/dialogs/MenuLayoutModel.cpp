/*
 * Holds the nine caption and script boxes of the menu dialog and the time-out, and turns them into
 * MenuDialogValues for the document. Changing a caption enables its script box, and leaving a
 * caption box names an empty script after the caption through MenuScriptName. The constructor
 * replays the same handlers on the opening values, so the enabled flags and the clamped time-out
 * match what typing would give.
 */
#include "editor/core/dialogs/MenuLayoutModel.h"

#include "language/Text.h"

#include <algorithm>

namespace qv::editor {

namespace {

// Guards every per-item handler: an index outside 0 to MenuDialogItems - 1 is ignored.
bool IsItem(int item) {
    return item >= 0 && item < MenuDialogItems;
}

} // namespace

std::string MenuScriptName(std::string_view caption) {
    std::string name(caption);
    // Each mark is erased together with the character after it, so "A/B C" becomes "A C". A mark
    // at the very end is erased alone, because erase clamps the count.
    for (char mark : std::string_view("\\/:*?\"<>|")) {
        for (std::size_t at = name.find(mark); at != std::string::npos; at = name.find(mark))
            name.erase(at, 2);
    }
    return Trim(std::string_view(name).substr(0, 255)) + ".qvs";
}

MenuLayoutModel::MenuLayoutModel(const MenuDialogValues& opening) {
    for (int item = 0; item < MenuDialogItems; ++item) {
        // CaptionChange sets ScriptEnabled. The scripts are copied after it, so a stored script
        // name is kept as it is.
        CaptionChange(item, opening.captions[item]);
        Script[item] = opening.scripts[item];
    }
    if (opening.timeoutChecked) {
        // Without a time-out, SpinEdit1 keeps 1 and stays disabled.
        CheckBox1Click(true);
        SetSpinEdit1(opening.timeoutSeconds);
    }
}

void MenuLayoutModel::CaptionEnter(int item) {
    if (IsItem(item))
        CheckedItem = item;
}

void MenuLayoutModel::CaptionChange(int item, std::string text) {
    if (!IsItem(item))
        return;
    Edit[item] = std::move(text);
    ScriptEnabled[item] = !Edit[item].empty();
}

void MenuLayoutModel::CaptionExit(int item) {
    if (IsItem(item) && !Edit[item].empty() && Script[item].empty())
        Script[item] = MenuScriptName(Edit[item]);
}

void MenuLayoutModel::CheckBox1Click(bool checked) {
    CheckBox1 = checked;
    SpinEdit1Enabled = checked;
}

void MenuLayoutModel::SetSpinEdit1(int seconds) {
    // Clamped to 1 to 60, so 0 becomes 1 and 90 becomes 60.
    SpinEdit1 = std::clamp(seconds, MinimumMenuTimeout, MaximumMenuTimeout);
}

std::optional<std::string> MenuLayoutModel::Validate() const {
    // Only the first caption that holds a comma is reported.
    for (int item = 0; item < MenuDialogItems; ++item)
        if (Edit[item].find(',') != std::string::npos)
            return "The caption \"" + Edit[item] +
                   "\" holds a comma: a menu caption cannot hold one.";
    return std::nullopt;
}

MenuDialogValues MenuLayoutModel::Values() const {
    MenuDialogValues values;
    for (int item = 0; item < MenuDialogItems; ++item) {
        values.captions[item] = Edit[item];
        // This is the same naming rule as CaptionExit, applied to a caption box the user never
        // left.
        values.scripts[item] =
            !Edit[item].empty() && Script[item].empty() ? MenuScriptName(Edit[item]) : Script[item];
    }
    values.timeoutChecked = CheckBox1;
    values.timeoutSeconds = SpinEdit1;
    return values;
}

} // namespace qv::editor
