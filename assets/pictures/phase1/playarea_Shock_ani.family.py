#!/usr/bin/env python3
"""The rays that flash over the patient's head while the paddles work, two frames played in
turn ("playarea_Shock_ani_1.png", "playarea_Shock_ani_2.png"): a rounded, sunny zigzag arching
from one paddle to the other over the hair, with little stars; the second frame zigs the other
way and moves the stars, so the pair flickers. Cartoon sparks, nothing sharp or scary.

420 x 230, centred at design (390, 745): the frame's top-left corner is design (180, 860), so the
placed paddles' plates are at x 15..51 and 357..393 here, their tops near y 150."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

W, H = 420, 230
INK = svgkit.OUTLINE


def bolt(start, end, peak, zig, steps, flip):
    points = []
    for i in range(steps + 1):
        t = i / float(steps)
        x = start[0] + (end[0] - start[0]) * t
        y = start[1] + (end[1] - start[1]) * t - peak * math.sin(math.pi * t)
        if 0 < i < steps:
            y += zig if (i % 2 == 0) == flip else -zig
        points.append("%.1f,%.1f" % (x, y))
    d = "M " + " L ".join(points)
    return "".join([
        '<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>' % (d, INK),
        '<path d="%s" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>' % (d, svgkit.base("sun")),
        '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>' % d,
    ])


def star(x, y, r):
    k = r * 0.35
    d = "M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" % (
        x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r, x - k, y + k, x - r, y, x - k, y - k, x, y - r)
    return '<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (d, INK)


def frame(n):
    flip = n == 2
    parts = [
        '<ellipse cx="210" cy="110" rx="200" ry="100" fill="%s" opacity="0.22"/>' % svgkit.base("sun"),
        bolt((38, 168), (378, 168), 128 if n == 1 else 120, 16, 12, flip),
    ]
    if n == 2:
        parts.append(bolt((70, 176), (346, 176), 70, 10, 10, not flip))
    stars = [(120, 40, 13), (300, 34, 11), (210, 96, 9), (60, 80, 8)] if n == 1 else \
        [(150, 26, 11), (270, 52, 13), (360, 76, 9), (96, 108, 9)]
    parts.extend(star(*s) for s in stars)
    return svgkit.document(W, H, "\n".join(parts))


def pictures():
    return {"playarea_Shock_ani_%d.png" % n: frame(n) for n in (1, 2)}


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
