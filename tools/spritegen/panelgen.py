#!/usr/bin/env python3
"""Makes the drawn panels of the result pages and the pet map, with cairo: the framed cards that hold a
notice (a lost stage's reason, a pet's bonus), the dark board of a list under its title strip (the stage's
friends), the mat framing a picture of the pet map, and on that map a boss's card and the road pieces
between the bosses. One family: the same thin frame, the same rounding (less on the mat), a flat face
with a soft shade inside the frame, and no raised bevel or shadow, so that a panel never reads as a
button.

Writes under the resources folder:
- UI/Image/Menu/notice_panels.pzd: a SHEET_W x SHEET_H sheet holding the faces (FACES), then the pictures
  (PICTURES), the pet map's floors (FLOORS), its ground's tile (GROUND), the first road's bend and
  straight tile (START_BEND, START_TILE) and the level result's grounds (RESULT_GROUNDS), each drawn in its
  own colours at one pixel a design unit.
- UI/Image/Menu/NoticePanels.xml: its image file: each face cut into nine parts in row order (face n's
  parts are images 9 n to 9 n + 8), then one image a picture, then the floors' halves, the ground's
  pieces, the first road's images and each result ground's nine parts (opaque).
- UI/Sprite/Menu/NoticePanels.zoSprite: one frame a face in FACES's order, its nine parts stretched to
  the control's rect (corners and the title strip at their pixel size), then one frame a picture, drawn
  from its top-left corner at its size, then one frame a floor, its two halves side by side, then the
  ground's frame, its tiles laid over the whole map, then "pet_road_start", the first road from the
  map's foot up to the first boss's card, 1:1, then one nine-part frame a result ground.
"""

import argparse
import math
import random

from levelmapgen import ROAD_DASHES, road, road_along
from puzzlegen import image_frame, nine_part_frame, write_menu_sheet
from spritegen import CONTROL_DOWN, CONTROL_RIM, CONTROL_UP, artkit

# The pictures stand one under another left of the result grounds, which take the sheet's height.
SHEET_W = 128
SHEET_H = 1024
RADIUS = 8
FRAME_WIDTH = 1.5
# The soft shade inside the frame: a band this wide, darkest at the frame.
SHADE_WIDTH = 6
# The board's title strip, from the frame's top: a list panel's title label stands on it.
STRIP_H = 38
# The picture mat: as wide as this over the picture it frames (laid over the picture's edges, inside its
# box), with corners rounded so little that the picture's square corners do not show past them.
MAT = 10
MAT_RADIUS = 3

