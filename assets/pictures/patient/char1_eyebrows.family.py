#!/usr/bin/env python3
"""The patient's eyebrow frames 3, 5 and 6 for both brows ("char1_eyebrow_5_L.png" ...).

Drawn in the coordinates of char1_patient.sheet.svg (design space, y downwards), each in a frame
centred on the brow's place. 5 is the resting arch, 6 the sad and tired slope (inner end up,
outer end down), 3 the raised arch of the surprised, winking and weird faces. The right brow is
the mirror image of the left one.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

INK = svgkit.OUTLINE
HAIR = svgkit.shade("wood")
CENTRES = {"L": (290.0, 434.0), "R": (458.0, 434.0)}
BOX = (110, 70)
THICK = 15.0

# Centre line of the left brow as a quadratic: outer end, control, inner end (towards the nose).
SHAPES = {
    5: ((-34, 7), (0, -14), (34, 3)),
    6: ((-34, 10), (-2, 4), (33, -11)),
    3: ((-34, 0), (0, -32), (34, -4)),
}


def brow(side, frame):
    cx, cy = CENTRES[side]
    mirror = -1 if side == "R" else 1
    (x0, y0), (x1, y1), (x2, y2) = SHAPES[frame]
    d = "M %g %g Q %g %g %g %g" % (mirror * x0, y0, mirror * x1, y1, mirror * x2, y2)
    body = (
        '<g transform="translate(%g %g)">'
        '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
        '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
        "</g>" % (cx, cy, d, INK, THICK + 12, d, HAIR, THICK)
    )
    w, h = BOX
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="%g %g %d %d">\n'
        "%s\n</svg>\n" % (w, h, cx - w / 2.0, cy - h / 2.0, w, h, body)
    )


def pictures():
    return {"char1_eyebrow_%d_%s.png" % (frame, side): brow(side, frame)
            for frame in sorted(SHAPES) for side in ("L", "R")}


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
