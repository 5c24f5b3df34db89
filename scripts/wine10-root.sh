#!/usr/bin/env bash
# Makes, once, the Debian 13 root with Wine 10, Xvfb and xdotool in which the Windows release is
# read through UI Automation (tests/windows/uia_wine10.sh), and prints its path.
#   scripts/wine10-root.sh      as root
set -euo pipefail
exec "$(dirname "$0")/debian-root.sh" --kept debian-13-wine10 13 wine,wine64,xvfb,xauth,xdotool,unzip minbase
