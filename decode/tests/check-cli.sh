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
digits='black, brown, red, orange, yellow, green, blue, viola, gray, white'
tolerances='silver, gold, brown, red, green, blue, viola, gray'

# Decoding, with the aliases and in any letter case.
expect "R2" 0 '  4.70 kohm +/- 5%' '' -- R2 yellow violet red gold
expect "letter case" 0 '  4.70 kohm +/- 5%' '' -- r2 YELLOW Viola RED Gold
expect "commas" 0 '  4.70 kohm +/- 5%' '' -- R2 yellow, viola, red, gold
expect "one argument" 0 '  4.70 kohm +/- 5%' '' -- R2 'yellow, viola, red, gold'
expect "grey" 0 '  3.30 Mohm +/- 0.05%' '' -- R2 orange orange green grey
expect "no band" 0 '1N4148' '' -- D3 yellow brown yellow gray 'no band'
expect "no band as two words" 0 '1N4148' '' -- D3 yellow brown yellow gray no band
expect "none" 0 '1N4148' '' -- D3 yellow brown yellow gray none
expect "dash" 0 '1N34A' '' -- D1 orange yellow brown
expect "dash for no band" 0 '1N34' '' -- D1 orange yellow -
expect "R4" 0 '330.00 kohm +/- 0.5% 50ppm' '' -- R4 orange orange black orange green red
expect "C2" 0 ' 22.00 pF -% TC: +500' '' -- C2 none red red black gray
expect "C4" 0 '  4.70 uF 6.3V' '' -- C4 yellow violet white yellow
expect "C5" 0 '100.00 nF +/- 10%' '' -- C5 1 0 4 K
expect "C5 letter case" 0 '  1.00 uF -20% +80%' '' -- C5 1 0 5 z
expect "L" 0 '  4.70 uH +/- 5%' '' -- L yellow violet gold gold
expect "L no band" 0 '  0.10 uH +/- 20%' '' -- L brown black silver none

# Find.
expect "find" 0 $'yellow, viola, red, gold\t  4.70 kohm +/- 5%' '' -- --find R2 4k7 5%
expect "find with a decimal comma" 0 $'yellow, viola, red, gold\t  4.70 kohm +/- 5%' '' -- --find R2 4,7k 5%
expect "find spelt out" 0 $'yellow, viola, red, gold\t  4.70 kohm +/- 5%' '' -- --find R2 4.70 kohm +/- 5%
expect "find without tolerance" 0 $'yellow, viola, red\t  4.70 kohm +/- 20 %' '' -- --find R1 4700
expect "find asymmetric" 0 $'1, 0, 5, Z\t  1.00 uF -20% +80%\n0, 1, 6, Z\t  1.00 uF -20% +80%' '' \
    -- --find C5 1u -20% +80%
expect "find as marked" 0 $'brown, black, green, gold\t  1.00 Mohm +/- 5%\nblack, brown, blue, gold\t  1.00 Mohm +/- 5%' '' \
    -- --find R2 1M 5%
expect "find whole line" 0 $'yellow, viola, black, brown, gold, brown\t  4.70 kohm +/- 5% 100ppm\nblack, yellow, viola, red, gold, brown\t  4.70 kohm +/- 5% 100ppm' '' \
    -- --find R4 4k7 '5% 100ppm'
expect "find line as printed" 0 $'yellow, viola, red, gold\t  4.70 kohm +/- 5%' '' -- --find R2 '  4.70 kohm +/- 5%'
expect "find coefficient" 0 $'gray, yellow, viola, white, black\t  4.70 pF 2% TC: +30' '' \
    -- --find C2 4.70 pF 2% TC: +30
