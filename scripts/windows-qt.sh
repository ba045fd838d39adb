#!/usr/bin/env bash
# Builds the static Qt that the Windows build of kazetori links: Debian's own qt6-base source, the same
# version as the Qt installed here, cross-compiled with Debian's MinGW-w64 and using the installed Qt's moc,
# rcc and uic. It lands in a cache folder named after this script's contents and debian-source.sh's: a second
# run only prints where it is, and an edited script builds afresh beside the old one.
# The last line of stdout is the Qt prefix; everything else goes to stderr.
set -euo pipefail

say() { echo "windows-qt: $*" >&2; }

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=debian-source.sh
source "$here/debian-source.sh"
bash "$here/install-deps.sh" --windows >&2

# The source package that built the installed host Qt; its exact version is fetched below, so the target
# libraries and the host generators come from the same patched tree.
src_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${src_version#*:}
upstream=${upstream%-*}
upstream=${upstream%%+*}

toolchain_source=$here/../cmake/mingw-w64-x86_64.cmake
open_cache_entry "qt-$upstream-mingw" "$src_version" "$toolchain_source"
mkdir -p "$prefix/lib/cmake"

# Qt's generated qt.toolchain.cmake loads the toolchain by its absolute path, which must outlive the clone that
# built Qt: the prefix keeps its own copy.
toolchain=$prefix/lib/cmake/mingw-w64-x86_64.cmake
cp "$toolchain_source" "$toolchain"

source_dir=$work/qtbase
unpack_debian_source qt6-base "$src_version" "$source_dir"
# Qt compresses its MIME database with gzip as it configures, and gzip's header would carry that moment; CMake
# leaves it out where SOURCE_DATE_EPOCH is set. The date of the source package's last upload, as Debian sets it.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)
export SOURCE_DATE_EPOCH

build=$work/build
configure=(
    -S "$source_dir" -B "$build" -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_BUILD_TYPE=Release
    # The cache folder's path stays out of the libraries, so every cache gives the same bytes.
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=/qt -ffile-prefix-map=$prefix=/qt"
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=/qt -ffile-prefix-map=$prefix=/qt"
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
    # Qt finds its prefix from the program's folder instead of carrying the cache folder's path.
    -DFEATURE_relocatable=ON
    # Every plugin is linked in: without QLibrary, Qt never looks for plugins in folders beside the program,
    # where a file left by someone else would be loaded and run.
    -DFEATURE_library=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    # Core, Gui, Widgets and Test are all kazetori links
    -DFEATURE_concurrent=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_network=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_xml=OFF
    # Widgets draw in software; Qt 6.4's Windows plugin only builds without OpenGL when dynamic GL is off too.
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_opengl_dynamic=OFF
    -DFEATURE_dynamicgl=OFF
    -DFEATURE_vulkan=OFF
    # Debian's source leaves out wintab.h, which tablet input needs.
    -DFEATURE_tabletevent=OFF
    # In Qt 6.4 the direct2d feature also brings in the DirectWrite font engine, which the windows platform
    # cannot link without; Direct2D 1.1 alone makes the Direct2D platform, which is not wanted.
    -DFEATURE_direct2d=ON
    -DFEATURE_direct2d1_1=OFF
    # The windows platform reads Windows' own font database, but the offscreen one, which the tests run on,
    # is built only with FreeType, Qt's own copy.
    -DFEATURE_freetype=ON
    -DFEATURE_system_freetype=OFF
    -DFEATURE_fontconfig=OFF
    # Nothing that only Linux has, and no picture formats kazetori never loads.
    -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
    -DFEATURE_zstd=OFF
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    # Debian's patch would build the Android deployment tool whenever cross-compiling.
    -DFEATURE_androiddeployqt=OFF
    # What Qt needs besides Windows comes from its own 3rdparty folder, never from the Linux system.
    -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_system_libb2=OFF
    -DFEATURE_system_textmarkdownreader=OFF
)
if [ ! -f "$work/.configured" ]; then
    say "configuring (log: $log)"
    if ! cmake "${configure[@]}" >>"$log" 2>&1; then
        tail -n 40 "$log" >&2
        say "configure failed (log: $log)"
        exit 1
    fi
    touch "$work/.configured"
fi

jobs=$(nproc)
say "building with $jobs jobs at low priority (log: $log)"
start=$SECONDS
# At low priority, since other work may be compiling beside it. Every hundredth step is shown, enough to see it
# move.
step='^\[([0-9]+)/([0-9]+)\]'
if ! nice -n 19 cmake --build "$build" --parallel "$jobs" 2>&1 | while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ $line =~ $step ]] && ((BASH_REMATCH[1] % 100 == 0)); then
        say "step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
    fi
done; then
    grep -m 20 -B2 -A10 'FAILED:' "$log" >&2 || tail -n 40 "$log" >&2
    say "build failed (log: $log)"
    exit 1
fi
say "built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"

cmake --install "$build" >>"$log" 2>&1
cp "$build/config.summary" "$log" "$prefix/"
say "installed"
close_cache_entry "$src_version"
