#!/usr/bin/env bash
# The program imports at load time nothing but Windows' Known DLLs, which Windows takes from its own folder
# only, and the api-ms-win-* API sets, which name no file at all. Any other DLL Windows would first look for in
# the program's own folder, where anyone may have left a file of that name; such a DLL belongs on the
# delay-loaded list of cmake/windows_delay_load.cmake.
#   windows_imports.sh OBJDUMP PROGRAM.exe
set -euo pipefail
objdump=${1:?usage: windows_imports.sh OBJDUMP PROGRAM.exe}
program=${2:?usage: windows_imports.sh OBJDUMP PROGRAM.exe}

# HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs of Windows 10 and 11, less the WOW64 and
# emulation layers; ntdll, which the kernel maps into every process before anything else, besides.
known=" advapi32 clbcatq combase comdlg32 coml2 difxapi gdi32 gdiplus imagehlp imm32 kernel32 msctf msvcrt
    normaliz nsi ole32 oleaut32 psapi rpcrt4 sechost setupapi shcore shell32 shlwapi user32 wldap32 ws2_32 ntdll "

imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]')
[ -n "$imports" ] || { echo "$program: no import table found"; exit 1; }
status=0
for dll in $imports; do
    name=${dll%.dll}
    case $name in
        api-ms-win-*) continue ;;
    esac
    if [[ ${known//$'\n'/ } != *" $name "* ]]; then
        echo "$program imports $dll at load time, which is not one of Windows' Known DLLs"
        status=1
    fi
done
[ $status = 0 ] && echo "$(basename "$program") imports at load time only Known DLLs:" $imports
exit $status