expect "find voltage" 0 $'yellow, viola, black, yellow\t 47.00 uF 6.3V' '' -- --find C4 47u 6.3V
expect "find printed code" 0 $'1, 0, 4, K\t100.00 nF +/- 10%\n0, 1, 5, K\t100.00 nF +/- 10%' '' -- --find C5 104K
expect "find printed code apart" 0 $'1, 0, 4, K\t100.00 nF +/- 10%\n0, 1, 5, K\t100.00 nF +/- 10%' '' -- --find C5 104 K
expect "decode printed code" 0 '100.00 nF +/- 10%' '' -- C5 104K
expect "decode printed code apart" 0 '100.00 nF +/- 10%' '' -- C5 104 K
expect "printed code without letter" 2 '' 'tavrix-decode: C5 "104": the printed code needs its tolerance letter, one of C, D, F, G, J, K, M, Z' -- C5 104
expect "bad printed letter" 2 '' 'tavrix-decode: C5: "104X": X is not a tolerance letter; the letters are C D F G J K M Z' -- --find C5 104X
expect "bad suffix" 2 '' 'tavrix-decode: D3: "4148@" is not a type number like 1N4148 or 4148B' -- --find D3 4148@
expect "no coefficient there" 2 '' 'tavrix-decode: R2: R2 lines show no temperature coefficient' -- --find R2 4k7 100ppm
expect "no voltage there" 2 '' 'tavrix-decode: R2: R2 lines show no working voltage' -- --find R2 4k7 50V
expect "find picofarads" 0 $'0, 1, 0, D\t  1.00 pF +/- 0.5 pF' '' -- --find C5 1p 0.5pF
expect "find diode" 0 $'yellow, brown, yellow, gray, red\t1N4148B' '' -- --find D3 4148B
expect "find inductor" 0 $'red, viola, brown, gold\t270.00 uH +/- 5%' '' -- --find L 270uH 5%
expect "find nothing" 1 '' \
    'tavrix-decode: no R2 selection gives "4k75 5%"; the nearest values are 4.70 kohm and 4.80 kohm' \
    -- --find R2 4k75 5%
expect "find above all" 1 '' \
    'tavrix-decode: no R1 selection gives "100G"; the nearest values are 99.00 Gohm' \
    -- --find R1 100G
expect "find no such diode" 1 '' 'tavrix-decode: no D1 selection gives "1N4148"' -- --find D1 1N4148

# Details and JSON.
expect "details" 0 $' 10.00 kohm +/- 1%\n\trange: 9.90 to 10.10 kohm\n\tE-series: E6, E12, E24, E48, E96, E192\n\treversed: brown, red, black, black, brown = 120.00 ohm +/- 1%' '' \
    -- --details R3 brown black black red brown
expect "details unreadable" 0 $'  4.70 kohm +/- 5%\n\trange: 4.465 to 4.935 kohm\n\tE-series: E6, E12, E24, E192\n\treversed: cannot be read from the other end: gold would become the first digit' '' \
    -- --details R2 yellow violet red gold
expect "details note" 0 $'  4.70 mF +/- 5%\n\trange: 4.465 to 4.935 mF\n\tE-series: E6, E12, E24, E192\n\tnote: the third digit 8 is read as x10^8 here; most charts read it as x0.01' '' \
    -- --details C5 4 7 8 J
expect "find details" 0 $'red, viola, brown, gold\t270.00 uH +/- 5%\n\trange: 256.50 to 283.50 uH\n\tE-series: E12, E24' '' \
    -- --find L 270u 5% --details
expect "json" 0 '{"page":"R2","items":["yellow","viola","red","gold"],"line":"  4.70 kohm +/- 5%","value":4700,"unit":"ohm","tolerance":"5%","min":4465,"max":4935,"series":["E6","E12","E24","E192"],"reversed":{"unreadable":"gold would become the first digit"},"notes":[]}' '' \
    -- --json R2 yellow violet red gold
expect "json reversed" 0 '{"page":"R3","items":["brown","black","black","red","brown"],"line":" 10.00 kohm +/- 1%","value":10000,"unit":"ohm","tolerance":"1%","min":9900,"max":10100,"series":["E6","E12","E24","E48","E96","E192"],"reversed":{"items":["brown","red","black","black","brown"],"line":"120.00 ohm +/- 1%"},"notes":[]}' '' \
    -- --json R3 brown black black red brown
expect "json diode" 0 '{"page":"D3","items":["yellow","brown","yellow","gray","no band"],"line":"1N4148","value":null,"unit":null,"tolerance":null,"min":null,"max":null,"series":null,"reversed":null,"notes":[]}' '' \
    -- --json D3 yellow brown yellow gray none
expect "json small" 0 '{"page":"C1","items":["gray","yellow","viola"],"line":"  0.47 pF","value":0.47,"unit":"pF","tolerance":null,"min":null,"max":null,"series":["E6","E12","E24","E192"],"reversed":null,"notes":[]}' '' \
    -- --json C1 gray yellow violet

# List.
expect "list" 0 "R1
  band 1 (first digit): $digits
  band 2 (second digit): $digits
  band 3 (multiplier): silver, gold, $digits" '' -- --list r1
