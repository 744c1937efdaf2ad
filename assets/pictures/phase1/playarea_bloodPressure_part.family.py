#!/usr/bin/env python3
"""The blood-pressure gauge that sits on top of the cuff, in its two pumping frames:
"playarea_bloodPressure_part_1.png" at rest (needle low) and "playarea_bloodPressure_part_2.png"
pumped (needle high, the little heart in the middle bigger). The game swaps them once a second
while it pumps, so the needle swings up and down."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

W, H = 96, 96
C = (48.0, 46.0)
R = 38.0
NEEDLE = {1: -125.0, 2: 40.0}  # degrees from straight up, clockwise


def polar(angle, radius):
    a = math.radians(angle)
    return C[0] + radius * math.sin(a), C[1] - radius * math.cos(a)


def arc(a0, a1, radius):
    p0, p1 = polar(a0, radius), polar(a1, radius)
    return "M %.1f %.1f A %g %g 0 0 1 %.1f %.1f" % (p0[0], p0[1], radius, radius, p1[0], p1[1])


def gauge(n):
    ticks = "".join("M %.1f %.1f L %.1f %.1f " % (polar(a, 24) + polar(a, 30)) for a in range(-135, 136, 27))
    tip = polar(NEEDLE[n], 26)
    heart = 1.0 if n == 1 else 1.35
    body = "\n".join([
        '<rect x="38" y="80" width="20" height="14" rx="5" fill="%s" %s/>' % (svgkit.base("steel"), svgkit.LINE),
        '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (C[0], C[1], R, svgkit.shade("steel")),
        '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (C[0] - 3, C[1] - 3, R - 3, svgkit.base("steel")),
        '<circle cx="%g" cy="%g" r="%g" fill="none" %s/>' % (C[0], C[1], R, svgkit.LINE),
        '<circle cx="%g" cy="%g" r="30" fill="#FFFFFF" %s/>' % (C[0], C[1], svgkit.LINE),
        '<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (arc(-120, -30, 24), svgkit.base("mint")),
        '<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (arc(60, 120, 24), svgkit.base("coral")),
        '<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (ticks, svgkit.OUTLINE),
        '<path d="M %g %g L %.1f %.1f" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (C[0], C[1], tip[0], tip[1], svgkit.OUTLINE),
        '<path d="M 0 5 C -6 1 -9 -2 -9 -5 C -9 -8 -7 -9 -5 -9 C -2 -9 0 -7 0 -6 C 0 -7 2 -9 5 -9 C 7 -9 9 -8 9 -5 '
        'C 9 -2 6 1 0 5 Z" transform="translate(%g %g) scale(%g)" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
        % (C[0], C[1] + 2, heart, svgkit.base("coral"), svgkit.OUTLINE, 3 / heart),
        svgkit.highlight(34, 20, 8, 3.5, -35),
    ])
    return svgkit.document(W, H, body)


def pictures():
    return {"playarea_bloodPressure_part_%d.png" % n: gauge(n) for n in (1, 2)}


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
