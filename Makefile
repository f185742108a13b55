# Front door: `make play` runs the game headless, `make test` runs every test.
BUILD       ?= build
ASAN_BUILD  ?= build-asan
CLANG_BUILD ?= build-clang
JOBS       ?= $(shell nproc)
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
CMAKE_ARGS ?=
PLAY_ARGS  ?=

.PHONY: all deps configure build play test test-fast asan clang bench clean format

all: build

deps:
	@tools/setup-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	@cmake -S . -B $(BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

configure: $(BUILD)/CMakeCache.txt

build: deps configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@$(BUILD)/src/app/squad play $(PLAY_ARGS)

test-fast: build
	@ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --timeout 600

$(ASAN_BUILD)/CMakeCache.txt: | deps
	@cmake -S . -B $(ASAN_BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSQUAD_SANITIZE=ON -DSQUAD_BENCH=OFF $(CMAKE_ARGS) >/dev/null

asan: deps $(ASAN_BUILD)/CMakeCache.txt
	@cmake --build $(ASAN_BUILD) -j $(JOBS) --target test_engine
	@$(ASAN_BUILD)/tests/test_engine --gtest_brief=1

test: test-fast asan

# Compiles everything with Clang, warnings as errors (its warnings differ from GCC's); the tests
# run in the GCC build.
$(CLANG_BUILD)/CMakeCache.txt: | deps
	@cmake -S . -B $(CLANG_BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DSQUAD_WERROR=ON $(CMAKE_ARGS) >/dev/null

clang: deps $(CLANG_BUILD)/CMakeCache.txt
	@cmake --build $(CLANG_BUILD) -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

format:
	@tools/check-format.sh --fix

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD)
