#!/usr/bin/env bash
# Builds the ICU that the Windows build of kazetori links for its era date: Debian's own icu source, the same
# version as the ICU installed here, cross-compiled with Debian's MinGW-w64 into static libraries, with a data
# library holding only what the Japanese calendar and its era names read. Wine has no ICU of its own, and
# Windows has one only from Windows 10 1903 on, so the program carries its own, some 2 MiB.
# It lands in a cache folder named after this script's contents, like the Windows Qt; the last line of stdout
# is the ICU prefix, everything else goes to stderr.
set -euo pipefail

say() { echo "windows-icu: $*" >&2; }

packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    cmake ninja-build dpkg-dev
    # icupkg and genccode cut the data down and turn it into a C array; they must match the source's version
    libicu-dev icu-devtools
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

src_version=$(dpkg-query -W -f='${source:Version}' libicu-dev)
upstream=${src_version#*:}
upstream=${upstream%-*}
major=${upstream%%.*}

hash=$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-12)
cache=${KAZETORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kazetori}
name=icu-$upstream-mingw-$hash
prefix=$cache/$name
work=$cache/$name.work
stamp=$prefix/.complete

mkdir -p "$cache"
exec 9>"$cache/.windows-icu.lock"
flock 9

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$src_version" ]; then
    echo "$prefix"
    exit 0
fi

rm -rf "$prefix"
if [ "$(cat "$work/.source-version" 2>/dev/null || true)" != "$src_version" ]; then
    rm -rf "$work"
fi
mkdir -p "$work" "$prefix/lib" "$prefix/include"
echo "$src_version" >"$work/.source-version"
log=$work/build.log

source_dir=$work/icu
if [ ! -f "$work/.unpacked" ]; then
    say "fetching icu $src_version"
    # deb-src twins of the machine's own deb entries, read by an apt whose lists and cache are private.
    apt=$work/apt
    rm -rf "$apt" "$source_dir"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$work/download"
    eval "$(apt-config shell main_list Dir::Etc::SourceList/f parts_dir Dir::Etc::SourceParts/d)"
    {
        cat "$main_list" "$parts_dir"/*.list 2>/dev/null || true
    } | sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' >"$apt/sources.list"
    for f in "$parts_dir"/*.sources; do
        [ -e "$f" ] || continue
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
    [ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)
    apt-get "${apt_opts[@]}" -qq update >&2
    (cd "$work/download" && apt-get "${apt_opts[@]}" -qq source --download-only "icu=$src_version" >&2) || {
        say "Debian's archive no longer has icu $src_version; upgrade libicu-dev to the archive's version"
        exit 1
    }
    say "unpacking"
    dpkg-source -x "$work/download"/icu_*.dsc "$source_dir" >>"$log" 2>&1
    rm -rf "$work/download" "$apt"
    touch "$work/.unpacked"
fi

# ICU's own build would first build itself for the host to get its data tools; the data is already built in
# the source (data/in) and Debian's icu-devtools has the tools, so two plain libraries of its sources do.
project=$work/project
mkdir -p "$project"
cat >"$project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.21)
project(icu_mingw LANGUAGES C CXX)
set(CMAKE_CXX_STANDARD 17)
set(ICU $source_dir/source)
file(GLOB common_sources \${ICU}/common/*.cpp)
file(GLOB i18n_sources \${ICU}/i18n/*.cpp)
add_library(icuuc STATIC \${common_sources})
target_compile_definitions(icuuc PRIVATE U_COMMON_IMPLEMENTATION)
target_include_directories(icuuc PUBLIC \${ICU}/common)
add_library(icuin STATIC \${i18n_sources})
target_compile_definitions(icuin PRIVATE U_I18N_IMPLEMENTATION)
target_include_directories(icuin PUBLIC \${ICU}/i18n PRIVATE \${ICU}/common)
foreach(library icuuc icuin)
    # Static, with no DLL imports or exports; the program defines U_STATIC_IMPLEMENTATION too.
    target_compile_definitions(\${library} PRIVATE U_STATIC_IMPLEMENTATION U_ATTRIBUTE_DEPRECATED=)
endforeach()
add_library(icudt STATIC $work/data/icudt${major}_dat.c)
target_compile_definitions(icudt PRIVATE U_STATIC_IMPLEMENTATION)
target_include_directories(icudt PRIVATE \${ICU}/common)
install(TARGETS icuuc icuin icudt ARCHIVE DESTINATION lib)
install(DIRECTORY \${ICU}/common/unicode \${ICU}/i18n/unicode DESTINATION include)
EOF

# The calendar's era rules and week data (supplementalData), the era names (ja, falling back to root through
# the shared pool of strings), and the index and likely subtags that find them.
data=$work/data
rm -rf "$data"
mkdir -p "$data/items/icudt${major}l"
items=(root.res ja.res ja_JP.res pool.res res_index.res supplementalData.res likelySubtags.res)
printf '%s\n' "${items[@]}" >"$data/items.txt"
icupkg -x "$data/items.txt" -d "$data/items/icudt${major}l" "$source_dir/source/data/in/icudt${major}l.dat" >>"$log" 2>&1
icupkg -tl -s "$data/items/icudt${major}l" -a "$data/items.txt" new "$data/icudt${major}l.dat" >>"$log" 2>&1
# genccode names the array after the file: icudt72_dat is the entry point that a static ICU looks for, while
# the items inside keep the icudt72l/ tree that icupkg gave them.
cp "$data/icudt${major}l.dat" "$data/icudt${major}.dat"
genccode -d "$data" --skip-dll-export "$data/icudt${major}.dat" >>"$log" 2>&1

say "building with 2 jobs at low priority (log: $log)"
start=$SECONDS
if ! {
    cmake -S "$project" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc-posix \
        -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++-posix -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres \
        -DCMAKE_INSTALL_PREFIX="$prefix" &&
        nice -n 19 cmake --build "$work/build" --parallel 2 &&
        cmake --install "$work/build"
} >>"$log" 2>&1; then
    grep -m 20 -B2 -A10 -e 'FAILED:' -e 'Error' "$log" >&2 || tail -n 40 "$log" >&2
    say "build failed (log: $log)"
    exit 1
fi
say "built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
cp "$source_dir/LICENSE" "$prefix/LICENSE"
rm -rf "$work"
echo "$src_version" >"$stamp"
say "installed"
echo "$prefix"
