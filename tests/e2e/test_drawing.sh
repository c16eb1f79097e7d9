#!/usr/bin/env bash
# A child's first strokes in the real window: the pencil (the tool at start-up) draws black
# along the drag, Ctrl+Z takes the stroke away, Ctrl+Y brings it back, and the eraser rubs it
# out with its square following the pointer.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_drawing.sh path-to-pimbly-paint}

e2e_start_untitled "$program" || exit 1
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"

x1=$((px + 60)); y1=$((py + 80)); x2=$((px + 260)); y2=$((py + 80))
xdotool mousemove "$x1" "$y1" mousedown 1
for x in $(seq "$x1" 10 "$x2"); do xdotool mousemove "$x" "$y1"; done
xdotool mouseup 1
e2e_wait_state undo 1 || true
shot=$(e2e_shot pencil)
e2e_keep "$shot" drawing-pencil.png
e2e_expect_pixel "pencil stroke start" "$shot" "$x1" "$y1" "0,0,0"
e2e_expect_pixel "pencil stroke middle" "$shot" $(( (x1 + x2) / 2 )) "$y1" "0,0,0"
e2e_expect_pixel "pencil stroke end" "$shot" "$x2" "$y1" "0,0,0"
e2e_expect_pixel "above the stroke" "$shot" $(( (x1 + x2) / 2 )) $((y1 - 10)) "255,255,255"

e2e_key ctrl+z
e2e_wait_state redo 1 || true
shot=$(e2e_shot undone)
e2e_expect_pixel "after Ctrl+Z" "$shot" $(( (x1 + x2) / 2 )) "$y1" "255,255,255"

e2e_key ctrl+y
e2e_wait_state redo 0 || true
shot=$(e2e_shot redone)
e2e_expect_pixel "after Ctrl+Y" "$shot" $(( (x1 + x2) / 2 )) "$y1" "0,0,0"

# The eraser: a square of 3 x width + 10 = 19 pixels at the starting width 3.
e2e_click_tool 11
e2e_wait_state panel1 "Erases a portion of the picture using the selected eraser width" || true
xdotool mousemove "$x1" "$y1" mousedown 1
for x in $(seq "$x1" 4 "$x2"); do xdotool mousemove "$x" "$y1"; done
xdotool mouseup 1
xdotool mousemove $((px + 160)) $((py + 200))
sleep 0.2
shot=$(e2e_shot erased)
e2e_keep "$shot" drawing-eraser.png
e2e_expect_pixel "erased stroke start" "$shot" "$x1" "$y1" "255,255,255"
e2e_expect_pixel "erased stroke middle" "$shot" $(( (x1 + x2) / 2 )) "$y1" "255,255,255"
# The square is centred on the pointer, which itself is invisible: 160 - 19 / 2 = 150.5 and
# 200 - 9.5 = 190.5, and halves go to the even neighbour.
e2e_check "eraser square" "$(e2e_state eraser)" "150,190,19"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
