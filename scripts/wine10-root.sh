#!/usr/bin/env bash
# Makes, once, the Debian 13 root with Wine 10, Xvfb and xdotool in which the Windows release is
# read through UI Automation (tests/windows/uia_wine10.sh), and prints its path.
#   scripts/wine10-root.sh      as root
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${XDG_CACHE_HOME:-$HOME/.cache}/vemmick/debian-13-wine10
if [ ! -e "$root.ready" ]; then
    echo "making the Debian 13 root with Wine 10 in $root (once)" >&2
    started=$(date +%s)
    "$here/debian-root.sh" 13 "$root" wine,wine64,xvfb,xauth,xdotool,unzip minbase >&2
    touch "$root.ready"
    echo "made in $(($(date +%s) - started)) s: $(du -sm "$root" | cut -f1) MB" >&2
fi
echo "$root"
