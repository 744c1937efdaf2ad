#!/usr/bin/env python3
"""The patients' eyebrow frames 3, 5 and 6 for both brows ("char1_eyebrow_5_L.png" ...).

Drawn in the coordinates of patient.family.py (design space, y downwards), each in a frame
centred on the brow's place. 5 is the resting arch, 6 the sad and tired slope (inner end up,
outer end down), 3 the raised arch of the surprised, winking and weird faces. The right brow is
the mirror image of the left one. Each patient's brows have the shade of its hair; the girl's are
slimmer.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import patients  # noqa: E402
import svgkit  # noqa: E402

INK = svgkit.OUTLINE
CENTRES = {"L": (290.0, 434.0), "R": (458.0, 434.0)}
BOX = (110, 70)
THICK = 15.0
THIN = 11.0

# Centre line of the left brow as a quadratic: outer end, control, inner end (towards the nose).
SHAPES = {
    5: ((-34, 7), (0, -14), (34, 3)),
    6: ((-34, 10), (-2, 4), (33, -11)),
    3: ((-34, 0), (0, -32), (34, -4)),
}


def brow(p, side, frame):
    cx, cy = CENTRES[side]
    mirror = -1 if side == "R" else 1
    (x0, y0), (x1, y1), (x2, y2) = SHAPES[frame]
    thick = THIN if p.girl else THICK
    d = "M %g %g Q %g %g %g %g" % (mirror * x0, y0, mirror * x1, y1, mirror * x2, y2)
    body = (
        '<g transform="translate(%g %g)">'
        '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
        '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
        "</g>" % (cx, cy, d, INK, thick + 12, d, p.hair_shade, thick)
    )
    return svgkit.centred((cx, cy), BOX, body)


def pictures():
    return {"char%d_eyebrow_%d_%s.png" % (p.number, frame, side): brow(p, side, frame)
            for p in patients.PATIENTS for frame in sorted(SHAPES) for side in ("L", "R")}


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
