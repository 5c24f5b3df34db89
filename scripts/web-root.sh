#!/usr/bin/env bash
# Makes, once, the Debian 13 root in which the browser build is compiled: Debian 13's emscripten
# (Debian 12's is too old for Qt 6.8) and the host tools of the same Qt (moc, rcc, uic, lrelease)
# with Qt's own translations, CMake and Ninja. Prints its path.
#   scripts/web-root.sh      as root
set -euo pipefail
root=$("$(dirname "$0")/debian-root.sh" --kept debian-13-web 13 \
    emscripten,qt6-base-dev,qt6-base-dev-tools,qt6-l10n-tools,qt6-tools-dev,qt6-translations-l10n,cmake,ninja-build,make,xz-utils minbase)
# Qt's CMake looks for an emsdk: a folder whose .emscripten names emscripten's own. Debian has
# none, so this one points at Debian's.
if [ ! -e "$root/opt/emsdk/.emscripten" ]; then
    mkdir -p "$root/opt/emsdk/upstream"
    ln -sfn /usr/share/emscripten "$root/opt/emsdk/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$root/opt/emsdk/.emscripten"
fi
echo "$root"
