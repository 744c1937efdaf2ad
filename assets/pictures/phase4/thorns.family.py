#!/usr/bin/env python3
"""A thorn stuck in the brain ("playarea_fork.png") and the little bump of skin it stands on
("playarea_fork_skin.png").

The game anchors the thorn at (0.6, 0.2) and the bump at (0.6, 0), 15 points below the thorn's
anchor, and squashes the bump to 0.4 of its height; pulling stretches both upwards. So the
thorn's broad foot ends just below its anchor, inside the squashed bump, and the bump is a
tall soft mound of skin, a little pink where the thorn pricks, whose peak sits over its anchor.
Neither is sharp: the thorn sticks up out of the bump with a rounded tip."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402


def thorn():
    w, h = 50, 120
    # A brown thorn sticking up out of the skin: broad where it went in (just below the anchor at
    # x 30, y 96), slim and a little bent towards its rounded tip at the top.
    d = "M 15 106 Q 22 60 14 20 Q 12 6 21 6 Q 29 6 30 18 Q 34 60 45 106 Z"
    parts = [
        k.shaded(d, "wood", "t", (-4, -5), 5),
        '<path d="M 33 96 Q 28 60 24 28" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % k.shade("wood"),
        k.highlight(19, 40, 3, 12, -5),
    ]
    return k.document(w, h, "".join(parts))


def bump():
    w, h = 100, 100
    d = "M 2 100 Q 18 96 30 70 Q 46 6 60 6 Q 74 6 86 66 Q 94 96 100 100 Z"
    parts = [
        k.shaded(d, "skin", "s", (-6, -4), 0),
        '<path d="M 2 100 Q 18 96 30 70 Q 46 6 60 6 Q 74 6 86 66 Q 94 96 100 100" fill="none" %s/>' % k.line(5),
        '<path d="M 48 40 Q 54 24 60 20" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.55"/>',
        '<ellipse cx="60" cy="30" rx="12" ry="8" fill="%s" opacity="0.6"/>' % k.base("pink"),
    ]
    return k.document(w, h, "".join(parts))


def pictures():
    return {"playarea_fork.png": thorn(), "playarea_fork_skin.png": bump()}


if __name__ == "__main__":
    k.run(pictures)
