#!/usr/bin/env bash
# Builds the release from the Windows build: the installer Quorvel-Setup.exe (NSIS), the MSI
# package Quorvel-<version>.msi (wixl) and a zip of the same files for those who copy by hand, in
# build/release/.
#   packaging/make-release.sh [--sign CERT.pfx] [BUILD_DIR]    BUILD_DIR defaults to build/windows
# --sign: signs every program before it is packed, then the installer and the MSI (osslsigncode);
#   the certificate's password comes from QV_SIGN_PASSWORD, and QV_SIGN_TIMESTAMP may name a
#   time-stamp server (none by default).
# QV_RELEASE_BIN: a folder that holds all five programs, instead of their places in BUILD_DIR.
# QV_RELEASE_DOCS: the folder of help/, Tips.tod and readme.txt (default docs/).
# QV_RELEASE_OUT: the output folder (default build/release).
# QV_RELEASE_ICON: the installer's icon (default: the program icon of BUILD_DIR).
# Exits non-zero, saying what is missing, when a file of the release is not there.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sign_cert=""
if [ "${1:-}" = "--sign" ]; then
    [ -n "${2:-}" ] || { echo "make-release: --sign needs the certificate file (.pfx)" >&2; exit 1; }
    sign_cert=$2
    shift 2
fi
build=${1:-$top/build/windows}
docs=${QV_RELEASE_DOCS:-$top/docs}
out=${QV_RELEASE_OUT:-$top/build/release}
# The version is the CMake project's, the one place it is kept.
version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' "$top/CMakeLists.txt")
[ -n "$version" ] || { echo "make-release: no version in $top/CMakeLists.txt" >&2; exit 1; }

fail() {
    echo "make-release: $*" >&2
    exit 1
}

# Where each program is built in the Windows build tree.
declare -A built=(
    [qvdev.exe]=editor/win32/qvdev.exe
    [qvrun.exe]=interpreter/win32/qvrun.exe
    [setup.exe]=setup/setup.exe
    [qvremove.exe]=uninstall/qvremove.exe
    [qvtool.exe]=tools/qvtool/qvtool.exe
)
programs=(qvdev.exe qvrun.exe setup.exe qvremove.exe qvtool.exe)

tools=(makensis zip wixl)
[ -n "$sign_cert" ] && tools+=(osslsigncode)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps.sh installs it)"
done

declare -A source_of=()
missing=()
for program in "${programs[@]}"; do
    if [ -n "${QV_RELEASE_BIN:-}" ]; then
        source_of[$program]="$QV_RELEASE_BIN/$program"
    else
        source_of[$program]="$build/${built[$program]}"
    fi
    [ -f "${source_of[$program]}" ] || missing+=("$program (looked for ${source_of[$program]})")
done
for doc in help Tips.tod readme.txt; do
    [ -e "$docs/$doc" ] || missing+=("$doc (looked for $docs/$doc)")
