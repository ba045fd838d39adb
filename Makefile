# The two everyday commands are `make run` and `make test`; both install what is missing first.
BUILD          ?= build
BENCH_BUILD    = build-bench
SANITIZE_BUILD = build-sanitize
WINDOWS_BUILD  = build-windows
# The Debian packages and their checks, each in a folder of its own (see the README's Installing).
DEB_BUILD      = build-deb
DEB_SOURCE     = build-deb-source
DEB_CHROOT     = build-deb-chroot
DEB_REPROTEST  = build-deb-reprotest
BUILDTYPE      ?= RelWithDebInfo
# .ci/run builds with warnings as errors; a local build only shows them.
WERROR         ?= OFF
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=$(BUILDTYPE) -DKAZETORI_WERROR=$(WERROR)

.PHONY: all deps configure build run test bench budgets check-budgets format check-format deb deb-source \
	check-package check-package-chroot check-package-reproducible check-sanitizers windows windows-test clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: deps
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    echo "make run: kazetori needs a desktop session (no DISPLAY or WAYLAND_DISPLAY); try: xvfb-run make run" >&2; \
	    exit 1; \
	fi
	@$(MAKE) --no-print-directory configure
	@cmake --build $(BUILD) --target kazetori
	@./$(BUILD)/src/kazetori

test: build
	@cd $(BUILD) && ctest --output-on-failure --timeout 120

# The Debian source package and the binary package built from it by dpkg-buildpackage, tests included, from a
# clean copy of the working tree; everything lands in build-deb/.
deb: deps
	@bash scripts/install-deps.sh --package-checks
	@nice bash scripts/debian-package.sh $(DEB_BUILD)

# The packages as a packager checks them before an upload: lintian, blhc and hardening-check; then the
# autopkgtests against the package installed in a minimal chroot made from this machine's apt sources.
check-package: deb
	@bash tests/package_check.sh $(DEB_BUILD)
	@bash scripts/debian-chroot.sh autopkgtest $(DEB_BUILD)/autopkgtest $(DEB_BUILD)/kazetori_*.changes

# The source package built in a clean chroot holding only build-essential and its Build-Depends, with its tests,
# as a Debian build daemon builds it. Whether its packages are the very bytes of make deb's is told, not judged:
# this machine's packages may be older or newer than the archive's.
check-package-chroot: deb-source
	@nice bash scripts/debian-chroot.sh build $(DEB_CHROOT) $(DEB_SOURCE)/kazetori_*.dsc
	@for deb in $(DEB_CHROOT)/*.deb; do \
	    [ -f $(DEB_BUILD)/$${deb##*/} ] || continue; \
	    if cmp -s $$deb $(DEB_BUILD)/$${deb##*/}; then echo "$${deb##*/}: the same bytes as $(DEB_BUILD)'s"; \
	    else echo "$${deb##*/}: not the same bytes as $(DEB_BUILD)'s"; fi; \
	done

# Two builds of the source package under reprotest, in a clean chroot, giving byte-identical packages.
check-package-reproducible: deb-source
	@nice bash scripts/debian-chroot.sh reprotest $(DEB_REPROTEST) $(DEB_SOURCE)/kazetori_*.dsc

# The source package alone, for the chroots to build.
deb-source:
	@bash scripts/install-deps.sh --package-checks
	@bash scripts/debian-package.sh --source $(DEB_SOURCE)

# Medians of repeated runs, offscreen, from an optimised build.
bench: deps
	@cmake -S . -B $(BENCH_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) --target kazetori_bench
	@QT_QPA_PLATFORM=offscreen ./$(BENCH_BUILD)/bench/kazetori_bench --benchmark_repetitions=9 \
	    --benchmark_display_aggregates_only=true $(BENCH_ARGS) | grep -v -e '_mean' -e '_stddev' -e '_cv'

# Start-up to the window mapped and to its first painted frame, and peak memory, against a bare Qt window
# and a floor window showing the same texts, under Xvfb with a session bus; and the Command24 click.
budgets: deps
	@cmake -S . -B $(BENCH_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) --target kazetori kazetori_bench click_instructions click_heap bare_window floor_window \
	    time_to_window
	@bash bench/budgets.sh $(BENCH_BUILD)

# The budgets held on steady measures alone, the same however busy the machine: the instructions to the first
# paint against the floor window and of a Command24 click, and the heap in use under thousands of clicks. CI
# runs it.
check-budgets: deps
	@cmake -S . -B $(BENCH_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
	@cmake --build $(BENCH_BUILD) --target kazetori click_instructions click_heap bare_window floor_window
	@bash bench/steady_budgets.sh $(BENCH_BUILD)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of its own.
check-sanitizers: deps
	@cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Debug -DKAZETORI_SANITIZE=ON -DKAZETORI_BENCH=OFF >/dev/null
	@cmake --build $(SANITIZE_BUILD)
	@cd $(SANITIZE_BUILD) && \
	    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$(CURDIR)/tests/sanitizers/ubsan.supp \
	    ctest --output-on-failure --timeout 120

# kazetori.exe, kazetori-<version>-win64.zip, kazetori-<version>-setup.exe and their SHA256SUMS in
# build-windows/, cross-built against a static Qt and ICU built once from Debian's sources (half an hour the
# first time, see the README).
windows:
	@bash scripts/windows-build.sh $(WINDOWS_BUILD)

# The Qt Test suite of the Windows build under Wine, offscreen; then kazetori.exe under Wine on Xvfb at four
# scales and beside planted DLLs, and the installer installing, starting and uninstalling the program, each in
# a fresh Wine prefix; last, a second build from a second clone, which must give the same bytes.
windows-test: windows
	@bash tests/windows_check.sh $(WINDOWS_BUILD)
	@bash tests/windows_reproducible.sh $(WINDOWS_BUILD)

format: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, listing what differs, when a source file is not formatted as .clang-format says.
check-format: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	@rm -rf $(BUILD) $(BENCH_BUILD) $(SANITIZE_BUILD) $(WINDOWS_BUILD) $(DEB_BUILD) $(DEB_SOURCE) $(DEB_CHROOT) $(DEB_REPROTEST)
