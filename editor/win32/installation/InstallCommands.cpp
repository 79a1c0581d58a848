/*
 * Runs the main window's installation commands. Each command builds its own InstallServices to
 * supply the ports, then hands the work to a core routine or a modal dialog. Results come back as
 * message boxes, or as one of the main window's own commands sent back to it. The import wizard
 * first moves the window out of its text view. Restore saves through the window's Save command,
 * but only after a row was actually put back.
 */
#include "editor/win32/installation/InstallServices.h"

#include "common/win32/MessageBox.h"
#include "editor/win32/installation/InstallCommands.h"

#include "editor/core/installation/Installation.h"
#include "editor/core/installation/Restore.h"
#include "editor/win32/ControlIds.h"
#include "editor/win32/installation/FolderSecurity.h"
#include "editor/win32/installation/ImportWizardDialog.h"
#include "editor/win32/installation/OptionsDialog.h"

namespace qv::win32 {

namespace {

// A command of the main window, run now as its menu would run it.
void RunMainCommand(HWND owner, int id) {
    ::SendMessageA(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

} // namespace

bool ImportWizard1Click(CommandContext& context) {
    // Finish adds rows, so the script must exist as rows rather than as the text view's text.
    if (::IsWindowVisible(::GetDlgItem(context.owner, ids::Memo1)) != FALSE) {
        // SendMessageA is synchronous, so the view has switched before the wizard reads the
        // document.
        RunMainCommand(context.owner, ids::IconViewCommand);
    }
    InstallServices services;
    TfrmMain wizard(context.loop, context.owner, services.Ports(), context.document);
    return wizard.ShowModal(context.owner);
}

void RestoretoStartupGroup1Click(CommandContext& context) {
    const int row = context.document.FocusedRow();
    // A negative row means no row has the focus, so nothing is restored or saved.
    if (row < 0) {
        return;
    }
    InstallServices services;
    const editor::RestoreOutcome outcome =
        editor::RestoreRow(context.document, static_cast<std::size_t>(row), services.Ports());
    // Each error gets its own message box, shown one after another.
    for (const std::string& error : outcome.errors) {
        ShowError(context.owner, error);
    }
    // Errors and a successful restore can come together; the save follows whenever anything was
    // put back.
    if (outcome.restored) {
        RunMainCommand(context.owner, ids::Save1);
    }
}

void Options1Click(CommandContext& context) {
    InstallServices services;
    TfrmOptions options(context.loop, context.owner, services.Ports(), context.document);
    options.ShowModal(context.owner);
}

bool InstallStart(CommandContext& context) {
    InstallServices services;
    FolderSecurity security;
    const editor::InstallStartOutcome outcome =
        editor::RunCheckedInstallStart(services.Ports(), security);
    if (outcome.refusal) {
        ShowError(context.owner, *outcome.refusal);
        return false;
    }
    return true;
}

} // namespace qv::win32
