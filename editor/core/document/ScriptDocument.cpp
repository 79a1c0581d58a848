/*
 * Holds the edited script as a vector of rows sorted by Order, followed by an end row with an
 * empty title and command, plus the focused index and the window's document state. Lines become
 * rows through ProcessLine, which classifies them, titles them and picks an icon. Each editing
 * command then calls RefreshLines, which sorts, normalises WAIT FOR LOAD, renumbers by tens and
 * moves the selection. New rows take an Order between those tens from InsertOrder or PasteOrder,
 * which is how they land above the focused row. Icons, the clipboard, shortcuts, files and the
 * view are reached only through the ports given at construction.
 */
#include "editor/core/document/ScriptDocument.h"

#include "editor/core/document/LoadPath.h"
#include "editor/core/document/RowKinds.h"
#include "interpreter/logic/OpsLoad.h"
#include "language/Grammar.h"
#include "language/Text.h"

#include <algorithm>
#include <numeric>

namespace qv::editor {

ScriptDocument::ScriptDocument(DocumentPorts ports) : ports_(ports) {
    // The end row exists from the start, so CommandCount (size minus one) is 0 for an empty
    // script.
    AppendEndRow(0);
}

void ScriptDocument::SetFocusedRow(int index) {
    focused_ = index >= 0 && index < static_cast<int>(rows_.size()) ? index : -1;
}

void ScriptDocument::SetRowSelected(int index, bool selected) {
    if (index >= 0 && index < static_cast<int>(rows_.size()))
        rows_[index].Selected = selected;
}

void ScriptDocument::ClearRows() {
    rows_.clear();
    // This leaves no end row; with endRow_ false, InsertRow appends at the back until AppendEndRow
    // adds one again.
    endRow_ = false;
    focused_ = -1;
    ports_.icons.ClearIcons();
}

// New rows go in front of the end row, so it stays last until the next sort.
void ScriptDocument::InsertRow(ScriptRow row) {
    if (!endRow_) {
        rows_.push_back(std::move(row));
        return;
    }
    // at is the end row's index. A focus at or past it shifts down one so it stays on the same
    // row: a focused end row at 2 becomes 3.
    const int at = static_cast<int>(rows_.size()) - 1;
    rows_.insert(rows_.begin() + at, std::move(row));
    if (focused_ >= at)
        ++focused_;
}

void ScriptDocument::AppendEndRow(int order) {
    // An empty title marks the end row; Copy, Delete and BeginRowEdit skip rows with no title.
    rows_.push_back(ScriptRow{"", "", order, -1, false});
    endRow_ = true;
}

bool ScriptDocument::ProcessLine(std::string_view line, int order) {
    ScriptRow row;
    row.Command = Trim(line);
    row.Order = order;
    // The kind is found from an upper-cased copy, while the row keeps the line's own letter case.
    RowKind kind = ClassifyRow(UpperCase(row.Command));
    if (kind == RowKind::Switches)
        return false;
    // Only the document makes its end row; a script line beginning LAST keeps its text.
    if (kind == RowKind::Last)
        kind = RowKind::Unknown;
    // An untitled row could be neither copied, cut, deleted nor edited.
    row.Title = DisplayTitle(kind, row.Command);
    if (row.Title.empty())
        row.Title = ProperCase(row.Command);
    // LOAD rows show their program's own icon. Every other kind, including a LAST line now
    // Unknown, takes its table's built-in icon.
    row.Icon = ports_.icons.AppendIcon(
        kind == RowKind::Load ? ProgramIcon(LoadProgramPath(row.Command))
                              : IconRequest{IconRequest::Kind::BuiltIn, "", PrefixOf(kind).icon});
    InsertRow(std::move(row));
    return true;
}

IconRequest ScriptDocument::ProgramIcon(const std::string& path) {
    std::string source = path;
    int index = 0;
    // For a shortcut the picture comes from its icon location, or from its target when that is
    // empty, with the stored index. A shortcut that cannot be read leaves no source.
    if (logic::IsShortcutPath(path)) {
        source.clear();
        if (const std::optional<ShortcutInfo> link = ports_.shortcuts.ReadShortcut(path)) {
            source = link->iconLocation.empty() ? link->target : link->iconLocation;
            index = link->iconIndex;
        }
    }
    // A source missing on disk falls back to the missing-file icon.
    if (!source.empty() && ports_.files.PathExists(source))
        return {IconRequest::Kind::Associated, source, index};
    return {IconRequest::Kind::Library, std::string(logic::MissingFileIconFile),
            logic::MissingFileIconIndex};
}

int ScriptDocument::CompareRows(const ScriptRow& a, const ScriptRow& b) {
    // Comparing rather than subtracting keeps the sign right for any two ints.
    return a.Order < b.Order ? -1 : (a.Order > b.Order ? 1 : 0);
}

// Stable, so rows pasted or dropped with one Order keep the order they were added in.
void ScriptDocument::SortRows() {
    const auto before = [](const ScriptRow& a, const ScriptRow& b) {
        return CompareRows(a, b) < 0;
    };
    if (std::is_sorted(rows_.begin(), rows_.end(), before))
        return;
    // Indices are sorted, not rows, so the focused row can be found again. Orders 20, 15, 30 with
    // focus 1 give the index order 1, 0, 2 and focus 0.
    std::vector<std::size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [this, &before](std::size_t a, std::size_t b) {
        return before(rows_[a], rows_[b]);
    });
    std::vector<ScriptRow> sorted;
    sorted.reserve(rows_.size());
    int focused = -1;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (static_cast<int>(order[i]) == focused_)
            focused = static_cast<int>(i);
        sorted.push_back(std::move(rows_[order[i]]));
    }
    rows_ = std::move(sorted);
    focused_ = focused;
}

