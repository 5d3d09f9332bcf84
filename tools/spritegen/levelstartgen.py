#!/usr/bin/env python3
"""Makes the stage start's art: the flower that flies into the start button of an activity stage and
its burst, drawn with cairo on one sheet.

Writes under the resources folder:
- UI/Image/Menu/level_start.pzd: a 256 x 64 sheet of 64 x 64 cells (4 columns, 1 row): 0 a flower,
  1 its burst ring, 2 a petal sparkle, 3 a ticket (a flower on a card); below the cells the flower drawn
  at the 32 pixels the burst throws it out at (SMALL_DRAWN), making the sheet 256 x 104.
- UI/Image/Menu/LevelStart.xml: the image file of that sheet, one image per cell, then the small flower's.
- UI/Sprite/Menu/LevelStart.zoSprite: one frame per cell, in cell order, then the small flower's (frame 4),
  drawn 1:1.
- UI/Action/Menu/LevelStart.zoAction: "flower_burst" (the ring growing about the centre of its picture's
  box) and "sparkle" (played once).
"""

import argparse
import math

from puzzlegen import write_menu_art
from spritegen import artkit, painter

CELL = 32
COLUMNS = 4
ROWS = 1

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1100
FRAMES_GUID = 2100

FLOWER, BURST, SPARKLE, TICKET = range(4)
# Each cell is drawn at twice its size.
DRAWN = 2 * CELL

# The small flowers the burst throws out round its ring, drawn at the size their pictures show them, below
# the cells (a gap of four pixels from them and the sheet's edges, which the texture's filtering would
# blend in).
SMALL_DRAWN = 32
SMALL_TOP = ROWS * DRAWN + 4
SHEET_H = SMALL_TOP + SMALL_DRAWN + 4


def flower(ctx, cx, cy, r):
    """Five pink petals round a yellow heart."""
    for k in range(5):
        a = -math.pi / 2 + 2 * math.pi * k / 5
        px, py = cx + r * 0.5 * math.cos(a), cy + r * 0.5 * math.sin(a)
        artkit.shaded(ctx, lambda c, x=px, y=py: artkit.disc(c, x, y, r * 0.42), (240, 120, 180), px, py, r * 0.42,
                      gloss=False)
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r * 0.3), (250, 210, 60), cx, cy, r * 0.3, gloss=False)


@painter
def start_cell(ctx, cell):
    c = CELL / 2
    if cell == FLOWER:
        flower(ctx, c, c, 13.5)
    elif cell == BURST:
        artkit.disc(ctx, c, c, 11)
        artkit.stroke_path(ctx, (250, 150, 210), 7, 0.45)
        artkit.disc(ctx, c, c, 11)
        artkit.stroke_path(ctx, (250, 150, 210), 3)
    elif cell == SPARKLE:
        artkit.star(ctx, c, c, 14, 0.22, 4)
        glow = artkit.cairo.RadialGradient(c, c, 0, c, c, 14)
        glow.add_color_stop_rgba(0, 1, 0.9, 0.98, 1)
        glow.add_color_stop_rgba(1, 1, 0.9, 0.98, 0.1)
        ctx.set_source(glow)
        ctx.fill()
    elif cell == TICKET:
        artkit.nine_part_face(ctx, 2, 6, CELL - 4, 20, (250, 240, 220), 3, rim=(200, 170, 130))
        flower(ctx, c, c, 9)
    else:
        return False
    return True


def small_flower(ctx, left, top, w, h):
    """The flower's cell drawn over the box."""
    artkit.draw_in_box(ctx, left, top, w, h, CELL, lambda c: start_cell(c, FLOWER))


PICTURES = [("flower_small", 4, SMALL_TOP, SMALL_DRAWN, SMALL_DRAWN, small_flower)]
# The burst's picture: the ring's cell centred in a box of this size, where it grows out of the box's centre
# to its own size, 1:1 there as it rests, and fades.
BURST_BOX = 120
BURST_ABOUT = ((DRAWN / 2, DRAWN / 2), (BURST_BOX / 2, BURST_BOX / 2))
BURST_KEYS = [(0, 0.5, 1.0, *BURST_ABOUT), (3, 0.85, 0.8, *BURST_ABOUT), (6, 1.0, 0.0, *BURST_ABOUT)]


def frames():
    return [(f"ls{cell}", cell) for cell in range(COLUMNS * ROWS)]


def actors():
    return [
        ("flower_burst", BURST, False, BURST_KEYS),
        ("sparkle", SPARKLE, False, [(0, 0.6, 1.0), (2, 1.3, 0.8), (4, 1.6, 0.0)]),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "level_start", "LevelStart", start_cell, COLUMNS, ROWS, frames(), actors(), IMAGE_GUID,
                   FRAMES_GUID, pictures=PICTURES, height=SHEET_H)


if __name__ == "__main__":
    main()
