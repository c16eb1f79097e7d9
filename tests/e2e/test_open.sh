#!/usr/bin/env bash
# Opening a picture through the real Open dialog: Ctrl+O, type the path of a GIF, Enter. The
# caption names the file and the canvas shows the picture at its own size.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_open.sh path-to-pimbly-paint}

e2e_init
picture="$E2E_TMP/red box.gif"
convert -size 120x80 xc:'#ff0000' -fill '#0000ff' -draw 'rectangle 20,20 59,49' "$picture"
e2e_start_untitled "$program" || exit 1
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"

e2e_open_with_dialog "$picture" || e2e_failed || exit 1
e2e_check "caption" "$(e2e_state caption)" "$picture - Pimbly Paint"
sleep 0.3
IFS=, read -r px py pw ph <<<"$(e2e_state canvas)"
e2e_check "canvas size" "${pw}x${ph}" "120x80"
shot=$(e2e_shot opened)
e2e_keep "$shot" open-gif.png
e2e_expect_pixel "picture corner" "$shot" $((px + 2)) $((py + 2)) "255,0,0"
e2e_expect_pixel "picture box" "$shot" $((px + 40)) $((py + 35)) "0,0,255"
e2e_expect_pixel "beyond the picture" "$shot" $((px + 130)) $((py + 40)) "128,128,128"

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
