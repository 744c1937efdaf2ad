#!/usr/bin/env python3
"""The full-screen backgrounds, each in the standard form and the tall 320 x 568 form.
A scene is drawn once in design space; the tall form shows the same drawing scaled to cover.

The standard form is the 768 x 1024 box with bleed above and below it: a window of another shape
shows more of the scene around the box (wall, floor, sky), never a stretched edge. Each scene's
bleed is drawn apart from the box and only outside it, so the box's own pixels stay as they were."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

L = svgkit.LINE
B = svgkit.base
S = svgkit.shade


def cloud(x, y, k):
    return ('<g transform="translate(%g %g) scale(%g)">'
            '<path d="M-60 20 C-80 20 -80 -10 -55 -10 C-50 -40 -10 -45 0 -20 C15 -45 60 -35 55 -5 '
            'C80 -5 80 20 60 20 Z" fill="#FFFFFF" %s/>'
            '<path d="M-55 20 C-30 28 30 28 60 20 C70 14 68 6 62 4 C40 16 -20 18 -60 10 Z" fill="%s"/>'
            "</g>" % (x, y, k, L, S("white")))


def tree(x, y, k):
    return ('<g transform="translate(%g %g) scale(%g)">'
            '<rect x="-10" y="-10" width="20" height="60" rx="8" fill="%s" %s/>'
            '<circle cx="0" cy="-40" r="42" fill="%s" %s/>'
            '<path d="M30 -20 A42 42 0 0 1 -30 -8 A40 40 0 0 0 30 -20 Z" fill="%s"/>'
            '<ellipse cx="-16" cy="-62" rx="12" ry="7" fill="#FFFFFF" opacity="0.55"/></g>'
            % (x, y, k, B("wood"), L, B("mint"), L, S("mint")))


# Design points of scene above and below the box: the tallest phones (9:21) show 768 x 1792.
# Beside it: a tablet's page keeps a corner free for the grown-ups' door, which narrows the box
# by up to 47 points each side; one point more covers scenes that place their background one
# point left of the centre.
BLEED = 384
TOP, BOTTOM = -BLEED, 1024 + BLEED
SIDE = 65
LEFT, RIGHT = -SIDE, 768 + SIDE


def ground(colour):
    """The whole picture in the scene's base colour, under everything."""
    return '<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP, colour)


def beside(draw, mirrored):
    """The box's drawing continued beside it: mirrored at each edge (so that every shape meets
    itself there), or repeated two stripe periods over (for patterns that repeat), and cut off at
    the box's edges so that nothing of it reaches inside."""
    if mirrored:
        left, right = "matrix(-1 0 0 1 0 0)", "matrix(-1 0 0 1 1536 0)"
    else:
        left, right = "translate(-128 0)", "translate(128 0)"
    return ('<clipPath id="left"><rect x="%d" y="%d" width="%d" height="%d"/></clipPath>'
            '<clipPath id="right"><rect x="768" y="%d" width="%d" height="%d"/></clipPath>'
            '<g clip-path="url(#left)"><g transform="%s">%s</g></g>'
            '<g clip-path="url(#right)"><g transform="%s">%s</g></g>'
            % (LEFT, TOP, SIDE, BOTTOM - TOP, TOP, SIDE, BOTTOM - TOP, left, draw(), right, draw()))


def birds(points):
    return "".join('<path d="M%g %g q12 -12 24 0 q12 -12 24 0" fill="none" %s/>' % (x, y, L) for x, y in points)


def flowers(points):
    return "".join('<g transform="translate(%d %d)"><circle r="9" fill="%s" %s/><circle r="3.5" fill="%s"/></g>'
                   % (x, y, B(c), L, B("sun")) for x, y, c in points)


def main_menu_bleed():
    # More sky with clouds and birds above; the near hill goes on below, with flowers and trees.
    # Beside the box the hills go on; the sun does not rise twice.
    no_second_sun = '<rect x="%d" y="0" width="%d" height="260" fill="%s"/>' % (LEFT, SIDE, B("sky"))
    return (ground(B("sky"))
            + cloud(250, -210, 0.9) + cloud(640, -300, 0.7) + cloud(560, -100, 0.55) + cloud(80, -320, 0.6)
            + birds(((380, -300), (430, -270), (120, -150))),
            beside(main_menu, True) + no_second_sun + '<path d="M%d 1180 C200 1130 560 1150 %d 1200 V%d H%d Z" fill="%s" %s/>'
            % (LEFT - 20, RIGHT + 20, BOTTOM + 20, LEFT - 20, S("mint"), L)
            + tree(120, 1130, 0.8) + tree(650, 1240, 0.9) + tree(400, 1340, 0.6)
            + flowers(((260, 1090, "lavender"), (520, 1110, "pink"), (330, 1240, "coral"), (560, 1370, "sun"),
                       (90, 1300, "pink"), (720, 1120, "coral"), (220, 1380, "lavender"))))


