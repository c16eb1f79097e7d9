#!/usr/bin/env bash
# Text, a larger canvas and the magnifier in the real window: "Hello" typed with the text tool
# and committed with Enter shows in the picture and Ctrl+Z takes it away; dragging the corner
# handle grows the canvas; five clicks of the magnifier show the picture twice as large, and a
# line drawn there lands in the picture at half the view's coordinates.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_text_zoom.sh path-to-pimbly-paint}

# How much of a screen area is not white: 0 for a white area.
ink() {  # FILE X Y W H
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -negate -format "%[fx:round(1000*mean)]" info:
}

e2e_start_untitled "$program" || exit 1
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"

# ---- Text ----
e2e_click_tool 7
e2e_wait_state panel1 "Insert text into the picture" || true
tx=$((px + 100)); ty=$((py + 100))
e2e_click "$tx" "$ty"
e2e_wait_state panel1 "Press ENTER or double-click to finish inserting the text" || true
xdotool type --delay 30 "Hello"
sleep 0.2
shot=$(e2e_shot typing)
e2e_keep "$shot" text-typing.png
e2e_key Return
e2e_wait_state undo 1 || e2e_fail "Enter recorded no step"
e2e_wait_state panel1 "Insert text into the picture" || true
shot=$(e2e_shot text)
e2e_keep "$shot" text-committed.png
got=$(ink "$shot" "$tx" "$ty" 60 16)
[ "$got" -gt 20 ] && echo "ok: Hello is in the picture ($got)" || e2e_fail "no text in the picture ($got)"
e2e_expect_pixel "left of the text" "$shot" $((tx - 5)) $((ty + 6)) "255,255,255"

e2e_key ctrl+z
e2e_wait_state redo 1 || true
shot=$(e2e_shot text-undone)
e2e_check "Ctrl+Z takes the text away" "$(ink "$shot" "$tx" "$ty" 60 16)" "0"

# ---- The corner handle ----
hx=$((px + pw + 2)); hy=$((py + ph + 2))
xdotool mousemove "$hx" "$hy" mousedown 1
for d in 10 20 30 40; do xdotool mousemove $((hx + d)) $((hy + d / 2)); sleep 0.05; done
xdotool mouseup 1
e2e_wait_state undo 1 || e2e_fail "the drag recorded no step"
sleep 0.2
IFS=, read -r qx qy qw qh <<<"$(e2e_state canvas)"
e2e_check "the canvas is 40 pixels wider" "$qw" "$((pw + 40))"
e2e_check "and 20 pixels taller" "$qh" "$((ph + 20))"
shot=$(e2e_shot resized)
e2e_keep "$shot" text-zoom-resized.png

# ---- The magnifier ----
e2e_click_tool 9
# Clicks far enough apart in time that no two make a double-click.
for n in 1 2 3 4 5; do
  sleep 0.6
  e2e_click $((px + 50)) $((py + 50))
  e2e_wait_state zoomlevel "$n" || e2e_fail "click $n did not zoom in"
done
IFS=, read -r zx zy zw zh <<<"$(e2e_state zoom)"
# Twice the canvas's size in twips, which may lie part of a pixel below its whole pixels.
e2e_check "the view is twice the canvas" \
  "$(( zw >= 2 * qw - 1 && zw <= 2 * qw )),$(( zh >= 2 * qh - 1 && zh <= 2 * qh ))" "1,1"
e2e_click_tool 2
vx1=$((zx + 200)); vx2=$((zx + 400)); vy=$((zy + 300))
xdotool mousemove "$vx1" "$vy" mousedown 1
for x in $(seq "$vx1" 10 "$vx2"); do xdotool mousemove "$x" "$vy"; done
xdotool mouseup 1
e2e_wait_state undo 1 || true
sleep 0.2
shot=$(e2e_shot zoomed-line)
e2e_keep "$shot" text-zoom-magnified.png
e2e_expect_pixel "the line in the view" "$shot" $((zx + 300)) "$vy" "0,0,0"

# Back to the canvas: the line is at half the view's coordinates.
e2e_click_tool 9
for n in 4 3 2 1 0; do
  sleep 0.6
  xdotool mousemove $((zx + 20)) $((zy + 20)) keydown ctrl click 1 keyup ctrl
  e2e_wait_state zoomlevel "$n" || e2e_fail "Ctrl+click did not zoom out to $n"
done
sleep 0.2
shot=$(e2e_shot unzoomed)
e2e_keep "$shot" text-zoom-canvas.png
e2e_expect_pixel "the line on the canvas" "$shot" $((px + 150)) $((py + 150)) "0,0,0"
e2e_expect_pixel "the line's start" "$shot" $((px + 101)) $((py + 150)) "0,0,0"
e2e_expect_pixel "beside the line" "$shot" $((px + 150)) $((py + 160)) "255,255,255"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
