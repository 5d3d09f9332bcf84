#!/usr/bin/env python3
"""Makes the level board's sample art: plain coloured shapes, one sprite file per role.

Writes under the resources folder:
- Game/Image/puzzle_sample.pzd and puzzle_sample2.pzd: the 96 cells of 74 x 74 pixels, the size a board
  cell is shown at, on two sheets whose textures (rounded up to powers of two) they fill: 13 x 6 cells
  (962 x 444 of 1024 x 512) and 3 x 6 (222 x 444 of 256 x 512), the second holding the cloud, the
  head-up display's cells and the empty ones (SECOND_SHEET_CELLS). Cells 0 to 7 piece kind 0 to 7, each shaded and of its own shape as well as colour (artkit.PIECE_KINDS; kind 0 is
  the grey of the other pieces and obstacles),
  8 and 9 effect rings, 10 a water square, 11 a bubble ring, 12 and 13 the two shades of a board
  tile, 14 a tile border, 15 a black veil square, 16 a small corner, 17 a hole filler, 18 a cloud;
  19 to 30 the head-up display's flights and flashes (HUD_CELLS: a sparkle, a balloon, a sweet, a soda
  bubble, the time and moves badges, a ray, a burst, a clock, a warning glow, a glint) and the PvP
  search's blue dot;
  from 32, five cells per piece kind 1 to 7, the kind with each of its specials (SPECIALS).
- Game/Image/PuzzleSample.xml and PuzzleSample2.xml: the image files of those sheets, one image per cell
  the sheet holds, then one texel of each flat cell (a tile's shade, the filler, the water, the veil), then
  the painted box of each of its cells that leaves part of it clear, or the four strips of it around a clear
  middle.
- Game/Sprite/puzzle_sample.zoSprite: one frame per cell, the frames the actors show; a cell that leaves
  part of it clear is drawn as its painted box, where that box lies in the cell, a cell clear in the
  middle (a ring, the tile border) as the four strips of that box around its middle, and a flat cell as
  its one texel stretched over the cell, which shows flat and draws nearest at any size the board takes.
- Game/Sprite/bg_bang3.zoSprite: the board tile frames with their one-digit suffixes.
- Game/Action/puzzle_blik_box0.zoAction to puzzle_blik_box7.zoAction, pveEff_1.zoAction and
  langA.zoAction: one actor per name the item appearance table hands out; pveEff_1 also holds the
  level backdrop's drifting clouds "yun1" to "yun4".
- Game/Action/puzzle_hud.zoAction: the stage head-up display's animations (HUD_ACTORS): its banners'
  sparkles, the balloon, sweet and soda bubble that fly to their targets, the time and moves bonuses'
  badges, the ray, the stars' shine, the clock's warning and the cloud of the stage's opening.
- UI/Action/boss.zoAction: the weekly boss (every figure with its three hit variants, the shield
  and its hits) and the two background layers "BGup" and "BGdown".
- Game/Image/puzzle_backdrop.pzd, Game/Image/PuzzleBackdrop.xml and Game/Sprite/map_bg.zoSprite: the
  level backdrop's three gradients "map_bg1" to "map_bg3" over the 640 x 960 design screen, each a band
  of the screen's height laid side by side across it at its size.

Resting faces have two key frames and loop where the appearance table says; effects are three or
four key frames that grow and fade, played once.
"""

import argparse
import math
import os

from spritegen import painter, write_pzd
import artkit  # noqa: E402  (on the path spritegen sets)

CELL = 32
# The board's cells are 74 design units apart: every cell of the board's sheet is drawn that large (its
# painters draw in a CELL x CELL box, scaled to it) and shown 1:1.
BOARD_CELL = 74
COLUMNS = 8
# Rows 0 to 3 the pieces, effects and tiles; rows 4 to 10 the specials of the seven piece kinds, then
# the colour bomb and the digits of the number tags.
ROWS = 12

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1005
IMAGE2_GUID = 1006
FRAMES_GUID = 2002
TILES_GUID = 2003

KIND_COLOURS = [(150, 150, 150), (230, 60, 60), (60, 190, 70), (60, 100, 230), (240, 200, 40),
                (180, 80, 220), (240, 140, 40), (60, 210, 210)]
EFFECT_A, EFFECT_B, WATER, BUBBLE, TILE_1, TILE_2, BORDER, BLACK, CORNER, FILLER, CLOUD = range(8, 19)
# The head-up display's cells; the badges are dark in the middle, where their numbers stand in white.
(SPARKLE, BALLOON, SWEET, SODA_BUBBLE, TIME_BADGE, MOVES_BADGE, RAY, BURST, CLOCK, WARN_GLOW,
 GLINT, SEEK_DOT) = range(19, 31)
HUD_CELLS = range(SPARKLE, SEEK_DOT + 1)
TIME_BADGE_COLOUR = (28, 62, 150)
MOVES_BADGE_COLOUR = (24, 104, 52)


# The board's flat cells: (colour, alpha) filling the whole cell.
FLAT_CELLS = {WATER: ((70, 140, 230), 150), TILE_1: ((70, 80, 130), 200), TILE_2: ((55, 62, 105), 200),
              BLACK: ((0, 0, 0), 150), FILLER: ((45, 50, 85), 200)}
FRAME_COLOUR = (220, 200, 150)


