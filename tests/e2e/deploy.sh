#!/usr/bin/env bash
# Deployment as a fleet's tools do it, in a fresh prefix of its own: the silent installer into a
# custom folder (no window, exit code 0, every step made, the Add/Remove entry with its fields),
# a silent upgrade over it (into the recorded folder, a running interpreter closed, scripts and
# the import log kept, no wizard), the uninstaller answered No (1602, nothing removed), the
# silent uninstaller (imports put back; the Run keys,
# Startup folders, file types and event source as before the installation), then the MSI
# installed and removed with msiexec /qn, ending as it began too. Each command's exit code is
# read from the driver, which sees the whole Windows code.
export QV_E2E_PREFIX=${QV_E2E_DEPLOY_PREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/wineprefix-deploy-e2e}
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/install-lib.sh
source "$(dirname "$0")/install-lib.sh"
e2e_release_prefix makensis wixl
e2e_require qvtool

source_key='HKLM\SYSTEM\CurrentControlSet\Services\EventLog\Application\Quorvel'
arp_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'
version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$e2e_top/CMakeLists.txt")

# The places Windows starts programs from and the file types, as text to compare.
snapshot() {
    e2e_snapshot_places "$1" 'HKCR\.qvs' 'HKCR\.qvc' 'HKCR\qvlite_qvs' 'HKCR\qvlite_qvc' "$source_key"
}

