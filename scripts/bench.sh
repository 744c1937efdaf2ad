#!/usr/bin/env bash
# Builds the benchmarks (one program per bench/*.cpp) in Release and runs each, then the web page
# load benchmark (bench/web_first_frame.mjs) when the web build is there. Extra arguments go to
# the sprite benchmark (--frames N, timed frames per case; --screenshot FILE); the scene and web
# benchmarks write their findings to build-bench/*.json as well.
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
    case "$name" in
        scene_bench) "$build/bench/$name" --json "$build/scene_bench.json" ;;
        sprite_bench) "$build/bench/$name" "$@" ;;
        *) "$build/bench/$name" ;;
    esac
done
# The web build's first frame on loopback and on a throttled phone link; it skips, saying why,
# when the web site is not built (bash scripts/web.sh --build) or no browser is installed.
if command -v node >/dev/null 2>&1; then
    node "$root/bench/web_first_frame.mjs" --json "$build/web_first_frame.json"
else
    echo "web_first_frame: skipped, no node"
fi
