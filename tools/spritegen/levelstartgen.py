#!/usr/bin/env python3
"""Makes the stage start's art: the flower that flies into the start button of an activity stage and
its burst, plain shapes on one sheet.

Writes under the resources folder:
- UI/Image/Menu/level_start.pzd: a 128 x 32 sheet of 32 x 32 cells (4 columns, 1 row): 0 a flower,
  1 its burst ring, 2 a petal sparkle, 3 a ticket (a flower on a card).
- UI/Image/Menu/LevelStart.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/LevelStart.zoSprite: one frame per cell, in cell order.
- UI/Action/Menu/LevelStart.zoAction: "flower_burst" and "sparkle" (played once).
"""

import argparse
import math

from puzzlegen import write_menu_art

CELL = 32
COLUMNS = 4
ROWS = 1

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1100
FRAMES_GUID = 2100

FLOWER, BURST, SPARKLE, TICKET = range(4)
CLEAR = [0, 0, 0, 0]


def flower(cx, cy, scale=1.0):
    """Five pink petals round a yellow heart."""
    d = (cx * cx + cy * cy) ** 0.5 / scale
    if d <= 4:
        return [250, 210, 60, 255]
    angle = math.atan2(cy, cx)
    petal = abs(math.cos(2.5 * angle))
    if d <= 6 + 7 * petal:
        return [240, 120, 180, 255]
    return CLEAR


def cell_pixel(cell, x, y):
    cx = x - (CELL - 1) / 2
    cy = y - (CELL - 1) / 2
    d = (cx * cx + cy * cy) ** 0.5
    if cell == FLOWER:
        return flower(cx, cy)
    if cell == BURST:
        return [250, 150, 210, 255 - int(abs(d - 11) * 50)] if abs(d - 11) <= 4 else CLEAR
    if cell == SPARKLE:
        return [255, 230, 250, max(0, 240 - int(d * 16))] if abs(cx) * abs(cy) <= 5 and d <= 14 else CLEAR
    if cell == TICKET:
        if abs(cx) <= 14 and abs(cy) <= 10:
            inside = flower(cx, cy, 0.7)
            return inside if inside != CLEAR else [250, 240, 220, 255]
        return CLEAR
    return CLEAR


def frames():
    return [(f"ls{cell}", cell) for cell in range(COLUMNS * ROWS)]


def actors():
    return [
        ("flower_burst", BURST, False, [(0, 0.5, 1.0), (3, 2.0, 0.7), (6, 3.0, 0.0)]),
        ("sparkle", SPARKLE, False, [(0, 0.6, 1.0), (2, 1.3, 0.8), (4, 1.6, 0.0)]),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "level_start", "LevelStart", cell_pixel, COLUMNS, ROWS, frames(), actors(), IMAGE_GUID,
                   FRAMES_GUID)


if __name__ == "__main__":
    main()
