#!/usr/bin/env bash
# The command line: --version and --help answer on the terminal without a display, and a
# mistyped option gets the usage line and exit code 1 with or without one; a picture named on
# the command line opens at start (a path with non-ASCII characters, the first of several, the
# others named as passed over); a missing file is named once in the log; a damaged file, a FIFO
# or a folder gives Open's failure and a blank untitled picture, never a hang.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_command_line.sh path-to-pimbly-paint}

e2e_init
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" --version)
e2e_check "--version without a display exits" "$?" "0"
e2e_check "--version prints the version" "$version" "Pimbly Paint 0.1"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$program" --help)
e2e_check "--help without a display exits" "$?" "0"
grep -q "Usage: .*pimbly-paint.*\[file\]" <<<"$help" || e2e_fail "--help shows no usage line: $help"
# A mistyped option: the usage line and exit 1, whether or not a window system is there.
for display in none xvfb; do
  [ "$display" = xvfb ] && { e2e_start_xvfb || exit 1; }
  run=(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
  [ "$display" = none ] && run+=(-u DISPLAY)
  answer=$("${run[@]}" timeout 10 "$program" --no-such-option 2>&1)
  e2e_check "unknown option, display $display: exit code" "$?" "1"
  grep -q "Unknown option 'no-such-option'" <<<"$answer" ||
    e2e_fail "unknown option, display $display: no reason given: $answer"
  grep -q "^Usage: .*\[file\]" <<<"$answer" ||
    e2e_fail "unknown option, display $display: no usage line: $answer"
done

stop_program() {
  kill "$E2E_PID" 2>/dev/null
  wait "$E2E_PID" 2>/dev/null
  E2E_PID=
}

picture="$E2E_TMP/Bild für Oma.png"
convert -size 90x70 xc:'#00ff00' "$picture"
e2e_start_program "$program" "$picture" "$E2E_TMP/second.png"
e2e_wait_state caption "$picture - Pimbly Paint" 20 || true
e2e_check "caption after opening from the command line" "$(e2e_state caption)" \
  "$picture - Pimbly Paint"
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"
e2e_check "canvas takes the picture's size" "${pw}x${ph}" "90x70"
grep -q "only the first picture, $picture, is opened" "$E2E_TMP/program.log" ||
  e2e_fail "a second file is passed over without a word: $(cat "$E2E_TMP/program.log")"
stop_program

# A missing file: its path is named once in the reason logged.
missing="$E2E_TMP/no such picture.png"
e2e_start_program "$program" "$missing"
if e2e_wait_painted; then
  box=$(timeout 15 xdotool search --sync --onlyvisible --name "^Pimbly Paint\$" 2>/dev/null |
    head -n1)
  [ -n "$box" ] || e2e_fail "missing file: no message box"
  e2e_check "missing file: times its path is logged" \
    "$(grep -o "no such picture.png" "$E2E_TMP/program.log" | wc -l)" "1"
else
  e2e_fail "missing file: the window never painted"
fi
stop_program

printf 'BM\x36\x00\x00\x00 cut short' >"$E2E_TMP/broken.bmp"
mkfifo "$E2E_TMP/pipe.bmp"
mkdir "$E2E_TMP/folder.bmp"
for bad in "$E2E_TMP/broken.bmp" "$E2E_TMP/pipe.bmp" "$E2E_TMP/folder.bmp"; do
  name=$(basename "$bad")
  e2e_start_program "$program" "$bad"
  e2e_wait_painted || { e2e_fail "$name: the window never painted"; stop_program; continue; }
  box=$(timeout 15 xdotool search --sync --onlyvisible --name "^Pimbly Paint\$" 2>/dev/null |
    head -n1)
  [ -n "$box" ] || e2e_fail "$name: no message box"
  e2e_check "$name: caption" "$(e2e_state caption)" "Untitled - Pimbly Paint"
  [ "$name" = broken.bmp ] && e2e_keep "$(e2e_shot broken)" command-line-broken.png
  [ -n "$box" ] && { e2e_wait_focus "$box" || e2e_fail "$name: the message box never got the keys"; }
  [ -n "$box" ] && e2e_key Return
  sleep 0.3
  kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "$name: the program ended"
  stop_program
done

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
