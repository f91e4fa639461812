# make run: build when needed and start QUIDQT in this terminal.
# make test: build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test bench fuzz deps clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja

# Installs the build's packages when any is missing (Debian).
deps:
	@scripts/ensure-deps

run: all
	$(BUILD)/quidqt

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: all
	$(BUILD)/benchmarks

# make fuzz: the libFuzzer targets of fuzz/ built with clang into build-fuzz.
fuzz: | deps
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUIDQT_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target fuzzers

clean:
	rm -rf $(BUILD) build-fuzz
