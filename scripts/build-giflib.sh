#!/usr/bin/env bash
# Builds giflib into PREFIX (include/gif_lib.h, lib/libgif.a) for a platform that has no Debian
# package of it: 64-bit Windows with MinGW-w64, or the browser with emscripten in the Debian 13
# root of the browser build. From Debian's own giflib source package with Debian's fixes, so that
# every build encodes GIF files with the same library. A few seconds. Needs the packages that
# `scripts/install-deps.sh windows` (or `web`) installs, and root (or sudo) once to add a deb-src
# entry when apt has none.
#   scripts/build-giflib.sh windows PREFIX
#   scripts/build-giflib.sh web PREFIX QT_DIR     QT_DIR: the Qt for WebAssembly (the root's mounts)
set -euo pipefail
target=$1
prefix=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
case $target in
windows) compile=(x86_64-w64-mingw32-gcc-posix -O2) archive=(x86_64-w64-mingw32-ar) ;;
web) compile=("$here/in-web-root.sh" "$3" emcc -Oz) archive=("$here/in-web-root.sh" "$3" emar) ;;
*) echo "error: target windows or web, not '$target'" >&2; exit 2 ;;
esac
# Beside PREFIX, where the browser build's root sees it too.
mkdir -p "$(dirname "$prefix")"
work=$(mktemp -d "$(dirname "$prefix")/giflib-$target.XXXXXX")
trap 'rm -rf "$work"' EXIT
say() { echo "build-giflib: $*" >&2; }

source "$here/debian-source.sh"

cd "$work"
say "fetching Debian's giflib source"
debian_source giflib
dpkg-source --no-check -x giflib_*.dsc src >/dev/null
cd src
# The library's own sources, as its Makefile lists them; the tools are not needed.
sources=(dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c openbsd-reallocarray.c quantize.c)
objects=()
for source in "${sources[@]}"; do
    [ -f "$source" ] || continue
    "${compile[@]}" -Wall -c "$PWD/$source" -o "$PWD/${source%.c}.o"
    objects+=("$PWD/${source%.c}.o")
done
mkdir -p "$prefix/include" "$prefix/lib" "$prefix/share/licenses/giflib"
rm -f "$prefix/lib/libgif.a"
"${archive[@]}" rcs "$prefix/lib/libgif.a" "${objects[@]}"
cp gif_lib.h "$prefix/include/"
cp COPYING "$prefix/share/licenses/giflib/COPYING"
say "giflib for $target in $prefix"
