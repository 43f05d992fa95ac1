#!/bin/sh
# Installs the Debian packages that building, running and testing Zelmo need, when missing.
set -eu

PACKAGES="cmake g++ make pkg-config git ca-certificates
  qt6-base-dev libgl-dev libasound2-dev alsa-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libxcb1-dev
  xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core fonts-dejavu-extra xdg-utils
  dpkg-dev file desktop-file-utils appstream lintian man-db libglib2.0-bin"

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y --no-install-recommends $missing
