#!/usr/bin/env bash
# Installs what building and running need, builds Pimbly Paint in build-run and starts it.
# The folder is its own, so the test command's builds (all options on) and this one (no tests,
# no benchmarks) never share a CMake cache.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
bash scripts/configure.sh build-run -DCMAKE_BUILD_TYPE=Release \
  -DPIMBLY_UI=ON -DPIMBLY_TESTS=OFF -DPIMBLY_BENCH=OFF -DPIMBLY_SANITIZE=OFF -DPIMBLY_FUZZ=OFF \
  -DPIMBLY_WERROR=OFF
cmake --build build-run --target pimbly-paint -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
Built build-run/pimbly-paint, but there is no display to show its window on.
To run it without a desktop, start a virtual screen first:
  Xvfb :99 -screen 0 1280x800x24 -noreset & DISPLAY=:99 build-run/pimbly-paint
MSG
  exit 1
fi
exec build-run/pimbly-paint
