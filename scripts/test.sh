#!/usr/bin/env bash
# Installs what is missing, checks the code's format, builds the program twice (normal in
# build, and with the address and undefined-behaviour sanitizers in build-asan; warnings are
# errors in both), runs every test of both builds, and fuzzes the picture readers for a
# bounded time (PIMBLY_FUZZ_SECONDS, default 60).
# Every option is given explicitly, so a cache left by another command changes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
start=$(date +%s)
logs="build-logs"
mkdir -p "$logs"

echo "== format"
bash scripts/check-format.sh

echo "== normal build (build)"
bash scripts/configure.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPIMBLY_UI=ON -DPIMBLY_TESTS=ON -DPIMBLY_BENCH=ON -DPIMBLY_SANITIZE=OFF -DPIMBLY_FUZZ=OFF \
  -DPIMBLY_WERROR=ON
cmake --build build -j"$jobs"
echo "== sanitizer build (build-asan)"
bash scripts/configure.sh build-asan -DCMAKE_BUILD_TYPE=Debug \
  -DPIMBLY_UI=ON -DPIMBLY_TESTS=ON -DPIMBLY_BENCH=OFF -DPIMBLY_SANITIZE=ON -DPIMBLY_FUZZ=OFF \
  -DPIMBLY_WERROR=ON
cmake --build build-asan -j"$jobs"

# A build that lost a test program (an option left off, a folder not globbed) would otherwise
# pass by running less.
require_tests() {  # build-folder ctest-args... -- names...
  local build=$1 listed name
  shift
  local args=()
  while [ "$1" != "--" ]; do args+=("$1"); shift; done
  shift
  listed=$(ctest --test-dir "$build" -N "${args[@]}" | sed -n 's/^ *Test *#[0-9]*: //p')
  for name in "$@"; do
    if ! grep -qE "^$name\$" <<<"$listed"; then
      echo "test.sh: $build has no test matching $name" >&2
      return 1
    fi
  done
}
# Skipped tests (exit 77: a tool missing) count as failures here: install-deps installs them all.
run_ctest() {  # build-folder log ctest-args...
  local build=$1 log=$2 rc=0
  shift 2
  ctest --test-dir "$build" --output-on-failure --no-tests=error "$@" 2>&1 | tee "$log" ||
    rc=1
  if grep -q "The following tests did not run" "$log"; then
    echo "test.sh: tests in $build were skipped" >&2
    rc=1
  fi
  return $rc
}

status=0
require_tests build -- surface_tests picture_io_tests core_tests view_tests 'e2e_test_.*' \
  translations_complete ||
  status=1
require_tests build-asan -E e2e -- surface_tests picture_io_tests core_tests view_tests ||
  status=1

echo "== tests (sanitizer build, without the real-window checks)"
run_ctest build-asan "$logs/ctest-asan.log" -E e2e -j"$jobs" || status=1
if [ -f scripts/fuzz.sh ]; then
  echo "== fuzzing the picture readers"
  bash scripts/fuzz.sh "${PIMBLY_FUZZ_SECONDS:-60}" || status=1
fi
echo "== tests (normal build, with the real-window checks)"
run_ctest build "$logs/ctest.log" || status=1
echo "== test.sh: $([ $status -eq 0 ] && echo passed || echo FAILED) in $(( $(date +%s) - start )) s"
exit $status
