#!/usr/bin/env python3
"""Makes the special-achievement show's art, drawn with cairo on one sheet, and the specials' big pictures.

Each special has a number n from 0 to 17 (its client type, plus one above 12; 12 and 13 are the male and
female variants of client type 12) and a colour of its own.

Writes under the resources folder:
- UI/Image/Menu/special_show.pzd: an 18 x 6 sheet of 64 x 64 cells; row 0 the badges (the special's shape
  with a star), row 1 the title pictures (a ribbon with the badge), row 2 the logos (a ring), row 3 the
  small icons (the badge), row 4 the photo frames (a border in the special's colour), row 5 the camera
  button's shine (its first cell) and the lock over a special not yet earned (its second).
- UI/Image/Menu/SpecialShow.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/SpecialShow.zoSprite: one frame per cell, in cell order (frame = row * 18 + n; 90 the shine,
  91 the lock).
- UI/Action/Menu/SpecialShow.zoAction: "camera_shine", the camera button's pulse.
- UI/Image/Menu/special_medal.pzd, SpecialMedal.xml and UI/Sprite/Menu/SpecialMedal.zoSprite: the big pictures
  the swiper shows, special n's medal in frame n, drawn at the swiper's 320 x 320.
- UI/Image/Menu/special_show2.pzd, SpecialShow2.xml and UI/Sprite/Menu/SpecialShow2.zoSprite: the logos,
  titles and small icons as the page shows them, each drawn at its size (SIZED_ROWS): frame n special n's logo
  at 100 x 100, 18 + n its title at 100 x 50, 36 + n its chosen icon at 80 and 54 + n its icon at 60; then
  72 + n its photo frame, a nine-part frame (PHOTO_FRAME) that the engine lays out to the photo's box; 90 and
  91 the lock at 36 (on an icon) and at 100 (on the big picture), in the logos' free room (LOCKS).
- UI/Texture/Special/special_big_<n>.pzd: the big picture of special n, a 64 x 64 texture that the page
  keeps in the texture cache for the special shown only.

A special's badge is its shape in its colour with a star on it, the same in the icon row, on the big
picture and in the title, so the player finds one in the other.
"""

import argparse
import colorsys
import os

from puzzlegen import (cell_sheet, frame_file, image_file, image_frame, nine_part_frame, write_menu_art,
                       write_menu_sheet, write_text)
from spritegen import artkit, painter, write_pzd

CELL = 32
COLUMNS = 18
ROWS = 6
BIG = 64
# The swiper's big pictures: one 320 x 320 cell a special, the size the swiper shows it, on a sheet of their
# own, 6 x 3.
MEDAL = 320
MEDAL_COLUMNS = 6
MEDAL_ROWS = 3

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1820
FRAMES_GUID = 2820
MEDAL_IMAGE_GUID = 1821
SIZED_IMAGE_GUID = 1822
SIZED_FRAMES_GUID = 2822

PICTURE, TITLE, LOGO, ICON, FRAME, EXTRA = range(6)
SHINE = EXTRA * COLUMNS
LOCK = SHINE + 1


def colour(n, light=0.55):
    r, g, b = colorsys.hls_to_rgb((n * 0.137) % 1.0, light, 0.7)
    return (int(r * 255), int(g * 255), int(b * 255))


def badge_path(n, c, size):
    """The special's shape: a disc, a rounded square, a diamond or a cross by n."""
    shape = n % 4
    if shape == 0:
        return lambda k: artkit.disc(k, c, c, size)
    if shape == 1:
        return lambda k: artkit.rounded_rect(k, c - size * 0.85, c - size * 0.85, size * 1.7, size * 1.7, size * 0.25)
    if shape == 2:
        return lambda k: artkit.polygon(k, c, c, size * 1.05, 4)

    def cross(k):
        k.set_fill_rule(artkit.cairo.FILL_RULE_WINDING)
        artkit.rounded_rect(k, c - size * 0.4, c - size, size * 0.8, size * 2, size * 0.15)
        artkit.rounded_rect(k, c - size, c - size * 0.4, size * 2, size * 0.8, size * 0.15)
    return cross


def badge(ctx, n, c, size):
    """The special's shape, shaded, with a gold star on it."""
    artkit.shaded(ctx, badge_path(n, c, size), colour(n), c, c, size)
    artkit.gold_star(ctx, c, c + size * 0.05, size * 0.42, colour=(255, 252, 240))


