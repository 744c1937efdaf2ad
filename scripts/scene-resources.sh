#!/usr/bin/env bash
# Remakes assets/scene_resources.txt, the list of the files each scene reads, from what the
# scenario tests and random play read: run it after a scene starts using a new picture, sound or particle file
# (the scenario tests fail, naming it, until the list has it). Builds build/ first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
ninja -C "$build" >/dev/null
jobs=${JOBS:-$(nproc)}
# The scenario tests (which play on purpose the states random play seldom reaches), and random
# play of many seeds (the test suite's monkey budget among them): a rare state that four seeds
# missed (a bandaid design picked late, the lamp switched on in the cast scene) left its files
# unlisted. SEEDS=N plays more.
QUILLON_SCENE_RESOURCES_OUT="$out" xvfb-run -a ctest --test-dir "$build" -L scenario -j "$jobs" >/dev/null ||
    echo "scene-resources: some scenario tests failed; the list is made from what they read" >&2
for seed in $(seq "${SEEDS:-16}"); do
    QUILLON_SCENE_RESOURCES_OUT="$out" "$build/tests/quillon-monkey" --seed "$seed" --events 20000 \
        --script-events 500 --jobs "$jobs" --out "$out/monkey" >/dev/null ||
        echo "scene-resources: random play with seed $seed failed" >&2
done
python3 - "$out" "$root/assets/scene_resources.txt" "$build/Resources" <<'PY'
import glob, os, re, sys
folder, target, resources = sys.argv[1], sys.argv[2], sys.argv[3]
# The game's scenes in the order a child meets them; the list keeps no other scene.
order = ["HelloWorld", "InjurySelection"] + ["CharacterPhase%d" % n for n in range(1, 6)]
rank = {scene: {} for scene in order}      # file -> the earliest place any run read it
alone = {scene: set() for scene in order}  # read with the scene alone on screen
leaving = {scene: {} for scene in order}   # read only while it came in: file -> scenes leaving
for path in glob.glob(folder + "/read-*.txt"):
    scene, index = None, 0
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("[") and line.endswith("]"):
            scene, index = line[1:-1], 0
        elif scene in rank and line:
            name, _, others = line.partition("\t")
            rank[scene][name] = min(rank[scene].get(name, index), index)
            index += 1
            if others:
                leaving[scene].setdefault(name, set()).update(others.split())
            else:
                alone[scene].add(name)
# A scene names its patient's pictures and voice by the patient ("char3_face.png", "ouch_sound2
# GIRL.mp3"); the runs play some patients more than others, and a child may pick any of them, so
# each such file stands for the same file of every patient (those that are built), just after it.
patient = re.compile(r"^(brain_top_char_|char_0|char_|char)([1-4])(_.*)$")
voices = ("ouch_sound2 BOY.mp3", "ouch_sound2 GIRL.mp3")
built = set(os.listdir(resources))
def every_patient(names):
    out = []
    for name in names:
        match = patient.match(name)
        same = [match.group(1) + str(n) + match.group(3) for n in range(1, 5)] if match else []
        same += list(voices) if name in voices else []
        for each in [name] + [other for other in same if other in built]:
            if each not in out:
                out.append(each)
    return out
# A file read only while other scenes were leaving is the scene's own unless one of those
# scenes reads it itself (their animations go on during a transition).
files = {}
for scene in order:
    kept = set(alone[scene])
    for name, others in leaving[scene].items():
        if name not in kept and not any(name in alone.get(other, ()) for other in others):
            kept.add(name)
    files[scene] = every_patient(sorted(kept, key=lambda name: (rank[scene][name], name)))
header = [line for line in open(target, encoding="utf-8") if line.startswith("#")]
with open(target, "w", encoding="utf-8") as out:
    out.writelines(header)
    for scene in order:
        out.write("\n[%s]\n" % scene)
        out.writelines(name + "\n" for name in files[scene])
PY
ninja -C "$build" >/dev/null
echo "scene-resources: $(grep -vc '^\(#\|\[\|$\)' "$root/assets/scene_resources.txt") entries written to assets/scene_resources.txt"
