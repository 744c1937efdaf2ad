#!/usr/bin/env python3
"""Puts the built patient pictures together the way the check-up scene places them, to look at.

    python3 assemble-patient.py RESOURCES OUT.png [rest|faces|frames|tools|patients] [PATIENT]

rest:   the patient at rest on the treatment background (PATIENT 1 to 4, default 1).
faces:  the last frame of each expression on tiles (mouth, lids, brows, pupil shifts).
frames: every eyelid and mouth frame on its own tile (eyes and mouth cut out of the face).
tools:  each phase 1 tool at its working position over the patient.
patients: the four patients side by side, at rest and in a few faces.
(faces also shows the tall-layout body and the pupils at the far ends of their moves.)

The pictures are embedded in one SVG (placed with their anchor, scale, rotation and flip like the
game's nodes, in design points) and rendered with rsvg-convert. Standard library only.
"""
import base64
import os
import struct
import subprocess
import sys
import tempfile

W, H = 768, 1024
PATIENT = 1  # whose pictures are put together

# Patient parts: (picture, design x, design y, z), in the order the scene adds them.
PARTS = [
    ("ear_L", 205, 431, 0), ("ear_R", 554, 431, 0), ("face", 373, 530, 2), ("body", 382, 510, 3),
    ("hair", 378, 728, 4), ("brow_L", 290, 590, 7), ("brow_R", 458, 590, 7),
    ("white_L", 300, 470, 4), ("white_R", 448, 470, 4), ("lid_L", 290, 500, 6),
    ("lid_R", 458, 500, 6), ("pupil_L", 300, 465, 4), ("pupil_R", 448, 465, 4),
    ("nose", 375, 410, 4), ("mouth", 380, 350, 4), ("line", 378, 632, 0),
]

# The final state of each expression: lid frames, mouth frame (and flip), brow frame, shifts.
FACES = [
    ("rest", dict(lid=(2, 2), mouth=14)),
    ("normal", dict(lid=(5, 5), mouth=14)),
    ("happy", dict(lid=(1, 1), mouth=17, shift={"mouth": (0, 5), "nose": (0, 5), "white_L": (0, 5),
                                                 "white_R": (0, 5), "lid_L": (0, 5), "lid_R": (0, 5),
                                                 "pupil_L": (0, 5), "pupil_R": (0, 5),
                                                 "brow_R": (0, 15), "hair": (0, 2)}, face=1.05)),
    ("sad", dict(lid=(6, 6), mouth=6, shift={"pupil_L": (0, -15), "pupil_R": (0, -15)}, face=1.02)),
    ("tired", dict(lid=(10, 10), mouth=10, brow=6, shift={"brow_L": (0, -5), "brow_R": (0, -5),
                                                          "hair": (0, -10)}, face=0.97)),
    ("blink (mid)", dict(lid=(8, 8), mouth=14)),
    ("confused", dict(lid=(16, 16), mouth=11, shift={"pupil_L": (-13, -15), "pupil_R": (-11, -18)},
                      face=0.95)),
    ("left eye closed", dict(lid=(1, 15), mouth=12, mouth_scale=0.8,
                             shift={"mouth": (0, -10), "nose": (0, -10), "brow_L": (5, -5),
                                    "brow_R": (-5, -5)})),
    ("right eye closed", dict(lid=(15, 1), mouth=12, flip_mouth=True, mouth_scale=0.8, brow=3,
                              shift={"mouth": (0, -10), "nose": (0, -10), "brow_L": (5, 5),
                                     "brow_R": (5, 5)})),
    ("weird", dict(lid=(15, 15), mouth=13, brow=3, shift={"mouth": (0, -10), "pupil_L": (0, -15),
                                                          "pupil_R": (0, -15), "brow_L": (0, -5),
                                                          "brow_R": (0, -5)})),
    ("look left", dict(lid=(8, 8), mouth=5, shift={"pupil_L": (-10, 0), "pupil_R": (-12, 0)})),
    ("look right", dict(lid=(5, 5), mouth=10, shift={"pupil_L": (12, -7), "pupil_R": (12, -7)})),
    ("thermometer", dict(lid=(2, 2), mouth=15)),
    ("shock", dict(lid=(2, 2), mouth=13)),
    ("laugh 16", dict(lid=(1, 1), mouth=16)),
    ("yawn 8", dict(lid=(7, 7), mouth=8)),
    ("tall layout body", dict(tall=True)),
    ("pupils far right up", dict(shift={"pupil_L": (17, 13), "pupil_R": (17, 13)})),
    ("pupils far left down", dict(lid=(6, 6), shift={"pupil_L": (-17, -18), "pupil_R": (-17, -18)})),
    ("pupils down, white down", dict(lid=(1, 1), shift={"pupil_L": (-7, -10), "pupil_R": (-7, -10),
                                                       "white_L": (0, -11)})),
]

