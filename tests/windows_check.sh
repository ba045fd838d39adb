#!/usr/bin/env bash
# `make windows-test`: the Windows build checked under Wine, as far as Wine can show it.
#  1. The Qt Test suite, cross-built, on Qt's offscreen platform: every test that is not about Linux's own
#     desktop. CTest runs each program through Wine (the build's emulator).
#  2. kazetori.exe on Xvfb with Qt's Windows platform: the window titled カゼトリ at its size, showing Japanese
#     (screenshots kept in <build>/windows-check/), named to UI Automation, a chart after a pair and
#     ３着目を予想する, and 終了 → はい ending the program with status 0.
#  3. The installer, silent (/S), in a Wine prefix of its own: the files, the Start-menu entry and the
#     uninstall entry it makes, the installed program starting, and the uninstaller removing all of it.
# Every run starts from fresh Wine prefixes, as a new machine would.
set -euo pipefail
build=$(cd "${1:?usage: windows_check.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${WINDOWS_CHECK_INSIDE_XVFB:-}" ]; then
    # Wine draws even an offscreen Qt's hidden windows through its X11 driver, so everything runs on a
    # private X server; -noreset, since the window is watched for by connecting again and again.
    export WINDOWS_CHECK_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi

export WINEDEBUG=-all
shots=$build/windows-check
rm -rf "$shots"
mkdir -p "$shots"

fresh_prefix() {
    local prefix=$1
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    local start=$SECONDS
    WINEPREFIX=$prefix wineboot -i >/dev/null 2>&1
    WINEPREFIX=$prefix wineserver -w
    echo "windows-check: new Wine prefix $prefix in $((SECONDS - start)) s"
}

# 1. The test suite, in the prefix that the build's emulator names, offscreen.
bash "$here/../scripts/windows-wine-prefix.sh" "$build/wine" "$build/fonts"
start=$SECONDS
(cd "$build" && ctest --output-on-failure --timeout 300)
echo "windows-check: test suite under Wine in $((SECONDS - start)) s"

# 2. and 3. The program itself.
python=$(command -v python3)
# Where the client area of the window starts on the screen, from the screenshot: the result area (Picture4,
# pale yellow, 321×305 at 264,56 of the client area) is the one large patch of that colour.
result_area() {
    convert "$1" -depth 8 rgb:- | "$python" "$here/windows_pixels.py" area 1024 768
}
# How many pixels of the result area (at client x, y) differ between two screenshots.
changed_pixels() {
    convert "$1" -depth 8 rgb:- >"$shots/a.rgb"
    convert "$2" -depth 8 rgb:- >"$shots/b.rgb"
    "$python" "$here/windows_pixels.py" changed 1024 768 "$shots/a.rgb" "$shots/b.rgb" "$3" "$4"
    rm -f "$shots/a.rgb" "$shots/b.rgb"
}

# Starts the program, waits for its window and checks it; sets pid, log and the client origin ox, oy.
start_program() {
    local exe=$1 name=$2
    log=$shots/$name.log
    unset QT_QPA_PLATFORM
    wine "$exe" >"$log" 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^カゼトリ$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        kill -0 $pid 2>/dev/null || { echo "$name: kazetori.exe ended early:"; cat "$log"; exit 1; }
        sleep 0.2
    done
    [ -n "$window" ] || { echo "$name: no window titled カゼトリ appeared"; exit 1; }
    # The first frame is painted after the window maps.
    sleep 3
    import -window root "$shots/$name-start.png"
    read -r ax ay aw ah < <(result_area "$shots/$name-start.png")
    # The area's own border takes two pixels on each side.
    [ "$aw" -ge 315 ] && [ "$aw" -le 321 ] && [ "$ah" -ge 299 ] && [ "$ah" -le 305 ] ||
        { echo "$name: result area is ${aw}x$ah, not about 321x305: the window is not at its size"; exit 1; }
    ox=$((ax - 264 - (321 - aw) / 2))
    oy=$((ay - 56 - (305 - ah) / 2))
    local width
    width=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
    [ "$width" -ge 603 ] && [ "$width" -le 623 ] || { echo "$name: window is $width wide, not 603 and a frame"; exit 1; }
    echo "$name: window $window titled カゼトリ, $width wide, client area at $ox,$oy, result area ${aw}x$ah"
}

click() {
    xdotool mousemove $((ox + $1)) $((oy + $2)) click 1
    sleep 0.7
}

