#!/usr/bin/env bash
# Sets up, builds and runs every test: the main build (unit, gl, scenario, assets, display and web
# tests), then the test suite again under AddressSanitizer + UndefinedBehaviorSanitizer (random
# play by the monkey included), a short fuzzing run of every parser, and the threaded service
# tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

bash scripts/setup.sh test

echo "== main build"
# Tests and benchmarks on, whatever a build folder made for playing had chosen.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_WERROR=ON -DQUILLON_BUILD_TESTS=ON \
    -DQUILLON_BUILD_BENCH=ON
ninja -C build
# The desktop-window tests need a display; a virtual one is enough.
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600

echo "== web build and browser tests"
# The web build packs the main build's resources; its tests play it in Chromium. Its own code
# is held to -Werror by its CMake file (under clang); the shared code's warnings are the native builds'.
QUILLON_RESOURCE_DIR="$root/build/Resources" QUILLON_WEB_TEST_HOOKS=ON bash scripts/web.sh --build
node tests/web/run.mjs

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLON_WERROR=ON -DQUILLON_SANITIZE=ON \
    -DQUILLON_BUILD_BENCH=OFF -DQUILLON_BUILD_DESKTOP=OFF -DQUILLON_BUILD_ASSETS=OFF \
    -DQUILLON_RESOURCE_DIR="$root/build/Resources"
ninja -C build-asan
# Mesa's software rasteriser keeps allocations for the process's life; those are not ours.
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
# The sanitizer's tracking of dynamic thread-local storage reads stale entries that the GL driver's
# libraries leave behind, and LeakSanitizer's tracer then crashes at exit ("Tracer caught signal
# 11", on a loaded machine several times in a hundred runner processes); leaks are still found
# without it.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "display|assets|web" --timeout 900

echo "== fuzzing: every parser of outside bytes for a short fixed time (libFuzzer, clang)"
FUZZ_JOBS=2 bash scripts/fuzz.sh 15

echo "== ThreadSanitizer (services, callbacks from other threads, sound preloads)"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLON_TSAN=ON \
    -DQUILLON_BUILD_BENCH=OFF -DQUILLON_BUILD_DESKTOP=OFF -DQUILLON_BUILD_ASSETS=OFF \
    -DQUILLON_RESOURCE_DIR="$root/build/Resources"
ninja -C build-tsan test_services test_audio
ctest --test-dir build-tsan --output-on-failure -j "$jobs" -R "^(HttpClient|GoogleAnalytics|KeyValueStore|PlatformCall|NotificationCenter|SoundPreloadTest)" --timeout 900
