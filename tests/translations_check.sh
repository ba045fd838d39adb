#!/usr/bin/env bash
# The Japanese catalogue holds every message the program's sources mark, each translated, and nothing else:
# lupdate, run over the sources as the update_translations target runs it, leaves a copy of it unchanged.
set -euo pipefail
lupdate=${1:?usage: translations_check.sh path/to/lupdate SOURCE_DIR}
source_dir=${2:?usage: translations_check.sh path/to/lupdate SOURCE_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "translations_check: $*" >&2; exit 1; }

for catalogue in "$source_dir"/translations/*.ts; do
    copy=$scratch/$(basename "$catalogue")
    cp "$catalogue" "$copy"
    "$lupdate" -silent -locations none -no-obsolete "$source_dir/src" -ts "$copy" ||
        fail "lupdate failed on $catalogue"
    grep -q '<translation type="unfinished"' "$copy" &&
        fail "$(basename "$catalogue") lacks a translation; run cmake --build BUILD --target update_translations" \
            "and translate what it marks unfinished:$(diff "$catalogue" "$copy")"
    cmp -s "$catalogue" "$copy" || fail "$(basename "$catalogue") is not as lupdate leaves it: $(diff "$catalogue" "$copy")"
    echo "translations_check: $(basename "$catalogue") translates every message of the program"
done
