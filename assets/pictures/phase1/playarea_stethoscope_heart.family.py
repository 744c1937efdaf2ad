#!/usr/bin/env python3
"""The heart that beats beside the stethoscope: "playarea_stethoscope_heart_1.png" while it is
being listened to (a pulse line across it), "playarea_stethoscope_heart_2.png" once it is found
healthy (a happy face and two sparkles). One heart shape for both, so the swap does not jump."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

W, H = 130, 120
HEART = "M 65 108 C 30 84 10 62 10 40 C 10 22 24 10 40 10 C 52 10 61 17 65 27 C 69 17 78 10 90 10 C 106 10 120 22 120 40 C 120 62 100 84 65 108 Z"
INK = svgkit.OUTLINE


def heart(colour, extra):
    body = "\n".join([
        '<clipPath id="h"><path d="%s"/></clipPath>' % HEART,
        '<path d="%s" fill="%s"/>' % (HEART, svgkit.shade(colour)),
        '<path d="%s" fill="%s" transform="translate(-7 -8)" clip-path="url(#h)"/>' % (HEART, svgkit.base(colour)),
        '<path d="%s" fill="none" %s/>' % (HEART, svgkit.LINE),
        svgkit.highlight(36, 30, 12, 6, -35),
        extra,
    ])
    return svgkit.document(W, H, body)


def pulse_line():
    d = "M 18 56 H 44 L 52 40 L 62 76 L 72 30 L 80 56 H 112"
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, INK, d))


def happy_face():
    eye = 'fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"' % INK
    return "\n".join([
        '<path d="M 40 52 Q 48 42 56 52" %s/>' % eye,
        '<path d="M 74 52 Q 82 42 90 52" %s/>' % eye,
        '<path d="M 52 66 Q 65 80 78 66" %s/>' % eye,
        '<ellipse cx="38" cy="66" rx="7" ry="4" fill="%s" opacity="0.8"/>' % svgkit.base("pink"),
        '<ellipse cx="92" cy="66" rx="7" ry="4" fill="%s" opacity="0.8"/>' % svgkit.base("pink"),
        '<path d="M 112 8 l 3 7 7 3 -7 3 -3 7 -3 -7 -7 -3 7 -3 Z" fill="#FFFFFF" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % INK,
        '<path d="M 14 84 l 2 5 5 2 -5 2 -2 5 -2 -5 -5 -2 5 -2 Z" fill="#FFFFFF" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % INK,
    ])


def pictures():
    return {
        "playarea_stethoscope_heart_1.png": heart("coral", pulse_line()),
        "playarea_stethoscope_heart_2.png": heart("pink", happy_face()),
    }


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
