#!/usr/bin/env python3
"""What the wound care heals, all soft and cartoonish: the six little holes ("playarea_hole.png",
shown at 1.2 times this size), the scrapes the bandaids cover ("playarea_bainded_injury.png",
turned by the game), the four red stains the cotton wipes away ("playarea_bloodpart_1.png" ..
"playarea_bloodpart_4.png") and the drop that drips from a torn vessel in the x-ray view
("Blood_drop.png")."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402


def hole():
    """A little round dent: a soft pink rim round a dark pit whose far wall catches the light."""
    parts = [
        '<ellipse cx="28" cy="23" rx="24" ry="18" fill="%s" %s/>' % (k.shade("pink"), k.line(5)),
        '<clipPath id="pit"><ellipse cx="29" cy="24" rx="15" ry="10"/></clipPath>',
        '<ellipse cx="29" cy="24" rx="15" ry="10" fill="%s"/>' % k.INK,
        '<ellipse cx="29" cy="33" rx="15" ry="8" fill="%s" clip-path="url(#pit)"/>' % k.shade("lavender"),
        k.highlight(17, 14, 6, 2.5, -20),
    ]
    return k.document(56, 44, "".join(parts))


def scrape():
    d = k.blob_path(35, 22, 28, 15, 8, 3, 0.2, [1.0, 0.92, 1.0, 0.95, 1.0, 0.9, 1.0, 0.94])
    parts = [
        k.shaded(d, "coral", "w", (-4, -4), 5),
        '<ellipse cx="34" cy="21" rx="16" ry="7" fill="%s"/>' % k.base("pink"),
        '<path d="M 22 18 l 5 7 M 33 15 l 4 9 M 44 17 l 4 7" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
        % k.shade("coral"),
        k.highlight(20, 13, 6, 2.5, -15),
    ]
    return k.document(70, 44, "".join(parts))


STAINS = [
    (9, 0.3, [1.0, 0.78, 1.06, 0.86, 1.0, 0.74, 0.98, 0.9, 1.04], [(80, 18, 6), (14, 64, 5)]),
    (8, 1.0, [0.86, 1.04, 0.8, 1.0, 0.9, 1.06, 0.78, 1.0], [(82, 60, 7)]),
    (9, 2.1, [1.04, 0.84, 1.0, 0.76, 1.02, 0.9, 0.82, 1.0, 0.94], [(16, 20, 6), (84, 64, 4)]),
    (7, 0.6, [0.96, 1.04, 0.8, 1.0, 0.84, 1.06, 0.88], [(14, 56, 7), (80, 16, 5)]),
]


def stain(i):
    lobes, start, wobble, dots = STAINS[i]
    d = k.blob_path(48, 40, 30, 24, lobes, 10, start, wobble)
    parts = [k.shaded(d, "coral", "s", (-6, -7), 5)]
    for x, y, r in dots:
        parts.append('<circle cx="%d" cy="%d" r="%d" fill="%s" %s/>' % (x, y, r, k.base("coral"), k.line(4)))
    parts.append(k.highlight(36, 28, 9, 4, -25))
    return k.document(96, 80, "".join(parts))


def blood_drop():
    return k.document(24, 32, k.drop(12, 20, 8, "coral", 4))


def pictures():
    out = {"playarea_hole.png": hole(), "playarea_bainded_injury.png": scrape()}
    out.update({"playarea_bloodpart_%d.png" % (i + 1): stain(i) for i in range(4)})
    out["Blood_drop.png"] = blood_drop()
    return out


if __name__ == "__main__":
    k.run(pictures)
