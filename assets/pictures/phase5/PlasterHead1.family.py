#!/usr/bin/env python3
"""The plaster cast on the patient's head, "PlasterHead1.png", and its tall-layout twin
"PlasterHead1_Iphone.png" (the same drawing at the tall layout's window factors, 320/768 by
568/1024, because the game shows that one unscaled).

The game shows the cast three ways: on the head at 0.75 x 0.9 over the hair (its lower edge stays
above the brows), full size in the colouring view, and as the cutter whose alpha shapes the
painted cast. So the cast is one closed, fully opaque shape with a smooth outline and nothing
see-through inside: a white dome of plaster bandage with a rolled rim along its lower edge, which
dips over the forehead, and light wrap lines that paint covers."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

W, H = 576, 320
OUTLINE = ("M 22 290 C 10 150 122 12 288 12 C 454 12 566 150 554 290 Q 558 310 536 312 "
           "Q 470 314 420 294 Q 288 262 156 294 Q 106 314 40 312 Q 18 310 22 290 Z")
RIM = "M 24 276 Q 100 300 156 280 Q 288 248 420 280 Q 476 300 552 276"


def cast():
    wraps = ("M 60 150 Q 288 60 516 150 M 40 214 Q 288 120 536 214 M 112 80 Q 288 20 464 80 "
             "M 150 60 Q 170 150 150 262 M 430 60 Q 406 150 426 262")
    return "".join([
        k.shaded(OUTLINE, "white", "cast", (-10, -14), 0),
        '<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (wraps, k.shade("white")),
        '<path d="%s" fill="none" stroke="%s" stroke-width="22" stroke-linecap="round"/>' % (RIM, k.shade("cream")),
        '<path d="%s" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % (RIM, k.base("cream")),
        '<path d="%s" fill="none" %s/>' % (OUTLINE, k.LINE),
        k.highlight(150, 78, 56, 18, -28),
    ])


def sized(width, height):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %d %d" '
            'preserveAspectRatio="none">\n%s\n</svg>\n' % (width, height, W, H, cast()))


def pictures():
    return {"PlasterHead1.png": sized(W, H), "PlasterHead1_Iphone.png": sized(240, 178)}


if __name__ == "__main__":
    k.run(pictures)
