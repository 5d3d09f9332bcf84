#!/usr/bin/env python3
"""Makes the medal pop-ups' art: the achievement medals of the five grades, the single-grade and the
unreached medal, the pop-ups' title ribbons, the level-up star and the share hint, plain shapes on one
sheet.

Writes under the resources folder:
- UI/Image/Menu/medal_show.pzd: a 256 x 64 sheet of 32 x 32 cells (8 columns, 2 rows): 0 to 4 the
  achievement medal of grades 1 to 5 (bronze, silver, gold, jade, ruby; a pip per grade under the
  disc), 5 the single-grade medal (a star on a blue disc), 6 the unreached medal (grey), 7 the top-three
  ribbon (red), 8 the congratulation ribbon (gold), 9 the level-up star, 10 a sparkle, 11 the share
  hint (an arrow leaving a box), 12 a falling flower.
- UI/Image/Menu/MedalShow.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/MedalShow.zoSprite: one frame per cell, in cell order.
- UI/Action/Menu/MedalShow.zoAction: "share_hint", the hint pulsing (looped), and "levelup_star",
  the star swelling once.
"""

import argparse
import math

from puzzlegen import write_menu_art
from weekgen import shade

CELL = 32
COLUMNS = 8
ROWS = 2

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1830
FRAMES_GUID = 2830

GRADES = 5
SINGLE, UNREACHED, RIBBON_TOP, RIBBON_CONGRATS, STAR, SPARKLE, SHARE, FLOWER = range(5, 13)
CLEAR = [0, 0, 0, 0]

GRADE_COLOURS = [(205, 130, 70), (200, 205, 215), (240, 200, 60), (80, 200, 150), (220, 60, 90)]


def star(cx, cy, outer, inner):
    """Whether (cx, cy) lies inside a five-point star of the two radii, one point up."""
    d = (cx * cx + cy * cy) ** 0.5
    if d > outer:
        return False
    angle = math.atan2(cx, -cy) % (2 * math.pi / 5)
    t = abs(angle - math.pi / 5) / (math.pi / 5)
    return d <= inner + (outer - inner) * t ** 2


def medal(colour, cx, cy, d, pips):
    """A rimmed disc on a ribbon with pips for the grade below it."""
    if cy < -6 and abs(cx) <= 5 and cy >= -15:
        return shade((60, 90, 180), 1.0 if abs(cx) > 1 else 1.3)
    disc_cy = cy + 2
    dd = (cx * cx + disc_cy * disc_cy) ** 0.5
    if dd <= 10:
        if dd > 8.5:
            return shade(colour, 0.75)
        return shade(colour, 1.2 if star(cx, disc_cy, 6, 3) else 1.0)
    if 11 <= cy <= 14 and pips:
        span = pips * 5 - 2
        x = cx + span / 2
        if 0 <= x <= span and int(x) % 5 < 3:
            return shade(colour, 0.9)
    return CLEAR


def ribbon(colour, cx, cy):
    """A banner with notched tails."""
    if abs(cy) > 7:
        return CLEAR
    if abs(cx) <= 11:
        return shade(colour, 1.15 if abs(cy) <= 2 else 1.0)
    if abs(cx) <= 15 and abs(cy) >= (abs(cx) - 11) * 1.5 - 1:
        return shade(colour, 0.7)
    return CLEAR


def cell_pixel(cell, x, y):
    cx = x - (CELL - 1) / 2
    cy = y - (CELL - 1) / 2
    d = (cx * cx + cy * cy) ** 0.5
    if cell < GRADES:
        return medal(GRADE_COLOURS[cell], cx, cy, d, cell + 1)
    if cell == SINGLE:
        return medal((90, 150, 235), cx, cy, d, 0)
    if cell == UNREACHED:
        return medal((150, 150, 150), cx, cy, d, 0)
    if cell == RIBBON_TOP:
        return ribbon((215, 60, 60), cx, cy)
    if cell == RIBBON_CONGRATS:
        return ribbon((235, 180, 50), cx, cy)
    if cell == STAR:
        return shade((250, 210, 60), 1.2 if d <= 5 else 1.0) if star(cx, cy, 14, 6) else CLEAR
    if cell == SPARKLE:
        return [255, 250, 220, max(0, 240 - int(d * 16))] if abs(cx) * abs(cy) <= 5 and d <= 14 else CLEAR
    if cell == SHARE:
        box = abs(cx) <= 10 and -2 <= cy <= 12 and (abs(cx) >= 8 or cy >= 10)
        arrow = (abs(cx) <= 2 and -12 <= cy <= 6) or (-12 <= cy <= -6 and abs(cx) <= cy + 14)
        return [250, 250, 250, 255] if box or arrow else CLEAR
    if cell == FLOWER:
        angle = math.atan2(cy, cx)
        if d <= 3:
            return [250, 210, 60, 255]
        return [240, 130, 190, 255] if d <= 5 + 6 * abs(math.cos(2.5 * angle)) else CLEAR
    return CLEAR


def frames():
    return [(f"medal{cell}", cell) for cell in range(COLUMNS * ROWS)]


def actors():
    return [
        ("share_hint", SHARE, True, [(0, 1.0, 1.0), (4, 1.3, 0.7), (8, 1.0, 1.0)]),
        ("levelup_star", STAR, False, [(0, 0.4, 0.2), (4, 1.4, 1.0), (8, 1.0, 1.0)]),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "medal_show", "MedalShow", cell_pixel, COLUMNS, ROWS, frames(), actors(), IMAGE_GUID,
                   FRAMES_GUID)


if __name__ == "__main__":
    main()