# Phase 1 tools at work: (picture, x, y, anchor, z, flip, rotation in degrees clockwise).
TOOLS = {
    "stethoscope": [("playarea_stethoscope_move.png", 450, 120, (0.9, 0.2), 4, False, 0),
                    ("playarea_stethoscope_heart_1.png", 239, 160, (0.5, 0.5), 4, False, 0)],
    "stethoscope marker": [("playarea_indicate.png", 467, 240, (0.5, 0.5), 3, False, 0),
                           ("playarea_stethoscope_heart_2.png", 239, 160, (0.5, 0.5), 4, False, 0)],
    "thermometer": [("playarea_thermometer_move.png", 568, 553, (0.5, 0.2), 5, False, -145),
                    ("playarea_thermometer_display.png", 632, 124, (0.5, 0.5), 4, False, 0)]
                   + [("playarea_thermometer_part1.png", x, y, (0.5, 0.5), 5, False, 0)
                      for x, y in ((629, 121), (638, 132), (647, 143), (655, 154), (664, 165), (672, 176))],
    "thermometer marker": [("playarea_thermometer_indicate.png", 568, 553, (0.5, 0.2), 4, False, -145)],
    "heartbeat": [("playarea_heartbeat_move1.png", 244, 160, (0.7, 0.2), 4, False, 0),
                  ("playarea_heartbeat_animation_1.png", 616, 143, (0.5, 0.5), 10, False, 0),
                  ("playarea_heartbeat_stick.png", 608, 604, (0.5, 0.5), 4, False, 0)],
    "heartbeat markers": [("playarea_indicate.png", 284, 240, (0.5, 0.5), 4, False, 0),
                          ("playarea_indicate.png", 475, 247, (0.5, 0.5), 4, False, 0)],
    "blood pressure": [("playarea_bloodPressure_part_1.png", 512, 302, (0.5, 0.5), 4, False, 0),
                       ("playarea_bloodPressure_part_3.png", 537, 212, (0.57, 0.25), 4, False, 0),
                       ("playarea_bloodPressure_stick.png", 430, 270, (0.5, 0.5), 4, False, 0)],
    "blood pressure pumping": [("playarea_bloodPressure_part_2.png", 512, 302, (0.5, 0.5), 4, False, 0),
                               ("playarea_bloodPressure_part_3.png", 537, 212, (0.57, 0.25), 4, False, 0),
                               ("playarea_bloodPressure_stick.png", 430, 270, (0.5, 0.5), 4, False, 30)],
    "shock up": [("Shock_mahhine.png", 387, 175, (0.5, 0.5), 4, False, 0),
                 ("shock_handle.png", 38, 165, (0.3, 0.9), 4, True, 0),
                 ("shock_handle.png", 735, 165, (0.7, 0.9), 4, False, 0),
                 ("char_01_shock-indicator.png", 385, 491, (0.5, 0.5), 4, False, 0)],
    "shock placed": [("Shock_mahhine.png", 387, 175, (0.5, 0.5), 4, False, 0),
                     ("shock_time_handle.png", 224, 704, (0.9, 0.9), 5, True, 0),
                     ("shock_time_handle.png", 544, 703, (0.1, 0.9), 5, False, 0),
                     ("playarea_Shock_ani_1.png", 390, 745, (0.5, 0.5), 4, False, 0)],
    "shock rays 2": [("shock_time_handle.png", 224, 704, (0.9, 0.9), 5, True, 0),
                     ("shock_time_handle.png", 544, 703, (0.1, 0.9), 5, False, 0),
                     ("playarea_Shock_ani_2.png", 390, 745, (0.5, 0.5), 4, False, 0)],
}


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


