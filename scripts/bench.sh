#!/usr/bin/env bash
# Builds the benchmarks (one program per bench/*.cpp) in Release and runs each. Extra arguments
# go to every benchmark but the scene benchmark (sprite_bench takes the number of timed frames
# per case); the scene benchmark writes its findings to build-bench/scene_bench.json as well.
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
    if [ "$name" = scene_bench ]; then
        "$build/bench/$name" --json "$build/scene_bench.json"
    else
        "$build/bench/$name" "$@"
    fi
done
