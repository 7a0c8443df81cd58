# The front door: every command of the README goes through here. Each target installs what it
# needs, configures a build folder only when it must, and prints one line for each phase; a
# phase that fails shows its whole output.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= $(BUILD_DIR)/windows
SANITIZE_BUILD_DIR ?= $(BUILD_DIR)/sanitize
RELEASE_BUILD_DIR ?= $(BUILD_DIR)/release
WINDOWS_RELEASE_BUILD_DIR ?= $(BUILD_DIR)/windows-release
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
export JOBS

MAKEFLAGS += --no-print-directory
# The phases of a target follow one another; each runs its own work in parallel.
.NOTPARALLEL:

STEP = scripts/step
CONFIGURE = scripts/configure
TOOLCHAIN = -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake
TEST_RESULTS = $(BUILD_DIR)/test-results

# The executable's name is set once, in CMakeLists.txt, which leaves it in each build folder;
# it is read when a recipe runs, after the build.
EXECUTABLE = $(shell cat "$(BUILD_DIR)/executable-name")
DEMO_DIR := $(BUILD_DIR)/demo-game
# Without a desktop session (a bare X server, xvfb-run) nothing gives the program the runtime
# folder Qt expects; as a session would, the user gets one of their own, open to nobody else.
RUNTIME_DIR := $(BUILD_DIR)/runtime

.PHONY: all build windows run display install check-game-dir test test-start test-native \
        test-dist test-windows test-sanitize lint bench dist dist-check dist-bare-root clean

all: build
	@echo "The program: $(BUILD_DIR)/$(EXECUTABLE); make run starts it in a demonstration game folder"

# The program alone: neither the tests nor the benchmarks, nor what they need.
build:
	@scripts/install-deps run
	@$(CONFIGURE) "configuring the program" $(BUILD_DIR) -- -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	@$(STEP) $(BUILD_DIR)/logs/build.log "building the program" \
	    cmake --build $(BUILD_DIR) -j $(JOBS) --target plimosound

# The program for Windows, cross-compiled with MinGW: it needs no wine.
windows:
	@scripts/install-deps windows
	@$(CONFIGURE) "configuring the program for Windows" $(WINDOWS_BUILD_DIR) \
	    $(TOOLCHAIN) -- -DCMAKE_BUILD_TYPE=Release
	@$(STEP) $(WINDOWS_BUILD_DIR)/logs/build.log "building the program for Windows" \
	    cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS) --target plimosound_windows
	@echo "The program for Windows: $(WINDOWS_BUILD_DIR)/$$(cat $(WINDOWS_BUILD_DIR)/executable-name).exe"

# The game folder and FORCE reach the shell as data, never as part of a command.
export PLIMO_GAME_DIR := $(value GAME_DIR)
export PLIMO_FORCE := $(value FORCE)

# A demonstration game folder with a full and a plimo-only sound set, laid out only when it is
# not there yet, so that its arrangement survives from one run to the next. The window keeps
# the terminal until it is closed; a window of an earlier run may stay open beside it.
run: display build
	@if [ ! -d "$(DEMO_DIR)" ]; then \
	    mkdir -p "$(DEMO_DIR)/sound" "$(DEMO_DIR)/sound1" && \
	    echo "The full sound set of the demonstration game" > "$(DEMO_DIR)/sound/set.txt" && \
	    echo "Only the plimo sound" > "$(DEMO_DIR)/sound1/set.txt" && \
	    echo "Laid out a demonstration game folder in $(DEMO_DIR)"; \
	fi
	@scripts/place-program "$(BUILD_DIR)/$(EXECUTABLE)" "$(DEMO_DIR)"
	@echo "Running $(DEMO_DIR)/$(EXECUTABLE); close its window to end"
	@if [ -z "$${XDG_RUNTIME_DIR:-}" ]; then \
	    mkdir -p "$(RUNTIME_DIR)" && chmod 0700 "$(RUNTIME_DIR)" && \
	    export XDG_RUNTIME_DIR="$(abspath $(RUNTIME_DIR))"; \
	fi && \
	cd "$(DEMO_DIR)" && "./$(EXECUTABLE)"

