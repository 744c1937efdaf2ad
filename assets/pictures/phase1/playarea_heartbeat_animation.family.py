#!/usr/bin/env python3
"""The heartbeat monitor's screen, "playarea_heartbeat_animation_1.png" to "_3.png": a friendly
monitor with a green trace that moves left by a third of a beat from one frame to the next, so the
three frames played in a loop scroll the trace smoothly; the heart below it is bigger on the frame
that shows the spike."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

W, H = 250, 180
SCREEN = (26, 26, 198, 104)  # x, y, width, height
BASE = 84
PERIOD = 66
# One beat, as (x within the beat, height above the base line).
BEAT = [(0, 0), (14, 0), (19, -6), (24, 0), (30, 0), (33, 5), (36, -40), (40, 14), (44, 0), (52, 0),
        (57, -9), (62, 0), (66, 0)]
HEART = ("M 0 12 C -10 5 -16 -1 -16 -7 C -16 -12 -12 -15 -8 -15 C -4 -15 -1 -13 0 -10 "
         "C 1 -13 4 -15 8 -15 C 12 -15 16 -12 16 -7 C 16 -1 10 5 0 12 Z")


def trace(shift):
    x0 = SCREEN[0] - PERIOD + shift
    points = []
    while x0 < SCREEN[0] + SCREEN[2] + PERIOD:
        points.extend("%g,%g" % (x0 + x, BASE + y) for x, y in BEAT)
        x0 += PERIOD
    return "M " + " L ".join(points)


def frame(n):
    x, y, w, h = SCREEN
    grid = "".join('<path d="M %d %d V %d"/>' % (gx, y, y + h) for gx in range(x + 22, x + w, 22))
    grid += "".join('<path d="M %d %d H %d"/>' % (x, gy, x + w) for gy in range(y + 26, y + h, 26))
    heart_scale = 1.25 if n == 1 else 1.0
    body = "\n".join([
        '<rect x="105" y="0" width="24" height="14" rx="5" fill="%s" %s/>' % (svgkit.base("lavender"), svgkit.LINE),
        '<rect x="6" y="8" width="238" height="166" rx="30" fill="%s"/>' % svgkit.shade("steel"),
        '<rect x="6" y="8" width="228" height="156" rx="28" fill="%s"/>' % svgkit.base("steel"),
        '<rect x="6" y="8" width="238" height="166" rx="30" fill="none" %s/>' % svgkit.LINE,
        '<clipPath id="s"><rect x="%d" y="%d" width="%d" height="%d" rx="16"/></clipPath>' % (x, y, w, h),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="16" fill="%s"/>' % (x, y, w, h, svgkit.OUTLINE),
        '<g clip-path="url(#s)">',
        '<g stroke="%s" stroke-width="2" opacity="0.35">%s</g>' % (svgkit.shade("mint"), grid),
        '<path d="%s" fill="none" stroke="%s" stroke-width="11" stroke-linejoin="round" stroke-linecap="round" opacity="0.35"/>'
        % (trace(-n * PERIOD / 3.0), svgkit.base("mint")),
        '<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"/>'
        % (trace(-n * PERIOD / 3.0), svgkit.base("mint")),
        "</g>",
        '<rect x="%d" y="%d" width="%d" height="%d" rx="16" fill="none" %s/>' % (x, y, w, h, svgkit.LINE),
        svgkit.highlight(34, 18, 14, 4, -10),
        '<path d="%s" transform="translate(52 151) scale(%g)" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>'
        % (HEART, heart_scale, svgkit.base("coral"), svgkit.OUTLINE, 4 / heart_scale),
        '<circle cx="192" cy="150" r="10" fill="%s" %s/>' % (svgkit.base("sun"), svgkit.LINE),
        '<circle cx="220" cy="150" r="10" fill="%s" %s/>' % (svgkit.base("sky"), svgkit.LINE),
        '<rect x="84" y="144" width="82" height="12" rx="6" fill="%s"/>' % svgkit.shade("steel"),
    ])
    return svgkit.document(W, H, body)


def pictures():
    return {"playarea_heartbeat_animation_%d.png" % n: frame(n) for n in (1, 2, 3)}


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
