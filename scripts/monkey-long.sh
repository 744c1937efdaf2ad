#!/usr/bin/env bash
# A long run of random play with seeds never used before, on demand (the test suite keeps its fixed
# seeds, so CI stays the same from run to run). Each seed is written to the report before it runs,
# with the command that plays it again, so whatever it finds can be replayed.
#
#   bash scripts/monkey-long.sh [EVENTS_PER_SEED] [SEEDS]    default 100000 events, 4 seeds
#
# MONKEY_BUILD=build-asan plays on the sanitizer build (build it first, as scripts/test.sh does);
# MONKEY_JOBS=N scripts at a time (default 4, so that others can still build on the machine);
# MONKEY_RUNNER=EXE plays another scenario runner (a copy, so that the build can go on meanwhile);
# the report and everything a failure keeps go to monkey-long/ (MONKEY_OUT=DIR picks another).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
events=${1:-100000}
count=${2:-4}
build="$root/${MONKEY_BUILD:-build}"
jobs=${MONKEY_JOBS:-4}
out="${MONKEY_OUT:-$root/monkey-long}"
mkdir -p "$out"
report="$out/report.txt"
# As the test command sets them: leaks are still found, the GL driver's stale thread-local entries
# do not crash the leak tracer at exit, and undefined behaviour stops the runner.
export LSAN_OPTIONS="suppressions=$root/tests/support/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

echo "# monkey-long $(date -u +%FT%TZ): $count seeds of $events events on $build" >>"$report"
failed=0
for _ in $(seq "$count"); do
    # Fresh seeds: 60 random bits, so no run repeats the suite's small fixed ones.
    seed=$(python3 -c 'import secrets; print(secrets.randbits(60))')
    echo "seed $seed: $build/tests/quillon-monkey --seed $seed --events $events --jobs $jobs --out $out/$seed" >>"$report"
    start=$(date +%s)
    status=0
    "$build/tests/quillon-monkey" --seed "$seed" --events "$events" --jobs "$jobs" --out "$out/$seed" \
        ${MONKEY_RUNNER:+--runner "$MONKEY_RUNNER"} >"$out/$seed.log" 2>&1 || status=$?
    # The failure's own line when there is one (the last line then only says where it was kept).
    verdict=$(grep '^monkey: script .* failed: ' "$out/$seed.log" || grep '^monkey: ' "$out/$seed.log" | tail -n 1 || true)
    echo "  exit $status after $(( $(date +%s) - start )) s: ${verdict#monkey: }" >>"$report"
    [ "$status" = 0 ] || failed=1
done
cat "$report"
exit "$failed"
