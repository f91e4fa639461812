# make run: build when needed and start QUIDQT in this terminal.
# make test: build and run every test.
# make fuzz: build the fuzz targets with clang (in $(FUZZ_BUILD)) and run each
# for FUZZ_SECONDS.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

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

fuzz: | deps
	scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
