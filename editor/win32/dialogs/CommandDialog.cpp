/*
 * Holds the parts that the command dialogs share: the frame spec they are built from, the handling
 * of the cancel and help buttons, the refusal box, the file and folder pickers behind their browse
 * buttons, and helpers that copy model fields to controls. A dialog such as TfrmDate calls
 * CancelOrHelp first and handles its own ids only when that returns false.
 */
#include "editor/win32/dialogs/CommandDialog.h"

#include "common/win32/Controls.h"
#include "common/win32/MessageBox.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/services/HelpTopics.h"
#include "editor/win32/services/Shortcut.h"

#include <commdlg.h>
#include <shlobj.h>

namespace qv::win32 {
namespace {

// A fixed-size popup with a caption and a close box; it has no sizing border and no minimize or
// maximize boxes.
constexpr DWORD CommandDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
constexpr DWORD CommandDialogExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

} // namespace

// The title is kept as title.data(), so the view must point at null-terminated text that outlives
// the spec.
FormSpec CommandDialogSpec(const char* className, std::string_view title, int width, int height,
                           std::span<const ControlSpec> controls, int initialFocus) {
    return {
        .className = className,
        .title = title.data(),
        .style = CommandDialogStyle,
        .exStyle = CommandDialogExStyle,
        .width = width,
        .height = height,
        .controls = controls,
        .defaultButton = ids::Button1,
        .cancelButton = ids::Button2,
        .initialFocus = initialFocus,
        .placement = Placement::CentreOverOwner,
    };
}

bool CommandDialog::CancelOrHelp(int id) {
    // The cancel id is read from the spec, so a form that names another cancel button still
    // finishes with false.
    if (id == Spec().cancelButton) {
        Finish(false);
        return true;
    }
    if (id == ids::cmdHelp) {
        // Help leaves the dialog open.
        OpenHelpTopic(Handle(), helpTopic_);
        return true;
    }
    return false;
}

void CommandDialog::ShowRefusal(const std::string& message) {
    ShowMessage(Handle(), message, std::string(editor::DialogErrorCaption), MB_OK | MB_ICONERROR);
}

std::optional<std::string> BrowseForFile(HWND owner, std::string_view filter,
                                         const std::string& current, DWORD flags) {
    // The common dialog wants the filter's parts ended by nulls, the whole by two.
    std::string parts(filter);
    // "Text|*.txt|All|*.*" becomes Text, *.txt, All and *.* each ended by a null, then the extra
    // nulls that end the list.
    for (char& c : parts) {
        if (c == '|') {
            c = '\0';
        }
    }
    parts.append(2, '\0');
    char file[MAX_PATH] = {};
    // The current name fills the box only when it fits and holds no wildcard, because the dialog
    // treats a pattern there as a filter; otherwise the box starts empty.
    if (current.size() < MAX_PATH && current.find_first_of("*?") == std::string::npos) {
        current.copy(file, current.size());
    }
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = parts.c_str();
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrTitle = "Open";
    dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | flags;
    if (::GetOpenFileNameA(&dialog) == FALSE || file[0] == '\0') {
        return std::nullopt;
    }
    return std::string(file);
}

std::optional<std::string> BrowseForFolder(HWND owner, const std::string& title) {
    char name[MAX_PATH] = {};
    BROWSEINFOA info{};
    info.hwndOwner = owner;
    info.pszDisplayName = name;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
    // The returned item list belongs to the caller and is freed with CoTaskMemFree once its path
    // has been read.
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderA(&info);
    if (chosen == nullptr) {
        return std::nullopt;
    }
    char path[MAX_PATH] = {};
    const bool named = ::SHGetPathFromIDListA(chosen, path) != FALSE;
    ::CoTaskMemFree(chosen);
    // A choice with no file-system path, or an empty one, is treated like a cancel.
    if (!named || path[0] == '\0') {
        return std::nullopt;
    }
    return std::string(path);
}

void ShowText(const Window& control, const std::string& text) {
    if (control.Text() != text) {
        control.SetText(text);
    }
}

void ShowCheck(const Window& control, bool checked) {
    Button(control.Handle()).SetChecked(checked);
}

bool IsChecked(const Window& control) {
    return Button(control.Handle()).Checked();
}

} // namespace qv::win32