namespace {

// These tests are case-sensitive: a lower-case wait is left as it is.
void InsertForLoad(ScriptRow& row) {
    const std::string& command = row.Command;
    // Only a line starting "WAIT " gains the words, never twice and never a WAIT FOR WINDOW line.
    // "WAIT 5" becomes "WAIT FOR LOAD 5", and its title "Wait 5" becomes "Wait For Load 5".
    if (Contains(command, "WAIT FOR WINDOW") || !StartsWith(command, "WAIT ") ||
        Contains(command, "FOR LOAD "))
        return;
    row.Command.insert(4, " FOR LOAD");
    // The min keeps the insert in range for a title shorter than four characters.
    row.Title.insert(std::min<std::size_t>(4, row.Title.size()), " For Load");
}

void RemoveForLoad(ScriptRow& row) {
    if (!StartsWith(row.Command, "WAIT FOR LOAD "))
        return;
    // The nine characters at index 4 are " FOR LOAD", which undoes InsertForLoad. The title is cut
    // only when it is long enough.
    row.Command.erase(4, 9);
    if (row.Title.size() > 4)
        row.Title.erase(4, 9);
}

} // namespace

// A wait is a WAIT FOR LOAD exactly when it is the first command, or the second right after an
// ENABLE or DISABLE command.
void ScriptDocument::NormaliseWaits() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ScriptRow& row = rows_[i];
        if (i == 0) {
            InsertForLoad(row);
        } else if (i >= 2) {
            RemoveForLoad(row);
        } else {
            // The second row gains FOR LOAD when the first starts with ENABLE or DISABLE. It loses
            // it when the first holds neither word anywhere, and is left alone otherwise.
            const std::string& first = rows_[0].Command;
            if (StartsWith(first, "DISABLE") || StartsWith(first, "ENABLE"))
                InsertForLoad(row);
            else if (!Contains(first, "DISABLE") && !Contains(first, "ENABLE"))
                RemoveForLoad(row);
        }
    }
}

void ScriptDocument::MoveSelection() {
    // While a row editor is open, only the focused row is selected again, and the focus is
    // unchanged.
    if (state_.EditInPlace) {
        if (focused_ >= 0)
            rows_[focused_].Selected = true;
        return;
    }
    const int endRow = static_cast<int>(rows_.size()) - 1;
    int k = endRow;
    if (focused_ >= 0) {
        // Otherwise the row above the focus is chosen, which after an insert above the focused row
        // is the new row. With the end row at 4, focus 2 gives 1 and focus 4 gives 4.
        k = focused_ > 0 ? focused_ - 1 : 0;
        if (k == endRow - 1)
            k = endRow;
    }
    rows_[k].Selected = true;
    focused_ = k;
}

