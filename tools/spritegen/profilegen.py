#!/usr/bin/env python3
"""Makes the profile pages' art: the achievement medals, the three crowns, the sex and membership
marks, the avatar frames, the landlord mark and the loading ring, drawn with cairo on one sheet.

Writes under the resources folder:
- UI/Image/Menu/profile_medal.pzd: a 1020 x 504 sheet: at the top 60 x 60 cells (17 columns, 8 rows),
  drawn at the size the profile pages' rows show them:
  0 to 123 the medal icons in the profile pages' numbering (0 to 2 the single-grade achievements 4
  to 6, then five a graded achievement from 7 to 31: frame 5 x id + grade - 32, grade 0 the grey look
  of an achievement not reached, 1 bronze, 2 silver, 3 gold, 4 blue), 124 to 126 the gold, silver and
  copper crowns, 127 and 128 the sex marks (man, woman), 129 and 130 the membership marks (member,
  super member), 131 and 132 the avatar frames (plain, landlord), 133 the landlord's coin, 134 the
  loading ring; below them the master list's name plates of the graded achievements 7 to 16 (100 x
  24 each, in one row: a ribbon in the achievement's own hue with its emblem on a badge).
- UI/Image/Menu/ProfileMedal.xml: the image file of that sheet, one image per cell, then one per name
  plate (136 to 145).
- UI/Sprite/Menu/ProfileMedal.zoSprite: one frame per used cell, in cell order, then the name plates
  (135 to 144, achievement n at frame n + 128), each showing its picture 1:1 from its top-left corner.
- The medal icons at the other sizes the pages show them, each size on sheets of its own that only its
  page loads (SIZED_MEDALS), the fewest sheets of the least texture (medal_sheets):
  UI/Image/Menu/profile_medal_<sheet>.pzd and ProfileMedal<Sheet>.xml (a second sheet's with a 2 after them)
  and UI/Sprite/Menu/ProfileMedal<Sheet>.zoSprite, frame n the medal icon first + n, shown 1:1: the
  profile's medal detail at 120 (large, all 124), the nearby profile's at 100 (nearby, all 124, on two
  sheets) and the masters list's rows at 44 (masters, the graded achievements' 3 to 52).
- UI/Image/Menu/profile_face.pzd, ProfileFace.xml and UI/Sprite/Menu/ProfileFace.zoSprite: the default
  head picture at the sizes the profile pages enlarge it to (BIG_FACES), which only they load, one frame
  a size, each drawn 1:1 from its top-left corner.
"""

import argparse
import colorsys
import math
import os

from puzzlegen import (CELL, cell_sheet, frame_file, image_file, image_frame, rect_image_file, write_menu_sheet,
                       write_text)
from spritegen import artkit, painter, write_pzd

COLUMNS = 17
ROWS = 8
# The painters draw in a CELL x CELL box; each cell is drawn DRAWN x DRAWN pixels.
DRAWN = 60

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1800
FACE_IMAGE_GUID = 1804

# The default head picture as the profile pages enlarge it when it is tapped: (frame name, side, left) on
# its sheet, in frame order: the nearby profile's 480 pixels, the profile's 400.
BIG_FACES = [("face480", 480, 0), ("face400", 400, 484)]
FACE_SHEET = (884, 480)

MEDALS = 124
CROWN = 124
SEX = 127
MEMBER = 129
BORDER = 131
RICH = 133
LOADING = 134

# The master list's name plates: achievements 7 to 16, below the cells.
PLATE_W, PLATE_H = 100, 24
PLATE_COLUMNS = 10
PLATES = range(7, 17)
PLATE_TOP = DRAWN * ROWS
SHEET_H = PLATE_TOP + PLATE_H
PLATE_IMAGE = COLUMNS * ROWS
# Each plate's emblem, by achievement: gems broken, bombs, super modes, challenges, matches, stages,
# stars, pets, gold, days played.
EMBLEMS = {7: "gem", 8: "bomb", 9: "burst", 10: "swords", 11: "cup", 12: "flag", 13: "stars", 14: "paw",
           15: "coin", 16: "calendar"}

