#!/usr/bin/env bash
# Installs what is missing, builds Pimbly Paint and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPIMBLY_TESTS=OFF -DPIMBLY_BENCH=OFF >/dev/null
cmake --build build --target pimbly-paint -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<MSG
Built build/pimbly-paint, but there is no display to show its window on.
To run it without a desktop, start a virtual screen first:
  Xvfb :99 -screen 0 1280x800x24 -noreset & DISPLAY=:99 build/pimbly-paint
MSG
  exit 1
fi
exec build/pimbly-paint
