# make run   installs what is missing, builds, lays out the program folder build/program and starts
#            the trainer in it
# make test  installs what is missing, builds and runs every test, then the Qt-free tests again
#            under AddressSanitizer and UndefinedBehaviorSanitizer, and every fuzz target once over
#            its seed files
# make fuzz  lets every fuzz target of fuzz/ fuzz for FUZZ_SECONDS (60) and fails on any finding
# make bench builds optimised benchmarks and prints each figure beside its goal
# make dist  installs what is missing, builds and makes the distribution folder dist/Kelto that
#            Setup installs from

JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
BENCH_BUILD := build-bench
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 60
PROGRAM_FOLDER := $(BUILD)/program
DIST_FOLDER := dist/Kelto

.PHONY: deps build run dist test test-main test-asan test-fuzz fuzz-build fuzz bench format clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELTO_BENCHMARKS=OFF -DKELTO_WARNINGS_AS_ERRORS=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	scripts/layout-program-folder --first-start $(BUILD) $(PROGRAM_FOLDER)
	cd $(PROGRAM_FOLDER) && ./Kelto8

dist: build
	scripts/make-dist $(BUILD) $(DIST_FOLDER)

test: test-main test-asan test-fuzz

test-main: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKELTO_WITH_QT=OFF -DKELTO_SANITIZE=ON -DKELTO_BENCHMARKS=OFF -DKELTO_WARNINGS_AS_ERRORS=ON
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The fuzz targets need clang's libFuzzer; the tree holds only them and the Qt-free libraries.
# -O1 with line tables only builds in half the time of -O2 -g and still reports file and line.
fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" -DCMAKE_CXX_COMPILER=clang++-14 -DKELTO_WITH_QT=OFF -DKELTO_FUZZ=ON -DKELTO_BENCHMARKS=OFF -DKELTO_WARNINGS_AS_ERRORS=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target kelto_fuzzers

test-fuzz: fuzz-build
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure -j $(JOBS)

fuzz: fuzz-build
	scripts/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DKELTO_WITH_QT=OFF -DKELTO_BENCHMARKS=ON -DKELTO_WARNINGS_AS_ERRORS=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target kelto_bench
	$(BENCH_BUILD)/bench/kelto_bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) dist
