#!/usr/bin/env python3
"""Makes the level maps' pressed frames: round pushed-in faces drawn with cairo on one sheet.

Writes under the resources folder:
- UI/Image/Menu/adventure_map.pzd: a 384 x 64 sheet of 64 x 64 cells (shown 1:1): 0 and 1 a stage button's
  pressed face (ordinary, current), 2 and 3 the lock's (ordinary, current), 4 and 5 an activity
  stage's (red, purple).
- UI/Image/Menu/AdventureMap.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/adventure_map.zoSprite: the normal maps' frames "Frame_5" and "Frame_114" (a stage
  button, ordinary and current) and "Frame_4" and "Frame_120" (the lock's).
- UI/Sprite/Menu/adventure_huodong.zoSprite: the activity map's "RedPress" and "PurplePress".
- UI/Image/Menu/adventure_road.pzd, UI/Image/Menu/AdventureRoad.xml and
  UI/Sprite/Menu/adventure_road.zoSprite: the scrolling map's road pieces (ROAD_PIECES), each a sandy
  path with darker verges and a dashed middle, drawn at the size the map's road table gives it, from
  the stage below (its bottom edge) to the stage or lock above (its top edge).
"""

import argparse
import os

from puzzlegen import CELL, cell_sheet, frame_file, image_file, rect_image_file, write_text
from spritegen import artkit, painter, write_pzd

COLUMNS = 6
ROWS = 1

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1047
ROAD_IMAGE_GUID = 1056

# The road pieces: (frame name, width, height, where the path leaves the bottom edge and meets the top
# edge, in pixels from the left), and where each lies on the sheet. A piece is drawn as large as the
# map shows it: between two stages one step apart, and from each small map's last stage up to its lock.
ROAD_PIECES = [
    ("RoadRiseRight", 140, 100, 0, 140, (0, 0)),
    ("RoadRiseLeft", 140, 100, 140, 0, (140, 0)),
    ("RoadToLock1", 220, 460, 212, 8, (280, 0)),
    ("RoadToLock2", 60, 200, 23, 37, (0, 100)),
    ("RoadToLock3", 110, 340, 104, 6, (60, 100)),
]
ROAD_SHEET = (500, 460)
ROAD_WIDTH = 26
ROAD_SAND = (226, 196, 138)
ROAD_VERGE = (150, 112, 62)
ROAD_DASH = (250, 238, 206)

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


def road_sheet():
    """The road pieces on one sheet, each clipped to its own box."""
    surface, ctx = artkit.canvas(*ROAD_SHEET)
    for _name, w, h, bottom, top, (left, up) in ROAD_PIECES:
        ctx.save()
        ctx.rectangle(left, up, w, h)
        ctx.clip()
        ctx.translate(left, up)
        # The path runs past the box so that its ends are cut square by the box's edges, under the
        # stage buttons it joins.
        dx, dy = top - bottom, -h
        ctx.move_to(bottom - dx * 0.2, h - dy * 0.2)
        ctx.line_to(top + dx * 0.2, dy * 0.2)
        ctx.set_line_cap(artkit.cairo.LINE_CAP_BUTT)
        for colour, width, dash in ((ROAD_VERGE, ROAD_WIDTH, None), (ROAD_SAND, ROAD_WIDTH - 6, None),
                                    (ROAD_DASH, 3, [9, 8])):
            ctx.set_dash(dash or [])
            artkit.rgb(ctx, colour)
            ctx.set_line_width(width)
            ctx.stroke_preserve()
        ctx.new_path()
        ctx.restore()
    return surface


def road_image_file():
    return rect_image_file("UI/Image/Menu/", "adventure_road",
                           [(name, left, up, w, h) for name, w, h, _bottom, _top, (left, up) in ROAD_PIECES])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    root = args.resources
    image = os.path.join(root, "UI", "Image", "Menu")
    sprite = os.path.join(root, "UI", "Sprite", "Menu")
    os.makedirs(image, exist_ok=True)
    os.makedirs(sprite, exist_ok=True)
    # The stage buttons are shown twice as large as the cells they are painted in: drawn at that size.
    drawn = CELL * 2
    write_pzd(image, "adventure_map", drawn * COLUMNS, drawn * ROWS, cell_sheet(pressed_cell, COLUMNS, ROWS, drawn=drawn))
    write_text(os.path.join(image, "AdventureMap.xml"),
               image_file("UI/Image/Menu/", "adventure_map", COLUMNS, ROWS, cell=drawn))
    write_text(os.path.join(sprite, "adventure_map.zoSprite"),
               frame_file([("Frame_5", 0), ("Frame_114", 1), ("Frame_4", 2), ("Frame_120", 3)], centred=False,
                          image_guid=IMAGE_GUID, cell=drawn))
    write_text(os.path.join(sprite, "adventure_huodong.zoSprite"),
               frame_file([("RedPress", 4), ("PurplePress", 5)], centred=False, image_guid=IMAGE_GUID, cell=drawn))
    write_pzd(image, "adventure_road", *ROAD_SHEET, road_sheet())
    write_text(os.path.join(image, "AdventureRoad.xml"), road_image_file())
    write_text(os.path.join(sprite, "adventure_road.zoSprite"),
               frame_file([(piece[0], n) for n, piece in enumerate(ROAD_PIECES)], centred=False,
                          image_guid=ROAD_IMAGE_GUID, scale=1))


if __name__ == "__main__":
    main()
