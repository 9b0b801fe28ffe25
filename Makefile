# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` starts the trainer, `make test` runs every test.
# Both install what is missing first (Debian 12, as root or through sudo).

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

SANITIZE_DIR ?= $(BUILD_DIR)-sanitize

.PHONY: all deps configure build run test sanitize clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	@$(BUILD_DIR)/src/game/ploverly --play-folder

test: build sanitize
	@cd $(BUILD_DIR) && ctest --output-on-failure -j 2

# The model's tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLOVERLY_SANITIZE=ON \
		-DPLOVERLY_MODEL_TESTS_ONLY=ON -DPLOVERLY_BUILD_BENCHMARKS=OFF > /dev/null
	@cmake --build $(SANITIZE_DIR) --target model_tests
	@cd $(SANITIZE_DIR) && ctest --output-on-failure -j 2 -L model

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR)
