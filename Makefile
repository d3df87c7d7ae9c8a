# Each target installs the Debian packages that it lacks, then configures, builds and runs.

PRESET ?= release
JOBS ?= $(shell nproc)
BIN = build/$(PRESET)/bin
PACKAGES = g++ cmake ninja-build ccache qtbase5-dev libutfcpp-dev libgtest-dev libgmock-dev

.PHONY: demo test bench configure format check-format clean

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

# Installs below build/, and builds and runs the example against that.
check-install: configure
	cmake --build --preset $(PRESET) -j $(JOBS)
	rm -rf build/installed build/example
	cmake --install build/$(PRESET) --prefix build/installed
	cmake -S examples -B build/example -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/installed
	cmake --build build/example
	build/example/plantscreen

# Only the tests of threads, under the thread sanitizer, which the whole suite would keep for long.
check-threads:
	$(MAKE) configure PRESET=tsan
	cmake --build --preset tsan -j $(JOBS) --target threadtests
	ctest --preset tsan -j $(JOBS) -R '^Threads\.'

lint:
	@tools/install-packages $(PACKAGES) clang-16 clang-tidy-16
	cmake --preset release -B build/lint -DCMAKE_CXX_COMPILER=clang++-16
	run-clang-tidy-16 -quiet -j $(JOBS) -p build/lint '^$(CURDIR)/(platform|src|host|examples)/'

check-windows:
	@tools/install-packages g++-mingw-w64-x86-64-posix libutfcpp-dev
	tools/check-windows

clean:
	rm -rf build
