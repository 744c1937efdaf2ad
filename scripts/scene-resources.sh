#!/usr/bin/env bash
# Remakes assets/scene_resources.txt, the list of the files each scene reads, from what the
# scenario tests read: run it after a scene starts using a new picture, sound or particle file
# (the scenario tests fail, naming it, until the list has it). Builds build/ first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
ninja -C "$build" >/dev/null
QUILLON_SCENE_RESOURCES_OUT="$out" xvfb-run -a ctest --test-dir "$build" -L scenario -j "$(nproc)" >/dev/null ||
    echo "scene-resources: some scenario tests failed; the list is made from what they read" >&2
python3 - "$out" "$root/assets/scene_resources.txt" <<'PY'
import glob, sys
folder, target = sys.argv[1], sys.argv[2]
# The game's scenes in the order a child meets them; the list keeps no other scene.
order = ["HelloWorld", "InjurySelection"] + ["CharacterPhase%d" % n for n in range(1, 6)]
# Each file goes as early as any run read it, so what a scene reads while it is built comes
# first and is preloaded first.
rank = {scene: {} for scene in order}
for path in glob.glob(folder + "/read-*.txt"):
    scene, index = None, 0
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("[") and line.endswith("]"):
            scene, index = line[1:-1], 0
        elif scene in rank and line:
            rank[scene][line] = min(rank[scene].get(line, index), index)
            index += 1
header = [line for line in open(target, encoding="utf-8") if line.startswith("#")]
with open(target, "w", encoding="utf-8") as out:
    out.writelines(header)
    for scene in order:
        out.write("\n[%s]\n" % scene)
        files = sorted(rank[scene], key=lambda name: (rank[scene][name], name))
        out.writelines(name + "\n" for name in files)
PY
ninja -C "$build" >/dev/null
echo "scene-resources: $(grep -vc '^\(#\|\[\|$\)' "$root/assets/scene_resources.txt") entries written to assets/scene_resources.txt"
