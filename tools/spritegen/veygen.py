#!/usr/bin/env python3
"""Makes the timed board's sample art, drawn with cairo: the board's shaded pieces, one sprite file per role.

Writes under the resources folder:
- Game/Image/vey_sample.pzd: a 480 x 480 sheet of 80 x 80 cells (6 columns, 6 rows), each drawn at the
  size of the board's cell it is shown in: cells 0 to 6 piece kind 1 to 7 in its colour and its own
  shape (KIND_SHAPES), then marks: 7 smile star, 8 dizzy swirl, 9 bomb, 10 glow ring, 11 clock, 12
  coin, 13 windmill, 14 slipper, 15 dark mark, 16 lock mark, 17 lock, 18 broken lock, 19 power spark,
  20 burst ring, 21 gold disc. Cells 22 and 23 are blank; the last two rows hold the board
  backgrounds' squares, opaque: the first background's dark and light squares side by side, 120 x 160
  each, then the second's. A board tile is the middle 80 x 80 of a square, so that a tile smoothly
  sampled on a screen that scales the board reads its own colour at its edges, not a neighbour's.
- Game/Image/VeySample.xml: the image file of that sheet, one image per cell, then the trimmed images
  of the pieces and marks (below), then the four board tiles ("board_dark", "board_light",
  "board_dark1", "board_light1"), drawn without blending.
- Game/Sprite/vey_sample.zoSprite: one frame for each of the first 32 cells, centred, one 80-unit board
  cell large and so shown 1:1. The small marks that fly over the page by the dozen (the clock, the
  coin, the windmill and the slipper), and the pieces and the marks that stand on the board's cells,
  draw only the box of their cell that holds paint, with a clear texel around it, placed where it
  lies in the cell: they look the same and fill a fraction of the pixels (a full board's pieces 0.7
  of their cells).
- Game/Sprite/vg_board_bg.zoSprite: the board backgrounds "board_bg0" (first), "board_bg" and
  "board_bg1", a checker of the 7 x 7 board's cells: one tile a cell, 1:1 where the cell lies, dark
  and light in turn from a dark top-left corner. The round scene stands at the screen's centre, so
  these frames' origin is the centre of the 640 x 960 design and the tiles lie where the board's
  cells do (the origin of the sample "BoardInfo" table). The tiles are opaque, the colours a
  see-through checker showed over the backdrop, so the board is drawn without blending and, 1:1, by
  the nearest texel.
- Game/Action/vey_item1.zoAction to vey_item7.zoAction: the looks of each piece kind ("normal",
  "press", "smile", "crazy", "gold", "goldsmile", "goldpress") and its bursts ("crash3",
  "goldcrash3"), the bursts carrying the key-frame event "PetDead" halfway.
- Game/Action/special_item.zoAction: the ghost ("dizzy", "SpeedJiQi_1"), the bombs ("bomb",
  "bombgold") and their bursts ("crash", "crash1" to "crash7", "crash1x"), with "PetDead" too.
- Game/Action/Effect.zoAction: the smile glow "light" and the attachment marks "timeicon", "gold",
  "windmill", "Slippers".
- Game/Action/PVP_blik_eff.zoAction: the rival's marks "dark_mark" and "lock_mark" and the lock
  "lock01" with its break "lock02".

Looks and marks loop over two key frames; bursts are four key frames that grow and fade, played once.

The round's backdrop, one plain colour over the whole design screen under the board's tiles, is not a
picture: with --header, the generator writes only VeyBackdrop.h, the backdrop's colour and design size,
and the round's scene has the frame cleared in that colour where the backdrop lies.
"""

import argparse
import math
import os

from puzzlegen import cell_sheet, image_file, write_text
from spritegen import artkit, painter, write_pzd

# The painters draw in a CELL x CELL box; each cell is drawn DRAWN x DRAWN pixels, the size of the board's
# cell (CELL_UNITS design units) it is shown in.
CELL = 32
DRAWN = 80
COLUMNS = 6
ROWS = 6
# The frames of the frame file, cell 0 onwards: the round asks for them by number.
FRAMES = 32
SHEET_W = DRAWN * COLUMNS
SHEET_H = DRAWN * ROWS
# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1450
FRAMES_GUID = 2450
BOARD_GUID = 2451

