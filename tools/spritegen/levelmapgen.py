#!/usr/bin/env python3
"""Makes the level maps' pressed frames: round pushed-in faces drawn with cairo on one sheet.

Writes under the resources folder:
- UI/Image/Menu/adventure_map.pzd: a 384 x 64 sheet of 64 x 64 cells (shown 1:1): 0 and 1 a stage button's
  pressed face (ordinary, current), 2 and 3 the lock's (ordinary, current), 4 and 5 an activity
  stage's (red, purple).
- UI/Image/Menu/AdventureMap.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/adventure_map.zoSprite: the normal maps' frames "Frame_5" and "Frame_114" (a stage
  button, ordinary and current) and "Frame_4" and "Frame_120" (the lock's).
- UI/Sprite/Menu/adventure_huodong.zoSprite: the activity map's "RedPress" and "PurplePress".
- UI/Image/Menu/adventure_road.pzd, UI/Image/Menu/AdventureRoad.xml and
  UI/Sprite/Menu/adventure_road.zoSprite: the scrolling map's road pieces (ROAD_PIECES), each a sandy
  path with darker verges and a dashed middle, drawn at the size the map's road table gives it, from
  the stage below (its bottom edge) to the stage or lock above (its top edge); after them the sky over
  a map above the lobby's picture (ROAD_STRETCHED), nine parts stretched to it.
- UI/Image/Menu/small_map.pzd, UI/Image/Menu/SmallMap.xml and UI/Sprite/Menu/small_map.zoSprite: the
  small maps' pieces (SMALL_MAP_PIECES), each drawn at the size the small maps show it, 1:1: the
  stage's plinth in its three looks (open, locked, current), the road across between two stages of a
  row, the road up between two rows (and between the activity map's rows, further apart), a cloud of
  the map beyond, the avatar's card (the player's own, a friend's), the row of a stage's three stars
  with none to three of them earned, the lock's padlock
  (the unlock page's, drawn at the 56 pixels of the small maps' and the scroll map's lock), the
  all-passed tip, a red ribbon with a gold cup and three earned stars, the default head picture on
  the avatar's card and the heart to send a friend over its corner, golden and red; after them the
  scroll map's cloud bank's body (SMALL_MAP_STRETCHED), nine parts stretched to the bank.
- UI/Action/Menu/SmallMap.zoAction: actor 0 "SkyCloud", the theme's cloud breathing (looping), the
  scroll map's decoration in its sky.
"""

import argparse
import os

from puzzlegen import CELL, actor_file, cell_sheet, frame_file, image_file, nine_part_frame, rect_image_file, write_text
from spritegen import artkit, painter, write_pzd
from lobbygen import PICTURE_FOOT, SKY_TOP
from themegen import FRAMES_GUID as THEME_FRAMES_GUID
from themegen import IMAGES as THEME_IMAGES
from themegen import draw_padlock

COLUMNS = 6
ROWS = 1

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1047
ROAD_IMAGE_GUID = 1056
SMALL_MAP_IMAGE_GUID = 1057

# The road pieces: (frame name, width, height, where the path leaves the bottom edge and meets the top
# edge, in pixels from the left), and where each lies on the sheet. A piece is drawn as large as the
# map shows it: between two stages one step apart, from the first map's last stage up to the second map's first
# (ROAD_BANDED) and from each other small map's last stage up to its lock.
ROAD_PIECES = [
    ("RoadRiseRight", 140, 100, 0, 140, (0, 0)),
    ("RoadRiseLeft", 140, 100, 140, 0, (140, 0)),
    ("RoadToMap2", 42, 15, 25, 17, (280, 0)),
    ("RoadToLock2", 60, 200, 23, 37, (0, 100)),
    ("RoadToLock3", 110, 340, 104, 6, (60, 100)),
]
# The first map's last road, which shows once its lock is gone, runs from its last stage straight up to the
# second map's first stage, 800 rows above it: banded pieces are drawn as one band of their rows (the
# piece's size above), which their frame lays (bands, shift) times one above the other, each shift pixels
# left of the one below it. The road rises ROAD_BAND_SHIFT across its band's rows, ROAD_DASHES' length
# along them, so that each band is the one below it moved along the road by a whole dash and gap: the
# bands meet without a seam.
ROAD_BAND_SHIFT = 8
ROAD_BANDED = {"RoadToMap2": (53, ROAD_BAND_SHIFT)}
ROAD_SHEET = (500, 460)
ROAD_WIDTH = 26
# The road's dashed middle: a dash, then a gap, in pixels along the road.
ROAD_DASHES = [9, 8]
ROAD_SAND = (226, 196, 138)
ROAD_VERGE = (150, 112, 62)
ROAD_DASH = (250, 238, 206)

