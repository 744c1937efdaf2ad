#!/usr/bin/env python3
"""The lamp's colour overlay, from one list of colours so its pictures always agree:
- "01.png".."09.png", the nine light colours: soft round glows that the lamp's particles and the
  overlay's particles take as texture;
- "light_board.png", the overlay's board: a dark light box with the nine colours as glowing
  lights, in the order and at the places of the colour buttons;
- "light_btn.png", the colour button that sits on each light: a pressable cream ring around a
  clear glass, so the light under it shows through in its full colour (one picture serves all
  nine buttons)."""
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
L = svgkit.LINE


def lighter(colour, amount):
    """colour mixed with white by amount (0..1)."""
    rgb = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(v + (255 - v) * amount) for v in rgb)


def glow(colour):
    """A light's glow; its core only a little paler than the colour, so that glows laid over the
    overlay's lights (and the lamp's beam) keep the colour rather than turning white."""
    c = SIZE / 2
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %d %d">\n'
        '<defs><radialGradient id="g" cx="50%%" cy="50%%" r="50%%">'
        '<stop offset="0" stop-color="%s" stop-opacity="1"/>'
        '<stop offset="0.25" stop-color="%s" stop-opacity="1"/>'
        '<stop offset="0.6" stop-color="%s" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0"/>'
        "</radialGradient></defs>\n"
        '<circle cx="%g" cy="%g" r="%g" fill="url(#g)"/>\n</svg>\n'
        % (SIZE, SIZE, SIZE, SIZE, lighter(colour, 0.45), colour, colour, colour, c, c, c)
    )


# Light centres in the board picture: the colour buttons' grid, the board centred at (384, 512).
SOCKETS = [(x, y) for y in (242, 492, 742) for x in (106, 306, 506)]
LIGHT_R = 76  # wider than the button's ring (62 points across at its scale): the colour rings it
BOX = (22, 128, 570, 704)  # the dark box behind the lights: x, y, width, height
BOX_FILL = "#4A3A63"  # a night plum, so every light, the warm white too, stands out


def light(x, y, colour, k):
    """One light: a soft halo on the dark box, then the full-colour disc with a bright centre."""
    return (
        '<circle cx="%d" cy="%d" r="%d" fill="url(#halo%d)"/>'
        '<circle cx="%d" cy="%d" r="%d" fill="%s" %s/>'
        '<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF" opacity="0.6"/>'
        % (x, y, LIGHT_R + 22, k, x, y, LIGHT_R, colour, L, x - 22, y - 22, 12)
    )


def halo(k, colour):
    return (
        '<radialGradient id="halo%d"><stop offset="0.7" stop-color="%s" stop-opacity="0.7"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (k, colour, colour)
    )


def light_board():
    """A lavender frame round a dark box; three little lights on the frame's top say "lights"
    without a word. The buttons' grid sits a little left of the board's middle, so the box does."""
    parts = [
        '<rect x="10" y="20" width="620" height="832" rx="48" fill="%s" %s/>' % (svgkit.shade("lavender"), L),
        '<rect x="10" y="10" width="620" height="828" rx="48" fill="%s" %s/>' % (svgkit.base("lavender"), L),
        svgkit.highlight(84, 44, 44, 12, -8),
        '<rect x="%d" y="%d" width="%d" height="%d" rx="36" fill="%s" %s/>' % (BOX + (BOX_FILL, L)),
    ]
    for k, cx in enumerate((250, 320, 390)):
        parts.append('<circle cx="%d" cy="70" r="22" fill="%s" %s/>' % (cx, COLOURS[(1, 4, 6)[k]], L))
        parts.append('<circle cx="%d" cy="63" r="7" fill="#FFFFFF" opacity="0.7"/>' % (cx - 6))
    parts.append('<g clip-path="url(#box)">')
    for k, ((x, y), colour) in enumerate(zip(SOCKETS, COLOURS)):
        parts.append(light(x, y, colour, k))
    parts.append("</g>")
    defs = "".join(halo(k, colour) for k, colour in enumerate(COLOURS))
    defs += '<clipPath id="box"><rect x="%d" y="%d" width="%d" height="%d" rx="36"/></clipPath>' % BOX
    return svgkit.document(640, 860, "\n".join(parts), defs)


def light_button():
    """A cream ring with a darker lip below it and clear glass in the middle: even-odd paths
    leave the middle open so the light shows through."""
    c, outer, hole, lip = 120, 100, 78, 10

    def ring(cy, r_out, r_in):
        return ('M %g %g a %g %g 0 1 0 %g 0 a %g %g 0 1 0 %g 0 Z M %g %g a %g %g 0 1 0 %g 0 a %g %g 0 1 0 %g 0 Z'
                % (c - r_out, cy, r_out, r_out, 2 * r_out, r_out, r_out, -2 * r_out,
                   c - r_in, cy, r_in, r_in, 2 * r_in, r_in, r_in, -2 * r_in))

    face_y = c - lip / 2
    parts = [
        '<path d="%s" fill-rule="evenodd" fill="%s" %s/>' % (ring(face_y + lip, outer, hole), svgkit.shade("cream"), L),
        '<path d="%s" fill-rule="evenodd" fill="%s" %s/>' % (ring(face_y, outer, hole), svgkit.base("cream"), L),
        # the glass: a faint sheen and one bright glint at the top left
        '<circle cx="%g" cy="%g" r="%g" fill="#FFFFFF" opacity="0.08"/>' % (c, face_y, hole - 3),
        '<path d="M %g %g A %g %g 0 0 1 %g %g" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" '
        'opacity="0.8"/>' % (c - 54, face_y - 12, 56, 56, c - 12, face_y - 54),
        svgkit.highlight(c - 56, face_y - 66, 22, 9, -40),
    ]
    return svgkit.document(240, 240, "\n".join(parts))


def names():
    return ["%02d.png" % (i + 1) for i in range(len(COLOURS))] + ["light_board.png", "light_btn.png"]


def main():
    pictures = {name: (lambda colour=colour: glow(colour)) for name, colour in zip(names(), COLOURS)}
    pictures["light_board.png"] = light_board
    pictures["light_btn.png"] = light_button
    svgkit.run(lambda: pictures)


if __name__ == "__main__":
    main()
