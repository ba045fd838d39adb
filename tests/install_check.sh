#!/usr/bin/env bash
# Installs the built tree into a scratch prefix and checks what a desktop needs from it: the program, the
# desktop entry, the AppStream metainfo and the themed icons, each passing its validator.
set -euo pipefail
build=${1:?usage: install_check.sh BUILD_DIR}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install_check: $*" >&2; exit 1; }

[ -x "$prefix/bin/kazetori" ] || fail "bin/kazetori is missing"

desktop=$prefix/share/applications/org.kazetori.Kazetori.desktop
[ -f "$desktop" ] || fail "desktop entry is missing"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
grep -qx 'Name=カゼトリ' "$desktop" || fail "desktop entry is not named カゼトリ"
grep -qx 'Exec=kazetori' "$desktop" || fail "desktop entry does not start kazetori"
# The window's class is the desktop file id, so docks match the window to this launcher.
grep -qx "StartupWMClass=$(basename "$desktop" .desktop)" "$desktop" ||
    fail "desktop entry's StartupWMClass is not its own id"
grep -qx 'StartupNotify=true' "$desktop" || fail "desktop entry does not ask for startup notification"

metainfo=$prefix/share/metainfo/org.kazetori.Kazetori.metainfo.xml
[ -f "$metainfo" ] || fail "metainfo is missing"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
grep -q '<release version="1.00"' "$metainfo" || fail "metainfo does not carry version 1.00"

icons=$prefix/share/icons/hicolor
[ -s "$icons/scalable/apps/kazetori.svg" ] || fail "scalable icon is missing"
grep -q '<svg' "$icons/scalable/apps/kazetori.svg" || fail "scalable icon is not SVG"
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/kazetori.png
    [ -f "$png" ] || fail "${size}px icon is missing"
    file "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a ${size}x${size} PNG"
done
# Not installed here, but carried by the Windows build's resource.
file "$build/packaging/icons/kazetori.ico" | grep -q 'MS Windows icon resource - 4 icons' ||
    fail "kazetori.ico does not hold its four sizes"
echo "install_check: installed tree is complete and valid"
