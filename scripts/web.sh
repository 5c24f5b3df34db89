#!/usr/bin/env bash
# Builds the program for the browser: the CMake build in build-wasm/, in the Debian 13 root of the
# browser build, and the folder of static files it makes in build-web/. Needs root (the root's
# chroot and mounts) and the packages that `scripts/install-deps.sh web` installs.
#   scripts/web.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
qt=$(./scripts/qt-prefix.sh web)
gif=${XDG_CACHE_HOME:-$HOME/.cache}/vemmick/giflib-web
[ -f "$gif/lib/libgif.a" ] || ./scripts/build-giflib.sh web "$gif" "$qt"
# A build folder made with another Qt starts over.
[ ! -f build-wasm/CMakeCache.txt ] || grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" build-wasm/CMakeCache.txt || rm -rf build-wasm
# Compiled through the root's ccache, its cache kept beside the root's: a second build compiles
# only what changed.
export CCACHE_DIR=${XDG_CACHE_HOME:-$HOME/.cache}/vemmick/ccache-web CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
./scripts/in-web-root.sh "$qt" "$qt/bin/qt-cmake" -S . -B build-wasm -G Ninja -Wno-dev -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DCMAKE_BUILD_TYPE=Release -DVEMMICK_TESTS=OFF -DVEMMICK_BENCH=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DGIF_INCLUDE_DIR="$gif/include" -DGIF_LIBRARY="$gif/lib/libgif.a" -DVEMMICK_WEB_DIR="$PWD/build-web" >/dev/null
./scripts/in-web-root.sh "$qt" cmake --build build-wasm -j "$jobs"
echo "the browser's folder: $PWD/build-web ($(du -sh build-web | cut -f1)); make serve-web serves it"
