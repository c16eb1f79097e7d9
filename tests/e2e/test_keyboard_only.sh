#!/usr/bin/env bash
# A child without a mouse: with keys alone, the rectangle tool is chosen (Tab to the toolbox,
# arrows, Space), red is picked (Tab to the palette, arrows, Enter), a rectangle is drawn on
# the picture (Tab to it, Space, arrows, Space) and saved (Ctrl+S, a name, Enter). The saved
# picture has the rectangle's outline in red and white inside it.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_keyboard_only.sh path-to-pimbly-paint}

e2e_start_untitled "$program" || exit 1
window=$(e2e_wait_window "Untitled - Pimbly Paint")
e2e_wait_focus "$window" || exit 1
saved="$E2E_TMP/keys.bmp"

# The picture has the keys at start; Tab goes round to the toolbar, then the toolbox, where
# the pencil is the tool in use. The rectangle is three places below it.
e2e_key Tab Tab
e2e_wait_state focus "toolButtons 2" || e2e_fail "Tab did not reach the pencil in the toolbox"
e2e_key Down Down Down
e2e_wait_state focus "toolButtons 5" || e2e_fail "the arrows did not reach the rectangle"
e2e_key space
e2e_wait_state panel1 "Draws a rectangle with the selected outline width and fill style" ||
  e2e_fail "the keys did not choose the rectangle tool"
shot=$(e2e_shot tool-focused)
e2e_keep "$shot" keyboard-tool-chosen.png

# Choosing a tool hands the keys to the picture; back to the palette, which is entered at the
# foreground colour's swatch (black, top left). Red is four down in the right column.
e2e_key shift+Tab shift+Tab shift+Tab shift+Tab
e2e_wait_state focus "swatches 0" || e2e_fail "Shift+Tab did not reach the black swatch"
e2e_key Right Down Down Down Down
e2e_wait_state focus "swatches 12" || e2e_fail "the arrows did not reach red"
shot=$(e2e_shot swatch-focused)
e2e_keep "$shot" keyboard-swatch-focused.png
e2e_key Return
sleep 0.3

# On to the picture: Tab past the width, line and fill style buttons.
e2e_key Tab Tab Tab Tab
e2e_wait_state focus "canvas" || e2e_fail "Tab did not come to the picture"
e2e_key space
for _ in 1 2 3 4 5 6 7 8; do e2e_key shift+Right; done
for _ in 1 2 3 4 5; do e2e_key shift+Down; done
shot=$(e2e_shot dragging)
e2e_keep "$shot" keyboard-dragging.png
e2e_key space
e2e_wait_state undo 1 || e2e_fail "the keys drew nothing"

e2e_key ctrl+s
dialog=$(timeout 15 xdotool search --sync --onlyvisible --name "^Save As\$" 2>/dev/null |
  head -n1)
[ -n "$dialog" ] || { e2e_fail "no Save As dialog"; exit 1; }
e2e_wait_focus "$dialog" || exit 1
sleep 0.3
xdotool type --delay 5 "$saved"
e2e_key Return
e2e_wait_state caption "$saved - Pimbly Paint" || e2e_fail "the picture was not saved"

# The pointer went 80 right and 50 down: with the pen's width, 83 by 53 pixels of red.
png="$E2E_TMP/keys.png"
convert "$saved" "$png" 2>/dev/null || e2e_fail "the saved picture cannot be read"
# The rectangle's outline: find the red pixels' box in the saved picture.
box=$(convert "$png" -fill white +opaque "rgb(255,0,0)" -trim -format '%w %h' info: 2>/dev/null)
e2e_check "red rectangle's size" "$box" "83 53"
read -r bw bh <<<"$box"
offset=$(convert "$png" -fill white +opaque "rgb(255,0,0)" -trim -format '%X %Y' info:)
read -r ox oy <<<"${offset//+/}"
e2e_check "inside the outline" "$(convert "$png" -format "%[pixel:p{$((ox + bw / 2)),$((oy + bh / 2))}]" info:)" "srgb(255,255,255)"
e2e_check "the outline" "$(convert "$png" -format "%[pixel:p{$((ox + 1)),$((oy + bh / 2))}]" info:)" "srgb(255,0,0)"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
