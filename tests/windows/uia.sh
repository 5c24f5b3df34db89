#!/usr/bin/env bash
# Reads the Windows release as a Windows screen reader does, through UI Automation (uiaread.exe):
# every element's AutomationId, control type, name, place and whether it takes the keyboard focus;
# then the keyboard focus, as UI Automation reports it, followed once round the Tab cycle.
#   uia.sh RELEASE.zip UIAREAD.exe     (in a root with Wine 10, Xvfb, xdotool and unzip)
set -euo pipefail
zip=$1
uiaread=$2
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$here/../../scripts/xvfb-session.sh"
source "$here/../../scripts/drive.sh"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; session_cleanup' EXIT
env -u DISPLAY wineboot --init >/dev/null 2>&1
wineserver -w
(cd "$work" && unzip -q "$zip")
wine "$(ls "$work"/vemmick-*-windows-x64/vemmick.exe)" >"$work/vemmick.log" 2>&1 &
app_pid=$!
find_window 30

# AutomationId|control type|name|left,top,width,height|keyboard-focusable|has-keyboard-focus
read_tree() { wine "$uiaread" "Vemmick 2" 2>/dev/null | tr -d '\r' >"$work/tree" || fail "uiaread read nothing"; }
focused() { awk -F'|' 'NR > 1 && $6 == 1 {print $1}' "$work/tree"; }

# The design's controls in their tab order, and the item of each picker: AutomationId, control type
# (Button, ComboBox, List, ListItem, Image), name, keyboard-focusable. Pause is disabled until the
# first Start, so Tab passes it by.
cat >"$work/expected" <<'TABLE'
cmdClear|50000|Clear image|1
cmdStart|50000|Start|1
cmdStop|50000|Stop|1
chkPause|50000|Pause|0
cboInterval|50003|Milliseconds between cycles|1
cboSteps|50003|Steps per cycle|1
cboDotSize|50003|Select dot size|1
cpOne|50008|Select color one|1
cpOne.chosen|50007|#44FFAF, column 20, row 2|0
cpTwo|50008|Select color two|1
cpTwo.chosen|50007|#8B00AE, column 40, row 7|0
picDest|50006|Drawing area|1
picSrc1|50006|Color one|1
picSrc0|50006|Color two|1
TABLE
read_tree
awk -F'|' 'NR > 1 {print $1 "|" $2 "|" $3 "|" $5}' "$work/tree" >"$work/seen"
diff "$work/expected" "$work/seen" >&2 || fail "UI Automation shows other elements than the table above (< expected, > seen)"
! grep -q '|50025|' "$work/tree" || fail "an element is of the control type Custom"
outside=$(awk -F'|' 'NR == 1 {split($2, w, ",")} NR > 1 {split($4, r, ",");
    if (r[1] < w[1] || r[2] < w[2] || r[1] + r[3] > w[1] + w[3] || r[2] + r[4] > w[2] + w[4] || r[3] <= 0 || r[4] <= 0) print $1}' "$work/tree")
[ -z "$outside" ] || fail "these elements lie outside the window: $outside"
echo "UI Automation shows, in the window at $(awk -F'|' 'NR == 1 {print $2}' "$work/tree"):"
awk -F'|' 'BEGIN {type[50000] = "Button"; type[50003] = "ComboBox"; type[50006] = "Image"; type[50007] = "ListItem"
    type[50008] = "List"} NR > 1 {printf "  %-13s %-9s %-31s %-18s focusable %s\n", $1, type[$2], "\"" $3 "\"", $4, $5}' "$work/tree"

# The focus round the Tab cycle, as UI Automation reports it: one element at a time, on each tab
# stop in turn, and the stops are the focusable elements.
stops=$(awk -F'|' '$4 == 1 {print $1}' "$work/expected")
[ "$(focused)" = cmdClear ] || fail "the window opens with the focus on '$(focused)', not on cmdClear"
xdotool windowfocus "$win"
walked=""
for expected in $(tail -n +2 <<<"$stops") cmdClear; do
    xdotool key Tab
    for _ in $(tries 20); do read_tree; [ "$(focused)" = "$expected" ] && break; sleep 0.1; done
    [ "$(focused)" = "$expected" ] || fail "after Tab the focus is on '$(focused)', not on $expected"
    walked+=" $expected"
done
echo "The focus followed Tab:$walked"
echo "Not checked here, since Wine 10 gives a client no more: the patterns (Invoke, Value, Toggle,"
echo "Selection), the values they give, and focus and property-change events."
echo "1 passed, 0 failed"
