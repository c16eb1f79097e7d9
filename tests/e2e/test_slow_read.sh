#!/usr/bin/env bash
# A picture that takes its time to read: the window stays up and painted while its reader
# works, shows the busy indicator from a second on, drops the clicks meant for a canvas that is
# about to change, and Escape ends the reader at once, leaving the untitled picture and no
# message. A reader that dies gives Open's one message and nothing worse. (A stand-in reader,
# named by PIMBLY_PICTURE_READER, sleeps instead of reading.)
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_slow_read.sh path-to-pimbly-paint}

e2e_init
e2e_start_xvfb || exit 1
stop_program() {
  kill "$E2E_PID" 2>/dev/null
  wait "$E2E_PID" 2>/dev/null
  E2E_PID=
}

picture="$E2E_TMP/slow.png"
convert -size 90x70 xc:'#00ff00' "$picture"
sleeper="$E2E_TMP/sleeping-reader"
printf '#!/bin/sh\necho $$ >"%s/reader.pid"\nexec sleep 600\n' "$E2E_TMP" >"$sleeper"
chmod +x "$sleeper"

PIMBLY_PICTURE_READER="$sleeper" e2e_start_program "$program" "$picture"
e2e_wait_painted || { e2e_fail "the window never painted"; exit 1; }
indicator=$(timeout 10 xdotool search --sync --onlyvisible --name "^Pimbly Paint\$" 2>/dev/null |
  head -n1)
[ -n "$indicator" ] || e2e_fail "no busy indicator while the picture is read"
e2e_check "caption while reading" "$(e2e_state caption)" "Untitled - Pimbly Paint"
[ -s "$E2E_TMP/reader.pid" ] || e2e_fail "the reader was not started"
e2e_keep "$(e2e_shot reading)" slow-read-indicator.png
# A stroke on the canvas while the picture is on its way is not drawn, then or later.
IFS=, read -r cx cy cw ch <<<"$(e2e_state canvas)"
e2e_drag $((cx + 10)) $((cy + 10)) $((cx + 60)) $((cy + 40))
e2e_check "undo after a stroke during the read" "$(e2e_state undo)" "0"
e2e_key Escape
sleep 0.5
reader=$(cat "$E2E_TMP/reader.pid" 2>/dev/null)
if [ -n "$reader" ] && kill -0 "$reader" 2>/dev/null; then
  e2e_fail "Escape left the reader running"
  kill "$reader" 2>/dev/null
fi
[ -z "$(xdotool search --onlyvisible --name '^Pimbly Paint$' 2>/dev/null)" ] ||
  e2e_fail "a window other than the main one is left after Escape"
e2e_check "caption after Escape" "$(e2e_state caption)" "Untitled - Pimbly Paint"
e2e_check "undo after Escape" "$(e2e_state undo)" "0"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program ended"
stop_program

# A reader that crashes: Open's message, the program goes on.
crasher="$E2E_TMP/crashing-reader"
printf '#!/bin/sh\nkill -SEGV $$\n' >"$crasher"
chmod +x "$crasher"
PIMBLY_PICTURE_READER="$crasher" e2e_start_program "$program" "$picture"
e2e_wait_painted || { e2e_fail "crash: the window never painted"; exit 1; }
box=$(timeout 15 xdotool search --sync --onlyvisible --name "^Pimbly Paint\$" 2>/dev/null |
  head -n1)
[ -n "$box" ] || e2e_fail "crash: no message"
grep -q "crashed" "$E2E_TMP/program.log" || e2e_fail "crash: no reason in the log"
[ -n "$box" ] && { e2e_wait_focus "$box" && e2e_key Return; }
sleep 0.3
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "crash: the program ended"
e2e_check "crash: caption" "$(e2e_state caption)" "Untitled - Pimbly Paint"
stop_program

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