# Runs a program to its end through the driver; prints its exit code in decimal (or "none").
run_to_end() {
    local output code
    output=$(e2e_driver start "$@" + wait-exit 180000 2>&1)
    code=$(sed -n 's/.*ended with exit code 0x\([0-9A-F]*\).*/\1/p' <<<"$output" | tail -1)
    [ -n "$code" ] && echo $((16#$code)) || echo "none: $(tr '\n' ' ' <<<"$output")"
}

table() { echo "TABLE | $1 | $2 | $3"; }

e2e_release_places
echo "a shortcut" >"$startup_dir/Mail.lnk"
install_reg add "$run_key" /v QvTray /d 'C:\windows\notepad.exe' /f >/dev/null
snapshot "$e2e_out/before.txt"
grep -q '"QvTray"=' "$e2e_out/before.txt" || {
    e2e_fail snapshot "the Run key could not be read"
    exit 1
}

e2e_make_release release || exit 1
installer="$(e2e_win_dir out)\\Quorvel-Setup.exe"
msi="$(e2e_win_dir out)\\Quorvel-$version.msi"
folder='C:\Apps\Quorvel'
installed=$(e2e_unix_path "$folder")

# Every step of the installation is on the machine.
installed_problems() {
    local at=$1 problems="" link
    [ "$(install_reg_default 'HKCR\.qvs')" = qvlite_qvs ] || problems+=" .qvs"
    [ "$(install_reg_default 'HKCR\.qvc')" = qvlite_qvc ] || problems+=" .qvc"
    install_reg_default 'HKCR\qvlite_qvc\shell\Open\Command' | grep -qiF "$at\\qvrun.exe" ||
        problems+=" the .qvc open command"
    install_reg_value "$run_key" qvrun | grep -qi 'qvrun.exe$' || problems+=" the Run value"
    install_reg_value "$source_key" EventMessageFile | grep -qiF "$at\\qvrun.exe" ||
        problems+=" the event source"
    for link in "Quorvel Developer" Quorvel "Read Me" "Uninstall Quorvel"; do
        # The program group is all users': the shell's Common Programs folder.
        [ -f "$(e2e_unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')/Quorvel/$link.lnk" ] ||
            problems+=" the shortcut $link"
    done
    [ -f "$(e2e_unix_path 'C:\windows\qvremove.exe')" ] || problems+=" C:\\windows\\qvremove.exe"
    echo "$problems"
}

silent_install() {
    local name=silent-install rc problems field
    rc=$(run_to_end "$installer" /S "/D=$folder")
    problems=$(installed_problems "$folder")
    [ -f "$installed/qvdev.exe" ] || problems+=" the files in $folder"
    for field in DisplayName:Quorvel "DisplayVersion:$version" Publisher:Trevanta \
        "InstallLocation:$folder" "UninstallString:\"C:\\windows\\qvremove.exe\" \"$folder\"" \
        "QuietUninstallString:\"C:\\windows\\qvremove.exe\" \"$folder\" /S" NoModify:0x1 NoRepair:0x1; do
        [ "$(install_reg_value "$arp_key" "${field%%:*}")" = "${field#*:}" ] ||
            problems+=" ${field%%:*}=$(install_reg_value "$arp_key" "${field%%:*}")"
    done
    install_reg_value "$arp_key" EstimatedSize | grep -q '^0x[1-9a-f]' || problems+=" EstimatedSize"
    # A window would have held the installer at the quiet start for ever: it ended, and nothing
    # of ours is left running.
    e2e_driver none qvdev.exe >/dev/null || problems+=" qvdev.exe still running"
    table "Quorvel-Setup.exe /S /D=$folder" "$rc" "files in $folder; file types, Run value, event source, 4 shortcuts, C:\\windows\\qvremove.exe, Add/Remove entry"
    if [ "$rc" = 0 ] && [ -z "$problems" ]; then e2e_pass $name; else e2e_fail $name "exit code $rc;$problems"; fi
}

silent_upgrade() {
    local name=silent-upgrade rc problems="" script pid
    # The product in use: a script, and an import the wizard recorded (QvTray moved out of Run).
    printf '%s\n' "WAIT 120" | e2e_compile "$installed/common.qvc" || return
    printf 'LOAD C:\\windows\\notepad.exe\r\n' >"$installed/common.qvs"
    mkdir -p "$installed/Backup"
    printf 'REG:QvTray=C:\\windows\\notepad.exe\r\n' >"$installed/Backup/Import.log"
    install_reg delete "$run_key" /v QvTray /f >/dev/null
    cp "$installed/common.qvs" "$e2e_out/common.qvs"
    cp "$installed/Backup/Import.log" "$e2e_out/Import.log"
    # A running interpreter, which the upgrade closes before it replaces its file.
    script="$folder\\common.qvc"
    timeout -k 5 200 "$QV_WINE" "$folder\\qvrun.exe" "$script" </dev/null >/dev/null 2>&1 &
    pid=$!
    e2e_driver wait-window "$e2e_title" 30000 >/dev/null || problems+=" the interpreter did not start"
    rc=$(run_to_end "$installer" /S)
    wait "$pid" 2>/dev/null
    e2e_driver none qvrun.exe >/dev/null || problems+=" qvrun.exe still running"
    e2e_driver none qvdev.exe >/dev/null || problems+=" qvdev.exe still running (a wizard?)"
    [ -e "$(e2e_unix_path 'C:\Program Files\Quorvel')" ] && problems+=" it went to Program Files"
    cmp -s "$e2e_out/common.qvs" "$installed/common.qvs" || problems+=" the script changed"
    cmp -s "$e2e_out/Import.log" "$installed/Backup/Import.log" || problems+=" the import log changed"
    problems+=$(installed_problems "$folder")
    table "Quorvel-Setup.exe /S (upgrade)" "$rc" "still in $folder; common.qvs and Backup\\Import.log kept; qvrun closed; no wizard"
    if [ "$rc" = 0 ] && [ -z "$problems" ]; then e2e_pass $name; else e2e_fail $name "exit code $rc;$problems"; fi
}

# Compares the machine with the snapshot taken before the installation.
as_before() {
    local name=$1
    snapshot "$e2e_out/after-$name.txt"
    cmp -s "$e2e_out/before.txt" "$e2e_out/after-$name.txt" && return 0
    diff "$e2e_out/before.txt" "$e2e_out/after-$name.txt" | head -20
    return 1
}

# A person who answers No has cancelled: 1602, and nothing is removed.
declined_remove() {
    local name=declined-remove output rc problems
    output=$(e2e_driver start 'C:\windows\qvremove.exe' "$folder" + wait-window Quorvel 20000 + \
        click Quorvel 7 + wait-exit 30000 2>&1)
    rc=$(sed -n 's/.*ended with exit code 0x\([0-9A-F]*\).*/\1/p' <<<"$output" | tail -1)
    rc=$([ -n "$rc" ] && echo $((16#$rc)) || echo "none")
    problems=$(installed_problems "$folder")
    [ -n "$(install_reg_value "$arp_key" DisplayName)" ] || problems+=" the Add/Remove entry is gone"
    table "qvremove.exe \"$folder\", answered No" "$rc" "everything still installed"
    if [ "$rc" = 1602 ] && [ -z "$problems" ]; then e2e_pass $name; else e2e_fail $name "exit code $rc;$problems"; fi
}

silent_remove() {
    local name=silent-remove rc problems=""
    rc=$(run_to_end 'C:\windows\qvremove.exe' "$folder" /S)
    as_before $name || problems+=" the Run keys, Startup folders, file types or event source differ"
    [ -n "$(install_reg_value "$arp_key" DisplayName)" ] && problems+=" the Add/Remove entry is left"
    [ -f "$installed/qvdev.exe" ] && problems+=" qvdev.exe is left"
    [ -f "$installed/common.qvs" ] || problems+=" the user's script was deleted"
    # Its own copy goes now where the system lets it, else at the next restart.
    if [ -f "$(e2e_unix_path 'C:\windows\qvremove.exe')" ] &&
        ! install_reg query 'HKLM\System\CurrentControlSet\Control\Session Manager' \
            /v PendingFileRenameOperations | grep -qi 'windows\\qvremove\.exe'; then
        problems+=" the uninstaller's copy is left and not marked for the restart"
    fi
    table "qvremove.exe \"$folder\" /S" "$rc" "QvTray put back; Run keys, Startup folders, file types, event source as before; common.qvs kept"
    if [ "$rc" = 0 ] && [ -z "$problems" ]; then e2e_pass $name; else e2e_fail $name "exit code $rc;$problems"; fi
}

msi_round_trip() {
    local name=msi rc problems=""
    rc=$(run_to_end 'C:\windows\system32\msiexec.exe' /i "$msi" /qn)
    problems=$(installed_problems 'C:\Program Files\Quorvel')
    e2e_driver none qvdev.exe >/dev/null || problems+=" qvdev.exe still running"
    table "msiexec /i Quorvel-$version.msi /qn" "$rc" "files in C:\\Program Files\\Quorvel; file types, Run value, event source, 4 shortcuts"
    [ "$rc" = 0 ] && [ -z "$problems" ] || e2e_fail $name "install: exit code $rc;$problems"
    rc=$(run_to_end 'C:\windows\system32\msiexec.exe' /x "$msi" /qn)
    for _ in $(seq 1 40); do
        [ -f "$(e2e_unix_path 'C:\Program Files\Quorvel\qvremove.exe')" ] || break
        sleep 0.5
    done
    problems=""
    as_before $name || problems+=" the Run keys, Startup folders, file types or event source differ"
    [ -e "$(e2e_unix_path 'C:\Program Files\Quorvel')" ] && problems+=" Program Files\\Quorvel is left"
    table "msiexec /x Quorvel-$version.msi /qn" "$rc" "Program Files\\Quorvel gone; Run keys, Startup folders, file types, event source as before"
    if [ "$rc" = 0 ] && [ -z "$problems" ]; then e2e_pass $name; else e2e_fail $name "remove: exit code $rc;$problems"; fi
}

silent_install
silent_upgrade
declined_remove
silent_remove
msi_round_trip
