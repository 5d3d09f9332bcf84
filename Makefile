# The two entry points named in the README. Both install what they need first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run login test sanitize clean

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds and plays the sample stored stage 6 with seed 4242 headless, offline, from the data root
# build/data (where the build writes the sample stored stages): three scripted swipes between cell
# centres (view points), the first once the HUD's target tip and ready-go are over (frame 55), the
# last one's cascade settled by frame 200 (the run takes about 8 s at 30 frames a second, after the
# build's own up-to-date checks); the last frame, with the board under the HUD, is written to
# build/last-frame.png for a person to look at. The same swipes play the same moves with --unpaced.
LEVEL_SWIPES = --touch 65:began:1:160.1:137 --touch 73:moved:1:160.1:170 --touch 74:ended:1:160.1:170 \
               --touch 105:began:1:258.7:137 --touch 113:moved:1:258.7:170 --touch 114:ended:1:258.7:170 \
               --touch 165:began:1:94.3:170 --touch 173:moved:1:127.2:170 --touch 174:ended:1:127.2:170
run: build
	$(BUILD_DIR)/client/project/linux/veygame --resources resources --headless --frames 200 \
	  --data $(abspath $(BUILD_DIR))/data --level 6:4242 $(LEVEL_SWIPES) --png $(abspath $(BUILD_DIR))/last-frame.png

# Builds, then logs in to the fake game server headless as the sample player of
# tools/fakeserver/sample (the one the page tests see): a fresh data root with his stored platform
# record (the automatic log-in), the fake server serving the sample on an ephemeral port, and the program against it
# with --server, tapping the start panel's place (and a message box's button) until it enters the
# lobby world; the last frame goes to build/login-frame.png and the server's record is printed. The taps
# land where the lobby has nothing to press (between its rank list and its buttons), so those that
# come after the lobby has opened change nothing.
LOGIN_TAPS = $(foreach f,$(shell seq 100 20 1160),--touch $(f):began:1:190:190 --touch $(shell expr $(f) + 1):ended:1:190:190 \
               --touch $(shell expr $(f) + 10):began:2:190:300 --touch $(shell expr $(f) + 11):ended:2:190:300)
login: build
	tools/fakeserver/login-run.sh $(BUILD_DIR) --headless --frames 1200 $(LOGIN_TAPS) \
	  --png $(abspath $(BUILD_DIR))/login-frame.png

# Builds everything and runs every test; the output ends with CTest's summary.
test: build
	cd $(BUILD_DIR) && ctest -j $(JOBS) --output-on-failure --timeout 300 --no-label-summary

# The same tests in an AddressSanitizer + UndefinedBehaviorSanitizer build.
# The leak checker does not follow the dynamic thread-local blocks of libraries loaded at run time:
# at exit it found a stale entry among them and crashed itself after the tests had passed. Our own
# code is linked in and keeps its thread-locals in the static block, which the checker still reads.
sanitize:
	ASAN_OPTIONS=intercept_tls_get_addr=0 $(MAKE) test BUILD_DIR=build-asan CMAKE_FLAGS="-DVEYGAME_SANITIZE=ON -DVEYGAME_BENCH=OFF"

clean:
	rm -rf build build-asan
