#!/usr/bin/env bash
# Names in any script from the script file to the Win32 call: the real interpreter copying
# between folders named in Polish and Japanese, starting a program with a Greek argument and
# waiting for a Greek window title written in another case; the real editor opening, saving and
# compiling a script in such a folder, which the interpreter then runs; a script an earlier
# version wrote in Windows-1252 opened with its accented letters and saved as UTF-8.
# A prefix of the group's own whose user is named in Polish: the profile, the temporary folder and
# the run log's folder all hold a letter outside the Western code pages.
export QV_E2E_PREFIX=${QV_E2E_UNICODE_PREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/wineprefix-unicode-e2e}
export USER=Łukasz LOGNAME=Łukasz
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_require qvrun qvtool helper
e2e_require_qvdev
e2e_install_qvrun

# The scenarios' folders lie at the root of drive C, as a user would name them.
lodz_unix="$WINEPREFIX/drive_c/Łódź"
lodz='C:\Łódź'
japan_unix="$WINEPREFIX/drive_c/日本語"
rm -rf "$lodz_unix" "$japan_unix"
mkdir -p "$lodz_unix" "$japan_unix"

# Waits until the helper's record $1 is complete (its last line is "ended").
helper_ended() {
    for _ in $(seq 100); do
        grep -q '^ended' "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# COPY into a folder in another script, LOAD with a Greek argument, and WAIT FOR WINDOW with
# the title in small letters while the window's are capitals: without the copy, the argument or
# the match the Error Log would hold more than the one line that is not a command.
interpreter_names() {
    local name=interpreter-names script record
    script="$lodz\\przebieg.qvc"
    printf 'zawartość ☕\r\n' >"$lodz_unix/źródło.txt"
    cp "$QV_HELPER" "$lodz_unix/qvhelper.exe"
    printf '%s\n' "COPY $lodz\\źródło.txt > C:\\日本語\\" \
        "LOAD $lodz\\qvhelper.exe {tag=greek Αρχείο}" \
        "WAIT FOR WINDOW αρχείο - σημειωματάριο" "ΤΈΛΟΣ Ωμέγα" |
        e2e_compile "$lodz_unix/przebieg.qvc" || return
    {
        printf '%s\r\n' "$e2e_log_header"
        # The entry names the line after it, as every entry made after a wait does.
        e2e_entry "$e2e_invalid" "$script" 5 "ΤΈΛΟΣ Ωμέγα"
    } >"$e2e_out/$name.expected"
    if ! e2e_driver start "$qvrun" "$script" + \
        wait-text "class=TStartFrm" LoadingAppName \
        $'Waiting for Window called ...\rαρχείο - σημειωματάριο' 20000 + \
        open-window "ΑΡΧΕΊΟ - ΣΗΜΕΙΩΜΑΤΆΡΙΟ" + wait-window "Error Log" 30000 + \
        text "Error Log" Edit1 "$(e2e_host_path "$e2e_out/$name.txt")" + close "Error Log" + \
        wait-exit 30000; then
        e2e_fail $name "the interpreter did not wait for the window, or did not end"
        return
    fi
    e2e_same_text $name "$e2e_out/$name.expected" "$e2e_out/$name.txt" || return
    cmp -s "$lodz_unix/źródło.txt" "$japan_unix/źródło.txt" || {
        e2e_fail $name "the file was not copied to C:\\日本語"
        return
    }
    record="$lodz_unix/greek.txt"
    helper_ended "$record" || {
        e2e_fail $name "the program was not started"
        return
    }
    grep -q "^command line: .* tag=greek Αρχείο"$'\r'"\$" "$record" || {
        e2e_fail $name "the argument did not arrive: $(head -1 "$record")"
        return
    }
    e2e_pass $name
}

# Windows names the user and the temporary folder with the letter, and the interpreter kept its
# run log in that user's profile, naming the script it ran.
user_name() {
    local name=user-name log
    if ! e2e_driver names >"$e2e_out/$name.txt"; then
        e2e_fail $name "the driver could not read the names"
        return
    fi
    if [ "$(sed -n 2p "$e2e_out/$name.txt")" != Łukasz ] ||
        ! sed -n 4p "$e2e_out/$name.txt" | grep -q '\\Łukasz\\'; then
        e2e_fail $name "the user or the temporary folder lost its letter: $(tr '\n' '|' <"$e2e_out/$name.txt")"
        return
    fi
    log="$WINEPREFIX/drive_c/users/Łukasz/AppData/Local/Quorvel/qvrun.log"
    if grep -qi 'Łódź\\przebieg\.qvc' "$log" 2>/dev/null; then
        e2e_pass $name
    else
        e2e_fail $name "no run log in the profile of Łukasz that names the script"
    fi
}

# The editor opens the script from its folder, shows its rows, saves and compiles it; the
# interpreter runs the compiled file and names both the folder and the line in its report.
editor_names() {
    local name=editor-names source="$lodz\\Ünïcode.qvs"
    crlf "COPY $lodz\\źródło.txt > C:\\日本語\\" "CLOSE Σημειωματάριο" "ΤΈΛΟΣ Ωμέγα" \
        >"$lodz_unix/Ünïcode.qvs"
    printf '%s\t%s\t%s\n' "Copy File(s) or Directory" "COPY $lodz\\źródło.txt > C:\\日本語\\" 0 \
        "Close  Σημειωματάριο" "CLOSE Σημειωματάριο" 10 "Unknown" "ΤΈΛΟΣ Ωμέγα" 20 "" "" 30 \
        >"$e2e_out/$name.rows.expected"
    crlf "COPY $lodz\\źródło.txt > C:\\日本語\\" "CLOSE Σημειωματάριο" "ΤΈΛΟΣ Ωμέγα" "PROMPT OFF" \
        >"$e2e_out/$name.qvs.expected"
    {
        printf '%s\r\n' "$e2e_log_header"
        e2e_entry "$e2e_invalid" "$lodz\\Ünïcode.qvc" 4 "ΤΈΛΟΣ Ωμέγα"
    } >"$e2e_out/$name.expected"
    rm -f "$japan_unix/źródło.txt"
    if ! e2e_driver start "$qvdev" "$source" + wait-window "$e2e_title - [Ünïcode]" 30000 + \
        rows $view ScriptList "$(e2e_host_path "$e2e_out/$name.rows.txt")" + \
        command $view Off1 + command $view Save1 + wait-window Compiler 10000 + \
        wait-unseen Compiler 30000 + close $view + wait-exit 30000; then
        e2e_fail $name "the editor did not open, save and compile the script"
        return
    fi
    e2e_same_text "$name.rows" "$e2e_out/$name.rows.expected" "$e2e_out/$name.rows.txt" || return
    e2e_same_text "$name.qvs" "$e2e_out/$name.qvs.expected" "$lodz_unix/Ünïcode.qvs" || return
    if ! e2e_run_to_log "$qvrun" "$e2e_out/$name.txt" "$lodz\\Ünïcode.qvc"; then
        e2e_fail $name "the interpreter showed no Error Log for the saved script"
        return
    fi
    e2e_same_text $name "$e2e_out/$name.expected" "$e2e_out/$name.txt" || return
    [ -f "$japan_unix/źródło.txt" ] || {
        e2e_fail $name "the compiled COPY line did not copy"
        return
    }
    e2e_pass $name
}

# A script in Windows-1252 bytes opens with its letters, the status bar says it was converted,
# and Save writes it in UTF-8.
older_script() {
    local name=older-script source="$lodz\\Stary.qvs"
    printf 'LOAD C:\\Caf\xe9\\R\xe9sum\xe9.exe\r\nCLOSE Fen\xeatre \x80\r\n' >"$lodz_unix/Stary.qvs"
    printf '%s\t%s\t%s\n' "Résumé.exe" 'LOAD C:\Café\Résumé.exe' 0 "Close  Fenêtre €" \
        "CLOSE Fenêtre €" 10 "" "" 20 >"$e2e_out/$name.rows.expected"
    crlf 'LOAD C:\Café\Résumé.exe' "CLOSE Fenêtre €" "PROMPT OFF" >"$e2e_out/$name.qvs.expected"
    if ! e2e_driver start "$qvdev" "$source" + wait-window "$e2e_title - [Stary]" 30000 + \
        rows $view ScriptList "$(e2e_host_path "$e2e_out/$name.rows.txt")" + \
        wait-contains $view StatusBar1 "saving writes it as UTF-8" 10000 + \
        command $view Off1 + command $view Save1 + wait-window Compiler 10000 + \
        wait-unseen Compiler 30000 + close $view + wait-exit 30000; then
        e2e_fail $name "the editor did not open the older script with its notice, or not save it"
        return
    fi
    e2e_same_text "$name.rows" "$e2e_out/$name.rows.expected" "$e2e_out/$name.rows.txt" || return
    e2e_same_text "$name.qvs" "$e2e_out/$name.qvs.expected" "$lodz_unix/Stary.qvs" && e2e_pass $name
}

e2e_case interpreter_names
e2e_case user_name
e2e_case editor_names
editor_none older-script-before
e2e_case older_script
