#!/usr/bin/env bash
# Builds the static Qt that the Windows build of kazetori links: Debian's own qt6-base source, the same
# version as the Qt installed here, cross-compiled with Debian's MinGW-w64 and using the installed Qt's moc,
# rcc and uic. It lands in a cache folder named after this script's contents: a second run only prints where
# it is, and an edited script builds afresh beside the old one.
# The last line of stdout is the Qt prefix; everything else goes to stderr.
set -euo pipefail

say() { echo "windows-qt: $*" >&2; }

packages=(
    # the posix flavour of the compiler: Qt's threads need std::thread and std::mutex from it
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    # the Windows Qt must match the host Qt's version, whose generators it borrows
    qt6-base-dev qt6-base-dev-tools
    cmake ninja-build
    # apt-get source hands the package to dpkg-source
    dpkg-dev xz-utils
    # Qt 6.4 makes its public headers with syncqt.pl
    perl
)
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
if [ ${#missing[@]} -gt 0 ]; then
    if [ -n "$sudo" ] && ! command -v sudo >/dev/null; then
        say "need root or sudo to install: ${missing[*]}"
        exit 1
    fi
    say "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq >&2
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# The source package that built the installed host Qt; its exact version is fetched below, so the target
# libraries and the host generators come from the same patched tree.
src_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
upstream=${src_version#*:}
upstream=${upstream%-*}
upstream=${upstream%%+*}

hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-12)
cache=${KAZETORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kazetori}
name=qt-$upstream-mingw-$hash
prefix=$cache/$name
work=$cache/$name.work
stamp=$prefix/.complete

mkdir -p "$cache"
# Two builds at once (make -j, two terminals) would trample each other's folders; the second waits and then
# finds the first one's result.
exec 9>"$cache/.windows-qt.lock"
flock 9

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$src_version" ]; then
    echo "$prefix"
    exit 0
fi

# A half-installed prefix is worth nothing; the work folder is kept when it was made from the same source,
# so a build that was stopped goes on where it stopped.
rm -rf "$prefix"
if [ "$(cat "$work/.source-version" 2>/dev/null || true)" != "$src_version" ]; then
    rm -rf "$work"
fi
mkdir -p "$work" "$prefix/lib/cmake"
echo "$src_version" >"$work/.source-version"
log=$work/build.log

# Qt's generated qt.toolchain.cmake loads this file by its absolute path, so it lives in the prefix too.
# -static makes every program built with it, Qt's and kazetori's alike, carry libstdc++, libgcc and
# winpthread inside, leaving only Windows' own DLLs to find.
toolchain=$prefix/lib/cmake/mingw-w64-x86_64.toolchain.cmake
cat >"$toolchain" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# Never a Linux library or header by mistake: only what is under the MinGW root or the Qt prefix.
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
EOF

source_dir=$work/qtbase
if [ ! -f "$work/.unpacked" ]; then
    say "fetching qt6-base $src_version"
    # deb-src twins of the machine's own deb entries, read by an apt whose lists and cache are private,
    # so the system's apt configuration and lists stay as they are.
    apt=$work/apt
    rm -rf "$apt" "$source_dir"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$work/download"
    main_list=/etc/apt/sources.list
    parts_dir=/etc/apt/sources.list.d
    eval "$(apt-config shell main_list Dir::Etc::SourceList/f parts_dir Dir::Etc::SourceParts/d)"
    {
        cat "$main_list" "$parts_dir"/*.list 2>/dev/null || true
    } | sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' >"$apt/sources.list"
    for f in "$parts_dir"/*.sources; do
        [ -e "$f" ] || continue
        # Paragraph by paragraph, keeping every field (Signed-By may hold a whole key) and turning a
        # stanza of binary packages into one of sources.
        awk 'BEGIN { RS = ""; ORS = "" }
             { n = split($0, line, "\n"); out = ""; wanted = 0
               for (i = 1; i <= n; i++) {
                   if (line[i] ~ /^Types:/) {
                       if (line[i] !~ /[[:space:]]deb([[:space:]]|$)/) { wanted = 0; break }
                       wanted = 1; line[i] = "Types: deb-src"
                   }
                   out = out line[i] "\n"
               }
               if (wanted) print out "\n" }' "$f" >"$apt/sources.list.d/$(basename "$f")"
    done
    apt_opts=(
        -o "Dir::Etc::SourceList=$apt/sources.list"
        -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache"
    )
    # apt's _apt user cannot write into a home folder's cache.
    [ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)
    apt-get "${apt_opts[@]}" -qq update >&2
    (cd "$work/download" && apt-get "${apt_opts[@]}" -qq source --download-only "qt6-base=$src_version" >&2) || {
        say "Debian's archive no longer has qt6-base $src_version; upgrade qt6-base-dev to the archive's version"
        exit 1
    }
    say "unpacking"
    dpkg-source -x "$work/download"/qt6-base_*.dsc "$source_dir" >>"$log" 2>&1
    rm -rf "$work/download" "$apt"
    touch "$work/.unpacked"
fi

build=$work/build
configure=(
    -S "$source_dir" -B "$build" -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$toolchain"
    -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DFEATURE_static_runtime=ON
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

say "building with 2 jobs at low priority (log: $log)"
start=$SECONDS
# Two cores, and other work may be compiling beside this. Every hundredth step is shown, enough to see it move.
step='^\[([0-9]+)/([0-9]+)\]'
if ! nice -n 19 cmake --build "$build" --parallel 2 2>&1 | while IFS= read -r line; do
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
rm -rf "$work"
# Written last: its presence says every step above finished.
echo "$src_version" >"$stamp"
say "installed"
echo "$prefix"
