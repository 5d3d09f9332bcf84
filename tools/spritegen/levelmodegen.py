#!/usr/bin/env python3
"""Makes the level mode's bar and box art on one sheet, its icons drawn with cairo as every page's are.

Writes under the resources folder:
- UI/Image/Menu/level_mode.pzd: a 512 x 320 sheet of 64 x 64 cells (8 columns, 5 rows): 0 a full
  heart, 1 a golden heart, 2 a snow flake, 3 a coin, 4 a diamond, 5 a star, 6 a closed box, 7 an open
  box, 8 to 12 the gift kinds 1, 2, 4, 5 and 6 (gold, diamond, heart, item, experience), 13 a pet
  paw, 14 to 31 the star ring filled one eighteenth further each (5 of 90 stars a step), 32 a glow,
  33 to 35 the friends' rank rows' avatar frames (a friend, a landlord, the player's own), 36 to 38
  the gold, silver and bronze rank medals, 39 the landlord's crown; under the cells, at (0, 320), the
  avatar placeholder (PLACEHOLDER) the level card's friends show until their pictures come, as the weekly
  contest's sheet draws it: the card draws nothing else of that sheet, which it loaded (1 MB) for it alone.
  The sheet is 512 x 384, in a texture of 512 x 512 as at 320.
- UI/Image/Menu/LevelMode.xml: the image file of that sheet, one image per cell, then the nine parts of
  each avatar frame's cell (images 40 to 66), then the placeholder (67).
- UI/Sprite/Menu/LevelMode.zoSprite: one frame per cell, in cell order; an avatar frame's is its nine
  parts, stretched to its control's box; then the placeholder's (frame 40).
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
# The avatar frames are stretched to the box of the picture they frame, their corners (the rim's rounding
# and a little of its straight edges) at these pixels of the drawn cell and their straight edges drawn
# along the box's sides, so that one rim frames a head of any size at the width it is drawn.
RIM_CORNER = 12
MEDAL_COLOURS = [(250, 205, 40), (205, 210, 220), (205, 125, 60)]
# The avatar placeholder under the cells, drawn as a cell is: its place (its frame follows the cells').
PLACEHOLDER = ("avatar", 0, ROWS * CELL * 2, CELL * 2, CELL * 2)
SHEET_HEIGHT = ROWS * CELL * 2 + CELL * 2


def draw_placeholder(ctx, left, top, w, h):
    artkit.draw_in_box(ctx, left, top, w, h, CELL, lambda c: artkit.avatar(c, 1, 1, CELL - 2))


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
    """Cell cell drawn with cairo: the hearts, coin, diamond, star, gifts and medals as every page draws
    them, the snow flake, boxes, paw, star ring, glow, avatar frames and crown."""
    c = CELL / 2
    if cell == HEART:
        artkit.heart_icon(ctx, c, c, 13.5)
    elif cell == GOLD_HEART:
        artkit.reward_icon(ctx, 16, c, c, 14.5)
    elif cell == SNOW:
        artkit.snow_flake(ctx, c, c, 12.5)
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
    elif cell in (BOX, BOX_OPEN):
        box(ctx, c, cell == BOX_OPEN)
    elif cell == PAW:
        paw = (120, 80, 50)
        for tx, ty in ((-7, -7), (0, -10), (7, -7)):
            artkit.shaded(ctx, lambda k, x=tx, y=ty: artkit.disc(k, c + x, c + y, 3.5), paw, c + tx, c + ty, 3.5,
                          gloss=False)
        ctx.save()
        ctx.translate(c, c + 4)
        ctx.scale(8, 6.5)
        artkit.disc(ctx, 0, 0, 1)
        ctx.restore()
        artkit.rgb(ctx, paw)
        ctx.fill()
    elif cell == GLOW:
        artkit.glow_disc(ctx, c, c, 15, (1, 0.94, 0.59), 1, 0.15)
    elif FRAME_FIRST <= cell < MEDAL_FIRST:
        artkit.avatar_rim(ctx, 2, 2, CELL - 4, artkit.AVATAR_RIMS[cell - FRAME_FIRST])
    elif cell == CROWN:
        artkit.crown(ctx, c, c, 12, (250, 200, 40))
    else:
        return False
    return True


def box(ctx, c, lid_open):
    """A wooden box with a gold band; its lid on it, or tipped up to the left."""
    wood = (190, 110, 50)
    artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, c - 12, c - 10, 24, 22, 2), wood, c, c, 13, gloss=False)
    ctx.rectangle(c - 2, c - 10, 4, 22)
    artkit.rgb(ctx, (250, 220, 80))
    ctx.fill()
    ctx.save()
    if lid_open:
        ctx.translate(c - 14, c - 11)
        ctx.rotate(-0.5)
        ctx.translate(-(c - 14), -(c - 11))
    artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, c - 14, c - 14, 28, 5, 1.5), (220, 140, 60), c, c - 12, 8,
                  gloss=False)
    ctx.restore()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "level_mode", "LevelMode", drawn_cell, COLUMNS, ROWS, frames(), actors(), IMAGE_GUID,
                   FRAMES_GUID, stretched=range(FRAME_FIRST, MEDAL_FIRST), corner=RIM_CORNER,
                   pictures=[PLACEHOLDER + (draw_placeholder,)], height=SHEET_HEIGHT)


if __name__ == "__main__":
    main()
