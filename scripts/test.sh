#!/usr/bin/env bash
# Installs what is missing, builds the program twice (normal, and with the address and
# undefined-behaviour sanitizers) and runs every test of both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
echo "== sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPIMBLY_SANITIZE=ON -DPIMBLY_BENCH=OFF -DPIMBLY_UI=OFF >/dev/null
cmake --build build-asan -j"$jobs"

status=0
echo "== tests (sanitizer build)"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" || status=1
if [ -f scripts/fuzz.sh ]; then
  echo "== fuzzing the picture readers"
  bash scripts/fuzz.sh "${PIMBLY_FUZZ_SECONDS:-60}" || status=1
fi
echo "== tests (normal build, with the real-window checks)"
ctest --test-dir build --output-on-failure || status=1
exit $status
