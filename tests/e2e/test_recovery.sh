#!/usr/bin/env bash
# Never losing a picture: draw on an opened picture, kill the program (-9) once its recovery
# copy is written, start it again: it offers the picture back, and Yes restores it pixel for
# pixel under its own name, still unsaved (also from the folder earlier versions used). A
# normal close then leaves no copy behind.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_recovery.sh path-to-pimbly-paint}

e2e_init
e2e_start_xvfb || exit 1
picture="$E2E_TMP/drawing.bmp"
convert -size 200x150 xc:'#ffff00' "BMP3:$picture"
recovery="$E2E_TMP/data/pimbly-paint/recovery"
# Where earlier versions kept their copies: one left there is still offered back.
earlier="$E2E_TMP/data/Pimbly Paint/recovery"

e2e_start_program "$program" "$picture"
e2e_wait_state caption "$picture - Pimbly Paint" 20 || exit 1
e2e_click_tool 2  # the pencil (Open chose the magnifier)
sleep 0.3
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"
e2e_drag $((px + 20)) $((py + 20)) $((px + 150)) $((py + 110))
e2e_drag $((px + 20)) $((py + 110)) $((px + 150)) $((py + 30))
# Copies are written at most every 3 s, polled each second: after 5 s the copy holds the
# second line too.
sleep 5
before=$(e2e_shot before)
kill -9 "$E2E_PID"
wait "$E2E_PID" 2>/dev/null
E2E_PID=
ls "$recovery"/copy-*.bmp >/dev/null 2>&1 || e2e_fail "no recovery copy was written"
mkdir -p "$earlier"
mv "$recovery"/copy-* "$earlier"/

e2e_start_program "$program"
box=$(timeout 20 xdotool search --sync --onlyvisible --name "^Pimbly Paint\$" 2>/dev/null |
  head -n1)
[ -n "$box" ] || { e2e_fail "the picture was not offered back"; exit 1; }
e2e_keep "$(e2e_shot offer)" recovery-offer.png
e2e_wait_focus "$box" || e2e_fail "the offer never got the keys"
e2e_key Return  # Yes
e2e_wait_state caption "$picture - Pimbly Paint" 15 || true
e2e_check "caption after restoring" "$(e2e_state caption)" "$picture - Pimbly Paint"
sleep 0.5
IFS=, read -r qx qy qw qh <<<"$(e2e_state canvas)"
e2e_check "canvas size" "${qw}x${qh}" "${pw}x${ph}"
after=$(e2e_shot after)
e2e_keep "$after" recovery-restored.png
convert "$before" -crop "${pw}x${ph}+${px}+${py}" +repage "$E2E_TMP/before-canvas.png"
convert "$after" -crop "${qw}x${qh}+${qx}+${qy}" +repage "$E2E_TMP/after-canvas.png"
diff=$(compare -metric AE "$E2E_TMP/before-canvas.png" "$E2E_TMP/after-canvas.png" null: 2>&1)
e2e_check "restored pixels that differ" "$diff" "0"
[ -e "$E2E_TMP/data/Pimbly Paint" ] && e2e_fail "the earlier copies' folder is left behind"

# A normal close (File, Exit, do not save): the copy goes.
e2e_key alt+f
sleep 0.4
e2e_keep "$(e2e_shot file-menu)" recovery-file-menu.png
e2e_key e
sleep 0.4
e2e_keep "$(e2e_shot exit)" recovery-exit.png
question=$(timeout 10 xdotool search --sync --onlyvisible --name "^Pimbly Paint\$" 2>/dev/null |
  head -n1)
[ -n "$question" ] && { e2e_wait_focus "$question" || e2e_fail "the question never got the keys"; }
[ -n "$question" ] && e2e_key n
for _ in $(seq 100); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program did not close"
left=$(ls "$recovery"/copy-*.bmp 2>/dev/null | wc -l)
e2e_check "copies left after a normal close" "$left" "0"
e2e_check "original file untouched" "$(identify -format '%wx%h' "$picture")" "200x150"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
