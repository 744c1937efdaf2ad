#!/usr/bin/env bash
# Builds the benchmarks (one program per bench/*.cpp) in Release and runs each, then the web page
# load benchmark (bench/web_first_frame.mjs) when the web build is there. Extra arguments go to
# the sprite benchmark (--frames N, timed frames per case; --screenshot FILE); the scene and web
# benchmarks write their findings to build-bench/*.json as well. The scene benchmark runs again on
# two cores, and bench/idle_cpu.sh measures the desktop host's idle cost.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-bench"
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_BUILD_TESTS=OFF >/dev/null
names=()
for source in "$root"/bench/*.cpp; do
    names+=("$(basename "$source" .cpp)")
done
ninja -C "$build" "${names[@]}" quillon minimal_loop
for name in "${names[@]}"; do
    case "$name" in
        scene_bench)
            "$build/bench/$name" --json "$build/scene_bench.json"
            # The smallest machine the game runs on: the same session on two cores.
            echo "scene_bench on two cores (taskset -c 0,1):"
            taskset -c 0,1 "$build/bench/$name" --json "$build/scene_bench_2cores.json"
            ;;
        sprite_bench) "$build/bench/$name" "$@" ;;
        *) "$build/bench/$name" ;;
    esac
done
# The desktop host's idle cost against a clear-and-swap loop, in a virtual display unless one is open.
if command -v xdotool >/dev/null 2>&1; then
    if [ -n "${DISPLAY:-}" ]; then
        bash "$root/bench/idle_cpu.sh" "$build"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24" bash "$root/bench/idle_cpu.sh" "$build"
    fi
else
    echo "idle_cpu: skipped, no xdotool"
fi
# The web build's first frame on loopback and on a throttled phone link; it skips, saying why,
# when the web site is not built (bash scripts/web.sh --build) or no browser is installed.
if command -v node >/dev/null 2>&1; then
    node "$root/bench/web_first_frame.mjs" --json "$build/web_first_frame.json"
else
    echo "web_first_frame: skipped, no node"
fi