done
[ -z "$sign_cert" ] || [ -f "$sign_cert" ] || missing+=("the certificate $sign_cert")
if [ ${#missing[@]} -gt 0 ]; then
    printf 'make-release: not built yet, so no release is made:\n' >&2
    printf '  %s\n' "${missing[@]}" >&2
    [ -n "${QV_RELEASE_BIN:-}" ] ||
        echo "Build the Windows programs first: cmake --preset windows && cmake --build --preset windows" >&2
    exit 1
fi

# makensis works in the script's folder: every path handed to it is absolute.
mkdir -p "$out"
out=$(cd "$out" && pwd)
# What an earlier run made goes first: a release that fails leaves nothing to mistake for it.
installer="$out/Quorvel-Setup.exe"
archive="$out/Quorvel-$version.zip"
package="$out/Quorvel-$version.msi"
rm -f "$installer" "$archive" "$package"
stage="$out/stage/Quorvel"
rm -rf "$out/stage"
mkdir -p "$stage"
# Signs a file in place; the signature replaces any earlier one.
sign() {
    local file=$1 signed="$1.signed"
    local -a args=(sign -pkcs12 "$sign_cert" -n Quorvel -h sha256 -in "$file" -out "$signed")
    # The password goes through a file only this user can read, never the command line.
    if [ -n "${QV_SIGN_PASSWORD:-}" ]; then
        (umask 077 && printf '%s' "$QV_SIGN_PASSWORD" >"$out/sign.pass")
        args+=(-readpass "$out/sign.pass")
    fi
    [ -n "${QV_SIGN_TIMESTAMP:-}" ] && args+=(-ts "$QV_SIGN_TIMESTAMP")
    rm -f "$signed"
    osslsigncode "${args[@]}" >"$out/sign.log" 2>&1 || {
        rm -f "$out/sign.pass"
        cat "$out/sign.log" >&2
        fail "osslsigncode could not sign $file"
    }
    rm -f "$out/sign.pass"
    mv "$signed" "$file"
}
for program in "${programs[@]}"; do
    cp "${source_of[$program]}" "$stage/$program"
    [ -z "$sign_cert" ] || sign "$stage/$program"
done
cp -r "$docs/help" "$stage/help"
cp "$docs/Tips.tod" "$docs/readme.txt" "$stage/"

log="$out/makensis.log"
# Add/Remove Programs shows the size of the installed files, in KB.
size_kb=$(du -sk "$stage" | cut -f1)
defines=(-DSTAGE="$stage" -DOUTFILE="$installer" -DVERSION="$version" -DSIZE_KB="$size_kb")
# The program icon the Windows build drew, when it is there.
icon=${QV_RELEASE_ICON:-$build/resources/icons/qvrun.ico}
[ -f "$icon" ] && defines+=(-DICON="$(cd "$(dirname "$icon")" && pwd)/$(basename "$icon")")
if ! makensis -V2 "${defines[@]}" "$top/packaging/Quorvel.nsi" >"$log" 2>&1; then
    cat "$log" >&2
    fail "makensis could not build the installer"
fi
[ -z "$sign_cert" ] || sign "$installer"

# The MSI: its help pages' components are listed here, one per page. The product code follows
# from the version, so that one release always has the same code for detection rules.
product_code=$(python3 -c 'import sys, uuid; print(uuid.uuid5(uuid.UUID("6d0e5b1f-3c7a-4f2e-9a41-2b8c5e7d9f13"), "Quorvel " + sys.argv[1]))' "$version")
{
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi"><Fragment>'
    echo '<DirectoryRef Id="HELPFOLDER">'
    index=0
    for page in "$stage"/help/*; do
        index=$((index + 1))
        guid=$(python3 -c 'import sys, uuid; print(uuid.uuid5(uuid.UUID("6d0e5b1f-3c7a-4f2e-9a41-2b8c5e7d9f13"), "help/" + sys.argv[1]))' "$(basename "$page")")
        echo "<Component Id=\"Help$index\" Guid=\"$guid\" Win64=\"yes\"><File Id=\"Help$index\" Name=\"$(basename "$page")\" Source=\"Quorvel/help/$(basename "$page")\" KeyPath=\"yes\" /></Component>"
    done
    echo '</DirectoryRef><ComponentGroup Id="HelpPages">'
    for i in $(seq 1 "$index"); do echo "<ComponentRef Id=\"Help$i\" />"; done
    echo '</ComponentGroup></Fragment></Wix>'
} >"$out/help.wxs"
# wixl takes the files' sources relative to the current folder only.
if ! (cd "$out/stage" && wixl -a x64 -D Version="$version" -D ProductCode="$product_code" \
    -D Stage=Quorvel "$top/packaging/Quorvel.wxs" "$out/help.wxs" -o "$package") >"$out/wixl.log" 2>&1; then
    cat "$out/wixl.log" >&2
    fail "wixl could not build the MSI"
fi
[ -z "$sign_cert" ] || sign "$package"

(cd "$out/stage" && zip -qr -X "$archive" Quorvel) || fail "zip could not pack $archive"
echo "make-release: $installer"
echo "make-release: $package (product code {${product_code^^}})"
echo "make-release: $archive"
