#!/usr/bin/env bash
# Builds the ICU that the Windows build of kazetori links for its era date: Debian's own icu source, the same
# version as the ICU installed here, cross-compiled with Debian's MinGW-w64 into static libraries, with a data
# library holding only what the Japanese calendar and its era names read. Wine has no ICU of its own, and
# Windows has one only from Windows 10 1903 on, so the program carries its own, some 2 MiB.
# It lands in a cache folder named after this script's contents and debian-source.sh's, like the Windows Qt;
# the last line of stdout is the ICU prefix, everything else goes to stderr.
set -euo pipefail

say() { echo "windows-icu: $*" >&2; }

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=debian-source.sh
source "$here/debian-source.sh"
bash "$here/install-deps.sh" --windows >&2

src_version=$(dpkg-query -W -f='${source:Version}' libicu-dev)
upstream=${src_version#*:}
upstream=${upstream%-*}
major=${upstream%%.*}

toolchain=$here/../cmake/mingw-w64-x86_64.cmake
open_cache_entry "icu-$upstream-mingw" "$src_version" "$toolchain"
mkdir -p "$prefix/lib" "$prefix/include"

source_dir=$work/icu
unpack_debian_source icu "$src_version" "$source_dir"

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

jobs=$(nproc)
say "building with $jobs jobs at low priority (log: $log)"
start=$SECONDS
if ! {
    # The cache folder's path stays out of the libraries, so every cache gives the same bytes.
    cmake -S "$project" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=/icu" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=/icu" &&
        nice -n 19 cmake --build "$work/build" --parallel "$jobs" &&
        cmake --install "$work/build"
} >>"$log" 2>&1; then
    grep -m 20 -B2 -A10 -e 'FAILED:' -e 'Error' "$log" >&2 || tail -n 40 "$log" >&2
    say "build failed (log: $log)"
    exit 1
fi
say "built in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
cp "$source_dir/LICENSE" "$prefix/LICENSE"
say "installed"
close_cache_entry "$src_version"
