#!/usr/bin/env python3
"""The medicine: the plate it stands on ("MedicalPlate.png"), the syrup bottle
("MEDICINE_BOTTLE.png", shown at 0.6), the spoon ("sapoon.png") and the syrup in it
("madical.png", also the sip target's shape at the mouth).

The game holds the spoon at anchor (0.95, 0.85), the end of its handle, and hangs the syrup by its
top centre 173 left of and 64 below the finger, so the spoon's bowl is drawn there, at the lower
left, for the syrup to lie in."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402


def plate():
    w, h = 300, 110
    parts = [
        '<ellipse cx="150" cy="62" rx="142" ry="40" fill="%s" %s/>' % (k.shade("sky"), k.LINE),
        '<ellipse cx="150" cy="54" rx="142" ry="40" fill="%s" %s/>' % (k.base("sky"), k.LINE),
        '<ellipse cx="150" cy="54" rx="104" ry="24" fill="#FFFFFF" %s/>' % k.line(5),
        k.highlight(60, 30, 24, 6, -6),
    ]
    return k.document(w, h, "".join(parts))


def bottle():
    w, h = 200, 300
    glass = "M 70 80 L 130 80 L 130 110 Q 180 130 180 180 L 180 264 Q 180 292 150 292 L 50 292 Q 20 292 20 264 L 20 180 Q 20 130 70 110 Z"
    parts = [
        '<clipPath id="g"><path d="%s"/></clipPath>' % glass,
        '<path d="%s" fill="#FFFFFF"/>' % glass,
        '<g clip-path="url(#g)"><rect x="0" y="150" width="200" height="150" fill="%s"/>' % k.base("pink"),
        '<rect x="140" y="100" width="60" height="200" fill="%s" opacity="0.8"/></g>' % k.shade("pink"),
        '<path d="%s" fill="none" %s/>' % (glass, k.LINE),
        '<rect x="40" y="176" width="120" height="84" rx="18" fill="%s" %s/>' % (k.base("cream"), k.LINE),
        '<path d="%s" fill="%s" %s/>' % (k.heart_path(100, 218, 22), k.base("coral"), k.line(5)),
        '<rect x="60" y="20" width="80" height="64" rx="16" fill="%s" %s/>' % (k.base("coral"), k.LINE),
        '<path d="M 76 36 V 70 M 100 36 V 70 M 124 36 V 70" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % k.shade("coral"),
        k.highlight(42, 150, 8, 22, 20),
        k.highlight(74, 30, 8, 4, -10),
    ]
    return k.document(w, h, "".join(parts))


def spoon():
    w, h = 240, 120
    parts = [
        '<path d="M 90 84 L 226 20" %s/>' % k.line(22),
        '<path d="M 90 84 L 226 20" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % k.base("steel"),
        '<ellipse cx="55" cy="95" rx="48" ry="20" fill="%s" %s/>' % (k.base("steel"), k.LINE),
        '<ellipse cx="57" cy="97" rx="38" ry="12" fill="%s"/>' % k.shade("steel"),
        k.highlight(34, 86, 10, 4, -10),
        '<circle cx="222" cy="22" r="9" fill="%s" %s/>' % (k.base("lavender"), k.line(5)),
    ]
    return k.document(w, h, "".join(parts))


def syrup():
    w, h = 80, 30
    d = "M 8 8 Q 40 0 72 8 Q 78 16 70 22 Q 40 30 10 22 Q 2 16 8 8 Z"
    return k.document(w, h, k.shaded(d, "pink", "s", (-4, -3), 4) + k.highlight(26, 10, 8, 2.5, -5))


def pictures():
    return {"MedicalPlate.png": plate(), "MEDICINE_BOTTLE.png": bottle(), "sapoon.png": spoon(), "madical.png": syrup()}


if __name__ == "__main__":
    k.run(pictures)
