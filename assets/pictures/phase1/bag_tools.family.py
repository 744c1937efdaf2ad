#!/usr/bin/env python3
"""The phase 1 tools as they sit in the open bag, one round pressable button each, the same
size as the empty slot ("playarea_button_0.png") that replaces a tool while it is out:
"shock_machine_demo.png", "thermometer_button_2.png", "heartbeat_demo.png",
"bloodpressure_demo.png" and "sthethoscope_demo.png". Each button has its own colour so small
players can tell the tools apart, and a simple drawing of the tool (the house button puts it in a
100 x 100 box)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

INK = svgkit.OUTLINE
LINE = svgkit.LINE
SIZE = 150


def tube(d, colour, width=8):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, INK, width + 12, d, colour, width))


def shock():
    return "".join([
        '<path d="M 36 30 V 22 Q 36 14 44 14 H 56 Q 64 14 64 22 V 30" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % INK,
        '<path d="M 36 30 V 22 Q 36 14 44 14 H 56 Q 64 14 64 22 V 30" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % svgkit.base("steel"),
        '<rect x="10" y="28" width="80" height="58" rx="16" fill="#FFFFFF" %s/>' % LINE,
        '<rect x="20" y="38" width="38" height="30" rx="8" fill="%s"/>' % INK,
        '<path d="M 24 54 H 31 L 35 45 L 40 62 L 44 50 L 47 54 H 54" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>' % svgkit.base("mint"),
        '<circle cx="73" cy="52" r="10" fill="%s" %s/>' % (svgkit.base("coral"), LINE),
        '<path d="M 70 20 L 80 6 L 78 16 H 88 L 76 34 L 78 22 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (svgkit.base("sun"), INK),
        '<path d="M 22 78 H 58" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % svgkit.shade("white"),
    ])


def thermometer():
    body = "M -10 -38 Q -10 -46 0 -46 Q 10 -46 10 -38 L 12 30 Q 12 44 0 44 Q -12 44 -12 30 Z"
    return "".join([
        '<g transform="translate(50 50) rotate(40)">',
        '<path d="%s" fill="#FFFFFF" %s/>' % (body, LINE),
        '<path d="M -12 12 H 12 V 30 Q 12 44 0 44 Q -12 44 -12 30 Z" fill="%s"/>' % svgkit.base("sky"),
        '<path d="%s" fill="none" %s/>' % (body, LINE),
        '<path d="M -12 12 H 12" fill="none" %s/>' % LINE,
        '<rect x="-3.5" y="-38" width="7" height="42" rx="3.5" fill="%s"/>' % svgkit.base("coral"),
        '<path d="M 5 -26 H 9 M 5 -16 H 9 M 5 -6 H 9" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK,
        "</g>",
    ])


def heartbeat():
    heart = ("M 50 92 C 38 84 30 77 30 70 C 30 65 34 62 38 62 C 43 62 47 64 50 68 C 53 64 57 62 62 62 "
             "C 66 62 70 65 70 70 C 70 77 62 84 50 92 Z")
    return "".join([
        '<rect x="8" y="12" width="84" height="58" rx="14" fill="%s" %s/>' % (svgkit.base("steel"), LINE),
        '<rect x="18" y="21" width="64" height="38" rx="8" fill="%s"/>' % INK,
        '<path d="M 22 42 H 34 L 39 30 L 46 52 L 52 36 L 56 42 H 78" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>' % svgkit.base("mint"),
        '<path d="%s" fill="%s" %s/>' % (heart, svgkit.base("coral"), LINE),
    ])


def bloodpressure():
    return "".join([
        tube("M 62 66 C 70 80 78 84 84 86", svgkit.base("lavender"), 5),
        '<circle cx="42" cy="42" r="30" fill="%s" %s/>' % (svgkit.base("steel"), LINE),
        '<circle cx="42" cy="42" r="20" fill="#FFFFFF" %s/>' % LINE,
        '<path d="M 42 42 L 53 31" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % INK,
        '<circle cx="42" cy="42" r="4" fill="%s"/>' % svgkit.base("coral"),
        '<ellipse cx="80" cy="80" rx="14" ry="15" fill="%s" %s/>' % (svgkit.base("coral"), LINE),
        svgkit.highlight(75, 74, 4, 2.5, -35),
    ])


def stethoscope():
    return "".join([
        tube("M 22 14 C 22 40 30 50 40 54 C 50 50 58 40 58 14", svgkit.base("steel"), 5),
        tube("M 40 54 C 40 80 60 90 74 76 L 74 64", svgkit.base("lavender"), 7),
        '<circle cx="22" cy="12" r="7" fill="%s" %s/>' % (svgkit.base("lavender"), LINE),
        '<circle cx="58" cy="12" r="7" fill="%s" %s/>' % (svgkit.base("lavender"), LINE),
        '<circle cx="74" cy="50" r="17" fill="%s" %s/>' % (svgkit.base("steel"), LINE),
        '<circle cx="74" cy="50" r="9" fill="%s" %s/>' % (svgkit.base("sky"), LINE),
    ])


TOOLS = [
    ("shock_machine_demo.png", "sun", shock),
    ("thermometer_button_2.png", "coral", thermometer),
    ("heartbeat_demo.png", "pink", heartbeat),
    ("bloodpressure_demo.png", "mint", bloodpressure),
    ("sthethoscope_demo.png", "lavender", stethoscope),
]


def pictures():
    out = {}
    for name, colour, draw in TOOLS:
        # The drawings fill the middle of their box; enlarged a little they read better in the bag.
        symbol = '<g transform="translate(50 50) scale(1.2) translate(-50 -50)">%s</g>' % draw()
        out[name] = svgkit.document(SIZE, SIZE, svgkit.round_button(SIZE, colour, symbol))
    return out


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
