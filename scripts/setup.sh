#!/usr/bin/env bash
# Installs what the build, the program and the tests need on Debian 12
# (as root), only when something is missing; packages named as arguments
# are wanted as well (scripts/package.sh --lint asks for lintian).
set -euo pipefail
packages=(
  cmake g++ ninja-build ccache pkg-config
  qt6-base-dev libqt6sql6-sqlite qt6-multimedia-dev qt6-svg-dev qt6-websockets-dev
  libqt6svg6 qt6-image-formats-plugins
  libsqlite3-dev sqlite3 zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils fonts-dejavu fonts-liberation2 fonts-urw-base35
  python3-aiosmtpd xinetd remind
  chromium python3-vobject xdotool
  libsodium-dev binutils
  libical-dev python3-icalendar python3-dateutil calcurse khal xdg-utils
  adwaita-icon-theme
  openssl ca-certificates
  cups printer-driver-cups-pdf poppler-utils
  radicale xandikos python3-caldav vdirsyncer qtkeychain-qt6-dev
  dpkg-dev desktop-file-utils appstream
  pngquant
  at-spi2-core python3-pyatspi dbus
)
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Several checkouts may set up at once: wait for the package lock.
  apt-get -o DPkg::Lock::Timeout=900 update -q
  apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${missing[@]}"
fi
