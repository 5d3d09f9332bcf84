#!/usr/bin/env python3
"""Makes the medal pop-ups' art: the achievement medals of the five grades, the single-grade and the
unreached medal, the pop-ups' title ribbons, the level-up star and the share hint, drawn with cairo on
one sheet.

Writes under the resources folder:
- UI/Image/Menu/medal_show.pzd: a 512 x 128 sheet of 64 x 64 cells (8 columns, 2 rows): 0 to 4 the
  achievement medal of grades 1 to 5 (bronze, silver, gold, jade, ruby; a pip per grade under the
  disc), 5 the single-grade medal (a star on a blue disc), 6 the unreached medal (grey), 7 the top-three
  ribbon (red), 8 the congratulation ribbon (gold), 9 the level-up star, 10 a sparkle, 11 the share
  hint (an arrow leaving a box), 12 a falling flower.
- UI/Image/Menu/MedalShow.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/MedalShow.zoSprite: one frame per cell, in cell order.
- UI/Image/Menu/medal_show2.pzd, MedalShow2.xml and UI/Sprite/Menu/MedalShow2.zoSprite: the pictures the
  pop-ups show at another size than a cell's, each drawn at the size it is shown (SIZED_PIECES): the title
  ribbons at the widths of their title strips, the achievement medals at 100 and the level-up star at 140.
- UI/Action/Menu/MedalShow.zoAction: "share_hint", the hint pulsing (looped), and "levelup_star",
  the star swelling once.
"""

import argparse

import levelstartgen
from puzzlegen import frame_file, write_menu_art, write_menu_sheet
from spritegen import artkit, painter

CELL = 32
COLUMNS = 8
ROWS = 2

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1830
FRAMES_GUID = 2830
SIZED_IMAGE_GUID = 1831
SIZED_FRAMES_GUID = 2831

GRADES = 5
SINGLE, UNREACHED, RIBBON_TOP, RIBBON_CONGRATS, STAR, SPARKLE, SHARE, FLOWER = range(5, 13)

GRADE_COLOURS = [artkit.PLACE_BRONZE, artkit.PLACE_SILVER, artkit.PLACE_GOLD, (80, 200, 150), (220, 60, 90)]


def medal(ctx, colour, c, pips):
    """A rimmed disc with a star, on a blue ribbon, with a pip per grade below it."""
    ctx.move_to(c - 5, 1)
    ctx.line_to(c + 5, 1)
    ctx.line_to(c + 3, c - 6)
    ctx.line_to(c - 3, c - 6)
    ctx.close_path()
    artkit.rgb(ctx, (60, 90, 180))
    ctx.fill()
    cy = c - 1
    artkit.shaded(ctx, lambda k: artkit.disc(k, c, cy, 10), colour, c, cy, 10)
    artkit.disc(ctx, c, cy, 7.5)
    artkit.stroke_path(ctx, artkit.darker(colour, 0.3), 1.2)
    artkit.star(ctx, c, cy, 5.5, 0.45)
    artkit.rgb(ctx, artkit.lighter(colour, 0.45))
    ctx.fill()
    for k in range(pips):
        artkit.disc(ctx, c + (k - (pips - 1) / 2) * 5, 27.5, 1.8)
        artkit.rgb(ctx, artkit.darker(colour, 0.15))
        ctx.fill()


def ribbon(ctx, colour, c):
    """A banner with notched tails."""
    for side in (-1, 1):
        ctx.move_to(c + side * 10, c - 5)
        ctx.line_to(c + side * 15.5, c - 5)
        ctx.line_to(c + side * 12.5, c)
        ctx.line_to(c + side * 15.5, c + 5)
        ctx.line_to(c + side * 10, c + 5)
        ctx.close_path()
        artkit.rgb(ctx, artkit.darker(colour, 0.3))
        ctx.fill()
    artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, c - 12, c - 7, 24, 14, 2), colour, c, c, 12, gloss=False)


@painter
def medal_cell(ctx, cell):
    c = CELL / 2
    if cell < GRADES:
        medal(ctx, GRADE_COLOURS[cell], c, cell + 1)
    elif cell == SINGLE:
        medal(ctx, (90, 150, 235), c, 0)
    elif cell == UNREACHED:
        medal(ctx, (150, 150, 150), c, 0)
    elif cell == RIBBON_TOP:
        ribbon(ctx, (215, 60, 60), c)
    elif cell == RIBBON_CONGRATS:
        ribbon(ctx, (235, 180, 50), c)
    elif cell == STAR:
        artkit.gold_star(ctx, c, c, 14.5)
    elif cell == SPARKLE:
        artkit.star(ctx, c, c, 14, 0.22, 4)
        artkit.rgb(ctx, (255, 250, 220), 0.9)
        ctx.fill()
    elif cell == SHARE:
        ctx.move_to(c - 6, c - 1)
        ctx.line_to(c - 10, c - 1)
        ctx.line_to(c - 10, c + 12)
        ctx.line_to(c + 10, c + 12)
        ctx.line_to(c + 10, c - 1)
        ctx.line_to(c + 6, c - 1)
        artkit.stroke_path(ctx, (250, 250, 250), 2.5)
        ctx.move_to(c, c + 6)
        ctx.line_to(c, c - 12)
        ctx.move_to(c - 6, c - 6)
        ctx.line_to(c, c - 12)
        ctx.line_to(c + 6, c - 6)
        artkit.stroke_path(ctx, (250, 250, 250), 2.5)
    elif cell == FLOWER:
        levelstartgen.flower(ctx, c, c, 10)
    else:
        return False
    return True


