#!/usr/bin/env bash
# tools/deb-src-entries on copies of apt's sources: one-line and deb822
# entries, options, disabled and foreign entries, a key written out.
# Usage: check-deb-src.sh DEB_SRC_ENTRIES
set -euo pipefail
entries=${1:?deb-src-entries}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME EXPECTED: what the script prints for $work/NAME (suite bookworm).
expect() {
    local got
    got=$("$entries" "$work/$1" bookworm)
    if [[ $got != "$2" ]]; then
        printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$got"
        failures=$((failures + 1))
    else
        echo "ok $1"
    fi
}

# A proxy in front of the archive, written one line per entry.
mkdir -p "$work/one-line/sources.list.d"
cat >"$work/one-line/sources.list" <<'LIST'
# the archive through the site's proxy
deb http://apt-proxy.invalid:3142/debian bookworm main contrib
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://apt-proxy.invalid:3142/debian bookworm-updates main
deb-src http://apt-proxy.invalid:3142/debian bookworm main
#deb http://commented.invalid/debian bookworm main
deb [ arch=amd64 ] http://local-mirror.invalid/debian/ bookworm main # trailing comment
deb http://flat.invalid/repo ./
LIST
cat >"$work/one-line/sources.list.d/vendor.list" <<'LIST'
deb https://vendor.invalid/apt vendor-bookworm main
LIST
expect one-line "Types: deb-src
URIs: http://apt-proxy.invalid:3142/debian
Suites: bookworm
Components: main contrib

Types: deb-src
URIs: http://local-mirror.invalid/debian/
Suites: bookworm
Components: main"

# deb822: several URIs and suites, a disabled entry, a deb-src entry, a key
# written out in the entry.
mkdir -p "$work/deb822/sources.list.d"
cat >"$work/deb822/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# a comment inside the entry
URIs: https://mirror-a.invalid/debian https://mirror-b.invalid/debian
Suites: bookworm bookworm-updates
Components: main non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: https://mirror-a.invalid/debian-security
Suites: bookworm-security
Components: main

Types: deb deb-src
URIs: https://disabled.invalid/debian
Suites: bookworm
Components: main
Enabled: no

Types: deb-src
URIs: https://sources-only.invalid/debian
Suites: bookworm
Components: main
SOURCES
cat >"$work/deb822/sources.list.d/keyed.sources" <<'SOURCES'
Types: deb
URIs: http://keyed.invalid/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD3K87ZM18gzyQZJD+w
 -----END PGP PUBLIC KEY BLOCK-----
SOURCES
cat >"$work/deb822/sources.list.d/old.sources.disabled" <<'SOURCES'
Types: deb
URIs: http://ignored.invalid/debian
Suites: bookworm
Components: main
SOURCES
expect deb822 "Types: deb-src
URIs: https://mirror-a.invalid/debian
Suites: bookworm
Components: main non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: https://mirror-b.invalid/debian
Suites: bookworm
Components: main non-free-firmware
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://keyed.invalid/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD3K87ZM18gzyQZJD+w
 -----END PGP PUBLIC KEY BLOCK-----"

# Nothing of the release: nothing printed.
mkdir -p "$work/foreign/sources.list.d"
echo 'deb https://vendor.invalid/apt nodistro main' >"$work/foreign/sources.list.d/vendor.list"
expect foreign ""
mkdir -p "$work/empty"
expect empty ""

((failures == 0)) || { echo "$failures failed"; exit 1; }
