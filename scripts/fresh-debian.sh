#!/usr/bin/env bash
# Meets `make run` as a newcomer does: makes a fresh Debian root of RELEASE (12 or 13) with
# debootstrap (git, make and ca-certificates added, nothing else; scripts/debian-root.sh), clones
# this checkout into it, runs `make run`'s set-up and its Release build there, and reports the
# packages and disk space that the set-up added and the time each part took. With `web`, it runs
# `make web` instead, with ../shared beside the clone, and asks `make serve-web` for the page; with
# `test`, `make test` beside ../shared, at REVISION (default: the checkout's HEAD), and its time: the
# first run on a fresh machine. Not part of `make test`: it downloads a whole system.
#   scripts/fresh-debian.sh RELEASE [DIR [web|test [REVISION]]]
#       as root; DIR (default /var/tmp/vemmick-fresh-RELEASE) is made anew
# apt's entries are one-line, in sources.list, as Debian's installer writes them; with SOURCES=deb822
# they are in debian.sources, as in Debian's container images.
set -euo pipefail
release=${1:?the Debian release: 12 or 13}
root=${2:-/var/tmp/vemmick-fresh-$release}
checkout=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "error: debootstrap and chroot need root" >&2; exit 1; }

unmount() { for m in root/shared sys dev proc ""; do umount -R "$root/$m" 2>/dev/null || true; done; }
trap unmount EXIT
unmount
seconds() { date +%s; }

start=$(seconds)
"$checkout/scripts/debian-root.sh" "$release" "$root" git,make,ca-certificates
if [ "${SOURCES:-}" = deb822 ]; then
    # deb URI SUITE main, one line a suite: a stanza a URI, as the images have them.
    awk '$1 == "deb" { suites[$2] = suites[$2] (suites[$2] ? " " : "") $3; if (!($2 in seen)) { seen[$2]; order[++n] = $2 } }
        END { for (i = 1; i <= n; i++) printf "%sTypes: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n", (i > 1 ? "\n" : ""), order[i], suites[order[i]] }' \
        "$root/etc/apt/sources.list" >"$root/etc/apt/sources.list.d/debian.sources"
    rm "$root/etc/apt/sources.list"
fi
mount --bind "$root" "$root" # / is a mount on a machine: the browser build's root changes its propagation
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev" # its pts and shm with it: the test's X servers and browser need both
mount --make-rslave "$root/dev" # so that its unmounting never reaches the machine's own
mount -t sysfs sysfs "$root/sys"
git clone -q "$checkout" "$root/root/vemmick"
[ -z "${4:-}" ] || git -C "$root/root/vemmick" checkout -q "$4"
made=$(seconds)

in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 bash -c "$1"; }
packages() { in_root "dpkg-query -W -f='\${Status}\n' | grep -c 'install ok installed'"; }
# The space the packages take as dpkg counts it, in MB.
installed_mb() { in_root "dpkg-query -W -f='\${Installed-Size}\n' | awk '{s += \$1} END {printf \"%d\", s / 1024}'"; }

if [ -n "${3:-}" ]; then
    mkdir -p "$root/root/shared"
    mount --bind "$checkout/../shared" "$root/root/shared"
fi
if [ "${3:-}" = test ]; then
    status=0
    in_root "cd /root/vemmick && make test" >"$root.test.log" 2>&1 || status=$?
    tested=$(seconds)
    echo "fresh Debian $release root made in $((made - start)) s; make test at $(git -C "$checkout" rev-parse --short "${4:-HEAD}")" \
        "took $(((tested - made) / 60)) min $(((tested - made) % 60)) s, status $status ($root.test.log)"
    exit "$status"
fi
if [ "${3:-}" = web ]; then
    in_root "cd /root/vemmick && make web" >"$root.web.log" 2>&1 || { echo "error: make web failed; see $root.web.log" >&2; exit 1; }
    built=$(seconds)
    # On a port free now, in a process group of its own that alone is ended: the root shares the
    # machine's network and processes, and a server of the machine's may be running meanwhile.
    port=$(python3 -c "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); print(s.getsockname()[1])")
    page=$(in_root "cd /root/vemmick && { setsid make serve-web PORT=$port >/dev/null 2>&1 & }
        server=\$!
        python3 -c 'import time, urllib.request
for _ in range(100):
    try: print(urllib.request.urlopen(\"http://127.0.0.1:$port/\").read().decode()); break
    except OSError: time.sleep(0.1)'
        kill -TERM -- -\$server")
    echo "fresh Debian $release root made in $((made - start)) s; make web in $((built - made)) s ($root.web.log)"
    grep -q 'vemmick.js' <<<"$page" || { echo "error: make serve-web served no page" >&2; exit 1; }
    echo "make serve-web served the page"
    exit 0
fi

packages_before=$(packages)
installed_before=$(installed_mb)
in_root "cd /root/vemmick && ./scripts/install-deps.sh run" | tee "$root.install.log"
installed=$(seconds)
packages_after=$(packages)
installed_after=$(installed_mb)
in_root "cd /root/vemmick && make build-release" >"$root.build.log" 2>&1 \
    || { echo "error: the build failed; see $root.build.log" >&2; exit 1; }
built=$(seconds)
[ -x "$root/root/vemmick/build-release/app/vemmick" ] || { echo "error: no program was built" >&2; exit 1; }
version=$(in_root "/root/vemmick/build-release/app/vemmick --version")

echo "fresh Debian $release root: $packages_before packages, $installed_before MB, made in $((made - start)) s"
echo "make run's set-up: $((packages_after - packages_before)) packages, $((installed_after - installed_before)) MB installed, in $((installed - made)) s"
echo "make run's build: $((built - installed)) s, giving '$version', with $(grep -c 'warning:' "$root.build.log" || true) compiler warnings (in $root.build.log)"
