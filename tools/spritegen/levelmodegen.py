#!/usr/bin/env python3
"""Makes the level mode's bar and box art on one sheet, its icons drawn with cairo as every page's are.

Writes under the resources folder:
- UI/Image/Menu/level_mode.pzd: a 256 x 160 sheet of 32 x 32 cells (8 columns, 5 rows): 0 a full
  heart, 1 a golden heart, 2 a snow flake, 3 a coin, 4 a diamond, 5 a star, 6 a closed box, 7 an open
  box, 8 to 12 the gift kinds 1, 2, 4, 5 and 6 (gold, diamond, heart, item, experience), 13 a pet
  paw, 14 to 31 the star ring filled one eighteenth further each (5 of 90 stars a step), 32 a glow,
  33 to 35 the friends' rank rows' avatar frames (a friend, a landlord, the player's own), 36 to 38
  the gold, silver and bronze rank medals, 39 the landlord's crown.
- UI/Image/Menu/LevelMode.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/LevelMode.zoSprite: one frame per cell, in cell order.
- UI/Action/Menu/LevelMode.zoAction: the star ring's fill actors "starfill_1" to "starfill_18"
  (looping), the box's opening "gift_open" and the reveal of its items "gift_reveal" (played once).
"""

import argparse
import math

from puzzlegen import write_menu_art
from spritegen import artkit, painter

CELL = 32
COLUMNS = 8
ROWS = 5

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1045
FRAMES_GUID = 2050

HEART, GOLD_HEART, SNOW, COIN, DIAMOND, STAR, BOX, BOX_OPEN = range(8)
GIFT_FIRST = 8
PAW = 13
FILL_FIRST = 14
FILL_STEPS = 18
GLOW = FILL_FIRST + FILL_STEPS
FRAME_FIRST = GLOW + 1
MEDAL_FIRST = FRAME_FIRST + 3
CROWN = MEDAL_FIRST + 3
# The avatar frames' rims: a friend's, a landlord's, the player's own.
FRAME_COLOURS = [(235, 235, 245), (250, 200, 40), (250, 140, 60)]
MEDAL_COLOURS = [(250, 205, 40), (205, 210, 220), (205, 125, 60)]
GIFT_COLOURS = [(250, 200, 40), (80, 200, 250), (240, 80, 110), (150, 110, 230), (120, 220, 110)]
CLEAR = [0, 0, 0, 0]


def heart_inside(cx, cy):
    x, y = cx / 13.0, -cy / 13.0 + 0.25
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def star_inside(cx, cy, radius=14):
    angle = math.atan2(cy, cx) + math.pi / 2
    d = (cx * cx + cy * cy) ** 0.5
    petal = abs(((angle * 5 / (2 * math.pi)) % 1.0) - 0.5) * 2
    return d <= radius * (0.45 + 0.55 * petal)


def box(cx, cy, lid_open):
    if -10 <= cy <= 12 and abs(cx) <= 12:
        return [190, 110, 50, 255] if abs(cx) > 2 else [250, 220, 80, 255]
    if not lid_open and -14 <= cy < -10 and abs(cx) <= 14:
        return [220, 140, 60, 255]
    if lid_open and -15 <= cy < -11 and -14 <= cx <= 0:
        return [220, 140, 60, 255]
    return CLEAR


def cell_pixel(cell, x, y):
    cx = x - (CELL - 1) / 2
    cy = y - (CELL - 1) / 2
    d = (cx * cx + cy * cy) ** 0.5
    if cell in (HEART, GOLD_HEART):
        colour = [230, 50, 80, 255] if cell == HEART else [250, 200, 40, 255]
        return colour if heart_inside(cx, cy) else CLEAR
    if cell == SNOW:
        arms = any(abs(cx * math.sin(a) - cy * math.cos(a)) <= 1.5 for a in (0, math.pi / 3, 2 * math.pi / 3))
        return [230, 245, 255, 255] if arms and d <= 13 else CLEAR
    if cell == COIN:
        if d <= 12:
            return [250, 200, 40, 255] if d <= 9.5 else [200, 140, 20, 255]
        return CLEAR
    if cell == DIAMOND:
        return [90, 200, 250, 255] if abs(cx) / 13 + abs(cy) / 14 <= 1 else CLEAR
    if cell == STAR:
        return [250, 210, 40, 255] if star_inside(cx, cy) else CLEAR
    if cell in (BOX, BOX_OPEN):
        return box(cx, cy, cell == BOX_OPEN)
    if GIFT_FIRST <= cell < PAW:
        r, g, b = GIFT_COLOURS[cell - GIFT_FIRST]
        if d <= 13:
            return [r, g, b, 255] if d <= 10 else [255, 255, 255, 255]
        return CLEAR
    if cell == PAW:
        toes = [(-7, -7), (0, -10), (7, -7)]
        if any(((cx - tx) ** 2 + (cy - ty) ** 2) ** 0.5 <= 3.5 for tx, ty in toes) or \
                (cx / 8) ** 2 + ((cy - 4) / 6.5) ** 2 <= 1:
            return [120, 80, 50, 255]
        return CLEAR
    if FILL_FIRST <= cell < GLOW:
        step = cell - FILL_FIRST + 1
        if not 10 <= d <= 14:
            return CLEAR
        # Clockwise from the top, as the star travels.
        turned = (math.atan2(cx, -cy) / (2 * math.pi)) % 1.0
        return [250, 200, 40, 255] if turned <= step / FILL_STEPS else [90, 70, 120, 200]
    if cell == GLOW:
        return [255, 240, 150, 255 - int(d * 14)] if d <= 15 else CLEAR
    if FRAME_FIRST <= cell < MEDAL_FIRST:
        # A square rim, open inside so that the avatar shows through.
        edge = max(abs(cx), abs(cy))
        if 13 <= edge <= 15.5:
            r, g, b = FRAME_COLOURS[cell - FRAME_FIRST]
            return [r, g, b, 255]
        return CLEAR
    if MEDAL_FIRST <= cell < CROWN:
        r, g, b = MEDAL_COLOURS[cell - MEDAL_FIRST]
        # The ribbon above the disc.
        if cy < -3 and abs(abs(cx) - 5 + cy * 0.3) <= 2.2 and cy >= -15:
            return [200, 60, 70, 255] if cx < 0 else [60, 100, 200, 255]
        md = (cx * cx + (cy - 4) ** 2) ** 0.5
        if md <= 10:
            return [r, g, b, 255] if md <= 7.5 else [int(r * 0.7), int(g * 0.7), int(b * 0.7), 255]
        return CLEAR
    if cell == CROWN:
        if 2 <= cy <= 8 and abs(cx) <= 12:
            return [250, 200, 40, 255]
        if -10 <= cy < 2 and abs(cx) <= 12:
            # Three points rising from the band.
            peak = min(abs(cx - p) for p in (-11, 0, 11))
            return [250, 200, 40, 255] if peak <= (cy + 10) * 0.55 else CLEAR
        return CLEAR
    return CLEAR