def medal(ctx, n, c, size):
    """The big picture: the badge hung from two ribbon tails of the special's colour."""
    tail = colour(n, 0.4)
    for side in (-1, 1):
        ctx.move_to(c + side * size * 0.15, c)
        ctx.line_to(c + side * size * 0.75, c + size * 1.05)
        ctx.line_to(c + side * size * 0.5, c + size * 0.95)
        ctx.line_to(c + side * size * 0.38, c + size * 1.2)
        ctx.line_to(c + side * size * -0.1, c + size * 0.2)
        ctx.close_path()
        artkit.rgb(ctx, tail)
        ctx.fill_preserve()
        artkit.stroke_path(ctx, artkit.darker(tail, 0.4), max(1.0, size * 0.04))
    badge(ctx, n, c, size * 0.85)


def lock(ctx, c, size):
    """A padlock: a grey body with a keyhole under a shackle."""
    ctx.new_sub_path()
    ctx.arc(c, c - size * 0.2, size * 0.45, artkit.math.pi, 0)
    artkit.stroke_path(ctx, (90, 90, 100), size * 0.22)
    artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, c - size * 0.7, c - size * 0.2, size * 1.4, size * 1.05,
                                                      size * 0.18), (150, 150, 162), c, c + size * 0.3, size * 0.8,
                  gloss=False)
    artkit.disc(ctx, c, c + size * 0.2, size * 0.16)
    artkit.rgb(ctx, (50, 50, 60))
    ctx.fill()
    ctx.move_to(c, c + size * 0.25)
    ctx.line_to(c, c + size * 0.55)
    artkit.stroke_path(ctx, (50, 50, 60), size * 0.12)


@painter
def show_cell(ctx, cell):
    row, n = divmod(cell, COLUMNS)
    c = CELL / 2
    if row == PICTURE:
        badge(ctx, n, c, 14)
    elif row == TITLE:
        # Shown twice as wide as high: a ribbon with the special's badge, drawn half as wide so that
        # the badge comes out round.
        artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, 0.5, c - 6, CELL - 1, 12, 3), colour(n, 0.4), c, c, 14,
                      gloss=False)
        ctx.save()
        ctx.translate(c, 0)
        ctx.scale(0.5, 1)
        ctx.translate(-c, 0)
        badge(ctx, n, c, 9)
        ctx.restore()
    elif row == LOGO:
        artkit.disc(ctx, c, c, 11.5)
        artkit.stroke_path(ctx, colour(n, 0.45), 5)
    elif row == ICON:
        badge(ctx, n, c, 13)
    elif row == FRAME:
        artkit.rounded_rect(ctx, 1.5, 1.5, CELL - 3, CELL - 3, 3)
        artkit.stroke_path(ctx, colour(n, 0.5), 3)
    elif cell == SHINE:
        artkit.glow_disc(ctx, c, c, 15, (1, 1, 0.94), 0.9)
    elif cell == LOCK:
        lock(ctx, c, 13)
    else:
        return False
    return True


def frames():
    return [(f"sp{cell}", cell) for cell in range(COLUMNS * ROWS)]


def actors():
    return [("camera_shine", SHINE, True, [(0, 0.8, 0.9), (4, 1.2, 0.3), (8, 0.8, 0.9)])]


@painter
def medal_cell(ctx, n):
    if n >= COLUMNS:
        return False
    medal(ctx, n, MEDAL / 2, MEDAL * 0.36)
    return True


# The second sheet's rows of pictures: (name, the first sheet's row it draws, width, height), one picture a
# special in each, laid out row after row across SIZED_WIDTH.
SIZED_ROWS = [("logo", LOGO, 100, 100), ("title", TITLE, 100, 50), ("icon_large", ICON, 80, 80),
              ("icon", ICON, 60, 60)]
SIZED_WIDTH = 1024


# A photo frame's face: its border's width, its inset from the face's edge and the rounding of the border's
# middle line, in pixels; the corner parts hold the whole rounding, the middle parts stretch.
PHOTO_BORDER = 20
PHOTO_INSET = 6
PHOTO_ROUND = 12
PHOTO_CORNER = PHOTO_INSET + PHOTO_BORDER // 2 + PHOTO_ROUND
PHOTO_MIDDLE = 4
PHOTO_FACE = 2 * PHOTO_CORNER + PHOTO_MIDDLE
PHOTO_PARTS = [(0, PHOTO_CORNER), (PHOTO_CORNER, PHOTO_MIDDLE), (PHOTO_CORNER + PHOTO_MIDDLE, PHOTO_CORNER)]


def sized_pieces():
    """(frame name, cell of the first sheet, width, height, (left, top)) of each picture, in frame order, then
    the photo frames' faces; and the sheet's height. The pictures of a row start a new shelf; the faces fill
    the last one."""
    pieces, x, y, shelf = [], 0, 0, 0
    rows = SIZED_ROWS + [("photo_frame", FRAME, PHOTO_FACE, PHOTO_FACE)]
    for name, row, w, h in rows:
        if x and row != FRAME:
            x, y, shelf = 0, y + shelf, 0
        for n in range(COLUMNS):
            if x + w > SIZED_WIDTH:
                x, y, shelf = 0, y + shelf, 0
            pieces.append((f"{name}{n}", row * COLUMNS + n, w, h, (x, y)))
            x, shelf = x + w, max(shelf, h)
    return pieces + LOCKS, y + shelf


