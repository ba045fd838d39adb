#!/usr/bin/env bash
# Installs the built tree into a scratch prefix and checks what a desktop needs from it: the program, the
# desktop entry, the AppStream metainfo and the themed icons, each passing its validator; and the manual pages
# in English and Japanese, the copyright file and the changelog. With --installed, checks the same in what the
# Debian package installed under PREFIX (/usr), as its autopkgtest does.
set -euo pipefail
usage="usage: install_check.sh BUILD_DIR | install_check.sh --installed PREFIX"
fail() { echo "install_check: $*" >&2; exit 1; }
# man runs its filters in a seccomp sandbox, which refuses the calls of a preloaded library such as
# libfaketime, the clock a reproducibility check builds under: groff dies and the page seems broken. The pages
# checked are the project's own.
export MAN_DISABLE_SECCOMP=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ "${1:-}" = --installed ]; then
    build=""
    prefix=${2:?$usage}
    [ -d "$prefix" ] || fail "$prefix is not a folder"
else
    build=${1:?$usage}
    prefix=$scratch/prefix
    cmake --install "$build" --prefix "$prefix" >/dev/null
fi

[ -x "$prefix/bin/kazetori" ] || fail "bin/kazetori is missing"

desktop=$prefix/share/applications/org.kazetori.Kazetori.desktop
[ -f "$desktop" ] || fail "desktop entry is missing"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Name=カゼトリ' "$desktop" || fail "desktop entry is not named カゼトリ"
grep -qx 'Exec=kazetori' "$desktop" || fail "desktop entry does not start kazetori"
# The window's class is the application name, the executable's, so docks match the window to this launcher;
# smoke_xvfb.sh checks the real window against this line.
grep -qx 'StartupWMClass=kazetori' "$desktop" || fail "desktop entry's StartupWMClass is not the window class kazetori"
grep -qx 'StartupNotify=true' "$desktop" || fail "desktop entry does not ask for startup notification"

metainfo=$prefix/share/metainfo/org.kazetori.Kazetori.metainfo.xml
[ -f "$metainfo" ] || fail "metainfo is missing"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q '<release version="1.00"' "$metainfo" || fail "metainfo does not carry version 1.00"
# The AppStream id is the desktop file id, and launches that entry.
id=$(basename "$desktop" .desktop)
grep -qx "  <id>$id</id>" "$metainfo" || fail "metainfo's id is not the desktop file id $id"
grep -qx "  <launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "metainfo does not launch $id.desktop"

icons=$prefix/share/icons/hicolor
[ -s "$icons/scalable/apps/kazetori.svg" ] || fail "scalable icon is missing"
grep -q '<svg' "$icons/scalable/apps/kazetori.svg" || fail "scalable icon is not SVG"
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/kazetori.png
    [ -f "$png" ] || fail "${size}px icon is missing"
    file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a ${size}x${size} PNG"
done
manpage=$prefix/share/man/man1/kazetori.1.gz
[ -f "$manpage" ] || fail "manual page kazetori(1) is missing"
# Rendered the way lintian renders it: any warning from groff or man fails.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manpage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page renders with warnings: $warnings"
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manpage")
for section in NAME SYNOPSIS DESCRIPTION OPTIONS FONTS FILES ENVIRONMENT; do
    grep -qx "$section" <<<"$page" || fail "manual page has no $section section"
done
for option in --help --version; do
    grep -q -- "$option" <<<"$page" || fail "manual page does not document $option"
done
# Every exit status the program uses: 0, 1 (no display, or a failed write) and 2 (a refused argument).
statuses=$(sed -n '/^EXIT STATUS$/,/^[A-Z]/p' <<<"$page" | awk '/^       [0-9]+( |$)/ {printf "%s ", $1}')
[ "$statuses" = "0 1 2 " ] || fail "manual page's EXIT STATUS lists '$statuses', not 0 1 2"
grep -q 'kazetori 1\.00' <<<"$page" || fail "manual page does not carry version 1.00"

# The Japanese page, with the same sections under their Japanese names, rendered as lintian renders it; it
# must not even overflow a line, which lintian lets pass for Japanese pages.
japage=$prefix/share/man/ja/man1/kazetori.1.gz
[ -f "$japage" ] || fail "Japanese manual page ja/man1/kazetori.1 is missing"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$japage" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "Japanese manual page renders with warnings: $warnings"
japanese=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$japage")
for section in 名前 書式 説明 オプション 終了ステータス フォント ファイル 環境変数 関連項目; do
    grep -qx "$section" <<<"$japanese" || fail "Japanese manual page has no $section section"
done
for option in --help --version; do
    grep -q -- "$option" <<<"$japanese" || fail "Japanese manual page does not document $option"
done
grep -q 'kazetori 1\.00' <<<"$japanese" || fail "Japanese manual page does not carry version 1.00"
lexgrog "$japage" | grep -q ': "kazetori - ' || fail "Japanese manual page has no whatis entry: $(lexgrog "$japage")"
# man picks each page by the locale. The Japanese locale is made for this check alone, as the system need
# not have it; man ignores a locale it cannot load.
locales=$scratch/locales
mkdir "$locales"
localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" || fail "cannot make the ja_JP.UTF-8 locale (package locales)"
found=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LOCPATH="$locales" LANG=ja_JP.UTF-8 MANPATH="$prefix/share/man" \
    man -w kazetori)
[ "$found" = "$japage" ] || fail "man under ja_JP.UTF-8 finds $found rather than the Japanese page"
found=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8 MANPATH="$prefix/share/man" man -w kazetori)
[ "$found" = "$manpage" ] || fail "man under C.UTF-8 finds $found rather than the English page"

doc=$prefix/share/doc/kazetori
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright file is missing or not machine-readable"
latest=$(zcat "$doc/changelog.gz" | sed -n 1p) || fail "changelog is missing"
grep -q '^kazetori (1\.00) ' <<<"$latest" || fail "the changelog's latest entry is not version 1.00: $latest"

# Not installed, but carried by the Windows build's resource.
if [ -n "$build" ]; then
    file "$build/packaging/icons/kazetori.ico" | grep -q 'MS Windows icon resource - 4 icons' ||
        fail "kazetori.ico does not hold its four sizes"
fi
echo "install_check: installed tree under $prefix is complete and valid"
