#!/usr/bin/env bash
# Sets up, builds and starts the game in a desktop window. Only what playing needs is installed;
# once the build folder exists, a start only brings it up to date (ninja re-runs CMake itself
# when a build file changed). Options are passed to the game (--verbose shows its log lines).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
if [ ! -f build/build.ninja ]; then
    # The tests and benchmarks are the test command's; playing needs neither.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCH=OFF
fi
ninja -C build quillon quillon_assets
exec ./build/hosts/quillon "$@"
