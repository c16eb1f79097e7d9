#!/usr/bin/env bash
# The Filter menu in a real window: open a colourful picture, Filter > Grayscale turns it grey,
# Ctrl+Z brings the colours back; during Filter > Diffuse of the large picture the status bar
# shows the progress, and the tool's hint once it ends (screenshots are kept in tests/e2e/out
# for people to look at).
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_filters.sh path-to-pimbly-paint}

e2e_init
picture="$E2E_TMP/colours.bmp"
convert -size 2400x1600 xc:'#ff0000' -fill '#00c000' -draw 'rectangle 0,0 299,199' \
  -fill '#0000ff' -draw 'rectangle 300,0 599,199' -type TrueColor "BMP3:$picture"
e2e_start_untitled "$program" || exit 1

e2e_open_with_dialog "$picture" 20 || { e2e_fail "the picture did not open"; exit 1; }
sleep 0.5
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"
shot=$(e2e_shot before)
e2e_expect_pixel "green before" "$shot" $((px + 20)) $((py + 20)) "0,192,0"

# Filter > Grayscale: 0.32 x 192 = 61.44 -> 61, 0.32 x 255 -> 82.
filter_menu() {  # ACCESS-KEY: the Filter title clicked, then the entry's key
  IFS=, read -r cx cy cw ch <<<"$(e2e_state client)"
  e2e_click 203 $((cy - 12))
  sleep 0.5
  e2e_key "$1"
}
# Once a filter ends, the hint is the tool's again (Open chose the magnifier).
tool_hint="Zoom in or zoom out the image 1.25x (press and hold down CTRL to zoom out)"
filter_menu g
e2e_wait_state undo 1 30 || e2e_fail "Grayscale recorded no undo step"
e2e_wait_state panel1 "$tool_hint" 10 || e2e_fail "the tool's hint is not back after Grayscale"
sleep 0.3
shot=$(e2e_shot grayscale)
e2e_keep "$shot" filter-grayscale.png
e2e_expect_pixel "green turned grey" "$shot" $((px + 20)) $((py + 20)) "61,61,61"
e2e_expect_pixel "blue turned grey" "$shot" $((px + 400)) $((py + 20)) "82,82,82"
e2e_expect_pixel "red turned grey" "$shot" $((px + 700)) $((py + 300)) "82,82,82"

e2e_key ctrl+z
e2e_wait_state undo 0 10 || true
sleep 0.5
shot=$(e2e_shot undone)
e2e_expect_pixel "green after undo" "$shot" $((px + 20)) $((py + 20)) "0,192,0"
e2e_expect_pixel "red after undo" "$shot" $((px + 700)) $((py + 300)) "255,0,0"

# A long filter: screenshots while it runs catch the status bar's progress text; once it ends,
# the hint is the tool's again.
IFS=, read -r cx cy cw ch <<<"$(e2e_state client)"
crop="300x22+$((cx + 2))+$((cy + ch - 24))"
panel_of() { convert "$1" -crop "$crop" +repage "$2"; }
same_panel() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = "0" ]; }
rm -f "$E2E_TMP"/during-*.png
IFS=, read -r cx cy cw ch <<<"$(e2e_state client)"
e2e_click 203 $((cy - 12))
sleep 0.5
panel_of "$(e2e_shot menu-open)" "$E2E_TMP/menu-panel.png"  # a menu empties the panels
e2e_key f
for i in $(seq -w 1 40); do
  import -window root "$E2E_TMP/during-$i.png" 2>/dev/null
  [ "$(e2e_state undo)" = 1 ] && break
done
e2e_wait_state undo 1 60 || e2e_fail "Diffuse did not finish"
e2e_wait_state panel1 "$tool_hint" 10 || e2e_fail "the tool's hint is not back after Diffuse"
sleep 0.3
final=$(e2e_shot finished)
panel_of "$final" "$E2E_TMP/final-panel.png"
seen=0
for f in "$E2E_TMP"/during-*.png; do
  [ -f "$f" ] || continue
  panel_of "$f" "$E2E_TMP/panel.png"
  if ! same_panel "$E2E_TMP/panel.png" "$E2E_TMP/final-panel.png" &&
    ! same_panel "$E2E_TMP/panel.png" "$E2E_TMP/menu-panel.png"; then
    seen=1
    e2e_keep "$f" filter-progress.png
  fi
done
e2e_keep "$final" filter-diffuse-finished.png
[ "$seen" = 1 ] || e2e_fail "no screenshot caught the progress before the end"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
