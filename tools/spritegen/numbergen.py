#!/usr/bin/env python3
"""Makes the reward sheet: one icon per reward and good kind, in the numbering of the pages' reward
pictures (artkit.REWARD_ICONS), so that mail, shop, sign-in, rewards, results and activities show a
kind the same way.

Writes under the resources folder:
- UI/Image/Menu/number_tiles.pzd: a 512 x 256 sheet of 64 x 64 cells (8 columns, 4 rows), each drawn at
  the size the pages show it; cell n is the icon of reward picture n.
- UI/Image/Menu/NumberTiles.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/NumberTiles.zoSprite: one frame per cell, in cell order, shown 1:1.
"""

import argparse
import os

from puzzlegen import cell_sheet, frame_file, image_file, write_text
from spritegen import artkit, painter, write_pzd

CELL = 32
# The pixels of a cell: the icons are drawn in a CELL x CELL box, scaled to the size they are shown at.
DRAWN = 64
COLUMNS = 8
ROWS = 4

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1046
FRAMES_GUID = 2051


@painter
def reward_cell(ctx, cell):
    artkit.reward_icon(ctx, cell, CELL / 2, CELL / 2, CELL / 2 - 1.5)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    root = args.resources
    image = os.path.join(root, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "number_tiles", DRAWN * COLUMNS, DRAWN * ROWS, cell_sheet(reward_cell, COLUMNS, ROWS, drawn=DRAWN))
    write_text(os.path.join(image, "NumberTiles.xml"),
               image_file("UI/Image/Menu/", "number_tiles", COLUMNS, ROWS, cell=DRAWN))
    frames = [(f"number{cell}", cell) for cell in range(COLUMNS * ROWS)]
    write_text(os.path.join(root, "UI", "Sprite", "Menu", "NumberTiles.zoSprite"),
               frame_file(frames, centred=False, image_guid=IMAGE_GUID, cell=DRAWN))


if __name__ == "__main__":
    main()
