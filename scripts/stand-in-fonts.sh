#!/usr/bin/env bash
# Prints what src/render/stand_in_fonts.txt, the one list of the fonts that stand in for the window's faces,
# names: with `packages` their Debian packages, with `files` their font files' full paths, each once a line.
set -euo pipefail
list=$(dirname "$0")/../src/render/stand_in_fonts.txt
case "${1:-}" in
    packages) awk -F'|' '/^[^#]/ { gsub(/[ \t]/, "", $3); if ($3 != "" && !seen[$3]++) print $3 }' "$list" ;;
    files) awk -F'|' '/^[^#]/ { gsub(/[ \t]/, "", $4); if ($4 != "" && !seen[$4]++) print "/usr/share/fonts/" $4 }' "$list" ;;
    *) echo "usage: stand-in-fonts.sh packages | files" >&2; exit 2 ;;
esac
