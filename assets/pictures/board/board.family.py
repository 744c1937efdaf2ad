#!/usr/bin/env python3
"""The injury board: the full board with the fourteen treatments drawn at the tick positions,
and the small board that opens it. The tick places follow the board's layout: column i div 5,
row i mod 5, at design x 107, 305, 502 and y 723, 597, 471, 346, 220 with the board centred at
(384, 512)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import icons  # noqa: E402
import svgkit  # noqa: E402

L = svgkit.LINE
BW, BH = 700, 900
COLUMNS = (107, 305, 502)
ROWS = (723, 597, 471, 346, 220)
# Each cell is tinted by the phase its treatment belongs to (index 13 is phase 5's medicine).
PHASE_COLOURS = ["sky"] * 5 + ["pink"] * 4 + ["orange"] * 4 + ["lavender"]


def to_board(x, y):
    """Design point -> pixel in the board picture (board centre at design (384, 512))."""
    return x - 384 + BW / 2, BH / 2 - (y - 512)


def tick_place(i):
    return to_board(COLUMNS[i // 5], ROWS[i % 5])


def full_board():
    parts = [
        '<rect x="10" y="20" width="680" height="872" rx="44" fill="%s" %s/>' % (svgkit.shade("wood"), L),
        '<rect x="10" y="10" width="680" height="868" rx="44" fill="%s" %s/>' % (svgkit.base("wood"), L),
        '<rect x="24" y="166" width="652" height="694" rx="28" fill="%s" %s/>' % (svgkit.base("cream"), L),
        svgkit.highlight(90, 40, 46, 12, -8),
        # header: a paper label (the close button sits at its right end) that says "treatments
        # done" without words: a doctor's cross, a heart and a tick
        '<rect x="90" y="44" width="470" height="96" rx="30" fill="#FFFFFF" %s/>' % L,
        '<path d="M%g 70 h20 v18 h18 v20 h-18 v18 h-20 v-18 h-18 v-20 h18 Z" fill="%s" %s/>'
        % (235 - 10, svgkit.base("coral"), L),
        '<path d="M325 118 C290 96 292 70 310 68 C318 67 324 72 325 78 C326 72 332 67 340 68 C358 70 360 96 325 118 Z" '
        'fill="%s" %s/>' % (svgkit.base("pink"), L),
        '<circle cx="415" cy="92" r="26" fill="%s" %s/>' % (svgkit.base("mint"), L),
        '<path d="M403 92 l9 9 l16 -18" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" '
        'stroke-linejoin="round"/>',
    ]
    for i, tool in enumerate(icons.BOARD):
        x, y = tick_place(i)
        parts.append('<rect x="%g" y="%g" width="186" height="104" rx="52" fill="%s" opacity="0.45"/>'
                     % (x - 46, y - 52, svgkit.base(PHASE_COLOURS[i])))
        parts.append('<circle cx="%g" cy="%g" r="36" fill="#FFFFFF" %s/>' % (x, y, L))
        parts.append('<circle cx="%g" cy="%g" r="24" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="6 8" '
                     'stroke-linecap="round"/>' % (x, y, svgkit.shade("white")))
        parts.append(icons.icon(tool, x + 92, y, 88))
    return svgkit.document(BW, BH, "\n".join(parts))


def small_board():
    parts = [
        '<rect x="10" y="34" width="150" height="160" rx="24" fill="%s" %s/>' % (svgkit.shade("wood"), L),
        '<rect x="10" y="28" width="150" height="160" rx="24" fill="%s" %s/>' % (svgkit.base("wood"), L),
        '<rect x="26" y="46" width="118" height="126" rx="14" fill="%s" %s/>' % (svgkit.base("cream"), L),
        '<rect x="55" y="10" width="60" height="34" rx="12" fill="%s" %s/>' % (svgkit.base("steel"), L),
        svgkit.highlight(36, 38, 14, 5, -8),
    ]
    for k, y in enumerate((74, 108, 142)):
        parts.append('<circle cx="50" cy="%d" r="11" fill="#FFFFFF" %s/>' % (y, L.replace('width="6"', 'width="4"')))
        parts.append('<rect x="70" y="%d" width="58" height="10" rx="5" fill="%s"/>' % (y - 5, svgkit.shade("cream")))
        if k < 2:
            parts.append('<path d="M43 %d l6 6 l11 -13" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" '
                         'stroke-linejoin="round"/>' % (y, svgkit.shade("mint")))
    return svgkit.document(170, 200, "\n".join(parts))


OUTPUTS = [("playarea_injury_complete_board.png", full_board), ("playarea_injury_complete_smallboard.png", small_board)]


def main():
    svgkit.run(lambda: dict(OUTPUTS))


if __name__ == "__main__":
    main()
