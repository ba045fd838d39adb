#!/usr/bin/env bash
# Checks the Debian packages `make deb` built in OUTDIR as a packager does before an upload: lintian on the
# .changes (source and binary, pedantic tags shown) reports no error and no warning; every compile and link
# in the build log carries Debian's hardening flags (blhc), with the project's own fortify setting giving way
# to dpkg-buildflags' rather than doubling it; the packaged program is hardened (PIE, stack protector, RELRO,
# immediate binding); and the package holds the whole installed tree, each file passing its validator.
set -euo pipefail
out=${1:?usage: package_check.sh OUTDIR}
fail() { echo "package_check: $*" >&2; exit 1; }

arch=$(dpkg --print-architecture)
changes=$(ls "$out"/kazetori_*_"$arch".changes 2>/dev/null | head -1)
[ -n "$changes" ] || fail "no kazetori_*_$arch.changes in $out; run make deb first"
build_log=${changes%.changes}.build
deb=$(ls "$out"/kazetori_*_"$arch".deb 2>/dev/null | head -1)
[ -f "$build_log" ] && [ -n "$deb" ] || fail "$out lacks the build log or the package beside $(basename "$changes")"

# Info tags are shown as well (-I before --pedantic, which adds to it); the README explains any that remain.
lintian -I --pedantic --fail-on error,warning "$changes" || fail "lintian rejects $(basename "$changes")"

blhc --all "$build_log" || fail "blhc finds compiler or linker calls without Debian's hardening flags"
# A compile with two fortify levels, or one that undoes dpkg-buildflags' with -U, means CMakeLists.txt's own
# hardening no longer steps aside for the packager's.
compiles=$(grep -E '^\[[0-9]+/[0-9]+\] /usr/bin/c\+\+ .* -c ' "$build_log" || true)
[ -n "$compiles" ] || fail "no compile commands in $build_log (is the build not verbose?)"
doubled=$(grep -E -e '-U_FORTIFY_SOURCE' -e '-D_FORTIFY_SOURCE=[0-9].*-D_FORTIFY_SOURCE' <<<"$compiles" || true)
[ -z "$doubled" ] || fail "compiles that set fortify twice or undo it: $(head -1 <<<"$doubled")"

# The stand-in fonts' list is the one place the fonts are named; the Build-Depends cannot read it, so they are
# held to it here, and the package's dependencies must have come from it.
here=$(dirname "$0")
dsc=$(ls "$out"/kazetori_*.dsc 2>/dev/null | head -1)
[ -n "$dsc" ] || fail "no kazetori_*.dsc in $out"
build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/p' "$dsc" | tr ',' '\n' | sed 's/^[ \t]*\(Build-Depends:\)\{0,1\}[ \t]*//')
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//')
for font in $(bash "$here/../scripts/stand-in-fonts.sh" packages); do
    grep -qx "$font" <<<"$build_depends" ||
        fail "debian/control's Build-Depends lack $font, which src/render/stand_in_fonts.txt names (the build draws in it)"
    grep -qx "$font" <<<"$depends" || fail "the package does not depend on $font, a stand-in font"
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
# hardening-check cannot judge two things here: fortify leaves no trace when the compiler found no copy it could
# check (blhc has checked the flags above), and Debian 12's own start-up objects carry no control-flow marks.
hardening-check --nofortify --nocfprotection "$root/usr/bin/kazetori" || fail "packaged kazetori is not hardened"

bash "$(dirname "$0")/install_check.sh" --installed "$root/usr" >/dev/null ||
    fail "the package's tree is incomplete or invalid"
echo "package_check: $(basename "$changes") passes lintian, blhc and hardening-check, and holds the whole tree"
