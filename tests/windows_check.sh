#!/usr/bin/env bash
# `make windows-test`: the Windows build checked under Wine, as far as Wine can show it.
#  1. The Qt Test suite, cross-built, on Qt's offscreen platform: every test that is not about Linux's own
#     desktop. CTest runs each program through Wine (the build's emulator).
#  2. kazetori.exe on Xvfb with Qt's Windows platform: the window titled カゼトリ at its size, showing Japanese
#     (screenshots kept in <build>/windows-check/), named to UI Automation, a chart after a pair and
#     ３着目を予想する, and 終了 → はい ending the program with status 0; every DLL it loads is noted.
#  3. The same at 125, 150 and 200 % (LogPixels 120, 144, 192): the client area 603 × 466 below the menu bar
#     times the scale, and the chart drawn at the screen's pixels, not enlarged from a smaller picture.
#  4. A DLL of each name the program loads, left in its folder and in the folder it is started from, with Wine
#     told to prefer such files to its own as Windows does: none is loaded, and the program works as in 2.
#  5. The installer, silent (/S), in a Wine prefix of its own: the files, the shortcuts and the uninstall entry
#     it makes, the installed program starting, and the uninstaller removing all of it; then the installer and
#     the uninstaller beside planted DLLs, as in 4.
# Every run starts from fresh Wine prefixes, as a new machine would.
set -euo pipefail
build=$(cd "${1:?usage: windows_check.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

# The screen holds the window at twice its size.
screen_width=2048
screen_height=1536
if [ -z "${WINDOWS_CHECK_INSIDE_XVFB:-}" ]; then
    # Wine draws even an offscreen Qt's hidden windows through its X11 driver, so everything runs on a
    # private X server; -noreset, since the window is watched for by connecting again and again.
    export WINDOWS_CHECK_INSIDE_XVFB=1
    exec xvfb-run -a -s "-screen 0 ${screen_width}x${screen_height}x24 -noreset" "$0" "$@"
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
    # A program that fails is reported by its status and its log, never by a crash dialog waiting for a click.
    WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        >/dev/null 2>&1
    WINEPREFIX=$prefix wineserver -w
    echo "windows-check: new Wine prefix $prefix in $((SECONDS - start)) s"
}

# 1. The test suite, in the prefix that the build's emulator names, offscreen.
bash "$here/../scripts/windows-wine-prefix.sh" "$build/wine" "$build/fonts"
start=$SECONDS
(cd "$build" && ctest --output-on-failure --timeout 300)
echo "windows-check: test suite under Wine in $((SECONDS - start)) s"

# 2. to 5. The program itself.
python=$(command -v python3)
pixels() {
    "$python" "$here/windows_pixels.py" "$@"
}
# The screen's pixels, raw, for windows_pixels.py.
raw() {
    convert "$1" -depth 8 "rgb:$2"
}

# The scale the prefix's LogPixels sets, and a length of the window in the screen's pixels at that scale,
# rounded as Qt rounds.
scale=1
scaled() {
    awk -v pixels="$1" -v scale="$scale" 'BEGIN { printf "%d", pixels * scale + 0.5 }'
}

