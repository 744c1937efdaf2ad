#!/usr/bin/env python3
"""Water on the brain: the eight wet patches "water1.png" .. "water8.png" that the spray makes
appear (the game fades them from nearly invisible to full while spraying and back while drying)
and the drip "WaterDrop.png" that springs up from a wet spot. The patches are see-through
puddles, so the brain shows under them; each has its own rounded outline."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

W, H = 96, 76
# Per patch: lobe count, rotation of the outline, and how far each lobe reaches.
SHAPES = [
    (7, 0.2, [1.0, 0.86, 1.04, 0.9, 1.0, 0.82, 0.96]),
    (6, 0.9, [0.92, 1.0, 0.84, 1.02, 0.9, 1.0]),
    (8, 0.4, [1.0, 0.9, 0.98, 0.84, 1.0, 0.92, 1.04, 0.88]),
    (7, 1.6, [0.88, 1.02, 0.94, 1.0, 0.84, 1.0, 0.92]),
    (6, 0.1, [1.0, 0.9, 1.04, 0.86, 0.98, 0.92]),
    (8, 1.1, [0.9, 1.0, 0.86, 1.02, 0.94, 0.88, 1.0, 0.96]),
    (7, 2.2, [1.02, 0.88, 0.96, 1.0, 0.86, 1.0, 0.9]),
    (6, 0.6, [0.94, 1.02, 0.88, 1.0, 0.9, 0.98]),
]


def patch(i):
    lobes, start, wobble = SHAPES[i]
    d = k.blob_path(W / 2.0, H / 2.0 + 2, 34, 24, lobes, 5, start, wobble)
    body = [
        '<clipPath id="p"><path d="%s"/></clipPath>' % d,
        '<path d="%s" fill="%s" opacity="0.75"/>' % (d, k.base("sky")),
        '<ellipse cx="%g" cy="%g" rx="30" ry="16" fill="%s" opacity="0.6" clip-path="url(#p)"/>'
        % (W / 2.0 + 14, H / 2.0 + 18, k.shade("sky")),
        '<path d="%s" fill="none" %s/>' % (d, k.line(5)),
        k.highlight(W / 2.0 - 14, H / 2.0 - 8, 11, 5, -20),
        '<circle cx="%g" cy="%g" r="3.5" fill="#FFFFFF" opacity="0.8"/>' % (W / 2.0 + 2, H / 2.0 - 12),
    ]
    return k.document(W, H, "".join(body))


def drip():
    return k.document(30, 40, k.drop(15, 25, 10, "sky", 4))


def pictures():
    out = {"water%d.png" % (i + 1): patch(i) for i in range(8)}
    out["WaterDrop.png"] = drip()
    return out


if __name__ == "__main__":
    k.run(pictures)
