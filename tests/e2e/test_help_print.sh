#!/usr/bin/env bash
# The help button opens the help panel with its topics, a topic chosen from the list shows its
# text, and "X" closes the panel. Ctrl+P prints the picture to a PDF file through the print
# dialog (no printer is installed here, so the dialog offers only a PDF file). "Set Desktop"
# with no desktop service on the display writes the bitmap and says what a parent can do.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_help_print.sh path-to-pimbly-paint}

centre() {  # "x,y,w,h" -> "X Y"
  local x y w h
  IFS=, read -r x y w h <<<"$1"
  echo "$((x + w / 2)) $((y + h / 2))"
}

e2e_init
export HOME="$E2E_TMP/home"
mkdir -p "$HOME"
e2e_start_untitled "$program" || exit 1
IFS=, read -r cx cy cw ch <<<"$(e2e_state client)"
first=$(e2e_state topic)
[ -n "$first" ] || e2e_fail "start-up chose no help topic"

# Toolbar button 17, "Help": 735 twips square at 120 + 840 x 17 twips from the strip's left.
e2e_click $((cx + (120 + 840 * 17) / 15 + 24)) $((cy + 8 + 24))
for _ in $(seq 200); do [ -n "$(e2e_state help)" ] && break; sleep 0.02; done
help=$(e2e_state help)
[ -n "$help" ] || { e2e_fail "the help button did not open the panel"; exit 1; }
IFS=, read -r hx hy hw hh <<<"$help"
sleep 0.3
shot=$(e2e_shot help-open)
e2e_keep "$shot" help-open.png
e2e_expect_pixel "blue title bar" "$shot" $((hx + 100)) $((hy + 4)) 0,0,255

# The third entry of the topic list.
IFS=, read -r lx ly lw lh <<<"$(e2e_state helplist)"
e2e_click $((lx + 40)) $((ly + 50))
for _ in $(seq 200); do [ "$(e2e_state topic)" != "$first" ] && break; sleep 0.02; done
topic=$(e2e_state topic)
[ "$topic" != "$first" ] || e2e_fail "choosing a topic did not show it (still '$topic')"
sleep 0.3
shot=$(e2e_shot help-topic)
e2e_keep "$shot" help-topic.png

xy=$(centre "$(e2e_state helpclose)")
e2e_click $xy
for _ in $(seq 200); do [ -z "$(e2e_state help)" ] && break; sleep 0.02; done
[ -z "$(e2e_state help)" ] || e2e_fail "X did not close the help panel"
sleep 0.3
shot=$(e2e_shot help-closed)
IFS=, read -r r g b <<<"$(e2e_pixel "$shot" $((hx + 100)) $((hy + 4)))"
[ "$r,$g,$b" != "0,0,255" ] || e2e_fail "the help panel still shows after X"

# Print: a stroke to print, then Ctrl+P and the dialog's Print button (Enter).
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"
e2e_drag $((px + 20)) $((py + 20)) $((px + 200)) $((py + 120))
e2e_wait_state undo 1 || true
pdf="$E2E_TMP/picture.pdf"
e2e_key ctrl+p
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name "^Print" 2>/dev/null | head -n1)
if [ -z "$dialog" ]; then
  e2e_fail "Ctrl+P opened no print dialog"
else
  sleep 0.5
  shot=$(e2e_shot print-dialog)
  e2e_keep "$shot" print-dialog.png
  # The output file box has the focus's neighbour; typing a name there, then Enter, prints.
  output=$(xdotool search --onlyvisible --name "^Print" 2>/dev/null | head -n1)
  xdotool windowactivate --sync "$output" 2>/dev/null || true
  sleep 0.2
  e2e_key Return
  for _ in $(seq 250); do [ -s "$HOME/print.pdf" ] || [ -s "$pdf" ] && break; sleep 0.02; done
  printed=$(ls "$HOME"/*.pdf "$pdf" 2>/dev/null | head -n1)
  if [ -z "$printed" ]; then
    e2e_fail "printing wrote no PDF file (looked in $HOME and $pdf)"
  elif command -v pdfinfo >/dev/null; then
    pages=$(pdfinfo "$printed" | awk '/^Pages:/ { print $2 }')
    e2e_check "pages printed" "$pages" "1"
    if command -v pdftoppm >/dev/null; then
      pdftoppm -r 30 -png -singlefile "$printed" "$E2E_TMP/printed"
      e2e_keep "$E2E_TMP/printed.png" printed-page.png
    fi
  fi
fi

# "Set Desktop" (button 9) with no desktop service at all on this display: the picture is
# written beside the program and a box says how to set it by hand.
rm -f "$(dirname "$program")/MyFile.jpg"
e2e_click $((cx + (120 + 840 * 9) / 15 + 24)) $((cy + 8 + 24))
box=$(timeout 20 xdotool search --sync --onlyvisible --name "^Pimbly Paint\$" 2>/dev/null | head -n1)
if [ -z "$box" ]; then
  e2e_fail "Set Desktop without a desktop showed no message"
else
  sleep 0.3
  shot=$(e2e_shot wallpaper-error)
  e2e_keep "$shot" wallpaper-error.png
  e2e_key Return
fi
[ "$(head -c 2 "$(dirname "$program")/MyFile.jpg" 2>/dev/null)" = "BM" ] ||
  e2e_fail "Set Desktop wrote no bitmap beside the program"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
