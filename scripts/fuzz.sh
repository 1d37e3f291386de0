#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang into build-fuzz/ and runs them side by side for
# SECONDS each (default 60), every harness on a scratch copy of its seed corpus so that the
# corpus kept in fuzz/corpus/ only ever holds our own seeds.  Names after SECONDS pick harnesses.
#   bash scripts/fuzz.sh [SECONDS] [grid_file|game_load|puzzle_line|hint_run|techniques|solver|advanced ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=(grid_file game_load puzzle_line hint_run techniques solver advanced)

# The longest input worth trying: a grid or game file with room for comments and blanks, a few CLI
# lines, a puzzle and its answers, four bytes a cell of a candidate store, a form byte and a grid.
declare -A max_len=([grid_file]=4096 [game_load]=4096 [puzzle_line]=1024 [hint_run]=256 [techniques]=324 [solver]=82
                  [advanced]=256)
# Longer runs allowed: an advanced run that tries every net on a grid without a unique solution
# takes a second built for use, and many times that under the sanitizers.
declare -A slow=([advanced]="-timeout=120 -report_slow_units=120")

dir=build-fuzz
bash scripts/deps.sh
CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUDOKU_BUILD_FUZZERS=ON -DSUDOKU_BUILD_TESTS=OFF -DSUDOKU_BUILD_BENCH=OFF > /dev/null
cmake --build "$dir" -j "$(nproc)" --target "${harnesses[@]/%/_fuzz}"

runs="$dir/runs"
for h in "${harnesses[@]}"; do
  rm -rf "$runs/$h"
  mkdir -p "$runs/$h/artifacts"
  cp -r "fuzz/corpus/$h" "$runs/$h/corpus"
  "$dir/fuzz/${h}_fuzz" "$runs/$h/corpus" -max_total_time="$seconds" -max_len="${max_len[$h]}" \
    -timeout=20 ${slow[$h]:-} -print_final_stats=1 -artifact_prefix="$runs/$h/artifacts/" \
    > "$runs/$h/log" 2>&1 &
done

failed=0
wait || true
for h in "${harnesses[@]}"; do
  log="$runs/$h/log"
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  if [ -n "$(ls -A "$runs/$h/artifacts")" ] || grep -q 'ERROR: \|runtime error' "$log"; then
    failed=1
    echo "$h: FOUND A FAULT, see $log and $runs/$h/artifacts/"
  else
    printf '%-12s %12s executions %8s per second\n' "$h" "${execs:-?}" "${rate:-?}"
  fi
done
exit "$failed"
