#!/usr/bin/env bash
# tavrix-decode when its output is lost or its input hostile: a full disk,
# a closed standard output, a reader gone while SIGPIPE is ignored, a
# --batch line of 100 MB, and escape sequences in what it echoes.
#   check-output.sh TAVRIX_DECODE
set -uo pipefail
decode=$1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}
ok() { echo "ok $1"; }

# lost NAME EXPECTED_STATUS STDERR_PART: after a run that wrote into the void.
lost() {
    local status=$1 name=$2 part=$3
    if [[ $status -ne 3 ]]; then
        fail "$name: exit status $status, not 3"
    elif ! grep -qF -- "tavrix-decode: cannot write the output: $part" "$work/err"; then
        fail "$name: standard error says $(head -c 300 "$work/err")"
    else
        ok "$name"
    fi
}

"$decode" R1 brown black red >/dev/full 2>"$work/err"
lost $? "full disk" "No space left on device"
"$decode" --batch >/dev/full 2>"$work/err" <<<'R1 brown black red'
lost $? "full disk, --batch" "No space left on device"
"$decode" --list >/dev/full 2>"$work/err"
lost $? "full disk, --list" "No space left on device"
"$decode" R1 brown black red >&- 2>"$work/err"
lost $? "closed standard output" "Bad file descriptor"

# An endless --batch whose reader takes one line and goes: with SIGPIPE
# ignored every write fails, and the program must stop by itself (the
# timeout only ends a run that would not).
(
    trap '' PIPE
    yes 'R1 brown black red' 2>/dev/null | timeout 60 "$decode" --batch 2>"$work/err" | head -n 1 >"$work/out"
    echo "${PIPESTATUS[1]}" >"$work/status"
)
lost "$(cat "$work/status")" "reader gone, SIGPIPE ignored" "Broken pipe"
[[ $(cat "$work/out") == "  1.00 kohm +/- 20 %" ]] || fail "reader gone: read $(cat "$work/out")"

# A line of 100 MB of one-letter words, then a good line: the long one is
# wrong and echoed cut, the good one answered, and memory stays small.
if [[ -x /usr/bin/time ]]; then
    {
        yes a | tr '\n' ' ' | head -c 100000000
        printf '\nR1 brown black red\n'
    } | /usr/bin/time -f '%M' -o "$work/peak" "$decode" --batch >"$work/out" 2>"$work/err"
    status=$?
    peak=$(tail -n 1 "$work/peak")
    before=$failures
    [[ $status -eq 2 ]] || fail "100 MB line: exit status $status, not 2"
    [[ $(cat "$work/out") == $'\n  1.00 kohm +/- 20 %' ]] ||
        fail "100 MB line: answered $(head -c 200 "$work/out")"
    [[ $(cat "$work/err") == 'tavrix-decode: line 1: longer than 4096 bytes: "a a a a a a a a a a a a a a a a a a a a …"' ]] ||
        fail "100 MB line: standard error says $(head -c 300 "$work/err")"
    # Peak resident memory in KiB: the line is never held.
    ((peak < 32768)) || fail "100 MB line: peak memory $peak KiB"
    ((failures > before)) || ok "100 MB line, peak $peak KiB"
else
    fail "/usr/bin/time is missing (Debian package time)"
fi

# What is typed comes back escaped, never as the bytes that drive a terminal.
printf 'R1 \033[2J\0x\n' | "$decode" --batch >/dev/null 2>"$work/err"
before=$failures
grep -qF 'has no item "\x1b[2J\x00x"' "$work/err" || fail "escaped item: $(cat -v "$work/err")"
"$decode" --find R2 $'4k7\e]0;title\a' >/dev/null 2>"$work/err"
grep -qF '"4k7\x1b]0;title\x07" is not a value' "$work/err" || fail "escaped value: $(cat -v "$work/err")"
"$decode" $'--\e[31m' >/dev/null 2>"$work/err"
grep -qF 'unknown option --\x1b[31m;' "$work/err" || fail "escaped option: $(cat -v "$work/err")"
if grep -q $'\e' "$work/err"; then fail "an escape reached standard error"; fi
((failures > before)) || ok "escapes"

((failures == 0)) || { echo "$failures failed"; exit 1; }
