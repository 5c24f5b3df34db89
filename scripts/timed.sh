#!/usr/bin/env bash
# Keeps how long each step of make test took, and prints the table of them at the end (or where a
# step failed), so that the cost of each part is in view.
#   scripts/timed.sh --reset               forgets the steps of an earlier run; the clock starts
#   scripts/timed.sh LABEL COMMAND...      runs the command; its status is the command's own
#   scripts/timed.sh --table               prints the steps so far, and the time since --reset
set -uo pipefail
times=${VEMMICK_TIMES:-${XDG_CACHE_HOME:-$HOME/.cache}/vemmick/make-test-times}

table() {
    echo "== Where the time went (minutes:seconds; a step marked * ran beside the others) =="
    awk -F'\t' 'NR > 1 { printf "%-46s %4d:%02d%s\n", $1, $2 / 60, $2 % 60, $3 ? "  (failed)" : "" }' "$times"
    local all=$(($(date +%s) - $(head -n 1 "$times")))
    printf '%-46s %4d:%02d\n' "all, from start to end" $((all / 60)) $((all % 60))
}

case ${1:-} in
--reset) mkdir -p "$(dirname "$times")" && date +%s >"$times" ;;
--table) table ;;
*)
    label=$1
    shift
    start=$(date +%s)
    "$@"
    status=$?
    printf '%s\t%d\t%s\n' "$label" $(($(date +%s) - start)) "$([ "$status" -eq 0 ] || echo 1)" >>"$times"
    [ "$status" -eq 0 ] || table
    exit "$status"
    ;;
esac
