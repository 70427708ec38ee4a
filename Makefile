# make run   install what is missing, build, start the private database (var/), start the client
# make test  install what is missing, build, run every test against a throwaway database
# make build install what is missing and build
# make memcheck  every test executable once more under valgrind (definite leaks, invalid access)
BUILD ?= build
JOBS ?= $(shell nproc)
# Seconds each fuzz target runs in make fuzz.
FUZZ_SECONDS ?= 1800

.PHONY: all deps configure build test memcheck run bench bench-callgrind fuzz db-stop translations clean

all: build

deps:
	@scripts/install-deps.sh
	@scripts/settings.sh ensure

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja; fi

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE memcheck

memcheck: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L memcheck --no-tests=error

run: build
	scripts/run.sh $(BUILD)

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIROL_BENCH=ON
	cmake --build $(BUILD)-bench -j $(JOBS)
	scripts/bench.sh $(BUILD)-bench

# Only the client instructions of one keypress (callgrind), ours beside the plain client's.
bench-callgrind: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIROL_BENCH=ON
	cmake --build $(BUILD)-bench -j $(JOBS)
	scripts/bench.sh $(BUILD)-bench callgrind

# Builds the fuzz targets with clang and libFuzzer in a tree of their own and runs each for
# FUZZ_SECONDS; inputs that fail land in $(BUILD)-fuzz/artifacts (copy them to tests/fuzz/<name>-crashes).
fuzz: deps
	@scripts/install-deps.sh fuzz
	@if [ ! -f $(BUILD)-fuzz/build.ninja ]; then CC=clang CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G Ninja \
		-DMIROL_FUZZ=ON -DCMAKE_CXX_FLAGS=-O1; fi
	cmake --build $(BUILD)-fuzz -j $(JOBS)
	scripts/fuzz.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# Refresh the translation sources from the code (then translate what is new).
translations: deps
	for l in de en; do /usr/lib/qt6/bin/lupdate -silent -locations none src -ts translations/mirol_$$l.ts -source-language de -target-language $$l -no-obsolete; done

db-stop:
	scripts/db.sh stop var

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-fuzz
