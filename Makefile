# make run: build when needed and start QUIDQT in this terminal.
# make test: build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run test bench deps clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja

# Installs the build's packages when any is missing (Debian).
deps:
	@scripts/ensure-deps

run: all
	cd $(BUILD) && ./quidqt

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: all
	$(BUILD)/benchmarks

clean:
	rm -rf $(BUILD)
