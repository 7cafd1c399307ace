#!/usr/bin/env bash
# Makes the about box's sounds with sox (Debian package "sox"):
#   sp1.wav  the gong of a bust: inharmonic partials dying away with a slow shimmer
#   sp2.wav  a short sigh: breath through a band filter, with a faint falling voice
#   sp3.wav  a long, deep sigh
# Run it from anywhere; it writes beside itself. 22.05 kHz mono 16-bit keeps them small.
set -euo pipefail
cd "$(dirname "$0")"
fmt=(-r 22050 -c 1 -b 16)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

sox -n "${fmt[@]}" sp1.wav synth 1.6 sine 180 sine 253 sine 371 sine 517 sine 724 \
  remix 1v0.5,2v0.35,3v0.3,4v0.2,5v0.12 tremolo 5 25 fade q 0.003 1.6 1.55 gain -n -3

sigh() { # out seconds band-centre band-width voice-from voice-to
  sox -n "${fmt[@]}" "$tmp/breath.wav" synth "$2" pinknoise band "$3" "$4" gain -n -6
  sox -n "${fmt[@]}" "$tmp/voice.wav" synth "$2" sine "$5-$6" lowpass 900 gain -n -20
  sox -m "$tmp/breath.wav" "$tmp/voice.wav" "$1" fade h "$(echo "$2*0.3" | bc -l)" "$2" "$(echo "$2*0.65" | bc -l)" gain -n -3
}
sigh sp2.wav 1.2 900 500 260 180
sigh sp3.wav 2.0 600 400 200 120
