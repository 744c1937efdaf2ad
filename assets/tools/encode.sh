#!/usr/bin/env bash
# Encodes a WAV to mp3 (libmp3lame, with the gapless header so loops stay seamless) or m4a (AAC),
# chosen by the output's extension, at BITRATE (default 128k); writes to a temporary name first so
# no half file is left.
# usage: encode.sh IN.wav OUT [BITRATE]
set -euo pipefail
in="$1"
out="$2"
bitrate="${3:-128k}"
ext="${out##*.}"
tmp="${out%.*}.tmp.$ext"
case "$ext" in
    mp3) codec=(-c:a libmp3lame -b:a "$bitrate") ;;
    m4a) codec=(-c:a aac -b:a "$bitrate") ;;
    *) echo "encode.sh: unknown output kind: $out" >&2; exit 1 ;;
esac
ffmpeg -nostdin -loglevel error -y -i "$in" -map_metadata -1 "${codec[@]}" "$tmp"
mv -f "$tmp" "$out"