KIND_COLOURS = [(230, 60, 60), (240, 140, 40), (240, 210, 50), (60, 190, 70), (60, 110, 235),
                (175, 80, 220), (235, 235, 235)]
(SMILE, DIZZY, BOMB, GLOW, CLOCK, COIN, WINDMILL, SLIPPER, DARK, LOCK_MARK, LOCK, LOCK_BROKEN, SPARK,
 BURST, GOLD) = range(7, 22)
# The round's backdrop over the whole design screen behind the board: one plain opaque colour, as the
# board's own tiles lie on it and nothing but the board differs from the screen's edge. The frame is
# cleared in it (VeyBackdrop.h), so no cell draws it.
BACKDROP_COLOUR = (34, 44, 86)

# The board: 7 x 7 cells of 80 design units, its top-left corner at the sample "BoardInfo" table's
# origin in the 640 x 960 design.
CELL_UNITS = 80
BOARD_UNITS = 7 * CELL_UNITS
BOARD_LEFT = 40
BOARD_TOP = 348
DESIGN_W = 640
DESIGN_H = 960


# The board backgrounds' squares, (name, colour), dark then light, first background then second, in the
# sheet's last two rows side by side. They were drawn this see-through over the backdrop; the squares
# hold what that showed, opaque.
BOARD_SQUARES = [("board_dark", (40, 50, 90)), ("board_light", (50, 62, 108)), ("board_dark1", (90, 70, 20)),
                 ("board_light1", (115, 90, 30))]
SQUARE_ALPHA = 230 / 255
SQUARES_TOP = 4 * DRAWN
SQUARE_W = SHEET_W // len(BOARD_SQUARES)
SQUARE_H = SHEET_H - SQUARES_TOP


def paint_squares(surface):
    ctx = artkit.cairo.Context(surface)
    for n, (_, colour) in enumerate(BOARD_SQUARES):
        ctx.rectangle(n * SQUARE_W, SQUARES_TOP, SQUARE_W, SQUARE_H)
        artkit.rgb(ctx, BACKDROP_COLOUR)
        ctx.fill()
        ctx.rectangle(n * SQUARE_W, SQUARES_TOP, SQUARE_W, SQUARE_H)
        artkit.rgb(ctx, colour, SQUARE_ALPHA)
        ctx.fill()
    surface.flush()


def board_tile_box(n):
    """(x, y) of the board tile of square n: its square's middle."""
    return n * SQUARE_W + (SQUARE_W - DRAWN) // 2, SQUARES_TOP + (SQUARE_H - DRAWN) // 2


def lock(ctx, c, broken):
    ctx.arc(c, c, 7, math.pi, 2 * math.pi)
    artkit.stroke_path(ctx, (190, 190, 200), 3)
    artkit.shaded(ctx, lambda g: artkit.rounded_rect(g, c - 9, c, 18, 11, 2), (190, 190, 200), c, c + 5, 9,
                  gloss=False)
    if broken:
        ctx.move_to(c - 1, c - 9)
        ctx.line_to(c + 2, c - 1)
        ctx.line_to(c - 2, c + 4)
        ctx.line_to(c + 3, c + 12)
        ctx.set_operator(artkit.cairo.OPERATOR_CLEAR)
        ctx.set_line_width(2)
        ctx.stroke()
        ctx.set_operator(artkit.cairo.OPERATOR_OVER)


# The timed board's kinds by colour, in the board's shapes: red heart, orange orb, yellow star, green
# leaf, blue drop, purple hexagon, and a pearl gem for white.
KIND_SHAPES = [1, 6, 4, 2, 3, 5, 7]


