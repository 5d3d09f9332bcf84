#!/usr/bin/env python3
"""Makes the profile pages' medal art: plain shapes on one sheet.

Writes under the resources folder:
- UI/Image/Menu/medals.pzd: a 256 x 32 sheet of 32 x 32 cells (8 columns, 1 row): 0 to 4 the medal
  looks (0 the grey look of no grade, 1 bronze, 2 silver, 3 gold, 4 violet), 5 to 7 the gold, silver
  and copper crowns.
- UI/Image/Menu/Medals.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/Medals.zoSprite: frames 0 to 123 the medal icons by icon number (a graded
  achievement's medal of grade g is number 5 x id + g - 32, a single-grade one's id - 4), each a
  single picture, the look of number n being (n + 32) mod 5 so that the grade decides it; frames 124
  to 126 the crowns 0 to 2 (one picture each as well).
"""

import argparse
import os

from puzzlegen import CELL, frame_file, image_file, write_text
from spritegen import write_pzd

COLUMNS = 8
ROWS = 1
FRAME_SCALE = 2

# Guid of the image file, as listed in the resource meta (the frame file is 2880).
IMAGE_GUID = 1880

LOOKS = 5
CROWN = 5
# Achievement ids run to 30 with up to five grades: 5 x 30 + 5 - 32 is the last icon number.
ICONS = 5 * 30 + 5 - 32 + 1
CROWNS = 3
CLEAR = [0, 0, 0, 0]

LOOK_COLOURS = [(150, 150, 160), (205, 125, 60), (205, 210, 220), (250, 205, 40), (170, 110, 230)]
CROWN_COLOURS = [(250, 200, 40), (210, 215, 225), (200, 120, 60)]


def dimmed(colour, k):
    return [int(c * k) for c in colour] + [255]


def medal(look, cx, cy):
    # A ribbon above a rimmed disc; the grey look has no ribbon.
    if look > 0 and -15 <= cy < -3 and abs(abs(cx) - 5 + cy * 0.3) <= 2.2:
        return [200, 60, 70, 255] if cx < 0 else [60, 100, 200, 255]
    md = (cx * cx + (cy - 4) ** 2) ** 0.5
    if md <= 11:
        return dimmed(LOOK_COLOURS[look], 1.0 if md <= 8 else 0.7)
    return CLEAR


def crown(kind, cx, cy):
    colour = dimmed(CROWN_COLOURS[kind], 1.0)
    if 2 <= cy <= 8 and abs(cx) <= 12:
        return colour
    if -10 <= cy < 2 and abs(cx) <= 12:
        # Three points rising from the band.
        peak = min(abs(cx - p) for p in (-11, 0, 11))
        return colour if peak <= (cy + 10) * 0.55 else CLEAR
    return CLEAR


def cell_pixel(cell, x, y):
    cx = x - (CELL - 1) / 2
    cy = y - (CELL - 1) / 2
    if cell < LOOKS:
        return medal(cell, cx, cy)
    if CROWN <= cell < CROWN + CROWNS:
        return crown(cell - CROWN, cx, cy)
    return CLEAR


def frames():
    icons = [(f"medal{n}", (n + 32) % LOOKS) for n in range(ICONS)]
    return icons + [(f"crown{k}", CROWN + k) for k in range(CROWNS)]


def sheet():
    return [[value for x in range(CELL * COLUMNS) for value in cell_pixel(x // CELL, x % CELL, y)]
            for y in range(CELL * ROWS)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "medals", CELL * COLUMNS, CELL * ROWS, sheet())
    write_text(os.path.join(image, "Medals.xml"), image_file("UI/Image/Menu/", "medals", COLUMNS, ROWS))
    sprite = os.path.join(args.resources, "UI", "Sprite", "Menu")
    os.makedirs(sprite, exist_ok=True)
    write_text(os.path.join(sprite, "Medals.zoSprite"),
               frame_file(frames(), centred=False, image_guid=IMAGE_GUID, scale=FRAME_SCALE))


if __name__ == "__main__":
    main()
