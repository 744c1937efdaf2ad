#!/usr/bin/env python3
"""The shock machine's paddles. "shock_time_handle.png" is a paddle on its own, the one the
player drags (the right one as drawn, its metal plate on the left facing the head; the game flips
it for the left side). "shock_handle.png" is the same paddle hanging on the machine's side with
its long cable running down into the machine, drawn where the loose paddle appears when it is
taken, so taking it does not jump.

Loose paddle: 110 x 190, held at anchor (0.1, 0.9), the top of its plate. It appears at design
(485, 205) on the right, so its frame spans design x 474..584, y 34..224. Hanging paddle: 380 x
610, anchor (0.7, 0.9) at design (735, 165), so its frame spans design x 469..849, y -384..226;
the paddle is drawn at offset (5, 2) in it, at the same design place."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

INK = svgkit.OUTLINE
LINE = svgkit.LINE
BOLT = "M 70 60 L 56 80 H 66 L 60 96 L 78 74 H 67 Z"


def cable(d):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, INK, d, svgkit.base("lavender")))


def paddle():
    """The paddle in its own 110 x 190 frame, without its cable."""
    return "\n".join([
        '<rect x="30" y="52" width="72" height="52" rx="24" fill="%s"/>' % svgkit.shade("coral"),
        '<rect x="30" y="52" width="66" height="46" rx="22" fill="%s"/>' % svgkit.base("coral"),
        '<rect x="30" y="52" width="72" height="52" rx="24" fill="none" %s/>' % LINE,
        '<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (BOLT, INK),
        '<rect x="6" y="8" width="36" height="144" rx="15" fill="%s"/>' % svgkit.shade("steel"),
        '<rect x="6" y="8" width="30" height="138" rx="14" fill="%s"/>' % svgkit.base("steel"),
        '<rect x="6" y="8" width="36" height="144" rx="15" fill="none" %s/>' % LINE,
        '<path d="M 16 40 V 120" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % svgkit.base("sun"),
        svgkit.highlight(18, 24, 4, 9, 0),
    ])


def loose():
    body = cable("M 92 100 C 106 122 70 130 84 148 C 98 166 70 170 78 186") + paddle()
    return svgkit.document(110, 190, body)


def hanging():
    wire = cable("M 97 102 C 118 126 78 138 94 160 C 110 182 80 196 96 220 C 130 270 200 300 180 420 "
                 "C 170 500 120 540 130 610")
    body = wire + '<g transform="translate(5 2)">%s</g>' % paddle()
    return svgkit.document(380, 610, body)


def pictures():
    return {"shock_time_handle.png": loose(), "shock_handle.png": hanging()}


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