COLOURS = [(90, 160, 230), (250, 200, 60), (120, 120, 140), (250, 150, 60), (220, 70, 70), (150, 80, 200)]

# The small maps' pieces: (frame name, width, height, (left, top) on the sheet). A stage's plinth lies
# under its 72-pixel button and shows a 4-pixel rim round it; a road reaches 4 pixels under the
# plinths at its ends, which cut it square.
SMALL_MAP_PIECES = [
    ("PlinthOpen", 80, 80, (0, 0)),
    ("PlinthLocked", 80, 80, (84, 0)),
    ("PlinthCurrent", 80, 80, (168, 0)),
    ("RoadAcross", 128, 28, (0, 84)),
    ("RoadUp", 28, 28, (132, 84)),
    ("Cloud", 80, 44, (164, 84)),
    ("AvatarOwn", 72, 72, (0, 132)),
    ("AvatarFriend", 72, 72, (84, 132)),
] + [(f"Stars{n}", 66, 22, (168, 132 + 26 * n)) for n in range(4)] + [("Padlock", 56, 56, (256, 0)),
                                                                                  ("AllPassed", 240, 80, (256, 60))]
# The default head picture on the avatar's card, at its 64 pixels, and the heart to send over the card's
# corner at its 32, golden and red (where the sheet of 64-pixel hearts was squeezed into them).
SMALL_MAP_PIECES += [("Face", 64, 64, (256, 148)), ("HeartGolden", 32, 32, (324, 148)),
                     ("Heart", 32, 32, (360, 148))]
# The road up between two rows of the activity map, whose rows lie 28 pixels apart (the small maps' 20).
SMALL_MAP_PIECES += [("RoadUpLong", 28, 36, (400, 148))]
# The scroll map's stretched pieces, after the pieces of their sheets: (frame name, (left, top) on the
# sheet, top colour, bottom colour, top fade), each nine parts (STRETCHED_PARTS, (start, size) along each
# side) of a colour that turns from its top one to its bottom one in the middle rows, stretched to its box.
# A top fade (colour, rows) makes the top parts that many rows high, drawn at their size, the colour there
# turning softly from the fade's at the top edge to the top one. On the small maps' sheet, which the lock's
# padlock draws, "CloudBank", the body of the cloud bank over the map beyond a lock, a soft white paling to
# the clouds' cool shade downwards (its puffy edges are the pieces' clouds laid over it); on the road
# pieces' sheet, which the map's first window draws, "Sky", the sky over a map above the lobby's picture at
# its foot, deepening upwards from that picture's top, so that the picture is not stacked to fill the map;
# at its top the sky fades out of the ground along the foot of the next map's picture (SKY_FADE rows), so
# that the two maps meet without an edge.
STRETCHED_PARTS = [(0, 8), (8, 8), (16, 8)]
STRETCHED_SIZE = 24
SKY_FADE = 64
# The scroll map's decoration actor: the theme's cloud (its 120 x 60 picture, drawn 1:1) floating in the
# sky over a map, its light breathing a little; the map table places it.
SKY_CLOUD = "SkyCloud"
SKY_CLOUD_KEYS = [(0, 1.0, 1.0), (45, 1.0, 0.85), (90, 1.0, 1.0)]
SMALL_MAP_STRETCHED = [("CloudBank", (440, 148), (255, 255, 255), (226, 236, 248), None)]
ROAD_STRETCHED = [("Sky", (180, 110), artkit.darker(SKY_TOP, 0.3), SKY_TOP, (PICTURE_FOOT, SKY_FADE))]
SMALL_MAP_SHEET = (512, 256)
# The avatar cards' rims: the player's own warm gold, a friend's white.
AVATAR_RIMS = {"AvatarOwn": (250, 170, 60), "AvatarFriend": (245, 245, 250)}
# The plinths' stone: an open stage's warm sand, a locked one's grey, the current one's gold.
PLINTHS = {"PlinthOpen": (214, 184, 130), "PlinthLocked": (140, 146, 156), "PlinthCurrent": (250, 204, 70)}