# Starts the program, waits for its window and checks its size at the current scale; sets pid, log, the client
# area's origin ox, oy below the menu bar, and the result area's inside ax, ay, aw, ah. program_cwd, when set,
# is the folder it is started from, and program_winedebug what Wine reports of it.
start_program() {
    local exe=$1 name=$2
    log=$shots/$name.log
    (cd "${program_cwd:-.}" && WINEDEBUG=${program_winedebug:-$WINEDEBUG} exec wine "$exe") >"$log" 2>&1 &
    pid=$!
    local window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name '^カゼトリ$' 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        kill -0 $pid 2>/dev/null || { echo "$name: kazetori.exe ended early:"; cat "$log"; ended_early; exit 1; }
        sleep 0.2
    done
    [ -n "$window" ] || { echo "$name: no window titled カゼトリ appeared"; exit 1; }
    # The first frame is painted after the window maps.
    sleep 3
    import -window root "$shots/$name-start.png"
    raw "$shots/$name-start.png" "$shots/$name-start.rgb"
    local cx cy cw ch
    read -r cx cy cw ch < <(wine "$build/tests/windows_client_area.exe" | tr -d '\r')
    # The result area (Picture4, pale yellow, 321 × 305 at 264, 56 below the menu bar) inside its sunken
    # border, two pixels wide at 100 %.
    read -r ax ay aw ah < <(pixels area "$screen_width" "$screen_height" <"$shots/$name-start.rgb")
    local border width height expected_w expected_h
    border=$(scaled 2)
    expected_w=$(($(scaled 321) - 2 * border))
    expected_h=$(($(scaled 305) - 2 * border))
    ((aw >= expected_w - 2 && aw <= expected_w + 2 && ah >= expected_h - 2 && ah <= expected_h + 2)) ||
        { echo "$name: the result area is ${aw}x$ah, not about ${expected_w}x$expected_h"; exit 1; }
    width=$(scaled 603)
    [ "$cw" = "$width" ] || { echo "$name: the client area is $cw wide, not $width"; exit 1; }
    # Qt draws the menu bar inside the client area: at 100 % it takes what the client area has beyond the
    # 466 pixels, which the result area's place confirms, and at any scale the two grow together.
    if [ "$scale" = 1 ]; then
        menu_bar=$((ch - 466))
        local offset=$((ay - border - 56 - cy))
        ((offset >= menu_bar - 1 && offset <= menu_bar + 1)) ||
            { echo "$name: the area below the menu bar starts $offset pixels down, not $menu_bar"; exit 1; }
    fi
    height=$(scaled $((466 + menu_bar)))
    [ "$ch" = "$height" ] ||
        { echo "$name: the client area is $ch high, not $height: a $menu_bar-pixel menu bar and 466 below"; exit 1; }
    ox=$cx
    oy=$((cy + $(scaled "$menu_bar")))
    echo "$name: window titled カゼトリ, client area ${cw}x$ch at $cx,$cy ($(scaled $menu_bar) of it the menu" \
        "bar), result area ${aw}x$ah"
}

