#!/usr/bin/env python3
"""The blood vessels of the x-ray view. Two vessels, a red and a blue one, are each torn into an
upper and a lower part ("vessel_1_top_part.png", "vessel_1_down_part.png",
"blue_vessel_top_part.png", "blue_vessel_down_part.png"). The game anchors an upper part at its
top and a lower part at its bottom, turns both along the line between their anchors (-45 degrees
for the red vessel, -60 for the blue one) and stretches them lengthways towards each other; at
1.2 times their length they meet, so each part is 140 long (the anchors lie about 335 apart).
The repaired vessels ("vessel_1_fixed_red_colored.png", red, and "vessel_2_fixed_red_colored.png",
blue) run from anchor to anchor with a little mint band where they were mended. Two small intact
vessel trees ("red_vessel_fixed1.png", "red_vessel_fixed2.png") decorate the view.

Everything is drawn upright; the torn ends are rounded with a little zigzag, not ragged."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

PW, PH = 40, 140
RED, BLUE = "coral", "sky"


def tube(x, y0, y1, colour, width=18):
    d = "M %g %g L %g %g" % (x, y0, x, y1)
    return ('<path d="%s" %s/>' % (d, k.line(width + 12))
            + '<path d="%s" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (d, k.base(colour), width)
            + '<path d="M %g %g L %g %g" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
            % (x + width * 0.25, y0, x + width * 0.25, y1, k.shade(colour))
            + '<path d="M %g %g L %g %g" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.55"/>'
            % (x - width * 0.22, y0 + 4, x - width * 0.22, y0 + min(40, (y1 - y0) * 0.4)))


def torn_end(x, y, colour, up):
    """A soft zigzag cap at the tear, pointing up (lower part) or down (upper part)."""
    s = -1 if up else 1
    d = "M %g %g L %g %g L %g %g L %g %g L %g %g" % (x - 13, y, x - 6, y + 8 * s, x, y + 1 * s, x + 6, y + 8 * s, x + 13, y)
    return '<path d="%s" fill="%s" %s/>' % (d, k.base(colour), k.line(4))


def part(colour, upper):
    x = PW / 2.0
    if upper:
        body = tube(x, 12, 124, colour) + torn_end(x, 126, colour, False)
    else:
        body = tube(x, 16, 128, colour) + torn_end(x, 14, colour, True)
    return k.document(PW, PH, body)


def repaired(colour, length):
    x = 20.0
    body = (tube(x, 12, length - 12, colour)
            + '<rect x="5" y="%g" width="30" height="16" rx="6" fill="%s" %s/>' % (length / 2.0 - 8, k.base("mint"), k.line(4)))
    return k.document(40, int(length), body)


def tree(branches, w, h):
    body = "".join('<path d="%s" fill="none" %s/>' % (d, k.line(16)) for d in branches)
    body += "".join('<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
                    % (d, k.base(RED)) for d in branches)
    return k.document(w, h, body)


def pictures():
    return {
        "vessel_1_top_part.png": part(RED, True),
        "vessel_1_down_part.png": part(RED, False),
        "blue_vessel_top_part.png": part(BLUE, True),
        "blue_vessel_down_part.png": part(BLUE, False),
        "vessel_1_fixed_red_colored.png": repaired(RED, 340),
        "vessel_2_fixed_red_colored.png": repaired(BLUE, 328),
        "red_vessel_fixed1.png": tree(["M 14 96 C 40 80 60 60 74 30 C 80 18 92 12 106 12",
                                       "M 58 64 C 78 62 96 70 110 84", "M 76 30 C 70 20 64 14 52 10",
                                       "M 30 86 C 36 96 44 100 56 100"], 124, 112),
        "red_vessel_fixed2.png": tree(["M 12 60 C 40 56 70 40 90 18 C 98 12 110 10 120 12",
                                       "M 60 46 C 74 60 92 66 116 66", "M 34 56 C 30 40 34 26 44 14"], 132, 80),
    }


if __name__ == "__main__":
    k.run(pictures)
