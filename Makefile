# Two commands do all set-up on a fresh Debian 13 or 12 machine, each installing only what it needs:
#   make run    install what is missing, build a Release binary and start the program
#   make test   install what is missing, build, and pass every test (also under ASan and UBSan,
#               under Wine, and for arm64 and s390x under qemu-user); as root or through sudo
# Further:
#   make bench    Release build of the benchmarks (in build-bench), then run them
#   make package  Release build, then a Debian package and its SHA256SUMS in build-release/
#   make windows  Release build for 64-bit Windows in build-windows/: the zip and the installer
#   make package ARCH=arm64   the package for another architecture of Debian (arm64, armhf, i386,
#                             s390x), cross-built, in build-release-<arch>/
#   make test ARCH=arm64      the suite built for that architecture, run under qemu-user
#   make test-arches          the suite for all four (make test runs it for arm64 and s390x)
#   make check    the amd64 unit and widget tests alone, built in build/: the quick loop (installs GoogleTest)
#   make web        the program for the browser: a folder of static files in build-web/
#   make serve-web  serves build-web/ on http://127.0.0.1:8080/ (PORT=N: on port N)

CMAKE_GEN := -G Ninja

# The test builds compile through ccache where it is installed (make test installs it), so that a
# later run, from another checkout too, compiles only what changed. Looked up when a build starts.
CCACHE = $$(command -v ccache >/dev/null && echo -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
# The compiler's messages follow the machine's language, its objects do not: one cache for every language.
export CCACHE_SLOPPINESS := locale
JOBS ?= $(shell nproc)

# The Windows build builds its tests only for `make test`.
WINDOWS_TESTS ?= OFF

# Other architectures of Debian that are built and tested (armel, mips64el, mipsel and ppc64el are
# not yet), and those that make test runs too: another processor and the other byte order.
ARCHES := arm64 armhf i386 s390x
TEST_ARCHES := arm64 s390x

.PHONY: run test check test-arches build-test bench package build-release windows web serve-web clean

# Each command installs what its own purpose needs (scripts/install-deps.sh), and no more.
build-release:
	@./scripts/install-deps.sh $(if $(filter package,$(MAKECMDGOALS)),package,run)
	cmake -S . -B build-release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DVEMMICK_TESTS=OFF -DVEMMICK_BENCH=OFF
	cmake --build build-release -j $(JOBS)

run: build-release
	./build-release/app/vemmick

ifdef ARCH
test: build-test
	./scripts/cross.sh test $(ARCH)
else
# Each step is timed, and the table of them printed at the end (scripts/test-all.sh).
test:
	./scripts/test-all.sh $(JOBS) $(TEST_ARCHES)
endif

# The amd64 unit and widget tests alone, for a quick loop while working: no end-to-end, package,
# Windows, sanitizer or other architecture's tests, and no benchmark; installs GoogleTest where
# it is missing.
check:
	@./scripts/install-deps.sh check
	$(call default-generator,build)
	cmake -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEMMICK_BENCH=OFF
	cmake --build build -j $(JOBS)
	cd build && ctest -j $(JOBS) -E '^(e2e|install)[.]'

# The build machine's own build with its tests, and the benchmarks built: the other architectures'
# builds are compared with it. It takes CMake's default generator on Linux, as a packager's build
# does, named so that a CMAKE_GENERATOR of the machine's does not choose another.
build-test:
	@./scripts/install-deps.sh test
	$(call default-generator,build)
	cmake -S . -B build -G "Unix Makefiles" $(CCACHE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEMMICK_BENCH=ON
	cmake --build build -j $(JOBS)

# A folder that another generator made (Ninja, say) is made anew: CMake keeps a folder's generator.
default-generator = @grep -qsx 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' $(1)/CMakeCache.txt || ! [ -f $(1)/CMakeCache.txt ] \
    || { echo "$(1)/ was made by another generator: making it anew"; rm -rf $(1); }

test-arches: build-test
	for arch in $(ARCHES); do ./scripts/cross.sh test $$arch || exit 1; done

bench:
	@./scripts/install-deps.sh bench
	cmake -S . -B build-bench $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DVEMMICK_TESTS=OFF -DVEMMICK_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	./scripts/run-benchmarks.sh build-bench

ifdef ARCH
package:
	@./scripts/install-deps.sh cross
	./scripts/cross.sh package $(ARCH)
else
package: build-release
	cd build-release && cpack -G DEB && cmake -E sha256sum vemmick_*.deb > SHA256SUMS
endif

windows:
	@./scripts/install-deps.sh windows
	gif=$${XDG_CACHE_HOME:-$$HOME/.cache}/vemmick/giflib-mingw; \
	[ -f $$gif/lib/libgif.a ] || ./scripts/build-giflib.sh windows $$gif; \
	qt=$$(./scripts/qt-prefix.sh windows) && cmake -S . -B build-windows $(CMAKE_GEN) $(if $(filter ON,$(WINDOWS_TESTS)),$(CCACHE)) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
	    -DGIF_INCLUDE_DIR=$$gif/include -DGIF_LIBRARY=$$gif/lib/libgif.a \
	    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
	    -DVEMMICK_BENCH=OFF -DVEMMICK_TESTS=$(WINDOWS_TESTS)
	cmake --build build-windows -j $(JOBS)

# Built in a Debian 13 root with its emscripten (scripts/web.sh), with the Qt for WebAssembly of
# ../shared/qt6-wasm or one built once from Debian's source (scripts/qt-prefix.sh).
web:
	@./scripts/install-deps.sh web
	./scripts/web.sh $(JOBS)

PORT ?= 8080
serve-web:
	@[ -f build-web/index.html ] || { echo "nothing to serve: make web first" >&2; exit 1; }
	@python3 -c "import socket; socket.socket().bind(('127.0.0.1', $(PORT)))" 2>/dev/null \
	    || { echo "port $(PORT) is taken: another server runs there" >&2; exit 1; }
	@echo "serving Vemmick 2 for the browser on http://127.0.0.1:$(PORT)/ (Ctrl+C stops)"
	@cd build-web && exec python3 -m http.server $(PORT) --bind 127.0.0.1 >/dev/null 2>&1

clean:
	rm -rf build build-release build-bench build-sanitize build-windows build-wasm build-web $(foreach a,$(ARCHES),build-$(a) build-release-$(a))