def frames():
    return [(f"medal{cell}", cell) for cell in range(COLUMNS * ROWS)]


def banner(ctx, colour, w, h):
    """A title ribbon filling a w x h box: a body lit from above between two notched tails set behind it."""
    tail = min(h * 0.5, w * 0.12)
    for side in (-1, 1):
        outer, inner = (0, tail * 1.4) if side < 0 else (w, w - tail * 1.4)
        notch = outer - side * tail * 0.55
        ctx.move_to(inner, h * 0.22)
        ctx.line_to(outer, h * 0.22)
        ctx.line_to(notch, h * 0.5)
        ctx.line_to(outer, h * 0.78)
        ctx.line_to(inner, h * 0.78)
        ctx.close_path()
        artkit.rgb(ctx, artkit.darker(colour, 0.3))
        ctx.fill()
    line = max(1.0, h / 22)
    artkit.rounded_rect(ctx, tail, line, w - 2 * tail, h - 2 * line, h * 0.14)
    body = artkit.cairo.LinearGradient(0, 0, 0, h)
    body.add_color_stop_rgb(0, *(v / 255 for v in artkit.lighter(colour, 0.3)))
    body.add_color_stop_rgb(0.5, *(v / 255 for v in colour))
    body.add_color_stop_rgb(1, *(v / 255 for v in artkit.darker(colour, 0.25)))
    ctx.set_source(body)
    ctx.fill_preserve()
    artkit.stroke_path(ctx, artkit.darker(colour, 0.55), line)


# The second sheet's pictures: (frame name, what it draws, width, height, (left, top) on the sheet), in frame
# order; what it draws is a cell of the first sheet (drawn scaled to a square) or a ribbon's cell (a banner).
SIZED_PIECES = [
    ("ribbon_top_wide", RIBBON_TOP, 220, 60, (0, 0)), ("ribbon_congrats_wide", RIBBON_CONGRATS, 220, 60, (220, 0)),
    ("ribbon_congrats_mark", RIBBON_CONGRATS, 180, 40, (440, 0)),
    ("ribbon_congrats_small", RIBBON_CONGRATS, 44, 32, (440, 40)),
] + [(f"medal{grade}_large", grade, 100, 100, (grade * 100, 72)) for grade in range(GRADES)] + [
    ("star_levelup", STAR, 140, 140, (640, 0)),
]
SIZED_SHEET = (780, 172)
RIBBON_COLOURS = {RIBBON_TOP: (215, 60, 60), RIBBON_CONGRATS: (235, 180, 50)}


def sized_sheet():
    surface, ctx = artkit.canvas(*SIZED_SHEET)
    for _name, cell, w, h, (left, top) in SIZED_PIECES:
        if cell in RIBBON_COLOURS:
            ctx.save()
            ctx.rectangle(left, top, w, h)
            ctx.clip()
            ctx.translate(left, top)
            banner(ctx, RIBBON_COLOURS[cell], w, h)
            ctx.restore()
        else:
            artkit.draw_in_box(ctx, left, top, w, h, CELL, lambda k, cell=cell: medal_cell(k, cell))
    return surface


def write_sized_art(root):
    write_menu_sheet(root, "medal_show2", "MedalShow2", *SIZED_SHEET, sized_sheet(),
                     [(name, left, top, w, h) for name, _cell, w, h, (left, top) in SIZED_PIECES],
                     frame_file([(piece[0], n) for n, piece in enumerate(SIZED_PIECES)], centred=False,
                                image_guid=SIZED_IMAGE_GUID, scale=1))


def actors():
    return [
        ("share_hint", SHARE, True, [(0, 1.0, 1.0), (4, 1.3, 0.7), (8, 1.0, 1.0)]),
        ("levelup_star", STAR, False, [(0, 0.4, 0.2), (4, 1.4, 1.0), (8, 1.0, 1.0)]),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "medal_show", "MedalShow", medal_cell, COLUMNS, ROWS, frames(), actors(), IMAGE_GUID,
                   FRAMES_GUID)
    write_sized_art(args.resources)


if __name__ == "__main__":
    main()