# The faces' parts: their corners hold the rounding and the shade at their pixel size, and between them
# a line of one texel, stretched flat: the frame and the shade run even along a straight side and the
# face is flat inside them (and the mat clear), so one texel gives what a wider middle gave stretched.
PARTS = [(0, 12), (12, 1), (13, 12)]
MAT_PARTS = [(0, 14), (14, 1), (15, 14)]
# (name, left, top, width, height, columns, rows, face, shade, frame, strip) of each face, in frame
# order; columns and rows are the nine parts' (start, size) from the face's corner. A face of None is the
# mat: clear in the middle, where the picture it frames shows.
FACES = [
    # A light card: warm paper under a brown frame.
    ("card", 0, 76, 25, 25, PARTS, PARTS, (252, 246, 232), (228, 212, 184), (170, 124, 76), None),
    # A dark board under a darker title strip, with a gold frame and a gold line under the strip.
    ("board", 31, 76, 25, 57, PARTS, [(0, 44), (44, 1), (45, 12)], (74, 70, 118), (56, 52, 92), (214, 178, 100),
     (50, 46, 84)),
    # The mat round a picture: the card's paper and frame, a thin line where the picture starts.
    ("mat", 0, 105, 29, 29, MAT_PARTS, MAT_PARTS, None, (228, 212, 184), (170, 124, 76), None),
    # A boss's card on the pet map: sky under the card's brown frame, the boss standing on it.
    ("boss", 60, 76, 25, 25, PARTS, PARTS, (224, 238, 250), (178, 204, 230), (150, 110, 62), None),
]
FACE_NAMES = [face[0] for face in FACES]
# (name, left, top, width, height, where the path leaves the bottom edge and meets the top edge, in pixels
# from the left) of each picture, in frame order after the faces: the pet map's road pieces, as large as
# the map shows them, a sandy path from a boss's card up to the next boss's on the other side (rising to
# the left, then to the right), its ends under the cards.
PICTURES = [("pet_road_left", 0, 138, 80, 150, 80, 0), ("pet_road_right", 0, 292, 80, 150, 0, 80)]
# The road up to the first boss, which no boss's card stands under: the left piece rising to the card,
# bending below its first START_SPLIT rows to run straight down (its middle START_X from the left) to the
# map's foot, START_H below the card's edge, so that the road comes onto the map from the ground beyond
# it. Its frame is the left piece's first rows, then the bend (START_BEND_H rows, at START_BEND on the
# sheet), then the straight road's tile (START_TILE: left, top, width, height on the sheet; two of its
# dashes long, so that tiles laid one under the other meet without a seam) down to the foot, the last one
# cut short.
START_H = 290
START_SPLIT = 106
START_BEND_H = 44
START_BEND = (0, 446)
START_X = 64
START_TILE = (0, 38, 32, 2 * sum(ROAD_DASHES))
# (name, left, top, passed) of the floors under a boss's card on the pet map, 160 x 40 as the map shows
# them, in frame order after the pictures: a soft glow of light on the ground, and a boss passed in the
# round its golden glow with three stars. Each lies on the sheet as its left and right halves one above
# the other (the sheet has no room for it whole), and its frame draws them side by side.
FLOOR_W = 160
FLOOR_H = 40
FLOORS = [("pet_floor", 0, 494, False), ("pet_floor_passed", 0, 582, True)]
# The pet map's ground under its MAP_W x MAP_H: a tile of meadow (left, top, width, height on the sheet),
# seamless across its edges, which its frame lays 1:1 in rows of tiles, each row shifted along by the next
# of GROUND_SHIFTS, so that the tile's repeat does not line up from row to row. A shifted row starts and
# ends with pieces of the tile, images of their own after the whole tile's.
GROUND = (0, 0, 128, 34)
MAP_W = 640
MAP_H = 5100
GROUND_SHIFTS = (0, 43, 85)
GROUND_COLOUR = (140, 191, 140)

# The level result's grounds under its whole page, PAGE_H high, in frame order after the first road: the
# controls' raised face (spritegen's) under a level's result and their pressed face under the weekly
# contest's, as the page showed them stretched over it, tinted its pale gold (PAGE_TINT) over a fill of
# that gold, drawn at the page's height, down which their light from above runs. (name, left, top, pressed)
# of each on the sheet, GROUND_FACE_W wide: the face's corners and one texel between them (its sides are
# straight along the page), its corner rows and its middle at their pixel size; opaque, so that nothing is
# blended under it nor filled under its corners.
PAGE_H = 960
PAGE_TINT = (255, 247, 229)
FACE_RADIUS = 8
FACE_CORNER = 10
GROUND_FACE_W = 2 * FACE_CORNER + 1
RESULT_GROUNDS = [("result_ground", 86, 38, False), ("result_ground_weekly", 107, 38, True)]
GROUND_COLUMNS = [(0, FACE_CORNER), (FACE_CORNER, 1), (FACE_CORNER + 1, FACE_CORNER)]
GROUND_ROWS = [(0, FACE_CORNER), (FACE_CORNER, PAGE_H - 2 * FACE_CORNER), (PAGE_H - FACE_CORNER, FACE_CORNER)]

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1886
FRAMES_GUID = 2886


