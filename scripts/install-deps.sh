#!/usr/bin/env bash
# Installs the packages Pimbly Paint needs on Debian 12 or Ubuntu 24.04 (only what is missing,
# so a second run is quick). Needs root or sudo.
#   scripts/install-deps.sh run    building and running the program (scripts/run.sh); the
#                                  virtual screen only where there is no display
#   scripts/install-deps.sh test   that, plus the tests, the benchmarks, the sanitizer and
#                                  fuzzing compiler, the format checker and the package checks
#                                  (scripts/test.sh)
set -euo pipefail
RUN_PACKAGES=(
  # ninja-build is the generator scripts/configure.sh prefers; without it CMake would need make,
  # which --no-install-recommends leaves out, so one build tool is installed either way.
  cmake ninja-build g++ pkg-config
  # The libraries themselves come with their -dev packages, under each release's names (Ubuntu
  # 24.04 renamed several for its 64-bit time_t).
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libfontconfig-dev
  # The translations: Qt's Linguist tools compile them at build time (qt6-tools-dev holds their
  # CMake support, qt6-l10n-tools lrelease and lupdate); Qt's own catalogues translate its
  # dialogs.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # PNG and GIF read (and PNG written) by their own libraries where Qt's readers go wrong.
  libpng-dev libgif-dev
  # The interface font, and the PostScript fonts metafile text (Times, Helvetica, Courier ...)
  # is drawn with.
  fonts-dejavu-core fonts-urw-base35
)
# A virtual screen: for running without a desktop, and for the real-window tests.
SCREEN_PACKAGES=(xvfb xauth)
TEST_PACKAGES=(
  "${SCREEN_PACKAGES[@]}"
  # Rebuilds after a change compile only what changed.
  ccache
  libgtest-dev libbenchmark-dev
  # The hostile-file makers compress their PNGs themselves.
  zlib1g-dev
  # A colour emoji font, so the text tool's colour glyphs are checked as a desktop shows them.
  fonts-noto-color-emoji
  xdotool imagemagick x11-utils netpbm poppler-utils
  # The wallpaper test writes GNOME's background setting into a keyfile.
  libglib2.0-bin gsettings-desktop-schemas
  # The sanitizer runtime for fuzzing is versioned with clang; it is chosen below.
  clang clang-format
  # The install checks: desktop entry and AppStream validators, the .deb's computed
  # dependencies (dpkg-shlibdeps), reading its contents, Debian's package checker and the
  # manual page reader.
  desktop-file-utils appstream dpkg-dev file lintian man-db
  # The screen-reader check reads the window through the accessibility bridge (AT-SPI) on a
  # private session bus.
  python3-pyatspi at-spi2-core dbus-daemon
  # The translation check reads the Linguist files with Python's XML reader.
  python3
  # The start-up measurement (time to the first paint against a bare Qt window).
  libx11-dev libxext-dev libxdamage-dev
)
mode=${1:-test}
case "$mode" in
  run)
    PACKAGES=("${RUN_PACKAGES[@]}")
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      PACKAGES+=("${SCREEN_PACKAGES[@]}")
    fi
    ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
updated=""
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# Whether apt knows a package by that name (a name may differ between releases).
known() { apt-cache show "$1" >/dev/null 2>&1; }
update_once() {
  [ -n "$updated" ] && return 0
  $SUDO apt-get update -qq
  updated=1
}
install() {  # packages...: installs those not installed yet
  local missing=() p
  for p in "$@"; do installed "$p" || missing+=("$p"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  update_once
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

install "${PACKAGES[@]}"

if [ "$mode" = test ]; then
  # libFuzzer and the sanitizer runtimes come with the clang release installed above (14 on
  # Debian 12, 18 on Ubuntu 24.04): libclang-rt-N-dev, or libclang-common-N-dev on releases
  # from before that package was split off.
  major=$(clang -dumpversion | cut -d. -f1)
  runtime=""
  for p in "libclang-rt-$major-dev" "libclang-common-$major-dev"; do
    if installed "$p"; then runtime=$p; break; fi
    if known "$p" || { update_once && known "$p"; }; then runtime=$p; break; fi
  done
  if [ -z "$runtime" ]; then
    echo "install-deps.sh: no clang $major runtime package (libclang-rt-$major-dev) known to apt" >&2
    exit 1
  fi
  install "$runtime"
fi
