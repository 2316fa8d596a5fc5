#!/bin/sh
# Installs the setup program silently into a new Wine prefix and checks it as
# a Windows user's machine would show it: the files where they belong, the
# Start-menu entry, the uninstall entry Windows lists, the installed VST3
# loaded from %CommonProgramFiles%\VST3 by the host test and the installed
# render tool running. Then uninstalls silently and checks that everything it
# installed is gone while a sound in the user's folder stays.
#
#   check-setup.sh SETUP_EXE HOST_TESTS_EXE WINE_RUNNER VERSION
set -eu

setup=$1
host_tests=$2
wine_run=$3
version=$4

work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
cleanup () { wineserver -k 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

fail () { echo "setup check: $*" >&2; exit 1; }
run () { "$wine_run" "$@"; }
# A folder of the prefix by its Windows variable, as a Linux path.
folder () { winepath -u "$(run cmd /c echo "%$1%" | tr -d '\r')" | sed 's:/$::'; }
# The values of the uninstall entry, one "name type value" line each.
uninstall_entry () { run reg query "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Talvence Audio Wendral KX12 II" /reg:64 2>/dev/null | tr -d '\r'; }

[ -f "$setup" ] || fail "no setup program at $setup"
run wineboot -i >/dev/null 2>&1
wineserver -w # the prefix is complete once the server of its set-up has ended

run "$(winepath -w "$setup")" /S || fail "the setup program failed"
wineserver -w

common=$(folder CommonProgramFiles)
programs=$(folder ProgramFiles)
appdata=$(folder APPDATA)
startmenu=$(folder ProgramData)/Microsoft/Windows/Start\ Menu/Programs
bundle="$common/VST3/Wendral KX12 II.vst3"
program_folder="$programs/Talvence Audio/Wendral KX12 II"
windows_program_folder=$(winepath -w "$program_folder")

installed="$bundle/Contents/x86_64-win/Wendral KX12 II.vst3
$program_folder/Wendral KX12 II.exe
$program_folder/wendral-render.exe
$program_folder/Uninstall Wendral KX12 II.exe
$startmenu/Wendral KX12 II.lnk"

echo "The setup program wrote:"
echo "$installed" | while IFS= read -r path; do
    [ -f "$path" ] || fail "missing ${path#"$WINEPREFIX"/}"
    echo "  $(winepath -w "$path")"
done
(cd "$bundle" && find . -type f ! -path ./Contents/x86_64-win/* | sed 's:^\./:  (bundle) :')

entry=$(uninstall_entry) || fail "no uninstall entry"
echo "$entry" | sed 's/^/  /'
for expected in "DisplayName REG_SZ Wendral KX12 II" "Publisher REG_SZ Talvence Audio" "DisplayVersion REG_SZ $version" \
                "DisplayIcon REG_SZ $windows_program_folder\\Wendral KX12 II.exe,0"; do
    echo "$entry" | sed 's/^ *//; s/    / /g' | grep -qxF "$expected" || fail "the uninstall entry lacks: $expected"
done
size=$(echo "$entry" | sed -n 's/^ *EstimatedSize *REG_DWORD *//p')
[ -n "$size" ] && [ $((size)) -gt 10000 ] || fail "the uninstall entry gives no size: $size"

WENDRAL_VST3_BUNDLE="$(run cmd /c echo "%CommonProgramFiles%\\VST3\\Wendral KX12 II.vst3" | tr -d '\r"')" \
    run "$(winepath -w "$host_tests")" --gtest_filter='HostedPlugin.*' >"$work/host.log" 2>&1 \
    || { cat "$work/host.log" >&2; fail "the host test failed on the installed VST3"; }
run "$windows_program_folder\\wendral-render.exe" --help | grep -q "usage: wendral-render" \
    || fail "the installed wendral-render did not run"

# A sound of the user's own, which uninstalling must not touch.
sound="$appdata/Talvence Audio/Wendral KX12 II/Sounds/Mine.kx12"
mkdir -p "$(dirname "$sound")"
echo '<?xml version="1.0" encoding="UTF-8"?><AmbersolMirn version="4"/>' >"$sound"

run "$windows_program_folder\\Uninstall Wendral KX12 II.exe" /S || fail "the uninstaller failed"
wineserver -w

echo "$installed" | while IFS= read -r path; do
    [ ! -e "$path" ] || fail "left behind: ${path#"$WINEPREFIX"/}"
done
[ ! -e "$bundle" ] || fail "left behind: the VST3 bundle folder"
[ ! -e "$programs/Talvence Audio" ] || fail "left behind: the program folder"
uninstall_entry | grep -q DisplayName && fail "the uninstall entry is still there"
[ -f "$sound" ] || fail "uninstalling removed the user's sound"

echo "setup check: installed, loaded, uninstalled; the user's sound stayed"
