#!/usr/bin/env python3
"""Makes the profile pages' art: the achievement medals, the three crowns, the sex and membership
marks, the avatar frames, the landlord mark and the loading ring, drawn with cairo on one sheet.

Writes under the resources folder:
- UI/Image/Menu/profile_medal.pzd: a 384 x 384 sheet of 32 x 32 cells (12 columns, 12 rows):
  0 to 123 the medal icons in the profile pages' numbering (0 to 2 the single-grade achievements 4
  to 6, then five a graded achievement from 7 to 31: frame 5 x id + grade - 32, grade 0 the grey look
  of an achievement not reached, 1 bronze, 2 silver, 3 gold, 4 blue), 124 to 126 the gold, silver and
  copper crowns, 127 and 128 the sex marks (man, woman), 129 and 130 the membership marks (member,
  super member), 131 and 132 the avatar frames (plain, landlord), 133 the landlord's coin, 134 the
  loading ring.
- UI/Image/Menu/ProfileMedal.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/ProfileMedal.zoSprite: one frame per cell, in cell order.
"""

import argparse
import colorsys
import math
import os

from puzzlegen import CELL, cell_sheet, frame_file, image_file, write_text
from spritegen import artkit, painter, write_pzd

COLUMNS = 12
ROWS = 12
FRAME_SCALE = 2

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1800

MEDALS = 124
CROWN = 124
SEX = 127
MEMBER = 129
BORDER = 131
RICH = 133
LOADING = 134

# Grade 0 (not reached) to 4.
GRADE_COLOURS = [(150, 150, 155), (205, 130, 70), (200, 205, 215), (240, 200, 60), (90, 170, 240)]
CROWN_COLOURS = [(240, 200, 60), (200, 205, 215), (205, 130, 70)]


def medal(ctx, frame, c):
    """A round medal: a rim in the grade's colour around a face in the achievement's own hue, on a red
    ribbon; single-grade achievements wear a gold rim and a star, graded ones a pip per grade."""
    if frame < 3:
        achievement, grade = frame + 4, 3
    else:
        achievement, grade = (frame + 32) // 5, (frame + 32) % 5
    for side in (-1, 1):
        ctx.move_to(c + side * 2, 1)
        ctx.line_to(c + side * 6, 1)
        ctx.line_to(c + side * 4, c - 8)
        ctx.line_to(c + side * 1, c - 8)
        ctx.close_path()
    artkit.rgb(ctx, (200, 60, 70))
    ctx.fill()
    rim = GRADE_COLOURS[grade]
    artkit.shaded(ctx, lambda k: artkit.disc(k, c, c, 13), rim, c, c, 13, gloss=False)
    r, g, b = colorsys.hsv_to_rgb((achievement * 0.13) % 1.0, 0.55 if grade else 0.1, 0.95)
    face = (int(r * 255), int(g * 255), int(b * 255))
    artkit.shaded(ctx, lambda k: artkit.disc(k, c, c, 10), face, c, c, 10, outline=False)
    if frame < 3:
        artkit.star(ctx, c, c, 7, 0.45)
        artkit.rgb(ctx, (255, 250, 220))
        ctx.fill()
    for pip in range(grade):
        artkit.disc(ctx, c - 6 + 4 * pip, c + 5, 1.6)
        artkit.rgb(ctx, artkit.lighter(rim, 0.2))
        ctx.fill_preserve()
        artkit.stroke_path(ctx, artkit.darker(rim, 0.4), 0.8)


def crown(ctx, kind, c):
    colour = CROWN_COLOURS[kind]

    def path(k):
        k.move_to(c - 12, c + 10)
        k.line_to(c - 12, c - 6)
        k.line_to(c - 6, c)
        k.line_to(c, c - 9)
        k.line_to(c + 6, c)
        k.line_to(c + 12, c - 6)
        k.line_to(c + 12, c + 10)
        k.close_path()
    artkit.shaded(ctx, path, colour, c, c, 12, gloss=False)
    artkit.disc(ctx, c, c + 6, 2.2)
    artkit.rgb(ctx, (220, 60, 80))
    ctx.fill()


def sex_mark(ctx, kind, c):
    colour = (80, 140, 230) if kind == 0 else (235, 110, 160)
    artkit.badge_disc(ctx, c, c, 12, colour)
    white = (255, 255, 255)
    if kind == 0:
        artkit.disc(ctx, c - 2, c + 2, 4.5)
        ctx.move_to(c + 1.5, c - 1.5)
        ctx.line_to(c + 7, c - 7)
        ctx.move_to(c + 3, c - 7)
        ctx.line_to(c + 7, c - 7)
        ctx.line_to(c + 7, c - 3)
    else:
        artkit.disc(ctx, c, c - 3, 4.5)
        ctx.move_to(c, c + 1.5)
        ctx.line_to(c, c + 8)
        ctx.move_to(c - 3, c + 5)
        ctx.line_to(c + 3, c + 5)
    artkit.stroke_path(ctx, white, 1.8)


@painter
def profile_cell(ctx, cell):
    c = CELL / 2
    if cell < MEDALS:
        medal(ctx, cell, c)
    elif cell < SEX:
        crown(ctx, cell - CROWN, c)
    elif cell < MEMBER:
        sex_mark(ctx, cell - SEX, c)
    elif cell < BORDER:
        colour = (240, 180, 40) if cell == MEMBER else (230, 80, 60)
        artkit.shaded(ctx, lambda k: artkit.polygon(k, c, c, 13, 4), colour, c, c, 13)
        artkit.star(ctx, c, c, 5, 0.5)
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
    elif cell < RICH:
        artkit.rounded_rect(ctx, 1.5, 1.5, CELL - 3, CELL - 3, 3)
        artkit.stroke_path(ctx, (235, 190, 50) if cell == BORDER + 1 else (250, 250, 250), 2.5)
    elif cell == RICH:
        artkit.coin(ctx, c, c, 12)
    elif cell == LOADING:
        for k in range(10):
            a = 2 * math.pi * k / 10
            artkit.disc(ctx, c + 11 * math.cos(a), c + 11 * math.sin(a), 2.2)
            artkit.rgb(ctx, (255, 255, 255), 0.25 + 0.75 * k / 9)
            ctx.fill()
    else:
        return False
    return True


def frames():
    names = [f"medal{i}" for i in range(MEDALS)] + [f"crown{i}" for i in range(3)]
    names += ["sex_man", "sex_woman", "member", "super_member", "border", "border_landlord", "rich", "loading"]
    return [(name, cell) for cell, name in enumerate(names)]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "profile_medal", CELL * COLUMNS, CELL * ROWS, cell_sheet(profile_cell, COLUMNS, ROWS))
    write_text(os.path.join(image, "ProfileMedal.xml"), image_file("UI/Image/Menu/", "profile_medal", COLUMNS, ROWS))
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "ProfileMedal.zoSprite"),
               frame_file(frames(), centred=False, image_guid=IMAGE_GUID, scale=FRAME_SCALE))


if __name__ == "__main__":
    main()
