#!/usr/bin/env bash
# Lifting part of the picture in the real window: a blue rectangle is selected with the Select
# tool and dragged 100 pixels right (white where it was), Ctrl+C and Ctrl+V float a copy at the
# top-left corner, Effect > Flip > Horizontal mirrors the picture and Ctrl+Z restores it.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_selection.sh path-to-pimbly-paint}

near() {  # GOT WANT: each channel within 8 (the palette's swatches were decoded from JPEGs)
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
drag() {  # X1 Y1 X2 Y2 in steps, left button
  xdotool mousemove "$1" "$2" mousedown 1
  for s in 1 2 3 4 5 6 7 8 9 10; do xdotool mousemove $(($1 + ($3 - $1) * s / 10)) $(($2 + ($4 - $2) * s / 10)); done
  xdotool mouseup 1
}

e2e_start_untitled "$program" || exit 1
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"

# A blue rectangle, outline and inside, at 100..160 x 100..140 of the picture.
e2e_click_swatch 9 1
e2e_click_swatch 9 3
e2e_click_tool 5
drag $((px + 100)) $((py + 100)) $((px + 160)) $((py + 140))
e2e_wait_state undo 1 || true

e2e_click_tool 0
drag $((px + 90)) $((py + 90)) $((px + 170)) $((py + 150))
sleep 0.3
drag $((px + 130)) $((py + 120)) $((px + 230)) $((py + 120))
sleep 0.3
xdotool mousemove $((px + 500)) $((py + 400))
sleep 0.3
shot=$(e2e_shot moved)
e2e_keep "$shot" selection-moved.png
check_near "white where the rectangle was" $((px + 130)) $((py + 120)) "255,255,255"
check_near "the rectangle moved right" $((px + 230)) $((py + 120)) "0,0,255"

e2e_key ctrl+c
sleep 0.2
e2e_key ctrl+v
sleep 0.4
shot=$(e2e_shot pasted)
e2e_keep "$shot" selection-pasted.png
# The selection was 79 x 59 from (91, 91); its copy floats at the top-left corner, where the
# rectangle's inside (picture 100..160 x 100..140) lands at 9..69 x 9..49.
check_near "the copy at the top-left" $((px + 40)) $((py + 30)) "0,0,255"
check_near "the moved rectangle stays" $((px + 230)) $((py + 120)) "0,0,255"

# Put the copy down, then mirror the whole picture through the menu.
e2e_click_tool 2
sleep 0.2
e2e_key alt+t
sleep 0.3
e2e_key f
sleep 0.3
e2e_key h
e2e_wait_state undo 1 || true
sleep 0.4
shot=$(e2e_shot flipped)
e2e_keep "$shot" selection-flipped.png
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"
check_near "mirrored: the copy at the top-right" $((px + pw - 1 - 40)) $((py + 30)) "0,0,255"
check_near "mirrored: the top-left is white" $((px + 40)) $((py + 30)) "255,255,255"

e2e_key ctrl+z
sleep 0.5
shot=$(e2e_shot restored)
e2e_keep "$shot" selection-restored.png
check_near "Ctrl+Z: the copy back at the top-left" $((px + 40)) $((py + 30)) "0,0,255"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
