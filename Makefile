# The two entry points named in the README. Both install what they need first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test sanitize clean

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds and runs the program headless on the sample resources for 90 frames (3 s at 30 per second);
# the last frame is written to build/last-frame.png for a person to look at.
run: build
	$(BUILD_DIR)/client/project/linux/veygame --resources resources --headless --frames 90 --png $(abspath $(BUILD_DIR))/last-frame.png

# Builds everything and runs every test; the output ends with CTest's summary.
test: build
	cd $(BUILD_DIR) && ctest -j $(JOBS) --output-on-failure --timeout 300 --no-label-summary

# The same tests in an AddressSanitizer + UndefinedBehaviorSanitizer build.
sanitize:
	$(MAKE) test BUILD_DIR=build-asan CMAKE_FLAGS="-DVEYGAME_SANITIZE=ON -DVEYGAME_BENCH=OFF"

clean:
	rm -rf build build-asan
