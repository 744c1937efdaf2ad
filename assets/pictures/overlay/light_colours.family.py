#!/usr/bin/env python3
"""The nine light colours "01.png".."09.png": soft round glows that the lamp's particles and the
colour overlay's particles take as texture; and the overlay's board "board.png", whose nine
sockets are tinted with the same colours in the same order. One source so they always agree."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

COLOURS = [
    "#FFF3B0",  # 1 warm white
    "#FFD54A",  # 2 sunny yellow (the lamp's first light)
    "#FFA94D",  # 3 orange
    "#FF7F6E",  # 4 coral red
    "#FF9EC4",  # 5 pink
    "#B79CFF",  # 6 lavender
    "#7FD3F7",  # 7 sky blue
    "#8FE3B0",  # 8 mint green
    "#C8F56A",  # 9 lime
]
SIZE = 64


def glow(colour):
    c = SIZE / 2
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %d %d">\n'
        '<defs><radialGradient id="g" cx="50%%" cy="50%%" r="50%%">'
        '<stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="0.25" stop-color="%s" stop-opacity="1"/>'
        '<stop offset="0.6" stop-color="%s" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0"/>'
        "</radialGradient></defs>\n"
        '<circle cx="%g" cy="%g" r="%g" fill="url(#g)"/>\n</svg>\n'
        % (SIZE, SIZE, SIZE, SIZE, colour, colour, colour, c, c, c)
    )


# Socket centres in the board picture: the colour buttons' grid, the board centred at (384, 512).
SOCKETS = [(x, y) for y in (242, 492, 742) for x in (106, 306, 506)]


def board():
    sockets = "".join(
        '<circle cx="%d" cy="%d" r="84" fill="%s" stroke="#3B2A4A" stroke-width="6"/>'
        '<circle cx="%d" cy="%d" r="84" fill="#FFFFFF" opacity="0.35"/>' % (x, y, c, x, y)
        for (x, y), c in zip(SOCKETS, COLOURS))
    return BOARD % sockets


BOARD = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="640px" height="860px" viewBox="0 0 640 860">
  <rect x="10" y="20" width="620" height="832" rx="48" fill="#8F72E8" stroke="#3B2A4A" stroke-width="6"/>
  <rect x="10" y="10" width="620" height="828" rx="48" fill="#B79CFF" stroke="#3B2A4A" stroke-width="6"/>
  <rect x="30" y="134" width="580" height="684" rx="34" fill="#FFF4DC" stroke="#3B2A4A" stroke-width="6"/>
  <ellipse cx="80" cy="40" rx="42" ry="11" fill="#FFFFFF" opacity="0.55" transform="rotate(-8 80 40)"/>
  <rect x="96" y="30" width="420" height="86" rx="30" fill="#FFFFFF" stroke="#3B2A4A" stroke-width="6"/>
  <text x="306" y="91" text-anchor="middle" font-family="Comic Neue" font-weight="bold" font-size="50" fill="#FFD54A"
        stroke="#3B2A4A" stroke-width="10" paint-order="stroke" stroke-linejoin="round">Lamp Colours</text>
  %s
</svg>
"""


def names():
    return ["%02d.png" % (i + 1) for i in range(len(COLOURS))]


def main():
    pictures = {name: (lambda colour=colour: glow(colour)) for name, colour in zip(names(), COLOURS)}
    pictures["board.png"] = board
    svgkit.run(lambda: pictures)


if __name__ == "__main__":
    main()
