#!/usr/bin/env python3
"""Makes the log-in page's cast, drawn with cairo: the seven characters that stand on its background, a
bear, a fox, a mouse, a cat, a rabbit, a girl and a panda, each a round face on a card.

Writes under the resources folder:
- UI/Image/Menu/login_cast.pzd: a 7 x 1 sheet of 70 x 70 cells, one character a cell, in that order.
- UI/Image/Menu/LoginCast.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/LoginCast.zoSprite: one frame per cell, in cell order, drawn from its top-left corner
  (the page's pictures show it 1:1, at the 70 pixels of their boxes).
"""

import argparse
import math
import os

from puzzlegen import cell_sheet, frame_file, image_file, write_text
from spritegen import artkit, painter, write_pzd

CELL = 70
CAST = ["bear", "fox", "mouse", "cat", "rabbit", "girl", "panda"]

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1890

# (card, fur, inner ears and muzzle) of each animal.
LOOKS = {"bear": ((250, 214, 120), (150, 100, 60), (215, 175, 130)),
         "fox": ((250, 190, 130), (230, 120, 50), (255, 245, 235)),
         "mouse": ((240, 180, 150), (160, 160, 175), (240, 170, 180)),
         "cat": ((240, 170, 160), (240, 190, 90), (255, 235, 200)),
         "rabbit": ((235, 160, 190), (245, 245, 250), (245, 170, 190)),
         "panda": ((230, 140, 200), (250, 250, 250), (40, 40, 48))}
INK = (45, 35, 35)


def card(ctx, colour):
    artkit.rounded_rect(ctx, 2, 2, CELL - 4, CELL - 4, 12)
    artkit.rgb(ctx, colour)
    ctx.fill_preserve()
    artkit.stroke_path(ctx, artkit.darker(colour, 0.25), 2)


def ears(ctx, kind, c, r, fur, inner):
    if kind in ("bear", "mouse", "panda"):
        size = 0.55 if kind == "mouse" else 0.36
        for side in (-1, 1):
            ex, ey = c + side * r * 0.78, c - r * 0.72
            ear = inner if kind == "panda" else fur
            artkit.shaded(ctx, lambda k, x=ex, y=ey: artkit.disc(k, x, y, r * size), ear, ex, ey, r * size,
                          gloss=False)
            if kind != "panda":
                artkit.disc(ctx, ex, ey, r * size * 0.55)
                artkit.rgb(ctx, inner)
                ctx.fill()
    elif kind == "rabbit":
        for side in (-1, 1):
            # The long ear, then its pink inside.
            for dy, width, length, colour in ((-1.15, 0.28, 1.0, fur), (-1.1, 0.14, 0.75, inner)):
                ctx.save()
                ctx.translate(c + side * r * 0.38, c + r * dy)
                ctx.rotate(side * 0.18)
                ctx.scale(width, length)
                artkit.disc(ctx, 0, 0, r * 0.75)
                ctx.restore()
                artkit.rgb(ctx, colour)
                if colour == fur:
                    ctx.fill_preserve()
                    artkit.stroke_path(ctx, artkit.darker(fur, 0.3), 1.2)
                else:
                    ctx.fill()
    else:  # fox, cat: pointed ears
        for side in (-1, 1):
            ctx.move_to(c + side * r * 0.25, c - r * 0.85)
            ctx.line_to(c + side * r * 0.95, c - r * 1.25)
            ctx.line_to(c + side * r * 0.9, c - r * 0.35)
            ctx.close_path()
            artkit.rgb(ctx, fur)
            ctx.fill_preserve()
            artkit.stroke_path(ctx, artkit.darker(fur, 0.35), 1.2)
            ctx.move_to(c + side * r * 0.4, c - r * 0.8)
            ctx.line_to(c + side * r * 0.85, c - r * 1.05)
            ctx.line_to(c + side * r * 0.8, c - r * 0.5)
            ctx.close_path()
            artkit.rgb(ctx, inner)
            ctx.fill()


def animal(ctx, kind):
    card_colour, fur, inner = LOOKS[kind]
    card(ctx, card_colour)
    c, r = CELL / 2, CELL * 0.3
    ears(ctx, kind, c, r, fur, inner)
    artkit.shaded(ctx, lambda k: artkit.disc(k, c, c + 4, r), fur, c, c + 4, r, gloss=False)
    cy = c + 4
    if kind == "panda":
        for side in (-1, 1):
            ctx.save()
            ctx.translate(c + side * r * 0.4, cy - r * 0.05)
            ctx.rotate(side * 0.5)
            ctx.scale(0.22, 0.3)
            artkit.disc(ctx, 0, 0, r)
            ctx.restore()
            artkit.rgb(ctx, inner)
            ctx.fill()
    if kind in ("bear", "fox", "cat"):
        ctx.save()
        ctx.translate(c, cy + r * 0.35)
        ctx.scale(1.0, 0.75)
        artkit.disc(ctx, 0, 0, r * 0.45)
        ctx.restore()
        artkit.rgb(ctx, inner)
        ctx.fill()
    for side in (-1, 1):
        artkit.disc(ctx, c + side * r * 0.38, cy - r * 0.05, r * 0.12)
        artkit.rgb(ctx, (255, 255, 255) if kind == "panda" else INK)
        ctx.fill()
        if kind == "panda":
            artkit.disc(ctx, c + side * r * 0.38, cy - r * 0.02, r * 0.07)
            artkit.rgb(ctx, INK)
            ctx.fill()
    artkit.disc(ctx, c, cy + r * 0.22, r * 0.1)
    artkit.rgb(ctx, INK)
    ctx.fill()
    ctx.arc(c, cy + r * 0.3, r * 0.25, math.pi * 0.15, math.pi * 0.85)
    artkit.stroke_path(ctx, INK, 1.4)
    if kind in ("cat", "mouse"):
        for side in (-1, 1):
            for dy in (-0.05, 0.12):
                ctx.move_to(c + side * r * 0.3, cy + r * (0.3 + dy))
                ctx.line_to(c + side * r * 0.95, cy + r * (0.22 + dy * 1.6))
        artkit.stroke_path(ctx, INK, 0.9, 0.7)


@painter
def cast_cell(ctx, n):
    if n >= len(CAST):
        return False
    kind = CAST[n]
    if kind == "girl":
        look = {"card": (200, 160, 240), "skin": (250, 214, 185), "hair": (120, 70, 40), "cut": "long",
                "glasses": False, "smile": True}
        artkit.face(ctx, 2, 2, CELL - 4, look)
    else:
        animal(ctx, kind)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "login_cast", CELL * len(CAST), CELL, cell_sheet(cast_cell, len(CAST), 1, cell=CELL))
    write_text(os.path.join(image, "LoginCast.xml"), image_file("UI/Image/Menu/", "login_cast", len(CAST), 1, cell=CELL))
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "LoginCast.zoSprite"),
               frame_file([(kind, n) for n, kind in enumerate(CAST)], centred=False, image_guid=IMAGE_GUID, scale=1))


if __name__ == "__main__":
    main()