def draw_face(ctx, left, top, width, height, face, shade, frame, strip, radius=None, shade_width=SHADE_WIDTH,
              mat=MAT, paper=None):
    """A face of the family at (left, top): its rounding (radius), the shade's width and, on a mat (face None),
    the mat's width and its paper are the notice panels' unless a smaller face is drawn."""
    inset = FRAME_WIDTH / 2
    if radius is None:
        radius = RADIUS if face is not None else MAT_RADIUS

    def outline(k):
        artkit.rounded_rect(k, left + inset, top + inset, width - 2 * inset, height - 2 * inset, radius)

    def opening(k):
        artkit.rounded_rect(k, left + mat, top + mat, width - 2 * mat, height - 2 * mat, 2)

    if face is None:
        # The mat: paper between the outline and the opening, then the line round the opening.
        ctx.save()
        ctx.set_fill_rule(artkit.cairo.FILL_RULE_EVEN_ODD)
        outline(ctx)
        opening(ctx)
        artkit.rgb(ctx, paper if paper is not None else FACES[0][7])
        ctx.fill()
        ctx.restore()
    else:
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
    # face darkens softly towards the frame (on the mat, within the mat only).
    ctx.save()
    outline(ctx)
    ctx.clip()
    if face is None:
        ctx.set_fill_rule(artkit.cairo.FILL_RULE_EVEN_ODD)
        outline(ctx)
        opening(ctx)
        ctx.clip()
    for step in range(shade_width, 0, -1):
        outline(ctx)
        artkit.stroke_path(ctx, shade, 2 * step, 0.22)
    ctx.restore()
    if strip is not None:
        ctx.move_to(left + FRAME_WIDTH, top + STRIP_H + 0.5)
        ctx.line_to(left + width - FRAME_WIDTH, top + STRIP_H + 0.5)
        artkit.stroke_path(ctx, frame, 1.0)
    if face is None:
        opening(ctx)
        artkit.stroke_path(ctx, frame, 1.0)
    outline(ctx)
    artkit.stroke_path(ctx, frame, FRAME_WIDTH)


def draw_result_ground(ctx, left, top, pressed):
    """A result ground at (left, top): the face stretched to the page's height, then multiplied by the tint,
    which its rounded corners leave showing, as the page's fill did under it."""
    ctx.save()
    ctx.rectangle(left, top, GROUND_FACE_W, PAGE_H)
    ctx.clip()
    artkit.stretched_face(ctx, left, top, GROUND_FACE_W, PAGE_H, CONTROL_DOWN if pressed else CONTROL_UP,
                          FACE_RADIUS, CONTROL_RIM, pressed, corner=FACE_CORNER)
    ctx.set_operator(artkit.cairo.OPERATOR_MULTIPLY)
    artkit.rgb(ctx, PAGE_TINT)
    ctx.paint()
    ctx.restore()


def draw_road(ctx, left, top, width, height, bottom, up):
    """The level map's road from bottom on the box's bottom edge to up on its top edge, running past the
    box so that its ends are cut square by the box's edges."""
    ctx.save()
    ctx.rectangle(left, top, width, height)
    ctx.clip()
    dx = up - bottom
    road(ctx, left + bottom - dx * 0.2, top + height * 1.2, left + up + dx * 0.2, top - height * 0.2)
    ctx.restore()


def road_start_path(ctx):
    """The first road's path in its box, from the top, where the left piece's road runs on past the box's
    edge, down the left piece's line to its split, then bending to run straight down past the box's foot;
    and the offset into the dashes' pattern at which the left piece's dashes (counted from its road's
    bottom end) stand at the path's start."""
    width, height = PICTURES[0][3:5]
    # The left piece's road, as draw_road runs it: from (x0, y0) below the box up to (x1, y1) above it.
    x0, y0, x1, y1 = width * 1.2, height * 1.2, -width * 0.2, -height * 0.2
    length = math.hypot(x0 - x1, y0 - y1)
    ux, uy = (x0 - x1) / length, (y0 - y1) / length
    split = x1 + ux * (START_SPLIT - y1) / uy
    bend = START_BEND_H * 0.4
    ctx.move_to(x1, y1)
    ctx.line_to(split, START_SPLIT)
    ctx.curve_to(split + ux * bend, START_SPLIT + uy * bend, START_X, START_SPLIT + START_BEND_H - bend, START_X,
                 START_SPLIT + START_BEND_H)
    ctx.line_to(START_X, START_H + height * 0.2)
    return (ROAD_DASHES[0] - length) % sum(ROAD_DASHES)


def draw_road_start(ctx):
    """The first road's bend and its straight tile, each at its place on the sheet."""
    left, top, width, height = START_TILE
    for place_x, place_y, w, h, from_x, from_y in ((*START_BEND, PICTURES[0][3], START_BEND_H, 0, START_SPLIT),
                                                   (left, top, width, height, START_X - width / 2,
                                                    START_SPLIT + START_BEND_H)):
        ctx.save()
        ctx.rectangle(place_x, place_y, w, h)
        ctx.clip()
        ctx.translate(place_x - from_x, place_y - from_y)
        road_along(ctx, road_start_path(ctx))
        ctx.restore()


