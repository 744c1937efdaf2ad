#!/usr/bin/env python3
"""Draws the desktop grown-ups' corner's pictures from the web page's own art, so that both
corners look alike from one drawing: the padlock of the page's corner door and the icons of the
corner's headings (in the order the page shows them), rendered to PNG with rsvg-convert and
written into a C++ source as bytes.

usage: corner_art.py INDEX_HTML RSVG_CONVERT OUT_CPP
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path

INK = "#3B2A4A"
ICONS = ["Paintings", "Sound", "Music", "Effects", "Usage", "Fresh"]  # as the page shows them
ICON_SIZE = 28
# The door's ring has a radius of 21 of its 48 units; the desktop's ring is 80 pixels.
PADLOCK_SIZE = round(48 * 80 / 21)


def fail(message):
    sys.exit(f"corner_art.py: {message}")


def door_svg(page):
    found = re.search(r'<button id="corner-door".*?(<svg viewBox="0 0 48 48".*?</svg>)', page, re.S)
    if not found:
        fail("no corner door picture in the page")
    # The ring and its track are drawn by the corner itself, as they fill while held.
    svg = re.sub(r'<circle class="(track|ring)"[^>]*/>', "", found.group(1))
    return svg.replace('<svg viewBox="0 0 48 48"', '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48"', 1)


def icon_svgs(page):
    icons = re.findall(r'<svg class="icon" viewBox="0 0 24 24"[^>]*>.*?</svg>', page, re.S)
    if len(icons) != len(ICONS):
        fail(f"the page has {len(icons)} corner icons, {len(ICONS)} expected")
    return [i.replace('<svg class="icon"', '<svg xmlns="http://www.w3.org/2000/svg"', 1).replace("currentColor", INK)
            for i in icons]


def render(rsvg, svg, size, folder):
    source = Path(folder) / "picture.svg"
    png = Path(folder) / "picture.png"
    source.write_text(svg)
    subprocess.run([rsvg, "-w", str(size), "-h", str(size), "-o", str(png), str(source)], check=True)
    return png.read_bytes()


def as_array(name, data):
    rows = [", ".join(str(b) for b in data[i:i + 24]) for i in range(0, len(data), 24)]
    return f"const unsigned char k{name}[] = {{\n    " + ",\n    ".join(rows) + "};\n"


def main():
    if len(sys.argv) != 4:
        fail("usage: corner_art.py INDEX_HTML RSVG_CONVERT OUT_CPP")
    page = Path(sys.argv[1]).read_text()
    pictures = [("Padlock", door_svg(page), PADLOCK_SIZE)]
    pictures += [(name, svg, ICON_SIZE) for name, svg in zip(ICONS, icon_svgs(page))]
    with tempfile.TemporaryDirectory() as folder:
        arrays = [as_array(name, render(sys.argv[2], svg, size, folder)) for name, svg, size in pictures]
    cases = "".join(f"    case CornerPicture::{name}:\n        return {{k{name}, sizeof k{name}}};\n"
                    for name, _, _ in pictures)
    Path(sys.argv[3]).write_text(
        "// Made by hosts/desktop/art/corner_art.py from web/index.html; not to be edited.\n"
        '#include "hosts/desktop/CornerArt.h"\n\nnamespace host\n{\n\nnamespace\n{\n\n' + "\n".join(arrays) +
        "\n} // namespace\n\nCornerArt cornerArt(CornerPicture which)\n{\n    switch (which)\n    {\n" + cases +
        "    }\n    return {nullptr, 0};\n}\n\n} // namespace host\n")


main()