# 終了 and the default answer はい; the program must end with status 0.
quit_program() {
    local name=$1
    click 536 432
    local box=""
    for _ in $(seq 50); do
        box=$(xdotool search --onlyvisible --name '^終了確認$' 2>/dev/null | head -n 1 || true)
        [ -n "$box" ] && break
        sleep 0.2
    done
    [ -n "$box" ] || { echo "$name: 終了 asked no question"; exit 1; }
    import -window root "$shots/$name-quit.png"
    xdotool key --window "$box" Return
    for _ in $(seq 100); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.2
    done
    kill -0 $pid 2>/dev/null && { echo "$name: kazetori.exe still runs after はい"; exit 1; }
    local status=0
    wait $pid || status=$?
    [ "$status" = 0 ] || { echo "$name: kazetori.exe ended with status $status:"; cat "$log"; exit 1; }
    echo "$name: 終了 → はい ended the program with status 0"
}

# On Windows' own platform, in the prefix the installer gets next: a prefix whose environment names no Qt
# platform.
export WINEPREFIX=$build/wine-install
fresh_prefix "$WINEPREFIX"
start_program "$build/kazetori.exe" smoke
# What a UI Automation client finds of the window, from Qt's provider: as much as Wine's client side reads.
uia=$(wine "$build/tests/windows_uia_window.exe" 2>&1 | tr -d '\r')
[ "$uia" = "window|カゼトリ|Form1" ] ||
    { echo "smoke: UI Automation reads the window as '$uia', not window|カゼトリ|Form1"; exit 1; }
echo "smoke: UI Automation reads the window as $uia"
# Boat 1 first, boat 2 second, then ３着目を予想する: the chart of 1-2 fills the result area.
click 43 138
click 123 178
click 340 432
import -window root "$shots/smoke-chart.png"
changed=$(changed_pixels "$shots/smoke-start.png" "$shots/smoke-chart.png" $((ox + 264)) $((oy + 56)))
[ "$changed" -ge 5000 ] || { echo "smoke: the result area hardly changed ($changed pixels): no chart"; exit 1; }
echo "smoke: the chart changed $changed pixels of the result area"
quit_program smoke
wineserver -w

# 3. The installer, in the same prefix, its files listed before.
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
before=$shots/files-before.txt
(cd "$WINEPREFIX/drive_c" && find . | sort) >"$before"
setup=$(ls "$build"/kazetori-*-setup.exe)
wine "$setup" /S
installed=$user_dir/AppData/Local/Programs/kazetori
for file in kazetori.exe uninstall.exe README.txt licenses/qt.txt licenses/LGPL-3.txt licenses/icu.txt \
    licenses/ipafont-gothic.txt; do
    [ -f "$installed/$file" ] || { echo "install: $file is not in $installed"; exit 1; }
done
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/カゼトリ.lnk"
[ -f "$shortcut" ] || { echo "install: no Start-menu entry カゼトリ"; exit 1; }
# The user's registry as Wine saves it, once its server has ended: reg.exe would print カゼトリ in the
# console's code page, question marks here. Wine writes what is not ASCII as \x escapes of UTF-16.
wineserver -w
key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\kazetori]'
entry=$(KEY=$key awk 'index($0, ENVIRON["KEY"]) == 1 { on = 1; next } /^\[/ { on = 0 } on' "$WINEPREFIX/user.reg")
grep -qF '"DisplayName"="\x30ab\x30bc\x30c8\x30ea"' <<<"$entry" ||
    { echo "install: no uninstall entry named カゼトリ in HKCU"; exit 1; }
grep -qF 'uninstall.exe\" /S"' <<<"$entry" || { echo "install: the uninstall entry names no uninstaller"; exit 1; }
echo "install: $(cd "$installed" && find . -type f | wc -l) files in AppData\\Local\\Programs\\kazetori, the Start-menu entry and the uninstall entry"
start_program "$installed/kazetori.exe" installed
quit_program installed

wine "$installed/uninstall.exe" /S
# The uninstaller runs from a copy of itself in the temporary folder and returns at once.
for _ in $(seq 150); do
    [ -e "$installed" ] || break
    sleep 0.2
done
WINEPREFIX=$WINEPREFIX wineserver -w
[ ! -e "$installed" ] || { echo "uninstall: left behind:"; find "$installed"; exit 1; }
[ ! -e "$shortcut" ] || { echo "uninstall: the Start-menu entry is left"; exit 1; }
if grep -qF "$key" "$WINEPREFIX/user.reg"; then
    echo "uninstall: the uninstall entry is left"
    exit 1
fi
# Everything under drive_c is as it was, but for the temporary folder that holds the uninstaller's copy of
# itself until the next start of Windows, as every NSIS uninstaller leaves it.
after=$shots/files-after.txt
(cd "$WINEPREFIX/drive_c" && find . | sort) >"$after"
if ! diff <(grep -v '/Temp/' "$before") <(grep -v '/Temp/' "$after") >"$shots/files.diff"; then
    echo "uninstall: the prefix differs from before the install:"
    cat "$shots/files.diff"
    exit 1
fi
echo "uninstall: every installed file, the Start-menu entry and the uninstall entry are gone"
echo "windows-check: screenshots in $shots"
