#!/usr/bin/env bash
# The deb-src entries that the builds from Debian's source add, from apt's entries in either form:
# one-line (sources.list, as Debian's installer writes it) and deb822 (*.sources, as Debian 12's
# cloud images and containers and every Debian 13 have them).
set -euo pipefail
source "$(dirname "$0")/../../scripts/debian-source.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
etc=$(mktemp -d)
trap 'rm -rf "$etc"' EXIT
mkdir "$etc/sources.list.d"

printf '%s\n' '# deb http://deb.debian.org/debian bookworm contrib' 'deb http://deb.debian.org/debian bookworm main' \
    'deb [arch=amd64] http://security.debian.org/debian-security bookworm-security main' >"$etc/sources.list"
add_source_entries "$etc"
[ "$(cat "$etc/sources.list.d/debian-src.list")" = "deb-src http://deb.debian.org/debian bookworm main
deb-src [arch=amd64] http://security.debian.org/debian-security bookworm-security main" ] \
    || fail "one-line entries: $(cat "$etc/sources.list.d/debian-src.list")"
[ ! -e "$etc/sources.list.d/debian-src.sources" ] || fail "a deb822 file where apt had none"

rm "$etc/sources.list" "$etc/sources.list.d/debian-src.list"
printf '%s\n' 'Types: deb' 'URIs: http://deb.debian.org/debian' 'Suites: trixie trixie-updates' 'Components: main' >"$etc/sources.list.d/debian.sources"
add_source_entries "$etc"
[ "$(grep -c '^Types: deb-src$' "$etc/sources.list.d/debian-src.sources")" = 1 ] || fail "deb822 entries: $(cat "$etc/sources.list.d/debian-src.sources")"
grep -qx 'Suites: trixie trixie-updates' "$etc/sources.list.d/debian-src.sources" || fail "the suites lost"
[ ! -e "$etc/sources.list.d/debian-src.list" ] || fail "a one-line file where apt had none"
add_source_entries "$etc" # again: the entries it wrote are not read as apt's own
[ "$(grep -c '^Types:' "$etc/sources.list.d/debian-src.sources")" = 1 ] || fail "entries doubled on a second run"
echo "deb-src entries from both forms of apt's entries"
