#!/usr/bin/env bash
# Makes a fresh Wine prefix for one run of the tests, or removes it with everything running in it.
#   wine-prefix.sh make|remove DIR
set -euo pipefail
action=$1
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
case $action in
make)
    [ -d "$WINEPREFIX" ] && { wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX"; }
    # No display: the prefix needs none, and a window of Wine's own would wait for one. Wine has
    # been seen to end at once here, without a word, on a busy machine: once more, then its words.
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    if ! env -u DISPLAY wineboot --init >"$log" 2>&1; then
        wineserver -k 2>/dev/null || true
        env -u DISPLAY wineboot --init >>"$log" 2>&1 || { echo "FAIL: wineboot: $(tail -n 5 "$log")" >&2; exit 1; }
        echo "wineboot failed once and then made the prefix: $(head -n 3 "$log")"
    fi
    wineserver -w
    [ -f "$WINEPREFIX/system.reg" ] || { echo "FAIL: no prefix in $WINEPREFIX" >&2; exit 1; }
    ;;
remove)
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    ;;
esac
