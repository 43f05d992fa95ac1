#!/bin/sh
# Installs the Debian packages that building, running and testing Zelmo need, when missing.
set -eu

PACKAGES="cmake g++ make pkg-config git ca-certificates
  qt6-base-dev qt6-translations-l10n libgl-dev libasound2-dev alsa-utils dbus-daemon dbus-bin libpulse-dev
  pipewire pipewire-pulse wireplumber pipewire-bin dunst jq
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  libx11-dev libxcb1-dev libwayland-dev qt6-base-private-dev
  xvfb xauth x11-utils xdotool imagemagick openbox icewm fluxbox wmctrl sway weston xwayland qt6-wayland
  python3-gi gir1.2-atspi-2.0 at-spi2-core orca fonts-dejavu-core fonts-dejavu-extra xdg-utils
  dpkg-dev file desktop-file-utils appstream lintian man-db libglib2.0-bin systemd shellcheck
  g++-mingw-w64-x86-64-posix googletest wine wine64 fonts-wine locales zip e2fsprogs unzip icoutils
  wixl msitools faketime tzdata libgtk-3-bin"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo

missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # shellcheck disable=SC2086
  $SUDO apt-get install -y --no-install-recommends $missing
fi

# The Windows program runs under wine in the Russian locale, whose ANSI code page is 1251.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\{0,1\}8'; then
  $SUDO sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen || echo 'ru_RU.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
