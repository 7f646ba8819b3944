#!/usr/bin/env bash
# tavrix-decode from the outside: answers, messages and exit statuses, the
# same in every locale, and the bash completion.
#   check-cli.sh TAVRIX_DECODE COMPLETION VERSION
# VERSION is the build's, project()'s.
set -uo pipefail
decode=$1 completion=$2 version=$3
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect NAME STATUS STDOUT STDERR [--stdin TEXT] -- ARGS...
expect() {
    local name=$1 status=$2 out=$3 err=$4 input=
    shift 4
    if [ "$1" = --stdin ]; then
        input=$2
        shift 2
    fi
    shift # --
    local actual=0
    printf '%s' "$input" | "$decode" "$@" >"$work/out" 2>"$work/err" || actual=$?
    local got_out got_err
    got_out=$(cat "$work/out")
    got_err=$(cat "$work/err")
    if [ "$actual" != "$status" ] || [ "$got_out" != "$out" ] || [ "$got_err" != "$err" ]; then
        echo "FAIL $name: tavrix-decode $*" >&2
        echo "  status $actual, expected $status" >&2
        diff <(printf '%s\n' "$out") <(printf '%s\n' "$got_out") | sed 's/^/  stdout /' >&2
        diff <(printf '%s\n' "$err") <(printf '%s\n' "$got_err") | sed 's/^/  stderr /' >&2
        failures=$((failures + 1))
    fi
}

pages='the pages are R1 R2 R3 R4 C1 C2 C3 C4 C5 D1 D2 D3 L'
tolerances='silver, gold, brown, red, green, blue, viola, gray'

# The answers, messages and statuses of every mode are tested in process
# (test_cli.cpp); here what only a whole process shows: each exit status
# as the shell sees it, standard input, the locale and the completion.
expect "answered" 0 '  4.70 kohm +/- 5%' '' -- R2 yellow violet red gold
expect "nothing found" 1 '' \
    'tavrix-decode: no R2 selection gives "4k75 5%"; the nearest values are 4.70 kohm and 4.80 kohm' \
    -- --find R2 4k75 5%
expect "wrong item" 2 '' "tavrix-decode: R2 band 4 (tolerance) has no item \"pink\"; its items are $tolerances" \
    -- R2 yellow violet red pink
expect "batch wrong lines" 2 $'100.00 ohm +/- 20 %\n\n  4.70 uH +/- 5%' \
    "tavrix-decode: line 2: no page \"R9\"; $pages" \
    --stdin $'R1 brown black brown\nR9 black\nL yellow violet gold gold\n' -- --batch
expect "unknown option" 2 '' 'tavrix-decode: unknown option --bogus; tavrix-decode --help lists them' -- --bogus

# Drawings: well-formed SVG with the chosen colours at the band ids, so
# parsed by an XML parser; each element with an id, then its look.
svg_looks() {
    python3 -c '
import sys, xml.etree.ElementTree as tree
for element in tree.parse(sys.stdin).iter():
    if element.get("id", "").startswith(("band", "dot")):
        print(element.get("id"), element.get("fill"), element.get("stroke") or "-",
              element.get("visibility") or "-")'
}
expect_svg() {
    local name=$1 looks=$2
    shift 2
    local got status=0
    got=$("$decode" --svg "$@" 2>"$work/err" | svg_looks) || status=$?
    if [ "$status" != 0 ] || [ "$got" != "$looks" ] || [ -s "$work/err" ]; then
        echo "FAIL svg $name: tavrix-decode --svg $*" >&2
        diff <(printf '%s\n' "$looks") <(printf '%s\n' "$got") | sed 's/^/  /' >&2
        failures=$((failures + 1))
    fi
}
expect_svg "R2" $'band1 #ffe600 - -\nband2 #8b3fd9 - -\nband3 #e0201b - -\nband4 url(#metal11) - -' \
    R2 yellow violet red gold
expect_svg "outline where lost on the body" $'band1 #7a3b0c - -\nband2 #8c8c8c #000000 -\nband3 #ffffff - -' \
    D1 brown gray white
expect_svg "no band" $'band1 #e0201b - -\nband2 #ff8c00 - -\nband3 url(#metal10) - -\nband4 #f1f1f1 - hidden' \
    L red orange silver none
expect_svg "C2 tube and bead" $'band1 #e01010 - hidden\nband2 #7a3b0c - -\nband3 #000000 - -\nband4 #e0201b - -\nband5 #ffffff - -\ndot2 #7a3b0c #ffffff -\ndot3 #000000 - -\ndot4 #e0201b - -\ndot1 #e01010 - hidden\ndot5 #ffffff - -' \
    C2 none brown black red white