def frames():
    return [(f"lm{cell}", cell) for cell in range(COLUMNS * ROWS)]


def actors():
    still = [(0, 1.0, 1.0), (2, 1.0, 1.0)]
    result = [(f"starfill_{k}", FILL_FIRST + k - 1, True, still) for k in range(1, FILL_STEPS + 1)]
    result.append(("gift_open", BOX_OPEN, False, [(0, 0.8, 1.0), (4, 1.4, 1.0), (8, 1.8, 0.0)]))
    result.append(("gift_reveal", GLOW, False, [(0, 0.5, 1.0), (4, 2.0, 0.8), (8, 2.5, 0.0)]))
    return result


# The gift kinds 1, 2, 4, 5 and 6 (gold, diamond, heart, item, experience) as the reward pictures show
# them; experience is a star.
GIFT_PICTURES = [artkit.REWARD_GOLD, artkit.REWARD_DIAMOND, artkit.REWARD_HEART, 3, None]


@painter
def drawn_cell(ctx, cell):
    """The hearts, snow flake, coin, diamond, star, gifts, medals and the star ring drawn with cairo, as every page
    draws them; the other cells by cell_pixel."""
    c = CELL / 2
    if cell == HEART:
        artkit.heart_icon(ctx, c, c, 13.5)
    elif cell == GOLD_HEART:
        artkit.reward_icon(ctx, 16, c, c, 14.5)
    elif cell == SNOW:
        # A snow flake: three crossed arms with twigs, white with a blue edge.
        for edge, width in (((90, 150, 220), 4.5), ((240, 250, 255), 2.5)):
            for k in range(6):
                a = math.pi / 3 * k
                ex, ey = c + 12.5 * math.cos(a), c + 12.5 * math.sin(a)
                ctx.move_to(c, c)
                ctx.line_to(ex, ey)
                for side in (-1, 1):
                    tx, ty = c + 8 * math.cos(a), c + 8 * math.sin(a)
                    ctx.move_to(tx, ty)
                    ctx.line_to(tx + 4 * math.cos(a + side * math.pi / 3), ty + 4 * math.sin(a + side * math.pi / 3))
            artkit.stroke_path(ctx, edge, width)
    elif cell == COIN:
        artkit.coin(ctx, c, c, 13)
    elif cell == DIAMOND:
        artkit.diamond_icon(ctx, c, c, 13.5)
    elif cell == STAR:
        artkit.gold_star(ctx, c, c, 14.5)
    elif GIFT_FIRST <= cell < PAW:
        picture = GIFT_PICTURES[cell - GIFT_FIRST]
        if picture is None:
            artkit.gold_star(ctx, c, c, 14, colour=(120, 220, 110))
        else:
            artkit.reward_icon(ctx, picture, c, c, 14.5)
    elif FILL_FIRST <= cell < GLOW:
        step = cell - FILL_FIRST + 1
        artkit.disc(ctx, c, c, 12)
        artkit.stroke_path(ctx, (90, 70, 120), 4, 0.8)
        # Clockwise from the top, as the star travels.
        ctx.arc(c, c, 12, -math.pi / 2, -math.pi / 2 + 2 * math.pi * step / FILL_STEPS)
        artkit.stroke_path(ctx, (250, 200, 40), 4)
    elif MEDAL_FIRST <= cell < CROWN:
        artkit.medal_icon(ctx, c, c, 13, MEDAL_COLOURS[cell - MEDAL_FIRST])
    else:
        return False
    return True


drawn_cell.fallback = cell_pixel


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "level_mode", "LevelMode", drawn_cell, COLUMNS, ROWS, frames(), actors(), IMAGE_GUID,
                   FRAMES_GUID)


if __name__ == "__main__":
    main()
