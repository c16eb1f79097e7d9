#!/usr/bin/env bash
# With the brush in hand a child still picks colours: choosing the brush tool and then the red
# swatch makes the next brush stamp red. Alt+F opens the File menu and Alt+R the Filter menu.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_brush_and_menus.sh path-to-pimbly-paint}

# The left edge of the newest popup menu window, or nothing while none is shown.
menu_left() {
  xwininfo -root -children | awk '/"Pimbly Paint": \("pimbly-paint"/ { split($NF, a, "+"); print a[2]; exit }'
}

e2e_start_untitled "$program" || exit 1
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"

e2e_click_tool 8
e2e_wait_state panel1 "Draws using a brush with the selected shape" || true
e2e_click_swatch 12
sleep 0.3
x=$((px + 150)); y=$((py + 150))
e2e_click "$x" "$y"
e2e_wait_state undo 1 || true
xdotool mousemove $((px + 400)) $((py + 300))
sleep 0.2
shot=$(e2e_shot brush)
e2e_keep "$shot" brush-red.png
# The swatch's colour is the centre of its picture, a red a shade off pure red.
IFS=, read -r r g b <<<"$(e2e_pixel "$shot" "$x" "$y")"
[ "$r" -gt 200 ] && [ "$g" -lt 60 ] && [ "$b" -lt 60 ] ||
  e2e_fail "brush stamp at $x,$y is $r,$g,$b, not the red swatch's colour"

e2e_key alt+f
sleep 0.4
e2e_check "Alt+F opens File" "$(menu_left)" "6"
e2e_key Escape
sleep 0.3
e2e_key alt+r
sleep 0.4
shot=$(e2e_shot filter-menu)
e2e_keep "$shot" filter-menu.png
left=$(menu_left)
[ -n "$left" ] && [ "$left" -gt 100 ] || e2e_fail "Alt+R opened no menu under Filter (left '$left')"
e2e_key Escape

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