expect_svg "C5 printed" '' C5 1 0 4 K
"$decode" --svg C5 1 0 4 K | tr -d '\n' | grep -q '<text id="code"[^>]*>104K</text>' ||
    { echo "FAIL svg: C5 does not show 104K" >&2; failures=$((failures + 1)); }
"$decode" --svg R2 yellow violet red gold | grep -q '<linearGradient id="metal11"' ||
    { echo "FAIL svg: no gold gradient" >&2; failures=$((failures + 1)); }
expect "svg wrong item" 2 '' "tavrix-decode: R2 band 4 (tolerance) has no item \"pink\"; its items are $tolerances" \
    -- --svg R2 yellow violet red pink
expect "svg with find" 2 '' 'tavrix-decode: --svg draws one selection: --svg PAGE ITEM...' -- --svg --find R2 4k7

# Printed codes: one read, one wrong.
expect "code R 472" 0 '  4.70 kohm' '' -- --code R 472
expect "code missing" 2 '' 'tavrix-decode: --code takes a printed code, for example --code R 472' -- --code

# Help, version, and no arguments at all.
expect "version" 0 "tavrix-decode $version" '' -- --version
"$decode" --help | grep -q '^Examples:' || { echo "FAIL --help has no examples" >&2; failures=$((failures + 1)); }
"$decode" --help >"$work/help"
"$decode" -h >"$work/h" || { echo "FAIL -h: status $?" >&2; failures=$((failures + 1)); }
cmp -s "$work/help" "$work/h" || { echo "FAIL -h is not --help" >&2; failures=$((failures + 1)); }
# Each page and its component, as the README's table of pages has them.
for row in 'R1  resistor, 3 bands' 'R2  resistor, 4 bands' 'R3  resistor, 5 bands' \
    'R4  resistor, 6 bands' 'C1  capacitor, 3 bands' 'C2  capacitor, 5 bands' \
    'C3  capacitor, 5 bands' 'C4  capacitor, 4 bands' 'C5  capacitor, printed number code' \
    'D1  diode, 3 bands' 'D2  diode, 4 bands' 'D3  diode, 5 bands' 'L   inductor, 4 bands'; do
    grep -qxF "  $row" "$work/help" || { echo "FAIL --help lacks \"$row\"" >&2; failures=$((failures + 1)); }
done
status=0
"$decode" >/dev/null 2>"$work/err" || status=$?
if [ "$status" -ne 2 ] || ! grep -q '^Usage: tavrix-decode' "$work/err"; then
    echo "FAIL no arguments: status $status" >&2
    failures=$((failures + 1))
fi

# Full stops in every locale the machine has that writes a decimal comma.
for locale in de_DE.UTF-8 hu_HU.UTF-8; do
    LC_ALL=$locale expect "$locale" 0 $'  4.70 kohm +/- 5%\n\trange: 4.465 to 4.935 kohm\n\tE-series: E6, E12, E24, E192\n\treversed: cannot be read from the other end: gold would become the first digit' '' \
        -- --details R2 yellow violet red gold
done

# Bash completion: pages, options, and each band's items in turn.
complete() { :; } # the file registers itself; only the function is tested
# shellcheck source=/dev/null
source "$completion"
completes() {
    local name=$1 expected=$2
    shift 2
    COMP_WORDS=("$decode" "$@")
    COMP_CWORD=$(($# ))
    COMPREPLY=()
    _tavrix_decode
    local got
    got=$(printf '%s ' "${COMPREPLY[@]}")
    if [ "${got% }" != "$expected" ]; then
        echo "FAIL completion $name: '${got% }', expected '$expected'" >&2
        failures=$((failures + 1))
    fi
}
completes "pages" 'C1 C2 C3 C4 C5' c
completes "every page" 'R1 R2 R3 R4 C1 C2 C3 C4 C5 D1 D2 D3 L' ''
completes "options" '--find' --fi
completes "first band" 'black brown blue' R2 b
completes "multiplier" 'gold green gray' R2 yellow violet g
completes "no band" 'no\ band' D1 orange yellow n
completes "C5 letters" 'C D F G J K M Z' C5 1 0 4 ''
completes "find page" 'L' --find l
completes "svg option" '--svg' --sv
completes "svg items" 'gold green gray' --svg R2 yellow violet g
completes "find value" '' --find R2 ''
completes "code kind" 'C' --code c
completes "code itself" '' --code R ''

if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "all checks passed"
