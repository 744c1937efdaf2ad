#!/usr/bin/env python3
"""The hair dryer "water_dryer.png" and its air box "DryerIntersect.png".

The game holds the dryer at anchor (0.85, 0.75), which is the middle of its nozzle's mouth, and
lays the air box from the finger out to the upper right (anchor (0, 0.5), turned -45 degrees),
so the dryer is drawn blowing up and to the right: its barrel along that diagonal, the handle
hanging down. The air box is never shown; it is a cone of air swirls whose turned bounding box
is where the dryer dries."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

W, H = 280, 300
MOUTH = (0.85 * W, 0.25 * H)  # anchor (0.85, 0.75) counted from the bottom


def dryer():
    # Drawn with the barrel lying along +x, the mouth at the origin, then turned up-right.
    barrel = "M -36 -46 L -160 -46 Q -206 -46 -206 0 Q -206 46 -160 46 L -36 46 Z"
    parts = [
        # handle, hanging down (back and down in the barrel's frame)
        '<path d="M -120 30 L -186 104 Q -196 118 -182 128 L -170 136 Q -156 144 -146 130 L -84 40 Z" '
        'fill="%s" %s/>' % (k.shade("pink"), k.LINE),
        '<rect x="-178" y="92" width="26" height="12" rx="6" transform="rotate(48 -165 98)" fill="%s" %s/>'
        % (k.base("sun"), k.line(4)),
        k.shaded(barrel, "pink", "barrel", (-6, -8)),
        '<rect x="-44" y="-30" width="46" height="60" rx="10" fill="%s" %s/>' % (k.base("steel"), k.LINE),
        '<path d="M -4 -24 V 24" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % k.shade("steel"),
        '<circle cx="-168" cy="0" r="28" fill="#FFFFFF" %s/>' % k.LINE,
        '<path d="M -168 -16 V 16 M -184 0 H -152 M -179 -11 L -157 11 M -179 11 L -157 -11" '
        'stroke="%s" stroke-width="4" stroke-linecap="round"/>' % k.shade("white"),
        k.highlight(-130, -30, 26, 7, 0),
    ]
    body = '<g transform="translate(%g %g) rotate(-45)">%s</g>' % (MOUTH[0], MOUTH[1], "".join(parts))
    return k.document(W, H, body)


def air_box():
    w, h = 240, 110
    cone = "M 0 40 L 236 4 Q 240 55 236 106 L 0 70 Z"
    swirls = ("M 30 55 q 20 -14 40 0 t 40 0 t 40 0 t 40 0 M 70 30 q 18 -12 36 0 t 36 0 t 36 0 "
              "M 70 80 q 18 -12 36 0 t 36 0 t 36 0")
    body = ('<path d="%s" fill="#FFFFFF" opacity="0.6"/>' % cone
            + '<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % (swirls, k.base("sky")))
    return k.document(w, h, body)


def pictures():
    return {"water_dryer.png": dryer(), "DryerIntersect.png": air_box()}


if __name__ == "__main__":
    k.run(pictures)
