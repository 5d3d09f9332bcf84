#!/usr/bin/env python3
"""Makes the profile pages' art: the achievement medals, the three crowns, the sex and membership
marks, the avatar frames, the landlord mark and the loading ring, plain shapes on one sheet.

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
from spritegen import write_pzd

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
CLEAR = [0, 0, 0, 0]

# Grade 0 (not reached) to 4.
GRADE_COLOURS = [(150, 150, 155), (205, 130, 70), (200, 205, 215), (240, 200, 60), (90, 170, 240)]
CROWN_COLOURS = [(240, 200, 60), (200, 205, 215), (205, 130, 70)]


def shade(colour, k, alpha=255):
    return [max(0, min(255, int(c * k))) for c in colour] + [alpha]


def medal(frame, cx, cy, d):
    """A round medal: a rim in the grade's colour around a face in the achievement's own hue, with a
    ribbon notch at the top; single-grade achievements wear a gold rim and a star."""
    if frame < 3:
        achievement, grade = frame + 4, 3
    else:
        achievement, grade = (frame + 32) // 5, (frame + 32) % 5
    if d > 13:
        ribbon = cy < -9 and abs(cx) <= 5 and abs(cx) >= 2
        return [200, 60, 70, 255] if ribbon else CLEAR
    rim = GRADE_COLOURS[grade]
    if d > 10:
        return shade(rim, 0.8 if d > 12 else 1.0)
    r, g, b = colorsys.hsv_to_rgb((achievement * 0.13) % 1.0, 0.55 if grade else 0.1, 0.95)
    face = [int(r * 255), int(g * 255), int(b * 255)]
    if frame < 3:
        angle = math.atan2(cy, cx)
        star = d <= 5 + 3 * math.cos(5 * angle)
        return [255, 250, 220, 255] if star else face + [255]
    # Grade pips along the bottom of the face.
    for pip in range(grade):
        px = -6 + 4 * pip
        if (cx - px) ** 2 + (cy - 5) ** 2 <= 2.5:
            return shade(rim, 1.2)
    return face + [255]


def crown(kind, cx, cy):
    colour = CROWN_COLOURS[kind]
    band = 4 <= cy <= 10 and abs(cx) <= 12
    spikes = -8 <= cy < 4 and abs(cx) <= 12 and (cy >= -8 + 3 * abs(((cx + 12) % 8) - 4) - 4)
    gem = (cx ** 2 + (cy - 7) ** 2) <= 4
    if gem and band:
        return [220, 60, 80, 255]
    if band or spikes:
        return shade(colour, 1.0 if band else 0.9)
    return CLEAR


def sex_mark(kind, cx, cy, d):
    colour = (80, 140, 230) if kind == 0 else (235, 110, 160)
    if d <= 12:
        return [colour[0], colour[1], colour[2], 255] if d > 9 or (kind == 0 and abs(cx - cy) <= 2) or (
            kind == 1 and abs(cx) <= 2) else [255, 255, 255, 255]
    return CLEAR


def member_mark(kind, cx, cy):
    colour = (240, 180, 40) if kind == 0 else (230, 80, 60)
    diamond = abs(cx) + abs(cy) <= 13
    if not diamond:
        return CLEAR
    return [255, 255, 255, 255] if abs(cx) + abs(cy) <= 5 else shade(colour, 1.0)


def border(kind, cx, cy):
    edge = max(abs(cx), abs(cy))
    if edge < 13 or edge > 15.5:
        return CLEAR
    return [235, 190, 50, 255] if kind == 1 else [250, 250, 250, 255]


def cell_pixel(cell, x, y):
    cx = x - (CELL - 1) / 2
    cy = y - (CELL - 1) / 2
    d = (cx * cx + cy * cy) ** 0.5
    if cell < MEDALS:
        return medal(cell, cx, cy, d)
    if cell < SEX:
        return crown(cell - CROWN, cx, cy)
    if cell < MEMBER:
        return sex_mark(cell - SEX, cx, cy, d)
    if cell < BORDER:
        return member_mark(cell - MEMBER, cx, cy)
    if cell < RICH:
        return border(cell - BORDER, cx, cy)
    if cell == RICH:
        return [240, 200, 60, 255] if d <= 12 and not (d <= 6 and abs(cx) <= 1) else CLEAR
    if cell == LOADING:
        angle = (math.atan2(cy, cx) + math.pi) / (2 * math.pi)
        return [255, 255, 255, int(60 + 195 * angle)] if 9 <= d <= 13 else CLEAR
    return CLEAR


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
    write_pzd(image, "profile_medal", CELL * COLUMNS, CELL * ROWS, cell_sheet(cell_pixel, COLUMNS, ROWS))
    write_text(os.path.join(image, "ProfileMedal.xml"), image_file("UI/Image/Menu/", "profile_medal", COLUMNS, ROWS))
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "ProfileMedal.zoSprite"),
               frame_file(frames(), centred=False, image_guid=IMAGE_GUID, scale=FRAME_SCALE))


if __name__ == "__main__":
    main()
