#!/usr/bin/env python3
"""Makes the game's application icon as the pages show it.

Writes under the resources folder:
- Icon/VeyGame_APP_140.png: a 140 x 140 icon, three board pieces in a row on a rounded warm square (the tutorial's
  invitation card shows it as the game's logo).
"""

import argparse
import os

import cairo

from spritegen import artkit

ICON_SIZE = 140
CORNER = 28
# The pieces shown: the heart, the leaf and the drop of the board.
KINDS = [1, 2, 3]


def icon_picture():
    surface, ctx = artkit.canvas(ICON_SIZE, ICON_SIZE)
    artkit.rounded_rect(ctx, 0, 0, ICON_SIZE, ICON_SIZE, CORNER)
    warm = cairo.LinearGradient(0, 0, 0, ICON_SIZE)
    warm.add_color_stop_rgb(0, 250 / 255, 205 / 255, 95 / 255)
    warm.add_color_stop_rgb(1, 225 / 255, 130 / 255, 50 / 255)
    ctx.set_source(warm)
    ctx.fill()
    for i, kind in enumerate(KINDS):
        artkit.piece(ctx, kind, 30 + 40 * i, 70, 17)
    return artkit.png_bytes(surface)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    icon = os.path.join(args.resources, "Icon")
    os.makedirs(icon, exist_ok=True)
    path = os.path.join(icon, "VeyGame_APP_140.png")
    with open(path + ".tmp", "wb") as f:
        f.write(icon_picture())
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
