#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz/
# and runs each for a bounded time, starting from its seed corpus in fuzz/corpus/<target>/ (what the fuzzer
# finds new goes to build-fuzz/corpus/, never into the repository). Fails on any finding; the input that
# caused it and the run's log are kept in build-fuzz/findings/.
#   tools/fuzz.sh [seconds per target, 30] [target ...]    targets: stagefile saverecord store picture
# Set TVR_FUZZ_RUNS to run each target for that many inputs instead of a time.
set -euo pipefail
TVR_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$TVR_ROOT/tools/setup.sh"

seconds=${1:-30}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(stagefile saverecord store picture)
dir="$TVR_ROOT/build-fuzz"

CC=clang CXX=clang++ tvr_build "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTVR_FUZZ=ON
mkdir -p "$dir/findings"
bound=(-max_total_time="$seconds")
[ -n "${TVR_FUZZ_RUNS:-}" ] && bound=(-runs="$TVR_FUZZ_RUNS")

failed=0
for t in "${targets[@]}"; do
  work="$dir/corpus/$t"
  log="$dir/findings/$t.log"
  mkdir -p "$work"
  echo "== Fuzz $t (${bound[*]})"
  if ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
      "$dir/fuzz_$t" "${bound[@]}" -detect_leaks=0 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
      -artifact_prefix="$dir/findings/$t-" "$work" "$TVR_ROOT/fuzz/corpus/$t" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "   $runs runs, no finding"
  else
    echo "   FINDING in $t (log and input in $dir/findings/):"
    grep -E "broken promise|ERROR:|runtime error|SUMMARY|Test unit written" "$log" | head -20 | sed 's/^/   /'
    failed=1
  fi
done
exit $failed
