#!/usr/bin/env python3
"""Where the shock machine's paddles go, "char_01_shock-indicator.png" to "char_04_shock-indicator.png"
(by the patient number), shown while a paddle is out: two glowing dashed rings on the sides of
the patient's head, each with a small bolt, and an arrow pointing into each. The picture is
centred at design (385, 491); the rings sit on the paddles' target points, design (183, 647)
and (584, 664), which are (48, 69) and (449, 52) here. Every patient's head is the same shape at
the same place, so one drawing serves all four.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import patients  # noqa: E402
import svgkit  # noqa: E402

SVG = """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="500px" height="450px" viewBox="0 0 500 450">
  <defs>
    <radialGradient id="glow" cx="50%" cy="50%" r="50%">
      <stop offset="0.4" stop-color="#FFD54A" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#FFD54A" stop-opacity="0"/>
    </radialGradient>
    <g id="ring">
      <circle r="46" fill="url(#glow)"/>
      <circle r="36" fill="none" stroke="#3B2A4A" stroke-width="16" stroke-dasharray="16 14" stroke-linecap="round"/>
      <circle r="36" fill="none" stroke="#FFD54A" stroke-width="6" stroke-dasharray="16 14" stroke-linecap="round"/>
      <path d="M 4 -20 L -10 3 H 1 L -5 20 L 11 -4 H 0 Z" fill="#FFD54A" stroke="#3B2A4A" stroke-width="4" stroke-linejoin="round"/>
    </g>
    <g id="arrow">
      <path d="M 0 0 C -5 -18 -5 -34 0 -50" fill="none" stroke="#3B2A4A" stroke-width="20" stroke-linecap="round"/>
      <path d="M 0 0 C -5 -18 -5 -34 0 -50" fill="none" stroke="#FFD54A" stroke-width="8" stroke-linecap="round"/>
      <path d="M -18 -48 L 0 -74 L 18 -48 Z" fill="#FFD54A" stroke="#3B2A4A" stroke-width="6" stroke-linejoin="round"/>
    </g>
  </defs>
  <use href="#ring" transform="translate(48 69)"/>
  <use href="#ring" transform="translate(449 52)"/>
  <use href="#arrow" transform="translate(118 178) rotate(-35)"/>
  <use href="#arrow" transform="translate(382 165) rotate(35)"/>
</svg>"""


def pictures():
    return {"char_0%d_shock-indicator.png" % p.number: SVG for p in patients.PATIENTS}


def main():
    svgkit.run(pictures)


if __name__ == "__main__":
    main()
