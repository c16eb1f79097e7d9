#!/usr/bin/env bash
# The Debian package: `cpack -G DEB` builds it with dependencies computed by dpkg-shlibdeps,
# it carries what a distribution asks of a package (copyright, changelog, manual page,
# compressed as Debian wants) and lintian finds neither errors nor warnings in it; apt-get
# installs it, and the command of its desktop entry starts the installed program under
# Xvfb with its data from /usr/share/pimbly-paint. The package is removed again afterwards.
# Needs root (or sudo) for apt-get; the test command runs it on the CI machine.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?usage: test_deb.sh path-to-pimbly-paint}
build=$(cd "$(dirname "$program")" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)

e2e_init
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "SKIP: installing a package needs root or sudo"; exit 77; }
  SUDO="sudo -n"
fi
for tool in cpack dpkg-deb dpkg-shlibdeps apt-get lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if dpkg-query -W -f='${Status}' pimbly-paint 2>/dev/null | grep -q "install ok installed"; then
  echo "SKIP: a pimbly-paint package is installed already; not replacing it"
  exit 77
fi

(cd "$E2E_TMP" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_TMP/pkg") \
  >"$E2E_TMP/cpack.log" 2>&1 || { cat "$E2E_TMP/cpack.log"; e2e_fail "cpack"; exit 1; }
deb=$(ls "$E2E_TMP"/pkg/pimbly-paint_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || { e2e_fail "no .deb made"; exit 1; }
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
grep -q "libqt6widgets6" <<<"$depends" || e2e_fail "Depends lacks the Qt Widgets library"
grep -q "libc6" <<<"$depends" || e2e_fail "Depends was not computed (no libc6)"
# What the program loads at run time, which no link names.
for p in libqt6svg6 fonts-dejavu-core fonts-urw-base35; do
  grep -q "$p" <<<"$depends" || e2e_fail "Depends lacks $p"
done
# Metafiles are drawn by the program itself: the libraries it once drew them with are not needed.
for p in libwmf libemf2svg; do
  grep -q "$p" <<<"$depends" && e2e_fail "Depends still names $p"
done
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 2 ] || e2e_fail "no extended description"
dpkg-deb -c "$deb" >"$E2E_TMP/contents.txt"
doc=./usr/share/doc/pimbly-paint
for f in ./usr/bin/pimbly-paint ./usr/libexec/pimbly-paint/pimbly-paint-reader \
  ./usr/share/pimbly-paint/LICENSES/ \
  ./usr/share/applications/pimbly-paint.desktop ./usr/share/icons/hicolor/256x256/apps/pimbly-paint.png \
  ./usr/share/metainfo/org.pimblypaint.PimblyPaint.metainfo.xml ./usr/share/man/man1/pimbly-paint.1.gz \
  $doc/copyright $doc/changelog.Debian.gz $doc/changelog.gz; do
  grep -q " $f\$" "$E2E_TMP/contents.txt" || e2e_fail "the package lacks $f"
done
dpkg-deb -x "$deb" "$E2E_TMP/contents"
binary="$E2E_TMP/contents/usr/bin/pimbly-paint"
file -b "$binary" | grep -q "^ELF .*, stripped" ||
  e2e_fail "the packaged program is not a stripped ELF executable"
# The hardening flags, as the linked program shows them: position-independent, relocations
# read-only (relro) and bound at start (now), checked calls (fortify), stack canaries.
# The tool's whole output is read first: grep -q ending the pipe early would make the tool die
# of a broken pipe, which pipefail counts as a failure.
while read -r what pattern command; do
  shown=$($command "$binary" 2>/dev/null)
  grep -qE "$pattern" <<<"$shown" || e2e_fail "the program is not built with $what"
done <<'CHECKS'
PIE              Type:[[:space:]]+DYN  readelf -h
relro            GNU_RELRO             readelf -l
bindnow          BIND_NOW              readelf -d
fortify          __[a-z]+_chk@         nm -D
stack-protector  __stack_chk_fail@     nm -D
CHECKS
# gzip -n -9: no file name and no time stamp in the header (two builds give the same bytes),
# and the flag of the best compression.
for f in $doc/changelog.Debian.gz $doc/changelog.gz ./usr/share/man/man1/pimbly-paint.1.gz; do
  e2e_check "gzip header of $f" "$(od -An -tx1 -N9 "$E2E_TMP/contents/$f" | tr -d ' ')" \
    "1f8b08000000000002"
done
# The Debian changelog is the release notes': the package's version is its newest entry.
version=$(dpkg-deb -f "$deb" Version)
e2e_check "newest changelog entry" \
  "$(zcat "$E2E_TMP/contents/$doc/changelog.Debian.gz" | head -n1 | sed 's/^pimbly-paint (\([^)]*\)).*/\1/')" \
  "$version"
e2e_check "the release notes' newest version" \
  "$(grep -m1 -E '^[0-9][^ ]* \(' "$root/NEWS" | cut -d' ' -f1)" "${version%-*}"
# Every source of third-party pictures the attribution file names has its licence in the
# copyright file.
copyright="$E2E_TMP/contents/$doc/copyright"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
  e2e_fail "the copyright file is not machine-readable"
while IFS= read -r source; do
  grep -qF "$source" "$copyright" || e2e_fail "the copyright file does not cover $source"
done < <(sed -n 's/^## \(.*[^ ]\) *— .*/\1/p' "$root/assets/THIRD_PARTY_ASSETS.md")
while IFS= read -r picture; do
  grep -qF "assets/$picture" "$copyright" || e2e_fail "the copyright file does not name $picture"
done < <(sed -n 's/^- \([^ ]*\) *← .*/\1/p' "$root/assets/THIRD_PARTY_ASSETS.md")
# Errors and warnings fail; information is shown, and how many hints the package overrides
# (packaging/lintian-overrides gives the reasons). lintian warns when run as root, which the
# install below needs.
lintian --fail-on error,warning -I "$deb" >"$E2E_TMP/lintian.log" 2>&1
e2e_check "lintian" "$?" "0"
grep -v "running with root privileges" "$E2E_TMP/lintian.log"

remove() { $SUDO apt-get remove -y -qq -o DPkg::Lock::Timeout=120 pimbly-paint >/dev/null 2>&1; }
cp "$deb" "$E2E_TMP/pimbly-paint.deb"
chmod 644 "$E2E_TMP/pimbly-paint.deb"
chmod 755 "$E2E_TMP"
if ! DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=120 \
  "$E2E_TMP/pimbly-paint.deb" >"$E2E_TMP/apt.log" 2>&1; then
  cat "$E2E_TMP/apt.log"
  e2e_fail "apt-get install of the package"
  exit 1
fi
trap 'remove; e2e_cleanup' EXIT

entry=/usr/share/applications/pimbly-paint.desktop
[ -f "$entry" ] || e2e_fail "no desktop entry installed"
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuU]//')
e2e_check "the entry's command is on the PATH" "$(command -v "$command")" "/usr/bin/pimbly-paint"
e2e_start_xvfb || exit 1
e2e_start_program $command
e2e_wait_painted || { e2e_fail "the installed program did not start"; exit 1; }
e2e_wait_window "Untitled - Pimbly Paint" >/dev/null || e2e_fail "no window"
e2e_check "data folder" "$(e2e_state datafolder)" "/usr/share/pimbly-paint"
e2e_keep "$(e2e_shot installed)" installed-deb.png

e2e_failed && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
