#!/usr/bin/env bash
# Photographs the nine pages of the spam settings dialog and each rule editor over a
# sample set of rules, prints each rule table to a PDF and turns every PDF page into
# a PNG, for looking at.
#
#   scripts/screenshot-spam-settings.sh [FOLDER]
#
# FOLDER defaults to BUILD/screenshots/spam-settings; BUILD_DIR names the build folder
# (default: build). Needs pdftoppm (poppler-utils).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$build/screenshots/spam-settings}

cmake --build "$build" --target tarnwell_spam_settings_screens >/dev/null
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/bin/tarnwell_spam_settings_screens" "$out" 2>/dev/null
for pdf in "$out"/print-*.pdf; do
  pdftoppm -r 72 -png "$pdf" "${pdf%.pdf}"
done
ls "$out"
