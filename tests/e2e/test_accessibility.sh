#!/usr/bin/env bash
# A screen reader names everything a person can reach: through the accessibility bridge
# (AT-SPI, on a private session bus), no object on screen is without a name, at start, with
# the sticker strip, with the help panel and with the line style pop-up open; and a colour
# chosen is announced as the colour box's new name.
set -uo pipefail
program=${1:?usage: test_accessibility.sh path-to-pimbly-paint}
here=$(cd "$(dirname "$0")" && pwd)
for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: no python3-pyatspi"; exit 77; }
# The bridge lives on a session bus of its own, so the check sees only this program.
if [ -z "${PIMBLY_A11Y_BUS:-}" ]; then
  exec dbus-run-session -- env PIMBLY_A11Y_BUS=1 bash "$0" "$@" 2> >(grep -v dbus-daemon >&2)
fi
source "$here/lib.sh"
tree() { /usr/bin/python3 "$here/accessibility_tree.py" "$@"; }

e2e_init
e2e_start_xvfb || exit 1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; e2e_cleanup' EXIT
sleep 0.5
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_program "$program"
e2e_wait_painted || exit 1
e2e_wait_window "Untitled - Pimbly Paint" >/dev/null || exit 1

tree tree "at start" || e2e_fail "objects without a name at start"

IFS=' ' read -r sx sy <<<"$(e2e_swatch_xy 12)"
tree renamed "$sx" "$sy" || e2e_fail "choosing red was not announced"

e2e_click_tool 12  # the stamp: the sticker strip
e2e_wait_state cells 22 || e2e_fail "the sticker strip did not fill"
tree tree "with the sticker strip" || e2e_fail "objects without a name with the sticker strip"

e2e_key F1
e2e_wait_state topic "1. Getting started" || e2e_fail "F1 did not open the help"
tree tree "with the help panel" || e2e_fail "objects without a name with the help panel"

e2e_click_tool 4  # the line: its style button then opens the pop-up
e2e_key Tab Tab Tab Tab Tab
e2e_wait_state focus lineStyleButton || e2e_fail "Tab did not reach the line style button"
e2e_key space
sleep 0.5
e2e_keep "$(e2e_shot line-styles)" accessibility-line-styles.png
tree tree "with the line style pop-up" || e2e_fail "objects without a name in the line style pop-up"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
