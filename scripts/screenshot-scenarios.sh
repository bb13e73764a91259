#!/usr/bin/env bash
# Makes the README's picture of the scenario dialog (docs/scenarios.png): the
# proportion page's group 1, the precision from 0.01 to 0.10, one curve per
# expected proportion, drawn on a private X server at 1366×768.
#   scripts/screenshot-scenarios.sh [BUILD_DIR] [OUT.png]
# Needs a build with the GUI and the Debian package xvfb (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/scenarios.png}

cmake --build "$build" --target dornavo-scenario-screenshot -j2
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=xcb LC_ALL=C xvfb-run -a -s "-screen 0 1366x768x24" \
  "$build/app/dornavo-scenario-screenshot" "$out"
echo "wrote $out ($(stat -c %s "$out") bytes)"