display:
	@if [ "$$(uname -s)" = Linux ] && [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "make run: the program needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set); to try it on a virtual screen, install the packages xvfb and xauth and run: xvfb-run -a make run" >&2; \
	    exit 1; \
	fi

# The copy that goes into a game is stripped: the debugging information stays in the build.
install: check-game-dir build
	@mkdir -p "$(BUILD_DIR)/stripped"
	@strip --strip-unneeded -o "$(BUILD_DIR)/stripped/$(EXECUTABLE)" "$(BUILD_DIR)/$(EXECUTABLE)"
	@scripts/place-program "$(BUILD_DIR)/stripped/$(EXECUTABLE)" "$$PLIMO_GAME_DIR"
	@printf 'Installed %s into %s\n' "$(EXECUTABLE)" "$$PLIMO_GAME_DIR"

check-game-dir:
	@scripts/check-game-folder "$$PLIMO_GAME_DIR"

# Three test trees: the Linux program, the Windows program under wine, and the unit and stress
# tests again with AddressSanitizer and UndefinedBehaviorSanitizer. The last lines are the
# result.
test: test-start test-dist test-native test-windows test-sanitize
	@scripts/test-summary $(TEST_RESULTS)

test-start:
	@rm -rf $(TEST_RESULTS) && mkdir -p $(TEST_RESULTS) && date +%s > $(TEST_RESULTS)/started

test-native:
	@scripts/install-deps test
	@$(CONFIGURE) "configuring the Linux build with its tests" $(BUILD_DIR) \
	    -DPLIMO_BUILD_TESTS=ON -- -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	@$(STEP) $(BUILD_DIR)/logs/build.log "building the Linux program and its tests" \
	    cmake --build $(BUILD_DIR) -j $(JOBS)
	@scripts/run-tests Linux $(BUILD_DIR) $(TEST_RESULTS)

test-windows:
	@scripts/install-deps test
	@$(CONFIGURE) "configuring the Windows build with its tests" $(WINDOWS_BUILD_DIR) \
	    -DPLIMO_BUILD_TESTS=ON $(TOOLCHAIN) -- -DCMAKE_BUILD_TYPE=Release
	@$(STEP) $(WINDOWS_BUILD_DIR)/logs/build.log "building the Windows program and its tests" \
	    cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	@scripts/run-tests "Windows (wine)" $(WINDOWS_BUILD_DIR) $(TEST_RESULTS)

test-sanitize:
	@scripts/install-deps test
	@$(CONFIGURE) "configuring the sanitizer build" $(SANITIZE_BUILD_DIR) \
	    -DPLIMO_BUILD_TESTS=ON -DPLIMO_SANITIZE=ON -- -DCMAKE_BUILD_TYPE=Debug
	@$(STEP) $(SANITIZE_BUILD_DIR)/logs/build.log "building the sanitizer build" \
	    cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)
	@scripts/run-tests "sanitizers" $(SANITIZE_BUILD_DIR) $(TEST_RESULTS) -L 'unit|stress'

# Both builds with everything they compile, the benchmarks included, so that every source is
# looked at.
lint:
	@scripts/install-deps lint
	@$(CONFIGURE) "configuring the Linux build for lint" $(BUILD_DIR) \
	    -DPLIMO_BUILD_TESTS=ON -DPLIMO_BUILD_BENCHMARKS=ON -- -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	@$(STEP) $(BUILD_DIR)/logs/build.log "building the Linux build for lint" \
	    cmake --build $(BUILD_DIR) -j $(JOBS)
	@$(CONFIGURE) "configuring the Windows build for lint" $(WINDOWS_BUILD_DIR) \
	    -DPLIMO_BUILD_TESTS=ON -DPLIMO_BUILD_BENCHMARKS=ON $(TOOLCHAIN) -- -DCMAKE_BUILD_TYPE=Release
	@$(STEP) $(WINDOWS_BUILD_DIR)/logs/build.log "building the Windows build for lint" \
	    cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	@scripts/lint $(BUILD_DIR) $(WINDOWS_BUILD_DIR)