def cell_sheet(paint, columns, rows, cell=CELL, drawn=None):
    """The cairo surface of a sheet of cells, columns wide and rows high, counted row by row: paint is a
    painter (spritegen.painter: paint(ctx, n) draws cell n in a cell x cell box at the origin (CELL
    unless told), clipped to it, and returns whether it drew anything); cells it leaves stay transparent.
    Each cell takes drawn x drawn pixels of the sheet (cell unless told): the painter's box is scaled to
    the size the cell is shown at, so that its shapes are drawn sharp at that size."""
    if not getattr(paint, "draws_with_cairo", False):
        raise TypeError("cell_sheet wants a painter (spritegen.painter)")
    drawn = drawn or cell
    surface, ctx = artkit.canvas(drawn * columns, drawn * rows)
    for n in range(columns * rows):
        left, top = (n % columns) * drawn, (n // columns) * drawn
        artkit.draw_in_box(ctx, left, top, drawn, drawn, cell, lambda c, n=n: paint(c, n))
    return surface


# The specials of each piece kind, drawn over the piece: the two line bombs (stripes across and
# down), the area bomb (a burning halo), the time bomb (a dark bomb with a lit fuse; its count of
# moves left stands on it as a tag), a clock, soda (bubbles) and extra moves (a plus badge); cell
# SPECIAL_FIRST + len(SPECIALS) (kind - 1) + s.
SPECIALS = ["stripes_across", "stripes_down", "halo", "time_bomb", "clock", "soda", "addstep"]
SPECIAL_FIRST = 32
# The special each resting or pressed face of a piece kind shows, by the appearance table's names.
SPECIAL_FACES = {"glass_1": 0, "press2": 0, "glass_2": 1, "press3": 1, "glass_3": 2, "press4": 2,
                 "boom1": 3, "boom2": 3, "boom1_press": 3, "boom2_press": 3, "clock1": 4, "clock_press": 4,
                 "soda": 5, "soda_press": 5, "addstep": 6, "addstep_press": 6}
# The colour bomb, a piece of no kind ("ghost"), and the ten digits of the number tags.
COLOUR_BOMB = SPECIAL_FIRST + len(SPECIALS) * 7
DIGIT_FIRST = COLOUR_BOMB + 1


def packed_sheet(paint, cells, width, cell=CELL):
    """A sheet of cells each drawn at its own size, packed in rows: cells is a list of (n, w, h), cell n of
    the painter paint (spritegen.painter) drawn w x h pixels (its cell x cell box scaled to that), width
    the sheet's width. Returns (surface, {n: (x, y, w, h)}); rows are as high as their tallest cell, the
    tallest cells first, and the sheet as high as its rows."""
    if not getattr(paint, "draws_with_cairo", False):
        raise TypeError("packed_sheet wants a painter (spritegen.painter)")
    places, x, y, row = {}, 0, 0, 0
    for n, w, h in sorted(cells, key=lambda c: (-c[2], -c[1], c[0])):
        if x + w > width:
            x, y, row = 0, y + row, 0
        places[n] = (x, y, w, h)
        x, row = x + w, max(row, h)
    surface, ctx = artkit.canvas(width, y + row)
    for n, (left, top, w, h) in places.items():
        artkit.draw_in_box(ctx, left, top, w, h, cell, lambda c, n=n: paint(c, n))
    return surface, places


def special_of(name):
    """The special a resting or pressed piece face shows, by its actor name; None for a plain piece."""
    return SPECIAL_FACES.get(name)


def special_cell(kind, special):
    return SPECIAL_FIRST + len(SPECIALS) * (kind - 1) + special


def draw_special(ctx, special, cx, cy, r):
    white = (255, 255, 255)
    if special in (0, 1):
        # Three bright stripes with a dark edge, across the piece or down it.
        for d in (-0.45, 0.0, 0.45):
            if special == 0:
                artkit.rounded_rect(ctx, cx - r, cy + r * d - r * 0.12, 2 * r, r * 0.24, r * 0.1)
            else:
                artkit.rounded_rect(ctx, cx + r * d - r * 0.12, cy - r, r * 0.24, 2 * r, r * 0.1)
            ctx.set_source_rgba(0.1, 0.1, 0.15, 0.85)
            ctx.set_line_width(1.2)
            ctx.stroke_preserve()
            artkit.rgb(ctx, white, 0.95)
            ctx.fill()
    elif special == 2:
        glow = artkit.cairo.RadialGradient(cx, cy, r * 0.2, cx, cy, r * 1.1)
        glow.add_color_stop_rgba(0, 1, 1, 0.8, 0.9)
        glow.add_color_stop_rgba(1, 1, 0.6, 0.1, 0.0)
        ctx.set_source(glow)
        artkit.disc(ctx, cx, cy, r * 1.1)
        ctx.fill()
        artkit.star(ctx, cx, cy, r * 0.45, 0.4, 4)
        artkit.rgb(ctx, white)
        ctx.fill()
    elif special == 3:
        # A round black bomb on the piece with its lit fuse; the count tag stands on its body.
        artkit.disc(ctx, cx, cy + r * 0.1, r * 0.72)
        ctx.set_source_rgba(0.08, 0.08, 0.1, 0.95)
        ctx.fill_preserve()
        artkit.stroke_path(ctx, white, max(1.0, r * 0.08), 0.9)
        ctx.move_to(cx + r * 0.35, cy - r * 0.45)
        ctx.line_to(cx + r * 0.6, cy - r * 0.8)
        artkit.stroke_path(ctx, (200, 170, 120), max(1.0, r * 0.12), 1.0)
        artkit.star(ctx, cx + r * 0.66, cy - r * 0.88, r * 0.28, 0.45, 5)
        artkit.rgb(ctx, (255, 210, 60))
        ctx.fill()
    elif special == 4:
        artkit.tool_icon(ctx, cx + r * 0.45, cy + r * 0.45, r * 0.5, "clock", (60, 140, 220))
    elif special == 5:
        for dx, dy, b in ((-0.4, 0.2, 0.22), (0.1, -0.3, 0.17), (0.4, 0.35, 0.13)):
            artkit.disc(ctx, cx + r * dx, cy + r * dy, r * b)
            artkit.stroke_path(ctx, white, max(1.0, r * 0.08), 0.9)
    else:
        artkit.tool_icon(ctx, cx + r * 0.45, cy + r * 0.45, r * 0.5, "plus", (60, 170, 90))


def draw_colour_bomb(ctx, cx, cy, r):
    """The colour bomb: a dark ball dotted with every piece kind's colour, unlike any one kind."""
    artkit.disc(ctx, cx, cy, r)
    ball = artkit.cairo.RadialGradient(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r)
    ball.add_color_stop_rgb(0, 0.35, 0.3, 0.45)
    ball.add_color_stop_rgb(1, 0.08, 0.06, 0.12)
    ctx.set_source(ball)
    ctx.fill()
    kinds = artkit.PIECE_KINDS[1:]
    for k, (_, colour, _) in enumerate(kinds):
        angle = 2 * math.pi * k / len(kinds)
        artkit.disc(ctx, cx + math.cos(angle) * r * 0.62, cy + math.sin(angle) * r * 0.62, r * 0.2)
        artkit.rgb(ctx, colour)
        ctx.fill()
    artkit.disc(ctx, cx, cy, r * 0.22)
    artkit.rgb(ctx, (255, 255, 255))
    ctx.fill()


# The seven-segment layout of the number tags' digits: segments a to g.
DIGIT_SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def draw_digit(ctx, digit, cx, cy):
    """A white digit with a dark outline, as large as the cell, for the number tags on the board."""
    w, h, t = 9.0, 13.0, 3.2
    x0, y0 = cx - w / 2, cy - h
    bars = {"a": (x0, y0, w, t), "g": (x0, y0 + h - t / 2, w, t), "d": (x0, y0 + 2 * h - t, w, t),
            "f": (x0, y0, t, h), "b": (x0 + w - t, y0, t, h), "e": (x0, y0 + h, t, h),
            "c": (x0 + w - t, y0 + h, t, h)}
    for segment in DIGIT_SEGMENTS[digit]:
        x, y, bw, bh = bars[segment]
        ctx.rectangle(x, y, bw, bh)
    ctx.set_source_rgba(0.05, 0.05, 0.08, 1.0)
    ctx.set_line_width(2.4)
    ctx.set_line_join(artkit.cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    artkit.rgb(ctx, (255, 255, 255))
    ctx.fill()


def tag_actors(first_id, names_and_values):
    """The number tags' actors (count<n>, time<n>): the number's digits side by side on the piece,
    small, each a layer of its digit's cell."""
    lines = []
    for index, (name, value) in enumerate(names_and_values):
        digits = str(value)
        lines += [f'    <Actor ID="{first_id + index}" Name="{name}">', '        <Loop>False</Loop>',
                  '        <LayerList>']
        for place, digit in enumerate(digits):
            x = (place - (len(digits) - 1) / 2) * 18
            lines.append(f'            <Layer Name="Digit{place}" Lead="{"True" if place == 0 else "False"}">')
            for time in (0, 2):
                lines += [f'                <FrameRef Resfile="{FRAMES_GUID}" Frameid="{DIGIT_FIRST + int(digit)}">',
                          f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
                          f'                    <LocalTrans>{x:g},8,0</LocalTrans>',
                          '                    <LocalScale>0.6,0.6,1</LocalScale>',
                          '                    <BColor R="1" G="1" B="1" A="1" />', '                </FrameRef>']
            lines.append('            </Layer>')
        lines += ['        </LayerList>', '    </Actor>']
    return lines


def sparkle(ctx, cx, cy, r, colour=(255, 246, 190)):
    """A four-pointed sparkle with a soft glow."""
    artkit.glow_disc(ctx, cx, cy, r, (colour[0] / 255, colour[1] / 255, colour[2] / 255), 0.7)
    artkit.star(ctx, cx, cy, r * 0.95, 0.22, 4)
    artkit.rgb(ctx, colour)
    ctx.fill()
    artkit.star(ctx, cx, cy, r * 0.5, 0.3, 4)
    artkit.rgb(ctx, (255, 255, 255))
    ctx.fill()


def badge(ctx, cx, cy, r, colour, ticks):
    """A round bonus badge: shaded, dark inside so that a white number reads on it, with a light rim
    and ticks round the rim (the clock's twelve or the moves' six dots)."""
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r), colour, cx, cy, r, gloss=False)
    artkit.disc(ctx, cx, cy, r * 0.86)
    artkit.stroke_path(ctx, artkit.lighter(colour, 0.55), max(1.0, r * 0.08))
    for k in range(ticks):
        a = 2 * math.pi * k / ticks
        if ticks > 6:
            ctx.move_to(cx + r * 0.72 * math.cos(a), cy + r * 0.72 * math.sin(a))
            ctx.line_to(cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a))
            artkit.stroke_path(ctx, artkit.lighter(colour, 0.6), max(0.8, r * 0.06))
        else:
            artkit.disc(ctx, cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a), r * 0.06)
            artkit.rgb(ctx, artkit.lighter(colour, 0.6))
            ctx.fill()


