#!/usr/bin/env python3
"""The patients' mouth frames "char1_lips1.png" to "char1_lips17.png", and the same for 2 to 4.

Drawn in the coordinates of patient.family.py (design space, y downwards) in one frame
centred on the mouth's place, so every frame sits on the face where the resting smile does.
Which face uses which frame:
  14 resting smile; 15, 16, 17 the happy face opening into a laugh (15 also holds the thermometer)
  5 a small round "oh" (looking aside, the start of the sad face), 6 the sad frown
  7, 8, 9, 10 a yawn opening (the tired face), 11 the confused squiggle
  12 a lopsided smirk (the wink; flipped for the other eye), 13 the zapped "eek" grin
  1 grin with teeth, 2 tongue out, 3 small smile, 4 straight mouth
The mouth is ink and tongue only, no skin, so one drawing serves every patient: a tool that
shows another patient's mouth frame (the thermometer, the spoon) shows the same mouth.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import patients  # noqa: E402
import svgkit  # noqa: E402

INK = svgkit.OUTLINE
TONGUE = svgkit.base("coral")
TONGUE_SHADE = svgkit.shade("coral")
TEETH = svgkit.base("white")
CX, CY = 380.0, 674.0  # sheet point of the mouth
BOX = (170, 120)


def document(body, defs=""):
    w, h = BOX
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="%g %g %d %d">\n'
        "<defs>%s</defs>\n<g transform=\"translate(%g %g)\">%s</g>\n</svg>\n"
        % (w, h, CX - w / 2.0, CY - h / 2.0, w, h, defs, CX, CY, body)
    )


def line(d, width=7):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, INK, width))


def dimples(x, y):
    """Small curved ticks at the corners of a smile."""
    return line("M %g %g q 5 3 6 10" % (x, y - 6), 5) + line("M %g %g q -5 3 -6 10" % (-x, y - 6), 5)


def open_mouth(shape, tongue=None, teeth_top=None, teeth_bottom=None):
    """A mouth opening: dark inside, a tongue at the bottom, teeth strips, one outline."""
    defs = '<clipPath id="m"><path d="%s"/></clipPath>' % shape
    parts = ['<path d="%s" fill="%s"/>' % (shape, INK), '<g clip-path="url(#m)">']
    if tongue:
        tx, ty, trx, try_ = tongue
        parts.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (tx, ty, trx, try_, TONGUE_SHADE))
        parts.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (tx - 3, ty - 3, trx, try_, TONGUE))
    if teeth_top is not None:
        parts.append('<rect x="-80" y="-80" width="160" height="%g" fill="%s"/>' % (80 + teeth_top, TEETH))
    if teeth_bottom is not None:
        parts.append('<rect x="-80" y="%g" width="160" height="80" fill="%s"/>' % (teeth_bottom, TEETH))
    parts.append("</g>")
    parts.append('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % (shape, INK))
    return "".join(parts), defs


def laugh(width, depth):
    """The open happy mouth: flat-ish top lip, round bottom, teeth at the top, a tongue."""
    hw = width / 2.0
    shape = "M %g -10 Q 0 -2 %g -10 Q %g %g 0 %g Q %g %g %g -10 Z" % (
        -hw, hw, hw * 0.92, depth, depth, -hw * 0.92, depth, -hw)
    return open_mouth(shape, tongue=(0, depth - 2, hw * 0.55, depth * 0.38), teeth_top=-3)


def oval(rx, ry, tongue=True):
    shape = "M %g 0 A %g %g 0 1 0 %g 0 A %g %g 0 1 0 %g 0 Z" % (-rx, rx, ry, rx, rx, ry, -rx)
    return open_mouth(shape, tongue=(0, ry * 0.85, rx * 0.7, ry * 0.45) if tongue else None)


def frame(n):
    """SVG body and defs of mouth frame n, around (0, 0) = the mouth's place."""
    if n == 1:
        shape = "M -46 -10 Q 0 2 46 -10 Q 38 30 0 30 Q -38 30 -46 -10 Z"
        body, defs = open_mouth(shape, teeth_top=8, teeth_bottom=12)
        return body + dimples(48, -10), defs
    if n == 2:
        tongue = ('<path d="M -15 8 Q -17 38 0 38 Q 17 38 15 8 Z" fill="%s" stroke="%s" stroke-width="6" '
                  'stroke-linejoin="round"/>' % (TONGUE, INK)) + line("M 0 14 V 26", 5)
        return tongue + line("M -36 -4 Q 0 24 36 -4"), ""
    if n == 3:
        return line("M -26 -2 Q 0 20 26 -2"), ""
    if n == 4:
        return line("M -28 4 Q 0 9 28 4"), ""
    if n == 5:
        return oval(13, 15)
    if n == 6:
        return line("M -34 16 Q 0 -18 34 16"), ""
    if n in (7, 8, 9, 10):
        rx, ry = {7: (14, 16), 8: (20, 24), 9: (25, 31), 10: (30, 38)}[n]
        return oval(rx, ry)
    if n == 11:
        return line("M -38 4 C -26 -12 -14 -12 -2 2 S 22 16 36 -4"), ""
    if n == 12:
        return line("M -34 4 Q 2 16 36 -16") + line("M 30 -22 q 4 6 12 8", 5), ""
    if n == 13:
        shape = "M -46 -16 Q 0 -24 46 -16 Q 54 22 0 24 Q -54 22 -46 -16 Z"
        body, defs = open_mouth(shape, teeth_top=40)
        teeth = line("M -44 2 L -30 -4 L -15 4 L 0 -4 L 15 4 L 30 -4 L 44 2", 5)
        return body.replace("</g>", "</g>" + teeth, 1), defs
    if n == 14:
        return line("M -42 -6 Q 0 32 42 -6") + dimples(44, -6), ""
    if n in (15, 16, 17):
        width, depth = {15: (80, 34), 16: (92, 42), 17: (102, 48)}[n]
        return laugh(width, depth)
    raise ValueError(n)


def pictures():
    out = {}
    for n in range(1, 18):
        body, defs = frame(n)
        for p in patients.PATIENTS:
            out["char%d_lips%d.png" % (p.number, n)] = document(body, defs)
    return out


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
