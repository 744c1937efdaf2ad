#!/usr/bin/env python3
"""Packs the game's resource folder into download groups for the web site.

    pack_resources.py RESOURCE_DIR OUT_DIR [--pictures DIR] [--late FILE]...

The groups follow the scene resource list shipped in the folder ("scene_resources.txt"):
  start      the list itself and every file of the first scene, so the game can start on it alone;
  A+B+...    for the later scenes, one group per set of scenes that read the same files: the files
             that scenes A, B, ... and no others read (a scene's own files make the group named
             after it alone). A scene chosen early then needs only its own groups, not every
             group of the scenes before it. In the list's order, what more scenes share first;
  late       the --late files (the music), which no scene waits for: the game starts them when
             they arrive. After the second scene's groups, so they never hold up the first;
  rest       every other file of the folder.
Each group is one file, "resources-NAME.data": the group's files one after another, as they are
(pictures and sounds are compressed already), sounds first. The list itself travels in the
manifest instead, as text: a static host compresses scripts but not the groups, and the list
shrinks to a seventh of its size where it does, before the first frame.
--pictures DIR takes the PNGs from DIR (the web's palette copies) instead of RESOURCE_DIR.
The manifest "resources.js" tells the page where each file lies in its group, and each group's
size and SHA-256, so that a download cut short or mixed with another build is never written into
the game's files; which groups each scene needs, so that a scene the game waits for can be fetched
first; and the late files. Outputs are written only when their bytes change.
"""

import hashlib
import json
import os
import sys

LIST_NAME = "scene_resources.txt"
FOLDER = "/resources"  # where the web host mounts the resources
SOUND_ENDINGS = (".mp3", ".m4a", ".aac", ".wav", ".ogg")  # what the page decodes
# Each group costs the page a round trip (150 ms on a phone): less than this is not worth one.
SMALLEST_GROUP = 16 * 1024


def read_scene_list(path):
    """The list's sections in order, as (scene, [file, ...]); names kept exactly, spaces included."""
    sections = []
    with open(path, encoding="utf-8") as listing:
        for raw in listing:
            line = raw.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line.startswith("[") and line.rstrip().endswith("]"):
                sections.append((line.strip()[1:-1], []))
            elif sections:
                sections[-1][1].append(line)
            else:
                raise ValueError(f"{path}: '{line}' comes before the first [Scene] line")
    return sections


def plan_groups(sections, available, late=(), size_of=lambda file: SMALLEST_GROUP):
    """The groups as (name, [file, ...]); every file is in exactly one. A set of scenes whose
    files come to less than SMALLEST_GROUP bytes (by `size_of`) joins the group before it."""
    if not sections:
        raise ValueError(f"{LIST_NAME} names no scene")
    late = [f for f in late if f in available]
    placed = set()
    groups = []

    def take(name, files):
        chosen = []
        for file in files:
            if file not in placed:
                placed.add(file)
                chosen.append(file)
        if chosen:
            groups.append((name, chosen))

    take("start", [LIST_NAME] + [f for f in sections[0][1] if f not in late])
    # Each later file by the scenes that read it, in the order the list first names it.
    readers = {}
    for index, (_, files) in enumerate(sections[1:], start=1):
        for file in files:
            if file in placed or file in late:
                continue
            scenes = readers.setdefault(file, [])
            if index not in scenes:
                scenes.append(index)
    sets = {}
    for file, scenes in readers.items():
        sets.setdefault(tuple(scenes), []).append(file)
    for scenes in sorted(sets, key=lambda s: (s[0], -len(s), s)):
        if scenes[0] > 1:
            take("late", late)  # once: taken files are not taken again
        files = sets[scenes]
        if groups and sum(size_of(f) for f in files) < SMALLEST_GROUP:
            groups[-1][1].extend(f for f in files if f not in placed)
            placed.update(files)
        else:
            take("+".join(sections[i][0] for i in scenes), files)
    take("late", late)
    take("rest", sorted(available))
    return groups


def write_if_changed(path, data):
    try:
        with open(path, "rb") as existing:
            if existing.read() == data:
                return
    except FileNotFoundError:
        pass
    temporary = path + ".part"
    with open(temporary, "wb") as out:
        out.write(data)
    os.replace(temporary, path)


def pack(resource_dir, out_dir, pictures_dir=None, late=()):
    os.makedirs(out_dir, exist_ok=True)
    available = {n for n in os.listdir(resource_dir) if os.path.isfile(os.path.join(resource_dir, n))}
    if LIST_NAME not in available:
        raise ValueError(f"{resource_dir} has no {LIST_NAME}")
    sections = read_scene_list(os.path.join(resource_dir, LIST_NAME))
    # A listed file the site does not have would keep its scene waiting for ever.
    missing = sorted({f for _, files in sections for f in files} - available)
    if missing:
        raise ValueError(f"{LIST_NAME} lists files the resource folder lacks: {', '.join(missing)}")
    late = sorted(set(late) & available)
    with open(os.path.join(resource_dir, LIST_NAME), encoding="utf-8") as source:
        manifest = {"folder": FOLDER, "groups": [], "scenes": {}, "late": late, "texts": {LIST_NAME: source.read()}}
    def path_of(file):
        folder = pictures_dir if pictures_dir and file.lower().endswith(".png") else resource_dir
        return os.path.join(folder, file)

    groups = plan_groups(sections, available, late, lambda file: os.path.getsize(path_of(file)))
    # Which groups hold each scene's files, so that a scene the game waits for can come first.
    group_of = {file: name for name, files in groups for file in files}
    for scene, files in sections:
        needed = {group_of[f] for f in files if f not in late}
        manifest["scenes"][scene] = [name for name, _ in groups if name in needed]
    for name, files in groups:
        # Sounds first: the page decodes each one as soon as its bytes are in, while the rest of
        # the group still downloads.
        files = sorted((f for f in files if f not in manifest["texts"]), key=lambda f: not f.lower().endswith(SOUND_ENDINGS))
        data = bytearray()
        entries = []
        for file in files:
            with open(path_of(file), "rb") as source:
                content = source.read()
            entries.append([file, len(data), len(content)])
            data += content
        group_file = f"resources-{name}.data"
        write_if_changed(os.path.join(out_dir, group_file), bytes(data))
        manifest["groups"].append({"name": name, "file": group_file, "bytes": len(data),
                                   "sha256": hashlib.sha256(data).hexdigest(), "files": entries})
    text = ("// The game's resources in download groups, made by cmake/pack_resources.py: the first\n"
            "// group starts the game, the others follow in the order the scenes are played.\n"
            "var QuillonResources = " + json.dumps(manifest, ensure_ascii=False, separators=(",", ":")) + ";\n")
    write_if_changed(os.path.join(out_dir, "resources.js"), text.encode("utf-8"))
    return [g["file"] for g in manifest["groups"]]


def main(argv):
    options = {"pictures_dir": None, "late": []}
    positional = []
    rest = iter(argv[1:])
    for word in rest:
        if word == "--pictures":
            options["pictures_dir"] = next(rest, None)
        elif word == "--late":
            options["late"].append(next(rest, None))
        else:
            positional.append(word)
    if len(positional) != 2 or None in options["late"] or "--pictures" in argv and not options["pictures_dir"]:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    try:
        files = pack(*positional, **options)
    except (OSError, ValueError) as error:
        print(f"pack_resources: {error}", file=sys.stderr)
        return 1
    print("\n".join(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