class Pictures:
    def __init__(self, folder):
        self.folder = folder
        self.cache = {}

    def get(self, name):
        """(data URI, width, height) of a built picture, or None with a note when it is missing."""
        if name not in self.cache:
            path = os.path.join(self.folder, name)
            if not os.path.exists(path):
                print("missing: %s" % name, file=sys.stderr)
                self.cache[name] = None
            else:
                with open(path, "rb") as f:
                    uri = "data:image/png;base64," + base64.b64encode(f.read()).decode()
                self.cache[name] = (uri, ) + png_size(path)
        return self.cache[name]


def node(pics, name, x, y, anchor=(0.5, 0.5), flip=False, rotation=0.0, sx=1.0, sy=1.0):
    """One picture placed like a scene node: anchor point at design (x, y)."""
    pic = pics.get(name)
    if pic is None:
        return ""
    uri, w, h = pic
    inner = '<image href="%s" width="%d" height="%d"/>' % (uri, w, h)
    if flip:
        inner = '<g transform="translate(%d 0) scale(-1 1)">%s</g>' % (w, inner)
    return '<g transform="translate(%g %g) rotate(%g) scale(%g %g) translate(%g %g)">%s</g>' % (
        x, H - y, rotation, sx, sy, -anchor[0] * w, -(1 - anchor[1]) * h, inner)


def part_names(face):
    lid_l, lid_r = face.get("lid", (2, 2))
    brow = face.get("brow", 5)
    names = {
        "ear_L": "char#_ear_L.png", "ear_R": "char#_ear_R.png", "face": "char#_face.png",
        "body": "char_#_body.png", "hair": "char#_hair.png", "nose": "char#_nose.png",
        "line": "char1_line.png", "white_L": "char#_whitepart_L.png",
        "white_R": "char#_whitepart_R.png", "pupil_L": "char#_eyeball_L.png",
        "pupil_R": "char#_eyeball_R.png", "lid_L": "char#_eyeani_%d_L.png" % lid_l,
        "lid_R": "char#_eyeani_%d_R.png" % lid_r, "brow_L": "char#_eyebrow_%d_L.png" % brow,
        "brow_R": "char#_eyebrow_%d_R.png" % brow, "mouth": "char#_lips%d.png" % face.get("mouth", 14),
    }
    number = str(face.get("patient", PATIENT))
    return {part: name.replace("#", number) for part, name in names.items()}


def patient(pics, face, extra=()):
    """The patient's nodes, with any tool nodes (z, svg) merged in by z order."""
    names = part_names(face)
    shift = face.get("shift", {})
    items = []
    for order, (part, x, y, z) in enumerate(PARTS):
        dx, dy = shift.get(part, (0, 0))
        sx = sy = 1.0
        if part == "face":
            sy = face.get("face", 1.0)
        if part == "mouth":
            sx = sy = face.get("mouth_scale", 1.0)
        if part == "body" and face.get("tall"):
            # The tall layout stretches the body and moves it up (the patient's own layout rule).
            sx, sy, dx, dy = 1.1, 1.55, 0, 630 - y
        svg = node(pics, names[part], x + dx, y + dy, flip=part == "mouth" and face.get("flip_mouth"),
                   sx=sx, sy=sy)
        items.append((z, 0, order, svg))
    for order, (z, svg) in enumerate(extra):
        items.append((z, 1, order, svg))
    items.sort(key=lambda item: item[:3])
    return "\n".join(item[3] for item in items)


def background(pics):
    bg = pics.get("baground-ipad.png")
    if bg:
        return '<image href="%s" width="%d" height="%d"/>' % bg
    return '<rect width="%d" height="%d" fill="#EAF6FF"/>' % (W, H)