void ScriptDocument::RefreshLines() {
    SortRows();
    NormaliseWaits();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].Selected = false;
        // Gaps of 10 leave room for InsertOrder's −5 and PasteOrder's −10 between neighbours.
        rows_[i].Order = static_cast<int>(i + 1) * 10;
    }
    state_.Modified = true;
    MoveSelection();
    ports_.view.RowsChanged();
}

namespace {
int OrderWithoutFocus(std::size_t rowCount) {
    // In a new document only the end row exists, at Order 0, so this gives −5 and the new row
    // sorts before it.
    return 10 * static_cast<int>(rowCount) - 15;
}
} // namespace

int ScriptDocument::InsertOrder() const {
    // A focused row at 20 gives 15, between it and the row at 10, so the new row lands just above
    // the focused row.
    return focused_ >= 0 ? rows_[focused_].Order - 5 : OrderWithoutFocus(rows_.size());
}

int ScriptDocument::PasteOrder() const {
    // A focused row at 20 gives 10. The pasted rows were inserted after the existing row at 10, so
    // the stable sort keeps them after it and in clipboard order.
    return (focused_ >= 0 ? rows_[focused_].Order : OrderWithoutFocus(rows_.size())) - 10;
}

void ScriptDocument::AddLine(std::string_view line) {
    // While the text view is active its box holds the script, so list commands change nothing.
    if (state_.TextViewActive)
        return;
    ProcessLine(line, InsertOrder());
    RefreshLines();
}

void ScriptDocument::DropFiles(const std::vector<std::string>& paths) {
    if (state_.TextViewActive || paths.empty())
        return;
    // All files share one Order; the stable sort keeps them in the order given.
    const int order = InsertOrder();
    // Written as the run-program dialog writes it: a path holding a mark is quoted, not cut.
    for (const std::string& path : paths) {
        LoadFields fields;
        fields.path = path;
        ProcessLine(BuildLoad(fields, LoadLayout::Add), order);
    }
    RefreshLines();
}

bool ScriptDocument::Copy() {
    // Rows A and B give mark, A, mark, B, mark.
    std::string text(1, ClipboardMark);
    for (std::size_t i = 0; i < CommandCount(); ++i) {
        const ScriptRow& row = rows_[i];
        if (row.Selected && !row.Title.empty())
            text += row.Command + ClipboardMark;
    }
    return ports_.clipboard.SetClipboardText(text);
}

void ScriptDocument::DeleteSelectedRows() {
    std::size_t kept = 0;
    int focused = -1;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Kept rows move down in place and the end row is never removed. The focus follows its
        // row, or becomes −1 when that row is deleted; CommandCount stays fixed because rows_ is
        // resized only after the loop.
        if (rows_[i].Selected && !rows_[i].Title.empty() && i < CommandCount())
            continue;
        if (static_cast<int>(i) == focused_)
            focused = static_cast<int>(kept);
        if (kept != i)
            rows_[kept] = std::move(rows_[i]);
        ++kept;
    }
    rows_.resize(kept);
    focused_ = focused;
}

bool ScriptDocument::Cut() {
    if (state_.TextViewActive)
        return true;
    // Rows the clipboard did not take would be lost: they stay.
    if (!Copy())
        return false;
    DeleteSelectedRows();
    RefreshLines();
    return true;
}

void ScriptDocument::Delete() {
    if (state_.TextViewActive)
        return;
    DeleteSelectedRows();
    RefreshLines();
}

void ScriptDocument::Paste() {
    if (state_.TextViewActive)
        return;
    const int order = PasteOrder();
    const std::optional<std::string> text = ports_.clipboard.ClipboardText();
    // Only text that starts with the mark is read as rows. Any other text adds nothing, yet
    // RefreshLines still runs.
    if (text && !text->empty() && text->front() == ClipboardMark) {
        std::string_view rest = std::string_view(*text).substr(1);
        // Each piece ends at the next mark; text after the last mark is dropped.
        for (std::size_t end = rest.find(ClipboardMark); end != std::string_view::npos;
             end = rest.find(ClipboardMark)) {
            const std::string_view piece = rest.substr(0, end);
            rest.remove_prefix(end + 1);
            // A row holds one line: foreign text with line breaks becomes one row per line.
            if (piece.find_first_of("\r\n") == std::string_view::npos) {
                ProcessLine(piece, order);
                continue;
            }
            for (const std::string& line : SplitLines(piece))
                ProcessLine(line, order);
        }
    }
    RefreshLines();
}

