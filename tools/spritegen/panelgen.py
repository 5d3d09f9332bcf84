#!/usr/bin/env python3
"""Makes the notice panels' faces, drawn with cairo: the result pages' framed cards that hold a notice
(a lost stage's reason, a pet's bonus) and the dark board of a list under its title strip (the stage's
friends). One family: the same rounding, the same thin frame, a flat face with a soft shade inside the
frame, and no raised bevel or shadow, so that a panel never reads as a button.

Writes under the resources folder:
- UI/Image/Menu/notice_panels.pzd: a SHEET_W x SHEET_H sheet holding the faces (FACES), each drawn in
  its own colours at one pixel a design unit.
- UI/Image/Menu/NoticePanels.xml: its image file, each face cut into nine parts in row order (face n's
  parts are images 9 n to 9 n + 8).
- UI/Sprite/Menu/NoticePanels.zoSprite: one frame a face in FACES's order, its nine parts stretched to
  the control's rect (corners and the title strip at their pixel size).
"""

import argparse
import os

from puzzlegen import rect_image_file, write_text
from spritegen import artkit, write_pzd

SHEET_W = 128
SHEET_H = 64
RADIUS = 8
FRAME_WIDTH = 1.5
# The soft shade inside the frame: a band this wide, darkest at the frame.
SHADE_WIDTH = 6
# The board's title strip, from the frame's top: a list panel's title label stands on it.
STRIP_H = 38

# (name, left, top, width, height, columns, rows, face, shade, frame, strip) of each face, in frame
# order; columns and rows are the nine parts' (start, size) from the face's corner.
FACES = [
    # A light card: warm paper under a brown frame.
    ("card", 0, 0, 40, 40, [(0, 12), (12, 16), (28, 12)], [(0, 12), (12, 16), (28, 12)],
     (252, 246, 232), (228, 212, 184), (170, 124, 76), None),
    # A dark board under a darker title strip, with a gold frame and a gold line under the strip.
    ("board", 44, 0, 40, 64, [(0, 12), (12, 16), (28, 12)], [(0, 44), (44, 8), (52, 12)],
     (74, 70, 118), (56, 52, 92), (214, 178, 100), (50, 46, 84)),
]

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1886
FRAMES_GUID = 2886


def draw_face(ctx, left, top, width, height, face, shade, frame, strip):
    inset = FRAME_WIDTH / 2

    def outline(k):
        artkit.rounded_rect(k, left + inset, top + inset, width - 2 * inset, height - 2 * inset, RADIUS)

    outline(ctx)
    artkit.rgb(ctx, face)
    ctx.fill()
    if strip is not None:
        ctx.save()
        outline(ctx)
        ctx.clip()
        ctx.rectangle(left, top, width, STRIP_H)
        artkit.rgb(ctx, strip)
        ctx.fill()
        ctx.restore()
    # The shade: strokes of the outline, wider and fainter outwards in, clipped inside it, so that the
    # face darkens softly towards the frame.
    ctx.save()
    outline(ctx)
    ctx.clip()
    for step in range(SHADE_WIDTH, 0, -1):
        outline(ctx)
        artkit.stroke_path(ctx, shade, 2 * step, 0.22)
    ctx.restore()
    if strip is not None:
        ctx.move_to(left + FRAME_WIDTH, top + STRIP_H + 0.5)
        ctx.line_to(left + width - FRAME_WIDTH, top + STRIP_H + 0.5)
        artkit.stroke_path(ctx, frame, 1.0)
    outline(ctx)
    artkit.stroke_path(ctx, frame, FRAME_WIDTH)


def sheet():
    surface, ctx = artkit.canvas(SHEET_W, SHEET_H)
    for _, left, top, width, height, _, _, face, shade, frame, strip in FACES:
        draw_face(ctx, left, top, width, height, face, shade, frame, strip)
    return surface


def parts():
    images = []
    for name, left, top, width, height, columns, rows, *_ in FACES:
        if columns[-1][0] + columns[-1][1] != width or rows[-1][0] + rows[-1][1] != height:
            raise ValueError(f"{name}: its parts do not cover its {width} x {height}")
        images += [(f"{name}{n}", left + x, top + y, w, h)
                   for n, ((y, h), (x, w)) in enumerate((row, column) for row in rows for column in columns)]
    return images


def frame_file():
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for index, (name, *_) in enumerate(FACES):
        lines += [f'    <Frame ID="{index}" Name="{name}">', '        <AcceptScale>True</AcceptScale>',
                  '        <!-- Nine parts in row order, all at the origin: the stretching places them. -->',
                  '        <ImageRefList>']
        lines += [f'            <ImageRef Resfile="{IMAGE_GUID}" Imageid="{9 * index + part}" />' for part in range(9)]
        lines += ['        </ImageRefList>', '    </Frame>']
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "notice_panels", SHEET_W, SHEET_H, sheet())
    write_text(os.path.join(image, "NoticePanels.xml"), rect_image_file("UI/Image/Menu/", "notice_panels", parts()))
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "NoticePanels.zoSprite"), frame_file())


if __name__ == "__main__":
    main()