def tile(content, label, col, row, scale):
    return ('<g transform="translate(%g %g) scale(%g)"><svg width="%d" height="%d" overflow="hidden">'
            '%s</svg><rect width="%d" height="%d" fill="none" stroke="#999" stroke-width="2"/>'
            '<text x="16" y="%d" font-family="Comic Neue" font-weight="bold" font-size="40" '
            'fill="#3B2A4A">%s</text></g>' % (col * W * scale, row * (H + 60) * scale, scale, W, H,
                                             content, W, H, H + 48, label))


def page(tiles, cols, rows, scale):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">'
            '<rect width="100%%" height="100%%" fill="#FFFFFF"/>%s</svg>'
            % (cols * W * scale, rows * (H + 60) * scale, "\n".join(tiles)))


def grid(entries, scale=0.5, cols=4):
    rows = (len(entries) + cols - 1) // cols
    tiles = [tile(content, label, i % cols, i // cols, scale) for i, (label, content) in enumerate(entries)]
    return page(tiles, cols, rows, scale)


def frames_page(pics):
    """Each eyelid frame and mouth frame over the face, cropped to the eyes or the mouth."""
    entries = []
    for frame in range(1, 17):
        entries.append(("lids %d" % frame, (190, 440, 380, 190), patient(pics, dict(lid=(frame, frame)))))
    for frame in range(1, 18):
        entries.append(("mouth %d" % frame, (280, 600, 200, 105), patient(pics, dict(mouth=frame))))
    tiles = []
    for i, (label, (x, y, w, h), content) in enumerate(entries):
        col, row = i % 4, i // 4
        tiles.append('<g transform="translate(%d %d)"><svg width="320" height="160" viewBox="%d %d %d %d">'
                     '%s</svg><text x="8" y="186" font-family="Comic Neue" font-weight="bold" '
                     'font-size="22" fill="#3B2A4A">%s</text></g>'
                     % (col * 330, row * 200, x, y, w, h, content, label))
    rows = (len(entries) + 3) // 4
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" '
            'height="100%%" fill="#FFFFFF"/>%s</svg>' % (4 * 330, rows * 200, "\n".join(tiles)))


def build(pics, mode):
    if mode == "patients":
        looks = [FACES[0], FACES[2], FACES[6], FACES[9]]
        return grid([("%d %s" % (n, label), background(pics) + patient(pics, dict(face, patient=n)))
                     for label, face in looks for n in range(1, 5)])
    if mode == "rest":
        return page([tile(background(pics) + patient(pics, dict(FACES[0][1])), "rest", 0, 0, 1.0)], 1, 1, 1.0)
    if mode == "faces":
        return grid([(label, background(pics) + patient(pics, face)) for label, face in FACES])
    if mode == "frames":
        return frames_page(pics)
    entries = []
    for label, tools in TOOLS.items():
        extra = [(z, node(pics, name, x, y, anchor, flip, rot)) for name, x, y, anchor, z, flip, rot in tools]
        face = dict(mouth=15) if label.startswith("thermometer") else dict(lid=(2, 2))
        if label.startswith("shock placed") or label.startswith("shock rays"):
            face = dict(lid=(15, 15), mouth=13)
        # Tools are children of the scene layer, above the character layer (z 1) as a whole.
        entries.append((label, background(pics) + patient(pics, face) + "\n".join(svg for _, svg in sorted(
            extra, key=lambda e: e[0]))))
    return grid(entries, cols=4)


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: assemble-patient.py RESOURCES OUT.png [rest|faces|frames|tools]")
    folder, out = sys.argv[1], sys.argv[2]
    mode = sys.argv[3] if len(sys.argv) > 3 else "rest"
    global PATIENT
    PATIENT = int(sys.argv[4]) if len(sys.argv) > 4 else 1
    svg = build(Pictures(folder), mode)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg)
        name = f.name
    try:
        subprocess.run(["rsvg-convert", "-o", out, name], check=True)
    finally:
        os.unlink(name)


if __name__ == "__main__":
    main()