@painter
def pressed_cell(ctx, cell):
    """A pressed round face: its colour lit from below, a darker rim, so that it looks pushed in."""
    if cell >= len(COLOURS):
        return False
    c = CELL / 2
    colour = COLOURS[cell]
    artkit.disc(ctx, c, c, 14)
    artkit.rgb(ctx, artkit.darker(colour, 0.5))
    ctx.fill()
    face = artkit.cairo.LinearGradient(0, c - 11, 0, c + 11)
    face.add_color_stop_rgb(0, *(v / 255 for v in artkit.darker(colour, 0.15)))
    face.add_color_stop_rgb(1, *(v / 255 for v in artkit.lighter(colour, 0.15)))
    artkit.disc(ctx, c, c, 11)
    ctx.set_source(face)
    ctx.fill()
    return True


def road_sheet():
    """The road pieces on one sheet, each clipped to its own box."""
    surface, ctx = artkit.canvas(*ROAD_SHEET)
    for name, w, h, bottom, top, (left, up) in ROAD_PIECES:
        ctx.save()
        ctx.rectangle(left, up, w, h)
        ctx.clip()
        ctx.translate(left, up)
        # The path runs past the box so that its ends are cut square by the box's edges, under the
        # stage buttons it joins (a band's by its top and bottom edges).
        dx, dy = top - bottom, -h
        past = 4 if name in ROAD_BANDED else 0.2
        road(ctx, bottom - dx * past, h - dy * past, top + dx * past, dy * past)
        ctx.restore()
    draw_stretched(ctx, ROAD_STRETCHED)
    return surface


def stretched_rows(fade):
    """A stretched piece's rows of parts, (start, size) down its side: its top parts as high as its fade."""
    top = fade[1] if fade else STRETCHED_PARTS[0][1]
    return [(0, top)] + [(top + start - STRETCHED_PARTS[1][0], size) for start, size in STRETCHED_PARTS[1:]]


def draw_stretched(ctx, pieces):
    """The stretched pieces, each a colour turning from its top one to its bottom one in its middle rows,
    under its top fade."""
    for _name, (left, up), top, bottom, fade in pieces:
        rows = stretched_rows(fade)
        middle = rows[1]
        body = artkit.cairo.LinearGradient(0, up + middle[0], 0, up + middle[0] + middle[1])
        body.add_color_stop_rgb(0, *(v / 255 for v in top))
        body.add_color_stop_rgb(1, *(v / 255 for v in bottom))
        ctx.rectangle(left, up, STRETCHED_SIZE, rows[-1][0] + rows[-1][1])
        ctx.set_source(body)
        ctx.fill()
        if fade:
            # Eased at both ends, so that neither end of the fade shows as a line.
            colour, height = fade
            soft = artkit.cairo.LinearGradient(0, up, 0, up + height)
            for k in range(9):
                t = k / 8
                mix = t * t * (3 - 2 * t)
                soft.add_color_stop_rgb(t, *((a + (b - a) * mix) / 255 for a, b in zip(colour, top)))
            ctx.rectangle(left, up, STRETCHED_SIZE, height)
            ctx.set_source(soft)
            ctx.fill()


def stretched_images(pieces):
    """The images of the stretched pieces: each one's nine parts in row order."""
    return [(f"{name}{n}", left + x, up + y, w, h) for name, (left, up), _top, _bottom, fade in pieces
            for n, ((y, h), (x, w)) in enumerate((row, column) for row in stretched_rows(fade)
                                                 for column in STRETCHED_PARTS)]


def with_stretched(frames, pieces, guid):
    """A frame file of one frame an image of the image file guid, frames (list of (name, image id)), then
    one frame a stretched piece laid out to its box, its nine images after those."""
    text = frame_file(frames, centred=False, image_guid=guid, scale=1)
    stretched = []
    for k, (name, *_) in enumerate(pieces):
        stretched += nine_part_frame(len(frames) + k, name, guid, len(frames) + 9 * k, note=k == 0)
    return text.replace("</FrameList>\n", "\n".join(stretched) + "\n</FrameList>\n")


def road(ctx, x0, y0, x1, y1):
    """A road from (x0, y0) to (x1, y1): darker verges, sand and a dashed middle, its ends cut square."""
    ctx.move_to(x0, y0)
    ctx.line_to(x1, y1)
    road_along(ctx)


def road_along(ctx, dash_offset=0.0):
    """The road along the context's path (which it clears): its middle's dashes start dash_offset into
    their pattern (ROAD_DASHES) at the path's start."""
    ctx.set_line_cap(artkit.cairo.LINE_CAP_BUTT)
    for colour, width, dash in ((ROAD_VERGE, ROAD_WIDTH, None), (ROAD_SAND, ROAD_WIDTH - 6, None),
                                (ROAD_DASH, 3, ROAD_DASHES)):
        ctx.set_dash(dash or [], dash_offset if dash else 0.0)
        artkit.rgb(ctx, colour)
        ctx.set_line_width(width)
        ctx.stroke_preserve()
    ctx.set_dash([])
    ctx.new_path()