@painter
def sample_cell(ctx, cell):
    """Cell cell drawn with cairo: the pieces, the smile star, the bomb, the glow, the clock, the coins,
    the burst, the spiral, windmill, slipper, dark veil, locks and spark."""
    c, r = CELL / 2, 13.5
    if cell < 7:
        path = artkit.PIECE_KINDS[KIND_SHAPES[cell]][2]
        artkit.shaded(ctx, lambda g: path(g, c, c, r), KIND_COLOURS[cell], c, c, r)
    elif cell == SMILE:
        artkit.gold_star(ctx, c, c, 14, colour=(255, 230, 60))
        ctx.arc(c, c + 3, 3.5, 0.15 * math.pi, 0.85 * math.pi)
        artkit.stroke_path(ctx, (150, 90, 10), 1.5)
    elif cell == BOMB:
        artkit.shaded(ctx, lambda g: artkit.disc(g, c, c + 1, 11), (40, 40, 50), c, c + 1, 11)
        ctx.move_to(c + 5, c - 6)
        ctx.curve_to(c + 8, c - 10, c + 10, c - 10, c + 11, c - 13)
        artkit.stroke_path(ctx, (250, 120, 30), 2)
    elif cell == GLOW:
        artkit.disc(ctx, c, c, 14)
        artkit.stroke_path(ctx, (255, 255, 180), 3, 0.8)
    elif cell == CLOCK:
        artkit.tool_icon(ctx, c, c, 8, "clock", (40, 170, 230))
    elif cell in (COIN, GOLD):
        artkit.coin(ctx, c, c, 6.5 if cell == COIN else 13.5, mark=cell == COIN)
    elif cell == BURST:
        artkit.star(ctx, c, c, 14, 0.55, 8)
        artkit.rgb(ctx, (255, 250, 200), 0.9)
        ctx.fill()
    elif cell == DIZZY:
        # A spiral of two turns.
        ctx.move_to(c, c)
        for k in range(1, 60):
            a = k / 59 * 4 * math.pi
            ctx.line_to(c + a / (4 * math.pi) * 13 * math.cos(a), c + a / (4 * math.pi) * 13 * math.sin(a))
        artkit.stroke_path(ctx, (160, 90, 230), 2.5)
    elif cell == WINDMILL:
        for k in range(4):
            a = k * math.pi / 2
            ctx.move_to(c, c)
            ctx.arc(c, c, 8.5, a - 0.45, a + 0.45)
            ctx.close_path()
        artkit.rgb(ctx, (120, 220, 255))
        ctx.fill()
    elif cell == SLIPPER:
        ctx.save()
        ctx.translate(c, c)
        ctx.scale(4.5, 7.5)
        artkit.disc(ctx, 0, 0, 1)
        ctx.restore()
        artkit.rgb(ctx, (220, 90, 150))
        ctx.fill()
    elif cell == DARK:
        shade = artkit.cairo.RadialGradient(c, c, 0, c, c, 13.5)
        shade.add_color_stop_rgba(0, 30 / 255, 10 / 255, 50 / 255, 0.75)
        shade.add_color_stop_rgba(1, 30 / 255, 10 / 255, 50 / 255, 0.55)
        artkit.disc(ctx, c, c, 13.5)
        ctx.set_source(shade)
        ctx.fill()
    elif cell == LOCK_MARK:
        artkit.disc(ctx, c, c, 5)
        artkit.stroke_path(ctx, (200, 200, 210), 2.4)
    elif cell in (LOCK, LOCK_BROKEN):
        lock(ctx, c, cell == LOCK_BROKEN)
    elif cell == SPARK:
        artkit.polygon(ctx, c, c, 6.5, 4)
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
    else:
        return False
    return True
_sheet = []


def sample_sheet():
    if not _sheet:
        _sheet.append(cell_sheet(sample_cell, COLUMNS, ROWS, drawn=DRAWN))
        paint_squares(_sheet[0])
    return _sheet[0]


# Cells drawn trimmed, and the clear texels kept around their paint (a filtered edge reads one): the
# flying marks first, then the pieces and what stands on the board's cells, 49 of them a frame.
TRIMMED = (CLOCK, COIN, WINDMILL, SLIPPER, *range(7), SMILE, DIZZY, BOMB, GOLD, BURST, SPARK, DARK, LOCK_MARK,
           LOCK, LOCK_BROKEN)
TRIM_MARGIN = 1
TILES_ID = COLUMNS * ROWS + len(TRIMMED)


