#!/usr/bin/env bash
# tavrix-decode --photo from the outside: the project's own photo read as
# JPEG and PNG, with and without a hint, and the messages for bad files.
#   check-photo.sh TAVRIX_DECODE FIXTURE
set -uo pipefail
decode=$1 fixture=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect NAME STATUS STDOUT STDERR -- ARGS...; STDOUT is the first line. A
# run that does not end is cut off, and fails.
expect() {
    local name=$1 status=$2 out=$3 err=$4
    shift 5
    local actual=0
    timeout 120 "$decode" "$@" >"$work/out" 2>"$work/err" || actual=$?
    local got_out got_err
    got_out=$(head -n1 "$work/out")
    got_err=$(cat "$work/err")
    if [ "$actual" != "$status" ] || [ "$got_out" != "$out" ] || [ "$got_err" != "$err" ]; then
        echo "FAIL $name: tavrix-decode $*" >&2
        echo "  status $actual, expected $status" >&2
        echo "  stdout: $got_out" >&2
        echo "  expected: $out" >&2
        echo "  stderr: $got_err" >&2
        echo "  expected: $err" >&2
        failures=$((failures + 1))
    fi
}

"$fixture" "$work/part.jpg" && "$fixture" "$work/part.png" || exit 1
best=$'R2 yellow, viola, red, gold\t  4.70 kohm +/- 5%\t'
cp "$work/part.png" "$work/png-named.jpg"
# Files as they come: by their name, one misnamed, and through a pipe.
for file in "$work/part.jpg" "$work/part.png" "$work/png-named.jpg" /dev/stdin; do
    timeout 120 "$decode" --photo "$file" >"$work/out" 2>&1 < <(cat "$work/part.jpg")
    line=$(head -n1 "$work/out")
    if [[ $line != "$best"[01].[0-9][0-9] ]]; then
        echo "FAIL best candidate of $file: $line" >&2
        failures=$((failures + 1))
    fi
done
# The body drawn from 383,501 to 817,299 (480 pixels at -25 degrees).
"$decode" --photo "$work/part.jpg" --hint 817,299,383,501 >"$work/out" 2>&1
[[ $(head -n1 "$work/out") == "$best"* ]] || {
    echo "FAIL hint: $(head -n1 "$work/out")" >&2
    failures=$((failures + 1))
}
json=$("$decode" --json --photo "$work/part.png")
for key in '"candidates":[{"page":"R2","items":["yellow","viola","red","gold"],"line":"  4.70 kohm +/- 5%","value":4700,"unit":"ohm","confidence":' \
    '"bands":[{"x":' '"axis":{"from":{"x":'; do
    [[ $json == *"$key"* ]] || {
        echo "FAIL json lacks $key: $json" >&2
        failures=$((failures + 1))
    }
done

printf 'hello' >"$work/text.jpg"
head -c 3000 "$work/part.jpg" >"$work/cut.jpg"
expect "not an image" 2 '' "tavrix-decode: $work/text.jpg: the file is not a JPEG or PNG image" \
    -- --photo "$work/text.jpg"
expect "truncated" 2 '' "tavrix-decode: $work/cut.jpg: the JPEG file is truncated" \
    -- --photo "$work/cut.jpg"
expect "missing" 2 '' "tavrix-decode: $work/none.png: cannot be read" -- --photo "$work/none.png"
mkdir "$work/folder.jpg"
mkfifo "$work/unwritten.jpg"
truncate -s 300M "$work/large.jpg"
expect "folder" 2 '' "tavrix-decode: $work/folder.jpg: is a folder, not an image file" \
    -- --photo "$work/folder.jpg"
# Nothing writes to it: read as empty, not waited on.
expect "FIFO" 2 '' "tavrix-decode: $work/unwritten.jpg: the file is not a JPEG or PNG image" \
    -- --photo "$work/unwritten.jpg"
# Endless: its first bytes say it is no image.
expect "endless zeros" 2 '' "tavrix-decode: /dev/zero: the file is not a JPEG or PNG image" \
    -- --photo /dev/zero
expect "too large" 2 '' "tavrix-decode: $work/large.jpg: the file is larger than 256 MiB, more than a photo needs" \
    -- --photo "$work/large.jpg"
expect "bad hint" 2 '' "tavrix-decode: $work/part.jpg: --hint takes the two ends of the body in pixels, X1,Y1,X2,Y2, for example --hint 120,340,410,300" \
    -- --photo "$work/part.jpg" --hint 1,2,3
expect "hint alone" 2 '' "tavrix-decode: --hint goes with --photo FILE" \
    -- --hint 1,2,3,4 R1 brown black red
expect "two files" 2 '' "tavrix-decode: --photo takes one file, for example --photo resistor.jpg" \
    -- --photo "$work/part.jpg" "$work/part.png"

exit $((failures > 0))
