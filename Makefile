# Front door: `make play` runs the game headless, `make test` runs every test.
BUILD       ?= build
ASAN_BUILD  ?= build-asan
CLANG_BUILD ?= build-clang
FUZZ_BUILD  ?= build-fuzz
FUZZ_TIME   ?= 60
FUZZ_TARGETS := save_decoder table_reader sdk_message
FUZZ_SEEDS_table_reader := assets/Resources/Json
JOBS       ?= $(shell nproc)
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
CMAKE_ARGS ?=
PLAY_ARGS  ?=

.PHONY: all deps configure build play test test-fast asan clang fuzz bench clean format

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

# Runs each fuzz target for FUZZ_TIME seconds (a minute by default) from its seed folder under
# fuzz/corpus; what the fuzzer finds new goes to $(FUZZ_BUILD)/corpus, a crash input to
# $(FUZZ_BUILD)/crashes (see fuzz/README.md).
$(FUZZ_BUILD)/CMakeCache.txt: | deps
	@cmake -S . -B $(FUZZ_BUILD) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DSQUAD_FUZZ=ON -DSQUAD_SANITIZE=ON -DSQUAD_BENCH=OFF $(CMAKE_ARGS) >/dev/null

fuzz: deps $(FUZZ_BUILD)/CMakeCache.txt
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/crashes/$$t; \
	  echo "== fuzz_$$t for $(FUZZ_TIME) s"; \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_TIME) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$t/ $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t \
	    $$(case $$t in (table_reader) echo $(FUZZ_SEEDS_table_reader);; esac); \
	done

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

format:
	@tools/check-format.sh --fix

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(FUZZ_BUILD)
