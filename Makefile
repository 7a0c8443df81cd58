# The front door: every command of the README goes through here.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= $(BUILD_DIR)/windows
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

CTEST = ctest --output-on-failure -j $(JOBS) --test-dir

.PHONY: all deps-run deps-test build build-windows test test-native test-windows clean

all: build

deps-run:
	scripts/install-deps run

deps-test:
	scripts/install-deps test

build: deps-run
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The switching core and its tests, cross-compiled for Windows and run under wine.
build-windows: deps-test
	cmake -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release \
	    -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

test: test-native test-windows

test-native: deps-test build
	$(CTEST) $(BUILD_DIR)

test-windows: build-windows
	$(CTEST) $(WINDOWS_BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
