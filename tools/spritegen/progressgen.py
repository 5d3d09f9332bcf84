#!/usr/bin/env python3
"""Makes the progress bars' fill and track, drawn with cairo: one rounded, shaded fill that every page's
bar stretches (the pages name it through the theme's style "progress"), and the empty bar that a page
lays under a bar where the fill does not reach (the style "progress.track").

Writes under the resources folder:
- UI/Image/Menu/progress_fill.pzd: a SHEET_W x SHEET_H sheet holding the fill at its top: a rounded bar
  lit from above, with a gloss along its top and a darker rim, grey, so that a bar's colour tints it;
  and TRACK_TOP below it the track of the same outline: a light groove, shaded at its top as sunk into
  the page, on which a bar's dark count reads.
- UI/Image/Menu/ProgressFill.xml: its image file, the fill cut into nine parts (PARTS) in row order,
  then the track's nine parts.
- UI/Sprite/Menu/ProgressFill.zoSprite: frame 0 "fill", the nine parts stretched to the bar's rect
  (corners one design unit a pixel), as the bar clips it to its fraction; frame 1 "track", the track's
  nine parts stretched the same way, so that its corners lie under the fill's.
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
# The track lies below the fill with a clear gap, which the texture's filtering would otherwise blend
# into the fill's lower edge; the sheet's sides are powers of two, as the renderer's textures are.
TRACK_TOP = FILL_H + 4
SHEET_W, SHEET_H = FILL_W, 64

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1880
FRAMES_GUID = 2880

# Mid-toned in the middle, where a bar's white count stands, so that it reads on the bars' light tints.
FILL_TOP = (250, 250, 250)
FILL_MIDDLE = (184, 184, 188)
FILL_BOTTOM = (118, 118, 126)
FILL_RIM = (70, 70, 78)
# The track: a light face, its top shaded where the groove's edge hides it, in a darker rim.
TRACK_TOP_SHADE = (214, 206, 188)
TRACK_FACE = (240, 234, 220)
TRACK_BOTTOM = (250, 247, 240)
TRACK_RIM = (92, 80, 66)


def fill_sheet():
    surface, ctx = artkit.canvas(SHEET_W, SHEET_H)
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
    draw_track(ctx, TRACK_TOP)
    return surface


def draw_track(ctx, top):
    """The empty bar at (0, top), FILL_W x FILL_H, in the fill's outline."""
    artkit.rounded_rect(ctx, 0.5, top + 0.5, FILL_W - 1, FILL_H - 1, RADIUS)
    face = artkit.cairo.LinearGradient(0, top, 0, top + FILL_H)
    face.add_color_stop_rgb(0, *(v / 255 for v in TRACK_TOP_SHADE))
    face.add_color_stop_rgb(0.35, *(v / 255 for v in TRACK_FACE))
    face.add_color_stop_rgb(1, *(v / 255 for v in TRACK_BOTTOM))
    ctx.set_source(face)
    ctx.fill_preserve()
    artkit.rgb(ctx, TRACK_RIM, 0.9)
    ctx.set_line_width(1.0)
    ctx.stroke()
    # The groove's upper edge casts a soft shadow on the face, inside the rim's top corners and row.
    ctx.save()
    artkit.rounded_rect(ctx, 1, top + 1, FILL_W - 2, FILL_H - 2, RADIUS - 0.5)
    ctx.clip()
    shadow = artkit.cairo.LinearGradient(0, top + 1, 0, top + 5)
    shadow.add_color_stop_rgba(0, 0.2, 0.15, 0.1, 0.45)
    shadow.add_color_stop_rgba(1, 0.2, 0.15, 0.1, 0)
    ctx.rectangle(0, top, FILL_W, 5)
    ctx.set_source(shadow)
    ctx.fill()
    ctx.restore()


def image_file():
    parts = [(left, top, width, height) for top, height in ROWS for left, width in COLUMNS]
    tracks = [(left, TRACK_TOP + top, width, height) for left, top, width, height in parts]
    return rect_image_file("UI/Image/Menu/", "progress_fill",
                           [(f"fill{n}", *part) for n, part in enumerate(parts)] +
                           [(f"track{n}", *part) for n, part in enumerate(tracks)])


def frame_file():
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for frame, name in enumerate(("fill", "track")):
        lines += [f'    <Frame ID="{frame}" Name="{name}">', '        <AcceptScale>True</AcceptScale>',
                  '        <!-- Nine parts in row order, all at the origin: the stretching places them. -->',
                  '        <ImageRefList>']
        lines += [f'            <ImageRef Resfile="{IMAGE_GUID}" Imageid="{9 * frame + part}" />' for part in range(9)]
        lines += ['        </ImageRefList>', '    </Frame>']
    lines += ['</FrameList>']
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    image = os.path.join(args.resources, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "progress_fill", SHEET_W, SHEET_H, fill_sheet())
    write_text(os.path.join(image, "ProgressFill.xml"), image_file())
    write_text(os.path.join(args.resources, "UI", "Sprite", "Menu", "ProgressFill.zoSprite"), frame_file())


if __name__ == "__main__":
    main()
