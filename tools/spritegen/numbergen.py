#!/usr/bin/env python3
"""Makes numbered tiles for the pages' picture conditions, so that a page's picture shows which
index a condition is set to.

Writes under the resources folder:
- UI/Image/Menu/number_tiles.pzd: a 256 x 128 sheet of 32 x 32 cells (8 columns, 4 rows); cell n is a
  tile of its own colour with n written on it in white.
- UI/Image/Menu/NumberTiles.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/NumberTiles.zoSprite: one frame per cell, in cell order.
"""

import argparse
import colorsys
import os

from puzzlegen import cell_sheet, frame_file, image_file, write_text
from spritegen import write_pzd

CELL = 32
COLUMNS = 8
ROWS = 4

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1046
FRAMES_GUID = 2051

# A 3 x 5 digit font, one string of 15 cells per digit, row by row.
DIGITS = [
    "111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
    "111100111001111", "111100111101111", "111001001001001", "111101111101111", "111101111001111",
]
SCALE = 3
WHITE = [255, 255, 255, 255]


def digit_on(digit, x, y):
    return DIGITS[digit][y * 3 + x] == "1"


def cell_pixel(cell, x, y):
    text = str(cell)
    width = len(text) * 3 * SCALE + (len(text) - 1) * SCALE
    left = (CELL - width) // 2
    top = (CELL - 5 * SCALE) // 2
    gx, gy = x - left, y - top
    if 0 <= gx < width and 0 <= gy < 5 * SCALE:
        place, inside = divmod(gx, 4 * SCALE)
        if inside < 3 * SCALE and digit_on(int(text[place]), inside // SCALE, gy // SCALE):
            return WHITE
    if x in (0, CELL - 1) or y in (0, CELL - 1):
        return [40, 40, 40, 255]
    r, g, b = colorsys.hsv_to_rgb((cell * 0.13) % 1.0, 0.65, 0.75)
    return [int(r * 255), int(g * 255), int(b * 255), 255]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    root = args.resources
    image = os.path.join(root, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "number_tiles", CELL * COLUMNS, CELL * ROWS, cell_sheet(cell_pixel, COLUMNS, ROWS))
    write_text(os.path.join(image, "NumberTiles.xml"), image_file("UI/Image/Menu/", "number_tiles", COLUMNS, ROWS))
    frames = [(f"number{cell}", cell) for cell in range(COLUMNS * ROWS)]
    write_text(os.path.join(root, "UI", "Sprite", "Menu", "NumberTiles.zoSprite"),
               frame_file(frames, centred=False, image_guid=IMAGE_GUID, scale=2))


if __name__ == "__main__":
    main()