# The locks, after the photo frames: (frame name, cell, width, height, (left, top)), beside the second row
# of logos.
LOCKS = [("lock_small", LOCK, 36, 36, (900, 100)), ("lock_large", LOCK, 100, 100, (800, 100))]


def photo_frame(ctx, n, left, top):
    """Special n's photo frame: a border of its colour with rounded outer corners."""
    half = PHOTO_INSET + PHOTO_BORDER / 2
    artkit.rounded_rect(ctx, left + half, top + half, PHOTO_FACE - 2 * half, PHOTO_FACE - 2 * half, PHOTO_ROUND)
    artkit.stroke_path(ctx, colour(n, 0.5), PHOTO_BORDER)


def sized_sheet(pieces, height):
    surface, ctx = artkit.canvas(SIZED_WIDTH, height)
    for _name, cell, w, h, (left, top) in pieces:
        if cell // COLUMNS == FRAME:
            photo_frame(ctx, cell % COLUMNS, left, top)
        else:
            artkit.draw_in_box(ctx, left, top, w, h, CELL, lambda k, cell=cell: show_cell(k, cell))
    return surface


def sized_images(pieces):
    """One image a picture, then each photo frame's nine parts in row order."""
    listed = [(name, left, top, w, h) for name, cell, w, h, (left, top) in pieces[:-len(LOCKS)]
              if cell // COLUMNS != FRAME]
    for name, cell, _w, _h, (left, top) in pieces:
        if cell // COLUMNS == FRAME:
            listed += [(f"{name}_{part}", left + x, top + y, w, h)
                       for part, ((y, h), (x, w)) in enumerate((r, c) for r in PHOTO_PARTS for c in PHOTO_PARTS)]
    return listed + [(name, left, top, w, h) for name, _cell, w, h, (left, top) in LOCKS]


def sized_frame_file(pieces):
    pictures = [(name, n) for n, (name, cell, *_rest) in enumerate(pieces[:-len(LOCKS)]) if cell // COLUMNS != FRAME]
    faces = [piece[0] for piece in pieces if piece[1] // COLUMNS == FRAME]
    lines = frame_file(pictures, centred=False, image_guid=SIZED_IMAGE_GUID, scale=1).splitlines()[:-1]
    for k, name in enumerate(faces):
        lines += nine_part_frame(len(pictures) + k, name, SIZED_IMAGE_GUID, len(pictures) + 9 * k, note=False)
    first = len(pictures) + 9 * len(faces)
    for k, (name, *_rest) in enumerate(LOCKS):
        lines += image_frame(len(pictures) + len(faces) + k, name, SIZED_IMAGE_GUID, first + k)
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


def write_sized_art(root):
    pieces, height = sized_pieces()
    write_menu_sheet(root, "special_show2", "SpecialShow2", SIZED_WIDTH, height, sized_sheet(pieces, height),
                     sized_images(pieces), sized_frame_file(pieces))


def big_picture(n):
    """The special's medal on a light card, drawn at the texture's full size."""
    surface, ctx = artkit.canvas(BIG, BIG)
    artkit.rgb(ctx, (250, 245, 235))
    ctx.paint()
    medal(ctx, n, BIG / 2, BIG * 0.36)
    return surface


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "special_show", "SpecialShow", show_cell, COLUMNS, ROWS, frames(), actors(),
                   IMAGE_GUID, FRAMES_GUID)
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    write_pzd(image, "special_medal", MEDAL * MEDAL_COLUMNS, MEDAL * MEDAL_ROWS,
              cell_sheet(medal_cell, MEDAL_COLUMNS, MEDAL_ROWS, cell=MEDAL))
    write_text(os.path.join(image, "SpecialMedal.xml"),
               image_file("UI/Image/Menu/", "special_medal", MEDAL_COLUMNS, MEDAL_ROWS, cell=MEDAL))
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "SpecialMedal.zoSprite"),
               frame_file([(f"medal{n}", n) for n in range(COLUMNS)], centred=False, image_guid=MEDAL_IMAGE_GUID,
                          scale=1.0))
    write_sized_art(args.resources)
    folder = os.path.join(args.resources, "UI", "Texture", "Special")
    os.makedirs(folder, exist_ok=True)
    for n in range(COLUMNS):
        write_pzd(folder, f"special_big_{n}", BIG, BIG, big_picture(n))


if __name__ == "__main__":
    main()
