# Sourced by windows-qt.sh and windows-icu.sh, which each build a library for Windows from Debian's own source
# package once and keep it in a cache folder.
# shellcheck shell=bash

# Opens the cache entry NAME (say qt-6.4.2-mingw) for the source package's version VERSION: sets prefix (where
# the build is installed), work (its work folder, kept across an interrupted run) and log. The entry is named
# after the contents of the calling script, of this file and of any further FILEs the build reads (the
# toolchain), so an edited script builds afresh beside the old build. A complete build is printed and the
# script ends at once, without waiting on a build in progress elsewhere; otherwise this waits for the entry's
# lock, since two runs at once (make -j, two terminals) would trample each other's folders, and the second then
# finds the first one's result.
open_cache_entry() {
    local name=$1 version=$2
    shift 2
    local hash
    hash=$(cat "${BASH_SOURCE[1]}" "${BASH_SOURCE[0]}" "$@" | sha256sum | cut -c1-12)
    local cache=${KAZETORI_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kazetori}
    prefix=$cache/$name-$hash
    work=$cache/$name-$hash.work
    local stamp=$prefix/.complete
    if [ "$(cat "$stamp" 2>/dev/null || true)" = "$version" ]; then
        echo "$prefix"
        exit 0
    fi
    mkdir -p "$cache"
    exec 9>"$prefix.lock"
    flock 9
    if [ "$(cat "$stamp" 2>/dev/null || true)" = "$version" ]; then
        echo "$prefix"
        exit 0
    fi
    # A half-installed prefix is worth nothing; the work folder is kept when it was made from the same source,
    # so a build that was stopped goes on where it stopped.
    rm -rf "$prefix"
    if [ "$(cat "$work/.source-version" 2>/dev/null || true)" != "$version" ]; then
        rm -rf "$work"
    fi
    mkdir -p "$work" "$prefix"
    echo "$version" >"$work/.source-version"
    log=$work/build.log
}

# Marks the cache entry complete and prints its prefix; written last, its presence says every step finished.
close_cache_entry() {
    local version=$1
    rm -rf "$work"
    echo "$version" >"$prefix/.complete"
    echo "$prefix"
}

# Unpacks Debian's source package PACKAGE at VERSION into DEST, once per work folder. It is fetched with
# apt-get source through deb-src twins of the machine's own deb entries, by an apt whose lists and cache are
# private, so the system's apt configuration and lists stay as they are.
unpack_debian_source() {
    local package=$1 version=$2 dest=$3
    [ -f "$work/.unpacked" ] && return 0
    say "fetching $package $version"
    local apt=$work/apt
    rm -rf "$apt" "$dest"
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$work/download"
    local main_list=/etc/apt/sources.list parts_dir=/etc/apt/sources.list.d
    eval "$(apt-config shell main_list Dir::Etc::SourceList/f parts_dir Dir::Etc::SourceParts/d)"
    {
        cat "$main_list" "$parts_dir"/*.list 2>/dev/null || true
    } | sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' >"$apt/sources.list"
    local f
    for f in "$parts_dir"/*.sources; do
        [ -e "$f" ] || continue
        # Paragraph by paragraph, keeping every field (Signed-By may hold a whole key) and turning a stanza of
        # binary packages into one of sources.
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
    local apt_opts=(
        -o "Dir::Etc::SourceList=$apt/sources.list"
        -o "Dir::Etc::SourceParts=$apt/sources.list.d"
        -o "Dir::State::Lists=$apt/lists"
        -o "Dir::Cache=$apt/cache"
    )
    # apt's _apt user cannot write into a home folder's cache.
    [ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)
    apt-get "${apt_opts[@]}" -qq update >&2
    (cd "$work/download" && apt-get "${apt_opts[@]}" -qq source --download-only "$package=$version" >&2) || {
        say "Debian's archive no longer has $package $version; upgrade the installed packages to the archive's version"
        exit 1
    }
    say "unpacking"
    dpkg-source -x "$work/download/${package}_"*.dsc "$dest" >>"$log" 2>&1
    rm -rf "$work/download" "$apt"
    touch "$work/.unpacked"
}
