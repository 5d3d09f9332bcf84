#!/usr/bin/env python3
"""Draws the share dialog's sample pictures with the art kit, the shapes every page's art is drawn with.

  sharepics.py OUTPUT_FOLDER

Writes into OUTPUT_FOLDER three opaque 200 x 150 PNG pictures, which the program sharepics stores as the
share table's JPEG files: "pass.png" (a piece overtaking another on a track, with a speed trail and a
gold arrow), "medal.png" (a gold medal hanging from its ribbon, with sparkles) and "invite.png" (three
pieces in a row on a board, the invitation, with a heart).
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit  # noqa: E402

WIDTH = 200
HEIGHT = 150
SKY_TOP = (150, 200, 250)
SKY_BOTTOM = (250, 240, 160)


def sky(ctx):
    """A sky from light blue at the top to pale yellow at the bottom, with two soft clouds."""
    artkit.fill_vertical(ctx, 0, 0, WIDTH, HEIGHT, SKY_TOP, SKY_BOTTOM)
    for cx, cy, r in ((40, 28, 11), (160, 40, 9)):
        for dx, dy, k in ((-1.1, 0.2, 0.8), (0, 0, 1.0), (1.1, 0.25, 0.75)):
            artkit.disc(ctx, cx + dx * r, cy + dy * r, k * r)
        artkit.rgb(ctx, (255, 255, 255), 0.85)
        ctx.fill()


def sparkle(ctx, cx, cy, r):
    artkit.star(ctx, cx, cy, r, 0.25, 4)
    artkit.rgb(ctx, (255, 255, 255), 0.95)
    ctx.fill()


def pass_picture(ctx):
    """One piece overtaking another on a grass track."""
    sky(ctx)
    grass = artkit.cairo.LinearGradient(0, 104, 0, HEIGHT)
    grass.add_color_stop_rgb(0, 120 / 255, 190 / 255, 100 / 255)
    grass.add_color_stop_rgb(1, 80 / 255, 150 / 255, 70 / 255)
    ctx.rectangle(0, 104, WIDTH, HEIGHT - 104)
    ctx.set_source(grass)
    ctx.fill()
    # The track's lane lines.
    for y in (116, 136):
        ctx.move_to(0, y)
        ctx.line_to(WIDTH, y)
        ctx.set_dash([10, 6])
        artkit.stroke_path(ctx, (240, 250, 230), 2, 0.8)
    ctx.set_dash([])
    # The one left behind, then the one passing, with its speed trail.
    artkit.piece(ctx, 1, 50, 92, 22)
    for k, y in enumerate((68, 78, 88)):
        ctx.move_to(92 - 6 * k, y)
        ctx.line_to(112 - 2 * k, y)
        artkit.stroke_path(ctx, (255, 255, 255), 3, 0.8)
    artkit.piece(ctx, 3, 136, 78, 27)
    # A gold arrow over them, pointing the way.
    def arrow(c):
        for k, (x, y) in enumerate(((96, 22), (150, 22), (150, 14), (170, 27), (150, 40), (150, 32), (96, 32))):
            (c.move_to if k == 0 else c.line_to)(x, y)
        c.close_path()
    artkit.shaded(ctx, arrow, artkit.GOLD, 133, 27, 30, gloss=False)


def medal_picture(ctx):
    """A gold medal hanging from its ribbon."""
    sky(ctx)
    # The ribbon's two bands, leaning in towards the medal's ring.
    for left, lean, colour in ((78, 5, (210, 60, 70)), (104, -5, (60, 100, 210))):
        ctx.move_to(left, 0)
        ctx.line_to(left + 18, 0)
        ctx.line_to(left + 18 + lean, 66)
        ctx.line_to(left + lean, 66)
        ctx.close_path()
        artkit.rgb(ctx, colour)
        ctx.fill_preserve()
        artkit.stroke_path(ctx, artkit.darker(colour, 0.35), 1.5)
    cx, cy, r = 100, 96, 40
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r), (220, 160, 30), cx, cy, r, gloss=False)
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r * 0.76), artkit.GOLD, cx, cy, r * 0.76)
    artkit.star(ctx, cx, cy + 1, r * 0.45, 0.48)
    artkit.rgb(ctx, artkit.lighter(artkit.GOLD, 0.6))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, artkit.darker(artkit.GOLD, 0.35), 1.5)
    for x, y, k in ((48, 70, 8), (152, 82, 10), (140, 128, 6), (58, 124, 6)):
        sparkle(ctx, x, y, k)


def invite_picture(ctx):
    """Three pieces in a row on a board, and a heart: come and play."""
    sky(ctx)
    artkit.rounded_rect(ctx, 26, 48, 148, 86, 12)
    artkit.rgb(ctx, (250, 205, 100))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (200, 140, 50), 3)
    for k in range(3):
        artkit.rounded_rect(ctx, 38 + 42 * k, 66, 38, 48, 6)
        artkit.rgb(ctx, (255, 236, 180))
        ctx.fill()
    for k, kind in enumerate((4, 4, 4)):
        artkit.piece(ctx, kind, 57 + 42 * k, 90, 16)
    # The row glows as a match does.
    artkit.rounded_rect(ctx, 34, 62, 130, 56, 10)
    artkit.stroke_path(ctx, (255, 255, 255), 2.5, 0.9)
    artkit.heart_icon(ctx, 166, 40, 16)
    sparkle(ctx, 30, 40, 7)


PICTURES = {"pass.png": pass_picture, "medal.png": medal_picture, "invite.png": invite_picture}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: sharepics.py OUTPUT_FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, draw in PICTURES.items():
        surface = artkit.cairo.ImageSurface(artkit.cairo.FORMAT_RGB24, WIDTH, HEIGHT)
        draw(artkit.cairo.Context(surface))
        path = os.path.join(folder, name)
        with open(path + ".tmp", "wb") as f:
            f.write(artkit.png_bytes(surface))
        os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
