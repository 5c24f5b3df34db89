#!/usr/bin/env bash
# Vemmick 2 for another architecture of Debian: built in the cross root (scripts/cross-root.sh) by
# its cross compiler, then packed or tested. The tests run on this machine, each program of the
# architecture under qemu-user (scripts/binfmt.sh) with its libraries from the root.
#   scripts/cross.sh package ARCH    build-release-ARCH/vemmick_<version>_ARCH.deb and its SHA256SUMS
#   scripts/cross.sh test ARCH       build-ARCH with its tests and its package, then its suite (but for
#                                    what needs amd64), the package installed into a fresh root of ARCH
# as root (chroot, mounts, binfmt_misc); ARCH: arm64, armhf, i386 or s390x. JOBS: parallel jobs.
set -euo pipefail
action=$1 arch=$2 jobs=${JOBS:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "error: $0 needs root (chroot, mounts, binfmt_misc)" >&2; exit 1; }
root=$("$here/cross-root.sh" "$arch")
"$here/binfmt.sh" on "$arch"

mounts=()
unmount() { for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" 2>/dev/null || true; done; }
# The machine keeps the handlers it had; one registered for this run goes (i386 runs natively again).
trap 'unmount; "$here/binfmt.sh" off "$arch"' EXIT
for dir in /proc /dev "$checkout"; do
    mkdir -p "$root$dir"
    mount --bind "$dir" "$root$dir"
    mounts+=("$root$dir")
done
in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        CCACHE_BASEDIR="$checkout" CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=locale "$@"
}
# Through the root's ccache, kept with the root: a later run compiles only what changed.
configure() { # DIR OPTIONS...
    in_root cmake -S "$checkout" -B "$checkout/$1" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEMMICK_BENCH=OFF \
        -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        -DVEMMICK_ARCH="$arch" -DCMAKE_TOOLCHAIN_FILE="$checkout/scripts/cross-toolchain.cmake" "${@:2}"
    in_root cmake --build "$checkout/$1" -j "$jobs"
}
pack() { # DIR
    in_root sh -c "cd '$checkout/$1' && rm -f vemmick_*.deb && cpack -G DEB >/dev/null && cmake -E sha256sum vemmick_*.deb >SHA256SUMS"
}

if [ "$action" = package ]; then
    configure "build-release-$arch" -DVEMMICK_TESTS=OFF
    pack "build-release-$arch"
    cat "$checkout/build-release-$arch/SHA256SUMS"
    exit 0
fi

# One Release build with its tests: its package is the one the suite installs, and the suite
# compares what the architecture saves with what this machine's build saves.
cmake --build "$checkout/build" --target keepfiles >/dev/null
configure "build-$arch" -DVEMMICK_REFERENCE_BUILD="$checkout/build"
pack "build-$arch"
started=$(date +%s)
# Qt passes its shared-memory images to the X server as file descriptors, which qemu-user for s390x
# cannot: the window is drawn over the X connection instead there.
[ "$arch" != s390x ] || export QT_XCB_NO_MITSHM=1
# qemu finds the root's files where a program asks for its own; Qt's plugins it is told of. The
# scripted tests wait that many times longer for a program that runs so many times slower, as
# their time limits allow (tests/CMakeLists.txt).
export VEMMICK_PATIENCE=8
export QEMU_LD_PREFIX=$root
export QT_PLUGIN_PATH=$root/usr/lib/$(in_root dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)/qt6/plugins
"$here/ctest-all.sh" "$checkout/build-$arch" "$jobs"
echo "$arch: the suite took $(($(date +%s) - started)) s under qemu-user"
