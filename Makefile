# The README's commands. `make run` and `make test` install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SOURCES = $(shell find main.cpp shell previews assets tests bench -name '*.cpp' -o -name '*.h' 2>/dev/null)

.PHONY: deps configure build run test format check-format screenshots

deps:
	@scripts/install-deps.sh

configure:
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: deps
	@$(MAKE) --no-print-directory build
	$(BUILD_DIR)/zrkn-text-tester

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

format:
	@clang-format -i $(SOURCES)

test: deps
	@$(MAKE) --no-print-directory check-format build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A picture of each window, as it opens under a real window manager.
screenshots: deps
	@$(MAKE) --no-print-directory build
	$(BUILD_DIR)/tests/e2e/zrkn-screenshots docs/screenshots
