# Helpers for the real-window checks: a private X server, the program on it, and reading
# what it shows. Source this file; every script gets its own display and temporary folder,
# and everything it started is stopped when it exits.
#
#   e2e_init                      require the tools (exit 77 when missing), temp dir, trap
#   e2e_start_xvfb                start Xvfb on a free display and export DISPLAY
#   e2e_start_program BIN [ARGS]  start the program; E2E_PID, E2E_LAUNCH_NS
#   e2e_wait_window TITLE [SECS]  wait until a window with exactly TITLE is mapped; prints id
#   e2e_wait_painted [SECS]       wait until the window has painted once
#   e2e_state KEY                 a value the program wrote: caption, panel1..3; painted,
#                                 active, undo, redo as 1 or 0; client / canvas as
#                                 "x,y,width,height" in screen pixels (the canvas's picture
#                                 pixel 0,0 is at its x,y); eraser as "left,top,side" in
#                                 picture pixels, empty while hidden; zoom as canvas, while
#                                 the magnified view is shown; zoomlevel 0 to 5; menus, the
#                                 menu bar's titles, and menu, the entries of the menu open
#                                 now, each list joined by "|" as the widgets show them
#   e2e_wait_state KEY VALUE [SECS]
#   e2e_shot NAME                 screenshot of the whole screen; prints the file
#   e2e_pixel FILE X Y            "R,G,B" of one pixel
#   e2e_expect_pixel WHAT FILE X Y R,G,B
#   e2e_click X Y [BUTTON], e2e_drag X1 Y1 X2 Y2 [BUTTON], e2e_key KEYS...
#   e2e_wait_focus WINDOW [SECS]  wait until keys typed go to WINDOW
#   e2e_keep FILE [NAME]          copy a file to tests/e2e/out for people to look at
#   e2e_fail MESSAGE / e2e_failed (0 when no check failed)

# The checks read the program's English texts, so a desktop in another language changes none
# of them; a check of another language sets LANGUAGE itself after sourcing this file.
export LANGUAGE=en
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_OUT=${E2E_OUT:-$E2E_DIR/out}
E2E_SCREEN=${E2E_SCREEN:-1280x800x24}
E2E_FAILURES=0
E2E_PID=
E2E_XVFB_PID=

e2e_now_ns() { date +%s%N; }

e2e_init() {
  local tool
  [ -n "${E2E_TMP:-}" ] && return 0  # a check that made its files first, then started
  for tool in Xvfb xdotool import convert xdpyinfo; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/pimbly-e2e.XXXXXX")
  mkdir -m 700 "$E2E_TMP/runtime"
  export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
}

e2e_cleanup() {
  if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
    kill "$E2E_PID" 2>/dev/null
    wait "$E2E_PID" 2>/dev/null
  fi
  if [ -n "$E2E_XVFB_PID" ] && kill -0 "$E2E_XVFB_PID" 2>/dev/null; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  [ -n "${E2E_TMP:-}" ] && rm -rf "$E2E_TMP"
  return 0
}

e2e_start_xvfb() {
  local n i
  for n in $(seq 91 160); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 "$E2E_SCREEN" -noreset -nolisten tcp >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    for i in $(seq 200); do
      if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$E2E_XVFB_PID" 2>/dev/null || break  # lost the display to someone else
      sleep 0.02
    done
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
    E2E_XVFB_PID=
  done
  echo "could not start Xvfb" >&2
  return 1
}

e2e_start_program() {
  export PIMBLY_DUMP_STATE="$E2E_TMP/state"
  rm -f "$PIMBLY_DUMP_STATE"
  E2E_LAUNCH_NS=$(e2e_now_ns)
  # The test runner may ask for the offscreen platform; this check needs the real one. Its own
  # settings folders keep what the file dialogs remember from other runs out of the check.
  mkdir -p "$E2E_TMP/config" "$E2E_TMP/data"
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$E2E_TMP/config" XDG_DATA_HOME="$E2E_TMP/data" \
    "$@" >"$E2E_TMP/program.log" 2>&1 &
  E2E_PID=$!
}

# The usual start of a check: a virtual screen, then the program with ARGS until its first
# paint and its untitled window; non-zero when either never comes.
e2e_start_untitled() {  # PROGRAM [ARGS...]
  e2e_init
  e2e_start_xvfb || return 1
  e2e_start_program "$@"
  e2e_wait_painted || return 1
  e2e_wait_window "Untitled - Pimbly Paint" >/dev/null || return 1
}

# Ctrl+O, the path typed into the Open dialog, Enter; non-zero when no dialog comes or the
# caption does not name the picture within SECS.
# Keys go to the window that holds the input focus, which a window just mapped gets a moment
# later (no window manager hands it over): typed before then, they are lost.
e2e_wait_focus() {  # WINDOW [SECS]
  local deadline
  deadline=$(( $(e2e_now_ns) + ${2:-10} * 1000000000 ))
  while [ "$(e2e_now_ns)" -lt "$deadline" ]; do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.02
  done
  echo "window $1 never got the keyboard focus" >&2
  return 1
}

