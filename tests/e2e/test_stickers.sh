#!/usr/bin/env bash
# Stickers and scenes on a real window: the stamp tool with the first Animals sticker leaves
# the white canvas visible around the figure; after "+" three times the next stamp is larger;
# the background tool paints a whole scene, and Ctrl+Z takes it away.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_stickers.sh path-to-pimbly-paint}

# Width and height of what is not white inside a screen rectangle X Y W H of a screenshot.
ink_size() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -fuzz 4% -trim -format '%w %h' info: 2>/dev/null
}

e2e_start_untitled "$program" || exit 1
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"

e2e_click_tool 12
e2e_wait_state category Animals || e2e_fail "the stamp tool did not offer Animals"
e2e_wait_state cells 22 || e2e_fail "Animals did not fill 22 cells"
IFS=, read -r cx cy cw ch <<<"$(e2e_state cell0)"
e2e_click $((cx + cw / 2)) $((cy + ch / 2))
e2e_wait_state stamp 246x260 || e2e_fail "the first Animals sticker did not become the stamp"

# First stamp, then the pointer onto the toolbox so the shadow goes.
x1=$((px + 170)); y1=$((py + 170))
xdotool mousemove "$x1" "$y1"
sleep 0.2
e2e_click "$x1" "$y1"
e2e_wait_state undo 1 || e2e_fail "stamping recorded no undo step"
IFS=' ' read -r tx ty <<<"$(e2e_tool_xy 0)"
xdotool mousemove "$tx" "$ty"
sleep 0.3
shot=$(e2e_shot stamped)
e2e_keep "$shot" stickers-stamped.png
# The GIF's transparent corners leave the white canvas; its middle is the dog.
e2e_expect_pixel "canvas beside the figure" "$shot" $((x1 - 120)) $((y1 - 127)) 255,255,255
[ "$(e2e_pixel "$shot" "$x1" "$y1")" != "255,255,255" ] || e2e_fail "no sticker at $x1,$y1"
read -r w1 h1 <<<"$(ink_size "$shot" $((x1 - 140)) $((y1 - 140)) 280 280)"

# Three "+" and a second stamp further right: larger. Before the press the shadow already
# shows the sticker there, on the picture.
x2=$((px + 520)); y2=$((py + 180))
xdotool mousemove $((x2 - 5)) "$y2"
xdotool mousemove "$x2" "$y2"
sleep 0.3
shot=$(e2e_shot shadow)
e2e_keep "$shot" stickers-shadow.png
[ "$(e2e_pixel "$shot" "$x2" "$y2")" != "255,255,255" ] || e2e_fail "no shadow at $x2,$y2"
e2e_expect_pixel "canvas around the shadow's figure" "$shot" $((x2 - 120)) $((y2 - 127)) 255,255,255
e2e_key plus plus plus
e2e_wait_state stamp 252x266 || e2e_fail "three + keys did not make the stamp 252x266"
e2e_click "$x2" "$y2"
sleep 0.3
xdotool mousemove "$tx" "$ty"
sleep 0.3
shot=$(e2e_shot stamped-twice)
e2e_keep "$shot" stickers-stamped-twice.png
read -r w2 h2 <<<"$(ink_size "$shot" $((x2 - 150)) $((y2 - 150)) 300 300)"
echo "first stamp ${w1}x${h1}, second ${w2}x${h2}"
[ -n "$w2" ] && [ "$w2" -gt "$w1" ] && [ "$h2" -gt "$h1" ] ||
  e2e_fail "the second stamp (${w2}x${h2}) is not larger than the first (${w1}x${h1})"

# The background tool and the first scene: the whole canvas shows it.
e2e_click_tool 18
e2e_wait_state category Scenery || e2e_fail "the background tool did not offer Scenery"
e2e_wait_state cells 15 || e2e_fail "Scenery did not fill 15 cells"
IFS=, read -r cx cy cw ch <<<"$(e2e_state cell0)"
e2e_click $((cx + cw / 2)) $((cy + ch / 2))
sleep 0.5
xdotool mousemove "$tx" "$ty"
sleep 0.3
shot=$(e2e_shot scene)
e2e_keep "$shot" stickers-scene.png
for spot in "2 2" "$((pw - 3)) 2" "2 $((ph - 3))" "$((pw - 3)) $((ph - 3))" "$((pw / 2)) $((ph / 2))"; do
  read -r sx sy <<<"$spot"
  [ "$(e2e_pixel "$shot" $((px + sx)) $((py + sy)))" != "255,255,255" ] ||
    e2e_fail "the scene does not cover the canvas at $sx,$sy"
done

# Ctrl+Z takes the scene away: the stamps are back on white.
e2e_key ctrl+z
sleep 0.5
shot=$(e2e_shot undone)
e2e_keep "$shot" stickers-undone.png
e2e_expect_pixel "canvas corner after undo" "$shot" $((px + 2)) $((py + 2)) 255,255,255
[ "$(e2e_pixel "$shot" "$x1" "$y1")" != "255,255,255" ] || e2e_fail "the first stamp went too"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
