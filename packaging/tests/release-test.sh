#!/usr/bin/env bash
# The release script and the installer it makes, with stand-ins for the programs: the real
# setup.exe, and a stand-in that records how it was started in place of qvdev.exe (and of the
# other programs). The installer runs silently (/S) under Wine in a throw-away prefix of its own.
# Needs QV_SETUP_EXE and QV_STANDIN_EXE (set by the test registration). Exit 77: skipped.
set -u
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export WINEPREFIX=${QV_RELEASE_PREFIX:-$top/build/wineprefix-release}
source "$top/scripts/wine-env.sh"

passed=0
failed=0
pass() { echo "PASS $1"; passed=$((passed + 1)); }
fail() { echo "FAIL $1: $2"; failed=$((failed + 1)); }

for need in "${QV_SETUP_EXE:-}" "${QV_STANDIN_EXE:-}"; do
    [ -f "$need" ] || { echo "SKIP: setup.exe or the stand-in is not built"; exit 77; }
done
for tool in makensis wixl; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
cleanup() {
    qv_wine_stop
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

mkdir -p "$work/bin" "$work/docs/help"
cp "$QV_SETUP_EXE" "$work/bin/setup.exe"
for program in qvdev qvrun qvremove qvtool; do
    cp "$QV_STANDIN_EXE" "$work/bin/$program.exe"
done
printf 'Options\r\n' >"$work/docs/help/Options.htm"
printf 'A tip\r\n' >"$work/docs/Tips.tod"
printf 'Read me\r\n' >"$work/docs/readme.txt"
release() {
    QV_RELEASE_BIN="$work/bin" QV_RELEASE_DOCS="$work/docs" QV_RELEASE_OUT="$work/out" \
        "$top/packaging/make-release.sh" "$@"
}

# A program that is not built stops the release with its name.
mv "$work/bin/qvremove.exe" "$work/qvremove.exe"
if message=$(release 2>&1); then
    fail missing-program "the release was made without qvremove.exe"
elif grep -q "qvremove.exe" <<<"$message" && [ ! -e "$work/out/Quorvel-Setup.exe" ]; then
    pass missing-program
else
    fail missing-program "unclear message: $message"
fi
mv "$work/qvremove.exe" "$work/bin/qvremove.exe"

if ! message=$(release 2>&1); then
    fail release "$message"
    echo "$passed passed, $((failed + 1)) failed"
    exit 1
fi
pass release
version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
expected="Quorvel/ Quorvel/Tips.tod Quorvel/help/ Quorvel/help/Options.htm Quorvel/qvdev.exe Quorvel/qvremove.exe Quorvel/qvrun.exe Quorvel/qvtool.exe Quorvel/readme.txt Quorvel/setup.exe"
listed=$(python3 -c 'import sys, zipfile; print("\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))' \
    "$work/out/Quorvel-$version.zip" | sort | tr '\n' ' ' | sed 's/ $//')
if [ "$listed" = "$expected" ]; then pass zip; else fail zip "holds: $listed"; fi
[ -s "$work/out/Quorvel-$version.msi" ] && pass msi-made || fail msi-made "no Quorvel-$version.msi"

# The silent installation: files in the program folder, the editor's quiet install start run
# from there and waited for, then the Add/Remove entry.
qv_wine_prefix || { fail install "no Wine prefix"; exit 1; }
installed="$WINEPREFIX/drive_c/Program Files/Quorvel"
rm -rf "$installed"
cp "$work/out/Quorvel-Setup.exe" "$work/Quorvel-Setup.exe"
if problem=$(qv_pe_problem "$work/Quorvel-Setup.exe"); then
    pass installer-64-bit
else
    fail installer-64-bit "$problem"
fi
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvel'
# The entry of an earlier run in this prefix must not pass for this one's.
timeout -k 5 60 "$QV_WINE" reg delete "$key" /f >/dev/null 2>&1 </dev/null
WINEDEBUG=$QV_WINE_LOADER_DEBUG timeout -k 5 120 "$QV_WINE" "$work/Quorvel-Setup.exe" /S \
    >"$work/install.out" 2>&1 </dev/null
rc=$?
missing=""
for file in qvdev.exe qvrun.exe setup.exe qvremove.exe qvtool.exe Tips.tod readme.txt help/Options.htm; do
    [ -f "$installed/$file" ] || missing+=" $file"
done
# An exit code 0 counts only when the installer ran: Wine may return 0 for a program it could not
# start at all.
if [ $rc -ne 0 ]; then
    fail installer-exit "exit code $rc"
elif [ -n "$missing" ] && [ ! -d "$installed" ]; then
    fail installer-exit "Quorvel-Setup.exe did not start; the loader said: $(tr '\n' ' ' <"$work/install.out")"
else
    pass installer-exit
fi
[ -z "$missing" ] && pass installed-files || fail installed-files "missing:$missing"

record="$installed/qvdev-started.txt"
for _ in $(seq 100); do
    [ -f "$record" ] && break
    sleep 0.2
done
if [ ! -f "$record" ]; then
    fail install-start "qvdev.exe was not started"
else
    args=$(sed -n 1p "$record" | tr -d '\r')
    folder=$(sed -n 2p "$record" | tr -d '\r')
    [ "$args" = "/install /quiet" ] && pass install-argument || fail install-argument "got '$args'"
    [ "$folder" = 'C:\Program Files\Quorvel' ] && pass install-folder || fail install-folder "got '$folder'"
fi

uninstall=$(timeout -k 5 60 "$QV_WINE" reg query "$key" /v UninstallString 2>/dev/null </dev/null | tr -d '\r')
if grep -qiF '"C:\windows\qvremove.exe" "C:\Program Files\Quorvel"' <<<"$uninstall"; then
    pass add-remove-entry
else
    fail add-remove-entry "UninstallString: $uninstall"
fi

for check in 'DisplayName:Quorvel' "DisplayVersion:$version" 'Publisher:Trevanta' \
    'InstallLocation:C:\Program Files\Quorvel' 'NoModify:0x1' 'NoRepair:0x1' \
    'QuietUninstallString:"C:\windows\qvremove.exe" "C:\Program Files\Quorvel" /S'; do
    value=$(timeout -k 5 60 "$QV_WINE" reg query "$key" /v "${check%%:*}" 2>/dev/null </dev/null | tr -d '\r' |
        sed -n "s/^ *${check%%:*} *REG_[A-Z_]* *//p")
    [ "${value,,}" = "$(tr 'A-Z' 'a-z' <<<"${check#*:}")" ] || fail add-remove-fields "${check%%:*} is '$value'"
done
size=$(timeout -k 5 60 "$QV_WINE" reg query "$key" /v EstimatedSize 2>/dev/null </dev/null | tr -d '\r')
grep -q 'EstimatedSize *REG_DWORD *0x[1-9a-f]' <<<"$size" && pass add-remove-fields || fail add-remove-fields "EstimatedSize: $size"

# An installation whose install start fails: the installer ends with its exit code and Add/Remove
# Programs knows nothing of it.
timeout -k 5 60 "$QV_WINE" reg delete "$key" /f >/dev/null 2>&1 </dev/null
printf '1603' >"$installed/qvdev-exit.txt"
rm -f "$record"
timeout -k 5 120 "$QV_WINE" "$work/Quorvel-Setup.exe" /S >"$work/install.out" 2>&1 </dev/null
rc=$?
# The host sees the low byte of a Windows exit code: 1603 arrives as 67.
if [ $rc -eq $((1603 % 256)) ] && [ -f "$record" ] &&
    ! timeout -k 5 60 "$QV_WINE" reg query "$key" >/dev/null 2>&1 </dev/null; then
    pass failed-install
else
    fail failed-install "exit code $rc; the Add/Remove entry: $(timeout -k 5 60 "$QV_WINE" reg query "$key" 2>&1 </dev/null | tr -d '\r' | head -3)"
fi

# Signing with a throw-away certificate: every program in the release, the installer and the MSI
# carry a signature that osslsigncode accepts against that certificate.
if command -v osslsigncode >/dev/null && command -v openssl >/dev/null; then
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$work/key.pem" -out "$work/cert.pem" \
        -days 2 -subj "/CN=Quorvel Test Signing" >/dev/null 2>&1
    openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -out "$work/cert.pfx" \
        -passout pass:throw-away >/dev/null 2>&1
    if ! message=$(QV_SIGN_PASSWORD=throw-away release --sign "$work/cert.pfx" 2>&1); then
        fail signed-release "$message"
    else
        unsigned=""
        for file in "$work"/out/stage/Quorvel/*.exe "$work/out/Quorvel-Setup.exe" \
            "$work/out/Quorvel-$version.msi"; do
            osslsigncode verify -CAfile "$work/cert.pem" -in "$file" >/dev/null 2>&1 ||
                unsigned+=" $(basename "$file")"
        done
        [ -z "$unsigned" ] && pass signed-release || fail signed-release "not verified:$unsigned"
    fi
    # A wrong password stops the release, saying so.
    if QV_SIGN_PASSWORD=wrong release --sign "$work/cert.pfx" >/dev/null 2>&1; then
        fail signing-password "a release was made with a wrong password"
    else
        pass signing-password
    fi
else
    echo "SKIP signing: osslsigncode or openssl is not installed"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