def main_menu():
    sun_rays = "".join('<rect x="-6" y="-118" width="12" height="30" rx="6" fill="%s" transform="rotate(%d)"/>' % (B("sun"), a)
                       for a in range(0, 360, 30))
    return (
        '<rect width="768" height="1024" fill="%s"/>' % B("sky")
        + '<g transform="translate(110 110)">%s<circle r="70" fill="%s" %s/>'
          '<ellipse cx="-24" cy="-28" rx="22" ry="12" fill="#FFFFFF" opacity="0.55"/></g>' % (sun_rays, B("sun"), L)
        + cloud(600, 150, 1.1) + cloud(330, 90, 0.7) + cloud(120, 420, 0.8) + cloud(680, 470, 0.6)
        # hills, far then near
        + '<path d="M-20 860 C120 760 260 760 400 840 C520 780 660 760 790 830 V%d H-20 Z" fill="%s" %s/>' % (BOTTOM + 20, S("mint"), L)
        + '<path d="M-20 930 C150 850 330 870 460 930 C580 880 700 870 790 900 V%d H-20 Z" fill="%s" %s/>' % (BOTTOM + 20, B("mint"), L)
        # a little hospital on the far hill, right
        + '<g transform="translate(628 800)">'
          '<rect x="-70" y="-110" width="140" height="120" rx="14" fill="#FFFFFF" %s/>'
          '<rect x="-70" y="-26" width="140" height="36" fill="%s"/>'
          '<rect x="-70" y="-110" width="140" height="120" rx="14" fill="none" %s/>'
          '<rect x="-22" y="-96" width="44" height="44" rx="10" fill="%s" %s/>'
          '<path d="M0 -86 V-62 M-12 -74 H12" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>'
          '<rect x="-18" y="-30" width="36" height="40" rx="8" fill="%s" %s/>'
          '<rect x="-56" y="-40" width="24" height="22" rx="5" fill="%s" %s/><rect x="32" y="-40" width="24" height="22" rx="5" fill="%s" %s/>'
          '</g>' % (L, S("white"), L, B("coral"), L, B("sky"), L, B("sky"), L, B("sky"), L)
        + tree(70, 880, 0.9) + tree(720, 940, 0.7)
        # flowers on the near hill
        + "".join('<g transform="translate(%d %d)"><circle r="9" fill="%s" %s/><circle r="3.5" fill="%s"/></g>'
                  % (x, y, B(c), L, B("sun")) for x, y, c in ((160, 980, "pink"), (260, 960, "coral"), (560, 975, "pink"),
                                                              (470, 1000, "lavender"), (680, 990, "coral")))
    )


