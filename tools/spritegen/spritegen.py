#!/usr/bin/env python3
"""Makes the sample sprite textures: PZD files (a 32-byte header, then an RGBA PNG).

Each gem skin is a 64 x 64 sheet of four 32 x 32 gems, one per quarter, drawn as a filled disc with
a light rim on a transparent ground. The day and night skins share the layout, so an image file can
switch between them.

"panel" is a 32 x 32 sheet whose top-left 24 x 24 square is a framed panel cut into a 3 x 3 grid of
8 x 8 parts, for a nine-part frame. "digits" is a 256 x 32 sheet of art-font glyphs: cell 0 blank,
then the digits 0 to 9, each 12 x 20 and drawn as seven segments.

With --effects, the particle textures go to a second folder: "dot" is a 32 x 32 soft round white
dot whose alpha falls off from the centre; "flipbook" is a 128 x 64 sheet of 4 x 2 cells of 32 x 32,
cell k holding a ring whose radius and hue step with k, for flip-book animations.

"controls" is a 64 x 64 sheet of control parts: a 32 x 32 button face up (top left) and down (top
right), a 32 x 32 check mark (bottom left), a 16 x 16 knob and a 16 x 16 fill (right of the check).
"""

import argparse
import os
import struct
import zlib

SKINS = {
    "gems_day": [(230, 40, 40), (40, 200, 60), (50, 90, 230), (240, 200, 30)],
    "gems_night": [(120, 20, 60), (20, 100, 90), (40, 30, 130), (140, 110, 20)],
}
SIZE = 64
CELL = 32


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def encode_png(width, height, rgba_rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(raw, 9))
            + png_chunk(b"IEND", b""))


def gem_sheet(colours):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            cell = (y // CELL) * 2 + (x // CELL)
            cx = x % CELL - (CELL - 1) / 2
            cy = y % CELL - (CELL - 1) / 2
            d2 = cx * cx + cy * cy
            r, g, b = colours[cell]
            if d2 <= 13.5 ** 2:
                row += [r, g, b, 255]
            elif d2 <= 15.0 ** 2:
                row += [min(255, r + 90), min(255, g + 90), min(255, b + 90), 255]
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    return rows


PANEL_SIZE = 32
PANEL_PART = 8
PANEL_BORDER = (200, 170, 90, 255)
PANEL_FILL = (40, 50, 90, 230)

DIGIT_W = 12
DIGIT_H = 20
DIGITS_SHEET = (256, 32)
# Segments a, b, c, d, e, f, g lit for each digit.
SEGMENTS = ["abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"]


def panel_sheet():
    edge = 3 * PANEL_PART
    rows = []
    for y in range(PANEL_SIZE):
        row = []
        for x in range(PANEL_SIZE):
            if x >= edge or y >= edge:
                row += [0, 0, 0, 0]
            elif x < 2 or y < 2 or x >= edge - 2 or y >= edge - 2:
                row += list(PANEL_BORDER)
            else:
                row += list(PANEL_FILL)
        rows.append(row)
    return rows


def segment_lit(segments, x, y):
    """Whether (x, y) of a 12 x 20 cell lies on one of the lit segments (2 pixels thick)."""
    left, right, top, middle, bottom = 1, DIGIT_W - 3, 1, DIGIT_H // 2 - 1, DIGIT_H - 3
    horizontal = left <= x <= right + 1
    upper = top <= y <= middle + 1
    lower = middle <= y <= bottom + 1
    return (("a" in segments and horizontal and top <= y < top + 2)
            or ("g" in segments and horizontal and middle <= y < middle + 2)
            or ("d" in segments and horizontal and bottom <= y < bottom + 2)
            or ("f" in segments and upper and left <= x < left + 2)
            or ("b" in segments and upper and right <= x < right + 2)
            or ("e" in segments and lower and left <= x < left + 2)
            or ("c" in segments and lower and right <= x < right + 2))


def digits_sheet():
    width, height = DIGITS_SHEET
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            cell = x // DIGIT_W
            lit = 1 <= cell <= 10 and y < DIGIT_H and segment_lit(SEGMENTS[cell - 1], x % DIGIT_W, y)
            row += [255, 255, 255, 255] if lit else [0, 0, 0, 0]
        rows.append(row)
    return rows


DOT_SIZE = 32
FLIP_CELL = 32
FLIP_COLUMNS = 4
FLIP_ROWS = 2
FLIP_HUES = [(255, 80, 80), (255, 160, 60), (255, 230, 70), (120, 240, 90),
             (70, 220, 230), (80, 130, 255), (170, 100, 255), (255, 110, 210)]


def dot_sheet():
    rows = []
    centre = (DOT_SIZE - 1) / 2
    radius = DOT_SIZE / 2
    for y in range(DOT_SIZE):
        row = []
        for x in range(DOT_SIZE):
            d = ((x - centre) ** 2 + (y - centre) ** 2) ** 0.5 / radius
            alpha = max(0.0, 1.0 - d) ** 1.5
            row += [255, 255, 255, int(round(alpha * 255))]
        rows.append(row)
    return rows


def flipbook_sheet():
    rows = []
    centre = (FLIP_CELL - 1) / 2
    for y in range(FLIP_CELL * FLIP_ROWS):
        row = []
        for x in range(FLIP_CELL * FLIP_COLUMNS):
            cell = (y // FLIP_CELL) * FLIP_COLUMNS + x // FLIP_CELL
            ring = 3 + cell * 1.6
            d = ((x % FLIP_CELL - centre) ** 2 + (y % FLIP_CELL - centre) ** 2) ** 0.5
            r, g, b = FLIP_HUES[cell]
            row += [r, g, b, 255] if abs(d - ring) <= 1.5 else [0, 0, 0, 0]
        rows.append(row)
    return rows


CONTROL_UP = (220, 130, 50)
CONTROL_DOWN = (140, 70, 25)
CONTROL_RIM = (250, 220, 160)
CONTROL_CHECK = (60, 220, 80)
CONTROL_KNOB = (235, 235, 240)
CONTROL_FILL = (70, 150, 230)


def button_face(x, y, colour):
    """A 32 x 32 face with a 2-pixel light rim."""
    if x < 2 or y < 2 or x >= 30 or y >= 30:
        return list(CONTROL_RIM) + [255]
    return list(colour) + [255]


def check_mark(x, y):
    """A tick: a short stroke down to (12, 24), then a long one up to (28, 6), 3 pixels thick."""
    if 4 <= x <= 12 and abs((y - 16) - (x - 4)) <= 2:
        return list(CONTROL_CHECK) + [255]
    if 12 <= x <= 28 and abs((y - 24) + (x - 12) * 18 / 16) <= 2:
        return list(CONTROL_CHECK) + [255]
    return [0, 0, 0, 0]


def controls_sheet():
    rows = []
    for y in range(64):
        row = []
        for x in range(64):
            if y < 32:
                row += button_face(x % 32, y, CONTROL_UP if x < 32 else CONTROL_DOWN)
            elif x < 32:
                row += check_mark(x, y - 32)
            elif y < 48 and x < 48:
                cx, cy = x - 39.5, y - 39.5
                row += list(CONTROL_KNOB) + [255] if cx * cx + cy * cy <= 7.5 ** 2 else [0, 0, 0, 0]
            elif y < 48:
                row += list(CONTROL_FILL) + [255]
            else:
                row += [0, 0, 0, 0]
        rows.append(row)
    return rows


def write_pzd(folder, name, width, height, rows):
    data = b"PZD" + b"\x00" * 29 + encode_png(width, height, rows)
    path = os.path.join(folder, name + ".pzd")
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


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