# What a run beside planted DLLs loaded of them, when one ends it early; nothing elsewhere.
planted_folders=()
ended_early() {
    ((${#planted_folders[@]} == 0)) || echo "$name: it had loaded the planted $(planted_loads "${planted_folders[@]}")"
}

# A click at a point given in the window's own pixels at 100 %, below the menu bar.
click() {
    xdotool mousemove $((ox + $(scaled "$1"))) $((oy + $(scaled "$2"))) click 1
    sleep 0.7
}

# Boat 1 first, boat 2 second, then ３着目を予想する: the chart of 1-2 fills the result area.
show_chart() {
    local name=$1
    click 43 138
    click 123 178
    click 340 432
    import -window root "$shots/$name-chart.png"
    raw "$shots/$name-chart.png" "$shots/$name-chart.rgb"
    local changed
    changed=$(pixels changed "$screen_width" "$screen_height" "$shots/$name-start.rgb" "$shots/$name-chart.rgb" \
        "$ax" "$ay" "$aw" "$ah")
    local least=$(($(scaled 70) * $(scaled 70)))
    ((changed >= least)) || { echo "$name: the result area hardly changed ($changed pixels): no chart"; exit 1; }
    echo "$name: the chart changed $changed pixels of the result area"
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
    rm -f "$shots/$name"-*.rgb
    echo "$name: 終了 → はい ended the program with status 0"
}

# The DLLs named in a log of Wine's loaddll channel, lower case, without .dll: every DLL the program loaded,
# Wine's own and any other.
loaded_dlls() {
    sed -n 's/.*:loaddll:[a-z_]* Loaded L"\([^"]*\)".*/\1/p' "$@" | sed 's/.*\\\\//' | tr '[:upper:]' '[:lower:]' |
        sed -n 's/\.dll$//p' | sort -u
}
# The DLLs a program imports at load time, from its import table.
imported_dlls() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:upper:]' '[:lower:]' |
        sed 's/\.dll$//' | sort -u
}

# On Windows' own platform, in the prefix the installer gets next: a prefix whose environment names no Qt
# platform.
export WINEPREFIX=$build/wine-install
fresh_prefix "$WINEPREFIX"
program_winedebug=-all,+loaddll start_program "$build/kazetori.exe" smoke
# What a UI Automation client finds of the window, from Qt's provider: as much as Wine's client side reads.
uia=$(wine "$build/tests/windows_uia_window.exe" 2>&1 | tr -d '\r')
[ "$uia" = "window|カゼトリ|Form1" ] ||
    { echo "smoke: UI Automation reads the window as '$uia', not window|カゼトリ|Form1"; exit 1; }
echo "smoke: UI Automation reads the window as $uia"
show_chart smoke
quit_program smoke
wineserver -w
program_dlls=$(printf '%s\n' $(loaded_dlls "$shots/smoke.log") $(imported_dlls "$build/kazetori.exe") \
    $(cat "$build/delay_loaded_dlls.txt") | sort -u | tr '\n' ' ')
echo "smoke: kazetori.exe loaded, imports or delay-loads:" $program_dlls

# 3. The scales Windows users set: the window grows with them, and the chart is drawn at the screen's pixels,
# so that its lines and letters keep edges a pixel sharp where an enlarged picture would repeat rows.
for dpi in 120 144 192; do
    scale=$(awk -v dpi=$dpi 'BEGIN { print dpi / 96 }')
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d $dpi /f >/dev/null 2>&1
    wineserver -w
    start_program "$build/kazetori.exe" "scale-$dpi"
    show_chart "scale-$dpi"
    repeated=$(pixels repeated "$screen_width" "$screen_height" "$shots/scale-$dpi-chart.rgb" "$ax" "$ay" "$aw" "$ah")
    ((repeated <= 15)) ||
        { echo "scale-$dpi: $repeated % of the chart's rows and columns repeat their neighbour: enlarged"; exit 1; }
    hard=$(pixels hard "$screen_width" "$screen_height" "$shots/scale-$dpi-chart.rgb" "$ax" "$ay" "$aw" "$ah")
    ((hard >= 12)) || { echo "scale-$dpi: only $hard % of the chart's edges are hard: enlarged and smoothed"; exit 1; }
    echo "scale-$dpi: drawn at the screen's pixels ($repeated % of rows and columns repeat their neighbour," \
        "$hard % of edges are hard)"
    quit_program "scale-$dpi"
done
scale=1
wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
wineserver -w

# 4. Planted DLLs. Each writes a file beside itself when it is loaded (tests/windows_planting/planted_dll.c).
planting=$shots/planting
mkdir -p "$planting"
x86_64-w64-mingw32-gcc-posix -O2 -shared -nostdlib -Wl,--entry,DllMainCRTStartup -o "$planting/planted.dll" \
    "$here/windows_planting/planted_dll.c" -lkernel32
# Plants a DLL of each name in NAMES into each FOLDER, after clearing what an earlier run left there.
plant() {
    local names=$1 folder
    shift
    for folder; do
        rm -rf "$folder"
        mkdir -p "$folder"
        for name in $names; do
            cp "$planting/planted.dll" "$folder/$name.dll"
        done
    done
}
# The planted DLLs that were loaded from the given folders.
planted_loads() {
    find "$@" -name '*.dll.loaded' -printf '%f\n' | sed 's/\.dll\.loaded$//' | sort -u | tr '\n' ' '
}
# Wine's load order for NAMES: native first, the order Windows follows for any DLL that is not a Known DLL.
native_first() {
    echo "$(echo $1 | tr ' ' ',')=n,b"
}
without() {
    comm -23 <(printf '%s\n' $1 | sort -u) <(printf '%s\n' $2 | sort -u) | tr '\n' ' '
}

# The yardstick: a program importing at load time the same Known DLLs as EXE and nothing else. Each name in
# NAMES is planted for it alone; where it loads the planted DLL, or fails to run at all (a planted kernel32
# stops Wine's loader before any DLL's code runs), Wine's own stand-ins for the Known DLLs loaded the name
# through the program's folder, where Windows takes a Known DLL and its imports from its own folder only.
# Those names are left out of the plants for EXE.
wine_own_loads() {
    local exe=$1 names=$2 name=$3
    local bare=$planting/$name-bare
    mkdir -p "$bare"
    x86_64-w64-mingw32-objdump -p "$exe" | awk '
        /DLL Name:/ { dll = tolower($3); sub(/\.dll$/, "", dll); first = dll !~ /^api-ms-win-/; next }
        first && /^\t[0-9a-f]+\t *[0-9]+ +[A-Za-z_]/ { print dll, $3; first = 0 }' >"$bare/imports.txt"
    {
        echo "// What $(basename "$exe") imports at load time, one function of each DLL."
        awk '{ print "extern char __imp_" $2 ";" }' "$bare/imports.txt"
        echo "void *const importedFromKnownDlls[] = {"
        awk '{ print "    &__imp_" $2 "," }' "$bare/imports.txt"
        echo "};"
    } >"$bare/imports.c"
    x86_64-w64-mingw32-gcc-posix -O2 -mwindows -o "$bare/bare.exe" "$here/windows_planting/bare_window.c" \
        "$bare/imports.c" $(awk '{ print "-l" $1 }' "$bare/imports.txt")
    # Eight at a time, each name in folders of its own.
    local dll running=0
    for dll in $names; do
        plant "$dll" "$bare/$dll/program" "$bare/$dll/cwd"
        cp "$bare/bare.exe" "$bare/$dll/program/"
        (
            cd "$bare/$dll/cwd"
            WINEDLLOVERRIDES=$(native_first "$dll") timeout 60 wine "$bare/$dll/program/bare.exe" \
                >"$bare/$dll/run.log" 2>&1 || touch "$bare/$dll/failed"
        ) &
        running=$((running + 1))
        if ((running == 8)); then
            wait
            running=0
        fi
    done
    wait
    local own=""
    for dll in $names; do
        if [ -e "$bare/$dll/failed" ] || [ -n "$(planted_loads "$bare/$dll")" ]; then
            own="$own $dll"
        fi
    done
    wineserver -w
    echo $own
}

# Copies EXE into FOLDER and plants beside it, and in the working folder $program_cwd, a DLL of every name in
# NAMES but those Wine's own DLLs load through a program's folder (wine_own_loads, its yardstick called NAME);
# sets $planted and has Wine prefer the planted DLLs to its own, as Windows does. WHAT names EXE in the report.
plant_beside() {
    local exe=$1 names=$2 name=$3 folder=$4 what=$5 own
    own=$(wine_own_loads "$exe" "$names" "$name")
    echo "planting: for a program importing the Known DLLs $what imports, Wine's own DLLs load from its" \
        "folder: ${own:-none}; not planted for $what"
    planted=$(without "$names" "$own")
    plant "$planted" "$folder" "$program_cwd"
    cp "$exe" "$folder/"
    export WINEDLLOVERRIDES
    WINEDLLOVERRIDES=$(native_first "$planted")
}

# kazetori.exe as a punter who unpacked the zip in Downloads, started from another folder.
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
planting_cwd=$user_dir/Documents/race-notes
program_folder=$user_dir/Downloads/kazetori-planted
program_cwd=$planting_cwd
plant_beside "$build/kazetori.exe" "$program_dlls" program "$program_folder" kazetori.exe
planted_folders=("$program_folder" "$program_cwd")
start_program "$program_folder/kazetori.exe" planted
show_chart planted
quit_program planted
unset WINEDLLOVERRIDES program_cwd
planted_folders=()
wineserver -w
loaded=$(planted_loads "$program_folder" "$planting_cwd")
[ -z "$loaded" ] || { echo "planting: kazetori.exe loaded planted DLLs: $loaded"; exit 1; }
echo "planting: kazetori.exe loaded none of the $(wc -w <<<"$planted") DLLs planted beside it and in its" \
    "working folder, and worked"
rm -rf "$program_folder" "$planting_cwd"

# 5. The installer, in the same prefix, its files listed before.
before=$shots/files-before.txt
(cd "$WINEPREFIX/drive_c" && find . | sort) >"$before"
setup=$(ls "$build"/kazetori-*-setup.exe)
WINEDEBUG=-all,+loaddll wine "$setup" /S 2>"$shots/setup.log"
installed=$user_dir/AppData/Local/Programs/kazetori
for file in kazetori.exe uninstall.exe README.txt licenses/qt.txt licenses/LGPL-3.txt licenses/icu.txt \
    licenses/ipafont-gothic.txt; do
    [ -f "$installed/$file" ] || { echo "install: $file is not in $installed"; exit 1; }
done
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/カゼトリ.lnk"
[ -f "$shortcut" ] || { echo "install: no Start-menu entry カゼトリ"; exit 1; }
desktop="$user_dir/Desktop/カゼトリ.lnk"
[ -f "$desktop" ] || { echo "install: no desktop shortcut カゼトリ"; exit 1; }
# The user's registry as Wine saves it, once its server has ended: reg.exe would print カゼトリ in the
# console's code page, question marks here. Wine writes what is not ASCII as \x escapes of UTF-16.
wineserver -w
key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\kazetori]'
entry=$(KEY=$key awk 'index($0, ENVIRON["KEY"]) == 1 { on = 1; next } /^\[/ { on = 0 } on' "$WINEPREFIX/user.reg")
grep -qF '"DisplayName"="\x30ab\x30bc\x30c8\x30ea"' <<<"$entry" ||
    { echo "install: no uninstall entry named カゼトリ in HKCU"; exit 1; }
