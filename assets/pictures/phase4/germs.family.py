#!/usr/bin/env python3
"""The germs on the brain, silly rather than scary: six small germs that blink between two
pictures ("playarea_Germ1_1.png" .. "playarea_Germ6_2.png"; frame 1 eyes open, frame 2 a happy
squint), the pop they leave ("playarea_gems_blast_1.png" .. "_5.png", white so the game can tint
it with the popped germ's colour), and the blue germ in its two faces ("new_blue_germ_1.png"
calm, "new_blue_germ_2.png" surprised, shown when it is grabbed).

Each small germ wears the colour its pop is tinted with: 1 pink, 2 green, 3 purple, 4 red,
5 yellow, 6 green again (told apart by its shape). The blue germ clings by a little foot at its
bottom (the game anchors it at (0.55, 0.02)) and, once pulled off, hangs from its top."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

S = 90
# (colour, nubs, body lobes, antennae)
GERMS = [("pink", 8, 0, False), ("mint", 7, 0, False), ("lavender", 0, 9, True), ("coral", 6, 0, True),
         ("sun", 0, 7, False), ("mint", 0, 6, True)]


def small_germ(i, frame):
    colour, nubs, lobes, antennae = GERMS[i]
    c = S / 2.0
    parts = []
    if antennae:
        for side in (-1, 1):
            parts.append('<path d="M %g %g Q %g %g %g %g" fill="none" %s/>' % (c + side * 8, c - 22, c + side * 14, c - 36,
                                                                           c + side * 22, c - 38, k.line(5)))
            parts.append('<circle cx="%g" cy="%g" r="6" fill="%s" %s/>' % (c + side * 22, c - 38, k.shade(colour), k.line(4)))
    for n in range(nubs):
        a = 2 * math.pi * n / nubs + 0.3
        parts.append('<circle cx="%.1f" cy="%.1f" r="7" fill="%s" %s/>'
                     % (c + 31 * math.cos(a), c + 4 + 29 * math.sin(a), k.shade(colour), k.line(4)))
    if lobes:
        d = k.blob_path(c, c + 4, 25, 23, lobes, 7, 0.2)
    else:
        d = "M %g %g A 26 24 0 1 1 %g %g A 26 24 0 1 1 %g %g Z" % (c - 26, c + 4, c + 26, c + 4, c - 26, c + 4)
    parts.append(k.shaded(d, colour, "g", (-5, -6), 5))
    parts.append(k.highlight(c - 12, c - 10, 7, 3.5, -30))
    if frame == 1:
        parts.append(k.eyes(c, c + 1, 20, 7.5, "happy", (0.3, -0.2)))
        parts.append(k.mouth(c, c + 13, 12, "smile"))
    else:
        parts.append(k.eyes(c, c + 1, 20, 7, "closed"))
        parts.append(k.mouth(c, c + 11, 12, "open"))
    parts.append(k.blush(c, c + 10, 36, 5))
    return k.document(S, S, "".join(parts))


def blast(frame):
    """Pop frames 1..5: a burst star, a bigger burst with drops, a ring of splashes, scattered
    drops, a few last specks. White with the outline, so the tint colours them."""
    c, parts = 70.0, []
    white = ("#FFFFFF", "#FFFFFF")
    if frame == 1:
        parts.append(k.star(c, c, 30, white, 5))
    elif frame == 2:
        parts.append(k.star(c, c, 48, white, 5))
        parts += ['<circle cx="%.1f" cy="%.1f" r="7" fill="#FFFFFF" %s/>' % (c + 58 * math.cos(a), c + 58 * math.sin(a), k.line(4))
                  for a in [n * math.pi / 4 + 0.4 for n in range(8)]]
    elif frame == 3:
        parts.append('<circle cx="%g" cy="%g" r="40" fill="none" %s/>' % (c, c, k.line(16)))
        parts.append('<circle cx="%g" cy="%g" r="40" fill="none" stroke="#FFFFFF" stroke-width="8"/>' % (c, c))
        parts += ['<circle cx="%.1f" cy="%.1f" r="9" fill="#FFFFFF" %s/>' % (c + 58 * math.cos(a), c + 58 * math.sin(a), k.line(4))
                  for a in [n * math.pi / 4 for n in range(8)]]
    elif frame == 4:
        parts += ['<circle cx="%.1f" cy="%.1f" r="%d" fill="#FFFFFF" %s/>' % (c + d * math.cos(a), c + d * math.sin(a), r, k.line(4))
                  for a, d, r in [(n * math.pi / 5 + 0.2, 50 + 10 * (n % 2), 8 - n % 2 * 2) for n in range(10)]]
    else:
        parts += ['<circle cx="%.1f" cy="%.1f" r="6" fill="#FFFFFF" %s/>' % (c + 60 * math.cos(a), c + 60 * math.sin(a), k.line(3))
                  for a in [n * math.pi / 5 + 0.5 for n in range(10)]]
    return k.document(140, 140, "".join(parts))


def blue_germ(frame):
    """Drawn in a 100 x 140 frame and shown at 0.85 of it, so the clusters of three stay on the brain."""
    w, h = 86, 120
    cx, cy = 52.0, 58.0
    parts = [
        # the clinging foot: a short stem down to a little sucker at the anchor
        '<path d="M %g %g Q %g %g 55 128" fill="none" %s/>' % (cx, cy + 30, cx + 4, cy + 60, k.line(18)),
        '<path d="M %g %g Q %g %g 55 128" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
        % (cx, cy + 30, cx + 4, cy + 60, k.shade("sky")),
        '<ellipse cx="55" cy="132" rx="16" ry="6" fill="%s" %s/>' % (k.base("sky"), k.line(4)),
    ]
    for n in range(9):
        a = 2 * math.pi * n / 9 - math.pi / 2
        parts.append('<circle cx="%.1f" cy="%.1f" r="7" fill="%s" %s/>'
                     % (cx + 40 * math.cos(a), cy + 38 * math.sin(a), k.shade("sky"), k.line(4)))
    squish = (36, 31) if frame == 1 else (38, 29)
    d = "M %g %g A %g %g 0 1 1 %g %g A %g %g 0 1 1 %g %g Z" % (cx - squish[0], cy, squish[0], squish[1], cx + squish[0], cy,
                                                             squish[0], squish[1], cx - squish[0], cy)
    parts.append(k.shaded(d, "sky", "b", (-6, -7), 5))
    parts.append(k.highlight(cx - 16, cy - 16, 9, 4, -30))
    if frame == 1:
        parts.append(k.eyes(cx, cy - 4, 26, 10, "happy", (0, 0.2)))
        parts.append(k.mouth(cx, cy + 13, 18, "smile"))
    else:
        parts.append(k.eyes(cx, cy - 5, 28, 11, "wide"))
        parts.append(k.mouth(cx, cy + 15, 16, "o"))
    parts.append(k.blush(cx, cy + 8, 48, 6))
    # the drawing's anchor (0.55, 0.02) of the 100 x 140 frame lands on the same anchor of the box
    body = '<g transform="translate(%g %g) scale(0.85) translate(-55 -137.2)">%s</g>' % (0.55 * w, 0.98 * h, "".join(parts))
    return k.document(w, h, body)


def pictures():
    out = {}
    for i in range(6):
        for frame in (1, 2):
            out["playarea_Germ%d_%d.png" % (i + 1, frame)] = small_germ(i, frame)
    out.update({"playarea_gems_blast_%d.png" % f: blast(f) for f in range(1, 6)})
    out["new_blue_germ_1.png"] = blue_germ(1)
    out["new_blue_germ_2.png"] = blue_germ(2)
    return out


if __name__ == "__main__":
    k.run(pictures)
