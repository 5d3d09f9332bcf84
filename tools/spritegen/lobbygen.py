#!/usr/bin/env python3
"""Makes the lobby's sample background art, a sky over rolling hills, the activity map's backdrop, an
evening sky with stars over hills, and the small maps' backdrop, a meadow under a strip of sky, all drawn
with cairo.

A picture is drawn opaque at the 640 x 960 pixels of the design area it covers and kept in two textures
whose widths are powers of two: its left 512 columns and its right 128. A texture is allocated at its
sides rounded up to powers of two, so the whole picture in one texture would take 1024 x 1024 texels for
its 640 x 960; the two parts take 512 x 1024 and 128 x 1024.

Writes under the resources folder:
- UI/Texture/Menu/game_out_bg.pzd and game_out_bg_edge.pzd: the lobby's picture (the lobby and the
  level map show it), its left 512 x 960 pixels and its right 128 x 960.
- UI/Module/Menu/game_out_bg.zoModule and game_out_bg_edge.zoModule: their image files, one image over
  each part.
- UI/Sprite/Menu/game_out_bg.zoSprite: one frame of the two images side by side, one design unit a
  pixel, so that it covers the 640 x 960 design area from its top left corner.
- UI/Texture/Menu/activity_bg.pzd and activity_bg_edge.pzd, UI/Module/Menu/activity_bg.zoModule and
  activity_bg_edge.zoModule and UI/Sprite/Menu/activity_bg.zoSprite: the activity map's backdrop the
  same way.
- UI/Action/Menu/activity_bg.zoAction: actor 0 "backdrop", that frame shown from the top left corner,
  its stars twinkling (looping); the activity map plays it behind its stages.
- UI/Texture/Menu/small_map_bg.pzd and small_map_bg_edge.pzd, UI/Module/Menu/small_map_bg.zoModule and
  small_map_bg_edge.zoModule and UI/Sprite/Menu/small_map_bg.zoSprite: the small maps' backdrop the
  same way: a far line of hills under the sky the next map's clouds lie in, and a meadow with bushes,
  flowers and a pond under the stages.
"""

import argparse
import math
import os

import cairo

from puzzlegen import actor_file, frame_file, rect_image_file, write_text
from spritegen import artkit, write_pzd

# Both pictures are drawn in 160 x 240 units, SCALE design units each, at their full size: a pixel a
# design unit, so that the batch samples them nearest.
WIDTH, HEIGHT = 160, 240
SCALE = 4

# Where a picture is cut: the width of its left part; the right part, its edge, takes the rest.
LEFT_WIDTH = 512
EDGE_SUFFIX = "_edge"

# Guids of the files, as listed in the resource meta: a picture's image file, its edge's, its frame file.
MODULE_GUID = 1060
EDGE_MODULE_GUID = 1063
FRAME_GUID = 2060
ACTIVITY_MODULE_GUID = 1061
ACTIVITY_EDGE_MODULE_GUID = 1064
ACTIVITY_FRAME_GUID = 2061
MEADOW_MODULE_GUID = 1062
MEADOW_EDGE_MODULE_GUID = 1065
MEADOW_FRAME_GUID = 2062

SKY_TOP = (70, 120, 200)
SKY_LOW = (250, 200, 150)
HILL_FAR = (90, 160, 110)
HILL_NEAR = (60, 130, 80)
CLOUD = (250, 250, 255)
CLOUDS = [(30, 40, 14), (110, 70, 18), (70, 24, 10)]

EVENING_TOP = (40, 30, 90)
EVENING_LOW = (200, 110, 150)
EVENING_FAR = (70, 60, 120)
EVENING_NEAR = (45, 40, 85)
# Stars: (x, y, radius) in pixels of the picture.
STARS = [(14, 18, 2.2), (52, 10, 1.6), (96, 26, 2.4), (138, 14, 1.8), (30, 62, 1.5), (76, 52, 2.0), (120, 70, 1.6),
         (150, 46, 2.1), (8, 100, 1.4), (60, 94, 1.7), (104, 108, 1.5)]


def sky(ctx, top, low, bottom):
    grad = cairo.LinearGradient(0, 0, 0, bottom)
    grad.add_color_stop_rgb(0, *(v / 255 for v in top))
    grad.add_color_stop_rgb(1, *(v / 255 for v in low))
    ctx.set_source(grad)
    ctx.paint()


def hill_foot(colour):
    """The colour a band of hills in colour deepens to at the picture's bottom edge."""
    return artkit.darker(colour, 0.2)


# The ground along the lobby picture's bottom edge: the near hills' foot.
PICTURE_FOOT = hill_foot(HILL_NEAR)


