#!/usr/bin/env python3
"""Makes the lobby's item page and heart art on one sheet, the items and hearts drawn with cairo as
every page draws them.

Writes under the resources folder:
- UI/Image/Menu/lobby_items.pzd: a 256 x 288 sheet of 32 x 32 cells (8 columns, 9 rows): 0 to 7 the
  items 1 to 8 available, 8 to 15 the same locked (grey), 16 to 23 the same chosen (with a gold ring),
  24 to 52 the 29 random items, 53 an empty heart, 54 to 58 a heart refilled a sixth further each,
  59 a full heart, 60 a glitter, 61 a lock, 62 a burst ring, 63 a roll circle, 64 a bomb, 65 a shine; in
  the free cells after them the rank rows' plates (PLATES), then 70 and 71 a large and a small snow flake
  at the size the holiday snow shows them; below the cells the burst ring drawn at the
  120 pixels the item page and the lobby show it (BURST_DRAWN), making the sheet 256 x 416.
- UI/Image/Menu/LobbyItems.xml: the image file of that sheet, one image per cell, then the plates' nine
  parts each.
- UI/Sprite/Menu/LobbyItems.zoSprite: one frame per cell, in cell order, then a stretched frame per plate,
  then the large burst ring's (frame 74), drawn 1:1.
- UI/Action/Menu/LobbyItems.zoAction: the hearts' fire animations "heart_empty", "heart_stage1" to
  "heart_stage5" and "heart_full" (actors 0 to 6, looping), "glitter", "anilock" (the slot's unlock,
  played once), "heart_burst" (the large ring growing about its centre), and the random item's "roll",
  "circle", "bomb" and "shine".
- UI/Action/Menu/LobbySnow.zoAction: "snow", the lobby's holiday snow falling over the 640 x 60 strip of
  its picture at the top of the page, the flakes of cells 70 and 71 drawn 1:1 (looped).
"""

import argparse
import colorsys
import math
import os

from puzzlegen import layered_actor_file, write_menu_art, write_text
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
# The holiday snow's flakes, in the last row's cells after the plates: their arms' reach in pixels.
FLAKES = {70: 9, 71: 5.5}
# The friends' rank rows' plates on the lobby's main page, the theme's list-row plate of a friend and the
# player's own, as stretched faces laid out to the row (frames 72 and 73), in the free cells of the last
# row: their corners, which hold the rounding, at their pixel size, a line of one texel between them
# stretched flat (the plate's straight sides are even along them, its face's shading runs down it).
PLATE_W, PLATE_H = 33, 32
PLATE_COLUMNS = [(0, 16), (16, 1), (17, 16)]
PLATE_ROWS = [(0, 16), (16, 1), (17, 15)]


def plate(own):
    """The theme's list-row plate, the player's own or a friend's."""
    def draw(ctx, x, y, w, h):
        from themegen import draw_row  # the theme's sheets draw this module's cells: it loads after this one
        draw_row(ctx, x, y, w, h, own)
    return draw


# The player's plate stays 52 pixels right of the friends' (where a 48-pixel plate and a gap put it): the
# hearts drawn scaled above it take in its top row, as they did.
PLATES = [("rank_row", 2 * CELL, (ROWS - 1) * CELL, PLATE_COLUMNS, PLATE_ROWS, plate(False)),
          ("rank_row_own", 2 * CELL + 52, (ROWS - 1) * CELL, PLATE_COLUMNS, PLATE_ROWS, plate(True))]


# The round start's burst ring behind the start button, drawn at the size its picture shows it, below the
# cells (a gap of four pixels from them and the sheet's edges, which the texture's filtering would blend in).
BURST_DRAWN = 120
BURST_TOP = ROWS * CELL + 4
SHEET_H = BURST_TOP + BURST_DRAWN + 4


def large_burst(ctx, left, top, w, h):
    """The burst ring's cell drawn over the box."""
    artkit.draw_in_box(ctx, left, top, w, h, CELL, lambda c: drawn_cell(c, BURST))


PICTURES = [("burst_large", 4, BURST_TOP, BURST_DRAWN, BURST_DRAWN, large_burst)]
# The large burst ring's frame, after the cells' and the plates'.
BURST_FRAME = COLUMNS * ROWS + len(PLATES)
# The round start's burst: the large ring grows out of its centre to its box, 1:1 there as it rests, and fades.
BURST_CENTRE = (BURST_DRAWN / 2, BURST_DRAWN / 2)
BURST_KEYS = [(0, 0.25, 1.0, BURST_CENTRE), (3, 0.75, 0.8, BURST_CENTRE), (6, 1.0, 0.0, BURST_CENTRE)]


def random_item(ctx, index, c):
    """Random item index (0 to 28): a cut gem in its own hue with a white band per sixth of the index."""
    r, g, b = colorsys.hsv_to_rgb(index / RANDOM_COUNT, 0.7, 0.95)
    colour = (int(r * 255), int(g * 255), int(b * 255))
    artkit.shaded(ctx, lambda k: artkit.polygon(k, c, c, 13, 4), colour, c, c, 13)
    band = 1 + index // 6
    ctx.save()
    artkit.polygon(ctx, c, c, 13, 4)
    ctx.clip()
    ctx.rectangle(0, c - band, CELL, 2 * band)
    artkit.rgb(ctx, (255, 255, 255), 0.9)
    ctx.fill()
    ctx.restore()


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
        ("heart_burst", BURST_FRAME, False, BURST_KEYS),
        ("roll", CIRCLE, True, [(0, 1.0, 1.0), (1, 1.2, 0.8), (2, 1.0, 1.0)]),
        ("circle", CIRCLE, False, [(0, 0.6, 1.0), (3, 1.6, 0.0)]),
        ("bomb", BOMB, False, [(0, 1.0, 1.0), (2, 1.5, 0.6), (4, 2.2, 0.0)]),
        ("shine", SHINE, False, [(0, 0.8, 0.9), (3, 1.3, 0.0)]),
    ]


