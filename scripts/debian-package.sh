#!/usr/bin/env bash
# Builds the Debian source and binary packages on this machine, as `dpkg-buildpackage -us -uc` does in a clean
# clone: from a copy of the working tree's files that git tracks or would (uncommitted changes and new files
# included, what .gitignore names left out) in OUTDIR/kazetori-VERSION, so nothing else in the working tree
# reaches the source package and dpkg-buildpackage's results land in OUTDIR, not beside the working tree. The
# build's output is kept in OUTDIR/kazetori_VERSION_ARCH.build, as debuild names it, for blhc. With --source,
# only the source package, for the chroots to build (in seconds, and without the Build-Depends installed).
#   debian-package.sh [--source] OUTDIR
set -euo pipefail
fail() { echo "debian-package: $*" >&2; exit 1; }
build=(-us -uc)
what=$(dpkg --print-architecture)
if [ "${1:-}" = --source ]; then
    build=(-S -d -us -uc)
    what=source
    shift
fi
out=${1:?usage: debian-package.sh [--source] OUTDIR}
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$(dirname "$0")/.."

command -v dh >/dev/null || fail "debhelper is missing; run scripts/install-deps.sh --package-checks"
version=$(dpkg-parsechangelog -S Version)
# The changelog's version is the package's, CMake's the program's: they are one version.
project=$(sed -n 's/^project(kazetori VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
[ "$version" = "$project" ] ||
    fail "debian/changelog's version $version is not CMakeLists.txt's $project; add a changelog entry (dch -v $project)"

tree=$out/kazetori-$version
mkdir "$tree"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # A file deleted but not yet committed stays out.
    git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
        [ -e "$file" ] || [ -L "$file" ] && printf '%s\0' "$file"
    done | tar --null --files-from=- --create --file=- | tar --extract --file=- --directory="$tree"
else
    # An unpacked source package: everything but build folders.
    tar --create --file=- --exclude='./build*' --exclude='./obj-*' . | tar --extract --file=- --directory="$tree"
fi

log=$out/kazetori_${version}_$what.build
status=0
(cd "$tree" && dpkg-buildpackage "${build[@]}") >"$log" 2>&1 || status=$?
if [ "$status" != 0 ]; then
    tail -n 60 "$log" >&2
    fail "dpkg-buildpackage failed (status $status); the whole log is $log"
fi
echo "debian-package: built in $out:" $(cd "$out" && ls -- *.dsc *.tar.* *.deb *.buildinfo *.changes 2>/dev/null)
