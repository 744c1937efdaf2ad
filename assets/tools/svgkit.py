"""Shared drawing vocabulary for the picture families: the palette, the one outline, and the
house shapes (pressable round buttons, highlights, shade shapes), so every family looks alike."""
import os
import sys

OUTLINE = "#3B2A4A"
STROKE = 6

PALETTE = {
    "sky": ("#7FD3F7", "#4FB3E0"),
    "mint": ("#8FE3B0", "#5CC48A"),
    "sun": ("#FFD54A", "#F2B322"),
    "coral": ("#FF7F6E", "#E85A4C"),
    "pink": ("#FF9EC4", "#E874A2"),
    "lavender": ("#B79CFF", "#8F72E8"),
    "orange": ("#FFA94D", "#EE8526"),
    "cream": ("#FFF4DC", "#F0DDB4"),
    "white": ("#FFFFFF", "#DDE6F0"),
    "skin": ("#FFD3B0", "#F2B38A"),
    "wood": ("#D9A066", "#B57A45"),
    "steel": ("#C9D6E3", "#97A9BC"),
}

LINE = 'stroke="%s" stroke-width="%d" stroke-linejoin="round" stroke-linecap="round"' % (OUTLINE, STROKE)


def base(name):
    return PALETTE[name][0]


def shade(name):
    return PALETTE[name][1]


def document(width, height, body, defs=""):
    """A complete SVG whose pixel size is its width and height."""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="0 0 %d %d">\n'
        "<defs>%s</defs>\n%s\n</svg>\n" % (width, height, width, height, defs, body)
    )


def framed(x, y, w, h, body, defs=""):
    """An SVG showing the w x h frame at (x, y) of a drawing made in a larger space (a sheet's
    design coordinates), at one pixel a unit."""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" viewBox="%g %g %d %d">\n'
        "<defs>%s</defs>\n%s\n</svg>\n" % (w, h, x, y, w, h, defs, body)
    )


def centred(centre, size, body, defs=""):
    """framed() for a frame of `size` centred on `centre`, the point a scene places the picture at."""
    w, h = size
    return framed(centre[0] - w / 2.0, centre[1] - h / 2.0, w, h, body, defs)


def highlight(cx, cy, rx, ry, angle=-30):
    """The one white highlight of a form, at its top left."""
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#FFFFFF" opacity="0.55" transform="rotate(%g %g %g)"/>' % (
        cx, cy, rx, ry, angle, cx, cy)


def round_button(size, colour, symbol, pressed=False):
    """A round pressable button: a darker lip below, a base face, a shade crescent at the bottom
    right and a highlight at the top left. `symbol` is SVG drawn in a 100 x 100 box centred on
    the face. Pressed: the face sits down on the lip and is darker."""
    c = size / 2.0
    r = size / 2.0 - STROKE - 4
    lip = size * 0.06
    face_y = c - lip / 2 + (lip if pressed else 0)
    face = shade(colour) if pressed else base(colour)
    parts = [
        '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (c, c + lip / 2, r, shade(colour), LINE),
        '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, face_y, r, shade(colour)),
    ]
    if not pressed:
        # the face in its base colour, nudged to the top left, leaves a shade crescent at the
        # bottom right; the outline drawn after it hides the seam
        parts.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c - r * 0.06, face_y - r * 0.06, r * 0.92, face))
    parts.append('<circle cx="%g" cy="%g" r="%g" fill="none" %s/>' % (c, face_y, r, LINE))
    if not pressed:
        parts.append(highlight(c - r * 0.42, face_y - r * 0.5, r * 0.28, r * 0.14))
    k = size * 0.58 / 100.0
    parts.append('<g transform="translate(%g %g) scale(%g) translate(-50 -50)">%s</g>' % (c, face_y, k, symbol))
    return "\n".join(parts)


def run(pictures):
    """The family command line of the asset pipeline: "--list" prints the names, OUTDIR writes one
    SVG per picture. `pictures` returns {name.png: svg}; an svg may be given as a function that
    draws it, so that listing the names stays quick."""
    if sys.argv[1:] == ["--list"]:
        print("\n".join(pictures()))
        return
    for name, svg in pictures().items():
        with open(os.path.join(sys.argv[1], name[:-4] + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg() if callable(svg) else svg)
        print(name)
