#!/usr/bin/env bash
# Prints the folder of the Qt for WebAssembly that the browser build uses: QT_WASM_PREFIX when
# set, else ../shared/qt6-wasm beside the checkout when present, else a copy built once (10 to 35
# minutes) into the user's cache by scripts/build-qt-wasm.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usable() { [ -f "$1/lib/cmake/Qt6/qt.toolchain.cmake" ] && [ -x "$1/bin/qt-cmake" ]; }

if [ -n "${QT_WASM_PREFIX:-}" ]; then
    usable "$QT_WASM_PREFIX" || { echo "QT_WASM_PREFIX=$QT_WASM_PREFIX holds no Qt for WebAssembly" >&2; exit 1; }
    echo "$QT_WASM_PREFIX"
    exit 0
fi
for candidate in "$root/../shared/qt6-wasm" "${XDG_CACHE_HOME:-$HOME/.cache}/vemmick/qt6-wasm-6.8.2"; do
    if usable "$candidate"; then
        (cd "$candidate" && pwd)
        exit 0
    fi
done
echo "No Qt for WebAssembly found; building one into $candidate" >&2
"$root/scripts/build-qt-wasm.sh" "$candidate" >&2
echo "$candidate"
