#!/usr/bin/env python3
"""The blood-pressure cuff, the piece the player drags, as the game names it:
"playarea_bloodPressure_part_3.png" (it comes after the gauge's two frames in the game's own
numbering). One picture; written as a family so that the source can be named after what it draws."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import svgkit  # noqa: E402

NAME = "playarea_bloodPressure_part_3.png"

CUFF = """<?xml version="1.0" encoding="UTF-8"?>
<!-- The blood-pressure cuff, the piece the player drags: a soft band wrapped round the upper arm,
     held at anchor (0.57, 0.25), the point (68, 87) here. It widens a little with every pump. -->
<svg xmlns="http://www.w3.org/2000/svg" width="120px" height="116px" viewBox="0 0 120 116">
  <defs>
    <clipPath id="band"><rect x="12" y="14" width="96" height="92" rx="26"/></clipPath>
  </defs>
  <rect x="30" y="2" width="18" height="20" rx="6" fill="#C9D6E3" stroke="#3B2A4A" stroke-width="6"/>
  <g clip-path="url(#band)">
    <rect x="0" y="0" width="120" height="116" fill="#5CC48A"/>
    <rect x="4" y="6" width="98" height="92" rx="26" fill="#8FE3B0"/>
    <rect x="74" y="0" width="22" height="116" fill="#5CC48A"/>
    <rect x="70" y="0" width="22" height="116" fill="#FFD54A"/>
  </g>
  <path d="M 70 14 V 106 M 92 14 V 106" stroke="#3B2A4A" stroke-width="5"/>
  <path d="M 24 36 Q 40 32 58 36 M 24 60 Q 40 56 58 60 M 24 84 Q 40 80 58 84" fill="none" stroke="#5CC48A" stroke-width="5" stroke-linecap="round"/>
  <rect x="12" y="14" width="96" height="92" rx="26" fill="none" stroke="#3B2A4A" stroke-width="6"/>
  <ellipse cx="32" cy="24" rx="12" ry="4.5" transform="rotate(-15 32 24)" fill="#FFFFFF" opacity="0.55"/>
</svg>
"""


def main():
    svgkit.run(lambda: {NAME: CUFF})


if __name__ == "__main__":
    main()
