#!/usr/bin/env bash
# Renders every built picture of the resource folder on a labelled tile (name and pixel size),
# on a checkerboard so transparency shows, into one PNG for reviewing the whole set at a glance.
# usage: scripts/contact-sheet.sh [BUILD_DIR] [OUT.png]   (defaults: build, BUILD_DIR/contact-sheet.png)
set -euo pipefail
build="${1:-build}"
resources="$build/Resources"
out="${2:-$build/contact-sheet.png}"
if [ ! -d "$resources" ]; then
    echo "contact-sheet: no $resources; build the quillon_assets target first" >&2
    exit 1
fi
mapfile -t pictures < <(find "$resources" -maxdepth 1 -name '*.png' | LC_ALL=C sort)
if [ ${#pictures[@]} -eq 0 ]; then
    echo "contact-sheet: no pictures in $resources" >&2
    exit 1
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# Each picture is shrunk (never enlarged) into a 240 x 220 cell over a light checkerboard; the
# cells are made side by side, one process per core, and keep the sorted order by their number.
tile() {
    local picture="$2" size
    size="$(identify -format '%wx%h' "$picture")"
    convert -size 240x220 pattern:checkerboard -fill white -colorize 75% \
        \( "$picture" -resize '230x210>' \) -gravity center -composite \
        -set label "$(basename "$picture")\n$size" "$1"
}
export -f tile
for i in "${!pictures[@]}"; do
    printf '%s\0%s\0' "$scratch/$(printf '%04d' "$i").png" "${pictures[$i]}"
done | xargs -0 -n 2 -P "$(nproc)" bash -c 'tile "$1" "$2"' _
montage "$scratch"/*.png -font DejaVu-Sans -pointsize 11 -geometry '+6+6' -tile 8x \
    -background '#E8E2F4' "$out"
echo "contact-sheet: ${#pictures[@]} pictures -> $out"
