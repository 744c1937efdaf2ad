#!/usr/bin/env python3
"""The vacuum cleaner "Wacuume_cleaner_long.png" and its nozzle marker "VaccumeDot.png".

The game holds the vacuum at anchor (0.85, 0.6), its grip, and sucks up what lies in a
rectangle above and right of the nozzle's mouth, which sits 60 right of and 105 above the grip:
so the wand runs from the grip up to a mouth that opens towards the upper right at the picture's
top-right corner, and the hose curls from the grip down to the canister on the left.

"VaccumeDot.png" marks the two corners of the sucking rectangle (hidden) and, at a fifth of its
size, is the brush of the cast colouring, tinted by the chosen colour and used as the eraser's
stamp: so it is a plain white disc with a soft rim and no outline."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

W, H = 440, 320
GRIP = (0.85 * W, 0.4 * H)  # (374, 128)
MOUTH = (GRIP[0] + 60, GRIP[1] - 105)  # (434, 23)


def tube(d, colour, width):
    return ('<path d="%s" fill="none" %s/>' % (d, k.line(width + 12))
            + '<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, colour, width))


def vacuum():
    gx, gy = GRIP
    mx, my = MOUTH
    canister = "M 40 214 Q 40 160 110 160 L 190 160 Q 250 160 250 222 L 250 250 Q 250 290 200 290 L 80 290 Q 40 290 40 250 Z"
    parts = [
        tube("M %g %g C %g %g 300 290 240 236" % (gx - 6, gy + 20, gx - 10, gy + 130), k.base("steel"), 14),
        '<circle cx="86" cy="292" r="20" fill="%s" %s/>' % (k.base("steel"), k.LINE),
        '<circle cx="204" cy="292" r="20" fill="%s" %s/>' % (k.base("steel"), k.LINE),
        k.shaded(canister, "lavender", "can", (-8, -10)),
        '<rect x="92" y="186" width="96" height="34" rx="17" fill="#FFFFFF" %s/>' % k.LINE,
        '<circle cx="118" cy="203" r="7" fill="%s"/><circle cx="162" cy="203" r="7" fill="%s"/>'
        % (k.base("coral"), k.base("mint")),
        k.highlight(70, 178, 18, 7, -15),
        # the wand from the grip to the nozzle, and the nozzle flaring out to its mouth, which
        # faces the upper right just inside the picture's corner
        tube("M %g %g L %g %g" % (gx - 8, gy + 14, mx - 40, my + 44), k.base("steel"), 18),
        '<rect x="%g" y="%g" width="32" height="58" rx="12" transform="rotate(-30 %g %g)" fill="%s" %s/>'
        % (gx - 16, gy - 16, gx, gy + 12, k.base("sun"), k.LINE),
        '<path d="M %g %g L %g %g L %g %g L %g %g Z" fill="%s" %s/>'
        % (mx - 48, my + 34, mx - 28, my - 8, mx + 4, my + 24, mx - 34, my + 48, k.base("lavender"), k.LINE),
        '<path d="M %g %g L %g %g" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
        % (mx - 40, my + 40, mx - 28, my + 46, k.shade("lavender")),
        '<ellipse cx="%g" cy="%g" rx="22" ry="8" transform="rotate(45 %g %g)" fill="%s" %s/>'
        % (mx - 12, my + 8, mx - 12, my + 8, k.INK, k.line(4)),
    ]
    return k.document(W, H, "".join(parts))


def dot():
    body = ('<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
            '<stop offset="0.84" stop-color="#FFFFFF" stop-opacity="1"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>'
            '<circle cx="75" cy="75" r="75" fill="url(#g)"/>')
    return k.document(150, 150, body)


def pictures():
    return {"Wacuume_cleaner_long.png": vacuum(), "VaccumeDot.png": dot()}


if __name__ == "__main__":
    k.run(pictures)