expect "list C5" 0 'C5
  band 1 (first digit): 0, 1, 2, 3, 4, 5, 6, 7, 8, 9
  band 2 (second digit): 0, 1, 2, 3, 4, 5, 6, 7, 8, 9
  band 3 (power of ten): 0, 1, 2, 3, 4, 5, 6, 7, 8, 9
  band 4 (tolerance letter): C, D, F, G, J, K, M, Z' '' -- --list C5

# Batch: one line out per line in, a wrong one answered with an empty line.
expect "batch" 0 $'100.00 ohm +/- 20 %\n  4.70 uH +/- 5%\n100.00 nF +/- 10%' '' \
    --stdin $'R1 brown black brown\nL yellow violet gold gold\nC5 1,0,4,k\n' -- --batch
expect "batch wrong lines" 2 $'100.00 ohm +/- 20 %\n\n  4.70 uH +/- 5%\n\n1N4148' \
    "tavrix-decode: line 2: no page \"R9\"; $pages
tavrix-decode: line 4: L band 4 (tolerance) has no item \"white\"; its items are no band, silver, gold, black, brown, red, orange, yellow" \
    --stdin $'R1 brown black brown\nR9 black\nL yellow violet gold gold\nL yellow violet gold white\nD3 yellow brown yellow gray none' -- --batch
# Blank lines and # comments are skipped; line numbers still count them.
expect "batch comments" 2 $'100.00 ohm +/- 20 %\n\n  4.70 uH +/- 5%' \
    "tavrix-decode: line 6: no page \"R9\"; $pages" \
    --stdin $'# resistors\n\nR1 brown black brown\n   \t\n  # the inductor next\nR9 black\nL yellow violet gold gold\n#\n' -- --batch
expect "batch only comments" 0 '' '' --stdin $'# nothing\n\n' -- --batch
expect "batch json" 0 '{"page":"D1","items":["orange","yellow","brown"],"line":"1N34A","value":null,"unit":null,"tolerance":null,"min":null,"max":null,"series":null,"reversed":null,"notes":[]}' '' \
    --stdin $'D1 orange yellow brown\n' -- --batch --json

# Wrong input: status 2, what was wrong and what would be right.
expect "no page" 2 '' "tavrix-decode: no page \"R5\"; $pages" -- R5 black
expect "no item" 2 '' "tavrix-decode: R2 band 4 (tolerance) has no item \"pink\"; its items are $tolerances" \
    -- R2 yellow violet red pink
expect "gold as a digit" 2 '' "tavrix-decode: R2 band 1 (first digit) has no item \"gold\"; its items are $digits" \
    -- R2 gold violet red gold
expect "too few" 2 '' "tavrix-decode: R2 takes 4 items, one per band, and got 3; band 4 (tolerance) takes one of $tolerances" \
    -- R2 yellow violet red
expect "too many" 2 '' 'tavrix-decode: R2 has 4 bands; "brown" is one item too many' \
    -- R2 yellow violet red gold brown
expect "bad value" 2 '' "tavrix-decode: R2: unknown multiplier letter 'x' in \"4x7\"" -- --find R2 4x7
expect "no value at all" 2 '' 'tavrix-decode: R2: "abc" is not a value like 4k7' -- --find R2 abc
expect "bad tolerance" 2 '' 'tavrix-decode: R2: "five" is not a tolerance like 5%, 0.25pF or -20% +80%' \
    -- --find R2 4k7 five
expect "no tolerance there" 2 '' 'tavrix-decode: C4: C4 lines show no tolerance' -- --find C4 10u 5%
expect "bad type number" 2 '' 'tavrix-decode: D3: "1N41X8" is not a type number like 1N4148 or 4148B' \
    -- --find D3 1N41X8
expect "find without value" 2 '' 'tavrix-decode: --find takes a page and a value, for example --find R2 4k7 5%' \
    -- --find R2
expect "unknown option" 2 '' 'tavrix-decode: unknown option --bogus; tavrix-decode --help lists them' -- --bogus
expect "two modes" 2 '' 'tavrix-decode: --find, --list, --batch and --code do not go together' -- --find --list
expect "list two pages" 2 '' 'tavrix-decode: --list takes at most one page' -- --list R1 R2
expect "list no page" 2 '' "tavrix-decode: no page \"X\"; $pages" -- --list X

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

