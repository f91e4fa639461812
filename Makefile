# make run: build when needed and start QUIDQT in this terminal.
# make test: build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# SANITIZE=address,undefined builds with those sanitizers (use a BUILD folder of its own).
SANITIZE ?=
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja $(if $(SANITIZE),-DQUIDQT_SANITIZE=$(SANITIZE))
PROGRAMS = quidqt tallypad dist

.PHONY: all programs run test bench fuzz clean

all: test

$(BUILD)/build.ninja:
	@scripts/ensure-deps program
	$(CONFIGURE)

programs: $(BUILD)/build.ninja
	@scripts/ensure-deps program
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

# QUIDQT starts TALLYPAD from its current directory: the distribution holds it.
run: programs
	cd $(BUILD)/dist && ./quidqt

test:
	@scripts/ensure-deps test
	$(CONFIGURE) -DQUIDQT_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	@scripts/ensure-deps bench
	$(CONFIGURE) >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	$(BUILD)/benchmarks

# make fuzz: the libFuzzer targets of fuzz/, built with clang into build-fuzz,
# each run for FUZZ_SECONDS from its seeds.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/ensure-deps fuzz
	cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUIDQT_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target fuzzers
	@for target in build-fuzz/*_fuzz; do \
	  name=$$(basename $$target _fuzz); mkdir -p build-fuzz/corpus/$$name; \
	  echo "== $$name"; \
	  $$target -max_total_time=$(FUZZ_SECONDS) build-fuzz/corpus/$$name fuzz/corpus/$$name || exit 1; \
	done

clean:
	rm -rf $(BUILD) build-fuzz
