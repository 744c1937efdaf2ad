#!/usr/bin/env bash
# Idle cost of the desktop host: CPU time per second of wall time while the main menu, and then
# the check-up, sit untouched, against a window that only clears and swaps (bench/idle/MinimalLoop),
# in the same run and interleaved, so that a busy machine weighs on both alike. Needs a display
# (run under xvfb-run) and xdotool to tap into the check-up.
#     bash bench/idle_cpu.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build="$1"
rounds="${2:-3}"
game="$build/hosts/quillon"
loop="$build/bench/minimal_loop"
writable="$(mktemp -d)"
trap 'rm -rf "$writable"' EXIT
measure_seconds=5

# CPU seconds (user + system) a process has used so far.
cpu_of() {
    awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print ($12 + $13) / hz }' "/proc/$1/stat"
}

# Prints the share of one core that process $1 uses over the next $measure_seconds seconds.
share_of() {
    local before after
    before="$(cpu_of "$1")"
    sleep "$measure_seconds"
    after="$(cpu_of "$1")"
    awk -v a="$before" -v b="$after" -v s="$measure_seconds" 'BEGIN { printf "%.4f", (b - a) / s }'
}

# Taps design point ($2, $3) in the game's window $1 (768 x 1024 window: design y runs up).
tap() {
    xdotool mousemove --window "$1" "$2" "$((1024 - $3))" click 1
}

window_of() {
    local id=""
    for _ in $(seq 50); do
        id="$(xdotool search --pid "$1" --name '^Quillon$' 2>/dev/null | head -1 || true)"
        [ -n "$id" ] && break
        sleep 0.2
    done
    echo "$id"
}

run_loop() {
    "$loop" & local pid=$!
    sleep 2
    share_of "$pid"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}

# $1: menu or checkup.
run_game() {
    "$game" --window 768x1024 --writable "$writable" >/dev/null 2>&1 & local pid=$!
    local window
    window="$(window_of "$pid")"
    sleep 5
    if [ "$1" = checkup ]; then
        tap "$window" 402 292 # play
        sleep 3.5
        tap "$window" 207 709 # card 1: the check-up
        sleep 6
        xdotool mousemove --window "$window" 760 10 # the pointer away from the game
        sleep 1
    fi
    share_of "$pid"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

loops=(); menus=(); checkups=()
for _ in $(seq "$rounds"); do
    loops+=("$(run_loop)")
    menus+=("$(run_game menu)")
    checkups+=("$(run_game checkup)")
done
loop_cpu="$(printf '%s\n' "${loops[@]}" | median)"
menu_cpu="$(printf '%s\n' "${menus[@]}" | median)"
checkup_cpu="$(printf '%s\n' "${checkups[@]}" | median)"
awk -v l="$loop_cpu" -v m="$menu_cpu" -v c="$checkup_cpu" -v n="$rounds" 'BEGIN {
    printf "idle CPU, share of one core (median of %d interleaved rounds, %d s each)\n", n, 5
    printf "  minimal clear-and-swap loop  %5.1f %%\n", 100 * l
    printf "  main menu                    %5.1f %%  %.2fx the loop\n", 100 * m, m / l
    printf "  check-up                     %5.1f %%  %.2fx the loop\n", 100 * c, c / l
    printf "goal: idle main menu at most 2x the minimal loop: %.2fx %s\n", m / l, (m / l <= 2 ? "met" : "NOT met")
    printf "goal: idle check-up at most 3x the minimal loop: %.2fx %s\n", c / l, (c / l <= 3 ? "met" : "NOT met")
}'