RowEditor ScriptDocument::BeginRowEdit() {
    // Only a selected command row with a title can be edited; the end row never is.
    if (focused_ < 0 || focused_ >= static_cast<int>(CommandCount()))
        return RowEditor::None;
    ScriptRow& row = rows_[focused_];
    if (!row.Selected || row.Title.empty())
        return RowEditor::None;
    // From here EditInPlace holds, so MoveSelection in RefreshLines keeps the focus on this row.
    state_.EditInPlace = true;
    const std::string command = Trim(row.Command);
    const RowEditor editor = EditorFor(command);
    if (editor == RowEditor::Toggle) {
        // A toggle row is rewritten at once, and Toggle is returned with no dialog to open.
        if (const std::optional<ToggledRow> toggled = ToggleRow(command))
            RewriteFocusedRow(toggled->command, toggled->title);
    }
    // The menu belongs to the main script: a MENU SHOW row of an item's script must not
    // rebuild it from that script.
    if (editor == RowEditor::MenuDialog && !(state_.MenuEditing && state_.CurrentMenu == 0))
        return RowEditor::None;
    return editor;
}

void ScriptDocument::EndRowEdit() {
    state_.EditInPlace = false;
}

void ScriptDocument::RewriteFocusedRow(std::string_view command, std::string title) {
    if (focused_ < 0 || focused_ >= static_cast<int>(CommandCount()))
        return;
    ScriptRow& row = rows_[focused_];
    // Only the command and title change: the icon stays and the rows are not sorted again.
    row.Command = Trim(command);
    row.Title = std::move(title);
    state_.Modified = true;
    ports_.view.RowsChanged();
}

void ScriptDocument::SetFocusedRowIcon(const IconRequest& icon) {
    if (focused_ < 0 || focused_ >= static_cast<int>(CommandCount()))
        return;
    rows_[focused_].Icon = ports_.icons.AppendIcon(icon);
    ports_.view.RowsChanged();
}

void ScriptDocument::RemoveRow(std::size_t index) {
    if (index >= CommandCount())
        return;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    for (ScriptRow& row : rows_)
        row.Selected = false;
    // index was a command row, so after one erase a row still sits there: the next row or the end
    // row. That row alone is selected and focused, and Orders are left as they were.
    rows_[index].Selected = true;
    focused_ = static_cast<int>(index);
    state_.Modified = true;
    ports_.view.RowsChanged();
}

MenuDialogValues ScriptDocument::MenuDialogOpening() const {
    MenuDialogValues values;
    for (std::size_t i = 0; i < values.captions.size(); ++i) {
        // State entry 0 is Main, so entries 1 to 9 fill boxes 0 to 8; boxes past the last entry
        // stay empty.
        if (i + 1 < state_.MenuCaptions.size())
            values.captions[i] = state_.MenuCaptions[i + 1];
        if (i + 1 < state_.MenuFiles.size())
            values.scripts[i] = state_.MenuFiles[i + 1];
    }
    // A time-out of 0 leaves the box unchecked and the spin at its default of 1.
    if (state_.MenuTimeout > 0) {
        values.timeoutChecked = true;
        values.timeoutSeconds = state_.MenuTimeout;
    }
    return values;
}

void ScriptDocument::ApplyMenuDialog(const MenuDialogValues& values) {
    // The main script on show, which after New is not the file last read.
    state_.MenuCaptions = {"Main"};
    state_.MenuFiles = {state_.CurrentFile};
    for (std::size_t i = 0; i < values.captions.size(); ++i) {
        // Boxes without a caption are dropped and later items move up: captions in boxes 0 and 2
        // become entries 1 and 2, each with its own script.
        if (values.captions[i].empty())
            continue;
        state_.MenuCaptions.push_back(values.captions[i]);
        state_.MenuFiles.push_back(values.scripts[i]);
    }
    state_.MenuTimeout = values.timeoutChecked ? values.timeoutSeconds : 0;
    state_.CurrentMenu = 0;
    state_.Modified = true;
    ports_.view.MenuChanged();
}

} // namespace qv::editor
