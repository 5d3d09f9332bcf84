#!/usr/bin/env python3
"""Makes the special-achievement show's art, plain shapes on one sheet, and the specials' big pictures.

Each special has a number n from 0 to 17 (its client type, plus one above 12; 12 and 13 are the male and
female variants of client type 12) and a colour of its own.

Writes under the resources folder:
- UI/Image/Menu/special_show.pzd: an 18 x 6 sheet of 32 x 32 cells; row 0 the big pictures (a badge of
  the special's shape), row 1 the title pictures (a banner with n + 1 notches), row 2 the logos (a ring),
  row 3 the small icons (a disc), row 4 the photo frames (a border in the special's colour), row 5 the camera
  button's shine (its first cell).
- UI/Image/Menu/SpecialShow.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/SpecialShow.zoSprite: one frame per cell, in cell order (frame = row * 18 + n; 90 the shine).
- UI/Action/Menu/SpecialShow.zoAction: "camera_shine", the camera button's pulse.
- UI/Texture/Special/special_big_<n>.pzd: the big picture of special n, a 64 x 64 texture that the page
  keeps in the texture cache for the special shown only.
"""

import argparse
import colorsys
import os

from puzzlegen import write_menu_art
from spritegen import write_pzd

CELL = 32
COLUMNS = 18
ROWS = 6
BIG = 64

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1820
FRAMES_GUID = 2820

PICTURE, TITLE, LOGO, ICON, FRAME, EXTRA = range(6)
SHINE = EXTRA * COLUMNS
CLEAR = [0, 0, 0, 0]


def colour(n, light=0.55):
    r, g, b = colorsys.hls_to_rgb((n * 0.137) % 1.0, light, 0.7)
    return [int(r * 255), int(g * 255), int(b * 255), 255]


def badge(n, cx, cy, size):
    """The special's shape: a disc, a square, a diamond or a star by n, with a lighter heart."""
    d = (cx * cx + cy * cy) ** 0.5
    shape = n % 4
    if shape == 0:
        inside = d <= size
    elif shape == 1:
        inside = max(abs(cx), abs(cy)) <= size * 0.85
    elif shape == 2:
        inside = abs(cx) + abs(cy) <= size * 1.1
    else:
        inside = min(abs(cx), abs(cy)) <= size * 0.35 and max(abs(cx), abs(cy)) <= size
    if not inside:
        return CLEAR
    return colour(n, 0.75) if d <= size * 0.35 else colour(n)


def cell_pixel(cell, x, y):
    row, n = divmod(cell, COLUMNS)
    cx = x - (CELL - 1) / 2
    cy = y - (CELL - 1) / 2
    d = (cx * cx + cy * cy) ** 0.5
    if row == PICTURE:
        return badge(n, cx, cy, 14)
    if row == TITLE:
        if abs(cy) > 7:
            return CLEAR
        notch = x // 2 < n + 1 and x % 2 == 0 and abs(cy) <= 3
        return [255, 250, 230, 255] if notch else colour(n, 0.4)
    if row == LOGO:
        return colour(n, 0.45) if 9 <= d <= 14 else CLEAR
    if row == ICON:
        return colour(n, 0.6) if d <= 13 else CLEAR
    if row == FRAME:
        return colour(n, 0.5) if x < 3 or y < 3 or x >= CELL - 3 or y >= CELL - 3 else CLEAR
    if cell == SHINE:
        return [255, 255, 240, max(0, 230 - int(d * 15))] if d <= 15 else CLEAR
    return CLEAR


def frames():
    return [(f"sp{cell}", cell) for cell in range(COLUMNS * ROWS)]


def actors():
    return [("camera_shine", SHINE, True, [(0, 0.8, 0.9), (4, 1.2, 0.3), (8, 0.8, 0.9)])]


def big_picture(n):
    half = (BIG - 1) / 2
    return [[value for x in range(BIG) for value in (badge(n, (x - half) / 2, (y - half) / 2, 14)
                                                     if badge(n, (x - half) / 2, (y - half) / 2, 14) != CLEAR
                                                     else [250, 245, 235, 255])]
            for y in range(BIG)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "special_show", "SpecialShow", cell_pixel, COLUMNS, ROWS, frames(), actors(),
                   IMAGE_GUID, FRAMES_GUID)
    folder = os.path.join(args.resources, "UI", "Texture", "Special")
    os.makedirs(folder, exist_ok=True)
    for n in range(COLUMNS):
        write_pzd(folder, f"special_big_{n}", BIG, BIG, big_picture(n))


if __name__ == "__main__":
    main()