def hill(ctx, colour, base, height, period, phase):
    """A band of hills from y = base (waving by height, period pixels a radian) down to the bottom."""
    ctx.move_to(0, HEIGHT)
    for x in range(0, WIDTH + 1, 2):
        ctx.line_to(x, base + height * math.sin(x / period + phase))
    ctx.line_to(WIDTH, HEIGHT)
    ctx.close_path()
    grad = cairo.LinearGradient(0, base - height, 0, HEIGHT)
    grad.add_color_stop_rgb(0, *(v / 255 for v in artkit.lighter(colour, 0.12)))
    grad.add_color_stop_rgb(1, *(v / 255 for v in hill_foot(colour)))
    ctx.set_source(grad)
    ctx.fill()


def cloud(ctx, cx, cy, r):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.8, 1.0)
    for dx, dy, k in ((-0.35, 0.1, 0.55), (0.0, -0.15, 0.7), (0.4, 0.1, 0.5)):
        artkit.disc(ctx, dx * r, dy * r, k * r)
    ctx.restore()
    artkit.rgb(ctx, CLOUD, 0.95)
    ctx.fill()


def lobby_picture():
    # Opaque, with no alpha channel to upload.
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH * SCALE, HEIGHT * SCALE)
    ctx = cairo.Context(surface)
    ctx.scale(SCALE, SCALE)
    sky(ctx, SKY_TOP, SKY_LOW, 170)
    for cx, cy, r in CLOUDS:
        cloud(ctx, cx, cy, r)
    hill(ctx, HILL_FAR, 150, 14, 23.0, 1.5)
    hill(ctx, HILL_NEAR, 170, 10, 14.0, 0.0)
    return surface


def activity_picture():
    # Opaque, with no alpha channel to upload.
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH * SCALE, HEIGHT * SCALE)
    ctx = cairo.Context(surface)
    ctx.scale(SCALE, SCALE)
    sky(ctx, EVENING_TOP, EVENING_LOW, 190)
    for x, y, r in STARS:
        artkit.star(ctx, x, y, r * 1.6, 0.45)
        artkit.rgb(ctx, (255, 240, 190), 0.9)
        ctx.fill()
    artkit.disc(ctx, 128, 40, 11)
    artkit.rgb(ctx, (255, 244, 210))
    ctx.fill()
    artkit.disc(ctx, 133, 36, 10)
    grad = cairo.LinearGradient(0, 0, 0, 190)
    grad.add_color_stop_rgb(0, *(v / 255 for v in EVENING_TOP))
    grad.add_color_stop_rgb(1, *(v / 255 for v in EVENING_LOW))
    ctx.set_source(grad)
    ctx.fill()
    hill(ctx, EVENING_FAR, 168, 12, 19.0, 0.7)
    hill(ctx, EVENING_NEAR, 192, 9, 12.0, 2.1)
    return surface

MEADOW_TOP = (150, 205, 120)
MEADOW_LOW = (85, 150, 80)
BUSH = (60, 125, 70)
POND = (110, 175, 215)
# Bushes (x, y, radius) and flowers (x, y, colour) on the meadow, in units of the picture: along its
# sides and in the gaps of the stages' rows, where the stages leave the ground to be seen.
BUSHES = [(4, 70, 6), (156, 84, 5), (3, 128, 5), (157, 146, 6), (5, 196, 6), (150, 214, 5), (80, 52, 4),
          (28, 226, 4), (118, 58, 3.5)]
FLOWERS = [(14, 60, (255, 250, 250)), (44, 92, (255, 220, 90)), (96, 86, (250, 170, 200)), (136, 102, (255, 250, 250)),
           (60, 118, (255, 220, 90)), (106, 140, (250, 170, 200)), (20, 150, (255, 250, 250)), (150, 124, (255, 220, 90)),
           (72, 168, (255, 250, 250)), (124, 176, (250, 170, 200)), (40, 200, (255, 220, 90)), (98, 230, (255, 250, 250)),
           (142, 196, (255, 250, 250)), (30, 110, (250, 170, 200))]


def bush(ctx, cx, cy, r):
    """A round bush of three crowns with a lit top."""
    for dx, dy, k in ((-0.55, 0.2, 0.7), (0.55, 0.2, 0.7), (0.0, -0.2, 0.85)):
        artkit.shaded(ctx, lambda c, x=dx, y=dy, s=k: artkit.disc(c, cx + x * r, cy + y * r, s * r), BUSH,
                      cx + dx * r, cy + dy * r, k * r, outline=False, gloss=False)


def flower(ctx, cx, cy, colour):
    for k in range(5):
        a = 2 * math.pi * k / 5
        artkit.disc(ctx, cx + 0.9 * math.cos(a), cy + 0.9 * math.sin(a), 0.7)
    artkit.rgb(ctx, colour)
    ctx.fill()
    artkit.disc(ctx, cx, cy, 0.45)
    artkit.rgb(ctx, (250, 190, 40))
    ctx.fill()


