#!/usr/bin/env bash
# Runs one sound recipe into a scratch WAV and encodes it to OUT by OUT's extension, at the bit
# rate a "# bitrate: RATE" line of the recipe asks for, if any.
# usage: make_sound.sh RECIPE OUT
set -euo pipefail
recipe="$1"
out="$2"
tools="$(cd "$(dirname "$0")" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
wav="$scratch/sound.wav"
case "$recipe" in
    *.py) PYTHONPATH="$tools" python3 "$recipe" "$wav" ;;
    *.sh) TOOLS="$tools" bash "$recipe" "$wav" ;;
    *) echo "make_sound.sh: unknown recipe kind: $recipe" >&2; exit 1 ;;
esac
bitrate="$(sed -n 's/^# bitrate: *\([0-9]*k\) *$/\1/p' "$recipe" | head -n 1)"
bash "$tools/encode.sh" "$wav" "$out" ${bitrate:+"$bitrate"}
