#!/usr/bin/env python3
"""The end of the germ scene: the dustbin at the bottom left that pulled germs and thorns fly
into ("playarea_dustbin_Part_bottom.png", open at the top, where they vanish), the plate that
slides in ("plate.png") and the folded plaster on it that the player drags onto the brain
("playarea_plaster_btn.png"; stuck on, it is the big plaster of the brain-top sheet)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402


def dustbin():
    w, h = 180, 190
    body = "M 22 40 L 158 40 L 142 176 Q 140 186 128 186 L 52 186 Q 40 186 38 176 Z"
    parts = [
        k.shaded(body, "mint", "bin", (-8, -6)),
        '<path d="M 62 70 L 68 160 M 90 70 V 160 M 118 70 L 112 160" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
        % k.shade("mint"),
        '<ellipse cx="90" cy="40" rx="74" ry="20" fill="%s" %s/>' % (k.base("mint"), k.LINE),
        '<ellipse cx="90" cy="41" rx="58" ry="11" fill="%s"/>' % k.INK,
        k.highlight(44, 82, 6, 20, 8),
    ]
    return k.document(w, h, "".join(parts))


def plate():
    w, h = 320, 120
    parts = [
        '<ellipse cx="160" cy="66" rx="152" ry="46" fill="%s" %s/>' % (k.shade("white"), k.LINE),
        '<ellipse cx="160" cy="58" rx="152" ry="46" fill="%s" %s/>' % (k.base("white"), k.LINE),
        '<ellipse cx="160" cy="58" rx="112" ry="28" fill="none" stroke="%s" stroke-width="5"/>' % k.shade("white"),
        '<ellipse cx="160" cy="58" rx="126" ry="35" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="3 14" '
        'stroke-linecap="round"/>' % k.base("sky"),
        k.highlight(70, 30, 28, 7, -6),
    ]
    return k.document(w, h, "".join(parts))


def plaster_button():
    w, h = 160, 130
    parts = [
        '<g transform="rotate(-6 80 65)">',
        '<rect x="14" y="14" width="132" height="104" rx="28" fill="%s" %s/>' % (k.shade("cream"), k.LINE),
        '<rect x="10" y="9" width="132" height="102" rx="28" fill="%s"/>' % k.base("cream"),
        '<rect x="14" y="14" width="132" height="104" rx="28" fill="none" %s/>' % k.LINE,
        '<rect x="44" y="36" width="72" height="60" rx="12" fill="#FFFFFF" %s/>' % k.line(5),
        '<path d="%s" fill="%s" %s/>' % (k.heart_path(80, 66, 14), k.base("pink"), k.line(4)),
        "".join('<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (x, y, k.shade("cream"))
                for x, y in ((28, 40), (28, 66), (28, 92), (132, 40), (132, 66), (132, 92))),
        k.highlight(34, 22, 14, 5, -20),
        "</g>",
    ]
    return k.document(w, h, "".join(parts))


def pictures():
    return {"playarea_dustbin_Part_bottom.png": dustbin(), "plate.png": plate(), "playarea_plaster_btn.png": plaster_button()}


if __name__ == "__main__":
    k.run(pictures)
