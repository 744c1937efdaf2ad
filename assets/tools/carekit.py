"""Shapes shared by the tool pictures of the brain cleaning, wound care, germ and cast scenes: the
bag buttons, the hint cards, drops, cute faces and the family script's command line, so the
families stay short and alike. Built on svgkit (palette, outline) and icons (treatment icons)."""
import math
import os
import sys

import icons
import svgkit

INK = svgkit.OUTLINE
LINE = svgkit.LINE


def line(width):
    """The house outline at another width (thin inner lines, tiny pictures)."""
    return 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (INK, width)


def base(name):
    return pair(name)[0]


def shade(name):
    return pair(name)[1]


def pair(colour):
    """(base, shade) of a palette name, or a (base, shade) tuple of hex colours as it is."""
    if isinstance(colour, tuple):
        return colour
    return svgkit.PALETTE[colour]


def highlight(cx, cy, rx, ry, angle=-30):
    return svgkit.highlight(cx, cy, rx, ry, angle)


run = svgkit.run


def document(width, height, body, defs=""):
    return svgkit.document(width, height, body, defs)


def bag_button(colour, icon_name):
    """A tool in the open bag: the house round button, 150 x 150 like the empty slot, with the
    treatment's icon (the one the injury board shows) on its face."""
    symbol = icons.icon(icon_name, 50, 50, 118)
    return document(150, 150, svgkit.round_button(150, colour, symbol))


def hint_card(colour, tool_icon, goal):
    """The hint that slides in at the bottom right while a tool is out: a rounded card with the
    tool, an arrow and what the tool is for (`goal`: SVG drawn in a 100 x 100 box). 180 x 150."""
    w, h = 180, 150
    parts = [
        '<rect x="6" y="14" width="168" height="128" rx="30" fill="%s" %s/>' % (shade(colour), LINE),
        '<rect x="6" y="8" width="168" height="126" rx="30" fill="%s" %s/>' % (base(colour), LINE),
        '<rect x="16" y="18" width="148" height="106" rx="22" fill="#FFFFFF" %s/>' % LINE,
        icons.icon(tool_icon, 52, 71, 78),
        '<path d="M 90 71 H 104 M 98 63 L 106 71 L 98 79" fill="none" %s/>' % line(5),
        '<g transform="translate(134 71) scale(0.5) translate(-50 -50)">%s</g>' % goal,
        highlight(40, 28, 12, 4, -8),
    ]
    return document(w, h, "\n".join(parts))


def drop_path(cx, cy, r, stretch=1.35):
    """A round drop of radius r centred at (cx, cy) with its point upwards."""
    top = cy - r * stretch * 1.45
    return ("M %g %g C %g %g %g %g %g %g A %g %g 0 1 1 %g %g C %g %g %g %g %g %g Z"
            % (cx, top, cx + r * 0.3, top + r * 0.7, cx + r, cy - r * 0.55, cx + r, cy,
               r, r, cx - r, cy, cx - r, cy - r * 0.55, cx - r * 0.3, top + r * 0.7, cx, top))


def drop(cx, cy, r, colour, width=None, shine=True):
    """A drop in a palette colour with its shade and highlight."""
    d = drop_path(cx, cy, r)
    w = width if width is not None else max(3.0, min(6.0, r * 0.4))
    clip = "drop%d%d" % (int(cx * 10), int(cy * 10))
    parts = [
        '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, d),
        '<path d="%s" fill="%s"/>' % (d, shade(colour)),
        '<g clip-path="url(#%s)"><path d="%s" fill="%s" transform="translate(%g %g)"/></g>'
        % (clip, d, base(colour), -r * 0.18, -r * 0.2),
        '<path d="%s" fill="none" %s/>' % (d, line(w)),
    ]
    if shine:
        parts.append(highlight(cx - r * 0.38, cy - r * 0.3, r * 0.22, r * 0.36, 20))
    return "".join(parts)


def eyes(cx, cy, gap, r, mood="happy", look=(0.0, 0.0)):
    """A cute pair of eyes centred at (cx, cy), `gap` apart, each of radius r.
    happy: big round eyes with sparkles; closed: happy arcs; squeeze: > < ; wide: small pupils."""
    parts = []
    w = max(3.0, r * 0.32)
    for side in (-1, 1):
        x = cx + side * gap / 2.0
        if mood == "closed":
            parts.append('<path d="M %g %g Q %g %g %g %g" fill="none" %s/>'
                         % (x - r, cy + r * 0.2, x, cy - r * 0.9, x + r, cy + r * 0.2, line(w)))
        elif mood == "squeeze":
            parts.append('<path d="M %g %g L %g %g L %g %g" fill="none" %s/>'
                         % (x - side * r, cy - r * 0.7, x + side * r * 0.7, cy, x - side * r, cy + r * 0.7, line(w)))
        else:
            pupil = r * (0.48 if mood == "wide" else 0.66)
            px, py = x + look[0] * r * 0.3, cy + look[1] * r * 0.3
            parts.append('<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF" %s/>' % (x, cy, r, line(w)))
            parts.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (px, py, pupil, INK))
            parts.append('<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF"/>' % (px - pupil * 0.35, py - pupil * 0.4, pupil * 0.36))
    return "".join(parts)


