#!/usr/bin/env bash
# Fuzzes the picture readers with libFuzzer (clang, address and undefined-behaviour
# sanitizers) for a bounded time, then prints how many inputs were tried.
#   scripts/fuzz.sh [seconds]      (default 60)
# Needs clang and the sanitizer runtime of the same release (libclang-rt-N-dev) besides the
# build's packages; scripts/install-deps.sh test installs both. The seeds are the picture
# test files; the corpus grows in build-fuzz/corpus, crashes land in build-fuzz/artifacts.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

bash "$root/scripts/configure.sh" "$build" -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIMBLY_FUZZ=ON -DPIMBLY_UI=OFF -DPIMBLY_TESTS=OFF \
  -DPIMBLY_BENCH=OFF -DPIMBLY_SANITIZE=OFF -DPIMBLY_WERROR=OFF
cmake --build "$build" --target fuzz_picture -j2

corpus="$build/corpus"
mkdir -p "$corpus" "$build/artifacts"
seeds="$root/tests/data/picture_io"
for dir in bmpsuite/g bmpsuite/q bmpsuite/b formats metafiles; do
  for f in "$seeds/$dir"/*; do
    [ -f "$f" ] && cp -n "$f" "$corpus/${dir//\//-}-$(basename "$f")"
  done
done

log="$build/fuzz.log"
status=0
# The budgets every input must keep: 2 s and 512 MB (the target lowers the picture limits, so
# a legal input takes milliseconds). PIMBLY_FUZZ_TIMEOUT widens the time budget where a run
# must only catch crashes. The sanitizer's quarantine of freed blocks would count against the
# memory budget though it is not the readers' memory, so it is kept small.
export ASAN_OPTIONS="quarantine_size_mb=64:${ASAN_OPTIONS:-}"
"$build/fuzz/fuzz_picture" "$corpus" -max_total_time="$seconds" -seed=1 -rss_limit_mb=512 \
  -timeout="${PIMBLY_FUZZ_TIMEOUT:-2}" \
  -dict="$root/fuzz/picture.dict" -artifact_prefix="$build/artifacts/" -print_final_stats=1 \
  > "$log" 2>&1 || status=$?
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
echo "executions: ${executions:-unknown} in ${seconds} s (${rate:-?} a second, about" \
  "$(( ${rate:-0} * 3600 )) an hour; peak ${peak:-?} MB; log: $log)"
if [ "$status" -ne 0 ]; then
  echo "fuzzing stopped with status $status; the input is in $build/artifacts:" >&2
  grep -E "ERROR|SUMMARY|Test unit written" "$log" >&2 || tail -30 "$log" >&2
fi
exit "$status"
