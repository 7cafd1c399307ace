#!/usr/bin/env bash
# Photographs each page of the General settings dialog under Xvfb, a text field of
# each page focused (it shows yellow).
#
#   scripts/screenshot-general-settings.sh [OUTPUT_DIR]
#
# OUTPUT_DIR defaults to BUILD/screenshots/general; BUILD_DIR names the build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$build/screenshots/general}
mkdir -p "$out"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" "$build/bin/tarnwell_general_screenshots" "$home" "$out"
ls "$out"
