#!/usr/bin/env bash
# Photographs the help window at the spam settings' topic, at a control's context
# number and at the contents, from the guide the build puts beside the programs.
#
#   scripts/screenshot-help.sh [FOLDER]
#
# FOLDER defaults to BUILD/screenshots/help; BUILD_DIR names the build folder
# (default: build).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$build/screenshots/help}

cmake --build "$build" --target tarnwell_help_screenshots tarnwell_guide >/dev/null
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/bin/tarnwell_help_screenshots" "$out" 2>/dev/null
ls "$out"
