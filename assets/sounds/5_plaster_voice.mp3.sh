#!/usr/bin/env bash
# The patient, happy once the plaster is on: "Yay! All better!" in a bright child's voice.
# Spoken by espeak-ng, trimmed of its silences, lifted to a child's pitch, brought to the common
# loudness and cut to 1.6 s.
set -euo pipefail
out="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
espeak-ng -v en-us+m3 -p 80 -s 165 "Yay! All better!" -w "$scratch/voice.wav"
sox -V1 "$scratch/voice.wav" -r 44100 -c 1 -b 16 "$out" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
    pitch 350 gain -n -3 pad 0.03 pad 0 2 trim 0 1.6 fade t 0.005 1.6 0.05