# Grade 0 (not reached) to 4.
GRADE_COLOURS = [(150, 150, 155), artkit.PLACE_BRONZE, artkit.PLACE_SILVER, artkit.PLACE_GOLD, (90, 170, 240)]
# The crowns' stone.
JEWEL = (220, 60, 80)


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
        artkit.crown(ctx, c, c, 12, artkit.PLACE_COLOURS[cell - CROWN], JEWEL)
    elif cell < MEMBER:
        sex_mark(ctx, cell - SEX, c)
    elif cell < BORDER:
        artkit.member_mark(ctx, c, c, 13, super_member=cell != MEMBER)
    elif cell < RICH:
        artkit.avatar_rim(ctx, 1.5, 1.5, CELL - 3, artkit.AVATAR_RIMS[cell - BORDER])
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


def achievement_hue(achievement, saturation, value):
    """The achievement's own colour, as its medals' faces have it."""
    r, g, b = colorsys.hsv_to_rgb((achievement * 0.13) % 1.0, saturation, value)
    return (int(r * 255), int(g * 255), int(b * 255))


def emblem(ctx, kind, cx, cy, r):
    """The white emblem of a name plate, inside a badge of radius r."""
    white = (255, 255, 255)
    if kind == "gem":
        artkit.gem(ctx, cx, cy, r * 0.62)
        artkit.rgb(ctx, white)
        ctx.fill()
    elif kind == "bomb":
        artkit.tool_sign(ctx, cx, cy, r, "bomb")
    elif kind == "burst":
        artkit.star(ctx, cx, cy, r * 0.7, 0.4, 8)
        artkit.rgb(ctx, white)
        ctx.fill()
    elif kind == "swords":
        for side in (-1, 1):
            ctx.move_to(cx - side * r * 0.5, cy + r * 0.5)
            ctx.line_to(cx + side * r * 0.45, cy - r * 0.45)
            ctx.move_to(cx - side * r * 0.55, cy + r * 0.2)
            ctx.line_to(cx - side * r * 0.2, cy + r * 0.55)
        artkit.stroke_path(ctx, white, max(1.2, r * 0.16))
    elif kind == "cup":
        artkit.cup_icon(ctx, cx, cy + r * 0.1, r * 0.62, (250, 250, 250))
    elif kind == "flag":
        ctx.move_to(cx - r * 0.35, cy + r * 0.6)
        ctx.line_to(cx - r * 0.35, cy - r * 0.6)
        artkit.stroke_path(ctx, white, max(1.2, r * 0.14))
        ctx.move_to(cx - r * 0.35, cy - r * 0.6)
        ctx.line_to(cx + r * 0.5, cy - r * 0.35)
        ctx.line_to(cx - r * 0.35, cy - r * 0.05)
        ctx.close_path()
        artkit.rgb(ctx, white)
        ctx.fill()
    elif kind == "stars":
        for dx, dy, k in ((-0.35, 0.2, 0.32), (0.35, 0.2, 0.32), (0, -0.25, 0.4)):
            artkit.star(ctx, cx + r * dx, cy + r * dy, r * k, 0.45)
            artkit.rgb(ctx, white)
            ctx.fill()
    elif kind == "paw":
        ctx.save()
        ctx.translate(cx, cy + r * 0.2)
        ctx.scale(r * 0.34, r * 0.28)
        artkit.disc(ctx, 0, 0, 1)
        ctx.restore()
        artkit.rgb(ctx, white)
        ctx.fill()
        for dx, dy in ((-0.45, -0.15), (-0.17, -0.45), (0.17, -0.45), (0.45, -0.15)):
            artkit.disc(ctx, cx + r * dx, cy + r * dy, r * 0.13)
            ctx.fill()
    elif kind == "coin":
        artkit.coin(ctx, cx, cy, r * 0.62)
    else:  # calendar
        artkit.rounded_rect(ctx, cx - r * 0.5, cy - r * 0.42, r, r * 0.92, r * 0.12)
        artkit.rgb(ctx, white)
        ctx.fill()
        ctx.rectangle(cx - r * 0.5, cy - r * 0.42, r, r * 0.25)
        artkit.rgb(ctx, (220, 70, 70))
        ctx.fill()
        for k in range(3):
            artkit.disc(ctx, cx - r * 0.25 + k * r * 0.25, cy + r * 0.15, r * 0.07)
            artkit.rgb(ctx, (90, 90, 100))
            ctx.fill()


