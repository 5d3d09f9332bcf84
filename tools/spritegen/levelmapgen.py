#!/usr/bin/env python3
"""Makes the level maps' pressed frames: round pushed-in faces drawn with cairo on one sheet.

Writes under the resources folder:
- UI/Image/Menu/adventure_map.pzd: a 192 x 32 sheet of 32 x 32 cells: 0 and 1 a stage button's
  pressed face (ordinary, current), 2 and 3 the lock's (ordinary, current), 4 and 5 an activity
  stage's (red, purple).
- UI/Image/Menu/AdventureMap.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/adventure_map.zoSprite: the normal maps' frames "Frame_5" and "Frame_114" (a stage
  button, ordinary and current) and "Frame_4" and "Frame_120" (the lock's).
- UI/Sprite/Menu/adventure_huodong.zoSprite: the activity map's "RedPress" and "PurplePress".
"""

import argparse
import os

from puzzlegen import CELL, cell_sheet, frame_file, image_file, write_text
from spritegen import artkit, painter, write_pzd

COLUMNS = 6
ROWS = 1

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1047

COLOURS = [(90, 160, 230), (250, 200, 60), (120, 120, 140), (250, 150, 60), (220, 70, 70), (150, 80, 200)]


@painter
def pressed_cell(ctx, cell):
    """A pressed round face: its colour lit from below, a darker rim, so that it looks pushed in."""
    if cell >= len(COLOURS):
        return False
    c = CELL / 2
    colour = COLOURS[cell]
    artkit.disc(ctx, c, c, 14)
    artkit.rgb(ctx, artkit.darker(colour, 0.5))
    ctx.fill()
    face = artkit.cairo.LinearGradient(0, c - 11, 0, c + 11)
    face.add_color_stop_rgb(0, *(v / 255 for v in artkit.darker(colour, 0.15)))
    face.add_color_stop_rgb(1, *(v / 255 for v in artkit.lighter(colour, 0.15)))
    artkit.disc(ctx, c, c, 11)
    ctx.set_source(face)
    ctx.fill()
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    root = args.resources
    image = os.path.join(root, "UI", "Image", "Menu")
    sprite = os.path.join(root, "UI", "Sprite", "Menu")
    os.makedirs(image, exist_ok=True)
    os.makedirs(sprite, exist_ok=True)
    write_pzd(image, "adventure_map", CELL * COLUMNS, CELL * ROWS, cell_sheet(pressed_cell, COLUMNS, ROWS))
    write_text(os.path.join(image, "AdventureMap.xml"), image_file("UI/Image/Menu/", "adventure_map", COLUMNS, ROWS))
    write_text(os.path.join(sprite, "adventure_map.zoSprite"),
               frame_file([("Frame_5", 0), ("Frame_114", 1), ("Frame_4", 2), ("Frame_120", 3)], centred=False,
                          image_guid=IMAGE_GUID, scale=2))
    write_text(os.path.join(sprite, "adventure_huodong.zoSprite"),
               frame_file([("RedPress", 4), ("PurplePress", 5)], centred=False, image_guid=IMAGE_GUID, scale=2))


if __name__ == "__main__":
    main()
