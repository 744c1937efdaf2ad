#!/usr/bin/env python3
"""The dropper: the rubber bulb the player drags and taps ("Dropper_btn.png", squeezed while a
drop falls: "Dropper_btn_pressed.png"), the glass tube with the mint medicine ("Dropper_liquid.png"),
the falling drop ("Dropper_drop_move.png") and the marker that shows where to hold it over the
next hole ("Dropper_Hint.png").

All are drawn in one dropper frame, y downwards, with the origin at the bulb's anchor, which the
game puts 155 above the hole: the bulb is anchored at (0.5, 0.9), the tube at (0.5, 0.1) 120 below
the bulb's anchor, the drop starts 100 below and falls to the hole. The marker shares the bulb's
anchor and is the dropper's see-through ghost with an arrow down to the hole. The tube shrinks
towards its anchor by a little with each drop, so its top is drawn long, under the bulb's collar."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

GLASS = "M -14 30 L 14 30 L 14 104 Q 14 110 10 114 L 5 126 Q 0 132 -5 126 L -10 114 Q -14 110 -14 104 Z"
BULB = "M -30 66 L -30 22 Q -30 -8 0 -8 Q 30 -8 30 22 L 30 66 Z"
BULB_PRESSED = "M -36 66 L -36 34 Q -36 10 0 10 Q 36 10 36 34 L 36 66 Z"


def framed(width, height, anchor, body, anchor_at=0.0):
    """A picture of the dropper frame whose anchor (x, y counted from the bottom) lies `anchor_at`
    below the bulb's anchor, the frame's origin."""
    ax, ay = anchor
    return k.document(width, height, '<g transform="translate(%g %g)">%s</g>'
                      % (width * ax, height * (1 - ay) - anchor_at, body))


def bulb(pressed):
    d = BULB_PRESSED if pressed else BULB
    parts = [
        k.shaded(d, "coral", "bulb", (-6, -8)),
        '<rect x="-24" y="62" width="48" height="22" rx="8" fill="%s" %s/>' % (k.base("steel"), k.LINE),
        '<path d="M -14 74 H 16" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % k.shade("steel"),
        k.highlight(-14, 18 if pressed else 4, 8, 12 if not pressed else 6, 20),
    ]
    return framed(84, 110, (0.5, 0.9), "".join(parts))


def tube():
    parts = [
        '<clipPath id="g"><path d="%s"/></clipPath>' % GLASS,
        '<path d="%s" fill="#FFFFFF"/>' % GLASS,
        '<g clip-path="url(#g)"><rect x="-16" y="70" width="32" height="70" fill="%s"/>'
        '<rect x="4" y="70" width="12" height="70" fill="%s"/></g>' % (k.base("mint"), k.shade("mint")),
        '<path d="M -12 70 Q 0 66 12 70" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.8"/>',
        '<path d="%s" fill="none" %s/>' % (GLASS, k.line(5)),
        '<rect x="-9" y="40" width="5" height="60" rx="2.5" fill="#FFFFFF" opacity="0.55"/>',
    ]
    return framed(50, 150, (0.5, 0.1), "".join(parts), anchor_at=120.0)


def falling_drop():
    return k.document(26, 34, k.drop(13, 21, 9, "mint", 4))


def marker():
    ghost = "M -30 66 L -30 22 Q -30 -8 0 -8 Q 30 -8 30 22 L 30 66 L 24 66 L 24 84 L 14 84 L 14 114 L 0 138 L -14 114 L -14 84 L -24 84 L -24 66 Z"
    parts = [
        '<path d="%s" fill="#FFFFFF" opacity="0.5"/>' % ghost,
        '<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="10 9" stroke-linejoin="round" '
        'stroke-linecap="round"/>' % (ghost, k.INK),
        '<path d="M 0 18 V 50 M -12 38 L 0 52 L 12 38" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % k.base("orange"),
        k.drop(0, 146, 6, "mint", 3),
    ]
    return framed(84, 172, (0.5, 0.9), "".join(parts))


def pictures():
    return {
        "Dropper_btn.png": bulb(False),
        "Dropper_btn_pressed.png": bulb(True),
        "Dropper_liquid.png": tube(),
        "Dropper_drop_move.png": falling_drop(),
        "Dropper_Hint.png": marker(),
    }


if __name__ == "__main__":
    k.run(pictures)
