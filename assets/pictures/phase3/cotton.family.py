#!/usr/bin/env python3
"""The cotton swab "cotton.png" (a fluffy ball on a short wooden stick, like the cotton's board
icon) and "cotton_red.png", the same ball gone rosy, which the game lays over the clean one and
fades in as the cotton soaks up the stains. The red picture holds the ball only, so the stick
stays wooden however red the ball turns."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

W, H = 110, 130
BALL = k.blob_path(52, 46, 34, 30, 9, 9, 0.2, [1.0, 0.94, 1.04, 0.92, 1.0, 0.96, 1.02, 0.9, 1.0])


def ball(colour, tag):
    fluff = "M 32 50 q 8 8 18 4 M 56 36 q 8 -4 14 4 M 44 64 q 10 4 20 -2"
    return (k.shaded(BALL, colour, tag, (-7, -8))
            + '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (fluff, k.shade(colour))
            + k.highlight(38, 30, 10, 5, -30))


def stick():
    return ('<path d="M 66 72 L 96 122" %s/>' % k.line(18)
            + '<path d="M 66 72 L 96 122" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % k.base("wood"))


def pictures():
    return {
        "cotton.png": k.document(W, H, stick() + ball("white", "c")),
        "cotton_red.png": k.document(W, H, ball("coral", "r")),
    }


if __name__ == "__main__":
    k.run(pictures)
