# make run: build when needed and start QUIDQT in this terminal.
# make test: build and run every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# SANITIZE=address,undefined builds with those sanitizers (use a BUILD folder of its own).
SANITIZE ?=
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja $(if $(SANITIZE),-DQUIDQT_SANITIZE=$(SANITIZE))
PROGRAMS = quidqt tallypad quidqt-cli dist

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

# make fuzz: the libFuzzer targets of fuzz/, built with clang into
# $(FUZZ_BUILD), each run for FUZZ_SECONDS from its seeds.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/ensure-deps fuzz
	scripts/fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD)
