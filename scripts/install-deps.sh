#!/usr/bin/env bash
# Installs what building and testing Dornavo! needs on Debian 12, and only
# what is missing. Run as root (or through sudo).
set -euo pipefail

packages=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-tools-dev libqt6opengl6-dev libxkbcommon-dev libgl-dev
  qt6-webengine-dev
  # the translations: lupdate and lrelease, and Qt's own texts translated
  qt6-l10n-tools qt6-translations-l10n
  # the scenario chart, and its SVG export
  qt6-charts-dev qt6-svg-dev
  libgtest-dev libboost-math-dev
  # the PDF reports: a font to lay them out, and pdftotext to read them back
  fonts-dejavu-core poppler-utils
  locales
  # the installed tree and the Debian package: icons, manual pages, their checks
  librsvg2-bin gzip file binutils strace
  desktop-file-utils appstream man-db groff-base bash-completion
  dpkg-dev fakeroot lintian
)
if [ "${DORNAVO_WITH_BENCHMARKS:-0}" = 1 ]; then
  packages+=(libbenchmark-dev xvfb xdotool)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" != 0 ]; then
  SUDO="sudo"
fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The text-conversion tests run under a locale whose decimal point is a comma.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf-\?8$'; then
  $SUDO localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi
