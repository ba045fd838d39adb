#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the packaging need; with --package-checks also
# what builds and checks the Debian package (`make deb` and the check-package targets), with --windows what
# `make windows` and `make windows-test` need, the static Qt's and ICU's builds included.
# Installs only what is missing and prints nothing when nothing is.
set -euo pipefail

packages=(
    # build
    cmake g++ make pkgconf ninja-build
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libgl-dev
    libicu-dev libfontconfig-dev libbenchmark-dev libx11-dev libxdamage-dev libxcb1-dev
    # the program's messages in Japanese: lupdate and lrelease, and CMake's qt_add_translations
    qt6-l10n-tools qt6-tools-dev
    # Qt's own texts in Japanese (qtbase_ja.qm): the Yes and No of the exit question
    qt6-translations-l10n
    # the smoke test and `make run` without a desktop, and driving the real window
    xvfb xauth x11-utils xdotool
    # the formatting check
    clang-format
    # `make budgets`: a session bus, as on a desktop (dbus-run-session), instruction counts (callgrind) and the
    # statistics of the timed runs
    dbus-daemon valgrind python3
    # dbus-launch, which libdbus would start when no session bus is set: the test proves it is not started
    dbus-x11
    # reading the accessibility tree of the real window, as a screen reader does
    at-spi2-core python3-pyatspi
    # checking and packaging the installed tree
    desktop-file-utils appstream dpkg-dev file man-db
    # the Japanese locale's definition, from which the install check makes a locale of its own for man
    locales
)
# the faces the window names are mapped onto these at start-up
fonts=$(bash "$(dirname "$0")/stand-in-fonts.sh" packages)
# shellcheck disable=SC2206 # one package a word
packages+=($fonts)
case "${1:-}" in
    "") ;;
    # debhelper builds the package; lintian, blhc (the build log's flags) and devscripts' hardening-check check
    # it; mmdebstrap makes the clean chroots, in which reprotest, diffoscope and autopkgtest are installed.
    --package-checks) packages+=(debhelper dpkg-dev lintian blhc devscripts mmdebstrap) ;;
    # the installer, Wine to run the tests and the program, and the smoke test's screenshots and its look
    # at their pixels; the licence texts shipped beside the program come from the packages' own copyright
    # files and the common licences (base-files). The posix flavour of MinGW-w64: Qt's threads need
    # std::thread and std::mutex from it. apt-get source hands Qt's and ICU's sources to dpkg-source; Qt 6.4
    # makes its public headers with syncqt.pl; icupkg and genccode (icu-devtools) cut ICU's data down.
    --windows) packages+=(nsis wine wine64 imagemagick python3 x11-utils xdotool base-files
        g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
        dpkg-dev xz-utils perl icu-devtools) ;;
    *) echo "usage: install-deps.sh [--package-checks | --windows]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
