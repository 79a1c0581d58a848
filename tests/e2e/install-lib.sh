# shellcheck shell=bash
# Sourced after lib.sh by the installation groups: the registry and paths of the prefix, and the
# import wizard's list.
wizard="class=TfrmMain"
prompt="Quorvel Developer"
run_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
folders_key='Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders'

# Its output, unlike lib.sh's e2e_reg, is kept: the queries read it.
install_reg() {
    timeout -k 5 60 "$QV_WINE" reg "$@" </dev/null 2>/dev/null | tr -d '\r'
}
# A value's data as "reg query" prints it; empty when it is missing.
install_reg_value() {
    install_reg query "$1" /v "$2" | NAME=$2 awk '
        { line = $0; sub(/^ +/, "", line) }
        index(line, ENVIRON["NAME"] " ") == 1 { sub(/^.* +REG_[A-Z_]+ +/, "", line); print line }'
}
install_reg_default() {
    install_reg query "$1" /ve | awk '/REG_SZ/ { sub(/^.*REG_SZ +/, ""); print }'
}
# The host path of a Windows path inside the prefix.
e2e_unix_path() {
    local path=${1//\\//}
    printf '%s/drive_c/%s' "$WINEPREFIX" "${path#[Cc]:/}"
}
# A shell folder of the user ("Startup", "Programs") or, with "HKLM", of all users, as a host
# path.
e2e_shell_folder() {
    e2e_unix_path "$(install_reg_value "${2:-HKCU}\\$folders_key" "$1")"
}
# The 0-based index of the entry $2 in the list file $1; empty when it is not listed.
e2e_entry_index() {
    WANT=$2 awk '$0 == ENVIRON["WANT"] { print NR - 1; exit }' "$1"
}

run32_key='HKLM\Software\WOW6432Node\Microsoft\Windows\CurrentVersion\Run'
user_run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

# The opening of the groups that install a release into a prefix of their own: the programs and
# the packaging tools given (a skip without them), then that prefix made anew, so that nothing an
# earlier run installed is found.
e2e_release_prefix() {
    local need tool
    for need in QV_QVDEV QV_QVRUN QV_SETUP QV_QVREMOVE QV_QVTOOL_EXE; do
        [ -f "${!need:-}" ] || {
            echo "SKIP $e2e_group: not built: $need" >&2
            exit $e2e_skip
        }
    done
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "SKIP $e2e_group: $tool is not installed" >&2
            exit $e2e_skip
        }
    done
    qv_wine_stop
    rm -rf "$WINEPREFIX"
}

# In the fresh prefix: browsers that the help pages open run nothing on the host (a command that
# ends at once); the two Startup folders exist, as $startup_dir and $common_dir.
e2e_release_places() {
    install_reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d true /f >/dev/null
    startup_dir=$(e2e_shell_folder Startup)
    common_dir=$(e2e_shell_folder "Common Startup" HKLM)
    mkdir -p "$startup_dir" "$common_dir"
}

# The places Windows starts programs from, as text to compare: the three Run keys and the further
# keys given, as exported, then the Startup folders $startup_dir and $common_dir as listed.
e2e_snapshot_places() {
    local out=$1 key
    shift
    : >"$out"
    for key in "$run_key" "$run32_key" "$user_run_key" "$@"; do
        rm -f "$e2e_out/key.reg"
        timeout -k 5 60 "$QV_WINE" reg export "$key" "$(e2e_host_path "$e2e_out/key.reg")" /y \
            </dev/null >/dev/null 2>&1
        { echo "== $key"; iconv -f UTF-16 -t UTF-8 "$e2e_out/key.reg" 2>/dev/null | tr -d '\r'; } >>"$out"
    done
    { echo "== user Startup"; ls -A "$startup_dir"; echo "== common Startup"; ls -A "$common_dir"; } >>"$out"
}

# Packs the built programs into a release in the scenario folder "out" (Quorvel-Setup.exe and the
# MSI) with packaging/make-release.sh; says why and fails when it could not.
e2e_make_release() {
    local bin="$e2e_out/bin"
    mkdir -p "$bin"
    cp "$QV_QVDEV" "$bin/qvdev.exe"
    cp "$QV_QVRUN" "$bin/qvrun.exe"
    cp "$QV_SETUP" "$bin/setup.exe"
    cp "$QV_QVREMOVE" "$bin/qvremove.exe"
    cp "$QV_QVTOOL_EXE" "$bin/qvtool.exe"
    if ! QV_RELEASE_BIN="$bin" QV_RELEASE_OUT="$e2e_root_unix/out" \
        "$e2e_top/packaging/make-release.sh" >"$e2e_out/release.log" 2>&1; then
        e2e_fail "$1" "make-release.sh failed: $(tail -5 "$e2e_out/release.log")"
        return 1
    fi
}
