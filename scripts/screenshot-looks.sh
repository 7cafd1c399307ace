#!/usr/bin/env bash
# Photographs the main window over the demo mailbox, the General and spam settings,
# three statistics charts and the about box at 100, 150 and 200 % in a light and a
# dark palette, and at 100 % with a larger desktop font (no display needed).
#
#   scripts/screenshot-looks.sh [FOLDER]
#
# FOLDER defaults to BUILD/screenshots/looks; BUILD_DIR names the build folder
# (default: build).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$build/screenshots/looks}

cmake --build "$build" --target tarnwell_looks_screenshots >/dev/null
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/bin/tarnwell_looks_screenshots" "$out" 2>/dev/null | grep -v '^wrote' || true
ls "$out"
