/*
 * Models the copy, rename and delete dialog. One class serves all three modes, chosen at
 * construction: the More button is hidden outside Copy, and Delete gets a shorter form. FromLine
 * puts the source in DEdit1 when it is a folder and in Edit1 otherwise, sets the matching radio
 * button, copies the destination into Edit2 and DEdit2, and applies the switches through the same
 * handlers a user's clicks run. BuildLine lower-cases the source and destination texts and writes
 * them, with Copy's switches, through the grammar's builders.
 */
#include "editor/core/dialogs/FileCommandModel.h"

#include "editor/core/dialogs/DialogApply.h"
#include "language/Grammar.h"
#include "language/Text.h"

namespace qv::editor {

// Copy breaks out to the final return, so any value outside the enum also gives "Copy".
std::string_view FileCommandCaption(FileCommandMode mode) {
    switch (mode) {
    case FileCommandMode::Rename:
        return "Rename";
    case FileCommandMode::Delete:
        return "Delete";
    case FileCommandMode::Copy:
        break;
    }
    return "Copy";
}

std::string_view FileCommandHelpTopic(FileCommandMode mode) {
    switch (mode) {
    case FileCommandMode::Rename:
        return "Rename_Files";
    case FileCommandMode::Delete:
        return "Delete_Files";
    case FileCommandMode::Copy:
        break;
    }
    return "Copy_Files";
}

namespace {

// A COPY or RENAME line without ">" names no destination: its text, up to the first switch, is
// offered as the source, so that OK never writes the line without it.
std::string TextWithoutSeparator(std::string_view line, Keyword keyword) {
    // substr with npos keeps the whole text when a switch is absent, so each table entry can only
    // shorten the text to just before its first occurrence.
    std::string_view text = ArgumentOf(line, keyword);
    if (keyword == Keyword::Copy)
        for (const CopySwitch& item : CopySwitchTable)
            text = text.substr(0, text.find(item.text));
    return Trim(text);
}

} // namespace

FileCommandModel::FileCommandModel(FileCommandMode mode, PathProbe& paths)
    : mode_(mode), paths_(paths) {
    if (mode_ == FileCommandMode::Copy)
        return;
    // Only Copy has switches behind the More button.
    BtnMoreVisible = false;
    if (mode_ == FileCommandMode::Delete) {
        Height = DeleteHeight;
        ButtonTop = DeleteButtonTop;
    }
}

std::string FileCommandModel::GroupBox1Caption() const {
    return mode_ == FileCommandMode::Delete ? "Delete File(s)" : "Source : ";
}

void FileCommandModel::btnMoreClick() {
    // The caption names the next action: a caption of More goes with LessHeight, and Less goes
    // with MoreHeight.
    if (BtnMoreCaption != MoreCaption) {
        BtnMoreCaption = MoreCaption;
        Height = LessHeight;
        return;
    }
    BtnMoreCaption = LessCaption;
    Height = MoreHeight;
}

void FileCommandModel::Checkbox2Click() {
    // Checking Do not overwrite also clears Confirm, the other half of the interlock kept in
    // Checkbox3Click.
    Overwrite = OverwriteChoice::DoNotOverwrite;
    CheckBox3 = false;
}

void FileCommandModel::Checkbox3Click(bool checked) {
    CheckBox3 = checked;
    // Confirming makes no sense when nothing is overwritten: /DNO and /CIE never go together.
    if (checked && Overwrite == OverwriteChoice::DoNotOverwrite)
        Overwrite = OverwriteChoice::All;
}

void FileCommandModel::RadioButton2Click() {
    // A folder source forces a folder destination and locks the file-destination radio button.
    SourceDirectory = true;
    RadioButton4Click();
    RadioButton5Enabled = false;
}

void FileCommandModel::RadioButton3Click() {
    SourceDirectory = false;
    RadioButton5Enabled = true;
}

void FileCommandModel::RadioButton4Click() {
    DestinationDirectory = true;
}

void FileCommandModel::RadioButton5Click() {
    // Ignored while disabled, so a folder source never gets a file destination.
    if (RadioButton5Enabled)
        DestinationDirectory = false;
}

void FileCommandModel::FormClick() {
    const bool sourceComplete = !SourceText().empty();
    // OK needs a source, and also a destination whenever the destination group is shown.
    Button1Enabled = sourceComplete && (!GroupBox2Visible() || !DestinationText().empty());
}

void FileCommandModel::DEdit2Exit() {
    // For Copy only, a destination folder ends with "\": "d:\backup" becomes "d:\backup\", and an
    // empty text stays empty.
    if (mode_ == FileCommandMode::Copy && !DEdit2.empty() && DEdit2.back() != '\\')
        DEdit2 += '\\';
}

void FileCommandModel::FromLine(std::string_view command) {
    const std::string line = Trim(command);
    std::string source;
    std::string destination;
    switch (mode_) {
    case FileCommandMode::Copy: {
        const CopyFields fields = ParseCopy(line);
        // Without ">", ParseCopy's source is not used; the text up to the first switch is used
        // instead.
        source = fields.hasSeparator ? fields.source : TextWithoutSeparator(line, Keyword::Copy);
        destination = fields.destination;
        // In the order the switches are read, each through its control's handler, so the
        // interlocks apply as a user's clicks would.
        const CopySwitches& on = fields.switches;
        if (on.doNotOverwrite)
            Checkbox2Click();
        if (on.onlyNewer)
            Checkbox1Click();
        if (on.confirmIfExists)
            Checkbox3Click(true);
        CheckBox4 = on.noSubfolders;
        CheckBox5 = on.overwriteReadOnly;
        // Any switch in the line opens the form to MoreHeight, with the Less caption.
        if (on.doNotOverwrite || on.onlyNewer || on.confirmIfExists || on.noSubfolders ||
            on.overwriteReadOnly) {
            Height = MoreHeight;
            BtnMoreCaption = LessCaption;
        }
        BtnMoreVisible = true;
        break;
    }
    case FileCommandMode::Rename: {
        const RenameFields fields = ParseRename(line);
        source = fields.hasSeparator ? fields.oldName : TextWithoutSeparator(line, Keyword::Rename);
        destination = fields.newName;
        break;
    }
    case FileCommandMode::Delete:
        source = ParseDel(line).paths;
        break;
    }
    // Delete treats any existing folder as a folder; Copy and Rename do so only when the path is
    // not also a file.
    const bool folder = mode_ == FileCommandMode::Delete
                            ? paths_.IsFolder(source)
                            : !paths_.IsFile(source) && paths_.IsFolder(source);
    if (folder) {
        DEdit1 = source;
        // Going through the radio handler makes a folder source also force a folder destination.
        RadioButton2Click();
    } else {
        Edit1 = source;
        RadioButton3Click();
    }
    Edit2 = destination;
    DEdit2 = destination;
    // Recomputes whether OK is enabled from the texts just filled in.
    FormClick();
}

std::string FileCommandModel::BuildLine() const {
    const std::string source = LowerCase(SourceText());
    const std::string destination = LowerCase(DestinationText());
    switch (mode_) {
    case FileCommandMode::Rename:
        return BuildRename({source, destination, true});
    case FileCommandMode::Delete:
        return BuildDel({source});
    // Copy falls through to the code after the switch, which sets the separator and the switches.
    case FileCommandMode::Copy:
        break;
    }
    CopyFields fields;
    fields.source = source;
    fields.destination = destination;
    fields.hasSeparator = true;
    // Overwrite sets at most one of these two switches; any other choice, such as All, sets
    // neither.
    fields.switches.onlyNewer = Overwrite == OverwriteChoice::OnlyNewer;
    fields.switches.doNotOverwrite = Overwrite == OverwriteChoice::DoNotOverwrite;
    fields.switches.confirmIfExists = CheckBox3;
    fields.switches.noSubfolders = CheckBox4;
    fields.switches.overwriteReadOnly = CheckBox5;
    return BuildCopy(fields);
}

void FileCommandModel::ApplyOk(ScriptDocument& doc, DialogUse use) const {
    ApplyLineKeepingTitle(doc, use, BuildLine());
}

} // namespace qv::editor
