#!/usr/bin/env bash
# Resident memory of the real window while a large photo is magnified: a 4000 x 3000 JPEG
# opened from the command line, the magnifier chosen, then five clicks up to the top level
# (twice the photo's size); the program's resident memory (VmRSS) after the photo opened and
# after each level.
#   bench/zoom_memory.sh build/pimbly-paint
set -uo pipefail
program=$(realpath "${1:?usage: zoom_memory.sh path-to-pimbly-paint}")
source "$(dirname "$0")/../tests/e2e/lib.sh"
e2e_init
photo="$E2E_TMP/photo.jpg"
convert -size 4000x3000 plasma:fractal -quality 90 "$photo"
e2e_start_xvfb || exit 1
e2e_start_program "$program" "$photo"
e2e_wait_painted 60 || exit 1
e2e_wait_window "$photo - Pimbly Paint" 60 >/dev/null || exit 1
rss() { awk '/VmRSS/ { printf "%d", $2 / 1024 }' "/proc/$E2E_PID/status"; }
sleep 1
echo "after open: $(rss) MiB"
IFS=, read -r px py _ <<<"$(e2e_state canvas)"
e2e_click_tool 9
# Clicks far enough apart in time that no two make a double-click.
for n in 1 2 3 4 5; do
  sleep 0.6
  e2e_click $((px + 50)) $((py + 50))
  e2e_wait_state zoomlevel "$n" 30 || { echo "click $n did not zoom in" >&2; exit 1; }
  sleep 1
  echo "at level $n: $(rss) MiB"
done
