#!/usr/bin/env bash
# `make windows`: cross-builds kazetori.exe, its zip, its installer and their SHA256SUMS into the given folder
# (build-windows), or only the targets named after it, against the static Qt and ICU that scripts/windows-qt.sh
# and scripts/windows-icu.sh build once from Debian's sources. Build tools the build runs (draw_pictures,
# export_icons) and the tests run under Wine, in a Wine prefix of the build folder's own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
targets=()
for target in "${@:2}"; do
    targets+=(--target "$target")
done

bash scripts/install-deps.sh --windows
qt=$(bash scripts/windows-qt.sh | tail -n 1)
icu=$(bash scripts/windows-icu.sh | tail -n 1)

mkdir -p "$build"
build=$(cd "$build" && pwd)
# Qt's offscreen platform on Windows has no fontconfig: it reads the fonts of one folder. The build's tools
# and the tests get there the faces that fontconfig gives them on Linux: Liberation Sans for Arial and the
# stand-ins.
fonts=$build/fonts
mkdir -p "$fonts"
for font in $(bash scripts/stand-in-fonts.sh files); do
    ln -sf "$font" "$fonts/"
done
[ -f "$build/wine/user.reg" ] || bash scripts/windows-wine-prefix.sh "$build/wine" "$fonts"
# The emulator CMake puts before every program of the build it runs; WINEDEBUG=-all keeps Wine's chatter
# about what it does not implement out of the tests' output.
emulator="env;WINEPREFIX=$build/wine;WINEDEBUG=-all;wine"
# CMake reads the toolchain file only when it first configures a folder, and keeps what it found of ICU: a Qt
# or ICU built afresh (its script edited) is a new prefix, which a folder configured before would ignore.
toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
configured() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
if [ -f "$build/CMakeCache.txt" ] &&
    { [ "$(configured CMAKE_TOOLCHAIN_FILE)" != "$toolchain" ] || [ "$(configured ICU_ROOT)" != "$icu" ]; }; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DICU_ROOT="$icu" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" \
    -DKAZETORI_BENCH=OFF -DKAZETORI_WERROR="${WERROR:-OFF}" >/dev/null
nice cmake --build "$build" "${targets[@]}"
