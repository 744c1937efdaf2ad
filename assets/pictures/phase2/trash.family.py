#!/usr/bin/env python3
"""The thirteen bits of rubbish "Trash_1.png" .. "Trash_13.png" that the vacuum sucks off the
brain: small, harmless, funny things (a paper ball, a sweet wrapper, a banana peel, an apple core,
a leaf, a bottle cap, a button, a pencil shaving, a paper scrap, chewing gum, a biscuit crumb, a toy
brick and a feather), each on a 64 x 64 picture."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402

S = 64
L4 = k.line(4)


def paper_ball():
    d = k.blob_path(32, 33, 20, 19, 7, 6, 0.3, [1.0, 0.86, 1.06, 0.9, 1.0, 0.84, 1.0])
    return (k.shaded(d, "white", "c", (-4, -5), 5)
            + '<path d="M 22 28 l 9 7 l 7 -9 M 26 44 l 12 -5" fill="none" stroke="%s" stroke-width="4" '
              'stroke-linecap="round" stroke-linejoin="round"/>' % k.shade("white") + k.highlight(24, 22, 6, 3))


def wrapper():
    return ('<path d="M 8 22 L 20 30 L 20 36 L 8 44 Z M 56 22 L 44 30 L 44 36 L 56 44 Z" fill="%s" %s/>'
            % (k.shade("orange"), L4)
            + '<ellipse cx="32" cy="33" rx="15" ry="12" fill="%s" %s/>' % (k.base("orange"), k.LINE)
            + '<path d="M 26 28 q 6 -4 12 0" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>')


def banana():
    d = "M 12 20 C 14 42 34 52 54 42 C 40 44 26 36 22 18 Z"
    return (k.shaded(d, "sun", "b", (-3, -4), 5)
            + '<path d="M 22 18 L 24 10" %s/>' % k.line(7)
            + '<path d="M 24 36 Q 16 50 8 52 Q 20 54 30 42" fill="%s" %s/>' % (k.shade("sun"), L4))


def apple_core():
    d = "M 22 12 Q 32 18 42 12 Q 34 24 38 34 Q 34 44 42 54 Q 32 48 22 54 Q 30 44 26 34 Q 30 24 22 12 Z"
    return ('<path d="%s" fill="%s" %s/>' % (d, k.base("cream"), k.LINE)
            + '<path d="M 22 12 Q 32 18 42 12 Q 32 4 22 12 Z M 22 54 Q 32 48 42 54 Q 32 62 22 54 Z" fill="%s" %s/>'
            % (k.base("coral"), L4)
            + '<path d="M 32 6 V 0" %s/>' % k.line(6)
            + '<ellipse cx="31" cy="30" rx="2.5" ry="4" fill="%s"/><ellipse cx="33" cy="38" rx="2.5" ry="4" fill="%s"/>'
            % (k.INK, k.INK))


def leaf():
    d = "M 10 50 C 10 24 30 10 54 10 C 54 36 38 52 10 50 Z"
    return (k.shaded(d, "mint", "l", (-3, -4), 5)
            + '<path d="M 12 48 Q 30 34 48 16" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % k.shade("mint")
            + k.highlight(28, 22, 7, 3, -40))


def bottle_cap():
    teeth = "".join('<circle cx="%.1f" cy="%.1f" r="5" fill="%s" %s/>'
                    % (32 + 19 * math.cos(a * 0.785), 32 + 19 * math.sin(a * 0.785),
                       k.shade("coral"), L4) for a in range(8))
    return (teeth + '<circle cx="32" cy="32" r="19" fill="%s" %s/>' % (k.base("coral"), k.LINE)
            + '<circle cx="32" cy="32" r="10" fill="none" stroke="%s" stroke-width="4"/>' % k.shade("coral")
            + k.highlight(25, 23, 6, 3))


def button():
    holes = "".join('<circle cx="%d" cy="%d" r="3.5" fill="%s"/>' % (x, y, k.INK) for x, y in ((27, 27), (37, 27), (27, 37), (37, 37)))
    return ('<circle cx="32" cy="32" r="20" fill="%s" %s/>' % (k.base("lavender"), k.LINE)
            + '<circle cx="32" cy="32" r="13" fill="%s"/>' % k.shade("lavender") + holes + k.highlight(24, 22, 6, 3))


def shaving():
    d = "M 8 40 Q 14 18 34 14 Q 52 12 56 30 Q 44 22 34 28 Q 24 34 26 48 Q 16 52 8 40 Z"
    return (k.shaded(d, "wood", "s", (-3, -4), 5)
            + '<path d="M 8 40 Q 12 46 18 46" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % k.base("coral"))


def scrap():
    d = "M 12 16 L 48 10 L 54 30 L 46 52 L 16 50 L 20 34 Z"
    return (k.shaded(d, "sky", "p", (-3, -4), 5)
            + '<path d="M 20 24 H 42 M 24 32 H 44 M 22 40 H 38" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>')


def gum():
    d = k.blob_path(32, 34, 20, 15, 6, 5, 0.5, [1.0, 0.9, 1.05, 0.86, 1.0, 0.92])
    return k.shaded(d, "pink", "g", (-4, -4), 5) + k.highlight(24, 27, 7, 3) + \
        '<circle cx="40" cy="38" r="3" fill="#FFFFFF" opacity="0.7"/>'


def crumb():
    d = "M 14 30 Q 12 14 30 14 Q 50 12 50 30 Q 54 48 34 50 Q 12 52 14 30 Z"
    return (k.shaded(d, "wood", "r", (-3, -4), 5)
            + "".join('<circle cx="%d" cy="%d" r="3.5" fill="%s"/>' % (x, y, k.INK) for x, y in ((26, 26), (38, 30), (30, 40)))
            + '<circle cx="54" cy="50" r="4" fill="%s" %s/>' % (k.base("wood"), k.line(3)))


def brick():
    return ('<rect x="10" y="26" width="44" height="26" rx="6" fill="%s" %s/>' % (k.base("sun"), k.LINE)
            + '<rect x="16" y="16" width="12" height="12" rx="4" fill="%s" %s/>' % (k.base("sun"), L4)
            + '<rect x="36" y="16" width="12" height="12" rx="4" fill="%s" %s/>' % (k.base("sun"), L4)
            + '<rect x="40" y="30" width="10" height="18" rx="4" fill="%s"/>' % k.shade("sun") + k.highlight(20, 32, 6, 2.5, 0))


def feather():
    d = "M 12 54 C 14 30 30 12 54 8 C 50 30 36 48 12 54 Z"
    return (k.shaded(d, "white", "f", (-3, -4), 5)
            + '<path d="M 10 56 Q 30 36 50 12" fill="none" %s/>' % L4
            + '<path d="M 30 30 l -8 -2 M 38 22 l -6 -4 M 28 40 l 8 2 M 36 30 l 8 2" stroke="%s" stroke-width="3" '
              'stroke-linecap="round"/>' % k.shade("white"))


DRAW = [paper_ball, wrapper, banana, apple_core, leaf, bottle_cap, button, shaving, scrap, gum, crumb, brick, feather]


def pictures():
    return {"Trash_%d.png" % (i + 1): k.document(S, S, draw()) for i, draw in enumerate(DRAW)}


if __name__ == "__main__":
    k.run(pictures)
