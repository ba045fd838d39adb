#!/usr/bin/env bash
# Makes a fresh Wine prefix in which the Windows build's own programs run (the build's tools and the tests):
# Qt's offscreen platform, reading its fonts from the given folder (Qt's offscreen platform on Windows has no
# fontconfig). Wine hands a program none of the QT_ variables of the Linux environment, so they are set in the
# prefix's own user environment, which every program started in it receives.
#   windows-wine-prefix.sh PREFIX FONT_FOLDER
set -euo pipefail
prefix=${1:?usage: windows-wine-prefix.sh PREFIX FONT_FOLDER}
fonts=${2:?usage: windows-wine-prefix.sh PREFIX FONT_FOLDER}
export WINEPREFIX=$prefix WINEDEBUG=-all
wineserver -k 2>/dev/null || true
rm -rf "$prefix"
start=$SECONDS
wineboot -i >/dev/null 2>&1
# Wine's drive Z: is the Linux root.
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d "Z:${fonts//\//\\}" /f >/dev/null 2>&1
# Started by Wine with pipes and no console, as CTest starts them, the tests' Qt sends its messages, and
# with them Qt Test's whole report, to the debugger's channel, where nobody reads them; this keeps them on
# the pipes.
wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f >/dev/null 2>&1
wineserver -w
echo "windows-wine-prefix: new Wine prefix $prefix in $((SECONDS - start)) s" >&2
