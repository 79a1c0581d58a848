/*
 * Backs the network dialog: it lists drive letters or printer ports, finds the entry that an
 * edited line names, and writes a CONNECT or CAPTURE line. The constructor fills DriveLet and
 * loads the path history. FromLine sets DriveLetIndex and PathLoc, or keeps a drive that has no
 * entry in unlistedDrive_. DriveText feeds both OkEnabled and BuildLine. ApplyOk records the path
 * in the history before it adds or rewrites the row.
 */
#include "editor/core/dialogs/MapDriveModel.h"

#include "editor/core/document/ScriptDocument.h"
#include "language/Grammar.h"
#include "language/Text.h"

#include <algorithm>

namespace qv::editor {

namespace {

// The entry's own name: its text up to the first blank ("X:" of "X: \\SERVER\SHARE").
std::string_view FirstWord(std::string_view text) {
    // With no blank, find returns npos and substr keeps the whole text.
    return text.substr(0, text.find(' '));
}

bool SameText(std::string_view a, std::string_view b) {
    return UpperCase(a) == UpperCase(b);
}

} // namespace

MapDriveModel::MapDriveModel(MapDriveMode mode, DrivePort& drives, PathHistoryStore& history)
    : mode_(mode), history_(history) {
    if (mode_ == MapDriveMode::Capture) {
        for (char port = '1'; port <= '9'; ++port)
            DriveLet.push_back(std::string("LPT") + port);
    } else {
        // There are 23 entries, D: to Z:, so an entry's index is its letter minus 'D'. The loop
        // below relies on this to replace an entry with the drive's list text.
        for (char letter = 'D'; letter <= 'Z'; ++letter)
            DriveLet.push_back(std::string(1, letter) + ":");
        for (const DriveInUse& drive : drives.DrivesInUse()) {
            const char letter = UpperChar(drive.letter);
            // Drives A to C have no entry and are skipped.
            if (letter >= 'D' && letter <= 'Z')
                DriveLet[letter - 'D'] = UpperCase(drive.listText);
        }
    }
    History = history_.LoadPathHistory();
}

std::string_view MapDriveModel::Caption() const {
    return mode_ == MapDriveMode::Capture ? CapturePortCaption : MapDriveCaption;
}

void MapDriveModel::FromLine(std::string_view command) {
    const NetFields fields = ParseNet(Trim(command));
    const std::string drive = UpperCase(fields.local);
    // Found by its letter, so an entry that also shows the drive's description is found too.
    const auto found = std::find_if(DriveLet.begin(), DriveLet.end(), [&](const std::string& e) {
        // An entry matches whole or by its first word. For example, an entry "F: DATA" matches the
        // line's "F:" because both first words are "F:".
        return SameText(e, drive) || SameText(FirstWord(e), FirstWord(drive));
    });
    // With no match the index becomes -1 and the line's own drive text is kept, so DriveText
    // writes it back unchanged.
    DriveLetIndex = found == DriveLet.end() ? -1 : static_cast<int>(found - DriveLet.begin());
    unlistedDrive_ = found == DriveLet.end() ? Trim(drive) : std::string();
    PathLoc = UpperCase(fields.remote);
}

std::string MapDriveModel::DriveText() const {
    // An index out of range, including -1, falls back to unlistedDrive_. That value is empty
    // unless FromLine kept one, and when it is empty OkEnabled stays false.
    if (DriveLetIndex < 0 || DriveLetIndex >= static_cast<int>(DriveLet.size()))
        return unlistedDrive_;
    return std::string(FirstWord(DriveLet[DriveLetIndex]));
}

bool MapDriveModel::OkEnabled() const {
    return !DriveText().empty() && !Trim(PathLoc).empty();
}

std::string MapDriveModel::BuildLine() const {
    return BuildNet(mode_ == MapDriveMode::Capture ? Keyword::Capture : Keyword::Connect,
                    {DriveText(), PathLoc});
}

void MapDriveModel::RememberPath() {
    const bool known = std::any_of(History.begin(), History.end(),
                                   [this](const std::string& e) { return SameText(e, PathLoc); });
    // A path already present in any letter case is not added, and neither is an empty path. The
    // store is written only when the history grows.
    if (!known && !PathLoc.empty()) {
        History.push_back(PathLoc);
        history_.SavePathHistory(History);
    }
}

void MapDriveModel::ApplyOk(ScriptDocument& doc, DialogUse use) {
    RememberPath();
    const std::string line = BuildLine();
    if (use == DialogUse::Add) {
        doc.AddLine(line);
        return;
    }
    // Only Edit rewrites the title, for example "Capture LPT1:" or "Map Drive F:".
    std::string title = mode_ == MapDriveMode::Capture ? "Capture " + DriveText() + ":"
                                                       : "Map Drive " + DriveText();
    doc.RewriteFocusedRow(line, std::move(title));
    doc.RefreshLines();
}

} // namespace qv::editor
