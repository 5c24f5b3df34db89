#!/usr/bin/env bash
# Prints the folder of the Qt that a build for another platform uses:
#   scripts/qt-prefix.sh windows   QT_MINGW_PREFIX when set, else ../shared/qt6-mingw beside the
#                                  checkout, else a copy built once (about 15 minutes) into the
#                                  user's cache by scripts/build-qt-mingw.sh
#   scripts/qt-prefix.sh web       the same with QT_WASM_PREFIX, ../shared/qt6-wasm and
#                                  scripts/build-qt-wasm.sh (10 to 35 minutes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/vemmick
case ${1:-} in
windows) given=${QT_MINGW_PREFIX:-} shared=qt6-mingw kept=qt6-mingw-6.4.2 builder=build-qt-mingw.sh what="Qt for Windows" ;;
web) given=${QT_WASM_PREFIX:-} shared=qt6-wasm kept=qt6-wasm-6.8.2 builder=build-qt-wasm.sh what="Qt for WebAssembly" ;;
*) echo "usage: $0 windows|web" >&2; exit 2 ;;
esac
usable() { [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ]; }

if [ -n "$given" ]; then
    usable "$given" || { echo "$given holds no $what" >&2; exit 1; }
    echo "$given"
    exit 0
fi
for candidate in "$root/../shared/$shared" "$cache/$kept"; do
    if usable "$candidate"; then
        (cd "$candidate" && pwd -P)
        exit 0
    fi
done
echo "No $what found; building one into $candidate" >&2
"$root/scripts/$builder" "$candidate" >&2
echo "$candidate"
