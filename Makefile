# SPDX-License-Identifier: GPL-3.0-or-later
# The two everyday commands: `make run` starts the trainer, `make test` runs every test.
# Both install what is missing first (Debian 12, as root or through sudo).

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo

.PHONY: all deps configure build run test clean

all: build

deps:
	@sh scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	@$(BUILD_DIR)/src/game/ploverly --play-folder

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j 2

clean:
	rm -rf $(BUILD_DIR)
