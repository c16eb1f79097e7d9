#!/usr/bin/env bash
# The program's real window at start-up on a 1280x800 screen: it fills the screen, shows its
# panels in their colours and a white canvas at the corner of the grey work area, and the
# status bar shows the pencil's hint. Prints how long it took from launch to the first paint.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_startup.sh path-to-pimbly-paint}

e2e_init
e2e_start_xvfb || exit 1
e2e_start_program "$program"
e2e_wait_painted || exit 1
painted_ns=$(e2e_now_ns)
window=$(e2e_wait_window "Untitled - Pimbly Paint") || exit 1
echo "start-up: launch to first paint $(( (painted_ns - E2E_LAUNCH_NS) / 1000000 )) ms"
echo "resident memory after start-up: $(ps -o rss= -p "$E2E_PID" | tr -d ' ') KiB"

shot=$(e2e_shot startup)
e2e_keep "$shot" startup.png

geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
e2e_check "window size" "$geometry" "1280x800"

IFS=, read -r cx cy cw ch <<<"$(e2e_state client)"
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"
# Toolbox 1695 twips wide, toolbar 975 twips high: the canvas starts at that corner.
e2e_check "canvas corner" "$((px - cx)),$((py - cy))" "113,65"
e2e_check "client area fills the window below the menu bar" "$((cy + ch))" "800"

e2e_expect_pixel "toolbar" "$shot" $((cx + 3)) $((cy + 3)) "0,128,0"
e2e_expect_pixel "toolbox" "$shot" $((cx + 3)) $((cy + 300)) "0,192,0"
e2e_expect_pixel "colour panel" "$shot" $((cx + cw - 2)) $((cy + 67)) "0,192,0"
e2e_expect_pixel "work area" "$shot" $((px + pw + 2)) $((py + 40)) "128,128,128"
e2e_expect_pixel "canvas top-left" "$shot" "$px" "$py" "255,255,255"
e2e_expect_pixel "canvas middle" "$shot" $((px + pw / 2)) $((py + ph / 2)) "255,255,255"
e2e_expect_pixel "canvas border" "$shot" $((px + pw)) $((py + 40)) "0,0,0"

e2e_check "caption" "$(e2e_state caption)" "Untitled - Pimbly Paint"
e2e_check "status hint" "$(e2e_state panel1)" "Draws using a pencil with the selected dot size"
e2e_check "status position" "$(e2e_state panel2)" "0,0"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
