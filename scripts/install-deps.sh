#!/usr/bin/env bash
# Installs the Debian 12 packages the program, its build and its tests need (only what is
# missing, so a second run is quick). Needs root or sudo.
set -euo pipefail
PACKAGES=(
  cmake g++ make pkg-config ccache
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libwmf-dev libemf2svg-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick x11-utils netpbm poppler-utils
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-urw-base35
)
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