e2e_open_with_dialog() {  # PATH [SECS]
  local dialog
  e2e_key ctrl+o
  dialog=$(timeout 15 xdotool search --sync --onlyvisible --name "Open" 2>/dev/null | head -n1)
  [ -n "$dialog" ] || { e2e_fail "no Open dialog"; return 1; }
  e2e_wait_focus "$dialog" || { e2e_fail "the Open dialog never got the keys"; return 1; }
  sleep 0.3
  xdotool type --delay 5 "$1"
  e2e_key Return
  e2e_wait_state caption "$1 - Pimbly Paint" "${2:-15}"
}

e2e_wait_window() {
  local title=$1 secs=${2:-20} id
  id=$(timeout "$secs" xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null |
    head -n1) || true
  if [ -z "$id" ]; then
    echo "no window titled '$title' within ${secs}s; program output:" >&2
    cat "$E2E_TMP/program.log" >&2
    return 1
  fi
  echo "$id"
}

e2e_state() {
  [ -f "$PIMBLY_DUMP_STATE" ] || return 0
  grep -m1 "^$1=" "$PIMBLY_DUMP_STATE" | cut -d= -f2-
}

e2e_wait_state() {
  local key=$1 want=$2 secs=${3:-10} deadline
  deadline=$(( $(e2e_now_ns) + secs * 1000000000 ))
  while [ "$(e2e_now_ns)" -lt "$deadline" ]; do
    [ "$(e2e_state "$key")" = "$want" ] && return 0
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.005
  done
  echo "$key is '$(e2e_state "$key")', expected '$want'" >&2
  return 1
}

e2e_wait_painted() { e2e_wait_state painted 1 "${1:-20}"; }

e2e_shot() {
  local file="$E2E_TMP/$1.png"
  import -window root "$file"
  echo "$file"
}

e2e_pixel() {
  local p="p{$2,$3}"
  convert "$1" -format "%[fx:round(255*$p.r)],%[fx:round(255*$p.g)],%[fx:round(255*$p.b)]" info:
}

e2e_fail() {
  echo "FAIL: $*"
  E2E_FAILURES=$((E2E_FAILURES + 1))
}

e2e_check() {  # WHAT GOT WANT
  if [ "$2" = "$3" ]; then echo "ok: $1 ($2)"; else e2e_fail "$1: got '$2', expected '$3'"; fi
}

e2e_expect_pixel() {  # WHAT FILE X Y R,G,B
  e2e_check "$1 at $3,$4" "$(e2e_pixel "$2" "$3" "$4")" "$5"
}

e2e_click() { xdotool mousemove "$1" "$2" click "${3:-1}"; }

e2e_drag() {
  local b=${5:-1}
  xdotool mousemove "$1" "$2" mousedown "$b" \
    mousemove "$(( ($1 + $3) / 2 ))" "$(( ($2 + $4) / 2 ))" mousemove "$3" "$4" mouseup "$b"
}

e2e_key() { xdotool key "$@"; }

e2e_keep() {
  mkdir -p "$E2E_OUT"
  cp "$1" "$E2E_OUT/${2:-$(basename "$1")}"
}

e2e_failed() { [ "$E2E_FAILURES" -eq 0 ]; }

# Screen centres of a toolbox button and of a palette swatch, from the window's client area:
# buttons are 47 px squares in two columns 50 px apart, rows 50 px apart, 8 px in from the
# toolbox's corner below the 65 px toolbar; swatches are 65 x 33 px, rows 34 px apart, on the
# 146 px colour panel at the right edge.
e2e_tool_xy() {  # INDEX -> "X Y"
  local cx cy cw ch row col=0
  IFS=, read -r cx cy cw ch <<<"$(e2e_state client)"
  row=$1
  if [ "$1" -gt 8 ]; then col=1; row=$(( $1 == 18 ? 8 : $1 - 9 )); fi
  echo "$((cx + 8 + 50 * col + 23)) $((cy + 65 + 8 + 50 * row + 23))"
}
e2e_swatch_xy() {  # INDEX -> "X Y"
  local cx cy cw ch
  IFS=, read -r cx cy cw ch <<<"$(e2e_state client)"
  echo "$((cx + cw - 146 + 8 + 65 * ($1 / 8) + 32)) $((cy + 65 + 8 + 34 * ($1 % 8) + 16))"
}
e2e_click_tool() { e2e_click $(e2e_tool_xy "$1"); }
e2e_click_swatch() { e2e_click $(e2e_swatch_xy "$1") "${2:-1}"; }
