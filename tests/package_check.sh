#!/usr/bin/env bash
# Checks the Debian package `make deb` built: lintian reports no error and no warning, and the packaged program
# carries Debian's hardening (PIE, stack protector, RELRO, immediate binding, fortify).
set -euo pipefail
build=${1:?usage: package_check.sh BUILD_DIR}
fail() { echo "package_check: $*" >&2; exit 1; }

deb=$(ls -t "$build"/kazetori_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no kazetori_*.deb in $build; run make deb first"

# Info tags are shown as well; the README explains any that remain.
lintian --fail-on error,warning --display-info "$deb" || fail "lintian rejects $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
# hardening-check cannot judge two things here: fortify leaves no trace when the compiler found no copy it could
# check, and Debian 12's own start-up objects carry no control-flow marks. Fortify is read from the compile
# commands instead.
hardening-check --nofortify --nocfprotection "$root/usr/bin/kazetori" || fail "packaged kazetori is not hardened"
[ -f "$build/build.ninja" ] || fail "$build is not a Ninja build; cannot read its compile commands"
compiles=$(ninja -C "$build" -t commands src/kazetori | grep -e ' -c ')
[ -n "$compiles" ] || fail "no compile commands found for kazetori"
if grep -v -e '-D_FORTIFY_SOURCE=2' <<<"$compiles"; then
    fail "the compile commands above lack -D_FORTIFY_SOURCE=2"
fi
echo "package_check: $(basename "$deb") passes lintian and hardening-check"
