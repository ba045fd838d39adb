#!/usr/bin/env bash
# Two builds of one commit give the same bytes: kazetori.exe, the zip, the installer and SHA256SUMS of the given
# build folder against a second build made from a second clone, at another path, later, under another umask,
# time zone and locale. Names each file that differs.
#   windows_reproducible.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: windows_reproducible.sh BUILD_DIR}" && pwd)
source=$(cd "$(dirname "$0")/.." && pwd)

second=$(mktemp -d "${TMPDIR:-/tmp}/kazetori-second-build.XXXXXX")
git clone --quiet --no-local "$source" "$second/kazetori"
# What is not committed yet goes along, changes and new files, so that a change can be checked before it is
# committed; the commit's time, which dates the packaged files, is the same in both clones.
if ! git -C "$source" diff --quiet HEAD; then
    echo "windows-reproducible: the second clone gets the changes not yet committed"
    git -C "$source" diff HEAD --binary | git -C "$second/kazetori" apply --binary
fi
(cd "$source" && git ls-files -z --others --exclude-standard) | (cd "$source" && xargs -0 -r cp --parents -t "$second/kazetori")

start=$SECONDS
(
    cd "$second/kazetori"
    umask 077
    export TZ=Asia/Tokyo LC_ALL=C
    bash scripts/windows-build.sh "$second/kazetori/build-windows" kazetori_windows_packages
) >"$second/build.log" 2>&1 || {
    tail -n 40 "$second/build.log"
    echo "windows-reproducible: the second build failed"
    exit 1
}
echo "windows-reproducible: second build in $second in $((SECONDS - start)) s"

status=0
for file in kazetori.exe kazetori-*-win64.zip kazetori-*-setup.exe SHA256SUMS; do
    first=$(cd "$build" && ls $file)
    if ! cmp -s "$build/$first" "$second/kazetori/build-windows/$first"; then
        echo "windows-reproducible: $first differs between the two builds (diffoscope shows where)"
        status=1
    fi
done
if [ $status != 0 ]; then
    echo "windows-reproducible: the second build is kept in $second/kazetori/build-windows"
    exit 1
fi
echo "windows-reproducible: both builds gave the same bytes:"
cat "$build/SHA256SUMS"
rm -rf "$second"
