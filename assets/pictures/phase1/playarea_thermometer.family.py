#!/usr/bin/env python3
"""The thermometer tool: the thermometer itself ("playarea_thermometer_move.png", held at anchor
(0.5, 0.2) on its handle, tip up, turned so the tip points into the patient's mouth), its
see-through ghost that marks where it goes ("playarea_thermometer_indicate.png"), the display
card ("playarea_thermometer_display.png") and one red step of the growing line on it
("playarea_thermometer_part1.png").

The six steps are placed by the game at fixed points that climb the card diagonally, 9 right and
11 up from one to the next; the card's tube follows that same line, so the steps fill it."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

INK = svgkit.OUTLINE
LINE = svgkit.LINE

# The thermometer, 80 x 330, tip at the top.
BODY = ("M 30 30 Q 30 8 40 8 Q 50 8 50 30 L 50 58 L 58 66 Q 62 70 62 78 L 62 298 Q 62 320 40 320 "
        "Q 18 320 18 298 L 18 78 Q 18 70 22 66 L 30 58 Z")

# The display card, 200 x 170, placed at design (632, 124): its top-left corner is design (532, 209).
CARD_ORIGIN = (532.0, 209.0)
STEPS = [(629, 121), (638, 132), (647, 143), (655, 154), (664, 165), (672, 176)]
DIRECTION = (43.0 / math.hypot(43, 55), -55.0 / math.hypot(43, 55))  # up the card, in picture axes
ANGLE = math.degrees(math.atan2(DIRECTION[1], DIRECTION[0]))  # about -52


def on_card(point):
    return point[0] - CARD_ORIGIN[0], CARD_ORIGIN[1] - point[1]


def along(point, distance):
    return point[0] + DIRECTION[0] * distance, point[1] + DIRECTION[1] * distance


def thermometer():
    ticks = "".join('<path d="M 49 %d H 55"/>' % y for y in range(88, 190, 16))
    body = "\n".join([
        '<clipPath id="b"><path d="%s"/></clipPath>' % BODY,
        '<g clip-path="url(#b)">',
        '<rect width="80" height="330" fill="%s"/>' % svgkit.base("white"),
        '<rect y="0" width="80" height="62" fill="%s"/>' % svgkit.base("steel"),
        '<rect y="200" width="80" height="130" fill="%s"/>' % svgkit.base("sky"),
        '<rect x="53" y="0" width="26" height="330" fill="%s" opacity="0.9"/>' % svgkit.shade("white"),
        '<rect x="53" y="200" width="26" height="130" fill="%s"/>' % svgkit.shade("sky"),
        '<rect x="44" y="0" width="26" height="62" fill="%s"/>' % svgkit.shade("steel"),
        "</g>",
        '<path d="M 18 200 H 62" fill="none" %s/>' % LINE,
        '<rect x="34" y="40" width="12" height="132" rx="6" fill="%s"/>' % svgkit.base("coral"),
        '<g fill="none" stroke="%s" stroke-width="4" stroke-linecap="round">%s</g>' % (INK, ticks),
        '<path d="%s" fill="none" %s/>' % (BODY, LINE),
        '<circle cx="40" cy="262" r="11" fill="%s" %s/>' % (svgkit.base("sun"), LINE),
        svgkit.highlight(26, 110, 3.5, 26, 0),
        svgkit.highlight(36, 256, 4, 2.5, -30),
    ])
    return svgkit.document(80, 330, body)


def ghost():
    body = ('<path d="%s" fill="#FFFFFF" fill-opacity="0.55" stroke="%s" stroke-width="6" '
            'stroke-linejoin="round" stroke-dasharray="14 10"/>' % (BODY, INK))
    return svgkit.document(80, 330, body)


def display():
    first, last = on_card(STEPS[0]), on_card(STEPS[-1])
    bulb = along(first, -26)
    end = along(last, 12)
    tube = "M %g %g L %g %g" % (bulb[0], bulb[1], end[0], end[1])
    normal = (-DIRECTION[1], DIRECTION[0])
    ticks = []
    for step in STEPS:
        p = on_card(step)
        a = (p[0] + normal[0] * 19, p[1] + normal[1] * 19)
        b = (p[0] + normal[0] * 27, p[1] + normal[1] * 27)
        ticks.append("M %.1f %.1f L %.1f %.1f" % (a + b))
    neck = along(first, -8)
    sun = "".join('<path d="M %.1f %.1f L %.1f %.1f"/>' % (
        150 + 17 * math.cos(a), 126 + 17 * math.sin(a), 150 + 24 * math.cos(a), 126 + 24 * math.sin(a))
        for a in [i * math.pi / 4 for i in range(8)])
    body = "\n".join([
        '<rect x="6" y="6" width="188" height="158" rx="30" fill="%s"/>' % svgkit.shade("cream"),
        '<rect x="6" y="6" width="178" height="148" rx="28" fill="%s"/>' % svgkit.base("cream"),
        '<rect x="6" y="6" width="188" height="158" rx="30" fill="none" %s/>' % LINE,
        svgkit.highlight(34, 30, 14, 6, -35),
        '<g fill="none" stroke="%s" stroke-width="4" stroke-linecap="round">%s</g>' % (
            INK, "".join('<path d="%s"/>' % t for t in ticks)),
        '<path d="%s" fill="none" stroke="%s" stroke-width="34" stroke-linecap="round"/>' % (tube, INK),
        '<circle cx="%g" cy="%g" r="21" fill="%s"/>' % (bulb[0], bulb[1], INK),
        '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="22" stroke-linecap="round"/>' % tube,
        '<circle cx="%g" cy="%g" r="15" fill="%s"/>' % (bulb[0], bulb[1], svgkit.base("coral")),
        '<path d="M %g %g L %g %g" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % (
            bulb[0], bulb[1], neck[0], neck[1], svgkit.base("coral")),
        svgkit.highlight(bulb[0] - 5, bulb[1] - 6, 5, 3, -35),
        '<g stroke="%s" stroke-width="4" stroke-linecap="round">%s</g>' % (svgkit.shade("sun"), sun),
        '<circle cx="150" cy="126" r="13" fill="%s" %s/>' % (svgkit.base("sun"), LINE),
    ])
    return svgkit.document(200, 170, body)


def step():
    body = ('<g transform="translate(12 12) rotate(%.1f)"><rect x="-10" y="-6" width="20" height="12" rx="6" fill="%s"/>'
            '<rect x="-6" y="-4" width="10" height="3" rx="1.5" fill="#FFFFFF" opacity="0.55"/></g>'
            % (ANGLE, svgkit.base("coral")))
    return svgkit.document(24, 24, body)


def pictures():
    return {
        "playarea_thermometer_move.png": thermometer(),
        "playarea_thermometer_indicate.png": ghost(),
        "playarea_thermometer_display.png": display(),
        "playarea_thermometer_part1.png": step(),
    }


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