# Item k (1 to 8) is stage item k of the reward pictures (artkit.REWARD_ICONS).
FIRST_ITEM_PICTURE = 8


@painter
def drawn_cell(ctx, cell):
    """Cell cell drawn with cairo: the items (available, locked in grey, chosen with a gold ring) and the
    hearts as every page draws them, the random items, glitter, lock, burst, roll circle, bomb and shine."""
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
    if RANDOM_FIRST <= cell < HEART_EMPTY:
        random_item(ctx, cell - RANDOM_FIRST, c)
    elif cell == GLITTER:
        artkit.star(ctx, c, c, 14, 0.22, 4)
        artkit.rgb(ctx, (255, 255, 220), 0.9)
        ctx.fill()
    elif cell == LOCK:
        ctx.arc(c, c - 4, 6.5, math.pi, 0)
        artkit.stroke_path(ctx, (160, 160, 170), 3)
        artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, c - 10, c - 3, 20, 15, 2.5), (200, 160, 60), c, c + 4, 10,
                      gloss=False)
        artkit.disc(ctx, c, c + 3, 2)
        artkit.rgb(ctx, (90, 60, 20))
        ctx.fill()
    elif cell == BURST:
        artkit.disc(ctx, c, c, 11)
        artkit.stroke_path(ctx, (255, 200, 80), 7, 0.4)
        artkit.disc(ctx, c, c, 11)
        artkit.stroke_path(ctx, (255, 200, 80), 3)
    elif cell == CIRCLE:
        for k in range(24):
            ctx.arc(c, c, 12, -math.pi / 2 + 2 * math.pi * k / 24, -math.pi / 2 + 2 * math.pi * (k + 1) / 24)
            artkit.stroke_path(ctx, (120, 200, 255), 4, (k + 1) / 24)
    elif cell == BOMB:
        artkit.shaded(ctx, lambda k: artkit.disc(k, c - 1, c + 2, 10), (60, 60, 70), c - 1, c + 2, 10)
        ctx.move_to(c + 5, c - 6)
        ctx.curve_to(c + 8, c - 10, c + 10, c - 10, c + 11, c - 13)
        artkit.stroke_path(ctx, (250, 150, 40), 2)
    elif cell == SHINE:
        artkit.glow_disc(ctx, c, c, 15, (1, 0.98, 0.7), 0.86)
    elif cell in FLAKES:
        artkit.snow_flake(ctx, c, c, FLAKES[cell])
    else:
        return False
    return True


# The holiday snow over the strip at the lobby's top (SNOW_W x SNOW_H): a flake a SNOW_STEP pixels across it,
# large and small in turn, each falling the strip's height in SNOW_FALL time units (fading in at the top and
# out at the bottom) as it sways a few pixels, each a share of the fall later than the one before.
SNOW_W, SNOW_H = 640, 60
SNOW_STEP = 40
SNOW_FALL = 30
SNOW_SWAY = 4


def snow_layers():
    """The snow actor's layers, one flake each: keys (time, cell, x, y, scale, alpha), the flake's frame
    (its cell's 32 pixels, not centred) kept inside the strip at scale 1."""
    layers = []
    drop = SNOW_H - CELL
    for k in range(SNOW_W // SNOW_STEP):
        cell = 70 if k % 2 == 0 else 71
        left = k * SNOW_STEP + (SNOW_STEP - CELL) / 2
        late = (k * 7) % SNOW_FALL  # neighbours out of step, so that the flakes do not fall in rows

        def at(u, cell=cell, left=left):
            """The flake u time units into its fall."""
            alpha = max(0.0, min(1.0, u / 6, (SNOW_FALL - u) / 6))
            x = left + SNOW_SWAY * math.sin(2 * math.pi * u / SNOW_FALL)
            return (cell, round(x, 1), round(drop * u / SNOW_FALL, 1), 1.0, round(alpha, 2))

        # The time at which this flake reaches the bottom and, a unit later, starts again at the top.
        wrap = SNOW_FALL - late
        keys = [(t, *at((t + late) % SNOW_FALL)) for t in range(0, SNOW_FALL + 1, 5) if not wrap <= t <= wrap + 1]
        keys.append((wrap, *at(SNOW_FALL)))
        if wrap < SNOW_FALL:
            keys.append((wrap + 1, *at(1)))
        layers.append(sorted(keys))
    return layers


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    # Cells at their own size: a heart's fire animation fills its 34-pixel label on the design screen.
    write_menu_art(args.resources, "lobby_items", "LobbyItems", drawn_cell, COLUMNS, ROWS, frames(), actors(), IMAGE_GUID,
                   FRAMES_GUID, scale=1, faces=PLATES, pictures=PICTURES, height=SHEET_H)
    write_text(os.path.join(args.resources, "UI", "Action", "Menu", "LobbySnow.zoAction"),
               layered_actor_file([("snow", True, snow_layers())], frames_guid=FRAMES_GUID))


if __name__ == "__main__":
    main()
