#!/usr/bin/env python3
"""Makes the lobby's item page and heart art on one sheet, the items and hearts drawn with cairo as
every page draws them.

Writes under the resources folder:
- UI/Image/Menu/lobby_items.pzd: a 256 x 288 sheet of 32 x 32 cells (8 columns, 9 rows): 0 to 7 the
  items 1 to 8 available, 8 to 15 the same locked (grey), 16 to 23 the same chosen (with a gold ring),
  24 to 52 the 29 random items, 53 an empty heart, 54 to 58 a heart refilled a sixth further each,
  59 a full heart, 60 a glitter, 61 a lock, 62 a burst ring, 63 a roll circle, 64 a bomb, 65 a shine.
- UI/Image/Menu/LobbyItems.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/LobbyItems.zoSprite: one frame per cell, in cell order.
- UI/Action/Menu/LobbyItems.zoAction: the hearts' fire animations "heart_empty", "heart_stage1" to
  "heart_stage5" and "heart_full" (actors 0 to 6, looping), "glitter", "anilock" (the slot's unlock,
  played once), "heart_burst", and the random item's "roll", "circle", "bomb" and "shine".
"""

import argparse
import colorsys
import math

from puzzlegen import write_menu_art
from spritegen import artkit, painter

CELL = 32
COLUMNS = 8
ROWS = 9

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1071
FRAMES_GUID = 2071

ITEMS = 8
AVAILABLE, LOCKED, CHOSEN = 0, 8, 16
RANDOM_FIRST = 24
RANDOM_COUNT = 29
HEART_EMPTY = RANDOM_FIRST + RANDOM_COUNT
HEART_STAGES = 5
HEART_FULL = HEART_EMPTY + HEART_STAGES + 1
GLITTER, LOCK, BURST, CIRCLE, BOMB, SHINE = range(HEART_FULL + 1, HEART_FULL + 7)
CLEAR = [0, 0, 0, 0]
ITEM_COLOURS = [(240, 90, 80), (250, 170, 40), (240, 220, 60), (90, 200, 90), (70, 170, 240), (150, 110, 230),
                (230, 100, 200), (200, 200, 200)]


def heart_inside(cx, cy):
    x, y = cx / 13.0, -cy / 13.0 + 0.25
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def item(index, cx, cy, look):
    """Item index (0 to 7): a disc of its colour with index + 1 dots, grey when locked, ringed when chosen."""
    d = (cx * cx + cy * cy) ** 0.5
    if look == CHOSEN and 13 <= d <= 15:
        return [250, 210, 40, 255]
    if d > 12:
        return CLEAR
    r, g, b = ITEM_COLOURS[index]
    if look == LOCKED:
        r = g = b = (r + g + b) // 3 // 2 + 60
    dots = index + 1
    for k in range(dots):
        angle = 2 * math.pi * k / dots
        if ((cx - 6 * math.cos(angle)) ** 2 + (cy - 6 * math.sin(angle)) ** 2) ** 0.5 <= 2.2:
            return [255, 255, 255, 255]
    return [r, g, b, 255]


def random_item(index, cx, cy):
    """Random item index (0 to 28): a diamond shape in its own hue with a band per fifth of the index."""
    if abs(cx) / 12 + abs(cy) / 13 > 1:
        return CLEAR
    r, g, b = colorsys.hsv_to_rgb(index / RANDOM_COUNT, 0.7, 0.95)
    if abs(cy) <= 1 + index // 6:
        return [255, 255, 255, 255]
    return [int(r * 255), int(g * 255), int(b * 255), 255]


def cell_pixel(cell, x, y):
    cx = x - (CELL - 1) / 2
    cy = y - (CELL - 1) / 2
    d = (cx * cx + cy * cy) ** 0.5
    for look in (AVAILABLE, LOCKED, CHOSEN):
        if look <= cell < look + ITEMS:
            return item(cell - look, cx, cy, look)
    if RANDOM_FIRST <= cell < HEART_EMPTY:
        return random_item(cell - RANDOM_FIRST, cx, cy)
    if HEART_EMPTY <= cell <= HEART_FULL:
        if not heart_inside(cx, cy):
            return CLEAR
        # The heart fills from the bottom, a sixth a stage.
        filled = (cell - HEART_EMPTY) / (HEART_STAGES + 1)
        level = (13 - cy) / 26
        return [230, 50, 80, 255] if level <= filled else [90, 60, 80, 200]
    if cell == GLITTER:
        return [255, 255, 220, 255 - int(d * 16)] if abs(cx) * abs(cy) <= 6 and d <= 14 else CLEAR
    if cell == LOCK:
        if -2 <= cy <= 12 and abs(cx) <= 10:
            return [200, 160, 60, 255]
        return [160, 160, 170, 255] if -12 <= cy < -2 and 5 <= abs(cx) + 0.0 <= 8 or (-12 <= cy <= -9 and abs(cx) <= 8) else CLEAR
    if cell == BURST:
        return [255, 200, 80, 255 - int(abs(d - 11) * 40)] if abs(d - 11) <= 4 else CLEAR
    if cell == CIRCLE:
        turned = (math.atan2(cx, -cy) / (2 * math.pi)) % 1.0
        return [120, 200, 255, int(255 * turned)] if 10 <= d <= 14 else CLEAR
    if cell == BOMB:
        if d <= 10:
            return [60, 60, 70, 255]
        return [250, 150, 40, 255] if 8 <= cx <= 11 and -14 <= cy <= -9 else CLEAR
    if cell == SHINE:
        return [255, 250, 180, max(0, 220 - int(d * 15))] if d <= 15 else CLEAR
    return CLEAR


