#!/usr/bin/env python3
"""The eleven dust patches "dust1.png" .. "dust11.png" that the water spray washes off the brain:
soft grey fluff clouds with a few darker specks, each a little different."""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

W, H = 92, 72


def patch(i):
    rnd = random.Random(40 + i)
    lobes = rnd.choice((7, 8, 9))
    wobble = [rnd.uniform(0.84, 1.04) for _ in range(lobes)]
    d = k.blob_path(W / 2.0, H / 2.0, 30, 20, lobes, 7, rnd.uniform(0, 3), wobble)
    parts = [k.shaded(d, "steel", "d", (-6, -6), 5)]
    for _ in range(4):
        x, y = W / 2.0 + rnd.uniform(-18, 18), H / 2.0 + rnd.uniform(-8, 10)
        parts.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, rnd.uniform(2.5, 4), k.shade("steel")))
    parts.append('<path d="M %g %g q 6 -5 12 0" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                 % (W / 2.0 + rnd.uniform(-12, 2), H / 2.0 + 4, k.shade("steel")))
    parts.append(k.highlight(W / 2.0 - 14, H / 2.0 - 9, 10, 4, -15))
    return k.document(W, H, "".join(parts))


def pictures():
    return {"dust%d.png" % (i + 1): patch(i) for i in range(11)}


if __name__ == "__main__":
    k.run(pictures)
