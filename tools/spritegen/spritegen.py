#!/usr/bin/env python3
"""Makes the sample sprite textures: PZD files (a 32-byte header, then an RGBA PNG).

Each skin is a 64 x 64 sheet of four 32 x 32 gems, one per quarter, drawn as a filled disc with a
light rim on a transparent ground. The day and night skins share the layout, so an image file can
switch between them.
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


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", help="folder that receives the .pzd files")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, colours in SKINS.items():
        data = b"PZD" + b"\x00" * 29 + encode_png(SIZE, SIZE, gem_sheet(colours))
        path = os.path.join(args.out, name + ".pzd")
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)


if __name__ == "__main__":
    main()