def draw_hud_cell(ctx, cell, c):
    """The head-up display's cells. The balloon and the sweet are near white and shaded, so that the
    colour of the label that flies them tints them."""
    if cell == SPARKLE:
        sparkle(ctx, c, c, 15)
    elif cell == BALLOON:
        ctx.move_to(c, c + 9)
        ctx.curve_to(c - 3, c + 11, c + 3, c + 13, c - 1, c + 15.5)
        artkit.stroke_path(ctx, (200, 200, 205), 1.2)
        balloon = (238, 238, 242)
        artkit.shaded(ctx, lambda k: (k.save(), k.translate(c, c - 3), k.scale(10, 12), artkit.disc(k, 0, 0, 1),
                                      k.restore()), balloon, c, c - 3, 12)
        ctx.move_to(c - 2.5, c + 11)
        ctx.line_to(c + 2.5, c + 11)
        ctx.line_to(c, c + 8.5)
        ctx.close_path()
        artkit.rgb(ctx, artkit.darker(balloon, 0.3))
        ctx.fill()
    elif cell == SWEET:
        sweet = (240, 240, 236)
        def wrapper(k, side):
            k.move_to(c + side * 7, c)
            k.line_to(c + side * 15, c - 6)
            k.line_to(c + side * 13, c)
            k.line_to(c + side * 15, c + 6)
            k.close_path()
        for side in (-1, 1):
            artkit.shaded(ctx, lambda k, s=side: wrapper(k, s), sweet, c + side * 11, c, 6, gloss=False)
        artkit.shaded(ctx, lambda k: artkit.disc(k, c, c, 9), sweet, c, c, 9)
        for dx in (-4, 1.5):
            ctx.move_to(c + dx, c - 8)
            ctx.line_to(c + dx + 3, c + 8)
        artkit.stroke_path(ctx, artkit.darker(sweet, 0.35), 1.6, 0.8)
    elif cell == SODA_BUBBLE:
        artkit.glow_disc(ctx, c, c, 12, (0.85, 0.93, 1.0), 0.15, 0.55)
        artkit.disc(ctx, c, c, 12)
        artkit.stroke_path(ctx, (240, 248, 255), 1.8, 0.95)
        ctx.arc(c, c, 8, math.pi * 1.1, math.pi * 1.45)
        artkit.stroke_path(ctx, (255, 255, 255), 2.2)
    elif cell in (TIME_BADGE, MOVES_BADGE):
        colour = TIME_BADGE_COLOUR if cell == TIME_BADGE else MOVES_BADGE_COLOUR
        badge(ctx, c, c, 14.5, colour, 12 if cell == TIME_BADGE else 6)
    elif cell == RAY:
        # Points right, as the display turns it to its cell; bright at its head.
        beam = artkit.cairo.LinearGradient(1, 0, CELL - 1, 0)
        beam.add_color_stop_rgba(0, 1, 0.85, 0.4, 0)
        beam.add_color_stop_rgba(0.7, 1, 0.9, 0.5, 0.85)
        beam.add_color_stop_rgba(1, 1, 1, 0.9, 1)
        ctx.move_to(1, c - 1.5)
        ctx.line_to(CELL - 6, c - 5)
        ctx.arc(CELL - 6, c, 5, -math.pi / 2, math.pi / 2)
        ctx.line_to(1, c + 1.5)
        ctx.close_path()
        ctx.set_source(beam)
        ctx.fill()
        sparkle(ctx, CELL - 6, c, 5.5, (255, 255, 230))
    elif cell == BURST:
        for k in range(8):
            a = math.pi / 4 * k
            ctx.move_to(c + 5 * math.cos(a), c + 5 * math.sin(a))
            ctx.line_to(c + 14 * math.cos(a), c + 14 * math.sin(a))
        artkit.stroke_path(ctx, (255, 225, 110), 2.6)
        artkit.glow_disc(ctx, c, c, 8, (1, 1, 0.85), 0.9)
    elif cell == CLOCK:
        artkit.tool_icon(ctx, c, c, 13, "clock", (220, 70, 60))
    elif cell == WARN_GLOW:
        glow = artkit.cairo.RadialGradient(c, c, 6, c, c, 16)
        glow.add_color_stop_rgba(0, 1, 0.25, 0.2, 0)
        glow.add_color_stop_rgba(0.7, 1, 0.25, 0.2, 0.7)
        glow.add_color_stop_rgba(1, 1, 0.25, 0.2, 0)
        ctx.set_source(glow)
        ctx.paint()
    elif cell == GLINT:
        artkit.glow_disc(ctx, c, c, 9, (0.75, 0.9, 1.0), 1.0)
        artkit.disc(ctx, c, c, 3.5)
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
    elif cell == SEEK_DOT:
        artkit.shaded(ctx, lambda k: artkit.disc(k, c, c, 10), (70, 110, 200), c, c, 10)


@painter
def sample_cell(ctx, cell):
    """Cell cell drawn with cairo: the pieces and their specials, the effects, the cloud, the board's
    water, tiles, border, corner, veil and filler."""
    centre, radius = CELL / 2, 13.5
    if cell < 8:
        artkit.piece(ctx, cell, centre, centre, radius)
        return True
    if cell in (EFFECT_A, EFFECT_B):
        ring = 10 if cell == EFFECT_A else 13
        colour = (255, 170, 60) if cell == EFFECT_A else (255, 240, 120)
        artkit.disc(ctx, centre, centre, ring)
        artkit.stroke_path(ctx, colour, 4, 0.9)
        return True
    if cell == CLOUD:
        ctx.rectangle(0, 0, CELL, centre + 9)
        ctx.clip()
        for px, py, r in ((-7, 3, 7.5), (0, -2, 9.5), (7, 3, 7.5)):
            artkit.disc(ctx, centre + px, centre + py, r)
        ctx.set_source_rgba(0.98, 0.99, 1, 0.85)
        ctx.fill()
        return True
    if cell in FLAT_CELLS:
        colour, alpha = FLAT_CELLS[cell]
        ctx.rectangle(0, 0, CELL, CELL)
        artkit.rgb(ctx, colour, alpha / 255)
        ctx.fill()
        return True
    if cell == BUBBLE:
        artkit.disc(ctx, centre, centre, 5)
        artkit.stroke_path(ctx, (235, 245, 255), 2.4, 220 / 255)
        return True
    if cell == BORDER:
        # A 3-pixel frame on the cell's edge.
        ctx.set_fill_rule(artkit.cairo.FILL_RULE_EVEN_ODD)
        ctx.rectangle(0, 0, CELL, CELL)
        ctx.rectangle(3, 3, CELL - 6, CELL - 6)
        artkit.rgb(ctx, FRAME_COLOUR)
        ctx.fill()
        return True
    if cell == CORNER:
        ctx.rectangle(0, 0, 6, 6)
        artkit.rgb(ctx, FRAME_COLOUR)
        ctx.fill()
        return True
    if cell in HUD_CELLS:
        draw_hud_cell(ctx, cell, centre)
        return True
    if cell == COLOUR_BOMB:
        draw_colour_bomb(ctx, centre, centre, radius)
        return True
    if DIGIT_FIRST <= cell < DIGIT_FIRST + 10:
        draw_digit(ctx, cell - DIGIT_FIRST, centre, centre)
        return True
    if SPECIAL_FIRST <= cell < COLOUR_BOMB:
        kind, special = divmod(cell - SPECIAL_FIRST, len(SPECIALS))
        if kind + 1 < len(artkit.PIECE_KINDS):
            artkit.piece(ctx, kind + 1, centre, centre, radius)
            draw_special(ctx, special, centre, centre, radius)
        return True
    return False




_sheet = []


def sample_sheet():
    """Every cell drawn on one surface, COLUMNS a row: the cells' paint, which board_sheets lays out."""
    if not _sheet:
        _sheet.append(cell_sheet(sample_cell, COLUMNS, ROWS, drawn=BOARD_CELL))
    return _sheet[0]


# The sheets the cells are laid out on, each (texture, image file, guid, columns, rows), its cells whole
# 74-pixel cells filling its texture's power-of-two size as far as they go. The second holds the cloud
# and the head-up display's cells, which the board's pieces are not drawn between, and the empty cells;
# the first the rest in cell order.
BOARD_SHEETS = [("puzzle_sample", "PuzzleSample.xml", IMAGE_GUID, 13, 6),
                ("puzzle_sample2", "PuzzleSample2.xml", IMAGE2_GUID, 3, 6)]
SECOND_SHEET_CELLS = [CLOUD, *HUD_CELLS, 31, *range(DIGIT_FIRST + 10, COLUMNS * ROWS)]


def sheet_cells():
    """The cells of each sheet of BOARD_SHEETS, in the order they stand on it."""
    second = set(SECOND_SHEET_CELLS)
    return [[n for n in range(COLUMNS * ROWS) if n not in second], list(SECOND_SHEET_CELLS)]


