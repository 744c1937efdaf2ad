#!/usr/bin/env python3
"""The brain cleaning tools as they sit in the open bag ("injection_demo.png", "sower_demo.png",
"drayer_demo.png", "vaccume_demo.png"), round buttons the size of the empty slot, each in its own
colour with the tool's board icon; and the four hint cards that slide in at the bottom right
while a tool is out ("01injection.png", "water.png", "waterdryer.png", "3_trash.png"): the tool,
an arrow, and what it is for."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402


def goal_brain():
    """A happy little brain with a sparkle: the injection makes it feel better."""
    d = k.blob_path(46, 56, 34, 28, 9, 6)
    return (k.shaded(d, "pink", "gb", (-4, -5), 5)
            + '<path d="M 46 34 V 78 M 26 50 q 8 -6 14 0 M 54 62 q 8 -6 14 0" fill="none" stroke="%s" '
              'stroke-width="5" stroke-linecap="round"/>' % k.shade("pink")
            + k.star(82, 20, 15, "sun", 4))


def goal_wash():
    """A grey smudge under falling water drops."""
    d = k.blob_path(50, 66, 34, 20, 8, 5)
    return (k.shaded(d, "steel", "gw", (-4, -4), 5)
            + k.drop(30, 24, 10, "sky", 4) + k.drop(62, 16, 9, "sky", 4) + k.drop(84, 36, 8, "sky", 4))


def goal_dry():
    """A water drop with warm air blowing at it."""
    return (k.drop(62, 60, 22, "sky", 5)
            + '<path d="M 6 30 q 10 -8 20 0 t 20 0 M 2 54 q 10 -8 20 0 t 16 0 M 8 78 q 10 -8 20 0" fill="none" '
              'stroke="%s" stroke-width="6" stroke-linecap="round"/>' % k.base("coral"))


def goal_trash():
    """A crumpled paper ball and a sweet wrapper."""
    paper = k.blob_path(36, 58, 26, 24, 7, 6, 0.3, [1.0, 0.85, 1.05, 0.9, 1.0, 0.8, 1.0])
    return (k.shaded(paper, "white", "gt", (-4, -4), 5)
            + '<path d="M 24 50 l 10 8 l 8 -10 M 30 72 l 12 -6" fill="none" stroke="%s" stroke-width="4" '
              'stroke-linecap="round"/>' % k.shade("white")
            + '<path d="M 62 30 L 70 22 L 72 36 Z M 94 30 L 86 22 L 84 36 Z" fill="%s" %s/>' % (k.base("orange"), k.line(4))
            + '<ellipse cx="78" cy="29" rx="10" ry="8" fill="%s" %s/>' % (k.base("orange"), k.line(4)))


TOOLS = [
    ("injection_demo.png", "sky", "injection"),
    ("sower_demo.png", "mint", "spray"),
    ("drayer_demo.png", "pink", "dryer"),
    ("vaccume_demo.png", "lavender", "vacuum"),
]

HINTS = [
    ("01injection.png", "sky", "injection", goal_brain),
    ("water.png", "mint", "spray", goal_wash),
    ("waterdryer.png", "pink", "dryer", goal_dry),
    ("3_trash.png", "lavender", "vacuum", goal_trash),
]


def pictures():
    out = {name: k.bag_button(colour, icon) for name, colour, icon in TOOLS}
    out.update({name: k.hint_card(colour, icon, goal()) for name, colour, icon, goal in HINTS})
    return out


if __name__ == "__main__":
    k.run(pictures)
