#!/usr/bin/env bash
# The girl patient's "ouchie!" when a needle or a thorn pricks: a bright, friendly little voice, a
# surprised "oh" rather than a cry of pain. Spoken by espeak-ng, trimmed of its silences, lifted
# to a child's pitch, brought to the common loudness and cut to 0.8 s.
set -euo pipefail
out="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
espeak-ng -v en-us+f4 -p 85 -s 160 "Ouchie!" -w "$scratch/voice.wav"
sox -V1 "$scratch/voice.wav" -r 44100 -c 1 -b 16 "$out" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse \
    pitch 300 gain -n -3 pad 0.03 pad 0 1 trim 0 0.8 fade t 0.005 0.8 0.03
