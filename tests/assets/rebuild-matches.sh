#!/usr/bin/env bash
# Rebuilds part of the resources into a scratch folder, the way the build makes them, and
# compares each with the built file byte for byte: a resource build must be reproducible (no
# random dither, no time stamps), so that two clean builds give the same files.
# Covers every sound but the long music loop (made by the same kind of seeded recipe), and a
# picture of each kind of source in use: a plain SVG and families (one of them drawing per patient).
# usage: rebuild-matches.sh ASSETS_DIR RESOURCE_DIR
set -euo pipefail
assets="$1"
resources="$2"
tools="$assets/tools"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failed=0
compare() {
    if cmp -s "$1" "$resources/$2"; then
        echo "same: $2"
    else
        echo "DIFFERS from the build: $2"
        failed=1
    fi
}

# The sounds are made side by side, then compared.
names=()
for recipe in "$assets"/sounds/*.mp3.* "$assets"/sounds/*.m4a.*; do
    name="$(basename "$recipe")"
    name="${name%.*}"
    [ "$name" = "baground.mp3" ] && continue
    names+=("$name")
    bash "$tools/make_sound.sh" "$recipe" "$scratch/$name" &
done
wait
for name in "${names[@]}"; do
    compare "$scratch/$name" "$name"
done

rsvg-convert -o "$scratch/slot.png" "$assets/pictures/frame/playarea_button_0.svg"
compare "$scratch/slot.png" playarea_button_0.png
python3 "$tools/run_family.py" "$assets/pictures/overlay/light_colours.family.py" "$scratch/family"
rsvg-convert -o "$scratch/05.png" "$scratch/family/05.svg"
compare "$scratch/05.png" 05.png
python3 "$tools/run_family.py" "$assets/pictures/brain/brain_top.family.py" "$scratch/patients"
rsvg-convert -o "$scratch/nose.png" "$scratch/patients/brain_top_char_3_nose.svg"
compare "$scratch/nose.png" brain_top_char_3_nose.png

if [ "$failed" -ne 0 ]; then
    echo "rebuild-matches: the resource build is not reproducible"
    exit 1
fi
echo "rebuild-matches: every rebuilt resource is byte-identical to the build's"
