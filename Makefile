# Each target installs the Debian packages that it lacks, then configures, builds and runs.

PRESET ?= release
JOBS ?= $(shell nproc)
BIN = build/$(PRESET)/bin
PACKAGES = g++ cmake ninja-build ccache qtbase5-dev libutfcpp-dev libgtest-dev libgmock-dev

.PHONY: demo test bench configure format check-format clean fuzz fuzz-build fuzz-replay lint check-boundaries

demo: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target plantscreen
	$(BIN)/plantscreen

test: configure
	cmake --build --preset $(PRESET) -j $(JOBS)
	ctest --preset $(PRESET) -j $(JOBS)

bench:
	@tools/install-packages $(PACKAGES) libbenchmark-dev
	cmake --preset release -B build/bench -DGFXVELISTO_BENCH=ON
	cmake --build build/bench -j $(JOBS) --target screenbench
	build/bench/bin/screenbench $(BENCHFLAGS)

configure:
	@tools/install-packages $(PACKAGES)
	cmake --preset $(PRESET)

format check-format:
	@tools/install-packages clang-format-14 git
	tools/format $(if $(filter check-format,$@),--check)

# Installs below build/, and builds and runs against that the example and a host that links every installed
# library and header.
check-install: configure
	cmake --build --preset $(PRESET) -j $(JOBS)
	rm -rf build/installed build/example build/linkedhost
	cmake --install build/$(PRESET) --prefix build/installed
	cmake -S examples -B build/example -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/installed
	cmake --build build/example
	build/example/plantscreen
	cmake -S tests/installed -B build/linkedhost -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/installed
	cmake --build build/linkedhost
	build/linkedhost/linkedhost

# Only the tests of threads, under the thread sanitizer, which the whole suite would keep for long.
check-threads:
	$(MAKE) configure PRESET=tsan
	cmake --build --preset tsan -j $(JOBS) --target threadtests
	ctest --preset tsan -j $(JOBS) -R '^Threads\.'

lint: check-boundaries
	@tools/install-packages clang-tidy-16
	run-clang-tidy-16 -quiet -j $(JOBS) -p build/lint '^$(CURDIR)/(platform|src|host|examples)/'

# That no operation or export lets an exception out; it needs only the compilation database, and the
# Windows cross compiler's headers for what only Windows builds.
check-boundaries:
	@tools/install-packages $(PACKAGES) clang-16 clang-tools-16 g++-mingw-w64-x86-64-posix
	cmake --preset release -B build/lint -DCMAKE_CXX_COMPILER=clang++-16
	JOBS=$(JOBS) tools/check-boundaries build/lint

FUZZERS = screenroot faceplatetyperoot scriptmoduleroot jobsroot readscreen readstyle readfaceplatetype
FUZZ = build/fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 3
# A blob of a few kilobytes needs neither seconds nor tens of megabytes.
FUZZ_FLAGS = -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 -artifact_prefix=$(FUZZ)/
# The sanitizers do not always find the symbolizer by its link.
fuzz fuzz-replay: export ASAN_SYMBOLIZER_PATH ?= $(realpath $(shell command -v llvm-symbolizer))

fuzz-build:
	@tools/install-packages $(PACKAGES) clang-16 libclang-rt-16-dev
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzzers
	rm -rf $(FUZZ)/seeds
	$(FUZZ)/bin/makeseeds $(FUZZ)/seeds

# Fuzzes each target for FUZZ_SECONDS on FUZZ_JOBS cores, and keeps what it learns in build/fuzz/corpus/.
# A finding stops it, and is left in build/fuzz/.
fuzz: fuzz-build
	for target in $(FUZZERS); do \
	    mkdir -p $(FUZZ)/corpus/$$target && \
	    $(FUZZ)/bin/fuzz$$target $(FUZZ_FLAGS) -max_total_time=$(FUZZ_SECONDS) -fork=$(FUZZ_JOBS) \
	        $(FUZZ)/corpus/$$target $(FUZZ)/seeds/$$target $$(ls -d fuzz/findings/$$target 2>/dev/null) || exit 1; \
	done

# Runs each target once over its seeds and the findings kept in fuzz/findings/, without fuzzing.
fuzz-replay: fuzz-build
	for target in $(FUZZERS); do \
	    $(FUZZ)/bin/fuzz$$target $(FUZZ_FLAGS) -runs=0 $(FUZZ)/seeds/$$target \
	        $$(ls -d fuzz/findings/$$target 2>/dev/null) || exit 1; \
	done

check-windows:
	@tools/install-packages g++-mingw-w64-x86-64-posix libutfcpp-dev
	tools/check-windows

clean:
	rm -rf build