def cell_place(cell):
    """(sheet, x, y): the sheet of BOARD_SHEETS that holds the cell and its cell's corner on it."""
    for sheet, cells in enumerate(sheet_cells()):
        if cell in cells:
            slot, columns = cells.index(cell), BOARD_SHEETS[sheet][3]
            return sheet, (slot % columns) * BOARD_CELL, (slot // columns) * BOARD_CELL
    raise ValueError(f"no cell {cell}")


def board_sheets():
    """The surfaces of BOARD_SHEETS: each cell's texels copied from sample_sheet to its place."""
    source = sample_sheet()
    surfaces = []
    for sheet, (_, _, _, columns, rows) in enumerate(BOARD_SHEETS):
        surface, ctx = artkit.canvas(columns * BOARD_CELL, rows * BOARD_CELL)
        ctx.set_operator(artkit.cairo.OPERATOR_SOURCE)
        for n in sheet_cells()[sheet]:
            _, x, y = cell_place(n)
            ctx.set_source_surface(source, x - (n % COLUMNS) * BOARD_CELL, y - (n // COLUMNS) * BOARD_CELL)
            ctx.rectangle(x, y, BOARD_CELL, BOARD_CELL)
            ctx.fill()
        surfaces.append(surface)
    return surfaces


# A board cell's frame draws only the box of its cell that holds paint, and TRIM_MARGIN clear texels around
# it (a filtered edge reads one): the pieces, rings and flights leave a third of their cells clear, which
# the board would otherwise blend in every frame for nothing. A cell clear in the middle, as a ring or the
# tile border is, draws the box around that clear middle as four strips.
TRIM_MARGIN = 1
# The smallest clear middle, in texels, that a cell's frame leaves out.
HOLE_LEAST = 16 * 16


def cell_alphas(cell):
    """The alpha rows of a cell of the sheet."""
    return artkit.cell_alpha_rows(sample_sheet(), (cell % COLUMNS) * BOARD_CELL, (cell // COLUMNS) * BOARD_CELL,
                                  BOARD_CELL)


def paint_box(cell):
    """(x, y, w, h) of the cell's painted texels and TRIM_MARGIN clear ones around, inside the cell; the
    whole cell when it holds no paint."""
    return artkit.painted_box(cell_alphas(cell), BOARD_CELL, TRIM_MARGIN)


def clear_middle(cell, box):
    """(left, top, right, bottom) of a clear rectangle around the middle of the box, TRIM_MARGIN texels
    short of the paint around it, grown from the middle one side at a time while the side it takes is
    clear; None when the middle is painted or the rectangle smaller than HOLE_LEAST. The cell holds paint."""
    rows = cell_alphas(cell)
    x, y, w, h = box
    left = right = x + w // 2
    top = bottom = y + h // 2
    if rows[top][left]:
        return None
    right, bottom = right + 1, bottom + 1
    grown = True
    while grown:
        grown = False
        if left > x and not any(rows[r][left - 1] for r in range(top, bottom)):
            left, grown = left - 1, True
        if right < x + w and not any(rows[r][right] for r in range(top, bottom)):
            right, grown = right + 1, True
        if top > y and not any(rows[top - 1][left:right]):
            top, grown = top - 1, True
        if bottom < y + h and not any(rows[bottom][left:right]):
            bottom, grown = bottom + 1, True
    left, top, right, bottom = left + TRIM_MARGIN, top + TRIM_MARGIN, right - TRIM_MARGIN, bottom - TRIM_MARGIN
    if (right - left) * (bottom - top) < HOLE_LEAST:
        return None
    return left, top, right, bottom


def paint_parts(cell):
    """The boxes (x, y, w, h) of its cell that a cell's frame draws: its paint box, or the four strips of
    it around its clear middle (top, bottom, left, right)."""
    box = paint_box(cell)
    hole = clear_middle(cell, box) if any(any(row) for row in cell_alphas(cell)) else None
    if hole is None:
        return [box]
    x, y, w, h = box
    left, top, right, bottom = hole
    return [(x, y, w, top - y), (x, bottom, w, y + h - bottom), (x, top, left - x, bottom - top),
            (right, top, x + w - right, bottom - top)]


def trimmed_cells():
    """The cells whose frames draw less than the whole cell, in cell order: {cell: paint_parts}."""
    parts = {n: paint_parts(n) for n in range(COLUMNS * ROWS)}
    return {n: boxes for n, boxes in parts.items() if boxes != [(0, 0, BOARD_CELL, BOARD_CELL)]}


PART_NAMES = ["top", "bottom", "left", "right"]


def board_images():
    """The images of each sheet's image file and where each cell's frame draws them. Each sheet's file
    lists "cell<n>" for every cell it holds, then for each of its trimmed cells "cell<n>_paint", or
    "cell<n>_top", "_bottom", "_left" and "_right" for the strips around its clear middle, in cell order.
    A flat cell (FLAT_CELLS) lists "cell<n>_flat", the one texel its frame stretches over it.
    Returns ([images of each sheet: (name, x, y, w, h)], {cell: [(x, y, image id, image file guid)]}): each
    cell's boxes, where each stands in its cell; a flat cell's one part adds how many times it is drawn."""
    images = [[] for _ in BOARD_SHEETS]
    first = {}
    for sheet, cells in enumerate(sheet_cells()):
        for n in cells:
            _, left, top = cell_place(n)
            first[n] = len(images[sheet])
            images[sheet].append((f"cell{n}", left, top, BOARD_CELL, BOARD_CELL))
    parts = {n: [(0, 0, first[n], BOARD_SHEETS[cell_place(n)[0]][2])] for n in range(COLUMNS * ROWS)}
    # A flat cell is one colour all over: its frame stretches one texel of it over the cell, which the
    # nearest filter draws flat at any size the board shows it, and at the cost of a nearest pixel.
    for n in FLAT_CELLS:
        sheet, left, top = cell_place(n)
        parts[n] = [(0, 0, len(images[sheet]), BOARD_SHEETS[sheet][2], BOARD_CELL)]
        images[sheet].append((f"cell{n}_flat", left + BOARD_CELL // 2, top + BOARD_CELL // 2, 1, 1))
    for n, boxes in trimmed_cells().items():
        sheet, left, top = cell_place(n)
        names = ["paint"] if len(boxes) == 1 else PART_NAMES
        parts[n] = [(x, y, len(images[sheet]) + k, BOARD_SHEETS[sheet][2]) for k, (x, y, _w, _h) in enumerate(boxes)]
        images[sheet] += [(f"cell{n}_{name}", left + x, top + y, w, h) for name, (x, y, w, h) in zip(names, boxes)]
    return images, parts


def board_trims():
    """{cell: [(x, y, image id, image file guid[, stretch])]}: the boxes every cell's frame draws
    (board_images)."""
    return board_images()[1]


def board_image_files():
    """[(file name, text)]: the image file of each sheet of BOARD_SHEETS."""
    return [(name, rect_image_file("Game/Image/", texture, images))
            for (texture, name, _, _, _), images in zip(BOARD_SHEETS, board_images()[0])]


def nine_part_frame(index, name, guid, first, note=True):
    """The lines of frame index, a stretched (nine-part) frame of the images first to first + 8 of the image
    file guid, in row order, all at the origin: the stretching places them."""
    lines = [f'    <Frame ID="{index}" Name="{name}">', '        <AcceptScale>True</AcceptScale>']
    if note:
        lines.append('        <!-- Nine parts in row order, all at the origin: the stretching places them. -->')
    lines.append('        <ImageRefList>')
    lines += [f'            <ImageRef Resfile="{guid}" Imageid="{first + part}" />' for part in range(9)]
    return lines + ['        </ImageRefList>', '    </Frame>']


def image_frame(index, name, guid, image):
    """The lines of frame index, the one image of the image file guid drawn at its size."""
    return [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>',
            f'            <ImageRef Resfile="{guid}" Imageid="{image}" />', '        </ImageRefList>', '    </Frame>']


def rect_image_file(folder, texture, images, blended=True):
    """The image file of one texture: images is a list of (name, x, y, w, h), image n the n-th, or of
    (name, x, y, w, h, blended) for an image that says itself whether it carries alpha; blended says it
    for the others."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>',
             '<SCTexList SCTexAuto="True" SCTexAsyn="False" SCTexManaged="True" SCTexIndex="0">',
             f'    <SCTex Path="{folder}" File="{texture}" />',
             '</SCTexList>', '<ImageList>']
    for n, (name, x, y, w, h, *own) in enumerate(images):
        alpha = own[0] if own else blended
        lines.append(f'    <Image ID="{n}" Name="{name}" SrcX="{x}" SrcY="{y}" SrcW="{w}" SrcH="{h}"'
                     f' Alphablend="{"True" if alpha else "False"}" />')
    lines.append('</ImageList>')
    return "\n".join(lines) + "\n"


def image_file(folder="Game/Image/", texture="puzzle_sample", columns=COLUMNS, rows=ROWS, cell=CELL):
    """The image file of a sheet of cell x cell cells (CELL unless told), one image "cell<n>" per cell, row by
    row."""
    return rect_image_file(folder, texture, [(f"cell{n}", (n % columns) * cell, (n // columns) * cell, cell, cell)
                                             for n in range(columns * rows)])


# Pieces and effects stand at a board cell's centre, so their frames are centred; a board tile stands at
# its cell's top left corner.


def frame_file(frames, centred=True, image_guid=IMAGE_GUID, scale=1, cell=CELL, trims=None, stretched=None):
    """frames: list of (name, image id) of the image file image_guid, or (name, image id, image file guid)
    for a frame of another image file, each cell of cell x cell pixels drawn scale times. A frame
    drawn larger or smaller than its pixels is filtered smoothly (render setting Filter 1), not by the
    nearest pixel, which would show the pixels as blocks; a frame drawn 1:1 takes the nearest pixel.
    trims, {image id: [(x, y, trimmed image id)]}, draws an image of image_guid listed there as its
    trimmed images, each standing x, y from its cell's corner; a trimmed image may name its image file
    after its id, (x, y, image id, guid), and then how many times it is drawn, (x, y, image id, guid,
    stretch): one texel stretched over a flat cell keeps the nearest pixel (board_trims). stretched,
    {image id: first part's image id}, makes the frame of an image listed there the nine parts of
    image_guid from that id on, stretched to the control's box (nine_part_frame)."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    half = cell * scale / 2 if centred else 0.0
    for index, (name, image, *guid) in enumerate(frames):
        if stretched and not guid and image in stretched:
            lines += nine_part_frame(index, name, image_guid, stretched[image], note=False)
            continue
        parts = trims[image] if trims and not guid and image in trims else [(0, 0, image)]
        lines += [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>']
        for x, y, part, *part_guid in parts:
            resfile = part_guid[0] if part_guid else guid[0] if guid else image_guid
            stretch = part_guid[1] if len(part_guid) > 1 else 1
            lines += [f'            <ImageRef Resfile="{resfile}" Imageid="{part}">',
                      f'                <LocalScale>{scale * stretch:.4f},{scale * stretch:.4f},1</LocalScale>',
                      f'                <LocalTrans>{x * scale - half:.1f},{y * scale - half:.1f},0</LocalTrans>',
                      *([] if scale == 1 else ['                <Filter>1</Filter>']),
                      '            </ImageRef>']
        lines += ['        </ImageRefList>', '    </Frame>']
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


def actor_file(actors, frames_guid=FRAMES_GUID):
    """actors: list of (name, frame index, loop, effect) of the frame file frames_guid; effect may also
    be the key frames themselves, a list of (time, scale, alpha) or (time, scale, alpha, (x, y)): a frame
    is drawn from its top-left corner and scales about it, unless its key names the point of the frame
    (in its pixels) that stays where it is as it scales; a key (time, scale, alpha, (x, y), (bx, by))
    lays that point at (bx, by) of its control's box instead (a frame smaller than its box, centred)."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>']
    for index, (name, frame, loop, effect) in enumerate(actors):
        lines += [f'    <Actor ID="{index}" Name="{name}">', f'        <Loop>{"True" if loop else "False"}</Loop>',
                  '        <LayerList>', '            <Layer Name="Body" Lead="True">']
        keys = [(0, 0.6, 1.0), (1, 1.0, 1.0), (2, 1.3, 0.6), (3, 1.5, 0.0)] if effect else [(0, 1.0, 1.0),
                                                                                           (2, 1.1, 1.0)]
        if isinstance(effect, list):
            keys = effect
        for time, scale, alpha, *about in keys:
            lines += [f'                <FrameRef Resfile="{frames_guid}" Frameid="{frame}">',
                      f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>']
            if about:
                (x, y), (bx, by) = about if len(about) == 2 else about * 2
                lines.append(f'                    <WorldTrans>{bx - x * scale:g},{by - y * scale:g},0</WorldTrans>')
            lines += [f'                    <WorldScale>{scale},{scale},1</WorldScale>',
                      f'                    <BColor R="1" G="1" B="1" A="{alpha}" />', '                </FrameRef>']
        lines += ['            </Layer>', '        </LayerList>', '    </Actor>']
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


# Names of the piece kind files (puzzle_blik_box1 to box7): (name, loop, effect).
KIND_REST = ["normal", "glass_1", "glass_2", "glass_3", "box1", "boom1", "boom2", "clock1", "soda", "addstep"]
KIND_PRESS_LOOP = ["press2", "press3", "press4", "box_press", "boom1_press", "boom2_press", "clock_press",
                   "soda_press", "addstep_press"]
KIND_LANDING = ["Tan1", "Tan2", "Tan3", "Tan4", "box_tan", "boom_tan1", "boom_tan2", "clock_tan", "soda_tan",
                "addstep_tan"]
KIND_CRUSH = ["crash3", "boom3", "boom4", "boom5", "clock2", "soda_crush", "addstep_eff"]


def kind_actors():
    actors = [(n, True, False) for n in KIND_REST]
    actors += [("press", False, False)] + [(n, True, False) for n in KIND_PRESS_LOOP]
    actors += [(n, False, True) for n in KIND_LANDING] + [(n + "B", False, True) for n in KIND_LANDING]
    actors += [(n, False, True) for n in KIND_CRUSH]
    return actors


# The other pieces, number tags, small piece effects, the static obstacles and the cover veil
# (puzzle_blik_box0).
PIECE_REST = ["ghost", "banyun", "tang02", "zhangai2", "zhangai1"]
STATIC_REST = ["ice1", "ice2", "ice3", "wood", "wood2", "wood3", "wood4", "lock", "here", "here_2", "chongdong1",
               "chongdong2", "tang01", "boom1", "mogu01", "mogu02", "mogu03", "mogu04", "lanmei", "lanmei2",
               "maoqiu01", "maoqiu02", "water_souji_mid", "water_souji_left", "water_souji_right",
               "water_souji_both"] + [f"tangzhi{k}" for k in range(1, 6)]
# Number tags: tick bomb counts and bonus values the rules give out.
TAG_COUNTS = range(0, 31)
TAG_VALUES = range(0, 61)


def piece_actors():
    actors = [(n, True, False) for n in PIECE_REST] + [(n + "B", True, False) for n in PIECE_REST]
    actors += [("kong", False, True)] + [(f"box_open{k}", False, True) for k in range(1, 7)]
    actors += [("select_Eff", True, False)] + [(f"xiexian{k}", False, True) for k in range(1, 5)]
    actors += [("maoqiu_boom", False, True)]
    actors += [(n, True, False) for n in STATIC_REST] + [("black", True, False)]
    return actors


# Explosions, breaks and other effects (pveEff_1); looping ones as the item creators play them.
EFFECT_ONCE = ["chongji01", "chongji02", "Rotary_1", "wajue_boom1_ani", "wajue_boom2_ani", "crash4", "boom1",
               "chongji_maxBAK", "chongji_max", "wajue_boom1_eff", "wajue_boom2_eff", "daojuEff_01",
               "daojuEff_02", "ghost4", "ghost4.2", "Last_02", "tang_ani01", "tang_ani02", "tang_ani03",
               "mogu04_born1", "pandaUP", "ice_Break", "ice2_Break", "ice3_Break", "NexBox_Break", "NexBox4_3_Break",
               "lock_Break", "boommm", "wajue_boom3_eff", "mogu03_die", "mogu04_die", "vunFrozen_2x1",
               "vunFrozen_3x2", "vunFrozen_5x3", "tangzhiBreak", "mogu01_hit", "mogu02_hit", "mogu03_hit",
               "mogu01_sheng", "mogu02_sheng", "mogu03_sheng", "mogu_blood", "caodi_grow1", "caodi_grow2",
               "maoqiu01_jump", "maoqiu02_jump"]
EFFECT_LOOP = ["ghost1", "ghost2", "ghost5", "ghost6", "Last_01", "maoqiu_2to1", "maoqiu_hit", "maoqiu_0to1",
               "hFrozen_2x1", "vFrozen_2x1", "hFrozen_3x2", "vFrozen_3x2", "hFrozen_5x3", "vFrozen_5x3"]

# Soda water and bubbles (langA).
WATER_ONCE = ["water_mid", "water_top_up1", "water_top_up2", "water_top_up1.2", "water_top_up2.2",
              "water_top_up5", "water_top_up6"]
WATER_LOOP = ["water_top1", "water_top2"]
BUBBLES = ["pao_1_1", "pao_1_2", "pao_1_3", "pao_2_1", "pao_2_2"]

# Board tile frames (bg_bang3): the cell frames take a parity digit 1 or 2, the rest the digit 0.
TILE_CELL = ["middle", "left", "top", "right", "bottom", "lefttop", "leftbottom", "righttop", "rightbottom",
             "topleftright", "bottomleftright", "lefttopbottom", "righttopbottom", "leftright", "topbottom", "full"]
TILE_ZERO = ["interfull", "cornerlefttop", "cornerrighttop", "cornerleftbottom", "cornerrightbottom",
             "interlefttop", "interrighttop", "interleftbottom", "interrightbottom", "interleftright",
             "intertopbottom"]


def tile_frames():
    frames = []
    for name in TILE_CELL:
        image = TILE_1 if name == "middle" else BORDER
        frames += [(f"board_{name}_1", image if name != "middle" else TILE_1),
                   (f"board_{name}_2", image if name != "middle" else TILE_2)]
    for name in TILE_ZERO:
        frames.append((f"board_{name}_0", CORNER if name.startswith("corner") else FILLER))
    # The filler of a hole with three board neighbours is the frame named by its digit alone.
    frames.append(("0", FILLER))
    return frames


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def write_menu_sheet(root, texture, name, width, height, picture, images, frames):
    """A menu's sheet of pictures at their own sizes under root: UI/Image/Menu/<texture>.pzd (picture,
    width x height) and <name>.xml (images: (name, x, y, w, h)), and the frame file text frames as
    UI/Sprite/Menu/<name>.zoSprite."""
    image = os.path.join(root, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, texture, width, height, picture)
    write_text(os.path.join(image, name + ".xml"), rect_image_file("UI/Image/Menu/", texture, images))
    write_text(os.path.join(root, "UI", "Sprite", "Menu", name + ".zoSprite"), frames)


def nine_parts(cells, columns, drawn, corner):
    """The images of the cells' nine parts, in cell order, each cell's in row order: "cell<n>_part<k>" cut
    from the drawn x drawn cell n of a sheet of columns cells a row, its corners corner pixels square."""
    spans = [(0, corner), (corner, drawn - 2 * corner), (drawn - corner, corner)]
    return [(f"cell{n}_part{3 * row + column}", (n % columns) * drawn + x, (n // columns) * drawn + y, w, h)
            for n in cells for row, (y, h) in enumerate(spans) for column, (x, w) in enumerate(spans)]


def write_menu_art(root, texture, name, paint, columns, rows, frames, actors, image_guid, frames_guid, scale=2,
                   stretched=(), corner=0, faces=(), pictures=(), height=None):
    """A menu's sheet under root: UI/Image/Menu/<texture>.pzd and <name>.xml, the frame file
    UI/Sprite/Menu/<name>.zoSprite (not centred) and the actor file UI/Action/Menu/<name>.zoAction. paint
    draws in a CELL x CELL box; each cell is shown scale times as large (twice by default), so it is drawn
    at that size and its frame shows it 1:1. The frames of the cells in stretched are stretched to their
    control's box instead: each such cell is cut into nine parts (nine_parts, corners of corner pixels),
    listed after the cells in the image file. faces, (name, left, top, columns, rows, draw) each, are
    stretched faces drawn over the sheet by draw(ctx, left, top, width, height) where cells leave room, each
    cut into nine parts by its columns' and rows' (start, size) (images after those, row by row) and framed
    by a nine-part frame after the cells' frames. pictures, (name, left, top, width, height, draw) each, are
    drawn by draw(ctx, left, top, width, height) below the cells on a sheet height pixels tall (as tall as
    the cells unless told), each one image and one frame drawn 1:1 after the faces'."""
    image = os.path.join(root, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    drawn = round(CELL * scale)
    surface = cell_sheet(paint, columns, rows, drawn=drawn)
    if height is not None:
        cells, (surface, ctx) = surface, artkit.canvas(drawn * columns, height)
        ctx.set_source_surface(cells, 0, 0)
        ctx.paint()
    ctx = artkit.cairo.Context(surface)
    images = [(f"cell{n}", (n % columns) * drawn, (n // columns) * drawn, drawn, drawn) for n in range(columns * rows)]
    first = {n: len(images) + 9 * k for k, n in enumerate(stretched)}
    images += nine_parts(stretched, columns, drawn, corner)
    lines = frame_file(frames, centred=False, image_guid=image_guid, cell=drawn, stretched=first).split("\n")[:-2]
    for k, (face, left, top, face_columns, face_rows, draw) in enumerate(faces):
        draw(ctx, left, top, sum(face_columns[-1]), sum(face_rows[-1]))
        lines += nine_part_frame(len(frames) + k, face, image_guid, len(images), note=False)
        images += [(f"{face}{n}", left + x, top + y, w, h)
                   for n, ((y, h), (x, w)) in enumerate((row, column) for row in face_rows for column in face_columns)]
    for k, (picture, left, top, w, h, draw) in enumerate(pictures):
        draw(ctx, left, top, w, h)
        lines += image_frame(len(frames) + len(faces) + k, picture, image_guid, len(images))
        images.append((picture, left, top, w, h))
    write_pzd(image, texture, drawn * columns, height or drawn * rows, surface)
    write_text(os.path.join(image, name + ".xml"), rect_image_file("UI/Image/Menu/", texture, images))
    write_text(os.path.join(root, "UI", "Sprite", "Menu", name + ".zoSprite"), "\n".join(lines + ["</FrameList>"]) + "\n")
    write_text(os.path.join(root, "UI", "Action", "Menu", name + ".zoAction"), actor_file(actors, frames_guid=frames_guid))


def with_frame(actors, frame, effect_frame=None, kind=None):
    """actors of (name, loop, effect) with their frame: effect_frame for effects, the special's own cell for
    a special's face when kind is a piece kind, else frame."""
    def face(name, effect):
        if effect and effect_frame is not None:
            return effect_frame
        special = special_of(name) if kind is not None else None
        return special_cell(kind, special) if special is not None else frame
    return [(n, face(n, effect), loop, effect) for n, loop, effect in actors]


def write_boss_actions(root):
    """The weekly boss's actor file: big discs for the two forms, rings for hits and the shield,
    tile shades for the two background layers. Resting figures loop; the rest play once."""
    normal, angry = 1, 6
    figures = [("daiji", True), ("ruchang", False), ("xuli", True), ("gongji", False), ("yun", True),
               ("shibai", False)]
    hits = ["shouji0", "yunshouji", "xulishouji"]
    actors = []  # (name, frame, loop, keys of (time, scale, alpha))
    rest_keys = [(0, 4.0, 1.0), (2, 4.3, 1.0)]
    once_keys = [(0, 4.0, 1.0), (1, 4.6, 1.0), (2, 4.0, 0.8), (3, 4.0, 1.0)]
    hit_keys = [(0, 4.0, 1.0), (1, 3.4, 0.7), (2, 4.0, 1.0)]
    for prefix, frame, names in (("boss1_", normal, figures), ("boss1B_", angry, figures)):
        for name, loop in names:
            if prefix == "boss1B_" and name in ("ruchang", "shibai"):
                continue  # the angry form has no entrance and no defeat of its own
            actors.append((prefix + name, frame, loop, rest_keys if loop else once_keys))
        for hit in hits:
            actors += [(f"{prefix}{hit}{d}", frame, False, hit_keys) for d in (1, 2, 3)]
    actors.append(("wudi", EFFECT_B, True, [(0, 5.0, 0.8), (2, 5.3, 0.6)]))
    actors += [(f"wudi_shouji{d}", EFFECT_B, False, [(0, 5.0, 1.0), (1, 6.0, 0.4), (2, 5.0, 0.8)])
               for d in (1, 2, 3)]
    actors.append(("BGup", TILE_1, True, [(0, 20.0, 0.5), (4, 20.0, 0.5)]))
    actors.append(("BGdown", TILE_2, True, [(0, 20.0, 0.7), (4, 20.0, 0.7)]))
    write_text(os.path.join(root, "UI", "Action", "boss.zoAction"), actor_file(actors))


# The head-up display's animations (puzzle_hud): (name, loop, layers), each layer a list of key frames
# (time, cell, x, y, scale, alpha) of the sample frames, placed from the control's top-left corner in
# design units. They last as long as the engine's sample actors they replace (HUD_LENGTH frames), so the
# display's waits for their ends keep their timing; they do not loop (the display loops the one it keeps).
HUD_LENGTH = 4


def pop(cell, x, y, scale, settle=None):
    """A cell that pops up at x, y and settles at its scale, wholly opaque."""
    return [(0, cell, x, y, scale * 0.6, 1.0), (2, cell, x, y, scale * 1.15, 1.0),
            (HUD_LENGTH, cell, x, y, settle if settle is not None else scale, 1.0)]


def fade(cell, x, y, scale, grow=1.6, dx=0, dy=0):
    """A cell that grows (and drifts by dx, dy) while it fades out."""
    return [(0, cell, x, y, scale, 1.0), (2, cell, x + dx / 2, y + dy / 2, scale * (1 + grow) / 2, 0.7),
            (HUD_LENGTH, cell, x + dx, y + dy, scale * grow, 0.0)]


def shine(x, y, scale):
    """A sparkle that flashes in and stays, with a glint that flares behind it."""
    return [[(0, SPARKLE, x, y, 0.1, 0.0), (2, SPARKLE, x, y, scale * 1.3, 1.0), (HUD_LENGTH, SPARKLE, x, y, scale, 1.0)],
            [(0, GLINT, x, y, scale * 0.5, 0.0), (1, GLINT, x, y, scale * 1.5, 0.9), (HUD_LENGTH, GLINT, x, y, scale * 2.2, 0.0)]]


def banner(width, height):
    """A banner's sparkles at both ends, clear of its words in the middle."""
    scale = height / 200
    inset = 0.1 * width
    return shine(inset, height * 0.3, scale) + shine(width - inset, height * 0.7, scale)


def still(cell, x, y, scale):
    return [(0, cell, x, y, scale, 1.0), (HUD_LENGTH, cell, x, y, scale, 1.0)]


CLOUD_SCALE = 2.0
# In the order of their ids; the page binds them by the named ids (HUD_IDS).
HUD_ACTORS = [
    ("banner_wide", False, banner(500, 200)),
    ("banner", False, banner(400, 160)),
    ("banner_small", False, banner(300, 120)),
    ("hurry", False, [[(0, CLOCK, x, 30, 0.55, 1.0), (2, CLOCK, x, 30, 0.75, 1.0), (HUD_LENGTH, CLOCK, x, 30, 0.55, 1.0)]
                      for x in (26, 274)]),
    ("balloon_fly", False, [[(0, BALLOON, 30, 32, 0.8, 1.0), (2, BALLOON, 30, 27, 0.85, 1.0),
                             (HUD_LENGTH, BALLOON, 30, 30, 0.8, 1.0)]]),
    ("sweet_fly", False, [[(0, SWEET, 30, 30, 0.6, 1.0), (2, SWEET, 30, 30, 0.85, 1.0), (HUD_LENGTH, SWEET, 30, 30, 0.8, 1.0)]]),
    ("pop", False, [fade(BURST, 30, 30, 0.5, 2.0), fade(SPARKLE, 30, 30, 0.4, 1.5)]),
    ("bubble_fly", False, [[(0, SODA_BUBBLE, 30, 30, 0.75, 1.0), (2, SODA_BUBBLE, 30, 30, 0.85, 1.0),
                            (HUD_LENGTH, SODA_BUBBLE, 30, 30, 0.8, 1.0)]]),
    ("bubble_rise", False, [pop(SODA_BUBBLE, 30, 30, 0.8)]),
    ("bubble_burst", False, [fade(SODA_BUBBLE, 30, 30, 0.8, 1.8), fade(GLINT, 30, 30, 0.5, 2.5)]),
    ("time_bonus", False, [pop(TIME_BADGE, 30, 30, 0.8)]),
    ("moves_bonus", False, [pop(MOVES_BADGE, 30, 30, 0.8)]),
    ("moves_bonus_small", False, [pop(MOVES_BADGE, 30, 20, 0.74)]),
    ("ray", False, [[(0, RAY, 20, 20, 0.9, 0.8), (2, RAY, 20, 20, 1.0, 1.0), (HUD_LENGTH, RAY, 20, 20, 0.9, 1.0)]]),
    ("star_shine", False, [fade(BURST, 14, 14, 0.35, 2.2)] + shine(14, 14, 0.3)),
    ("cloud_wait", True, [[(0, CLOUD, 10, 10, CLOUD_SCALE, 1.0), (2, CLOUD, 10, 6, CLOUD_SCALE, 1.0),
                           (HUD_LENGTH, CLOUD, 10, 10, CLOUD_SCALE, 1.0)]]),
    ("cloud_leave", False, [fade(CLOUD, 10, 10, CLOUD_SCALE, 1.3, dy=-120)]),
    ("cloud_leave_activity", False, [fade(CLOUD, 10, 10, CLOUD_SCALE, 1.3, dx=200)]),
    ("cloud_in", False, [[(0, CLOUD, 10, 10, 0.2, 0.0), (2, CLOUD, 10, 10, CLOUD_SCALE * 1.1, 1.0),
                          (HUD_LENGTH, CLOUD, 10, 10, CLOUD_SCALE, 1.0)]]),
    ("cloud_hold", False, [still(CLOUD, 10, 10, CLOUD_SCALE)]),
    ("cloud_out", False, [fade(CLOUD, 10, 10, CLOUD_SCALE, 1.3, dx=-200)]),
    ("clock_warning", False, [[(0, WARN_GLOW, 70, 50, 1.9, 0.3), (2, WARN_GLOW, 70, 50, 2.1, 0.75),
                               (HUD_LENGTH, WARN_GLOW, 70, 50, 1.9, 0.3)]]),
    ("clock_tick", False, [[(0, CLOCK, 12, 15, 0.3, 1.0), (2, CLOCK, 12, 15, 0.4, 1.0), (HUD_LENGTH, CLOCK, 12, 15, 0.3, 1.0)]]),
]
HUD_IDS = {name: index for index, (name, _, _) in enumerate(HUD_ACTORS)}


def layered_actor_file(actors, frames_guid=FRAMES_GUID):
    """actors: list of (name, loop, layers) as HUD_ACTORS holds them; no layer leads, so the control the
    actor plays on keeps its place. A key may add (angle, pivot x, pivot y): it turns its frame by angle
    degrees about that point of the frame."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>']
    for index, (name, loop, layers) in enumerate(actors):
        lines += [f'    <Actor ID="{index}" Name="{name}">', f'        <Loop>{"True" if loop else "False"}</Loop>',
                  '        <LayerList>']
        for number, keys in enumerate(layers):
            lines.append(f'            <Layer Name="Part{number}" Lead="False">')
            for time, cell, x, y, scale, alpha, *turn in keys:
                lines += [f'                <FrameRef Resfile="{frames_guid}" Frameid="{cell}">',
                          f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
                          f'                    <LocalTrans>{x:g},{y:g},0</LocalTrans>',
                          f'                    <LocalScale>{scale:.3f},{scale:.3f},1</LocalScale>']
                if turn:
                    angle, px, py = turn
                    lines += [f'                    <LocalAngle>{angle:g}</LocalAngle>',
                              f'                    <LocalAnglePivot>{px:g},{py:g},0</LocalAnglePivot>']
                lines += [f'                    <BColor R="1" G="1" B="1" A="{alpha:g}" />', '                </FrameRef>']
            lines.append('            </Layer>')
        lines += ['        </LayerList>', '    </Actor>']
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


# The level backdrop: three vertical gradients, each of its own colours over the 640 x 960 design screen.
# A gradient changes only downwards, so each is drawn as a band of BACKDROP_W x BACKDROP_H pixels, the
# screen's height, and its frame lays BACKDROP_BANDS copies of the band side by side, each 1:1 on whole
# pixels. The bands stand side by side on one sheet of BACKDROP_W * 3 x BACKDROP_H pixels.
BACKDROP_W = 20
BACKDROP_H = 960
BACKDROP_BANDS = 640 // BACKDROP_W
BACKDROP_GUID = 1010
BACKDROP_COLOURS = [((120, 190, 240), (60, 150, 90)), ((250, 190, 140), (120, 90, 160)),
                    ((90, 100, 170), (30, 40, 80))]
# The gradients run from GRADIENT_TOP to GRADIENT_BOTTOM, plain above and below, as the bands were when
# a 48-pixel gradient was stretched twenty times to the screen.
GRADIENT_TOP = 10
GRADIENT_BOTTOM = BACKDROP_H - 10


def backdrop_sheet():
    surface = artkit.cairo.ImageSurface(artkit.cairo.FORMAT_RGB24, BACKDROP_W * len(BACKDROP_COLOURS), BACKDROP_H)
    ctx = artkit.cairo.Context(surface)
    for k, (top, bottom) in enumerate(BACKDROP_COLOURS):
        grad = artkit.cairo.LinearGradient(0, GRADIENT_TOP, 0, GRADIENT_BOTTOM)
        grad.add_color_stop_rgb(0, *(v / 255 for v in top))
        grad.add_color_stop_rgb(1, *(v / 255 for v in bottom))
        ctx.rectangle(k * BACKDROP_W, 0, BACKDROP_W, BACKDROP_H)
        ctx.set_source(grad)
        ctx.fill()
    return surface


def backdrop_art(root):
    write_pzd(os.path.join(root, "Game", "Image"), "puzzle_backdrop", BACKDROP_W * 3, BACKDROP_H, backdrop_sheet())
    backdrops = [(f"map_bg{k + 1}", k * BACKDROP_W, 0, BACKDROP_W, BACKDROP_H) for k in range(3)]
    write_text(os.path.join(root, "Game", "Image", "PuzzleBackdrop.xml"),
               rect_image_file("Game/Image/", "puzzle_backdrop", backdrops, blended=False))
    frames = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for k in range(3):
        frames += [f'    <Frame ID="{k}" Name="map_bg{k + 1}">', '        <ImageRefList>']
        for band in range(BACKDROP_BANDS):
            # Centred on the entity, which stands at the screen's centre.
            frames += [f'            <ImageRef Resfile="{BACKDROP_GUID}" Imageid="{k}">',
                       f'                <LocalTrans>{band * BACKDROP_W - BACKDROP_BANDS * BACKDROP_W // 2},'
                       f'{-BACKDROP_H // 2},0</LocalTrans>',
                       '            </ImageRef>']
        frames += ['        </ImageRefList>', '    </Frame>']
    frames.append('</FrameList>')
    write_text(os.path.join(root, "Game", "Sprite", "map_bg.zoSprite"), "\n".join(frames) + "\n")


# The backdrop's clouds (in pveEff_1): cloud n drifts across the upper screen, looping, with n puffs.
# Each pass starts with the puffs waiting wholly beyond the screen's left edge (CLOUD_WAIT), so that a
# stage's opening (target tip, ready-go) shows no puff cut by the edge; then they drift across and out.
CLOUD_COUNT = 4
CLOUD_WAIT = 60
CLOUD_DRIFT = 240


def cloud_actors(first_id):
    lines = []
    for n in range(1, CLOUD_COUNT + 1):
        lines += [f'    <Actor ID="{first_id + n - 1}" Name="yun{n}">', '        <Loop>True</Loop>',
                  '        <LayerList>']
        for puff in range(n):
            y = -330 + puff * 70
            start = -460 - puff * 160
            end = start + 920 + (n - 1) * 160
            # No lead layer: the actor itself stays where the backdrop puts it, each puff moves.
            lines.append(f'            <Layer Name="Puff{puff}" Lead="False">')
            for time, x, smooth in ((0, start, False), (CLOUD_WAIT, start, True), (CLOUD_WAIT + CLOUD_DRIFT, end, True)):
                lines += [f'                <FrameRef Resfile="{FRAMES_GUID}" Frameid="{CLOUD}">',
                          f'                    <Time>{time}</Time>', f'                    <Smooth>{smooth}</Smooth>',
                          f'                    <LocalTrans>{x},{y},0</LocalTrans>',
                          '                    <LocalScale>1.5,1.5,1</LocalScale>',
                          '                    <BColor R="1" G="1" B="1" A="0.8" />', '                </FrameRef>']
            lines.append('            </Layer>')
        lines += ['        </LayerList>', '    </Actor>']
    return lines


def with_clouds(actor_text, first_id):
    """Appends the cloud actors to an actor file's text."""
    head, tail = actor_text.rsplit('</ActorList>', 1)
    return head + "\n".join(cloud_actors(first_id)) + "\n</ActorList>" + tail


# The hands of the level's move hint and of the tutorial (in pveEff_1): "help_left", "help_right",
# "help_up" and "help_down" slide one cell (74 design units) from the hinted cell and back, "help_click"
# presses in place; all loop.
HAND_STEP = 74
HAND_MOVES = [("help_left", -1, 0), ("help_right", 1, 0), ("help_up", 0, -1), ("help_down", 0, 1)]


def hand_actors(first_id):
    lines = []
    actors = [(name, [(0, 0, 0, 1.0), (12, dx * HAND_STEP, dy * HAND_STEP, 1.0), (18, 0, 0, 1.0)])
              for name, dx, dy in HAND_MOVES]
    actors.append(("help_click", [(0, 0, 0, 1.0), (6, 0, 0, 0.7), (12, 0, 0, 1.0)]))
    for index, (name, keys) in enumerate(actors):
        lines += [f'    <Actor ID="{first_id + index}" Name="{name}">', '        <Loop>True</Loop>',
                  '        <LayerList>', '            <Layer Name="Hand" Lead="False">']
        for time, x, y, scale in keys:
            lines += [f'                <FrameRef Resfile="{FRAMES_GUID}" Frameid="{EFFECT_B}">',
                      f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
                      f'                    <LocalTrans>{x},{y},0</LocalTrans>',
                      f'                    <LocalScale>{scale},{scale},1</LocalScale>',
                      '                    <BColor R="1" G="1" B="1" A="1" />', '                </FrameRef>']
        lines += ['            </Layer>', '        </LayerList>', '    </Actor>']
    return lines


def with_hands(actor_text, first_id):
    """Appends the hand actors to an actor file's text."""
    head, tail = actor_text.rsplit('</ActorList>', 1)
    return head + "\n".join(hand_actors(first_id)) + "\n</ActorList>" + tail


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    root = args.resources
    os.makedirs(os.path.join(root, "Game", "Image"), exist_ok=True)
    for (texture, _, _, columns, rows), surface in zip(BOARD_SHEETS, board_sheets()):
        write_pzd(os.path.join(root, "Game", "Image"), texture, columns * BOARD_CELL, rows * BOARD_CELL, surface)
    for name, text in board_image_files():
        write_text(os.path.join(root, "Game", "Image", name), text)
    trims = board_trims()
    write_text(os.path.join(root, "Game", "Sprite", "puzzle_sample.zoSprite"),
               frame_file([(f"cell{k}", k) for k in range(COLUMNS * ROWS)], cell=BOARD_CELL, trims=trims))
    write_text(os.path.join(root, "Game", "Sprite", "bg_bang3.zoSprite"),
               frame_file(tile_frames(), centred=False, cell=BOARD_CELL, trims=trims))
    action = os.path.join(root, "Game", "Action")
    box0 = [(n, BLACK if n == "black" else COLOUR_BOMB if n in ("ghost", "ghostB") else (EFFECT_A if effect else 0),
             loop, effect) for n, loop, effect in piece_actors()]
    tags = [(f"count{k}", k) for k in TAG_COUNTS] + [(f"time{k}", k) for k in TAG_VALUES]
    head, tail = actor_file(box0).rsplit('</ActorList>', 1)
    write_text(os.path.join(action, "puzzle_blik_box0.zoAction"),
               head + "\n".join(tag_actors(len(box0), tags)) + "\n</ActorList>" + tail)
    for kind in range(1, 8):
        write_text(os.path.join(action, f"puzzle_blik_box{kind}.zoAction"),
                   actor_file(with_frame(kind_actors(), kind, EFFECT_B, kind)))
    effects = [(n, False, True) for n in EFFECT_ONCE] + [(n, True, True) for n in EFFECT_LOOP]
    write_text(os.path.join(action, "pveEff_1.zoAction"),
               with_hands(with_clouds(actor_file(with_frame(effects, EFFECT_A)), len(effects)),
                          len(effects) + CLOUD_COUNT))
    soda = ([(n, WATER, False, False) for n in WATER_ONCE] + [(n, WATER, True, False) for n in WATER_LOOP])
    soda += [(n + "_odd", WATER, loop, effect) for n, _, loop, effect in soda]
    soda += [(n, BUBBLE, True, False) for n in BUBBLES]
    write_text(os.path.join(action, "langA.zoAction"), actor_file(soda))
    write_text(os.path.join(action, "puzzle_hud.zoAction"), layered_actor_file(HUD_ACTORS))
    write_boss_actions(root)
    backdrop_art(root)


if __name__ == "__main__":
    main()
