# The README's commands. `make run` and `make test` install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
SOURCES = $(shell find main.cpp shell previews assets tests bench -name '*.cpp' -o -name '*.h' 2>/dev/null)

.PHONY: deps configure build run test bench format check-format screenshots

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
	@$(MAKE) --no-print-directory test-sanitized

# The same suite, and the picture program the build runs, under the
# sanitizers in a build folder of their own; any report fails the run.
# intercept_tls_get_addr=0: GCC 12's runtime can mistake a dynamic TLS block
# for an old glibc's and crash the leak checker's tracer at exit.
SANITIZE_DIR ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0
.PHONY: test-sanitized
test-sanitized:
	@test -f $(SANITIZE_DIR)/CMakeCache.txt || \
		cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DZRKN_SANITIZE=ON
	@$(SANITIZER_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZER_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# A picture of each window, as it opens under a real window manager.
screenshots: deps
	@$(MAKE) --no-print-directory build
	$(BUILD_DIR)/tests/e2e/zrkn-screenshots docs/screenshots

# Figures for comparison, not a test: one table, each figure beside its floor.
bench: deps
	@$(MAKE) --no-print-directory build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/zrkn-bench
