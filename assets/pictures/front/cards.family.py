#!/usr/bin/env python3
"""The four injury cards of the selection screen, one per phase that can be started; each shows
the treatments of its phase, with the same icons the injury board uses, and a row of empty dots,
one per treatment. "card_dot.png" is a filled dot the cards screen lays over an empty one for
each treatment done."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import icons  # noqa: E402
import svgkit  # noqa: E402

W, H = 320, 390
L = svgkit.LINE
# (picture, number, colour, tools); the cards carry no words, only their number and pictures.
CARDS = [
    ("phase1.png", 1, "sky", ["stethoscope", "thermometer", "monitor", "blood_pressure", "shock"]),
    ("phase2.png", 2, "pink", ["injection", "spray", "dryer", "vacuum"]),
    ("phase3.png", 3, "orange", ["dropper", "bandaid", "cotton", "xray"]),
    ("phase4.png", 4, "mint", ["germ", "thorn", "plaster"]),
]

# Icon centres by how many icons a card shows, inside the card's white window.
SLOTS = {
    5: [(105, 180), (215, 180), (72, 292), (160, 292), (248, 292)],
    4: [(100, 196), (220, 196), (100, 300), (220, 300)],
    3: [(100, 196), (220, 196), (160, 300)],
}


def card(number, colour, tools):
    b, s = svgkit.base(colour), svgkit.shade(colour)
    parts = [
        '<rect x="8" y="14" width="304" height="368" rx="36" fill="%s" %s/>' % (s, L),
        '<rect x="8" y="6" width="304" height="362" rx="36" fill="%s" %s/>' % (b, L),
        '<rect x="26" y="108" width="268" height="244" rx="24" fill="#FFFFFF" %s/>' % L,
        svgkit.highlight(60, 30, 30, 10, -10),
        '<circle cx="58" cy="58" r="34" fill="%s" %s/>' % (svgkit.base("sun"), L),
        '<text x="58" y="76" text-anchor="middle" font-family="Comic Neue" font-weight="bold" font-size="50" '
        'fill="#FFFFFF" stroke="%s" stroke-width="5" paint-order="stroke" stroke-linejoin="round">%d</text>'
        % (svgkit.OUTLINE, number),
    ]
    # where a title would stand, a row of dots, one per treatment of the card: wordless, and it
    # tells how much there is to do
    n = len(tools)
    for k in range(n):
        parts.append('<circle cx="%g" cy="58" r="11" fill="#FFFFFF" %s/>' % (198 + (k - (n - 1) / 2.0) * 34, L))
    for (x, y), tool in zip(SLOTS[len(tools)], tools):
        parts.append(icons.icon(tool, x, y, 80 if len(tools) == 5 else 92))
    return svgkit.document(W, H, "\n".join(parts))


DOT = 30


def filled_dot():
    """A sunny dot, the size of an empty one with its outline, and a little shine."""
    c = DOT / 2
    return svgkit.document(DOT, DOT, '<circle cx="%g" cy="%g" r="11" fill="%s" %s/>'
                           '<circle cx="%g" cy="%g" r="3.5" fill="#FFFFFF" opacity="0.8"/>'
                           % (c, c, svgkit.base("sun"), L, c - 4, c - 4))


def main():
    pictures = {c[0]: (lambda c=c: card(*c[1:])) for c in CARDS}
    pictures["card_dot.png"] = filled_dot
    svgkit.run(lambda: pictures)


if __name__ == "__main__":
    main()
