#!/usr/bin/env python3
"""The nine light colours "01.png".."09.png": soft round glows that the lamp's particles and the
colour overlay's particles take as texture. One source so the nine stay alike but for the hue."""
import os
import sys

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


def names():
    return ["%02d.png" % (i + 1) for i in range(len(COLOURS))]


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(names()))
        return
    outdir = sys.argv[1]
    for name, colour in zip(names(), COLOURS):
        with open(os.path.join(outdir, name[:-4] + ".svg"), "w", encoding="utf-8") as f:
            f.write(glow(colour))
        print(name)


if __name__ == "__main__":
    main()