# What players download, built from the commit rather than the working tree: make dist
# refuses a tree with uncommitted changes to tracked files, which would not be in it. The
# tests check the archives of the commit, and say when changes were left out of them, so that
# make test runs on work in progress.
DIST_DIR ?= dist
dist:
	@scripts/install-deps dist
	@$(STEP) $(BUILD_DIR)/logs/dist.log "making the release archives of $$(git rev-parse --short HEAD)" \
	    scripts/make-dist $(BUILD_DIR)/dist-work $(DIST_DIR)
	@grep ' MB' $(BUILD_DIR)/logs/dist.log | sed 's/^/  /'
	@sed 's/^/  /' $(DIST_DIR)/SHA256SUMS

test-dist:
	@scripts/install-deps dist
	@$(STEP) $(BUILD_DIR)/logs/dist.log "making the release archives of $$(git rev-parse --short HEAD) for the tests" \
	    scripts/make-dist --leave-out-uncommitted $(BUILD_DIR)/dist-work $(DIST_DIR)
	@if [ -n "$$(git status --porcelain --untracked-files=no)" ]; then \
	    echo "  the archives are of the commit $$(git rev-parse --short HEAD): the uncommitted changes to tracked files are not in them"; \
	fi

# The release built a second time, in another folder and later, must be the same bytes.
dist-check: dist
	@$(STEP) $(BUILD_DIR)/logs/dist-check.log "making the release again, elsewhere" \
	    scripts/make-dist "$(BUILD_DIR)/dist-check/second build ü" $(BUILD_DIR)/dist-check/dist
	@scripts/compare-dist $(DIST_DIR) $(BUILD_DIR)/dist-check/dist

# The Linux archive unpacked into a bare Debian 12 root that has no Qt and no X libraries but
# the X server's: it must start, show its window and switch a game folder. Needs root; slow,
# so not part of make test.
dist-bare-root: dist
	@scripts/install-deps test bare
	@$(CONFIGURE) "configuring the Linux build with its tests" $(BUILD_DIR) \
	    -DPLIMO_BUILD_TESTS=ON -- -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	@$(STEP) $(BUILD_DIR)/logs/build.log "building the tool that says where the buttons are" \
	    cmake --build $(BUILD_DIR) -j $(JOBS) --target window_layout
	@scripts/try-fresh-debian --release $(DIST_DIR) $(BUILD_DIR)/tests/e2e/window_layout \
	    $(BUILD_DIR)/bare-root

# Speed, processor, memory and system-call figures, each against an anchor of the same run.
bench:
	@scripts/install-deps bench
	@$(CONFIGURE) "configuring the Linux benchmarks" $(RELEASE_BUILD_DIR) \
	    -DPLIMO_BUILD_BENCHMARKS=ON -- -DCMAKE_BUILD_TYPE=Release
	@$(STEP) $(RELEASE_BUILD_DIR)/logs/build.log "building the Linux benchmarks" \
	    cmake --build $(RELEASE_BUILD_DIR) -j $(JOBS) --target plimosound firstframe \
	    labelwindow controlswindow pixmapscroller scroll_bench switch_bench
	@$(CONFIGURE) "configuring the Windows benchmarks" $(WINDOWS_RELEASE_BUILD_DIR) \
	    -DPLIMO_BUILD_BENCHMARKS=ON $(TOOLCHAIN) -- -DCMAKE_BUILD_TYPE=Release
	@$(STEP) $(WINDOWS_RELEASE_BUILD_DIR)/logs/build.log "building the Windows benchmarks" \
	    cmake --build $(WINDOWS_RELEASE_BUILD_DIR) -j $(JOBS) --target plimosound_windows \
	    barewindow_win32 themedwindow_win32 minimise_win32
	@bench/run-benchmarks $(RELEASE_BUILD_DIR) $(WINDOWS_RELEASE_BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(DIST_DIR)
