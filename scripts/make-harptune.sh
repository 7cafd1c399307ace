#!/usr/bin/env bash
# Synthesises the alarm sound shipped into the data folder: a short rising harp-like
# arpeggio (plucked strings with a gentle echo), 22.05 kHz mono 16-bit.
# Regenerate with: bash scripts/make-harptune.sh  (needs sox)
set -euo pipefail
out="${1:-$(dirname "$0")/../resources/seed/harptune.wav}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
i=0
for note in C4 E4 G4 C5 E5 G5 C6; do
  sox -n -r 22050 -c 1 -b 16 "$tmp/n$i.wav" synth 1.2 pluck "$note" fade 0 1.2 1.0 gain -8
  i=$((i + 1))
done
# Each note starts 0.12 s after the one before; the strings ring on together.
inputs=()
for n in $(seq 0 $((i - 1))); do
  inputs+=(-v 1 "|sox $tmp/n$n.wav -p pad $(echo "$n * 0.12" | bc -l)")
done
sox -m "${inputs[@]}" -r 22050 -c 1 -b 16 "$tmp/mix.wav" echo 0.8 0.7 60 0.25 norm -3 fade 0 2.2 0.6 trim 0 2.2
mv "$tmp/mix.wav" "$out"