def name_plate(ctx, achievement, x, y, w, h):
    """A ribbon in the achievement's own hue with folded tails, stars at its sides and the
    achievement's emblem on a badge at its middle."""
    band = achievement_hue(achievement, 0.6, 0.78)
    top, bottom = y + h * 0.2, y + h * 0.8
    for side in (-1, 1):
        outer = x + (1 if side < 0 else w - 1)
        inner = x + (w * 0.2 if side < 0 else w * 0.8)
        ctx.move_to(outer, top + h * 0.12)
        ctx.line_to(inner, top + h * 0.12)
        ctx.line_to(inner, bottom + h * 0.12)
        ctx.line_to(outer, bottom + h * 0.12)
        ctx.line_to(outer - side * w * 0.06, (top + bottom) / 2 + h * 0.12)
        ctx.close_path()
        artkit.rgb(ctx, artkit.darker(band, 0.3))
        ctx.fill_preserve()
        artkit.stroke_path(ctx, artkit.darker(band, 0.55), 1)
    left, right = x + w * 0.12, x + w * 0.88
    artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, left, top, right - left, bottom - top, h * 0.12), band,
                  x + w / 2, y + h / 2, w * 0.4, gloss=False)
    for side in (-1, 1):
        artkit.star(ctx, x + w / 2 + side * w * 0.24, y + h / 2, h * 0.17, 0.45)
        artkit.rgb(ctx, (255, 236, 150))
        ctx.fill()
    r = h / 2 - 1
    artkit.badge_disc(ctx, x + w / 2, y + h / 2, r, artkit.darker(band, 0.25))
    artkit.disc(ctx, x + w / 2, y + h / 2, r)
    artkit.stroke_path(ctx, (255, 230, 140), 1.2)
    emblem(ctx, EMBLEMS[achievement], x + w / 2, y + h / 2, r * 0.8)