grep -qF 'uninstall.exe\" /S"' <<<"$entry" || { echo "install: the uninstall entry names no uninstaller"; exit 1; }
echo "install: $(cd "$installed" && find . -type f | wc -l) files in AppData\\Local\\Programs\\kazetori," \
    "the Start-menu entry, the desktop shortcut and the uninstall entry"
start_program "$installed/kazetori.exe" installed
quit_program installed

WINEDEBUG=-all,+loaddll wine "$installed/uninstall.exe" /S 2>"$shots/uninstall.log"
# The uninstaller runs from a copy of itself in the temporary folder and returns at once.
for _ in $(seq 150); do
    [ -e "$installed" ] || break
    sleep 0.2
done
wineserver -w
[ ! -e "$installed" ] || { echo "uninstall: left behind:"; find "$installed"; exit 1; }
[ ! -e "$shortcut" ] || { echo "uninstall: the Start-menu entry is left"; exit 1; }
[ ! -e "$desktop" ] || { echo "uninstall: the desktop shortcut is left"; exit 1; }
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
echo "uninstall: every installed file, both shortcuts and the uninstall entry are gone"

# The installer downloaded beside planted DLLs, and the uninstaller run where it was installed (_?= keeps it
# from running a copy of itself in the temporary folder), beside planted DLLs too. NSIS loads what it needs
# from the system folder; the yardstick is a program importing the installer's Known DLLs.
setup_dlls=$(printf '%s\n' $(loaded_dlls "$shots/setup.log" "$shots/uninstall.log") $(imported_dlls "$setup") |
    sort -u | tr '\n' ' ')
setup_folder=$user_dir/Downloads/setup-planted
program_cwd=$planting_cwd
plant_beside "$setup" "$setup_dlls" setup "$setup_folder" "the installer"
(cd "$program_cwd" && wine "$setup_folder/$(basename "$setup")" /S)
[ -f "$installed/kazetori.exe" ] || { echo "planting: the installer beside planted DLLs installed nothing"; exit 1; }
plant "$planted" "$installed/planted"
mv "$installed/planted/"*.dll "$installed/"
(cd "$program_cwd" && wine "$installed/uninstall.exe" /S "_?=$(winepath -w "$installed")")
unset WINEDLLOVERRIDES program_cwd
wineserver -w
[ ! -e "$installed/kazetori.exe" ] || { echo "planting: the uninstaller beside planted DLLs removed nothing"; exit 1; }
loaded=$(planted_loads "$setup_folder" "$installed" "$planting_cwd")
[ -z "$loaded" ] || { echo "planting: the installer or the uninstaller loaded planted DLLs: $loaded"; exit 1; }
echo "planting: the installer and the uninstaller loaded none of the $(wc -w <<<"$planted") DLLs planted" \
    "beside them and in their working folder"
echo "windows-check: screenshots in $shots"
