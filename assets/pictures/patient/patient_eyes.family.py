#!/usr/bin/env python3
"""The patients' eyes: eye whites, pupils and the eyelid frames 1 to 16, for both eyes.

Drawn in the coordinates of patient.family.py (design space, y downwards), each picture
framed by a box centred on the point the scene places it at. One set of eye shapes feeds every
picture, so the lids always fit the whites they cover.

The eye outline is part of the eyelid picture, which lies above the pupil: a pupil that looks far
to a side slides under the outline and under a thin ring of skin around the eye instead of
showing outside the white. Lid frames:
  1..5   open (1 wide, 2 the resting lid, 5 where the normal face settles)
  6..10  a blink closing step by step (7 is the half lid, 10 closed)
  11     sleepy half lid, 12 happy closed arc, 13..14 squint, 15 squeezed shut (>_<)
  16     confused: a flat heavy lid on the left eye, the right eye wide open
The lids are each patient's skin; the girl's open and closed lids carry three lashes at the
outer corner.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import patients  # noqa: E402
import svgkit  # noqa: E402

WHITE, WHITE_SHADE = svgkit.base("white"), svgkit.shade("white")
INK = svgkit.OUTLINE
RX, RY = 50.0, 62.0  # eye white
RING = 10.0  # skin around the eye that hides a pupil sliding past the white
PUPIL_R = 27.0

# Sheet points of each eye: white centre, eyelid picture centre, pupil rest.
EYES = {
    "L": {"eye": (300.0, 554.0), "lid": (290.0, 524.0), "pupil": (300.0, 559.0)},
    "R": {"eye": (448.0, 554.0), "lid": (458.0, 524.0), "pupil": (448.0, 559.0)},
}
WHITE_BOX = (104, 128)
PUPIL_BOX = (60, 60)
LID_BOX = (152, 214)

# Eyelid frames: "open" u = how far the upper lid has come down (0 top .. 1 closed),
# l = how far the lower lid has come up; other kinds are special shapes.
FRAMES = {
    1: ("open", 0.0, 0.0), 2: ("open", 0.05, 0.0), 3: ("open", 0.06, 0.0),
    4: ("open", 0.07, 0.0), 5: ("open", 0.08, 0.0), 6: ("open", 0.30, 0.0),
    7: ("open", 0.48, 0.0), 8: ("open", 0.64, 0.0), 9: ("open", 0.82, 0.0),
    10: ("closed",), 11: ("open", 0.55, 0.12), 12: ("happy",),
    13: ("open", 0.45, 0.28), 14: ("open", 0.62, 0.38), 15: ("squeezed",),
    16: ("confused",),
}


def ellipse(cx, cy, rx, ry, attrs):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (cx, cy, rx, ry, attrs)


def white_part(side):
    cx, cy = EYES[side]["eye"]
    defs = '<clipPath id="w">%s</clipPath>' % ellipse(cx, cy, RX, RY, "")
    body = "\n".join([
        ellipse(cx, cy, RX, RY, 'fill="%s"' % WHITE_SHADE),
        ellipse(cx - 7, cy - 9, RX, RY, 'fill="%s" clip-path="url(#w)"' % WHITE),
    ])
    return svgkit.centred((cx, cy), WHITE_BOX, body, defs)


def pupil(side):
    cx, cy = EYES[side]["pupil"]
    body = "\n".join([
        '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy, PUPIL_R, INK),
        '<circle cx="%g" cy="%g" r="9.5" fill="#FFFFFF" opacity="0.95"/>' % (cx - 8, cy - 9),
        '<circle cx="%g" cy="%g" r="4.5" fill="#FFFFFF" opacity="0.9"/>' % (cx + 10, cy + 9),
    ])
    return svgkit.centred((cx, cy), PUPIL_BOX, body)


def upper_lid(cx, cy, u):
    """Skin above a lid edge that has come down by u, and the edge's lash line."""
    mid = cy - RY + 2 * RY * u
    ends = mid - RY * (0.5 - 0.3 * u)
    ctrl = 2 * mid - ends  # a quadratic's middle lies halfway to its control point
    top = cy - RY - 12
    edge = "M %g %g Q %g %g %g %g" % (cx - RX - 10, ends, cx, ctrl, cx + RX + 10, ends)
    fill = "M %g %g L %g %g L %g %g Q %g %g %g %g Z" % (
        cx - RX - 12, top, cx + RX + 12, top, cx + RX + 10, ends, cx, ctrl, cx - RX - 10, ends)
    return fill, edge


def lower_lid(cx, cy, lo):
    mid = cy + RY - 2 * RY * lo
    ends = mid + RY * 0.35
    ctrl = 2 * mid - ends
    bottom = cy + RY + 12
    edge = "M %g %g Q %g %g %g %g" % (cx - RX - 10, ends, cx, ctrl, cx + RX + 10, ends)
    fill = "M %g %g L %g %g L %g %g Q %g %g %g %g Z" % (
        cx - RX - 12, bottom, cx + RX + 12, bottom, cx + RX + 10, ends, cx, ctrl, cx - RX - 10, ends)
    return fill, edge


