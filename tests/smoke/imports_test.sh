#!/usr/bin/env bash
# imports_test.sh OBJDUMP PROGRAM.exe...
# A program of the Windows build imports system DLLs only: the MinGW runtime (libstdc++, libgcc,
# libwinpthread) is linked in statically, so nothing needs to be shipped beside it. Add a system DLL
# to the list when a new platform interface is used.
set -uo pipefail
objdump="$1"; shift
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll gdiplus.dll kernel32.dll msvcrt.dll ole32.dll
  oleaut32.dll shell32.dll shlwapi.dll user32.dll version.dll windowscodecs.dll winmm.dll wininet.dll winspool.drv "
# One blank between names, also where the list breaks its line.
system_dlls=" $(echo $system_dlls) "
fail=0
for program in "$@"; do
  dlls=$("$objdump" -p "$program" | awk '/DLL Name:/ {print tolower($3)}' | sort -u)
  if [ -z "$dlls" ]; then
    echo "FAIL: $program: no imports found"
    fail=1
  fi
  for dll in $dlls; do
    case "$system_dlls" in
      *" $dll "*) ;;
      *) echo "FAIL: $program imports $dll, which is not a system DLL"; fail=1 ;;
    esac
  done
  echo "$program imports:" $dlls
done
exit $fail