def draw_floor(ctx, left, top, passed):
    """A boss's floor, FLOOR_W x FLOOR_H from (left, top): an ellipse of light fading to its rim, golden
    with three stars across it once the boss was passed."""
    ctx.save()
    ctx.translate(left + FLOOR_W / 2, top + FLOOR_H / 2)
    ctx.scale(1, FLOOR_H / FLOOR_W)
    artkit.glow_disc(ctx, 0, 0, FLOOR_W / 2 - 1, (1, 0.86, 0.35) if passed else (1, 0.94, 0.59), 1, 0.15)
    ctx.restore()
    if passed:
        # Below the card, which covers the floor's top.
        for dx, dy in ((-44, 6), (0, 9), (44, 6)):
            artkit.gold_star(ctx, left + FLOOR_W / 2 + dx, top + FLOOR_H / 2 + dy, 8)


def draw_ground(ctx, left, top, width, height):
    """The meadow tile: the map's green with short blades of grass a little darker and lighter and a few
    small flowers, each drawn again one tile over on every side and clipped to the tile, so that the
    tiles meet without a seam."""
    rng = random.Random(7)
    blades = [(rng.uniform(0, width), rng.uniform(0, height), rng.uniform(-0.5, 0.5), rng.uniform(3, 6),
               rng.choice(((122, 174, 120), (158, 206, 152)))) for _ in range(70)]
    flowers = [(rng.uniform(0, width), rng.uniform(0, height), rng.choice(((250, 250, 240), (250, 226, 120))))
               for _ in range(5)]
    ctx.save()
    ctx.rectangle(left, top, width, height)
    ctx.clip()
    artkit.rgb(ctx, GROUND_COLOUR)
    ctx.paint()
    for dx in (-width, 0, width):
        for dy in (-height, 0, height):
            for x, y, lean, tall, colour in blades:
                ctx.move_to(left + x + dx, top + y + dy)
                ctx.line_to(left + x + dx + lean * tall, top + y + dy - tall)
                artkit.stroke_path(ctx, colour, 1.2)
            for x, y, colour in flowers:
                artkit.disc(ctx, left + x + dx, top + y + dy, 1.4)
                artkit.rgb(ctx, colour)
                ctx.fill()
    ctx.restore()