def skin_ring(cx, cy, skin):
    """Skin between the eye outline and a slightly larger ellipse (even-odd hole)."""
    def loop(rx, ry):
        return "M %g %g A %g %g 0 1 0 %g %g A %g %g 0 1 0 %g %g Z" % (
            cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)
    return '<path d="%s %s" fill="%s" fill-rule="evenodd"/>' % (
        loop(RX + RING, RY + RING), loop(RX, RY), skin)


def stroke(d, width=6):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, INK, width))


def lid_shapes(side, frame):
    """The skin paths and lines of one eyelid frame, and whether the eye outline shows."""
    cx, cy = EYES[side]["eye"]
    kind = FRAMES[frame]
    if kind[0] == "confused":
        kind = ("flat",) if side == "L" else ("open", 0.0, 0.0)
    if kind[0] == "open":
        skins, lines = [], []
        for lid, amount in ((upper_lid, kind[1]), (lower_lid, kind[2])):
            if amount > 0:
                fill, edge = lid(cx, cy, amount)
                skins.append(fill)
                lines.append(stroke(edge, 7 if lid is upper_lid else 6))
        return skins, lines, True
    if kind[0] == "flat":
        d = "M %g %g Q %g %g %g %g" % (cx - RX - 10, cy - 10, cx, cy - 2, cx + RX + 10, cy - 4)
        fill = "M %g %g L %g %g L %g %g Q %g %g %g %g Z" % (
            cx - RX - 12, cy - RY - 12, cx + RX + 12, cy - RY - 12, cx + RX + 10, cy - 4,
            cx, cy - 2, cx - RX - 10, cy - 10)
        return [fill], [stroke(d, 7)], True
    full = ["M %g %g h %g v %g h %g Z" % (cx - RX - 12, cy - RY - 12, 2 * RX + 24, 2 * RY + 24,
                                          -2 * RX - 24)]
    if kind[0] == "closed":
        line = "M %g %g Q %g %g %g %g" % (cx - RX + 2, cy + 4, cx, cy + 0.95 * RY, cx + RX - 2, cy + 4)
        return full, [stroke(line, 7)], False
    if kind[0] == "happy":
        line = "M %g %g Q %g %g %g %g" % (cx - RX + 4, cy + 14, cx, cy - 0.9 * RY, cx + RX - 4, cy + 14)
        return full, [stroke(line, 7)], False
    sign = 1 if side == "L" else -1  # the point of > or < towards the nose
    line = "M %g %g L %g %g L %g %g" % (cx - sign * 0.7 * RX, cy - 0.45 * RY, cx + sign * 0.55 * RX, cy,
                                        cx - sign * 0.7 * RX, cy + 0.45 * RY)
    return full, [stroke(line, 8)], False


def lashes(side, frame):
    """Three short lashes at the outer corner: on the top of an open eye, on a closed lid's end."""
    cx, cy = EYES[side]["eye"]
    sign = -1 if side == "L" else 1
    kind = FRAMES[frame][0]
    if kind == "open" and FRAMES[frame][1] < 0.5:
        roots = [(math.radians(a), 1.0) for a in (34, 52, 70)]
        return "".join(stroke("M %g %g l %g %g" % (cx + sign * RX * math.cos(a), cy - RY * math.sin(a),
                                                   sign * 14 * math.cos(a + 0.3), -14 * math.sin(a + 0.3)), 5)
                       for a, _ in roots)
    if kind == "closed":
        x0, y0 = cx + sign * (RX - 2), cy + 4
        return "".join(stroke("M %g %g l %g %g" % (x0 - sign * k * 9, y0 + k * 5, sign * 9, 12 - k), 5)
                       for k in range(3))
    return ""


def eyelid(p, side, frame):
    cx, cy = EYES[side]["eye"]
    skins, lines, outlined = lid_shapes(side, frame)
    defs = '<clipPath id="e">%s</clipPath>' % ellipse(cx, cy, RX + 1, RY + 1, "")
    parts = [skin_ring(cx, cy, p.skin)]
    if skins:
        parts.append('<g clip-path="url(#e)">%s</g>' % "".join(
            '<path d="%s" fill="%s"/>' % (d, p.skin) for d in skins))
    if outlined:
        parts.append('<g clip-path="url(#e)">%s</g>' % "".join(lines))
        parts.append(ellipse(cx, cy, RX, RY, 'fill="none" stroke="%s" stroke-width="6"' % INK))
    else:
        parts.extend(lines)
    if p.girl:
        parts.append(lashes(side, frame))
    return svgkit.centred(EYES[side]["lid"], LID_BOX, "\n".join(parts), defs)


def pictures():
    out = {}
    for p in patients.PATIENTS:
        for side in ("L", "R"):
            out["char%d_whitepart_%s.png" % (p.number, side)] = white_part(side)
            out["char%d_eyeball_%s.png" % (p.number, side)] = pupil(side)
            for frame in sorted(FRAMES):
                out["char%d_eyeani_%d_%s.png" % (p.number, frame, side)] = eyelid(p, side, frame)
    return out


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
