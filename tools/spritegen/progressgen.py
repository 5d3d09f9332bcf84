#!/usr/bin/env python3
"""Makes the progress bars' fill, drawn with cairo: one rounded, shaded fill that every page's bar
stretches (the pages name it through the theme's style "progress").

Writes under the resources folder:
- UI/Image/Menu/progress_fill.pzd: a FILL_W x FILL_H sheet holding the fill: a rounded bar lit from
  above, with a gloss along its top and a darker rim, grey, so that a bar's colour tints it.
- UI/Image/Menu/ProgressFill.xml: its image file, the fill cut into nine parts (PARTS) in row order.
- UI/Sprite/Menu/ProgressFill.zoSprite: frame 0 "fill", the nine parts stretched to the bar's rect
  (corners one design unit a pixel), as the bar clips it to its fraction.
"""

import argparse
import os

from puzzlegen import rect_image_file, write_text
from spritegen import artkit, write_pzd

FILL_W = 32
FILL_H = 16
# The nine parts' columns and rows: (start, size); the corners hold the rounding, the middles stretch.
COLUMNS = [(0, 8), (8, 16), (24, 8)]
ROWS = [(0, 6), (6, 4), (10, 6)]
RADIUS = 6

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1880
FRAMES_GUID = 2880

# Mid-toned in the middle, where a bar's white count stands, so that it reads on the bars' light tints.
FILL_TOP = (250, 250, 250)
FILL_MIDDLE = (184, 184, 188)
FILL_BOTTOM = (118, 118, 126)
FILL_RIM = (70, 70, 78)


def fill_sheet():
    surface, ctx = artkit.canvas(FILL_W, FILL_H)
    artkit.rounded_rect(ctx, 0.5, 0.5, FILL_W - 1, FILL_H - 1, RADIUS)
    body = artkit.cairo.LinearGradient(0, 0, 0, FILL_H)
    body.add_color_stop_rgb(0, *(v / 255 for v in FILL_TOP))
    body.add_color_stop_rgb(0.5, *(v / 255 for v in FILL_MIDDLE))
    body.add_color_stop_rgb(1, *(v / 255 for v in FILL_BOTTOM))
    ctx.set_source(body)
    ctx.fill_preserve()
    artkit.rgb(ctx, FILL_RIM, 0.8)
    ctx.set_line_width(1.0)
    ctx.stroke()
    # The gloss along the top, inside the rim.
    artkit.rounded_rect(ctx, 2.5, 2, FILL_W - 5, FILL_H * 0.38, RADIUS * 0.45)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    return surface


def image_file():
    parts = [(left, top, width, height) for top, height in ROWS for left, width in COLUMNS]
    return rect_image_file("UI/Image/Menu/", "progress_fill",
                           [(f"fill{n}", *part) for n, part in enumerate(parts)])


def frame_file():
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>',
             '    <Frame ID="0" Name="fill">', '        <AcceptScale>True</AcceptScale>',
             '        <!-- Nine parts in row order, all at the origin: the stretching places them. -->',
             '        <ImageRefList>']
    lines += [f'            <ImageRef Resfile="{IMAGE_GUID}" Imageid="{part}" />' for part in range(9)]
    lines += ['        </ImageRefList>', '    </Frame>', '</FrameList>']
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "progress_fill", FILL_W, FILL_H, fill_sheet())
    write_text(os.path.join(image, "ProgressFill.xml"), image_file())
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "ProgressFill.zoSprite"), frame_file())


if __name__ == "__main__":
    main()
