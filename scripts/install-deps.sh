#!/usr/bin/env bash
# Installs the Debian 12 packages Pimbly Paint needs (only what is missing, so a second run is
# quick). Needs root or sudo.
#   scripts/install-deps.sh run    building and running the program (scripts/run.sh)
#   scripts/install-deps.sh test   that, plus the tests, the benchmarks, the sanitizer and
#                                  fuzzing compiler and the format checker (scripts/test.sh)
set -euo pipefail
RUN_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins libfontconfig-dev
  libwmf-dev libemf2svg-dev
  # PNG and GIF read (and PNG written) by their own libraries where Qt's readers go wrong.
  libpng-dev libgif-dev
  fonts-dejavu-core fonts-urw-base35
  # The virtual screen run.sh suggests where there is no desktop.
  xvfb xauth
)
TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev
  xdotool imagemagick x11-utils netpbm poppler-utils
  # The wallpaper test writes GNOME's background setting into a keyfile.
  libglib2.0-bin gsettings-desktop-schemas
  clang libclang-rt-14-dev clang-format
  # The install checks: desktop entry and AppStream validators, the .deb's computed
  # dependencies (dpkg-shlibdeps) and reading its contents.
  desktop-file-utils appstream dpkg-dev file
  # The start-up measurement (time to the first paint against a bare Qt window).
  libx11-dev libxext-dev libxdamage-dev
)
case "${1:-test}" in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  test) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
