#!/usr/bin/env python3
"""Makes the pages' shared theme art, drawn with cairo: the game's title, the default face of a head
picture, the star ratings and the pages' small icons.

Writes under the resources folder:
- UI/Image/Menu/theme_art.pzd: a 512 x 336 sheet: the title (512 x 160) at the top; below it the
  face (96 x 96), the ratings of one to five stars (160 x 32 each), a lit and a dim star (48 x 48);
  below those two rows of 40 x 40 icons (ICONS).
- UI/Image/Menu/ThemeArt.xml: the image file of that sheet, one image per picture (IMAGES).
- UI/Sprite/Menu/ThemeArt.zoSprite: one frame per image, drawn at one design unit a pixel from its
  top-left corner: 0 the title, 1 the face, 2 to 6 one to five stars, 7 a lit star, 8 a dim star,
  then the icons from frame ICON_FIRST in the order of ICONS.
"""

import argparse
import math
import os

import cairo

from puzzlegen import frame_file, write_text
from spritegen import artkit, write_pzd

WIDTH, HEIGHT = 512, 336
IMAGE_GUID = 1048
FRAMES_GUID = 2052
TITLE = "VeyGame"

# (name, x, y, w, h), in frame order.
IMAGES = [("title", 0, 0, 512, 160), ("face", 0, 160, 96, 96)]
IMAGES += [(f"stars{n}", 96 + 160 * ((n - 1) // 3), 160 + 32 * ((n - 1) % 3), 160, 32) for n in range(1, 6)]
IMAGES += [("star", 416, 160, 48, 48), ("star_dim", 464, 160, 48, 48)]

# The pages' small icons, in frame order from ICON_FIRST: a friend's heart button in its states (one to
# send, one cooling down, the player's own row with hearts taken or refused, none to send), the list
# arrows, the pause button, the loading ring, a super-mode light off and on, the "free" tag, the pet
# skills' badges by the skill's picture number (SKILL_ICONS), the random item's die and the "new"
# dot of an unread row.
ICON = 40
ICON_FIRST = len(IMAGES)
ICONS = ["heart_send", "heart_wait", "heart_on", "heart_off", "heart_none", "arrow_up", "arrow_down", "pause",
         "loading", "light_off", "light_on", "free"]
ICONS += [f"skill{n}" for n in range(10)]
ICONS += ["dice", "new"]
IMAGES += [(name, (k % 12) * ICON, 256 + (k // 12) * ICON, ICON, ICON) for k, name in enumerate(ICONS)]
# The pet skills' badges: a sign on a hexagon of the skill's colour, by the skill's picture number.
SKILL_ICONS = [("bomb", (210, 70, 60)), ("clock", (60, 130, 220)), ("plus", (60, 170, 90)), ("swap", (150, 90, 210)),
               ("wand", (220, 80, 160)), ("hammer", (200, 120, 50)), ("star", (230, 170, 30)),
               ("heart", (220, 60, 90)), ("shield", (70, 150, 160)), ("bolt", (90, 90, 200))]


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


def draw_arrow(ctx, cx, cy, r, up):
    sign = -1 if up else 1
    artkit.shaded(ctx, lambda c: (c.move_to(cx, cy + sign * r * 0.8), c.line_to(cx + r * 0.95, cy - sign * r * 0.5),
                                  c.line_to(cx - r * 0.95, cy - sign * r * 0.5), c.close_path()),
                  (90, 150, 230), cx, cy, r, gloss=False)


def draw_skill(ctx, n, cx, cy, r):
    sign, colour = SKILL_ICONS[n]
    artkit.shaded(ctx, lambda c: artkit.polygon(c, cx, cy, r, 6, 0), colour, cx, cy, r, gloss=False)
    white = (255, 255, 255)
    if sign == "star":
        artkit.star(ctx, cx, cy, r * 0.55, 0.45)
        artkit.rgb(ctx, white)
        ctx.fill()
    elif sign == "heart":
        artkit.heart(ctx, cx, cy, r * 0.5)
        artkit.rgb(ctx, white)
        ctx.fill()
    elif sign == "shield":
        ctx.move_to(cx - r * 0.4, cy - r * 0.45)
        ctx.line_to(cx + r * 0.4, cy - r * 0.45)
        ctx.curve_to(cx + r * 0.4, cy + r * 0.1, cx + r * 0.2, cy + r * 0.4, cx, cy + r * 0.55)
        ctx.curve_to(cx - r * 0.2, cy + r * 0.4, cx - r * 0.4, cy + r * 0.1, cx - r * 0.4, cy - r * 0.45)
        ctx.close_path()
        artkit.rgb(ctx, white)
        ctx.fill()
    elif sign == "bolt":
        for k, (dx, dy) in enumerate(((0.15, -0.6), (-0.3, 0.05), (0.0, 0.05), (-0.15, 0.6), (0.3, -0.1),
                                      (0.0, -0.1))):
            (ctx.move_to if k == 0 else ctx.line_to)(cx + r * dx, cy + r * dy)
        ctx.close_path()
        artkit.rgb(ctx, white)
        ctx.fill()
    else:
        artkit.tool_sign(ctx, cx, cy, r * 0.85, sign)


def draw_icon(ctx, name, x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 2
    grey = (150, 150, 160)
    if name == "heart_send":
        artkit.heart_icon(ctx, cx, cy, r)
        artkit.text(ctx, "+", cx + r * 0.55, cy - r * 0.55, r * 0.8, (255, 255, 255), outline=(40, 120, 60))
    elif name == "heart_wait":
        artkit.heart_icon(ctx, cx, cy, r, grey)
        artkit.tool_icon(ctx, cx + r * 0.45, cy + r * 0.45, r * 0.5, "clock", (60, 140, 220))
    elif name == "heart_on":
        artkit.heart_icon(ctx, cx, cy, r)
        artkit.badge_disc(ctx, cx + r * 0.5, cy + r * 0.5, r * 0.45, (60, 170, 90))
        ctx.move_to(cx + r * 0.3, cy + r * 0.5)
        ctx.line_to(cx + r * 0.45, cy + r * 0.68)
        ctx.line_to(cx + r * 0.72, cy + r * 0.32)
        artkit.stroke_path(ctx, (255, 255, 255), max(1.5, r * 0.12))
    elif name == "heart_off":
        artkit.heart_icon(ctx, cx, cy, r, grey)
        ctx.move_to(cx - r * 0.7, cy - r * 0.7)
        ctx.line_to(cx + r * 0.7, cy + r * 0.7)
        artkit.stroke_path(ctx, (200, 50, 50), max(2.0, r * 0.16))
    elif name == "heart_none":
        artkit.heart(ctx, cx, cy + r * 0.05, r * 0.9)
        artkit.stroke_path(ctx, grey, max(1.5, r * 0.1), 0.8)
    elif name in ("arrow_up", "arrow_down"):
        draw_arrow(ctx, cx, cy, r * 0.8, name == "arrow_up")
    elif name == "pause":
        artkit.badge_disc(ctx, cx, cy, r, (70, 110, 190))
        for dx in (-0.28, 0.28):
            artkit.rounded_rect(ctx, cx + r * dx - r * 0.13, cy - r * 0.42, r * 0.26, r * 0.84, r * 0.06)
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
    elif name == "loading":
        for k in range(8):
            a = 2 * math.pi * k / 8
            artkit.disc(ctx, cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a), r * 0.16)
            artkit.rgb(ctx, (90, 150, 230), 0.3 + 0.7 * k / 7)
            ctx.fill()
    elif name in ("light_off", "light_on"):
        colour = (255, 200, 40) if name == "light_on" else (110, 115, 130)
        artkit.shaded(ctx, lambda c: artkit.star(c, cx, cy + r * 0.05, r, 0.5), colour, cx, cy, r)
    elif name == "free":
        artkit.rounded_rect(ctx, x + 1, cy - r * 0.5, w - 2, r, r * 0.3)
        artkit.rgb(ctx, (40, 150, 70))
        ctx.fill()
        artkit.text(ctx, "FREE", cx, cy, r * 0.62, (255, 255, 255))
    elif name.startswith("skill"):
        draw_skill(ctx, int(name[5:]), cx, cy, r)
    elif name == "new":
        artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r * 0.6), (230, 50, 60), cx, cy, r * 0.6)
        artkit.disc(ctx, cx, cy, r * 0.6)
        artkit.stroke_path(ctx, (255, 255, 255), max(1.5, r * 0.12))
    elif name == "dice":
        artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, cx - r * 0.8, cy - r * 0.8, r * 1.6, r * 1.6, r * 0.3),
                      (250, 250, 245), cx, cy, r, gloss=False)
        for dx, dy in ((-0.4, -0.4), (0, 0), (0.4, 0.4), (0.4, -0.4), (-0.4, 0.4)):
            artkit.disc(ctx, cx + r * dx, cy + r * dy, r * 0.13)
            artkit.rgb(ctx, (200, 40, 60))
            ctx.fill()


def sheet():
    surface, ctx = artkit.canvas(WIDTH, HEIGHT)
    for name, x, y, w, h in IMAGES:
        if name == "title":
            draw_title(ctx, x, y, w, h)
        elif name == "face":
            artkit.avatar(ctx, x + 2, y + 2, w - 4)
        elif name.startswith("stars"):
            draw_rating(ctx, int(name[5:]), x, y, w, h)
        elif name in ("star", "star_dim"):
            artkit.gold_star(ctx, x + w / 2, y + h / 2, w / 2 - 2, lit=name == "star")
        else:
            draw_icon(ctx, name, x, y, w, h)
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
