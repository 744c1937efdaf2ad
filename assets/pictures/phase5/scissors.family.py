#!/usr/bin/env python3
"""The scissors that cut the cast off, two frames that alternate while they snip: "ani01.png"
nearly closed (also their picture at rest) and "ani02.png" open. Blades up to the left, round
coral handles down to the right, the finger between them; the blade tips are rounded."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

S = 160
PIVOT = (84.0, 78.0)


def half(angle, mirror):
    """One blade with its handle, drawn pointing up-left and turned about the pivot."""
    m = -1 if mirror else 1
    blade = "M 0 -6 L -62 %g Q -72 %g -62 %g L 0 8 Z" % (-14 * m, -4 * m, 6 * m)
    parts = [
        '<path d="%s" fill="%s" %s/>' % (blade, k.base("steel"), k.LINE),
        '<path d="M -8 2 L -56 %g" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (2 * m, k.shade("steel")),
        '<path d="M 4 0 L 34 %g" %s/>' % (14 * m, k.line(16)),
        '<path d="M 4 0 L 34 %g" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (14 * m, k.base("coral")),
        '<circle cx="48" cy="%g" r="17" fill="none" %s/>' % (22 * m, k.line(18)),
        '<circle cx="48" cy="%g" r="17" fill="none" stroke="%s" stroke-width="8"/>' % (22 * m, k.base("coral")),
    ]
    return '<g transform="translate(%g %g) rotate(%g)">%s</g>' % (PIVOT[0], PIVOT[1], angle, "".join(parts))


def scissors(open_degrees):
    base_angle = 35.0
    parts = [half(base_angle - open_degrees / 2.0, False), half(base_angle + open_degrees / 2.0, True),
             '<circle cx="%g" cy="%g" r="6" fill="%s" %s/>' % (PIVOT[0], PIVOT[1], k.base("sun"), k.line(4)),
             k.highlight(48, 50, 10, 3, 35)]
    return k.document(S, S, '<g transform="translate(80 80) scale(1.05) translate(-89 -85.5)">%s</g>' % "".join(parts))


def pictures():
    return {"ani01.png": scissors(6), "ani02.png": scissors(34)}


if __name__ == "__main__":
    k.run(pictures)
