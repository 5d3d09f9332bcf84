#!/usr/bin/env python3
"""Makes the pages' shared theme art, drawn with cairo: the game's title, the default face of a head
picture and the star ratings.

Writes under the resources folder:
- UI/Image/Menu/theme_art.pzd: a 512 x 256 sheet: the title (512 x 160) at the top; below it the
  face (96 x 96), the ratings of one to five stars (160 x 32 each), a lit and a dim star (48 x 48).
- UI/Image/Menu/ThemeArt.xml: the image file of that sheet, one image per picture (IMAGES).
- UI/Sprite/Menu/ThemeArt.zoSprite: one frame per image, drawn at one design unit a pixel from its
  top-left corner: 0 the title, 1 the face, 2 to 6 one to five stars, 7 a lit star, 8 a dim star.
"""

import argparse
import os

import cairo

from puzzlegen import frame_file, write_text
from spritegen import artkit, write_pzd

WIDTH, HEIGHT = 512, 256
IMAGE_GUID = 1048
FRAMES_GUID = 2052
TITLE = "VeyGame"

# (name, x, y, w, h), in frame order.
IMAGES = [("title", 0, 0, 512, 160), ("face", 0, 160, 96, 96)]
IMAGES += [(f"stars{n}", 96 + 160 * ((n - 1) // 3), 160 + 32 * ((n - 1) % 3), 160, 32) for n in range(1, 6)]
IMAGES += [("star", 416, 160, 48, 48), ("star_dim", 464, 160, 48, 48)]


def draw_title(ctx, x, y, w, h):
    ctx.save()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(84)
    ext = ctx.text_extents(TITLE)
    left = x + (w - ext.width) / 2 - ext.x_bearing
    base = y + 104
    ctx.move_to(left, base)
    ctx.text_path(TITLE)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    artkit.rgb(ctx, (90, 40, 20))
    ctx.set_line_width(14)
    ctx.stroke_preserve()
    artkit.rgb(ctx, (255, 255, 255))
    ctx.set_line_width(6)
    ctx.stroke_preserve()
    fill = cairo.LinearGradient(0, base - ext.height, 0, base)
    fill.add_color_stop_rgb(0, 1.0, 0.86, 0.3)
    fill.add_color_stop_rgb(1, 0.95, 0.45, 0.1)
    ctx.set_source(fill)
    ctx.fill()
    ctx.restore()
    for i, kind in enumerate((1, 4, 3, 2, 5)):
        artkit.piece(ctx, kind, x + w / 2 + (i - 2) * 44, y + 136, 17)


def draw_rating(ctx, n, x, y, w, h):
    size = h / 2 - 1
    left = x + (w - n * h) / 2
    for k in range(n):
        artkit.gold_star(ctx, left + h * (k + 0.5), y + h / 2, size)


def sheet():
    surface, ctx = artkit.canvas(WIDTH, HEIGHT)
    for name, x, y, w, h in IMAGES:
        if name == "title":
            draw_title(ctx, x, y, w, h)
        elif name == "face":
            artkit.avatar(ctx, x + 2, y + 2, w - 4)
        elif name.startswith("stars"):
            draw_rating(ctx, int(name[5:]), x, y, w, h)
        else:
            artkit.gold_star(ctx, x + w / 2, y + h / 2, w / 2 - 2, lit=name == "star")
    return surface


def image_file():
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>',
             '<SCTexList SCTexAuto="True" SCTexAsyn="False" SCTexManaged="True" SCTexIndex="0">',
             '    <SCTex Path="UI/Image/Menu/" File="theme_art" />', '</SCTexList>', '<ImageList>']
    for index, (name, x, y, w, h) in enumerate(IMAGES):
        lines.append(f'    <Image ID="{index}" Name="{name}" SrcX="{x}" SrcY="{y}" SrcW="{w}" SrcH="{h}"'
                     ' Alphablend="True" />')
    lines.append('</ImageList>')
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "theme_art", WIDTH, HEIGHT, sheet())
    write_text(os.path.join(image, "ThemeArt.xml"), image_file())
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "ThemeArt.zoSprite"),
               frame_file([(name, k) for k, (name, *_rest) in enumerate(IMAGES)], centred=False,
                          image_guid=IMAGE_GUID, scale=1))


if __name__ == "__main__":
    main()
