/*
 * Keeps the wallpaper dialog's state and turns it into a DESKTOP line. Edit1Change and the check
 * and radio handlers keep the enabled flags in step. Button1Click swaps between a tried wallpaper
 * and the one saved in saved_, and FormClose undoes a try. Fields derives the line's argument from
 * Edit1, CheckBox1 and RandomHere; OkEnabled, BuildLine and ApplyOk all read it.
 */
#include "editor/core/dialogs/DesktopModel.h"

#include "editor/core/dialogs/DialogApply.h"
#include "language/Grammar.h"
#include "language/Text.h"

#include <utility>

namespace qv::editor {

void DesktopModel::Edit1Change(std::string text) {
    Edit1 = std::move(text);
    Button1Enabled = !Edit1.empty();
    // Only an existing file becomes the preview and selects the folder choice; a folder or a
    // missing path leaves both as they were.
    if (!Edit1.empty() && paths_.IsFile(Edit1)) {
        Preview = Edit1;
        RandomHere = true;
    }
}

void DesktopModel::CheckBox1Click(bool checked) {
    CheckBox1 = checked;
    if (!checked) {
        RadioButton1Enabled = false;
        RadioButton2Enabled = false;
        return;
    }
    RadioButton1Enabled = !Edit1.empty();
    // With an empty Edit1 the first radio button cannot be chosen, so checking the box selects the
    // Windows folder.
    RandomHere = RadioButton1Enabled;
    RadioButton2Enabled = true;
}

void DesktopModel::Button1Click() {
    // A saved wallpaper means one is being tried, so this click is Return.
    if (saved_) {
        wallpaper_.ShowWallpaper(*saved_);
        saved_.reset();
        Button1Caption = TryCaption;
        return;
    }
    // The saved setting is kept to at most 255 characters before the tried one is shown.
    saved_ = wallpaper_.SavedWallpaper().substr(0, 255);
    wallpaper_.ShowWallpaper(Edit1);
    Button1Caption = ReturnCaption;
}

void DesktopModel::FormClose() {
    // saved_ is reset by the restore, so the destructor's second call does nothing.
    if (saved_)
        Button1Click();
}

void DesktopModel::FromLine(std::string_view command) {
    const DesktopFields fields = ParseDesktop(Trim(command));
    if (!fields.random) {
        Edit1Change(Trim(fields.path));
        return;
    }
    // Without a folder the line means the Windows folder: the file box stays empty rather than
    // showing "{RANDOM}" as a file name.
    RandomHere = false;
    Edit1Change(Trim(fields.path));
    if (!Edit1.empty())
        RandomHere = true;
    CheckBox1Click(true);
}

DesktopFields DesktopModel::Fields() const {
    DesktopFields fields;
    fields.random = CheckBox1;
    // Without Other Options the path is Edit1 lower-cased as it stands; with them and the Windows
    // folder chosen, the path stays empty.
    if (!CheckBox1) {
        fields.path = LowerCase(Edit1);
    } else if (RandomHere) {
        // A folder keeps its last part and gets the "\" that marks it; a bitmap gives its folder.
        const std::string text = Trim(Edit1);
        const std::string_view last = PathFileName(text);
        // For example, "C:\Pics" (no dot in its last part) becomes "c:\pics\", "C:\Pics\sky.bmp"
        // is cut to "c:\pics\", and "C:\" is cut after its "\" to "c:\". Text with no "\" or ":"
        // leaves the path empty.
        if (!text.empty() && (paths_.IsFolder(text) || last.find('.') == std::string_view::npos) &&
            text.back() != '\\' && text.back() != ':') {
            fields.path = LowerCase(text) + "\\";
        } else {
            const std::size_t cut = text.find_last_of("\\:");
            if (cut != std::string::npos)
                fields.path = LowerCase(std::string_view(text).substr(0, cut + 1));
        }
    }
    return fields;
}

bool DesktopModel::OkEnabled() const {
    const DesktopFields fields = Fields();
    return fields.random || !Trim(fields.path).empty();
}

std::string DesktopModel::BuildLine() const {
    return BuildDesktop(Fields());
}

void DesktopModel::ApplyOk(ScriptDocument& doc, DialogUse use) const {
    ApplyLineKeepingTitle(doc, use, BuildLine());
}

} // namespace qv::editor
