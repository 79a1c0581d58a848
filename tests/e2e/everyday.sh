#!/usr/bin/env bash
# What an administrator does with the real editor every day: rows copied as plain text and
# pasted back, lines pasted from another program, text without a line refused; the Modified
# panel; Find and Find Next (F3) over the rows and in the text view; Select All; moving rows;
# Tab from the list to the tool bar and its buttons pressed from the keyboard.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_require
e2e_require_qvdev

# Copy puts plain lines on the clipboard; the same lines with nothing beside them, and lines
# from another program, come back as rows; a clipboard without a line changes nothing.
clipboard_text() {
    local name=clipboard-text dir
    dir=$(e2e_case_dir $name)
    crlf "LOGOFF" "WAIT 5" "DEL C:\\X.TXT" >"$dir/plain.qvs"
    printf 'Log Off User\tLOGOFF\t10\nWait 5 sec(s)\tWAIT 5\t20\nDelete File(s) or Directory\tDEL C:\\X.TXT\t30\nWait 5 sec(s)\tWAIT 5\t40\nLog Off User\tLOGOFF\t50\nShutdown Computer\tSHUTDOWN\t60\n\t\t70\n' \
        >"$e2e_out/$name.expected"
    if e2e_driver start "$qvdev" "$(e2e_win_dir $name)\\plain.qvs" + \
        wait-window "$e2e_title - [plain]" 30000 + wait-part $view StatusBar1 1 "" 10000 + \
        select $view ScriptList 1 + command $view EditCopy + wait-clipboard 'WAIT 5\n' 10000 + \
        set-clipboard 'WAIT 5\n' + select $view ScriptList 3 + command $view EditPaste + \
        wait-row $view ScriptList 3 "Wait 5 sec(s)" 10000 + \
        wait-part $view StatusBar1 1 Modified 10000 + \
        set-clipboard '  LOGOFF\n\nMENU START\nSHUTDOWN\n' + select $view ScriptList 4 + \
        command $view EditPaste + wait-row $view ScriptList 5 "Shutdown Computer" 10000 + \
        set-clipboard ' \n\n' + command $view EditPaste + wait-window "$prompt" 10000 + \
        expect-text "$prompt" MessageText "The clipboard holds no script lines: nothing was pasted." + \
        click "$prompt" OK + rows $view ScriptList "$(e2e_host_path "$e2e_out/$name.txt")" + \
        terminate; then
        e2e_same_text $name "$e2e_out/$name.expected" "$e2e_out/$name.txt" && e2e_pass $name
    else
        e2e_fail $name "plain text did not cross the clipboard as rows"
    fi
}

# Find from the top, F3 to the next match, Select All, and the found row moved up and back.
find_select_move() {
    local name=find-select-move dir
    dir=$(e2e_case_dir $name)
    crlf "LOAD C:\\WINDOWS\\NOTEPAD.EXE" "WAIT 5" "LOGOFF" "DEL C:\\X" >"$dir/find.qvs"
    printf 'Notepad.exe\tLOAD C:\\WINDOWS\\NOTEPAD.EXE\t10\nLog Off User\tLOGOFF\t20\nWait 5 sec(s)\tWAIT 5\t30\nDelete File(s) or Directory\tDEL C:\\X\t40\n\t\t50\n' \
        >"$e2e_out/$name.expected"
    if e2e_driver start "$qvdev" "$(e2e_win_dir $name)\\find.qvs" + \
        wait-window "$e2e_title - [find]" 30000 + \
        command $view Find1 + wait-window class=TfrmFind 10000 + \
        set-text class=TfrmFind FindWhat 'c:\x' + click class=TfrmFind FindOK + \
        wait-unseen class=TfrmFind 10000 + command $view EditCopy + \
        wait-clipboard 'DEL C:\X\n' 10000 + key $view ScriptList 114 + \
        command $view EditCopy + wait-clipboard 'DEL C:\X\n' 10000 + \
        command $view Find1 + wait-window class=TfrmFind 10000 + \
        set-text class=TfrmFind FindWhat 'o' + click class=TfrmFind FindOK + wait-unseen class=TfrmFind 10000 + \
        command $view EditCopy + wait-clipboard 'LOAD C:\WINDOWS\NOTEPAD.EXE\n' 10000 + \
        key $view ScriptList 114 + command $view EditCopy + wait-clipboard 'LOGOFF\n' 10000 + \
        command $view MoveUp1 + wait-row $view ScriptList 1 "Log Off User" 10000 + \
        command $view MoveDown1 + wait-row $view ScriptList 2 "Log Off User" 10000 + \
        command $view MoveUp1 + wait-row $view ScriptList 1 "Log Off User" 10000 + \
        command $view SelectAll1 + command $view EditCopy + \
        wait-clipboard 'LOAD C:\WINDOWS\NOTEPAD.EXE\nLOGOFF\nWAIT 5\nDEL C:\X\n' 10000 + \
        rows $view ScriptList "$(e2e_host_path "$e2e_out/$name.txt")" + terminate; then
        e2e_same_text $name "$e2e_out/$name.expected" "$e2e_out/$name.txt" && e2e_pass $name
    else
        e2e_fail $name "Find, Find Next, Select All or moving a row did not act as it should"
    fi
}

# In the text view Find selects the match in the text, and Select All the whole text.
find_in_text() {
    local name=find-in-text dir
    dir=$(e2e_case_dir $name)
    crlf "LOGOFF" "WAIT 5" >"$dir/text.qvs"
    if e2e_driver start "$qvdev" "$(e2e_win_dir $name)\\text.qvs" + \
        wait-window "$e2e_title - [text]" 30000 + command $view TextViewCommand + \
        wait-shown $view Memo1 10000 + command $view Find1 + \
        wait-window class=TfrmFind 10000 + set-text class=TfrmFind FindWhat 'wait' + \
        click class=TfrmFind FindOK + wait-selection $view Memo1 8 12 10000 + \
        command $view SelectAll1 + wait-selection $view Memo1 0 14 10000 + terminate; then
        e2e_pass $name
    else
        e2e_fail $name "Find or Select All did not select in the text view"
    fi
}

# Tab goes from the list to the main tool bar, whose first button (New) Enter presses; F10
# is left to the system (the menu bar), and a second Tab reaches the menu tool bar.
tool_bands() {
    local name=tool-bands dir
    dir=$(e2e_case_dir $name)
    crlf "LOGOFF" >"$dir/keys.qvs"
    if e2e_driver start "$qvdev" "$(e2e_win_dir $name)\\keys.qvs" + \
        wait-window "$e2e_title - [keys]" 30000 + key $view ScriptList 9 + \
        wait-focus $view ToolBar1 10000 + key $view ToolBar1 9 + \
        wait-focus $view MenuTools 10000 + key $view MenuTools 27 + \
        wait-focus $view ScriptList 10000 + key $view ScriptList 9 + \
        wait-focus $view ToolBar1 10000 + key $view ToolBar1 13 + \
        wait-window "$e2e_title - [untitled]" 10000 + terminate; then
        e2e_pass $name
    else
        e2e_fail $name "Tab did not reach the tool bars, or Enter did not press New"
    fi
}

for scenario in clipboard_text find_select_move find_in_text tool_bands; do
    e2e_case $scenario
    editor_none $scenario
done
