# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` starts the trainer, `make test` runs every test.
# Both install what is missing first (Debian 12, as root or through sudo): `make run` only
# what building and running the trainer needs, `make test` the test tools as well.
# `make fuzz` runs the libFuzzer targets; it installs clang for them and is no part of
# `make test`.

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

SANITIZE_DIR ?= $(BUILD_DIR)-sanitize

FUZZ_DIR ?= $(BUILD_DIR)-fuzz
FUZZ_SECONDS ?= 60
# Each fuzz target with its seed corpus.
FUZZ_RUNS = book_fuzz:tests/data import_fuzz:tests/data settings_fuzz:fuzz/corpus/settings \
	play_fuzz:fuzz/corpus/play
# Inputs as long as a full book and more (301 records of 650 bytes, and the script byte of
# play_fuzz), so that the fuzzer reaches the limits on records and on the file's size.
FUZZ_MAX_LEN ?= 200000
FUZZ_TARGETS = $(foreach run,$(FUZZ_RUNS),$(firstword $(subst :, ,$(run))))

.PHONY: all deps test-deps configure build run test sanitize fuzz clean

all: build

deps:
	@sh scripts/install-deps.sh

test-deps:
	@sh scripts/install-deps.sh test

# Everything: the programs, their manual pages, the tests and the benchmarks.
configure: test-deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DPLOVERLY_BUILD_TESTS=ON -DPLOVERLY_BUILD_BENCHMARKS=ON > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

# The display is asked first, the way the trainer asks it (does a server answer on its
# socket?), so that a machine without one, or with a DISPLAY whose server is gone, hears
# so at once rather than after minutes of installing and building. Then the programs,
# their module and their manual pages are built, in the same build folder as `make test`
# (which turns the tests on again), so no test package is needed and `cmake --install`
# finds everything it installs.
run:
	@perl scripts/check-display.pl
	@sh scripts/install-deps.sh
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DPLOVERLY_BUILD_TESTS=OFF -DPLOVERLY_BUILD_BENCHMARKS=OFF > /dev/null
	@cmake --build $(BUILD_DIR)
	@$(BUILD_DIR)/src/game/ploverly --play-folder

test: test-deps build sanitize
	@cd $(BUILD_DIR) && ctest --output-on-failure -j 2

# The unit tests again, the model's and the GUI's (on the offscreen platform, as ctest sets
# it), built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: test-deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOVERLY_SANITIZE=ON \
		-DPLOVERLY_BUILD_BENCHMARKS=OFF > /dev/null
	@cmake --build $(SANITIZE_DIR) --target unit_tests
	@cd $(SANITIZE_DIR) && ctest --output-on-failure -j 2 -L 'model|gui'

# Every fuzz target for FUZZ_SECONDS, under AddressSanitizer and UndefinedBehaviorSanitizer.
# The seeds stay as they are: new inputs go to $(FUZZ_DIR)/corpus/<target>, where the next
# run starts from them, and crashes to $(FUZZ_DIR)/findings/. Every target runs even after
# another has found something; then the command fails. The Debug build keeps Qt's
# assertions; -O1 is what libFuzzer advises with the sanitizers.
fuzz:
	@sh scripts/install-deps.sh fuzz
	@cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DPLOVERLY_FUZZ=ON -DPLOVERLY_BUILD_TESTS=OFF \
		-DPLOVERLY_BUILD_BENCHMARKS=OFF > /dev/null
	@cmake --build $(FUZZ_DIR) --target $(FUZZ_TARGETS)
	@failed=""; \
	for run in $(FUZZ_RUNS); do \
		target=$${run%%:*}; seeds=$${run#*:}; \
		mkdir -p $(FUZZ_DIR)/corpus/$$target $(FUZZ_DIR)/findings; \
		echo "ploverly: fuzzing $$target for $(FUZZ_SECONDS) s"; \
		$(FUZZ_DIR)/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -timeout=25 \
			-max_len=$(FUZZ_MAX_LEN) \
			-artifact_prefix=$(FUZZ_DIR)/findings/$$target- \
			$(FUZZ_DIR)/corpus/$$target $$seeds || failed="$$failed $$target"; \
	done; \
	if [ -n "$$failed" ]; then \
		echo "ploverly: findings from$$failed, in $(FUZZ_DIR)/findings" >&2; exit 1; \
	fi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
