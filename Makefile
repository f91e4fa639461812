# make (make build): build the programs and the tests, and run nothing.
# make run: build the programs when needed and start QUIDQT in this terminal.
# make test: build and run every test.
# make fuzz: run the libFuzzer targets for a time (the suite replays their seeds).
# make format: lay out the C++ sources as .clang-format says.
# make tidy: check the sources against .clang-tidy (the naming convention).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# SANITIZE=address,undefined builds with those sanitizers (use a BUILD folder of its own).
SANITIZE ?=
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja $(if $(SANITIZE),-DQUIDQT_SANITIZE=$(SANITIZE))
PROGRAMS = quidqt tallypad quidqt-cli dist

.PHONY: all build programs run test bench fuzz format tidy clean install uninstall installable deb \
        package-check

all: build

$(BUILD)/build.ninja:
	@scripts/ensure-deps program
	$(CONFIGURE)

programs: $(BUILD)/build.ninja
	@scripts/ensure-deps program
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

# QUIDQT runs in run/, a copy of the distribution that make clean leaves and
# git ignores: QUIDQT.CFG and LPT1.TXT are written beside the programs, and
# ledgers go where the file picker points, at first there too. Files of one's
# own that earlier runs left in the distribution are copied there once.
RUN_DIR = run
DIST_NAMES = quidqt tallypad quiddocs quidqt-install $(notdir $(wildcard docs/dist/*.txt))
run: programs
	@mkdir -p $(RUN_DIR)
	@for file in $(BUILD)/dist/*; do \
	  name=$${file##*/}; \
	  case " $(DIST_NAMES) " in \
	    *" $$name "*) \
	      if [ -x "$$file" ]; then mode=755; else mode=644; fi; \
	      install -C -m $$mode "$$file" $(RUN_DIR)/ || exit 1;; \
	    *) \
	      if [ -f "$$file" ] && [ ! -e "$(RUN_DIR)/$$name" ]; then \
	        cp -p "$$file" $(RUN_DIR)/ && echo "$$name copied from $(BUILD)/dist/ to $(RUN_DIR)/"; \
	      fi;; \
	  esac; \
	done
	@echo "QUIDQT runs in $(abspath $(RUN_DIR))/: QUIDQT.CFG, LPT1.TXT and the ledgers"
	@echo "you save there are kept (make clean leaves that directory)."
	cd $(RUN_DIR) && ./quidqt

build:
	@scripts/ensure-deps test
	$(CONFIGURE) -DQUIDQT_TESTS=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: build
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

# scripts/check-format tells which files differ, without changing them.
format:
	@scripts/ensure-deps format
	scripts/check-format --in-place

# clang-tidy over every translation unit of the build (the tests, fuzz
# targets and benchmarks among them) and the headers they include.
tidy:
	@scripts/ensure-deps tidy
	$(CONFIGURE) -DQUIDQT_TESTS=ON >/dev/null
	@run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet '$(CURDIR)/(src|tests|bench|fuzz)/' \
	  >$(BUILD)/tidy.log 2>&1; status=$$?; \
	sed -i 's/\x1b\[[0-9;]*m//g' $(BUILD)/tidy.log; \
	if [ $$status -ne 0 ]; then \
	  grep -A3 ': error:' $(BUILD)/tidy.log; echo "make tidy: findings, all in $(BUILD)/tidy.log"; exit 1; \
	fi; echo "make tidy: no findings"

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(DEB_BUILD)

# make install: the programs, the manual pages and the completions under
# PREFIX (/usr/local unless told), below DESTDIR when it is set, the programs
# stripped; make uninstall removes exactly what make install puts there (the
# same PREFIX and DESTDIR).
PREFIX ?= /usr/local
DESTDIR ?=
installable: $(BUILD)/build.ninja
	@scripts/ensure-deps program
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS) pages

install: installable
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD) --prefix '$(abspath $(PREFIX))' --strip

uninstall: installable
	DESTDIR='$(DESTDIR)' scripts/uninstall $(BUILD) '$(abspath $(PREFIX))'

# make deb: the Debian package, $(DEB_BUILD)/package/quidquotient_*.deb, from a
# build of its own that links the system's shared libtinfo; make
# package-check builds it and checks it (lintian, installed into a scratch
# root and removed again, its programs, pages and completions).
DEB_BUILD ?= build-deb
deb:
	@scripts/ensure-deps package
	cmake -S . -B $(DEB_BUILD) -G Ninja -DQUIDQT_TESTS=OFF -DQUIDQT_SHARED_TERMINFO=ON >/dev/null
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

package-check: deb
	scripts/package-check $(DEB_BUILD)