def small_map_piece(ctx, name, w, h):
    if name in PLINTHS:
        colour = PLINTHS[name]
        artkit.rounded_rect(ctx, 0.5, 0.5, w - 1, h - 1, 12)
        artkit.rgb(ctx, artkit.darker(colour, 0.35))
        ctx.fill()
        face = artkit.cairo.LinearGradient(0, 2, 0, h - 2)
        face.add_color_stop_rgb(0, *(v / 255 for v in artkit.lighter(colour, 0.25)))
        face.add_color_stop_rgb(1, *(v / 255 for v in artkit.darker(colour, 0.1)))
        artkit.rounded_rect(ctx, 2, 2, w - 4, h - 4, 10)
        ctx.set_source(face)
        ctx.fill()
    elif name in AVATAR_RIMS:
        # A card under the 64-pixel picture, which leaves its 4-pixel rim round it; the heart button
        # stands over its bottom right corner.
        rim = AVATAR_RIMS[name]
        artkit.rounded_rect(ctx, 1, 2, 70, 70, 9)
        artkit.rgb(ctx, (0, 0, 0), 0.25)
        ctx.fill()
        artkit.rounded_rect(ctx, 0, 0, 72, 72, 9)
        artkit.rgb(ctx, artkit.darker(rim, 0.3))
        ctx.fill()
        artkit.rounded_rect(ctx, 1.5, 1.5, 69, 69, 8)
        artkit.rgb(ctx, rim)
        ctx.fill()
    elif name.startswith("Stars"):
        lit = int(name[len("Stars"):])
        for k in range(3):
            artkit.gold_star(ctx, 11 + 22 * k, h / 2, 10, lit=k < lit)
    elif name == "Padlock":
        draw_padlock(False)(ctx, w / 2, h / 2, w / 2 - 2)
    elif name == "Face":
        artkit.avatar(ctx, 2, 2, w - 4)
    elif name == "HeartGolden":
        # The level mode sheet's hearts, drawn in its 32-pixel cells as here, at their own size.
        artkit.reward_icon(ctx, 16, w / 2, h / 2, 14.5)
    elif name == "Heart":
        artkit.heart_icon(ctx, w / 2, h / 2, 13.5)
    elif name == "AllPassed":
        ribbon = (210, 60, 70)
        # The ribbon's folded tails behind its ends, then its band, the cup and the stars on it.
        for side in (-1, 1):
            x = w / 2 + side * (w / 2 - 2)
            ctx.move_to(x, 26)
            ctx.line_to(x - side * 30, 26)
            ctx.line_to(x - side * 30, 70)
            ctx.line_to(x, 70)
            ctx.line_to(x - side * 12, 48)
            ctx.close_path()
            artkit.rgb(ctx, artkit.darker(ribbon, 0.35))
            ctx.fill()
        artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, 20, 14, w - 40, 52, 10), ribbon, w / 2, 40, w / 2 - 20,
                      gloss=False)
        artkit.cup_icon(ctx, 70, 44, 24)
        for k in range(3):
            artkit.gold_star(ctx, 118 + 30 * k, 40, 13)
    elif name == "RoadAcross":
        road(ctx, 0, h / 2, w, h / 2)
    elif name in ("RoadUp", "RoadUpLong"):
        road(ctx, w / 2, h, w / 2, 0)
    elif name == "Cloud":
        # Three puffs on a flat foot, white with a cool shade underneath.
        def puffs(c):
            for cx, cy, r in ((24, 29, 14), (44, 22, 18), (62, 30, 13)):
                c.new_sub_path()
                artkit.disc(c, cx, cy, r)
            artkit.rounded_rect(c, 10, 26, 62, 16, 8)
        puffs(ctx)
        artkit.rgb(ctx, (196, 212, 232))
        ctx.fill()
        ctx.save()
        ctx.translate(0, -2)
        puffs(ctx)
        ctx.restore()
        shade = artkit.cairo.LinearGradient(0, 2, 0, 40)
        shade.add_color_stop_rgb(0, 1, 1, 1)
        shade.add_color_stop_rgb(1, 0.9, 0.93, 0.97)
        ctx.set_source(shade)
        ctx.fill()


