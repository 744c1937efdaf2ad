#!/usr/bin/env python3
"""The wound care tools in the open bag ("dropper_demo.png", "bandage_demo.png",
"cotton_demo.png", "x-ray_demo.png"), round buttons the size of the empty slot with the tools'
board icons, and their hint cards ("drop.png", "1_band_aid.png", "2_cotton.png", "4_x-ray.png"):
the tool, an arrow and what it mends."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import carekit as k  # noqa: E402


def goal_hole():
    """A drop falling into a little hole."""
    return ('<ellipse cx="50" cy="74" rx="34" ry="18" fill="%s" %s/>' % (k.base("pink"), k.LINE)
            + '<ellipse cx="50" cy="76" rx="20" ry="9" fill="%s"/>' % k.shade("lavender")
            + k.drop(50, 34, 13, "mint", 5))


def goal_wound():
    """A small scrape."""
    return ('<ellipse cx="50" cy="52" rx="38" ry="24" fill="%s" %s/>' % (k.base("coral"), k.LINE)
            + '<ellipse cx="50" cy="52" rx="22" ry="11" fill="%s"/>' % k.base("pink")
            + '<path d="M 34 46 l 8 10 M 50 42 l 6 12 M 64 46 l 4 10" stroke="%s" stroke-width="5" stroke-linecap="round"/>'
            % k.shade("coral"))


def goal_stain():
    """A red stain that the cotton wipes away."""
    d = k.blob_path(50, 56, 30, 24, 7, 9, 0.4, [1.0, 0.8, 1.05, 0.9, 1.0, 0.78, 0.95])
    return k.shaded(d, "coral", "gs", (-4, -5), 5) + k.drop(84, 22, 9, "coral", 4)


def goal_vessel():
    """A vessel torn in two, with a gap to close."""
    tube = '<path d="%s" fill="none" %s/><path d="%s" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>'
    a = "M 10 80 L 40 50"
    b = "M 60 30 L 90 0"
    return (tube % (a, k.line(24), a, k.base("coral")) + tube % (b, k.line(24), b, k.base("coral"))
            + '<path d="M 44 34 L 56 46 M 50 26 L 62 40" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % k.base("sun"))


TOOLS = [
    ("dropper_demo.png", "orange", "dropper"),
    ("bandage_demo.png", "sun", "bandaid"),
    ("cotton_demo.png", "sky", "cotton"),
    ("x-ray_demo.png", "mint", "xray"),
]

HINTS = [
    ("drop.png", "orange", "dropper", goal_hole),
    ("1_band_aid.png", "sun", "bandaid", goal_wound),
    ("2_cotton.png", "sky", "cotton", goal_stain),
    ("4_x-ray.png", "mint", "xray", goal_vessel),
]


def pictures():
    out = {name: k.bag_button(colour, icon) for name, colour, icon in TOOLS}
    out.update({name: k.hint_card(colour, icon, goal()) for name, colour, icon, goal in HINTS})
    return out


if __name__ == "__main__":
    k.run(pictures)
