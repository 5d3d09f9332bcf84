#!/usr/bin/env python3
"""Makes the sample sprite textures: PZD files (a 32-byte header, then an RGBA PNG).

Every picture is drawn with cairo (artkit) and written as PNG by cairo. Each gem skin is a 64 x 64
sheet of four 32 x 32 gems, one per quarter, each a disc with a light rim on a transparent ground
(the engine's own sample set; the game's board pieces are puzzlegen's). The day and night skins share the layout, so an image file can
switch between them.

"panel" is a 32 x 32 sheet whose top-left 24 x 24 square is a framed panel cut into a 3 x 3 grid of
8 x 8 parts, for a nine-part frame. "digits" is a 256 x 32 sheet of art-font glyphs: cell 0 blank,
then the digits 0 to 9, each 12 x 20 and drawn as seven rounded segments.

"controls" is a 64 x 64 sheet of control parts: a 32 x 32 button face up (top left) and down (top
right), near white so that a control's colour tints them, rounded, and cut into nine parts (corners
10 x 10) by the image file; a 32 x 32 check mark (bottom left), a 16 x 16 knob and a 16 x 16 square fill
(right of the check).

With --effects, the particle textures go to a second folder: "dot" is a 32 x 32 soft round white
dot whose alpha falls off from the centre; "flipbook" is a 128 x 64 sheet of 4 x 2 cells of 32 x 32,
cell k holding a ring whose radius and hue step with k, for flip-book animations.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit  # noqa: E402

SKINS = {
    "gems_day": [(230, 40, 40), (40, 200, 60), (50, 90, 230), (240, 200, 30)],
    "gems_night": [(120, 20, 60), (20, 100, 90), (40, 30, 130), (140, 110, 20)],
}
SIZE = 64
CELL = 32


def painter(paint):
    """Marks paint(ctx, cell) as drawing a sheet cell with cairo (in a CELL x CELL box at the origin)."""
    paint.draws_with_cairo = True
    return paint


def gem_sheet(colours):
    """Flat-filled discs of radius 13.5 with a light rim out to 15 (the engine's tests read their exact
    colour at the centre and their bounding box), anti-aliased."""
    surface, ctx = artkit.canvas(SIZE, SIZE)
    for cell, colour in enumerate(colours):
        cx, cy = (cell % 2) * CELL + CELL / 2, (cell // 2) * CELL + CELL / 2
        artkit.disc(ctx, cx, cy, 14.25)
        artkit.rgb(ctx, colour)
        ctx.fill_preserve()
        artkit.stroke_path(ctx, artkit.lighter(colour, 0.35), 1.5)
    return surface


PANEL_SIZE = 32
PANEL_PART = 8
PANEL_BORDER = (200, 170, 90)
PANEL_FILL = (40, 50, 90)

DIGIT_W = 12
DIGIT_H = 20
DIGITS_SHEET = (256, 32)
# Segments a, b, c, d, e, f, g lit for each digit.
SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def panel_sheet():
    """A framed panel in the top-left 24 x 24 square, cut into 3 x 3 parts of 8 x 8: a 2-pixel border on
    pixel edges (the engine's stretch test reads its corners), a fill lit from above that stretches."""
    surface, ctx = artkit.canvas(PANEL_SIZE, PANEL_SIZE)
    edge = 3 * PANEL_PART
    ctx.rectangle(2, 2, edge - 4, edge - 4)
    artkit.rgb(ctx, PANEL_FILL, 230 / 255)
    ctx.fill()
    ctx.set_fill_rule(artkit.cairo.FILL_RULE_EVEN_ODD)
    ctx.rectangle(0, 0, edge, edge)
    ctx.rectangle(2, 2, edge - 4, edge - 4)
    artkit.rgb(ctx, PANEL_BORDER)
    ctx.fill()
    return surface


# Segment ends in a 12 x 20 cell: (x0, y0, x1, y1).
SEGMENT_LINES = {"a": (2.5, 2, 9.5, 2), "g": (2.5, 10, 9.5, 10), "d": (2.5, 18, 9.5, 18), "f": (2, 2.5, 2, 9.5),
                 "b": (10, 2.5, 10, 9.5), "e": (2, 10.5, 2, 17.5), "c": (10, 10.5, 10, 17.5)}


def digits_sheet():
    """Cell 0 blank, then the digits 0 to 9 as seven rounded white segments."""
    surface, ctx = artkit.canvas(*DIGITS_SHEET)
    for digit, lit in enumerate(SEGMENTS):
        left = (digit + 1) * DIGIT_W
        for segment in lit:
            x0, y0, x1, y1 = SEGMENT_LINES[segment]
            ctx.move_to(left + x0, y0)
            ctx.line_to(left + x1, y1)
        artkit.stroke_path(ctx, (255, 255, 255), 2.2)
    return surface


DOT_SIZE = 32
FLIP_CELL = 32
FLIP_COLUMNS = 4
FLIP_ROWS = 2
FLIP_HUES = [(255, 80, 80), (255, 160, 60), (255, 230, 70), (120, 240, 90),
             (70, 220, 230), (80, 130, 255), (170, 100, 255), (255, 110, 210)]


def dot_sheet():
    surface, ctx = artkit.canvas(DOT_SIZE, DOT_SIZE)
    glow = artkit.cairo.RadialGradient(DOT_SIZE / 2, DOT_SIZE / 2, 0, DOT_SIZE / 2, DOT_SIZE / 2, DOT_SIZE / 2)
    for t in (0.0, 0.25, 0.5, 0.75, 1.0):
        glow.add_color_stop_rgba(t, 1, 1, 1, max(0.0, 1.0 - t) ** 1.5)
    ctx.set_source(glow)
    ctx.paint()
    return surface


def flipbook_sheet():
    surface, ctx = artkit.canvas(FLIP_CELL * FLIP_COLUMNS, FLIP_CELL * FLIP_ROWS)
    for cell, hue in enumerate(FLIP_HUES):
        cx = (cell % FLIP_COLUMNS) * FLIP_CELL + FLIP_CELL / 2
        cy = (cell // FLIP_COLUMNS) * FLIP_CELL + FLIP_CELL / 2
        artkit.disc(ctx, cx, cy, 3 + cell * 1.6)
        artkit.stroke_path(ctx, hue, 3)
    return surface


# The faces are near white, lit from above: a control's colour tints them to the colour its page names.
CONTROL_UP = (236, 236, 236)
CONTROL_DOWN = (196, 196, 196)
CONTROL_RIM = (120, 120, 120)
CONTROL_CHECK = (60, 220, 80)
CONTROL_KNOB = (235, 235, 240)
CONTROL_FILL = (70, 150, 230)


def controls_sheet():
    """Button face up (top left) and down (top right), each 32 x 32 and cut in nine parts; a check mark
    (bottom left), a knob and a fill (right of the check). The fill is a plain square: the pages stretch it
    over whole cells and rows, where any rounding of its corners would be enlarged into notches."""
    surface, ctx = artkit.canvas(64, 64)
    artkit.nine_part_face(ctx, 0, 0, 32, 32, CONTROL_UP, 8, CONTROL_RIM)
    artkit.nine_part_face(ctx, 32, 0, 32, 32, CONTROL_DOWN, 8, CONTROL_RIM, pressed=True)
    ctx.move_to(5, 48)
    ctx.line_to(12, 56)
    ctx.line_to(28, 38)
    artkit.stroke_path(ctx, artkit.darker(CONTROL_CHECK, 0.4), 6)
    ctx.move_to(5, 48)
    ctx.line_to(12, 56)
    ctx.line_to(28, 38)
    artkit.stroke_path(ctx, CONTROL_CHECK, 3.5)
    artkit.shaded(ctx, lambda c: artkit.disc(c, 40, 40, 7.5), CONTROL_KNOB, 40, 40, 7.5)
    ctx.rectangle(48, 32, 16, 16)
    artkit.rgb(ctx, CONTROL_FILL)
    ctx.fill()
    return surface


def write_pzd(folder, name, width, height, picture):
    """Writes <name>.pzd into folder: the 32-byte header, then the PNG cairo writes of picture, a cairo
    surface of width x height."""
    if (picture.get_width(), picture.get_height()) != (width, height):
        raise ValueError(f"{name}: drawn {picture.get_width()} x {picture.get_height()}, not {width} x {height}")
    data = b"PZD" + b"\x00" * 29 + artkit.png_bytes(picture)
    path = os.path.join(folder, name + ".pzd")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def read_pzd(path):
    """The surface of a written .pzd file."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:3] != b"PZD":
        raise ValueError(f"{path}: no PZD header")
    return artkit.read_png(data[32:])


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", help="folder that receives the .pzd files")
    parser.add_argument("--effects", help="folder that receives the particle textures")
    args = parser.parse_args()
    if args.effects:
        os.makedirs(args.effects, exist_ok=True)
        write_pzd(args.effects, "dot", DOT_SIZE, DOT_SIZE, dot_sheet())
        write_pzd(args.effects, "flipbook", FLIP_CELL * FLIP_COLUMNS, FLIP_CELL * FLIP_ROWS, flipbook_sheet())
    os.makedirs(args.out, exist_ok=True)
    for name, colours in SKINS.items():
        write_pzd(args.out, name, SIZE, SIZE, gem_sheet(colours))
    write_pzd(args.out, "panel", PANEL_SIZE, PANEL_SIZE, panel_sheet())
    write_pzd(args.out, "digits", DIGITS_SHEET[0], DIGITS_SHEET[1], digits_sheet())
    write_pzd(args.out, "controls", 64, 64, controls_sheet())


if __name__ == "__main__":
    main()
