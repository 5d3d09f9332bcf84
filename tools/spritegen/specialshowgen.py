#!/usr/bin/env python3
"""Makes the special-achievement show's art, drawn with cairo on one sheet, and the specials' big pictures.

Each special has a number n from 0 to 17 (its client type, plus one above 12; 12 and 13 are the male and
female variants of client type 12) and a colour of its own.

Writes under the resources folder:
- UI/Image/Menu/special_show.pzd: an 18 x 6 sheet of 32 x 32 cells; row 0 the big pictures (a badge of
  the special's shape), row 1 the title pictures (a banner with n + 1 dots), row 2 the logos (a ring),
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
from spritegen import artkit, painter, write_pzd

CELL = 32
COLUMNS = 18
ROWS = 6
BIG = 64

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1820
FRAMES_GUID = 2820

PICTURE, TITLE, LOGO, ICON, FRAME, EXTRA = range(6)
SHINE = EXTRA * COLUMNS


def colour(n, light=0.55):
    r, g, b = colorsys.hls_to_rgb((n * 0.137) % 1.0, light, 0.7)
    return (int(r * 255), int(g * 255), int(b * 255))


def badge(ctx, n, c, size):
    """The special's shape, shaded: a disc, a square, a diamond or a cross by n."""
    shape = n % 4
    if shape == 0:
        path = lambda k: artkit.disc(k, c, c, size)  # noqa: E731
    elif shape == 1:
        path = lambda k: artkit.rounded_rect(k, c - size * 0.85, c - size * 0.85, size * 1.7, size * 1.7,  # noqa: E731
                                             size * 0.2)
    elif shape == 2:
        path = lambda k: artkit.polygon(k, c, c, size * 1.05, 4)  # noqa: E731
    else:
        def path(k):
            k.set_fill_rule(artkit.cairo.FILL_RULE_WINDING)
            artkit.rounded_rect(k, c - size * 0.35, c - size, size * 0.7, size * 2, size * 0.12)
            artkit.rounded_rect(k, c - size, c - size * 0.35, size * 2, size * 0.7, size * 0.12)
    artkit.shaded(ctx, path, colour(n), c, c, size)


@painter
def show_cell(ctx, cell):
    row, n = divmod(cell, COLUMNS)
    c = CELL / 2
    if row == PICTURE:
        badge(ctx, n, c, 14)
    elif row == TITLE:
        artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, 0.5, c - 7, CELL - 1, 14, 3), colour(n, 0.4), c, c, 14,
                      gloss=False)
        for k in range(n + 1):
            artkit.disc(ctx, 1.5 + (k % 15) * 2, c - 2 + 4 * (k // 15), 0.8)
            artkit.rgb(ctx, (255, 250, 230))
            ctx.fill()
    elif row == LOGO:
        artkit.disc(ctx, c, c, 11.5)
        artkit.stroke_path(ctx, colour(n, 0.45), 5)
    elif row == ICON:
        artkit.badge_disc(ctx, c, c, 13, colour(n, 0.6))
    elif row == FRAME:
        artkit.rounded_rect(ctx, 1.5, 1.5, CELL - 3, CELL - 3, 3)
        artkit.stroke_path(ctx, colour(n, 0.5), 3)
    elif cell == SHINE:
        artkit.glow_disc(ctx, c, c, 15, (1, 1, 0.94), 0.9)
    else:
        return False
    return True


def frames():
    return [(f"sp{cell}", cell) for cell in range(COLUMNS * ROWS)]


def actors():
    return [("camera_shine", SHINE, True, [(0, 0.8, 0.9), (4, 1.2, 0.3), (8, 0.8, 0.9)])]


def big_picture(n):
    """The special's badge, twice the cell's size, on a light card."""
    surface, ctx = artkit.canvas(BIG, BIG)
    artkit.rgb(ctx, (250, 245, 235))
    ctx.paint()
    ctx.scale(BIG / CELL, BIG / CELL)
    badge(ctx, n, CELL / 2, 14)
    return surface


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "special_show", "SpecialShow", show_cell, COLUMNS, ROWS, frames(), actors(),
                   IMAGE_GUID, FRAMES_GUID)
    folder = os.path.join(args.resources, "UI", "Texture", "Special")
    os.makedirs(folder, exist_ok=True)
    for n in range(COLUMNS):
        write_pzd(folder, f"special_big_{n}", BIG, BIG, big_picture(n))


if __name__ == "__main__":
    main()
