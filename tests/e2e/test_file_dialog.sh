#!/usr/bin/env bash
# The file dialog never hangs: Save As (Ctrl+S on an untitled picture) shown in /proc, where a
# file such as /proc/kmsg blocks whoever reads it, still answers and closes with Escape.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_file_dialog.sh path-to-pimbly-paint}

e2e_start_untitled "$program" || exit 1

e2e_key ctrl+s
dialog=$(timeout 15 xdotool search --sync --onlyvisible --name "^Save As\$" 2>/dev/null |
  head -n1)
[ -n "$dialog" ] || { e2e_fail "no Save As dialog"; exit 1; }
e2e_wait_focus "$dialog" || { e2e_fail "the Save As dialog never got the keys"; exit 1; }
sleep 0.3
xdotool type --delay 5 "/proc/"
e2e_key Return
sleep 3  # the dialog lists /proc, with a type and an icon for every entry
e2e_keep "$(e2e_shot proc)" save-as-proc.png
e2e_key Escape  # closes the name completer's list
sleep 0.5
e2e_key Escape  # closes the dialog
gone=0
for _ in $(seq 100); do
  [ -z "$(xdotool search --onlyvisible --name '^Save As$' 2>/dev/null)" ] && { gone=1; break; }
  sleep 0.1
done
e2e_check "the dialog in /proc still answers" "$gone" "1"
e2e_check "caption" "$(e2e_state caption)" "Untitled - Pimbly Paint"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
