#!/usr/bin/env bash
# Runs COMMAND in the Debian 13 root of the browser build (scripts/web-root.sh), as root, with the
# checkout, the Qt for WebAssembly it builds with and the project's cache (giflib for the browser)
# at the same paths as outside. The mounts live in a mount namespace of the command's own: they go
# when it ends, however it ends. The build's own tools, which run while it builds (the icon
# painter), take the root's compiler. ccache's settings pass through.
#   scripts/in-web-root.sh QT_DIR COMMAND...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(dirname "$here")
qt=$(realpath "$1")
shift
root=$("$here/web-root.sh")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/vemmick
exec unshare --mount --propagation private /usr/bin/env bash -c '
    set -e
    root=$1 checkout=$2 qt=$3 cache=$4
    shift 4
    for dir in "$checkout" "$qt" "$cache"; do
        mkdir -p "$root$dir"
        mount --bind "$dir" "$root$dir"
    done
    mount -t proc proc "$root/proc"
    cd "$checkout"
    exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 EMSDK=/opt/emsdk CXX=clang++-19 \
        ${CCACHE_DIR:+CCACHE_DIR="$CCACHE_DIR" CCACHE_BASEDIR="$CCACHE_BASEDIR" CCACHE_NOHASHDIR=1} \
        bash -c "cd \"\$0\" && exec \"\$@\"" "$checkout" "$@"' web-root "$root" "$checkout" "$qt" "$cache" "$@"