def dots(top, bottom, left=0, right=768):
    return "".join('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" opacity="0.35"/>' % (x, y, 10 if (x // 96 + y // 96) % 2 else 6)
                   for x in range(left - left % 96 + 48, right, 96) for y in range(top + 48, bottom, 96))


HEART = ('<path transform="translate(%d %d) scale(%g) rotate(%d)" d="M0 14 C-20 0 -17 -15 -7 -15 C-2 -15 0 -11 0 -9 '
         'C0 -11 2 -15 7 -15 C17 -15 20 0 0 14 Z" fill="%s" %s/>')


def hearts(rows):
    return "".join(HEART % (x, y, k, a, B(c), L.replace('width="6"', 'width="%g"' % (6 / k))) for x, y, k, a, c in rows)


def selection_bleed():
    # The dotted wall goes on above with a few hearts; the floor band goes on below.
    return (ground(B("lavender"))
            + '<rect x="%d" y="%d" width="%d" height="%d" fill="#FFFFFF" opacity="0.25"/>' % (LEFT, TOP, RIGHT - LEFT, BLEED)
            + dots(TOP, 0, LEFT, RIGHT)
            + hearts(((180, -200, 1.3, 8, "pink"), (600, -150, 1.5, -10, "coral"), (400, -320, 1.1, 12, "sun"))),
            beside(selection, True) + hearts(((300, 1120, 1.4, -8, "pink"), (620, 1260, 1.2, 10, "sun"), (120, 1330, 1.3, -4, "coral"))))


def selection():
    pluses = "".join('<path d="M%d %d h24 M%d %d v24" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.5"/>'
                     % (x - 12, y, x, y - 12) for x, y in ((384, 505), (384, 120), (384, 930), (30, 505), (738, 505)))
    return ('<rect width="768" height="1024" fill="%s"/>' % B("lavender")
            + '<rect width="768" height="1024" fill="#FFFFFF" opacity="0.25"/>' + dots(0, 1024) + pluses
            + '<path d="M-10 %d V960 C200 930 560 930 778 960 V%d Z" fill="%s" %s/>' % (BOTTOM + 20, BOTTOM + 20, S("lavender"), L)
            + hearts(((70, 60, 1.6, -12, "pink"), (300, 50, 1.2, 10, "coral"), (520, 62, 1.4, -6, "pink"),
                      (720, 48, 1.1, 14, "sun"), (90, 1000, 1.1, 8, "sun"), (680, 1000, 1.3, -10, "pink"))))


def stripes(top, height, left=0, right=768):
    return "".join('<rect x="%d" y="%d" width="32" height="%d" fill="#FFFFFF" opacity="0.35"/>' % (x, top, height)
                   for x in range(left - left % 64, right, 64))


def treatment_bleed():
    # The striped wall goes on up to a shelf and a clock; the tiled floor goes on down to a rug.
    rug = ('<rect x="140" y="1230" width="488" height="120" rx="40" fill="%s" %s/>' % (B("coral"), L)
           + '<rect x="176" y="1262" width="416" height="56" rx="24" fill="none" stroke="%s" stroke-width="10"/>' % B("sun"))
    clock = ('<g transform="translate(600 -190)"><circle r="62" fill="#FFFFFF" %s/>'
             '<circle r="62" fill="none" stroke="%s" stroke-width="12"/><circle r="68" fill="none" %s/>'
             '<path d="M0 0 V-36 M0 0 H26" %s stroke-width="8"/><circle r="7" fill="%s"/>'
             '<ellipse cx="-24" cy="-30" rx="16" ry="9" fill="#FFFFFF" opacity="0.55"/></g>'
             % (L, B("coral"), L, L.replace('stroke-width="6"', ""), svgkit.OUTLINE))
    shelf = ('<rect x="70" y="-150" width="260" height="24" rx="10" fill="%s" %s/>' % (B("wood"), L)
             + '<rect x="110" y="-226" width="54" height="76" rx="14" fill="%s" %s/>' % (B("sky"), L)
             + '<rect x="184" y="-206" width="50" height="56" rx="12" fill="%s" %s/>' % (B("pink"), L)
             + '<circle cx="284" cy="-178" r="28" fill="%s" %s/>' % (B("sun"), L))
    return (ground(B("mint")) + stripes(TOP, BLEED, LEFT, RIGHT)
            + '<rect x="%d" y="%d" width="%d" height="36" fill="%s" %s/>' % (LEFT - 10, TOP + 40, RIGHT - LEFT + 20, S("mint"), L) + clock + shelf,
            beside(treatment, False) + rug)


def treatment():
    tiles = "".join('<rect x="%d" y="%d" width="64" height="50" fill="%s"/>' % (x, y, S("cream"))
                    for y in range(840, BOTTOM, 50) for x in range((y // 50) % 2 * 64, 768, 128))
    return ('<rect width="768" height="1024" fill="%s"/>' % B("mint")
            + stripes(0, 700)
            + '<rect x="-10" y="690" width="788" height="150" fill="%s" %s/>' % (B("sky"), L)
            + '<rect x="-10" y="690" width="788" height="22" fill="%s" %s/>' % (S("sky"), L)
            + '<rect x="-10" y="840" width="788" height="%d" fill="%s" %s/>' % (BOTTOM + 20 - 840, B("cream"), L) + tiles
            + '<rect x="-10" y="840" width="788" height="%d" fill="none" %s/>' % (BOTTOM + 20 - 840, L)
            # a window with a sunny sky, top centre, behind the patient's hair
            + '<g transform="translate(384 150)"><rect x="-150" y="-100" width="300" height="200" rx="24" fill="%s" %s/>'
              '%s<path d="M0 -100 V100 M-150 0 H150" %s/>'
              '<rect x="-150" y="-100" width="300" height="200" rx="24" fill="none" stroke="#FFFFFF" stroke-width="14"/>'
              '<rect x="-157" y="-107" width="314" height="214" rx="28" fill="none" %s/></g>'
              % (B("sky"), L, cloud(-50, -30, 0.6) + cloud(80, 50, 0.45), L, L))


def veil():
    return '<rect x="%d" y="%d" width="%d" height="%d" fill="%s" opacity="0.55"/>' % (
        LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP, svgkit.OUTLINE)


def nothing():
    return "", ""


# Standard name, tall name, the box's drawing and its bleed.
SCENES = [
    ("bg", "bg_iphone5", main_menu, main_menu_bleed),
    ("injuryselection_Bg", "baground-iphone", selection, selection_bleed),
    ("baground-ipad", "baground-ipad_iphonebg", treatment, treatment_bleed),
    ("bandaid_bg", "bandaid_bg_iphone5", veil, nothing),
]


def standard(draw, bleed):
    # What the box's drawing covers goes first, so the box is drawn exactly as it was without any
    # bleed; what lies on its shapes past the box's edge goes last, and never reaches inside it.
    behind, in_front = bleed()
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="%d %d %d %d">\n'
            "%s%s%s\n</svg>\n" % (RIGHT - LEFT, BOTTOM - TOP, LEFT, TOP, RIGHT - LEFT, BOTTOM - TOP, behind, draw(),
                                   in_front))


def tall(draw):
    inner = '<svg width="320" height="568" viewBox="0 0 768 1024" preserveAspectRatio="xMidYMid slice">%s</svg>' % draw()
    return svgkit.document(320, 568, inner)


def main():
    outputs = {}
    for std, tl, draw, bleed in SCENES:
        outputs[std + ".png"] = lambda draw=draw, bleed=bleed: standard(draw, bleed)
        outputs[tl + ".png"] = lambda draw=draw: tall(draw)
    svgkit.run(lambda: outputs)


if __name__ == "__main__":
    main()
