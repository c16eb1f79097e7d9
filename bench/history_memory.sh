#!/usr/bin/env bash
# Resident memory of the real window while a large photo is changed step after step: a
# 4000 x 3000 JPEG opened from the command line, ten Flip Horizontal (the toolbar button,
# pressed with the keyboard), then ten filters from the Filter menu; the program's resident
# memory (VmRSS) after the photo opened and after each step.
#   bench/history_memory.sh build/pimbly-paint
set -uo pipefail
program=$(realpath "${1:?usage: history_memory.sh path-to-pimbly-paint}")
source "$(dirname "$0")/../tests/e2e/lib.sh"
e2e_init
photo="$E2E_TMP/photo.jpg"
convert -size 4000x3000 gradient:orange-navy -attenuate 0.4 +noise Gaussian -quality 90 "$photo"
e2e_start_xvfb || exit 1
e2e_start_program "$program" "$photo"
e2e_wait_painted 60 || exit 1
e2e_wait_window "$photo - Pimbly Paint" 60 >/dev/null || exit 1
rss() { awk '/VmRSS/ { printf "%d", $2 / 1024 }' "/proc/$E2E_PID/status"; }
settle() {  # waits until the undo state says the step was recorded, and the window is idle
  sleep 0.3
  e2e_wait_state undo 1 20 >/dev/null 2>&1
  xdotool sync >/dev/null 2>&1 || true
}
echo "after open: $(rss) MiB"
e2e_key Tab
e2e_wait_state focus "toolbarButtons 0" || exit 1
for _ in $(seq 15); do e2e_key Right; done
e2e_wait_state focus "toolbarButtons 15" || exit 1
for n in $(seq 10); do
  e2e_key space
  settle
  sleep 1
  echo "after flip $n: $(rss) MiB"
done
IFS=, read -r cx cy _ <<<"$(e2e_state client)"
for n in $(seq 10); do
  e2e_click $((cx + 203)) $((cy - 12))  # the Filter menu
  sleep 0.5
  for _ in $(seq "$n"); do e2e_key Down; done
  e2e_key Return
  sleep 4
  echo "after filter $n: $(rss) MiB"
done
