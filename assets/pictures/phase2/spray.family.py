#!/usr/bin/env python3
"""The water spray: the trigger bottle "Water_sprayer.png" and its stream, twelve frames
"WaterDrop1_Animation.png" .. "WaterDrop12_Animation.png" that loop at 0.2 s each.

The game flips the bottle horizontally, holds it at anchor (0.9, 0.6) under the finger and hangs
the stream from its top-left (anchor (0.1, 1)) 63 right of and 167 above the finger. So the
bottle is drawn mirrored, in a box wide and tall enough that, once flipped, its nozzle ends right
at the stream's start: the box is mostly empty, with the bottle at its (flipped) right edge. The
stream fans out down and to the right; its drops travel along the fan, so the loop never jumps."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

BW, BH = 700, 460  # bottle box; the finger is at (630, 184) of the flipped picture
SW, SH = 200, 240  # stream box; the stream starts at (20, 0)


def bottle():
    """Drawn as seen in the game (nozzle to the right at (690, 20)), then mirrored for the flip."""
    body_d = "M 584 96 L 664 96 Q 676 96 680 110 L 692 300 Q 694 330 664 330 L 584 330 Q 554 330 556 300 L 568 110 Q 572 96 584 96 Z"
    parts = [
        # trigger and spray head
        '<path d="M 648 56 Q 680 70 672 112 L 656 112 Q 660 80 640 70 Z" fill="%s" %s/>' % (k.base("white"), k.LINE),
        '<rect x="600" y="58" width="48" height="42" rx="8" fill="%s" %s/>' % (k.base("white"), k.LINE),
        '<path d="M 590 10 L 660 10 Q 676 10 676 24 L 676 34 L 693 30 L 693 16 L 676 12" fill="none" %s/>' % k.LINE,
        '<rect x="588" y="8" width="92" height="52" rx="16" fill="%s" %s/>' % (k.base("lavender"), k.LINE),
        '<rect x="672" y="16" width="22" height="16" rx="5" fill="%s" %s/>' % (k.base("steel"), k.LINE),
        '<path d="M 598 48 H 670" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % k.shade("lavender"),
        k.highlight(606, 20, 12, 4, -10),
        # the bottle with water inside
        '<clipPath id="b"><path d="%s"/></clipPath>' % body_d,
        '<path d="%s" fill="#FFFFFF"/>' % body_d,
        '<rect x="540" y="170" width="170" height="170" fill="%s" clip-path="url(#b)"/>' % k.base("sky"),
        '<path d="M 540 170 Q 580 160 620 170 T 710 170" fill="none" stroke="#FFFFFF" stroke-width="5" clip-path="url(#b)"/>',
        '<rect x="650" y="90" width="60" height="250" fill="%s" opacity="0.7" clip-path="url(#b)"/>' % k.shade("sky"),
        '<path d="%s" fill="none" %s/>' % (body_d, k.LINE),
        '<rect x="584" y="214" width="72" height="56" rx="18" fill="#FFFFFF" %s/>' % k.line(5),
        k.drop(620, 248, 11, "sky", 4),
        '<rect x="570" y="120" width="10" height="80" rx="5" fill="#FFFFFF" opacity="0.55"/>',
    ]
    body = '<g transform="translate(%d 0) scale(-1 1)">%s</g>' % (BW, "".join(parts))
    return k.document(BW, BH, body)


def stream(frame):
    """Frame 1..12: a soft fan of mist with dashed water streaks and drops moving out along it."""
    ox, oy = 20.0, 4.0
    mist = "M %g %g L %g %g Q %g %g %g %g Z" % (ox, oy, 196, 110, 160, 236, 50, 232)
    phase = (frame - 1) / 12.0
    parts = ['<path d="%s" fill="#FFFFFF" opacity="0.3"/>' % mist]
    for angle in (30, 52, 74):
        a = math.radians(angle)
        x1, y1 = ox + 200 * math.cos(a), oy + 200 * math.sin(a)
        parts.append('<path d="M %g %g Q %.1f %.1f %.1f %.1f" fill="none" stroke="%s" stroke-width="5" '
                     'stroke-linecap="round" stroke-dasharray="14 22" stroke-dashoffset="%.1f" opacity="0.8"/>'
                     % (ox + 10, oy + 6, ox + 110 * math.cos(a), oy + 110 * math.sin(a), x1, y1 + 14,
                        k.base("sky"), -36 * phase * 3))
    for ray, angle in enumerate((20, 34, 48, 62, 76)):
        a = math.radians(angle)
        for n in range(3):
            t = (n + phase * 3 + ray * 0.37) % 3.0 / 3.0  # 0 at the nozzle, 1 at the fan's end
            dist = 22 + t * 196
            x, y = ox + dist * math.cos(a), oy + dist * math.sin(a) + t * t * 18
            r = 4.5 + 6.5 * t
            if x > SW - r - 3 or y > SH - r - 3:
                continue
            parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" %s/>' % (x, y, r, k.base("sky"), k.line(3)))
            parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#FFFFFF" opacity="0.8"/>'
                         % (x - r * 0.35, y - r * 0.35, r * 0.32))
    return k.document(SW, SH, "".join(parts))


def pictures():
    out = {"Water_sprayer.png": bottle()}
    for frame in range(1, 13):
        out["WaterDrop%d_Animation.png" % frame] = stream(frame)
    return out


if __name__ == "__main__":
    k.run(pictures)
