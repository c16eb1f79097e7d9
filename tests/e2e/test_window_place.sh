#!/usr/bin/env bash
# The window's place and size are remembered between runs: made smaller and moved, closed
# normally, started again, it comes back where it was; a remembered size larger than the screen
# allows is not taken back.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_window_place.sh path-to-pimbly-paint}

e2e_init
e2e_start_xvfb || exit 1
close_normally() {
  e2e_key alt+f
  sleep 0.4
  e2e_key e
  for _ in $(seq 100); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program did not close"
  E2E_PID=
}
geometry() {
  xdotool getwindowgeometry "$1" | tr -d '\n' |
    sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*Geometry: \([0-9x]*\).*/\1,\2 \3/p'
}

e2e_start_program "$program"
e2e_wait_painted || exit 1
window=$(e2e_wait_window "Untitled - Pimbly Paint") || exit 1
xdotool windowsize "$window" 900 600
xdotool windowmove "$window" 120 80
sleep 0.5
e2e_check "moved and resized" "$(geometry "$window")" "120,80 900x600"
close_normally

e2e_start_program "$program"
e2e_wait_painted || exit 1
window=$(e2e_wait_window "Untitled - Pimbly Paint") || exit 1
sleep 0.3
e2e_check "the window comes back where it was" "$(geometry "$window")" "120,80 900x600"
e2e_keep "$(e2e_shot placed)" window-place.png
close_normally

# Remembered from a larger screen: this one starts as the layout makes it.
conf="$E2E_TMP/config/pimbly-paint/pimbly-paint.conf"
sed -i 's/^geometry=.*/geometry=@Rect(0 0 60000 30000)/' "$conf"
e2e_start_program "$program"
e2e_wait_painted || exit 1
window=$(e2e_wait_window "Untitled - Pimbly Paint") || exit 1
sleep 0.3
e2e_check "a place too large for the screen is not taken" "$(geometry "$window")" "0,0 1280x800"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
