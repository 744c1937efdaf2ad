#!/usr/bin/env python3
"""Every round button of the menus, the settings panel, the board and the light switch, from one
shape (svgkit.round_button) so they press alike: (name, size, colour, symbol)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

BUTTONS = [
    ("play.png", 260, "mint", "play"),
    ("more.png", 150, "lavender", "more"),
    ("sound-on_main.png", 150, "orange", "sound_on"),
    ("sound-off_main.png", 150, "orange", "sound_off"),
    ("settings.png", 150, "sky", "gear"),
    ("home.png", 150, "coral", "home"),
    ("menu.png", 150, "lavender", "menu"),
    ("sound-on.png", 150, "orange", "sound_on"),
    ("sound-off.png", 150, "orange", "sound_off"),
    ("next.png", 150, "mint", "next"),
    ("share.png", 150, "sky", "share"),
    ("playarea_injury_complete_close.png", 110, "coral", "close"),
    ("back.png", 110, "sun", "back"),
    ("playarea_light_btn_Off.png", 76, "steel", "power_off"),
    ("playarea_light_btn_On.png", 76, "sun", "power_on"),
]
# The light switch's button sits at the top right of a larger, clear picture: a finger-sized box
# that reaches out below and left of the button, away from the lamp it stands on (the scene puts
# the picture's anchor on the button's centre).
SWITCH_BOX = 100


def symbol(kind, w):
    """White symbols in a 100 x 100 box; w is the outline width in that box."""
    line = 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (svgkit.OUTLINE, w)
    white = 'fill="#FFFFFF" ' + line
    thick = 'fill="none" stroke="#FFFFFF" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"'
    if kind == "play":
        return '<path d="M34 18 L84 50 L34 82 Z" %s/>' % white
    if kind == "more":
        return "".join('<rect x="%d" y="%d" width="34" height="34" rx="9" %s/>' % (x, y, white)
                       for x, y in ((12, 12), (54, 12), (12, 54), (54, 54)))
    if kind in ("sound_on", "sound_off"):
        speaker = '<path d="M10 38 H28 L52 16 V84 L28 62 H10 Z" %s/>' % white
        if kind == "sound_on":
            waves = "".join(
                '<path d="%s" %s/><path d="%s" %s/>' % (d, 'fill="none" ' + line.replace('width="%g"' % w, 'width="%g"' % (w + 12)),
                                                       d, thick % 12)
                for d in ("M64 36 Q72 50 64 64", "M76 24 Q92 50 76 76"))
            return speaker + waves
        cross = "M66 36 L90 64 M90 36 L66 64"
        return speaker + '<path d="%s" fill="none" %s/><path d="%s" %s/>' % (
            cross, line.replace('width="%g"' % w, 'width="%g"' % (w + 12)), cross, thick % 12)
    if kind == "gear":
        # The outline of the whole gear is the union drawn wide underneath, the white on top, so
        # the teeth join the wheel without seams.
        shapes = "".join('<rect x="40" y="6" width="20" height="26" rx="5" transform="rotate(%d 50 50)"/>' % a
                         for a in range(0, 360, 45)) + '<circle cx="50" cy="50" r="31"/>'
        under = '<g fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round">%s</g>' % (
            svgkit.OUTLINE, svgkit.OUTLINE, 2 * w, shapes)
        over = '<g fill="#FFFFFF">%s</g>' % shapes
        return under + over + '<circle cx="50" cy="50" r="12" fill="%s" %s/>' % (svgkit.base("sky"), line)
    if kind == "home":
        return ('<path d="M50 10 L92 48 H80 V88 H20 V48 H8 Z" %s/>'
                '<rect x="40" y="58" width="20" height="30" rx="5" fill="%s" %s/>' % (white, svgkit.base("coral"), line))
    if kind == "menu":
        return "".join('<rect x="10" y="%d" width="80" height="20" rx="10" %s/>' % (y, white) for y in (12, 40, 68))
    if kind == "next":
        return '<path d="M12 38 H50 V14 L90 50 L50 86 V62 H12 Z" %s/>' % white
    if kind == "back":
        return '<path d="M88 38 H50 V14 L10 50 L50 86 V62 H88 Z" %s/>' % white
    if kind == "share":
        dots = "".join('<circle cx="%d" cy="%d" r="14" %s/>' % (x, y, white) for x, y in ((26, 50), (74, 20), (74, 80)))
        links = '<path d="M26 50 L74 20 M26 50 L74 80" fill="none" %s/>' % line.replace('width="%g"' % w, 'width="%g"' % (w + 8))
        inner = '<path d="M26 50 L74 20 M26 50 L74 80" %s/>' % (thick % 8)
        return links + inner + dots
    if kind == "close":
        d = "M22 22 L78 78 M78 22 L22 78"
        return '<path d="%s" fill="none" %s/><path d="%s" %s/>' % (
            d, line.replace('width="%g"' % w, 'width="%g"' % (w + 18)), d, thick % 18)
    if kind in ("power_off", "power_on"):
        colour = "#FFFFFF" if kind == "power_on" else svgkit.shade("steel")
        arc = "M30 34 A28 28 0 1 0 70 34"
        stem = "M50 12 V48"
        return "".join('<path d="%s" fill="none" %s/><path d="%s" fill="none" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % (
            d, line.replace('width="%g"' % w, 'width="%g"' % (w + 12)), d, colour) for d in (arc, stem))
    raise ValueError(kind)


def button(size, colour, kind):
    k = size * 0.58 / 100.0
    w = svgkit.STROKE / k
    if size < 100:
        w = w * 0.6  # tiny buttons keep their symbol readable with a finer inner line
    face = svgkit.round_button(size, colour, symbol(kind, w))
    if kind in ("power_off", "power_on"):
        return svgkit.document(SWITCH_BOX, SWITCH_BOX,
                               '<g transform="translate(%g 0)">%s</g>' % (SWITCH_BOX - size, face))
    return svgkit.document(size, size, face)


def main():
    svgkit.run(lambda: {name: (lambda b=(size, colour, kind): button(*b)) for name, size, colour, kind in BUTTONS})


if __name__ == "__main__":
    main()