def frames():
    return [(f"li{cell}", cell) for cell in range(COLUMNS * ROWS)]


def actors():
    still = [(0, 1.0, 1.0), (2, 1.0, 1.0)]
    hearts = [("heart_empty", HEART_EMPTY, True, still)]
    hearts += [(f"heart_stage{k}", HEART_EMPTY + k, True, still) for k in range(1, HEART_STAGES + 1)]
    hearts.append(("heart_full", HEART_FULL, True, [(0, 1.0, 1.0), (2, 1.08, 1.0), (4, 1.0, 1.0)]))
    return hearts + [
        ("glitter", GLITTER, False, [(0, 0.6, 1.0), (2, 1.3, 0.8), (4, 1.6, 0.0)]),
        ("anilock", LOCK, False, [(0, 1.0, 1.0), (3, 1.4, 0.8), (6, 1.9, 0.0)]),
        ("heart_burst", BURST, False, [(0, 0.5, 1.0), (3, 2.0, 0.7), (6, 3.0, 0.0)]),
        ("roll", CIRCLE, True, [(0, 1.0, 1.0), (1, 1.2, 0.8), (2, 1.0, 1.0)]),
        ("circle", CIRCLE, False, [(0, 0.6, 1.0), (3, 1.6, 0.0)]),
        ("bomb", BOMB, False, [(0, 1.0, 1.0), (2, 1.5, 0.6), (4, 2.2, 0.0)]),
        ("shine", SHINE, False, [(0, 0.8, 0.9), (3, 1.3, 0.0)]),
    ]


# Item k (1 to 8) is stage item k of the reward pictures (artkit.REWARD_ICONS).
FIRST_ITEM_PICTURE = 8


@painter
def drawn_cell(ctx, cell):
    """The items (available, locked in grey, chosen with a gold ring) and the hearts drawn with cairo, as
    every page draws them; the other cells by cell_pixel."""
    c = CELL / 2
    for look in (AVAILABLE, LOCKED, CHOSEN):
        if look <= cell < look + ITEMS:
            if look == CHOSEN:
                artkit.disc(ctx, c, c, 14.5)
                artkit.stroke_path(ctx, (250, 210, 40), 2.5)
            artkit.reward_icon(ctx, FIRST_ITEM_PICTURE + cell - look, c, c, 12.5 if look == CHOSEN else 14)
            if look == LOCKED:
                # Grey: the colour taken out, the picture dimmed.
                ctx.set_operator(artkit.cairo.OPERATOR_HSL_SATURATION)
                artkit.disc(ctx, c, c, 15)
                ctx.set_source_rgb(0.5, 0.5, 0.5)
                ctx.fill()
                ctx.set_operator(artkit.cairo.OPERATOR_ATOP)
                artkit.disc(ctx, c, c, 15)
                ctx.set_source_rgba(0.2, 0.2, 0.2, 0.35)
                ctx.fill()
                ctx.set_operator(artkit.cairo.OPERATOR_OVER)
            return True
    if HEART_EMPTY <= cell <= HEART_FULL:
        # The heart fills from the bottom, a sixth a stage.
        filled = (cell - HEART_EMPTY) / (HEART_STAGES + 1)
        artkit.heart_icon(ctx, c, c, 13.5, (100, 70, 90))
        if filled > 0:
            ctx.save()
            ctx.rectangle(0, c + 13.5 - 27 * filled, CELL, CELL)
            ctx.clip()
            artkit.heart_icon(ctx, c, c, 13.5)
            ctx.restore()
        return True
    return False


drawn_cell.fallback = cell_pixel


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    # Cells at their own size: a heart's fire animation fills its 34-pixel label on the design screen.
    write_menu_art(args.resources, "lobby_items", "LobbyItems", drawn_cell, COLUMNS, ROWS, frames(), actors(), IMAGE_GUID,
                   FRAMES_GUID, scale=1)


if __name__ == "__main__":
    main()
