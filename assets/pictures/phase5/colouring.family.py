#!/usr/bin/env python3
"""The cast colouring view's buttons: the ten paint bottles ("Color1_Bottle.png" ..
"Color10_Bottle.png", each holding exactly the colour it paints), the eraser ("BTN_Eraser.png"),
the knife that brings the scissors ("knife.png", the size of the empty slot that stands in for it
while the scissors are out) and the tick that puts the paint on ("right_demo.png").

The bottles stand 105 apart, so they are 100 wide; the other three are the house's round
buttons."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402
import svgkit  # noqa: E402

# The paint colours in bottle order (red, green, blue), as the game paints them.
PAINTS = [(96, 184, 104), (0, 255, 255), (178, 102, 255), (233, 31, 36), (240, 205, 60), (141, 64, 43),
          (180, 39, 136), (0, 0, 204), (213, 81, 44), (66, 127, 66)]


def hexa(rgb, k_=1.0):
    return "#%02X%02X%02X" % tuple(int(max(0, min(255, c * k_))) for c in rgb)


def bottle(rgb):
    w, h = 100, 124
    body = "M 30 44 L 70 44 Q 92 58 92 86 Q 92 118 50 118 Q 8 118 8 86 Q 8 58 30 44 Z"
    paint = "M 10 74 Q 50 64 90 74 Q 92 80 92 86 Q 92 118 50 118 Q 8 118 8 86 Q 8 80 10 74 Z"
    parts = [
        '<rect x="34" y="6" width="32" height="26" rx="8" fill="%s" %s/>' % (k.base("wood"), k.LINE),
        '<rect x="30" y="28" width="40" height="18" rx="6" fill="#FFFFFF" %s/>' % k.LINE,
        '<clipPath id="j"><path d="%s"/></clipPath>' % body,
        '<path d="%s" fill="#FFFFFF"/>' % body,
        '<g clip-path="url(#j)"><path d="%s" fill="%s"/>' % (paint, hexa(rgb)),
        '<path d="M 66 60 Q 96 70 94 120 L 60 120 Q 80 90 66 60 Z" fill="%s" opacity="0.85"/></g>' % hexa(rgb, 0.75),
        '<path d="%s" fill="none" %s/>' % (body, k.LINE),
        '<path d="M 44 20 H 58" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % k.shade("wood"),
        k.highlight(26, 70, 6, 12, 25),
        '<circle cx="36" cy="96" r="5" fill="#FFFFFF" opacity="0.7"/>',
    ]
    return k.document(w, h, "".join(parts))


def eraser_symbol():
    return ('<g transform="rotate(-35 50 50)">'
            '<rect x="14" y="32" width="72" height="36" rx="10" fill="#FFFFFF" %s/>' % k.LINE
            + '<rect x="14" y="32" width="30" height="36" rx="10" fill="%s" %s/>' % (k.base("sky"), k.LINE)
            + "</g>"
            + '<path d="M 20 88 H 56" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')


def scissors_symbol():
    return ('<path d="M 30 16 L 62 66 M 70 16 L 38 66" %s/>' % k.line(16)
            + '<path d="M 30 16 L 62 66 M 70 16 L 38 66" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
            + '<circle cx="32" cy="76" r="13" fill="none" %s/>' % k.line(14)
            + '<circle cx="68" cy="76" r="13" fill="none" %s/>' % k.line(14)
            + '<circle cx="32" cy="76" r="13" fill="none" stroke="#FFFFFF" stroke-width="6"/>'
            + '<circle cx="68" cy="76" r="13" fill="none" stroke="#FFFFFF" stroke-width="6"/>'
            + '<circle cx="50" cy="44" r="4" fill="%s"/>' % k.INK)


def tick_symbol():
    d = "M 22 52 L 42 72 L 80 30"
    return '<path d="%s" fill="none" %s/>' % (d, k.line(28)) + \
        '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>' % d


def button(colour, symbol):
    return k.document(150, 150, svgkit.round_button(150, colour, symbol))


def pictures():
    out = {"Color%d_Bottle.png" % (i + 1): bottle(rgb) for i, rgb in enumerate(PAINTS)}
    out["BTN_Eraser.png"] = button("pink", eraser_symbol())
    out["knife.png"] = button("orange", scissors_symbol())
    out["right_demo.png"] = button("mint", tick_symbol())
    return out


if __name__ == "__main__":
    k.run(pictures)