def small_map_picture():
    # Opaque, with no alpha channel to upload.
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH * SCALE, HEIGHT * SCALE)
    ctx = cairo.Context(surface)
    ctx.scale(SCALE, SCALE)
    sky(ctx, SKY_TOP, artkit.lighter(SKY_TOP, 0.5), 48)
    hill(ctx, HILL_FAR, 44, 3, 11.0, 0.4)
    # The meadow, lighter far off, in gentle bands of mown grass.
    ctx.rectangle(0, 48, WIDTH, HEIGHT - 48)
    grad = cairo.LinearGradient(0, 48, 0, HEIGHT)
    grad.add_color_stop_rgb(0, *(v / 255 for v in MEADOW_TOP))
    grad.add_color_stop_rgb(1, *(v / 255 for v in MEADOW_LOW))
    ctx.set_source(grad)
    ctx.fill()
    ctx.move_to(0, 47)
    for x in range(0, WIDTH + 1, 2):
        ctx.line_to(x, 47 + 1.2 * math.sin(x / 9.0))
    ctx.line_to(WIDTH, 52)
    ctx.line_to(0, 52)
    ctx.close_path()
    artkit.rgb(ctx, MEADOW_TOP)
    ctx.fill()
    for k in range(7):
        y = 62 + 26 * k
        ctx.move_to(0, y)
        ctx.curve_to(50, y - 6, 110, y + 6, WIDTH, y - 2)
        artkit.stroke_path(ctx, artkit.lighter(MEADOW_TOP, 0.15), 5, 0.18)
    # A pond at the foot of the map, under its buttons.
    artkit.ellipse(ctx, 112, 214, 26, 9)
    artkit.rgb(ctx, artkit.darker(POND, 0.2))
    ctx.fill()
    artkit.ellipse(ctx, 112, 213.5, 24.5, 8)
    artkit.rgb(ctx, POND)
    ctx.fill()
    for x, y, r in BUSHES:
        bush(ctx, x, y, r)
    for x, y, colour in FLOWERS:
        flower(ctx, x, y, colour)
    return surface


def parts(name):
    """(texture name, x, width) of the picture's two parts, left to right, in its pixels."""
    width = WIDTH * SCALE
    return [(name, 0, LEFT_WIDTH), (name + EDGE_SUFFIX, LEFT_WIDTH, width - LEFT_WIDTH)]


def part_surface(surface, x, width):
    """The columns x to x + width of surface, a surface of their own."""
    part = cairo.ImageSurface(cairo.FORMAT_RGB24, width, surface.get_height())
    ctx = cairo.Context(part)
    ctx.set_source_surface(surface, -x, 0)
    ctx.set_operator(cairo.OPERATOR_SOURCE)
    ctx.paint()
    return part


def picture_frame_file(name, guids):
    """The frame file of the picture: one frame, the images of the image files guids (one a part, left
    to right) side by side at their size from the design area's top left corner."""
    return frame_file([(name, 0)], centred=False, scale=1,
                      trims={0: [(x, 0, 0, guid) for (_, x, _), guid in zip(parts(name), guids)]})


def write_picture(root, name, surface, guids):
    """Writes the picture's two textures and image files, and its frame file; guids: the image files'
    guids, left part first."""
    texture = os.path.join(root, "UI", "Texture", "Menu")
    os.makedirs(texture, exist_ok=True)
    height = HEIGHT * SCALE
    for part, x, width in parts(name):
        write_pzd(texture, part, width, height, part_surface(surface, x, width))
        write_text(os.path.join(root, "UI", "Module", "Menu", part + ".zoModule"),
                   rect_image_file("UI/Texture/Menu/", part, [(part, 0, 0, width, height)], blended=False))
    write_text(os.path.join(root, "UI", "Sprite", "Menu", name + ".zoSprite"), picture_frame_file(name, guids))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    root = parser.parse_args().resources
    write_picture(root, "game_out_bg", lobby_picture(), (MODULE_GUID, EDGE_MODULE_GUID))
    write_picture(root, "activity_bg", activity_picture(), (ACTIVITY_MODULE_GUID, ACTIVITY_EDGE_MODULE_GUID))
    write_picture(root, "small_map_bg", small_map_picture(), (MEADOW_MODULE_GUID, MEADOW_EDGE_MODULE_GUID))
    # The backdrop stays at its size; the stars' light breathes a little.
    keys = [(0, 1.0, 1.0), (30, 1.0, 0.92), (60, 1.0, 1.0)]
    write_text(os.path.join(root, "UI", "Action", "Menu", "activity_bg.zoAction"),
               actor_file([("backdrop", 0, True, keys)], frames_guid=ACTIVITY_FRAME_GUID))


if __name__ == "__main__":
    main()
