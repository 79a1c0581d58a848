#!/usr/bin/env bash
# The real installer end to end, in a fresh prefix of its own: packaging/make-release.sh packs
# the built programs into Quorvel-Setup.exe; a person runs the installer into Program Files, and
# after the installation it starts setup.exe, whose "/install" start offers the import wizard; the driver imports
# a Startup shortcut, a Run value and a Run value of the 32-bit programs' key; the uninstaller
# that Add/Remove Programs names then puts them back and removes the product. The prefix's Run
# keys and Startup folders end as they began.
export QV_E2E_PREFIX=${QV_E2E_RELEASE_PREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/wineprefix-release-e2e}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/install-lib.sh
source "$(dirname "$0")/install-lib.sh"
# A fresh prefix (under the group's lock): nothing that an earlier run installed.
e2e_release_prefix makensis
e2e_require

snapshot() { e2e_snapshot_places "$1"; }

e2e_release_places
# What a user's machine had before: a shortcut in the Startup folder, a Run value in each view.
echo "a shortcut" >"$startup_dir/Mail.lnk"
install_reg add "$run_key" /v QvTray /d 'C:\windows\notepad.exe' /f >/dev/null
install_reg add "$run32_key" /v QvTray32 /t REG_EXPAND_SZ /d '%SystemRoot%\regedit.exe' /f >/dev/null
snapshot "$e2e_out/before.txt"
# The comparison means something only when the entries to import are in it.
grep -q '"QvTray32"=hex(2):' "$e2e_out/before.txt" && grep -qx 'Mail.lnk' "$e2e_out/before.txt" || {
    e2e_fail snapshot "the Run keys or Startup folders could not be read: $(tr '\n' '|' <"$e2e_out/before.txt")"
    exit 1
}

release_end_to_end() {
    local name=release bin="$e2e_out/bin" rows="$e2e_out/rows.txt"
    local installer_win program index entry
    e2e_make_release $name || return
    installer_win="$(e2e_win_dir out)\\Quorvel-Setup.exe"
    local version setup_title
    version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$e2e_top/CMakeLists.txt")
    setup_title="Quorvel $version Setup: Installation Folder"
    # A person installing: the folder page's Install button (its control ID is 1). The loader's
    # errors, if any, say why the installer could not start.
    if ! WINEDEBUG=$QV_WINE_LOADER_DEBUG e2e_driver start "$installer_win" + \
        wait-window "$setup_title" 60000 + click "$setup_title" 1 + wait-exit 180000 \
        >"$e2e_out/installer.txt" 2>&1; then
        e2e_fail $name "the installer did not start, install or end: $(tr '\n' ' ' <"$e2e_out/installer.txt")"
        return
    fi
    local installed
    installed=$(e2e_unix_path 'C:\Program Files\Quorvel')
    # Wine may end a program it could not start with exit code 0: what the installer must do
    # tells whether it ran.
    if [ ! -d "$installed" ]; then
        e2e_fail $name "Quorvel-Setup.exe did not start (nothing in Program Files): $(tr '\n' ' ' <"$e2e_out/installer.txt")"
        return
    fi
    for program in qvdev.exe qvrun.exe setup.exe qvremove.exe qvtool.exe; do
        cmp -s "$bin/$program" "$installed/$program" ||
            e2e_fail $name "Program Files\\Quorvel\\$program is not the built one"
    done
    if ! e2e_driver wait-window "Quorvel Lite - Gathermoor" 60000 + \
        rows "$wizard" ListBox1 "$(e2e_host_path "$rows")"; then
        e2e_fail $name "the installation did not offer the import wizard"
        return
    fi
    local -a marks=()
    for entry in '  [  ] - Mail.lnk' '  [  ] - QvTray - C:\windows\notepad.exe' \
        '  [  ] - QvTray32 - %SystemRoot%\regedit.exe'; do
        index=$(e2e_entry_index "$rows" "$entry")
        [ -n "$index" ] || {
            e2e_fail $name "the wizard does not list \"$entry\": $(tr '\n' '|' <"$rows")"
            e2e_driver none qvdev.exe >/dev/null
            return
        }
        marks+=(select "$wizard" ListBox1 "$index" + key "$wizard" ListBox1 32 +
            wait-row "$wizard" ListBox1 "$index" "${entry/\[  \]/[X]}" 10000 +)
    done
    if ! e2e_driver "${marks[@]}" click "$wizard" cmdFinish + wait-window "$prompt" 20000 + \
        click "$prompt" OK + wait-gone qvdev.exe 60000; then
        e2e_fail $name "the wizard did not import and the editor did not end"
        e2e_driver none qvdev.exe >/dev/null
        return
    fi
    # The product in use: the script holds the three programs, none of which Windows starts.
    grep -c '^LOAD ' "$(e2e_unix_path 'C:\windows\common.qvs')" | grep -qx 3 ||
        e2e_fail $name "the saved script does not hold the three imported lines"
    [ -f "$startup_dir/Mail.lnk" ] && e2e_fail $name "the shortcut was not moved"
    [ -n "$(install_reg_value "$run32_key" QvTray32)" ] && e2e_fail $name "the 32-bit Run value was not moved"

    local uninstall
    uninstall=$(install_reg_value 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel' UninstallString)
    if [ "$uninstall" != '"C:\windows\qvremove.exe" "C:\Program Files\Quorvel"' ]; then
        e2e_fail $name "Add/Remove Programs names \"$uninstall\""
        return
    fi
    if ! e2e_driver start 'C:\windows\qvremove.exe' 'C:\Program Files\Quorvel' + \
        wait-window Quorvel 20000 + click Quorvel Yes + sleep 500 + wait-window Quorvel 20000 + \
        click Quorvel Yes + sleep 500 + wait-window Quorvel 60000 + \
        text Quorvel MessageText "$(e2e_host_path "$e2e_out/removed.txt")" + click Quorvel OK + \
        wait-exit 30000; then
        e2e_fail $name "the uninstaller did not ask, put back and end"
        e2e_driver none qvremove.exe >/dev/null
        return
    fi
    [ "$(cat "$e2e_out/removed.txt")" = "Quorvel has been removed. The scripts you wrote are still there." ] ||
        e2e_fail $name "the uninstaller reported: $(cat "$e2e_out/removed.txt")"
    snapshot "$e2e_out/after.txt"
    if ! cmp -s "$e2e_out/before.txt" "$e2e_out/after.txt"; then
        e2e_fail $name "the Run keys or Startup folders differ from before"
        diff "$e2e_out/before.txt" "$e2e_out/after.txt" | head -20
        return
    fi
    [ -d "$installed" ] && e2e_fail $name "Program Files\\Quorvel is left: $(ls "$installed" | tr '\n' ' ')"
    # Its own copy goes now where the system lets it, else at the next restart.
    if [ -f "$(e2e_unix_path 'C:\windows\qvremove.exe')" ] &&
        ! install_reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
            /v PendingFileRenameOperations | grep -qi 'windows\\qvremove\.exe'; then
        e2e_fail $name "the uninstaller's copy is left and not marked for the restart"
    fi
    [ -n "$(install_reg_value 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel' DisplayName)" ] &&
        e2e_fail $name "the Add/Remove Programs entry is left"
    [ -f "$(e2e_unix_path 'C:\windows\common.qvs')" ] || e2e_fail $name "the user's script was deleted"
    e2e_pass $name
}

before=$((e2e_passed + e2e_failed + e2e_skipped))
release_end_to_end
e2e_verdict_given release_end_to_end "$before"
