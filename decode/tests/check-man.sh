#!/usr/bin/env bash
# The manual page formats without a warning from man and groff.
#   check-man.sh MAN PAGE
set -euo pipefail
man=$1 page=$2

warnings=$(MANWIDTH=80 "$man" --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
    echo "$warnings" >&2
    exit 1
fi
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
    MANWIDTH=80 "$man" -E UTF-8 -l "$page" 2>/dev/null | grep -qx "$section" ||
        { echo "no section $section" >&2; exit 1; }
done