# Printed codes: the kind given or settled by the code, details, JSON, errors.
expect "code R 472" 0 '  4.70 kohm' '' -- --code R 472
expect "code 01C" 0 ' 10.00 kohm' '' -- --code 01C
expect "code kind in lower case" 0 '100.00 nF' '' -- --code c 104
expect "code 2A104J" 0 '100.00 nF +/- 5% 100V' '' -- --code 2A104J
expect "code with a voltage after" 0 '100.00 nF +/- 10% 250V' '' -- --code 104K 250V
expect "code 4n7" 0 '  4.70 nF' '' -- --code 4n7
expect "code L 47N" 0 ' 47.00 nH' '' -- --code L 47N
expect "code details" 0 $' 10.00 kohm\n\tread as: resistor, EIA-96: the number of the E96 value and a multiplier letter\n\trange: none, this code carries no tolerance\n\tE-series: E6, E12, E24, E48, E96, E192\n\ttolerance: not marked; parts with this code are usually +/- 1%\n\tcolour page: R2 brown, black, orange, brown = 10.00 kohm +/- 1%\n\tcolour page: R3 brown, black, black, red, brown = 10.00 kohm +/- 1%\n\tsame value: R1 brown, black, orange = 10.00 kohm\n\tsame value: R4 brown, black, black, red, brown, brown = 10.00 kohm' '' \
    -- --details --code 01C
expect "code details nearest" 0 $'  2.50 kohm\n\tread as: resistor, four digits: three significant digits and a power of ten, R the point\n\trange: none, this code carries no tolerance\n\tE-series: none\n\tnearest: E24 2.40 or 2.70 kohm; E96 2.49 or 2.55 kohm\n\ttolerance: not marked; parts with this code are usually +/- 1%\n\tcolour page: R2 red, green, red, brown = 2.50 kohm +/- 1%\n\tcolour page: R3 red, green, black, brown, brown = 2.50 kohm +/- 1%\n\tsame value: R1 red, green, red = 2.50 kohm\n\tsame value: R4 red, green, black, brown, brown, brown = 2.50 kohm' '' \
    -- --details --code 2501
expect "code details C5 note" 0 $'  1.00 pF\n\tread as: capacitor, three digits in pF: two significant digits and a power of ten, 8 x0.01, 9 x0.1\n\trange: none, this code carries no tolerance\n\tE-series: E6, E12, E24, E48, E96, E192\n\tcolour page: C1 white, brown, black = 1.00 pF\n\tsame value: C2 black, brown, black, white, white = 1.00 pF\n\tsame value: C3 brown, black, gold, gold, gold = 1.00 pF\n\tnote: page C5 reads the third digit 9 as x10^9; the charts, and this reading, as x0.1' '' \
    -- --details --code C 109
expect "code json" 0 '{"code":"2A104J","kind":"capacitor","scheme":"three digits in pF: two significant digits and a power of ten, 8 x0.01, 9 x0.1","line":"100.00 nF +/- 5% 100V","value":100000,"unit":"pF","tolerance":"5%","usual_tolerance":null,"voltage":100,"min":95000,"max":105000,"series":["E6","E12","E24","E48","E96","E192"],"nearest":[],"pages":[{"page":"C3","items":["brown","black","yellow","yellow","black"],"line":"100.00 nF 5% 100V","whole":true},{"page":"C1","items":["yellow","brown","black"],"line":"100.00 nF","whole":true},{"page":"C2","items":["black","brown","black","yellow","green"],"line":"100.00 nF 5% TC: 0","whole":false},{"page":"C4","items":["brown","black","gray","black"],"line":"  0.10 uF 10V","whole":false}],"notes":[]}' '' \
    -- --json --code 2A104J
expect "code EIA-96 letter" 2 '' 'tavrix-decode: 01G: G is not an EIA-96 multiplier letter; the letters are Z Y R X S A B H C D E F' -- --code 01G
expect "code EIA-96 range" 2 '' 'tavrix-decode: 97C: EIA-96 values run from 01 to 96' -- --code 97C
expect "code needs the kind" 2 '' 'tavrix-decode: 4R7: reads as a resistor (4.70 ohm), a capacitor (4.70 pF) or an inductor (4.70 uH); give the kind' -- --code 4R7
expect "code of another kind" 2 '' 'tavrix-decode: 2A104J: not a resistor code; it reads as a capacitor (100.00 nF)' -- --code R 2A104J
expect "code kind letter" 2 '' 'tavrix-decode: X: the kind is R, C or L, as in --code R 472, or left out' -- --code X 472
expect "code kilovolts" 0 '  1.00 nF 1000V' '' -- --code 102 1KV
expect "code letter apart" 0 '100.00 nF +/- 10%' '' -- --code 104 K
expect "code every figure" 0 ' 0.976 ohm' '' -- --code 96Z
expect "code unit letter" 0 ' 47.00 nF' '' -- --code 47nF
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