def plate_places():
    """(achievement, x, y) of each name plate on the sheet."""
    return [(a, (k % PLATE_COLUMNS) * PLATE_W, PLATE_TOP + (k // PLATE_COLUMNS) * PLATE_H) for k, a in enumerate(PLATES)]


def sheet():
    cells = cell_sheet(profile_cell, COLUMNS, ROWS, drawn=DRAWN)
    surface, ctx = artkit.canvas(DRAWN * COLUMNS, SHEET_H)
    ctx.set_source_surface(cells, 0, 0)
    ctx.paint()
    for achievement, x, y in plate_places():
        name_plate(ctx, achievement, x, y, PLATE_W, PLATE_H)
    return surface


def profile_image_file():
    lines = [f'    <Image ID="{PLATE_IMAGE + k}" Name="master_name{a}" SrcX="{x}" SrcY="{y}" SrcW="{PLATE_W}"'
             f' SrcH="{PLATE_H}" Alphablend="True" />' for k, (a, x, y) in enumerate(plate_places())]
    text = image_file("UI/Image/Menu/", "profile_medal", COLUMNS, ROWS, cell=DRAWN)
    return text.replace("</ImageList>", "\n".join(lines) + "\n</ImageList>")


def profile_frame_file():
    """The cells' frames, then the name plates', drawn from their top-left corner and shown 1:1."""
    text = frame_file(frames(), centred=False, image_guid=IMAGE_GUID, cell=DRAWN)
    first = len(frames())
    lines = []
    for k, achievement in enumerate(PLATES):
        lines += [f'    <Frame ID="{first + k}" Name="master_name{achievement}">', '        <ImageRefList>',
                  f'            <ImageRef Resfile="{IMAGE_GUID}" Imageid="{PLATE_IMAGE + k}">',
                  '                <LocalScale>1.0000,1.0000,1</LocalScale>',
                  '                <LocalTrans>0.0,0.0,0</LocalTrans>', '            </ImageRef>',
                  '        </ImageRefList>', '    </Frame>']
    return text.replace("</FrameList>", "\n".join(lines) + "\n</FrameList>")


# (texture, file name, image guids of its sheets, size drawn and shown, first medal icon, count)
SIZED_MEDALS = [("profile_medal_large", "ProfileMedalLarge", (1801,), 120, 0, MEDALS),
                ("profile_medal_nearby", "ProfileMedalNearby", (1802, 1805), 100, 0, MEDALS),
                ("profile_medal_masters", "ProfileMedalMasters", (1803,), 44, 3, 50)]
# The loader rounds each side of a texture up to a power of two, at most this many pixels.
LARGEST_SIDE = 2048


def fitted_sheet(size, count):
    """(columns, rows, texture width, texture height) of the sheet of the least texture that holds count
    size x size medals, the wider of two alike; its picture is columns x rows medals, as few columns as
    its rows allow."""
    sides = [1 << k for k in range(LARGEST_SIDE.bit_length()) if size <= 1 << k]
    best = None
    for width in sides:
        for height in sides:
            columns, rows = width // size, height // size
            if columns * rows < count:
                continue
            rows = -(-count // columns)
            columns = -(-count // rows)
            key = (width * height, -width)
            if best is None or key < best[0]:
                best = (key, (columns, rows, width, height))
    if best is None:
        raise ValueError(f"{count} medals of {size} pixels do not fit on a texture of {LARGEST_SIDE}")
    return best[1]


def medal_sheets(size, count):
    """The sheets that hold count medals of size pixels in the least texture: [(columns, rows, medals)],
    one sheet, or a full one and a second for the rest where the two take less texture than one."""
    columns, rows, width, height = fitted_sheet(size, count)
    best = (width * height, [(columns, rows, count)])
    for first in range(count - 1, 0, -1):
        try:
            a, b = fitted_sheet(size, first), fitted_sheet(size, count - first)
        except ValueError:
            continue
        area = a[2] * a[3] + b[2] * b[3]
        if area < best[0]:
            best = (area, [(a[0], a[1], first), (b[0], b[1], count - first)])
    return best[1]


def sized_medals(first, count):
    """A painter of the medal icons first to first + count - 1 as cells 0 to count - 1."""
    @painter
    def paint(ctx, n):
        if n >= count:
            return False
        medal(ctx, first + n, CELL / 2)
        return True
    return paint


def write_sized_medals(root):
    """Each size's sheets (the second named with a 2), their image files and one frame file: frame n the
    medal icon first + n, shown 1:1 from its top-left corner."""
    image = os.path.join(root, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    for texture, name, guids, size, first, count in SIZED_MEDALS:
        sheets = medal_sheets(size, count)
        if len(sheets) > len(guids):
            raise ValueError(f"{name} takes {len(sheets)} sheets and has {len(guids)} image files")
        frames, done = [], 0
        for k, (columns, rows, medals) in enumerate(sheets):
            suffix = str(k + 1) if k else ""
            write_pzd(image, texture + suffix, columns * size, rows * size,
                      cell_sheet(sized_medals(first + done, medals), columns, rows, drawn=size))
            places = [(f"medal{first + done + n}", (n % columns) * size, (n // columns) * size, size, size)
                      for n in range(medals)]
            write_text(os.path.join(image, name + suffix + ".xml"),
                       rect_image_file("UI/Image/Menu/", texture + suffix, places))
            frames += [(place[0], n, guids[k]) for n, place in enumerate(places)]
            done += medals
        write_text(os.path.join(root, "UI", "Sprite", "Menu", name + ".zoSprite"),
                   frame_file(frames, centred=False, cell=size))


def big_faces(root):
    """The enlarged default head pictures' sheet, its image file and its frame file."""
    surface, ctx = artkit.canvas(*FACE_SHEET)
    for _name, side, left in BIG_FACES:
        artkit.avatar(ctx, left + 2, 2, side - 4)
    frames = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for n, (name, *_) in enumerate(BIG_FACES):
        frames += image_frame(n, name, FACE_IMAGE_GUID, n)
    write_menu_sheet(root, "profile_face", "ProfileFace", *FACE_SHEET, surface,
                     [(name, left, 0, side, side) for name, side, left in BIG_FACES],
                     "\n".join(frames + ['</FrameList>']) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    big_faces(args.resources)
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "profile_medal", DRAWN * COLUMNS, SHEET_H, sheet())
    write_text(os.path.join(image, "ProfileMedal.xml"), profile_image_file())
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "ProfileMedal.zoSprite"), profile_frame_file())
    write_sized_medals(args.resources)


if __name__ == "__main__":
    main()
