#!/bin/sh
# Fails when a Windows binary imports a DLL that Windows does not ship (the
# MinGW runtime, zlib, an image library), and prints what each one imports.
#
#   check-imports.sh OBJDUMP BINARY...
set -eu

objdump=$1
shift

# The system DLLs the framework and the setup program use.
system_dlls=" $(echo advapi32.dll comctl32.dll comdlg32.dll dxgi.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll \
                    ole32.dll oleaut32.dll psapi.dll rpcrt4.dll shell32.dll shlwapi.dll user32.dll version.dll \
                    winmm.dll wininet.dll ws2_32.dll wsock32.dll) "

status=0
for binary in "$@"; do
    imports=$("$objdump" -p "$binary" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
    echo "$(basename "$binary"): $(echo $imports)"
    for dll in $imports; do
        case "$system_dlls" in
            *" $dll "*) ;;
            *) echo "  not a Windows system DLL: $dll" >&2; status=1 ;;
        esac
    done
done
exit $status