def paint_box(cell):
    """(x, y, w, h) of the cell's painted texels and TRIM_MARGIN clear ones around, inside the cell."""
    sheet, left, top = sample_sheet(), (cell % COLUMNS) * DRAWN, (cell // COLUMNS) * DRAWN
    surface = sheet.get_data()
    stride = sheet.get_stride()
    sheet.flush()
    rows = [bytes(surface[(top + y) * stride + left * 4:(top + y) * stride + (left + DRAWN) * 4])[3::4]
            for y in range(DRAWN)]
    ys = [y for y, row in enumerate(rows) if any(row)]
    xs = [x for x in range(DRAWN) if any(row[x] for row in rows)]
    if not xs:
        return 0, 0, DRAWN, DRAWN
    left, top = max(0, min(xs) - TRIM_MARGIN), max(0, min(ys) - TRIM_MARGIN)
    right, bottom = min(DRAWN, max(xs) + 1 + TRIM_MARGIN), min(DRAWN, max(ys) + 1 + TRIM_MARGIN)
    return left, top, right - left, bottom - top


def sample_images():
    """Image file of the sheet: "cell<n>" for every cell, then "cell<n>_paint" for each trimmed cell (ids
    from COLUMNS * ROWS on, in TRIMMED order), then the board tiles, opaque (ids from TILES_ID on)."""
    lines = image_file("Game/Image/", "vey_sample", COLUMNS, ROWS, cell=DRAWN).rstrip("\n").split("\n")
    assert lines[-1] == "</ImageList>"
    extra = []
    for n, cell in enumerate(TRIMMED):
        x, y, w, h = paint_box(cell)
        x += (cell % COLUMNS) * DRAWN
        y += (cell // COLUMNS) * DRAWN
        extra.append(f'    <Image ID="{COLUMNS * ROWS + n}" Name="cell{cell}_paint" SrcX="{x}" SrcY="{y}" SrcW="{w}"'
                     f' SrcH="{h}" Alphablend="True" />')
    for n, (name, _) in enumerate(BOARD_SQUARES):
        x, y = board_tile_box(n)
        extra.append(f'    <Image ID="{TILES_ID + n}" Name="{name}" SrcX="{x}" SrcY="{y}" SrcW="{DRAWN}" SrcH="{DRAWN}"'
                     ' Alphablend="False" />')
    return "\n".join(lines[:-1] + extra + lines[-1:]) + "\n"


def board_file(backgrounds):
    """backgrounds: list of (name, n): each frame lays the dark and light tiles of background n (0 or
    1) over the board's cells 1:1, in turn, the top-left cell dark; the frame's origin is the centre
    of the design screen."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for index, (name, background) in enumerate(backgrounds):
        lines += [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>']
        for row in range(BOARD_UNITS // CELL_UNITS):
            for column in range(BOARD_UNITS // CELL_UNITS):
                left = BOARD_LEFT + column * CELL_UNITS - DESIGN_W / 2
                top = BOARD_TOP + row * CELL_UNITS - DESIGN_H / 2
                tile = TILES_ID + 2 * background + (row + column) % 2
                lines += [f'            <ImageRef Resfile="{IMAGE_GUID}" Imageid="{tile}">',
                          '                <LocalScale>1.0000,1.0000,1</LocalScale>',
                          f'                <LocalTrans>{left:.1f},{top:.1f},0</LocalTrans>',
                          '            </ImageRef>']
        lines += ['        </ImageRefList>', '    </Frame>']
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


def frame_file(frames, units):
    """frames: list of (name, image id), each cell drawn units large and centred. A trimmed cell's frame
    draws its painted box where that box lies in the cell. A piece's cell is drawn at the size it is
    shown, so its frame shows it 1:1."""
    scale = units / DRAWN
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for index, (name, image) in enumerate(frames):
        left, top = -units / 2, -units / 2
        if image in TRIMMED:
            x, y, _, _ = paint_box(image)
            left, top = left + x * scale, top + y * scale
            image = COLUMNS * ROWS + TRIMMED.index(image)
        lines += [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>']
        lines += [f'            <ImageRef Resfile="{IMAGE_GUID}" Imageid="{image}">',
                  f'                <LocalScale>{scale:.4f},{scale:.4f},1</LocalScale>',
                  f'                <LocalTrans>{left:.1f},{top:.1f},0</LocalTrans>',
                  '            </ImageRef>', '        </ImageRefList>', '    </Frame>']
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


REST = [(0, 1.0, 1.0), (3, 1.06, 1.0), (6, 1.0, 1.0)]
BURST_KEYS = [(0, 1.0, 1.0), (2, 1.3, 0.8), (4, 1.6, 0.4), (6, 1.9, 0.0)]


def actor_file(actors):
    """actors: list of (name, frame, loop, burst). A burst grows and fades and carries "PetDead"."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>']
    for index, (name, frame, loop, burst) in enumerate(actors):
        lines += [f'    <Actor ID="{index}" Name="{name}">', f'        <Loop>{"True" if loop else "False"}</Loop>',
                  '        <LayerList>', '            <Layer Name="Body" Lead="True">']
        for time, scale, alpha in (BURST_KEYS if burst else REST):
            lines += [f'                <FrameRef Resfile="{FRAMES_GUID}" Frameid="{frame}">',
                      f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
                      f'                    <WorldScale>{scale},{scale},1</WorldScale>',
                      f'                    <BColor R="1" G="1" B="1" A="{alpha}" />']
            if burst and time == 2:
                lines.append('                    <Event>PetDead</Event>')
            lines.append('                </FrameRef>')
        lines += ['            </Layer>', '        </LayerList>', '    </Actor>']
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


def kind_actors(kind):
    disc = kind - 1
    return [("normal", disc, True, False), ("press", disc, True, False), ("smile", SMILE, True, False),
            ("crazy", disc, True, False), ("gold", GOLD, True, False), ("goldsmile", SMILE, True, False),
            ("goldpress", GOLD, True, False), ("crash3", BURST, False, True), ("goldcrash3", BURST, False, True)]


def special_actors():
    actors = [("dizzy", DIZZY, True, False), ("SpeedJiQi_1", SPARK, True, False), ("bomb", BOMB, True, False),
              ("bombgold", BOMB, True, False), ("crash", BURST, False, True)]
    actors += [(f"crash{k}", BURST, False, True) for k in range(1, 8)]
    actors.append(("crash1x", GOLD, False, True))
    return actors


def backdrop_header():
    """VeyBackdrop.h: the backdrop's colour and the design screen it covers, for the round's scene."""
    red, green, blue = BACKDROP_COLOUR
    return f"""// Written by tools/spritegen/veygen.py from the colour the timed board's art lies on.
#pragma once

#include <cstdint>

namespace VeyGame {{

// The timed round's backdrop: one plain opaque colour (0 to 255 a channel) over the whole design
// screen, centred on the round's scene and scaled with it, under the board's backgrounds. No frame
// draws it: the scene has the frame cleared in it.
struct VeyBackdrop {{
    static constexpr std::uint8_t kRed = {red};
    static constexpr std::uint8_t kGreen = {green};
    static constexpr std::uint8_t kBlue = {blue};
    // The design screen it covers, in design units.
    static constexpr float kDesignWidth = {DESIGN_W}.0f;
    static constexpr float kDesignHeight = {DESIGN_H}.0f;
}};

}}  // namespace VeyGame
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", nargs="?", help="the resources folder")
    parser.add_argument("--header", help="writes only the backdrop's header, VeyBackdrop.h, to this path")
    args = parser.parse_args()
    if args.header:
        write_text(args.header, backdrop_header())
        return
    if not args.resources:
        parser.error("the resources folder is needed")
    root = args.resources
    os.makedirs(os.path.join(root, "Game", "Image"), exist_ok=True)
    write_pzd(os.path.join(root, "Game", "Image"), "vey_sample", SHEET_W, SHEET_H, sample_sheet())
    write_text(os.path.join(root, "Game", "Image", "VeySample.xml"), sample_images())
    write_text(os.path.join(root, "Game", "Sprite", "vey_sample.zoSprite"),
               frame_file([(f"cell{k}", k) for k in range(FRAMES)], CELL_UNITS))
    write_text(os.path.join(root, "Game", "Sprite", "vg_board_bg.zoSprite"),
               board_file([("board_bg0", 0), ("board_bg", 0), ("board_bg1", 1)]))
    action = os.path.join(root, "Game", "Action")
    for kind in range(1, 8):
        write_text(os.path.join(action, f"vey_item{kind}.zoAction"), actor_file(kind_actors(kind)))
    write_text(os.path.join(action, "special_item.zoAction"), actor_file(special_actors()))
    write_text(os.path.join(action, "Effect.zoAction"),
               actor_file([("light", GLOW, True, False), ("timeicon", CLOCK, True, False), ("gold", COIN, True, False),
                           ("windmill", WINDMILL, True, False), ("Slippers", SLIPPER, True, False)]))
    write_text(os.path.join(action, "PVP_blik_eff.zoAction"),
               actor_file([("dark_mark", DARK, True, False), ("lock_mark", LOCK_MARK, True, False),
                           ("lock01", LOCK, True, False), ("lock02", LOCK_BROKEN, False, True)]))


if __name__ == "__main__":
    main()