def mouth(cx, cy, width, mood="smile"):
    """smile: a soft arc; open: a happy open mouth with a tongue; o: a little surprised o;
    wobble: a wavy worried line."""
    w = max(3.0, width * 0.16)
    hw = width / 2.0
    if mood == "open":
        d = "M %g %g Q %g %g %g %g Z" % (cx - hw, cy, cx, cy + width * 0.9, cx + hw, cy)
        return ('<path d="%s" fill="%s" %s/>' % (d, INK, line(w))
                + '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (cx, cy + width * 0.32, hw * 0.5, width * 0.12,
                                                                          base("coral")))
    if mood == "o":
        return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s/>' % (cx, cy, hw * 0.45, hw * 0.55, INK, line(w * 0.6))
    if mood == "wobble":
        return ('<path d="M %g %g q %g %g %g 0 t %g 0 t %g 0" fill="none" %s/>'
                % (cx - hw, cy, hw / 3, -width * 0.16, hw * 2 / 3, hw * 2 / 3, hw * 2 / 3, line(w)))
    return '<path d="M %g %g Q %g %g %g %g" fill="none" %s/>' % (cx - hw, cy, cx, cy + width * 0.45, cx + hw, cy, line(w))


def blush(cx, cy, gap, rx, opacity=0.6):
    return "".join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="%g"/>'
                   % (cx + side * gap / 2.0, cy, rx, rx * 0.5, base("pink"), opacity) for side in (-1, 1))


def blob_path(cx, cy, rx, ry, bumps, bulge, start=0.0, wobble=None):
    """A closed bumpy outline round an ellipse: `bumps` rounded lobes bulging `bulge` outwards;
    `wobble` (list of factors, one per lobe) varies each lobe's radius for irregular shapes."""
    n = bumps
    scale = wobble or [1.0] * n

    def point(i):
        a = start + 2 * math.pi * i / n
        k = scale[i % n]
        return cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)

    x0, y0 = point(0)
    d = "M %.1f %.1f" % (x0, y0)
    for i in range(n):
        am = start + 2 * math.pi * (i + 0.5) / n
        k = (scale[i % n] + scale[(i + 1) % n]) / 2.0
        cxp = cx + (rx * k + bulge) * math.cos(am) / math.cos(math.pi / n)
        cyp = cy + (ry * k + bulge) * math.sin(am) / math.cos(math.pi / n)
        x1, y1 = point(i + 1)
        d += " Q %.1f %.1f %.1f %.1f" % (cxp, cyp, x1, y1)
    return d + " Z"


def shaded(d, colour, clip_id, offset=(-8, -10), width=6):
    """A closed shape filled in the house way: the shade colour, the base colour nudged to the top
    left (which leaves the shade along the bottom right), then the outline."""
    return (
        '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip_id, d)
        + '<path d="%s" fill="%s"/>' % (d, shade(colour))
        + '<g clip-path="url(#%s)"><path d="%s" fill="%s" transform="translate(%g %g)"/></g>'
        % (clip_id, d, base(colour), offset[0], offset[1])
        + ('<path d="%s" fill="none" %s/>' % (d, line(width)) if width else "")
    )


def star(cx, cy, r, colour="sun", width=4):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + math.pi * i / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append("%.1f %.1f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    stroke = line(width) if width else 'stroke="none"'
    return '<path d="M %s Z" fill="%s" %s/>' % (" L ".join(pts), base(colour), stroke)


def heart_path(cx, cy, r):
    return ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z"
            % (cx, cy - r * 0.45, cx - r * 0.2, cy - r * 1.05, cx - r * 1.15, cy - r * 0.9, cx - r, cy - r * 0.1,
               cx - r * 0.9, cy + r * 0.4, cx - r * 0.3, cy + r * 0.75, cx, cy + r,
               cx + r * 0.3, cy + r * 0.75, cx + r * 0.9, cy + r * 0.4, cx + r, cy - r * 0.1,
               cx + r * 1.15, cy - r * 0.9, cx + r * 0.2, cy - r * 1.05, cx, cy - r * 0.45))
