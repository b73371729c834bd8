# SPDX-License-Identifier: MIT
# Front door: `make run` builds and starts the program, `make test` builds and runs every test.
# Both first install the Debian packages that are missing: `make run` only those that building
# and running the program need, `make test` those and what the tests add.

BUILD      ?= build
RUN_BUILD  ?= build-run
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60

# What building and running the program needs.
RUN_PACKAGES = \
	cmake ninja-build g++ make pkgconf \
	qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6 libgl-dev libxkbcommon-dev \
	libxcb1-dev libdxflib-dev libfontconfig-dev \
	fonts-noto-core fonts-liberation fonts-dejavu-core qt6-wayland qt6-translations-l10n

# What the tests, the sanitizer and fuzz builds, the benchmarks and the package add.
TEST_PACKAGES = \
	libgtest-dev libgmock-dev \
	clang libclang-rt-14-dev \
	xvfb xauth xdotool dbus dbus-x11 at-spi2-core python3-pyatspi \
	desktop-file-utils appstream openbox x11-utils \
	dpkg-dev file lintian man-db poppler-utils \
	python3-ezdxf librsvg2-bin weston

# What cross-building for Windows and testing under wine add: mingw-w64, the sources of dxflib and
# GoogleTest, NSIS and the icon tool; wine with its 32-bit part, which runs the installer's stub.
WINDOWS_PACKAGES = \
	g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
	mingw-w64-x86-64-dev googletest dpkg-dev xz-utils nsis icoutils \
	wine wine64 wine32:i386

WINDOWS_BUILD ?= build-windows

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Installs those of the packages $(1) that are missing, with one update of the package lists.
define install-missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi
endef

.PHONY: all deps run-deps windows-deps configure build run test test-asan fuzz screenshots bench \
	package windows test-windows clean

all: build

run-deps:
	$(call install-missing,$(RUN_PACKAGES))

deps:
	$(call install-missing,$(RUN_PACKAGES) $(TEST_PACKAGES))

# wine's 32-bit part comes from the i386 architecture's packages.
windows-deps: deps
	@dpkg --print-foreign-architectures | grep -qx i386 || $(SUDO) dpkg --add-architecture i386
	$(call install-missing,$(WINDOWS_PACKAGES))

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The program alone, in a build folder of its own without the tests.
$(RUN_BUILD)/build.ninja: | run-deps
	cmake -S . -B $(RUN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF

run: run-deps $(RUN_BUILD)/build.ninja
	cmake --build $(RUN_BUILD) -j $(JOBS) --target gusset
	./$(RUN_BUILD)/ui/app/gusset

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=5

# The same tests under the address and undefined-behaviour sanitizers.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGUSSET_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  ctest --output-on-failure -j $(JOBS) -LE no-sanitizer

# Coverage-guided fuzzing of the angle reader, for a bounded time.
fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DGUSSET_FUZZ=ON -DGUSSET_BUILD_UI=OFF -DBUILD_TESTING=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_read_angle
	mkdir -p $(FUZZ_BUILD)/corpus
	./$(FUZZ_BUILD)/tests/fuzz/fuzz_read_angle -max_total_time=$(FUZZ_SECONDS) \
	  $(FUZZ_BUILD)/corpus tests/fuzz/corpus

screenshots: build
	cmake --build $(BUILD) --target screenshots

bench: build
	cmake --build $(BUILD) --target bench

# The package records its folders' modes as the staging install made them, under the umask.
package: build
	cd $(BUILD) && umask 022 && cpack -G DEB

# The Windows program, its zip and its installer, cross-built; Qt for Windows is kept in
# ~/.cache/gusset (GUSSET_CACHE) for the next build.
windows: windows-deps
	JOBS=$(JOBS) bash cmake/windows/build.sh $(WINDOWS_BUILD)

# The Windows build's tests under wine, and its results against the Linux build's.
test-windows: build windows
	JOBS=$(JOBS) bash tests/windows/run_tests.sh $(WINDOWS_BUILD) $(BUILD)

clean:
	rm -rf $(BUILD) $(RUN_BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WINDOWS_BUILD)
