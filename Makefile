# The front door: every command of the README goes through here.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= $(BUILD_DIR)/windows
SANITIZE_BUILD_DIR ?= $(BUILD_DIR)/sanitize
RELEASE_BUILD_DIR ?= $(BUILD_DIR)/release
WINDOWS_RELEASE_BUILD_DIR ?= $(BUILD_DIR)/windows-release
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

CTEST = ctest --output-on-failure -j $(JOBS) --test-dir

# The executable's name is set once, in CMakeLists.txt.
EXECUTABLE := $(shell sed -n 's/^set(PLIMO_EXECUTABLE_NAME "\(.*\)")$$/\1/p' CMakeLists.txt)
DEMO_DIR := $(BUILD_DIR)/demo-game

# Every C++ file of the project, committed or not; those for another system are left to its
# build.
CXX_FILES = $(shell git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
OTHER_SYSTEMS = %_windows.cpp %_win32.cpp %_macos.cpp switching/windowserrorcategory.cpp \
    switching/windowsstrings.cpp win32/%
TIDY_FILES = $(filter-out %.h $(OTHER_SYSTEMS),$(CXX_FILES))
WINDOWS_TIDY_FILES = $(filter %_windows.cpp %_win32.cpp switching/windowserrorcategory.cpp \
    switching/windowsstrings.cpp win32/%.cpp,$(CXX_FILES))
# clang reads the Windows build's commands with MinGW's own C++ library.
MINGW_GCC_DIR = $(shell dirname "$$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name 2>/dev/null)")
WINDOWS_TIDY_ARGS = --extra-arg=--target=x86_64-w64-mingw32 --extra-arg=-nostdinc++ \
    $(foreach dir,include/c++ include/c++/x86_64-w64-mingw32 include/c++/backward,\
        --extra-arg=-isystem$(MINGW_GCC_DIR)/$(dir))

.PHONY: all deps-run deps-test build build-windows windows run display install check-game-dir \
        test test-native test-windows test-sanitize lint bench clean

all: build

deps-run:
	scripts/install-deps run

deps-test:
	scripts/install-deps test

build: deps-run
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program for Windows with its tests, cross-compiled with MinGW; the tests run under wine.
build-windows: deps-test
	cmake -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DPLIMO_BUILD_APP=OFF \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

windows: build-windows
	@echo "The program for Windows: $(WINDOWS_BUILD_DIR)/$(EXECUTABLE).exe"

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
	scripts/place-program "$(BUILD_DIR)/$(EXECUTABLE)" "$(DEMO_DIR)"
	cd "$(DEMO_DIR)" && "./$(EXECUTABLE)"

display:
	@if [ "$$(uname -s)" = Linux ] && [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	    echo "make run: the program needs a graphical session (DISPLAY or WAYLAND_DISPLAY is not set); to try it on a virtual screen, install the package xvfb and run: xvfb-run -a make run" >&2; \
	    exit 1; \
	fi

install: check-game-dir build
	@scripts/place-program "$(BUILD_DIR)/$(EXECUTABLE)" "$$PLIMO_GAME_DIR"
	@printf 'Installed %s into %s\n' "$(EXECUTABLE)" "$$PLIMO_GAME_DIR"

check-game-dir:
	@scripts/check-game-folder "$$PLIMO_GAME_DIR"

test: test-native test-windows test-sanitize

test-native: deps-test build
	$(CTEST) $(BUILD_DIR)

test-windows: build-windows
	$(CTEST) $(WINDOWS_BUILD_DIR)

# The unit and stress tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps-test
	cmake -S . -B $(SANITIZE_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DPLIMO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)
	$(CTEST) $(SANITIZE_BUILD_DIR) -L 'unit|stress'

lint: deps-test build build-windows
	clang-format --dry-run --Werror $(CXX_FILES)
	printf '%s\n' $(TIDY_FILES) | xargs -P $(JOBS) -n 1 clang-tidy -p $(BUILD_DIR) --quiet
	printf '%s\n' $(WINDOWS_TIDY_FILES) | \
	    xargs -P $(JOBS) -n 1 clang-tidy -p $(WINDOWS_BUILD_DIR) --quiet $(WINDOWS_TIDY_ARGS)

# Speed, processor, memory and system-call figures, each against an anchor of the same run.
bench:
	scripts/install-deps bench
	cmake -S . -B $(RELEASE_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DPLIMO_BUILD_TESTS=OFF
	cmake --build $(RELEASE_BUILD_DIR) -j $(JOBS) --target startup_bench scroll_bench switch_bench
	cmake -S . -B $(WINDOWS_RELEASE_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DPLIMO_BUILD_APP=OFF \
	    -DPLIMO_BUILD_TESTS=OFF -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake
	cmake --build $(WINDOWS_RELEASE_BUILD_DIR) -j $(JOBS) --target plimosound_windows barewindow_win32 \
	    minimise_win32
	bench/run-benchmarks $(RELEASE_BUILD_DIR) $(WINDOWS_RELEASE_BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
