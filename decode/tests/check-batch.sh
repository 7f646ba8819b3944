#!/usr/bin/env bash
# Every combination of every page through one --batch run: the answers must
# be the core's result lines, line for line. A comment and a blank line
# lead the input, as in a hand-written file; they get no answer.
#   check-batch.sh TAVRIX_DECODE COMBINATIONS WORK_DIR
set -euo pipefail
decode=$1 combinations=$2 work=$3

mkdir -p "$work"
"$combinations" >"$work/combinations.tsv"
{
    printf '# page and items of every combination\n\n'
    cut -f1 "$work/combinations.tsv"
} >"$work/input"
cut -f2- "$work/combinations.tsv" >"$work/expected"
status=0
"$decode" --batch <"$work/input" >"$work/answers" 2>"$work/errors" || status=$?
if [ "$status" -ne 0 ] || [ -s "$work/errors" ]; then
    echo "--batch exited with $status:" >&2
    head "$work/errors" >&2
    exit 1
fi
if ! cmp -s "$work/answers" "$work/expected"; then
    echo "--batch answers differ from the core's lines:" >&2
    diff "$work/expected" "$work/answers" | head -20 >&2
    exit 1
fi
echo "$(wc -l <"$work/expected") combinations answered as the core decodes them"
