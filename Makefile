# The two entry points named in the README. Both install what they need first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run play login tour test soak sanitize clean gallery

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Builds, then plays the whole game headless and unpaced as the sample player of
# tools/fakeserver/sample against the fake game server (tools/run/run-game.sh: a fresh data root
# BUILD_DIR/run-data with his stored platform record, the server on an ephemeral port, the program
# with --server), following tools/run/whole-game.script; its pictures go to BUILD_DIR/run/ and the
# packages the server received are printed. The fixed seed makes every run play the same timed
# round. Exits with the program's status.
run: build
	tools/run/run-game.sh $(BUILD_DIR) --headless --unpaced --seed 4242 --script tools/run/whole-game.script \
	  --shots $(abspath $(BUILD_DIR))/run

# The same fake game server and the program in a window, played by hand; the server stops when
# the window closes.
play: build
	tools/run/run-game.sh $(BUILD_DIR)

# Builds, then walks every page a player reaches (tools/run/tour.script, its parts side by side, each
# against a fake game server of its own) and checks each page reached; the pictures, one a page
# named after its type, stay in BUILD_DIR/tour/ for a person to look at. Exits 1 naming the step,
# the page and the rule when a page fails a check.
tour: build
	python3 tools/run/check-run.py tour --build $(BUILD_DIR) --source . --work $(BUILD_DIR)/run-tests/tour \
	  --script tools/run/tour.script --shots $(BUILD_DIR)/tour

# The log-in is the whole game's first part.
login: run

# Builds everything and runs every test; the output ends with CTest's summary.
test: build
	cd $(BUILD_DIR) && ctest -j $(JOBS) --output-on-failure --timeout 300 --no-label-summary

# The pictures the page tests, the whole-game run and the tour left, as one HTML file of thumbnails:
# BUILD_DIR/gallery.html (run `make test`, `make run` or `make tour` first to have pictures in it).
gallery:
	python3 tools/gallery/gallery.py $(BUILD_DIR)

# Builds, then soaks the level scene: a seeded random player plays every stage of the fake server's
# sample world with no start item and with each, using every in-stage tool, SOAK_SEEDS seeds of each
# (the tests play one seed of each stage with one start item); it
# prints each play and the figures (plays, steps, moves, tools, pauses, stalls) and exits 1 on a
# stall, naming the stage, the start item, the seed, the step and what the scene waited for.
SOAK_SEEDS ?= 40
soak: build
	VEYGAME_SOAK_SEEDS=$(SOAK_SEEDS) $(BUILD_DIR)/client/game/Game/GamePuzzle_tests --gtest_filter='SampleWorld/LevelSoak.*'

# The same tests in an AddressSanitizer + UndefinedBehaviorSanitizer build.
# The leak checker does not follow the dynamic thread-local blocks of libraries loaded at run time:
# at exit it found a stale entry among them and crashed itself after the tests had passed. Our own
# code is linked in and keeps its thread-locals in the static block, which the checker still reads.
sanitize:
	ASAN_OPTIONS=intercept_tls_get_addr=0 $(MAKE) test BUILD_DIR=build-asan CMAKE_FLAGS="-DVEYGAME_SANITIZE=ON -DVEYGAME_BENCH=OFF"

clean:
	rm -rf build build-asan
