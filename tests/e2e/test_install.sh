#!/usr/bin/env bash
# Installing like a Linux program: the desktop entry and the AppStream metainfo pass their
# validators and carry the project's id, licence, categories and this version's release; `cmake --install` into a prefix and into a DESTDIR staging puts the program in
# bin and its data in share/pimbly-paint, and the installed program finds that data (it says
# where in its state file) and starts with its icons in the hicolor theme.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_install.sh path-to-pimbly-paint}
build=$(cd "$(dirname "$program")" && pwd)
tree=$(cd "$(dirname "$0")/../.." && pwd)

e2e_init
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# The validator's one hint is that Graphics and Education are both main categories, which is
# meant: the program is listed with the children's programs and with the painting ones.
out=$(desktop-file-validate --no-hints "$build/pimbly-paint.desktop" 2>&1)
e2e_check "desktop-file-validate" "$?${out:+: $out}" "0"
app_id=org.pimblypaint.PimblyPaint
metainfo="$build/$app_id.metainfo.xml"
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
e2e_check "appstreamcli validate --pedantic --no-net" "$?" "0"
echo "$out"
grep -q "<id>$app_id</id>" "$metainfo" || e2e_fail "the metainfo's id is not $app_id"
grep -q '<project_license>GPL-2.0-or-later</project_license>' "$metainfo" ||
  e2e_fail "the metainfo's licence"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || e2e_fail "no content rating"
# The release is the program's own version, dated by its entry in the release notes.
version=$("$program" --version | sed 's/^Pimbly Paint //')
date=$(sed -n "s/^$version (\(.*\))\$/\1/p" "$tree/NEWS")
[ -n "$date" ] || e2e_fail "NEWS has no entry for version $version"
grep -q "<release version=\"$version\" date=\"$date\">" "$metainfo" ||
  e2e_fail "the metainfo lacks release $version of $date"
grep -qx 'Exec=pimbly-paint %f' "$build/pimbly-paint.desktop" || e2e_fail "Exec line"
grep -qx 'Categories=Graphics;Education;Art;' "$build/pimbly-paint.desktop" || e2e_fail "Categories"
grep -q '^Keywords=.*children;' "$build/pimbly-paint.desktop" || e2e_fail "Keywords"
grep -q '^MimeType=.*image/png;.*image/jpeg;' "$build/pimbly-paint.desktop" ||
  grep -q '^MimeType=.*image/jpeg;.*image/png;' "$build/pimbly-paint.desktop" ||
  e2e_fail "MimeType lacks PNG or JPEG"

check_tree() {  # WHAT PREFIX-ON-DISK
  local what=$1 root=$2 size f
  for f in bin/pimbly-paint libexec/pimbly-paint/pimbly-paint-reader share/pimbly-paint/Help.txt share/pimbly-paint/stickers \
    share/pimbly-paint/scenery share/pimbly-paint/LICENSES \
    share/applications/pimbly-paint.desktop share/icons/hicolor/scalable/apps/pimbly-paint.svg \
    share/metainfo/$app_id.metainfo.xml share/man/man1/pimbly-paint.1.gz \
    share/doc/pimbly-paint/copyright share/doc/pimbly-paint/changelog.Debian.gz; do
    [ -e "$root/$f" ] || e2e_fail "$what: $f is missing"
  done
  # The program's own pictures are compiled in; the data folder holds what users may replace.
  for f in Cursors brushes palette icons; do
    if [ -e "$root/share/pimbly-paint/$f" ]; then e2e_fail "$what: share/pimbly-paint/$f is there"; fi
  done
  for size in 16 24 32 48 64 128 256; do
    f="$root/share/icons/hicolor/${size}x${size}/apps/pimbly-paint.png"
    e2e_check "$what: ${size}px icon" "$(identify -format '%wx%h' "$f" 2>&1)" "${size}x${size}"
  done
  [ -e "$root/opt" ] && e2e_fail "$what: something went to opt"
  # No placeholder addresses reach the installed files.
  grep -rlIE "example\.(org|com|net)" "$root" && e2e_fail "$what: example address"
  # The manual page is written for this version and renders without a complaint.
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/pimbly-paint.1.gz" 2>&1 >/dev/null)
  e2e_check "$what: man --warnings" "$out" ""
  zcat "$root/share/man/man1/pimbly-paint.1.gz" | grep -q "^\.TH .* \"Pimbly Paint $version\"" ||
    e2e_fail "$what: the manual page is not of version $version"
}

prefix="$E2E_TMP/prefix ü"
cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
  { cat "$E2E_TMP/install.log"; e2e_fail "cmake --install --prefix"; }
check_tree "--prefix" "$prefix"
DESTDIR="$E2E_TMP/stage" cmake --install "$build" --prefix /usr/local >"$E2E_TMP/stage.log" 2>&1 ||
  { cat "$E2E_TMP/stage.log"; e2e_fail "DESTDIR install"; }
check_tree "DESTDIR" "$E2E_TMP/stage/usr/local"

e2e_start_xvfb || exit 1
for root in "$prefix" "$E2E_TMP/stage/usr/local" "$build"; do
  bin="$root/bin/pimbly-paint" data="$root/share/pimbly-paint"
  [ "$root" = "$build" ] && bin="$build/pimbly-paint" data="$build"
  e2e_start_program "$bin"
  e2e_wait_painted || { e2e_fail "$bin did not start"; continue; }
  e2e_check "data folder of $bin" "$(e2e_state datafolder)" "$data"
  e2e_check "caption of $bin" "$(e2e_state caption)" "Untitled - Pimbly Paint"
  window=$(e2e_wait_window "Untitled - Pimbly Paint")
  icons=$(xprop -id "$window" _NET_WM_ICON 2>/dev/null)
  grep -q "Icon (48 x 48)" <<<"$icons" || e2e_fail "$bin: the window has not the program's icon"
  # A data folder that was not found shows as a message box about a missing file.
  [ -z "$(xdotool search --onlyvisible --name '^Pimbly Paint$' 2>/dev/null)" ] ||
    e2e_fail "$bin shows a message at start"
  kill "$E2E_PID"; wait "$E2E_PID" 2>/dev/null; E2E_PID=
done

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
