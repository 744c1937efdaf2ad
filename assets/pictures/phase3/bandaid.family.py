#!/usr/bin/env python3
"""The bandaids: ten designs as they sit on a wound ("playarea_bandaid_0.png" ..
"playarea_bandaid_9.png", turned by the game like the wound under them), the same ten as picker
buttons ("bandaid_thumb_0.png" .. "bandaid_thumb_9.png", drawn across the corner; number 1 is
also the loose bandaid the player drags), the picker's plate with a round place for each button
("playarea_bandaid_plate.png") and its close button ("playarea_bandaid_close.png").

Design 0 is the plain classic one, because closing the picker without choosing gives design 0.
The plate's places follow the buttons' design positions: x 130, 255, 380, 505, 633 and y 640 and
400, with the plate centred at (383, 511)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402
import svgkit  # noqa: E402

BW, BH = 130, 56
# (strip colour, pattern, pattern colour)
DESIGNS = [
    ("skin", "holes", None),
    ("sky", "stars", "#FFFFFF"),
    ("pink", "hearts", "#FFFFFF"),
    ("mint", "dots", "#FFFFFF"),
    ("sun", "smiles", None),
    ("lavender", "stars", "sun"),
    ("coral", "stripes", "#FFFFFF"),
    ("orange", "dots", "sun"),
    ("white", "rainbow", None),
    ("sky", "hearts", "pink"),
]


def colour(name):
    return name if name is None or name.startswith("#") else k.base(name)


def pattern(kind, fill, x0, x1):
    """Small shapes on the strip's two wings between x0 and x1 (pad excluded)."""
    out = []
    for x in (x0 + 12, x0 + 30, x1 - 30, x1 - 12):
        y = BH / 2.0
        if kind == "holes":
            out.append('<circle cx="%g" cy="%g" r="2.5" fill="%s"/>' % (x, y - 7, k.shade("skin")))
            out.append('<circle cx="%g" cy="%g" r="2.5" fill="%s"/>' % (x, y + 7, k.shade("skin")))
        elif kind == "stars":
            out.append(k.star(x, y, 8, (colour(fill), colour(fill)), 0))
        elif kind == "hearts":
            out.append('<path d="%s" fill="%s"/>' % (k.heart_path(x, y + 1, 7), colour(fill)))
        elif kind == "dots":
            out.append('<circle cx="%g" cy="%g" r="5" fill="%s"/>' % (x, y, colour(fill)))
        elif kind == "smiles":
            out.append('<circle cx="%g" cy="%g" r="7" fill="#FFFFFF"/>' % (x, y))
            out.append('<path d="M %g %g q 3 3 6 0" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
                       % (x - 3, y + 1, k.INK))
    if kind == "stripes":
        for x in range(int(x0) + 6, int(x1), 14):
            out.append('<path d="M %d 8 L %d 48" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (x, x - 8, colour(fill)))
    if kind == "rainbow":
        for i, c in enumerate(("coral", "sun", "mint", "sky")):
            out.append('<rect x="%g" y="%g" width="%g" height="7" fill="%s"/>' % (x0, 12 + 8 * i, x1 - x0, k.base(c)))
    return "".join(out)


def strip(i, prefix):
    """The bandaid lying along x, 130 x 56; ids are prefixed so a picture can hold one."""
    strip_colour, kind, fill = DESIGNS[i]
    d = "M 28 6 L 102 6 Q 126 6 126 28 Q 126 50 102 50 L 28 50 Q 4 50 4 28 Q 4 6 28 6 Z"
    clip = prefix + "strip"
    parts = [
        '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, d),
        '<path d="%s" fill="%s"/>' % (d, k.base(strip_colour)),
        '<g clip-path="url(#%s)">%s' % (clip, pattern(kind, fill, 4, 126)),
        '<rect x="4" y="38" width="122" height="12" fill="%s" opacity="0.8"/></g>' % k.shade(strip_colour),
        '<rect x="44" y="9" width="42" height="38" rx="8" fill="%s" %s/>' % (k.base("cream"), k.line(4)),
        '<rect x="50" y="15" width="30" height="26" rx="5" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="4 5"/>'
        % k.shade("cream"),
        '<path d="%s" fill="none" %s/>' % (d, k.line(5)),
        k.highlight(22, 15, 10, 3.5, -10),
    ]
    return "".join(parts)


def applied(i):
    return k.document(BW, BH, strip(i, "a"))


def thumb(i):
    body = '<g transform="translate(57.5 57.5) rotate(-35) scale(0.8) translate(%g %g)">%s</g>' % (-BW / 2.0, -BH / 2.0, strip(i, "t"))
    return k.document(115, 115, body)


def plate_place(x, y):
    return x - 383 + 340, 230 - (y - 511)


def plate():
    parts = [
        '<rect x="6" y="16" width="668" height="438" rx="50" fill="%s" %s/>' % (k.shade("pink"), k.LINE),
        '<rect x="6" y="6" width="668" height="436" rx="50" fill="%s" %s/>' % (k.base("pink"), k.LINE),
        '<rect x="22" y="22" width="636" height="404" rx="38" fill="%s" %s/>' % (k.base("cream"), k.LINE),
        k.highlight(80, 30, 44, 9, -6),
        '<path d="M 60 221 H 620" stroke="%s" stroke-width="6" stroke-linecap="round" stroke-dasharray="2 18"/>' % k.shade("cream"),
    ]
    for x in (130, 255, 380, 505, 633):
        for y in (640, 400):
            px, py = plate_place(x, y)
            parts.append('<circle cx="%g" cy="%g" r="56" fill="#FFFFFF" %s/>' % (px, py, k.line(5)))
            parts.append('<circle cx="%g" cy="%g" r="44" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="6 9" '
                         'stroke-linecap="round"/>' % (px, py, k.shade("white")))
    return k.document(680, 460, "".join(parts))


def close_button():
    cross = ('<path d="M 30 30 L 70 70 M 70 30 L 30 70" %s/>' % k.line(30)
             + '<path d="M 30 30 L 70 70 M 70 30 L 30 70" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round"/>')
    return k.document(100, 100, svgkit.round_button(100, "coral", cross))


def pictures():
    out = {"playarea_bandaid_%d.png" % i: applied(i) for i in range(10)}
    out.update({"bandaid_thumb_%d.png" % i: thumb(i) for i in range(10)})
    out["playarea_bandaid_plate.png"] = plate()
    out["playarea_bandaid_close.png"] = close_button()
    return out


if __name__ == "__main__":
    k.run(pictures)
