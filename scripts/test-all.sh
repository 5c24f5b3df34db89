#!/usr/bin/env bash
# What make test runs, each step timed (scripts/timed.sh), with the table of where the time went
# at the end: the tools installed, this machine's build and suite, the same under ASan and UBSan
# (without the package's checks, which sanitizers have nothing to find in), the Windows build and
# its suite under Wine, the browser build and its suite in Chromium, Firefox and WebKit, and the
# suites of the other architectures that it tests under qemu-user.
#   scripts/test-all.sh JOBS ARCH...     ARCH: one or more
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$1
shift
timed=./scripts/timed.sh
$timed --reset
$timed "installing what is missing" ./scripts/install-deps.sh test

# The Debian roots for the Windows screen-reader test and the other architectures are made beside
# the builds: debootstrap and apt mostly wait for the network and the disk, the builds for the
# processors. Each is made once and kept.
# Each runs in a process group of its own (setsid), so that a failed step ends it with all its
# children: one left running would write on into a root that the next run makes anew.
roots_log=$(mktemp) web_log=$(mktemp) cross_log=$(mktemp) browsers_log=$(mktemp)
declare -A beside=()
stop_beside() {
    for group in "${!beside[@]}"; do kill -TERM -- "-$group" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -f "$roots_log" "$web_log" "$cross_log" "$browsers_log"
}
trap stop_beside EXIT
setsid $timed "* the Debian roots, if not made yet" sh -c './scripts/wine10-root.sh && ./scripts/cross-root.sh "$@"' roots "$@" \
    >"$roots_log" 2>&1 &
roots=$!
beside[$roots]=1
setsid $timed "* web: its Debian 13 root, if not made yet" ./scripts/web-root.sh >"$web_log" 2>&1 &
web_root=$!
beside[$web_root]=1

$timed "amd64: build" make --no-print-directory build-test
$timed "amd64: suite" ./scripts/ctest-all.sh build "$jobs"
$timed "sanitizers: build" sh -c "cmake -S . -B build-sanitize -G Ninja $(command -v ccache >/dev/null && echo \
    -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache) -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG='-g -O1' -DVEMMICK_SANITIZE=ON -DVEMMICK_BENCH=OFF && cmake --build build-sanitize -j $jobs"
$timed "sanitizers: suite" ./scripts/ctest-all.sh build-sanitize "$jobs" -E '^(install|translations)[.]'
$timed "windows: build" make --no-print-directory windows WINDOWS_TESTS=ON
wait "$roots" || { cat "$roots_log" >&2; $timed --table; exit 1; }
unset "beside[$roots]" # ended: its group's id may be another's now
# The browser build; its suite, in three engines checked against this machine's simulation, runs
# beside the Windows suite.
wait "$web_root" || { cat "$web_log" >&2; $timed --table; exit 1; }
unset "beside[$web_root]"
$timed "web: build" ./scripts/web.sh "$jobs"
setsid $timed "* web: suite in Chromium, Firefox and WebKit" /usr/bin/python3 tests/web/browser_test.py build-web \
    build/tests/e2e/e2e_check build/design-points.sh >"$browsers_log" 2>&1 &
browsers=$!
beside[$browsers]=1

# The first other architecture's build and suite run beside the Windows suite too, a step behind
# it for the processors: each suite mostly waits, for its emulator, its browser or its windows.
first=$1
shift
setsid nice -n 5 $timed "* $first: build and suite under qemu-user" ./scripts/cross.sh test "$first" >"$cross_log" 2>&1 &
cross=$!
beside[$cross]=1
status=0
$timed "windows: suite under Wine" ./scripts/ctest-all.sh build-windows "$jobs" || status=1
wait "$browsers" || status=1
unset "beside[$browsers]"
cat "$browsers_log"
wait "$cross" || status=1
unset "beside[$cross]"
cat "$cross_log"
[ "$status" -eq 0 ] || { $timed --table; exit 1; }
for arch in "$@"; do
    $timed "$arch: build and suite under qemu-user" ./scripts/cross.sh test "$arch"
done
$timed --table