def ground_rows():
    """Each row of the ground's tiles as [(x, piece start, piece width)], from the map's top; a piece
    of the whole tile's width is the tile."""
    tile, rows = GROUND[2], []
    for row in range(MAP_H // GROUND[3]):
        shift = GROUND_SHIFTS[row % len(GROUND_SHIFTS)]
        pieces = [(0, tile - shift, shift)] if shift else []
        x = shift
        while x + tile <= MAP_W:
            pieces.append((x, 0, tile))
            x += tile
        if x < MAP_W:
            pieces.append((x, 0, MAP_W - x))
        rows.append(pieces)
    return rows


def ground_pieces():
    """(start, width) of the ground's images: the whole tile first, then the pieces the rows use."""
    pieces = [(0, GROUND[2])]
    for row in ground_rows():
        pieces += [(start, width) for _, start, width in row if (start, width) not in pieces]
    return pieces


def sheet():
    surface, ctx = artkit.canvas(SHEET_W, SHEET_H)
    for _, left, top, width, height, _, _, face, shade, frame, strip in FACES:
        draw_face(ctx, left, top, width, height, face, shade, frame, strip)
    for _, left, top, width, height, bottom, up in PICTURES:
        draw_road(ctx, left, top, width, height, bottom, up)
    half = FLOOR_W // 2
    for _, left, top, passed in FLOORS:
        # The whole floor drawn twice, each time clipped to one half's place: the left half beside
        # the right one's top.
        for k in range(2):
            ctx.save()
            ctx.rectangle(left, top + k * (FLOOR_H + 4), half, FLOOR_H)
            ctx.clip()
            draw_floor(ctx, left - k * half, top + k * (FLOOR_H + 4), passed)
            ctx.restore()
    draw_road_start(ctx)
    draw_ground(ctx, *GROUND)
    for _, left, top, pressed in RESULT_GROUNDS:
        draw_result_ground(ctx, left, top, pressed)
    return surface


def images():
    listed = []
    for name, left, top, width, height, columns, rows, *_ in FACES:
        if columns[-1][0] + columns[-1][1] != width or rows[-1][0] + rows[-1][1] != height:
            raise ValueError(f"{name}: its parts do not cover its {width} x {height}")
        listed += [(f"{name}{n}", left + x, top + y, w, h)
                   for n, ((y, h), (x, w)) in enumerate((row, column) for row in rows for column in columns)]
    listed += [picture[:5] for picture in PICTURES]
    half = FLOOR_W // 2
    for name, left, top, _ in FLOORS:
        listed += [(f"{name}_{side}", left, top + k * (FLOOR_H + 4), half, FLOOR_H)
                   for k, side in enumerate(("left", "right"))]
    left, top, _, height = GROUND
    listed += [(f"pet_ground_{start}_{width}", left + start, top, width, height) for start, width in ground_pieces()]
    listed += road_start_images()
    for name, left, top, _ in RESULT_GROUNDS:
        parts = [(row, column) for row in GROUND_ROWS for column in GROUND_COLUMNS]
        listed += [(f"{name}{n}", left + x, top + y, w, h, False) for n, ((y, h), (x, w)) in enumerate(parts)]
    return listed


def road_start_images():
    """The first road's images: the left piece's first rows, the bend, the straight tile and the tile cut
    to the rows left at the foot."""
    _, left, top, width, _, _, _ = PICTURES[0]
    tile_left, tile_top, tile_w, tile_h = START_TILE
    return [("pet_road_start_top", left, top, width, START_SPLIT),
            ("pet_road_start_bend", *START_BEND, width, START_BEND_H),
            ("pet_road_start_tile", *START_TILE),
            ("pet_road_start_foot", tile_left, tile_top, tile_w, road_start_foot())]


def road_start_foot():
    """The rows of the straight road below its last whole tile."""
    return (START_H - START_SPLIT - START_BEND_H) % START_TILE[3]


def placed_frame(index, name, refs):
    """The lines of frame index, images of the sheet each drawn 1:1 at its place: refs of (image, x, y)."""
    lines = [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>']
    for image, x, y in refs:
        lines += [f'            <ImageRef Resfile="{IMAGE_GUID}" Imageid="{image}">',
                  '                <LocalScale>1.0000,1.0000,1</LocalScale>',
                  f'                <LocalTrans>{x:.1f},{y:.1f},0</LocalTrans>', '            </ImageRef>']
    return lines + ['        </ImageRefList>', '    </Frame>']


def frame_file():
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for index, name in enumerate(FACE_NAMES):
        lines += nine_part_frame(index, name, IMAGE_GUID, 9 * index)
    for n, (name, *_) in enumerate(PICTURES):
        lines += image_frame(len(FACES) + n, name, IMAGE_GUID, 9 * len(FACES) + n)
    frame, image = len(FACES) + len(PICTURES), 9 * len(FACES) + len(PICTURES)
    for n, (name, *_) in enumerate(FLOORS):
        lines += placed_frame(frame + n, name, [(image + 2 * n + k, k * FLOOR_W / 2, 0) for k in range(2)])
    image += 2 * len(FLOORS)
    pieces = {piece: image + n for n, piece in enumerate(ground_pieces())}
    lines += placed_frame(frame + len(FLOORS), "pet_ground",
                          [(pieces[(start, width)], x, row * GROUND[3])
                           for row, tiles in enumerate(ground_rows()) for x, start, width in tiles])
    image += len(pieces)
    straight_top = START_SPLIT + START_BEND_H
    tiles = (START_H - straight_top) // START_TILE[3]
    tile_x = START_X - START_TILE[2] / 2
    lines += placed_frame(frame + len(FLOORS) + 1, "pet_road_start",
                          [(image, 0, 0), (image + 1, 0, START_SPLIT)] +
                          [(image + 2, tile_x, straight_top + k * START_TILE[3]) for k in range(tiles)] +
                          ([(image + 3, tile_x, straight_top + tiles * START_TILE[3])] if road_start_foot() else []))
    frame, image = frame + len(FLOORS) + 2, image + len(road_start_images())
    for n, (name, *_) in enumerate(RESULT_GROUNDS):
        lines += nine_part_frame(frame + n, name, IMAGE_GUID, image + 9 * n)
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_sheet(args.resources, "notice_panels", "NoticePanels", SHEET_W, SHEET_H, sheet(), images(), frame_file())


if __name__ == "__main__":
    main()
