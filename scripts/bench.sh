#!/usr/bin/env bash
# Builds the benchmarks (one program per bench/*.cpp) in Release and runs each. Extra arguments
# go to every benchmark (sprite_bench takes the number of timed frames per case).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_TESTS=OFF >/dev/null
names=()
for source in "$root"/bench/*.cpp; do
    names+=("$(basename "$source" .cpp)")
done
ninja -C "$build" "${names[@]}"
for name in "${names[@]}"; do
    "$build/bench/$name" "$@"
done
