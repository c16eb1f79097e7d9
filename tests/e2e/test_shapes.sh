#!/usr/bin/env bash
# Colours and shapes in the real window: red as the foreground and blue as the fill colour
# from the palette, a rectangle dragged out with red outline and blue inside, Ctrl+Z removes
# it, and the fill tool floods the inside with red.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_shapes.sh path-to-pimbly-paint}

e2e_start_untitled "$program" || exit 1
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"


e2e_click_swatch 12 1   # red, left: foreground
e2e_click_swatch 9 3     # blue, right: fill
e2e_click_tool 5
e2e_wait_state panel1 "Draws a rectangle with the selected outline width and fill style" || true

ax=$((px + 100)); ay=$((py + 100)); bx=$((px + 300)); by=$((py + 220))
xdotool mousemove "$ax" "$ay" mousedown 1
for s in 1 2 3 4 5 6 7 8 9 10; do xdotool mousemove $((ax + (bx - ax) * s / 10)) $((ay + (by - ay) * s / 10)); done
xdotool mouseup 1
e2e_wait_state undo 1 || true
shot=$(e2e_shot rectangle)
e2e_keep "$shot" shapes-rectangle.png
# The swatches, decoded from JPEGs, give colours within a few units of pure red and blue.
near() {  # GOT WANT: each channel within 8
  local r1 g1 b1 r2 g2 b2
  IFS=, read -r r1 g1 b1 <<<"$1"
  IFS=, read -r r2 g2 b2 <<<"$2"
  local dr=$((r1 - r2)) dg=$((g1 - g2)) db=$((b1 - b2))
  [ ${dr#-} -le 8 ] && [ ${dg#-} -le 8 ] && [ ${db#-} -le 8 ]
}
check_near() {  # WHAT X Y R,G,B
  local got; got=$(e2e_pixel "$shot" "$2" "$3")
  if near "$got" "$4"; then echo "ok: $1 ($got)"; else e2e_fail "$1 at $2,$3: got $got, expected about $4"; fi
}
check_near "red outline" "$ax" $(( (ay + by) / 2 )) "255,0,0"
check_near "blue inside" $(( (ax + bx) / 2 )) $(( (ay + by) / 2 )) "0,0,255"
check_near "outside stays white" $((ax - 10)) $(( (ay + by) / 2 )) "255,255,255"

e2e_key ctrl+z
e2e_wait_state undo 0 || true
shot=$(e2e_shot undone)
check_near "Ctrl+Z removes the outline" "$ax" $(( (ay + by) / 2 )) "255,255,255"
check_near "Ctrl+Z removes the inside" $(( (ax + bx) / 2 )) $(( (ay + by) / 2 )) "255,255,255"

e2e_key ctrl+y
e2e_click_tool 10
e2e_wait_state panel1 "Fills an area" || true
e2e_click $(( (ax + bx) / 2 )) $(( (ay + by) / 2 ))
sleep 0.3
shot=$(e2e_shot filled)
e2e_keep "$shot" shapes-filled.png
check_near "the fill takes the inside" $(( (ax + bx) / 2 )) $(( (ay + by) / 2 )) "255,0,0"
check_near "the fill stays inside" $((ax - 10)) $(( (ay + by) / 2 )) "255,255,255"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
