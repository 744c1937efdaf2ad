#!/usr/bin/env bash
# Fuzzes every parser of outside bytes with clang's libFuzzer, under AddressSanitizer and
# UndefinedBehaviorSanitizer: particle descriptions, pictures, the key-value store's file, the
# scenario script, and the web build's XML reader and inflater.
#
# usage: scripts/fuzz.sh [SECONDS] [TARGET...]
#   SECONDS  how long each target runs (default 15)
#   TARGET   particles picture keyvalue scenario webxml webinflate (default: all)
# FUZZ_JOBS=N runs N targets at a time (default 2). Needs the main build's resources
# (build/Resources) for the seed corpora. A crash is kept in build-fuzz/crashes/TARGET/; once
# fixed, copy the input into tests/fuzz/regressions/TARGET/, where the test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds="${1:-15}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(particles picture keyvalue scenario webxml webinflate)
jobs="${FUZZ_JOBS:-2}"
resources="$root/build/Resources"

# clang and its runtime libraries (libFuzzer among them); only this script needs them.
fuzz_packages=(clang libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    echo "fuzz: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ! -d "$resources" ]; then
    echo "fuzz: no $resources; build the main build first (bash scripts/test.sh or ninja -C build)" >&2
    exit 2
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_FUZZ=ON \
    -DQUILLON_BUILD_TESTS=OFF -DQUILLON_BUILD_BENCH=OFF -DQUILLON_BUILD_DESKTOP=OFF -DQUILLON_BUILD_ASSETS=OFF >/dev/null
ninja -C build-fuzz $(printf 'fuzz-%s ' "${targets[@]}")

# Seeds: the shipped resources each parser reads, the repository's own, and past failures.
seed() {
    local name=$1
    local corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    case "$name" in
        particles | webxml) cp "$resources"/*.plist "$corpus"/ ;;
        picture) find "$resources" -maxdepth 1 -name '*.png' -size -12k -exec cp {} "$corpus"/ \; ;;
        keyvalue) cp tests/fuzz/seeds/keyvalue/* "$corpus"/ ;;
        scenario) cp tests/scenarios/scripts/*.txt "$corpus"/ ;;
        webinflate) cp tests/fuzz/seeds/webinflate/* "$corpus"/ ;;
    esac
    find "tests/fuzz/regressions/$name" -type f ! -name '.*' -exec cp {} "$corpus"/ \;
}

# Mesa and LLVM are not loaded here, but the suppressions cost nothing and keep reports ours.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run() {
    local name=$1
    local crashes="build-fuzz/crashes/$name"
    mkdir -p "$crashes"
    seed "$name"
    if build-fuzz/fuzz-"$name" "build-fuzz/corpus/$name" -max_total_time="$seconds" -timeout=25 \
        -rss_limit_mb=3072 -max_len=65536 -print_final_stats=1 -artifact_prefix="$crashes/" \
        >"build-fuzz/$name.log" 2>&1; then
        echo "fuzz: $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$name.log" | grep -o '[0-9]*$') inputs, no failure"
    else
        echo "fuzz: $name FAILED; the input is in $crashes/ and the report in build-fuzz/$name.log:"
        grep -E "ERROR|runtime error|fuzz target:|SUMMARY" "build-fuzz/$name.log" | head -5
        return 1
    fi
}

status=0
pids=()
for name in "${targets[@]}"; do
    run "$name" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$jobs" ]; then
        wait "${pids[0]}" || status=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
exit $status
