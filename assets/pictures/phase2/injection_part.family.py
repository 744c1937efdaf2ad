#!/usr/bin/env python3
"""The syringe, four pictures that the game moves together and turns by -20 degrees:
"injection_part_4.png" (the barrel's back, drawn first), "injection_part_22.png" (the medicine),
"injection_part_3.png" (the plunger) and "injection_part_1.png" (the glass front, the finger grip
and the needle, drawn last).

All four are drawn in one syringe frame, y downwards, with the origin at part 1's centre and the
needle pointing down. The game places the pictures with their centres while the syringe is
dragged, and re-anchors the medicine at (0.5, 0.2) and the plunger at (0.5, 0) when it snaps in,
82 and 91.5 points below part 1's centre along the syringe; each box is sized so that both ways
of placing it put the drawing in the same spot. The plunger's stopper starts on the medicine's
top; a full push moves it 83 points down while the medicine shrinks to 22 % of its height about
the same bottom, so stopper and medicine top stay together. Part 4 is placed 7 points above
part 1, so its box is centred there."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

# The barrel: outer x -30..30 from the grip (y -62) to its bottom (y 92); inside x -24..24.
BARREL = "M -30 -62 L -30 80 Q -30 92 -18 92 L 18 92 Q 30 92 30 80 L 30 -62 Z"
INSIDE = "M -24 -62 L -24 76 Q -24 84 -16 84 L 16 84 Q 24 84 24 76 L 24 -62 Z"
LIQUID_TOP, LIQUID_BOTTOM = -24.0, 84.0
PART4_CENTRE = (2.39, -6.58)  # 7 design points up, turned into the syringe frame


def framed(width, height, centre, body):
    """A picture of the syringe frame whose box, width x height, is centred on `centre`."""
    cx, cy = centre
    return k.document(width, height, '<g transform="translate(%g %g)">%s</g>' % (width / 2.0 - cx, height / 2.0 - cy, body))


def part4():
    body = [
        '<path d="%s" fill="#FFFFFF"/>' % BARREL,
        '<path d="M 12 -62 L 30 -62 L 30 80 Q 30 92 18 92 L 8 92 Q 14 40 12 -62 Z" fill="%s"/>' % k.shade("white"),
    ]
    return framed(110, 300, PART4_CENTRE, "".join(body))


def liquid():
    top, bottom = LIQUID_TOP, LIQUID_BOTTOM
    d = "M -23 %g Q 0 %g 23 %g L 23 76 Q 23 %g 15 %g L -15 %g Q -23 %g -23 76 Z" % (
        top + 4, top - 2, top + 4, bottom, bottom, bottom, bottom)
    body = [
        '<clipPath id="m"><path d="%s"/></clipPath>' % d,
        '<path d="%s" fill="%s"/>' % (d, k.base("sky")),
        '<rect x="9" y="%g" width="16" height="%g" fill="%s" clip-path="url(#m)"/>' % (top - 4, bottom - top + 8, k.shade("sky")),
        '<path d="M -14 %g Q 0 %g 14 %g" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>'
        % (top + 7, top + 2, top + 7),
        '<circle cx="-8" cy="20" r="5" fill="#FFFFFF" opacity="0.6"/><circle cx="4" cy="48" r="3.5" fill="#FFFFFF" opacity="0.6"/>',
    ]
    return framed(60, 273, (0.0, 0.1), "".join(body))


def plunger():
    body = [
        '<rect x="-8" y="-190" width="16" height="152" rx="4" fill="%s" %s/>' % (k.base("steel"), k.LINE),
        '<rect x="-38" y="-197" width="76" height="16" rx="8" fill="%s" %s/>' % (k.base("steel"), k.LINE),
        '<rect x="-23" y="-44" width="46" height="20" rx="6" fill="%s" %s/>' % (k.base("coral"), k.LINE),
        '<path d="M -23 -34 H 23" stroke="%s" stroke-width="4"/>' % k.shade("coral"),
        k.highlight(-22, -192, 10, 3, 0),
    ]
    return framed(100, 293, (0.9, -55.0), "".join(body))


def part1():
    marks = "".join('<path d="M 12 %d H 24"/>' % y for y in range(-40, 80, 20))
    body = [
        # needle and hub below the barrel
        '<path d="M 0 98 V 133" %s/>' % k.line(11),
        '<path d="M 0 98 V 133" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % k.base("steel"),
        '<path d="M -13 90 L 13 90 L 7 106 L -7 106 Z" fill="%s" %s/>' % (k.base("sky"), k.LINE),
        # the glass: only its rim, marks and a shine, so the medicine and plunger show through
        '<path d="%s" fill="none" %s/>' % (BARREL, k.LINE),
        '<g fill="none" stroke="%s" stroke-width="4" stroke-linecap="round">%s</g>' % (k.INK, marks),
        '<rect x="-20" y="-50" width="7" height="110" rx="3.5" fill="#FFFFFF" opacity="0.55"/>',
        # finger grip
        '<rect x="-52" y="-72" width="104" height="16" rx="8" fill="%s" %s/>' % (k.base("sky"), k.LINE),
        '<path d="M 20 -60 H 46" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % k.shade("sky"),
        k.highlight(-36, -68, 10, 3, 0),
    ]
    return framed(120, 290, (0.0, 0.0), "".join(body))


def pictures():
    return {
        "injection_part_4.png": part4(),
        "injection_part_22.png": liquid(),
        "injection_part_3.png": plunger(),
        "injection_part_1.png": part1(),
    }


if __name__ == "__main__":
    k.run(pictures)
