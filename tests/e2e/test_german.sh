#!/usr/bin/env bash
# Started on a German desktop, the program speaks German: the caption, the menu bar, the
# Effect menu, the tool's hint and the help are German, and Qt's own Open dialog comes in
# German too. --lang overrides the desktop's language, on the terminal as in the window.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_german.sh path-to-pimbly-paint}

e2e_init
export LANGUAGE=de_DE.UTF-8 LANG=de_DE.UTF-8
e2e_start_xvfb || exit 1
e2e_start_program "$program"
e2e_wait_painted || { e2e_fail "the window never painted"; exit 1; }
window=$(e2e_wait_window "Unbenannt - Pimbly Paint") || e2e_fail "no German window title"
e2e_check "caption" "$(e2e_state caption)" "Unbenannt - Pimbly Paint"
e2e_check "menu bar" "$(e2e_state menus)" "&Datei|&Bearbeiten|F&ormat|&Effekte|F&ilter|&Hilfe"
e2e_check "the pencil's hint" "$(e2e_state panel1)" "Malt wie ein Bleistift in der gewählten Stärke"
e2e_check "the first help topic" "$(e2e_state topic)" "1. Erste Schritte"

# Alt+E, the German access key of the Effect menu, opens it.
[ -n "$window" ] && e2e_wait_focus "$window"
e2e_key alt+e
want="&Größe ändern|&Spiegeln|&Drehen|Alles &löschen"
e2e_wait_state menu "$want" 10 || e2e_fail "the Effect menu: '$(e2e_state menu)', not '$want'"
e2e_keep "$(e2e_shot effect-menu-de)" effect-menu-de.png
# The first Escape closes the menu, the second leaves the menu bar to the window.
e2e_key Escape
sleep 0.2
e2e_key Escape
sleep 0.3

# Qt's own dialog: the title is the program's, the rest from Qt's German catalogue, which
# the screenshot shows ("Suchen in", "Abbrechen").
e2e_key ctrl+o
dialog=$(timeout 15 xdotool search --sync --onlyvisible --name "ffnen\$" 2>/dev/null | head -n1)
if [ -n "$dialog" ]; then
  sleep 0.5
  e2e_keep "$(e2e_shot open-dialog-de)" open-dialog-de.png
  e2e_wait_focus "$dialog" && e2e_key Escape
else
  e2e_fail "no Open dialog titled in German"
fi

# --lang wins over the desktop, for the command line's help as for the window's texts.
e2e_check "--lang fr --help" "$("$program" --lang fr --help 2>&1 | sed -n 2p)" \
  "Un logiciel de dessin pour les débutants et les enfants."
e2e_check "--lang en --help" "$("$program" --lang en --help 2>&1 | sed -n 2p)" \
  "A paint program for beginners and children."
e2e_check "German --help" "$("$program" --help 2>&1 | sed -n 2p)" \
  "Ein Malprogramm für Anfänger und Kinder."

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