def small_map_sheet():
    """The small maps' pieces on one sheet, each clipped to its own box, and the cloud bank's body."""
    surface, ctx = artkit.canvas(*SMALL_MAP_SHEET)
    for name, w, h, (left, up) in SMALL_MAP_PIECES:
        ctx.save()
        ctx.rectangle(left, up, w, h)
        ctx.clip()
        ctx.translate(left, up)
        small_map_piece(ctx, name, w, h)
        ctx.restore()
    draw_stretched(ctx, SMALL_MAP_STRETCHED)
    return surface


def small_map_images():
    """The small maps' image file's images: one a piece, then the stretched pieces' parts."""
    return [(name, x, y, w, h) for name, w, h, (x, y) in SMALL_MAP_PIECES] + stretched_images(SMALL_MAP_STRETCHED)


def banded_frame(index, name, image, bands, shift, w, h):
    """The lines of frame index: image laid bands times, 1:1, each band shift pixels left of the one below
    it, the lowest at the frame's bottom right."""
    lines = [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>']
    for k in range(bands):
        lines += [f'            <ImageRef Resfile="{ROAD_IMAGE_GUID}" Imageid="{image}">',
                  f'                <LocalTrans>{(bands - 1 - k) * shift},{(bands - 1 - k) * h},0</LocalTrans>',
                  '            </ImageRef>']
    return lines + ['        </ImageRefList>', '    </Frame>']


def road_frame_file():
    """The road pieces' frames, one an image (a banded piece's its bands), then the sky's."""
    text = with_stretched([(piece[0], n) for n, piece in enumerate(ROAD_PIECES)], ROAD_STRETCHED, ROAD_IMAGE_GUID)
    for n, (name, w, h, *_rest) in enumerate(ROAD_PIECES):
        if name in ROAD_BANDED:
            start = text.index(f'    <Frame ID="{n}" Name="{name}">')
            end = text.index('    </Frame>', start) + len('    </Frame>')
            text = text[:start] + "\n".join(banded_frame(n, name, n, *ROAD_BANDED[name], w, h)) + text[end:]
    return text


def road_image_file():
    return rect_image_file("UI/Image/Menu/", "adventure_road",
                           [(name, left, up, w, h) for name, w, h, _bottom, _top, (left, up) in ROAD_PIECES] +
                           stretched_images(ROAD_STRETCHED))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    root = args.resources
    image = os.path.join(root, "UI", "Image", "Menu")
    sprite = os.path.join(root, "UI", "Sprite", "Menu")
    os.makedirs(image, exist_ok=True)
    os.makedirs(sprite, exist_ok=True)
    # The stage buttons are shown twice as large as the cells they are painted in: drawn at that size.
    drawn = CELL * 2
    write_pzd(image, "adventure_map", drawn * COLUMNS, drawn * ROWS, cell_sheet(pressed_cell, COLUMNS, ROWS, drawn=drawn))
    write_text(os.path.join(image, "AdventureMap.xml"),
               image_file("UI/Image/Menu/", "adventure_map", COLUMNS, ROWS, cell=drawn))
    write_text(os.path.join(sprite, "adventure_map.zoSprite"),
               frame_file([("Frame_5", 0), ("Frame_114", 1), ("Frame_4", 2), ("Frame_120", 3)], centred=False,
                          image_guid=IMAGE_GUID, cell=drawn))
    write_text(os.path.join(sprite, "adventure_huodong.zoSprite"),
               frame_file([("RedPress", 4), ("PurplePress", 5)], centred=False, image_guid=IMAGE_GUID, cell=drawn))
    write_pzd(image, "adventure_road", *ROAD_SHEET, road_sheet())
    write_text(os.path.join(image, "AdventureRoad.xml"), road_image_file())
    write_text(os.path.join(sprite, "adventure_road.zoSprite"), road_frame_file())
    write_pzd(image, "small_map", *SMALL_MAP_SHEET, small_map_sheet())
    write_text(os.path.join(image, "SmallMap.xml"), rect_image_file("UI/Image/Menu/", "small_map", small_map_images()))
    write_text(os.path.join(sprite, "small_map.zoSprite"),
               with_stretched([(piece[0], n) for n, piece in enumerate(SMALL_MAP_PIECES)], SMALL_MAP_STRETCHED,
                              SMALL_MAP_IMAGE_GUID))
    action = os.path.join(root, "UI", "Action", "Menu")
    os.makedirs(action, exist_ok=True)
    cloud = [image[0] for image in THEME_IMAGES].index("cloud")
    write_text(os.path.join(action, "SmallMap.zoAction"),
               actor_file([(SKY_CLOUD, cloud, True, SKY_CLOUD_KEYS)], frames_guid=THEME_FRAMES_GUID))


if __name__ == "__main__":
    main()
