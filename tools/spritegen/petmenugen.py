#!/usr/bin/env python3
"""Makes the pet menus' sample art, drawn with cairo, one sprite file per picture family.

Writes under the resources folder:
- UI/Image/Menu/pet_menu.pzd: a 512 x 512 sheet of pictures each drawn at its own size (PLACES): the
  eight pets (cells 0 to 7, a round pet with ears and a face in eight colours) and the pets' silhouette
  (9, a pet's shape in dark slate with a question mark), 128 x 128, twice the size of their frames,
  which the pages and the pet animations show up to two and a half times as large; the summon page's
  egg (160 x 180: a cream egg with a zigzag band and spots) and the egg's top and bottom halves, broken
  along a jagged crack (160 x 100 each); the shield (14), 100 x 100, the size the pet overview shows
  it, and again at the 50 x 50 of the lobby's item panel (image 19); and the 64 x 64 cells shown 1:1 by their frames: 8 a soft shadow ellipse on the ground, 10 a
  star, 11 a skill badge, 12 a text bar, 13 a fruit, 15 a glow ring.
- UI/Image/Menu/PetMenu.xml: the image file of that sheet, image n cell n, then the egg (image 16) and
  its top and bottom halves (17, 18), which the egg break throws apart, then the lobby's shield (19).
- UI/Sprite/Menu/PET01.zoSprite (pets "Pet_<n>_Normal_Frame" and their shadow pictures
  "Pet_<n>_Shadow_Frame", the pet's silhouette), with the egg "Pet_Egg_Frame",
  its halves "Pet_EggTop_Frame" and "Pet_EggBottom_Frame", the ground shadow "Pet_Ground_Frame" and the
  first pet at its picture's 128 pixels "Pet_1_Lobby_Frame" (the lobby's background's) last,
  pet07.zoSprite (heads "Pet_<n>_Block_Frame", the pet's face), PET.zoSprite (ratings "xing<n>" of n
  stars, from the theme art), PET06.zoSprite (skill icons "skillicon2_<n>", those of the skills the
  icon table draws its icons of the theme art, and draw texts
  "10chouText_<n>"), fruit.zoSprite (bullets "Bullet_<n>_Normal_Frame") and shield.zoSprite (shields
  "Dun_<n>_0"; LobbyShield.zoSprite the same names at the lobby's 50 pixels), for a few numbers each; every frame centred on its origin, a pet's 64 design units
  large (its picture reduced by half, filtered smoothly) but the lobby's, every other one showing its
  picture 1:1.
- UI/Image/Menu/pet_pages.pzd, PetPages.xml and UI/Sprite/Menu/PetPages.zoSprite: the pet pages' pictures
  each drawn at the size a page shows it (the ratings of one to five stars at each size, the overview's
  clouds), one frame a picture, 1:1.
- UI/Action/Menu/UIMenu_effect3.zoAction: the synthesis page's absorb and level-up effects and the summon
  page's egg break, each a glow ring that grows and fades, played once (the egg break's halves part and
  fade over it); the pet birth (a ring with the
  pet in layer 2 and its stars in layer 3, which the summon page sets); the pet avatars whose pet layer
  the pages set (layer 0 alone: the synthesis host and its flying copies; layer 1 over a ring: the
  detail pop-up and the new pet's card); the synthesis page's combine effect (played once), the
  flying pets' trail, the result pages' pets standing over their ground shadow (layer 1), the summon
  page's resting egg, bobbing, and the overview's lead pet, its layer 0 breathing at its picture's size
  (looped).
"""

import argparse
import math
import os

from puzzlegen import actor_file, cell_sheet, image_file, image_frame, rect_image_file, write_menu_sheet, write_text
from spritegen import artkit, painter, write_pzd
import themegen  # noqa: E402

CELL = 32
COLUMNS = 8
ROWS = 2

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1044
PET_GUID = 2044
STAR_GUID = 2046

PET_COLOURS = [(230, 90, 80), (90, 190, 100), (80, 120, 230), (240, 200, 60), (190, 100, 220),
               (240, 150, 60), (70, 200, 200), (220, 220, 220)]
SHADOW, SILHOUETTE, STAR, SKILL, TEXT, FRUIT, SHIELD, GLOW = range(8, 16)
BIG = range(10)  # the pets and the silhouette, drawn twice their frames' size
# The painters draw in a CELL x CELL box, scaled to each cell's place: (x, y, w, h) on the sheet.
PET_DRAWN = 128
PET_SHOWN = 64
PLACES = {n: (PET_DRAWN * (n % 4), PET_DRAWN * (n // 4), PET_DRAWN, PET_DRAWN) for n in range(8)}
PLACES[SILHOUETTE] = (0, 256, PET_DRAWN, PET_DRAWN)
PLACES[SHIELD] = (0, 384, 100, 100)
# The shield again at the 50 pixels of the lobby's item panel, beside the glow ring: image 19, after the
# egg's, drawn by the shield's cell.
SHIELD_SMALL = 19
PLACES[SHIELD_SMALL] = (233, 446, 50, 50)
DRAWN_AS = {SHIELD_SMALL: SHIELD}
PLACES.update({SHADOW: (448, 256, 64, 64), STAR: (448, 320, 64, 64), SKILL: (448, 384, 64, 64),
               TEXT: (448, 448, 64, 64), FRUIT: (100, 436, 64, 64), GLOW: (164, 436, 64, 64)})
# The egg and its halves beside it: (image id, x, y, w, h). The top half is the egg's rows 0 to 100,
# the bottom half its rows 80 to 180, each cut at the crack.
EGG = (16, 128, 256, 160, 180)
EGG_HALVES = [(17, 288, 256, 160, 100), (18, 288, 356, 160, 100)]
HALF_FROM = (0, 80)
CRACK_Y = 90
SHEET_W = 512
SHEET_H = 512

PETS = range(1, 25)
STARS = range(1, 6)
SKILLS = range(1, 9)
FRUITS = range(1, 11)
SHIELDS = range(1, 6)


def pet(ctx, colour, cx, cy, r):
    """A round pet: a shaded body with two ears, eyes and a smile."""
    for side in (-1, 1):
        artkit.shaded(ctx, lambda c, s=side: artkit.polygon(c, cx + s * r * 0.55, cy - r * 0.7, r * 0.42, 3),
                      artkit.darker(colour, 0.1), cx + side * r * 0.55, cy - r * 0.7, r * 0.42, gloss=False)
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy + r * 0.05, r * 0.9), colour, cx, cy, r)
    for side in (-1, 1):
        artkit.disc(ctx, cx + side * r * 0.32, cy - r * 0.05, r * 0.17)
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
        artkit.disc(ctx, cx + side * r * 0.3, cy - r * 0.02, r * 0.09)
        artkit.rgb(ctx, (40, 30, 30))
        ctx.fill()
    ctx.arc(cx, cy + r * 0.2, r * 0.3, math.pi * 0.2, math.pi * 0.8)
    artkit.stroke_path(ctx, artkit.darker(colour, 0.6), max(1.0, r * 0.1))


def silhouette(ctx, cx, cy, r):
    """A pet's shape, as pet draws it, in flat dark slate with a light question mark: a pet not yet met."""
    def shape():
        for side in (-1, 1):
            artkit.polygon(ctx, cx + side * r * 0.55, cy - r * 0.7, r * 0.42, 3)
        artkit.disc(ctx, cx, cy + r * 0.05, r * 0.9)
    # The outline stroked twice as wide under the fill, so that only its outer half shows round the
    # whole shape and none where the ears meet the head.
    shape()
    artkit.stroke_path(ctx, (44, 48, 64), max(2.0, r * 0.16))
    shape()
    ctx.set_fill_rule(artkit.cairo.FILL_RULE_WINDING)
    artkit.rgb(ctx, (72, 78, 102))
    ctx.fill()
    artkit.text(ctx, "?", cx, cy + r * 0.08, r * 0.95, (170, 176, 200))


@painter
def drawn_cell(ctx, cell):
    """Cell cell of the pet menus' sheet, drawn in a CELL x CELL box at the origin."""
    c, r = CELL / 2, CELL / 2 - 1.5
    if cell < 8:
        pet(ctx, PET_COLOURS[cell], c, c + 1.5, r - 1.5)
    elif cell == SILHOUETTE:
        silhouette(ctx, c, c + 1.5, r - 1.5)
    elif cell == SHADOW:
        ctx.save()
        ctx.translate(c, c)
        ctx.scale(14, 6)
        artkit.disc(ctx, 0, 0, 1)
        ctx.restore()
        shade = artkit.cairo.RadialGradient(c, c, 0, c, c, 14)
        shade.add_color_stop_rgba(0, 0.08, 0.08, 0.08, 0.55)
        shade.add_color_stop_rgba(1, 0.08, 0.08, 0.08, 0.1)
        ctx.set_source(shade)
        ctx.fill()
    elif cell == STAR:
        artkit.gold_star(ctx, c, c, r)
    elif cell == SKILL:
        artkit.shaded(ctx, lambda k: artkit.polygon(k, c, c, r, 6, 0), (120, 80, 200), c, c, r, gloss=False)
        artkit.tool_sign(ctx, c, c, r * 0.8, "wand")
    elif cell == TEXT:
        artkit.rounded_rect(ctx, 2, 12, CELL - 4, 8, 4)
        artkit.rgb(ctx, (255, 255, 255))
        ctx.fill()
    elif cell == FRUIT:
        artkit.shaded(ctx, lambda k: artkit.heart(k, c, c + 2, r * 0.8), (220, 50, 60), c, c + 2, r * 0.8)
        ctx.move_to(c, c - r * 0.45)
        ctx.curve_to(c + 1, c - r * 0.8, c + 4, c - r * 0.95, c + 6, c - r)
        artkit.stroke_path(ctx, (60, 140, 60), 2)
    elif cell == SHIELD:
        def shield(k):
            k.move_to(c - 12, c - 13)
            k.line_to(c + 12, c - 13)
            k.line_to(c + 12, c + 2)
            k.curve_to(c + 12, c + 9, c + 5, c + 13, c, c + 15)
            k.curve_to(c - 5, c + 13, c - 12, c + 9, c - 12, c + 2)
            k.close_path()
        artkit.shaded(ctx, shield, (150, 160, 185), c, c, r, gloss=False)
        artkit.star(ctx, c, c - 1, 6, 0.5)
        artkit.rgb(ctx, (250, 250, 255))
        ctx.fill()
    elif cell == GLOW:
        artkit.disc(ctx, c, c, 12)
        artkit.stroke_path(ctx, (255, 240, 150), 4, 0.9)
        artkit.disc(ctx, c, c, 12)
        artkit.stroke_path(ctx, (255, 255, 230), 1.5)
    else:
        return False
    return True


def draw_egg(ctx, x, y, w, h):
    """A big cream egg, lit from the upper left, with a zigzag band and a few coloured spots."""
    cx, cy, rx, ry = x + w / 2, y + h * 0.52, w * 0.4, h * 0.46

    def shape(c):
        # Narrower at the top than at the bottom.
        c.move_to(cx, cy - ry)
        c.curve_to(cx + rx * 0.75, cy - ry, cx + rx, cy - ry * 0.1, cx + rx, cy + ry * 0.3)
        c.curve_to(cx + rx, cy + ry * 0.8, cx + rx * 0.55, cy + ry, cx, cy + ry)
        c.curve_to(cx - rx * 0.55, cy + ry, cx - rx, cy + ry * 0.8, cx - rx, cy + ry * 0.3)
        c.curve_to(cx - rx, cy - ry * 0.1, cx - rx * 0.75, cy - ry, cx, cy - ry)
        c.close_path()
    shell = (252, 238, 200)
    artkit.shaded(ctx, shape, shell, cx, cy, ry, outline=False, gloss=False)
    ctx.save()
    shape(ctx)
    ctx.clip()
    band_y = cy + ry * 0.12
    ctx.move_to(cx - rx * 1.1, band_y)
    for k in range(9):
        ctx.line_to(cx - rx + rx * 2 * (k + 0.5) / 9, band_y + (-1 if k % 2 else 1) * ry * 0.08)
    ctx.line_to(cx + rx * 1.1, band_y)
    artkit.stroke_path(ctx, (110, 170, 210), ry * 0.09)
    for (dx, dy, k, colour) in ((-0.5, -0.1, 0.12, (240, 140, 120)), (0.35, -0.55, 0.1, (130, 200, 140)),
                                (0.5, 0.5, 0.12, (240, 140, 120)), (-0.3, 0.6, 0.1, (130, 200, 140)),
                                (0.05, -0.2, 0.08, (250, 200, 90))):
        artkit.disc(ctx, cx + rx * dx, cy + ry * dy, ry * k)
        artkit.rgb(ctx, colour)
        ctx.fill()
    ctx.restore()
    shape(ctx)
    artkit.stroke_path(ctx, artkit.darker(shell, 0.4), 2.5)
    ctx.save()
    ctx.translate(cx - rx * 0.4, cy - ry * 0.55)
    ctx.rotate(-0.5)
    ctx.scale(rx * 0.22, ry * 0.14)
    artkit.disc(ctx, 0, 0, 1)
    ctx.restore()
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()


def sheet():
    surface, ctx = artkit.canvas(SHEET_W, SHEET_H)
    for image, (x, y, w, h) in PLACES.items():
        cell = DRAWN_AS.get(image, image)
        artkit.draw_in_box(ctx, x, y, w, h, CELL, lambda c, cell=cell: drawn_cell(c, cell))
    draw_egg(ctx, *EGG[1:])
    for (_, x, y, w, h), start, below in zip(EGG_HALVES, HALF_FROM, (False, True)):
        ctx.save()
        ctx.rectangle(x, y, w, h)
        ctx.clip()
        top = y - start  # where the whole egg's top lies for this half
        # The crack: a jagged line across the egg, the half's side of it kept.
        ctx.move_to(x, top + CRACK_Y)
        for k in range(1, 8):
            ctx.line_to(x + w * k / 8, top + CRACK_Y + (-7 if k % 2 else 7))
        ctx.line_to(x + w, top + CRACK_Y)
        ctx.line_to(x + w, top + (EGG[4] if below else 0))
        ctx.line_to(x, top + (EGG[4] if below else 0))
        ctx.close_path()
        ctx.clip()
        draw_egg(ctx, x, top, EGG[3], EGG[4])
        ctx.restore()
    return surface


def pet_image_file():
    """The sheet's image file: one image per cell, then the egg and its halves."""
    images = [(f"cell{n}", *PLACES[n]) for n in range(COLUMNS * ROWS)]
    images += [(name, x, y, w, h) for name, (_, x, y, w, h) in zip(("egg", "egg_top", "egg_bottom"),
                                                                   [EGG] + EGG_HALVES)]
    images.append(("shield_small", *PLACES[SHIELD_SMALL]))
    return rect_image_file("UI/Image/Menu/", "pet_menu", images)


def full_size_frame(index, name, image, w, h):
    """The lines of frame index, image (w x h) centred on its origin at one design unit a pixel."""
    return [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>',
            f'            <ImageRef Resfile="{IMAGE_GUID}" Imageid="{image}">',
            '                <LocalScale>1.0000,1.0000,1</LocalScale>',
            f'                <LocalTrans>{-w / 2:.1f},{-h / 2:.1f},0</LocalTrans>',
            '            </ImageRef>', '        </ImageRefList>', '    </Frame>']


def with_egg_frames(text, first):
    """The pet frame file's text with the egg's frame and its halves' appended from frame first, each
    centred on its origin at one design unit a pixel, then the pets' ground shadow (frame first + 3), then
    the first pet at its picture's full size (frame first + 4), as the lobby's background shows it."""
    lines = []
    for k, (name, (image, _, _, w, h)) in enumerate(zip(("Pet_Egg_Frame", "Pet_EggTop_Frame", "Pet_EggBottom_Frame"),
                                                         [EGG] + EGG_HALVES)):
        lines += full_size_frame(first + k, name, image, w, h)
    ground = pet_frame_file([("Pet_Ground_Frame", SHADOW)]).split("\n")
    lines += [line.replace('<Frame ID="0"', f'<Frame ID="{first + 3}"') for line in ground[2:-2]]
    lines += full_size_frame(first + 4, "Pet_1_Lobby_Frame", 0, PET_DRAWN, PET_DRAWN)
    return text.replace("</FrameList>", "\n".join(lines) + "\n</FrameList>")


def star_frame_file():
    """The ratings "xing<n>": n stars of the theme art's ratings (themegen.py), centred on the origin, so
    that a pet's stars look as every page's do."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for index, n in enumerate(STARS):
        name, _, _, w, h = themegen.IMAGES[1 + n]
        assert name == f"stars{n}"
        lines += [f'    <Frame ID="{index}" Name="xing{n}">', '        <ImageRefList>',
                  f'            <ImageRef Resfile="{themegen.IMAGE_GUID}" Imageid="{1 + n}">',
                  '                <LocalScale>1.0000,1.0000,1</LocalScale>',
                  f'                <LocalTrans>{-w / 2:.1f},{-h / 2:.1f},0</LocalTrans>',
                  '            </ImageRef>', '        </ImageRefList>', '    </Frame>']
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


def pet_frame_file(frames):
    """frames: list of (name, image id); each frame centred on its origin. A pet's frame (and the
    silhouette's) is PET_SHOWN design units large: its picture reduced, filtered smoothly, so that the
    pages and animations that show it larger still show it sharp; any other frame shows its picture 1:1."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for index, (name, image) in enumerate(frames):
        _, _, w, h = PLACES[image]
        scale = PET_SHOWN / w if image in BIG else 1
        lines += [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>',
                  f'            <ImageRef Resfile="{IMAGE_GUID}" Imageid="{image}">',
                  f'                <LocalScale>{scale:.4f},{scale:.4f},1</LocalScale>',
                  f'                <LocalTrans>{-w * scale / 2:.1f},{-h * scale / 2:.1f},0</LocalTrans>',
                  *([] if scale == 1 else ['                <Filter>1</Filter>']),
                  '            </ImageRef>', '        </ImageRefList>', '    </Frame>']
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


def pet06_frame_file(frames):
    """PET06's frames as pet_frame_file draws them, but a skill icon "skillicon2_<n>" of a skill the icon
    table draws (picture number n + 1) is that skill's icon of the theme art, 1:1 and centred on its
    origin, which the skill page's books animate."""
    lines = pet_frame_file(frames).split("\n")
    places = {image[0]: image[1:] for image in themegen.IMAGES}
    for index, (name, _cell) in enumerate(frames):
        n = int(name[len("skillicon2_"):]) if name.startswith("skillicon2_") else -1
        if not 0 <= n < len(themegen.SKILL_ARTS):
            continue
        image = f"kind_{themegen.SKILL_ARTS[n]}_{themegen.SKILL_ICON_SIZE}"
        _, _, w, h = places[image]
        # From the theme sheet the icon lies on: image k of its image file is the sheet's k-th.
        sheet = themegen.sheet_of(image)
        guid, image_id = themegen.SHEETS[sheet][4], [drawn[0] for drawn in themegen.sheet_images(sheet)].index(image)
        at = lines.index(f'    <Frame ID="{index}" Name="{name}">')
        lines[at + 2:at + 6] = [f'            <ImageRef Resfile="{guid}" Imageid="{image_id}">',
                                '                <LocalScale>1.0000,1.0000,1</LocalScale>',
                                f'                <LocalTrans>{-w / 2:.1f},{-h / 2:.1f},0</LocalTrans>',
                                '            </ImageRef>']
    return "\n".join(lines)


def effect_actors(names, frame):
    """One actor per name: a ring of the pet frame file that grows and fades, played once."""
    keys = [(0, 0.6, 1.0), (2, 1.2, 0.8), (4, 1.6, 0.0)]
    return actor_file([(name, frame, False, keys) for name in names], frames_guid=PET_GUID)


def layered_actor(index, name, loop, layers):
    """One actor of several layers, each (frame file guid, frame index, keys of (time, scale, alpha) or
    (time, scale, alpha, (x, y)) with the frame's place); the first layer leads."""
    lines = [f'    <Actor ID="{index}" Name="{name}">', f'        <Loop>{"True" if loop else "False"}</Loop>',
             '        <LayerList>']
    for n, (guid, frame, keys) in enumerate(layers):
        lines.append(f'            <Layer Name="Layer{n}" Lead="{"True" if n == 0 else "False"}">')
        for time, scale, alpha, *place in keys:
            lines += [f'                <FrameRef Resfile="{guid}" Frameid="{frame}">',
                      f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
                      f'                    <WorldScale>{scale},{scale},1</WorldScale>']
            if place:
                lines.append(f'                    <WorldTrans>{place[0][0]},{place[0][1]},0</WorldTrans>')
            lines += [f'                    <BColor R="1" G="1" B="1" A="{alpha}" />', '                </FrameRef>']
        lines.append('            </Layer>')
    lines += ['        </LayerList>', '    </Actor>']
    return lines


def standing_pet(shadow, x, y, scale):
    """The layers of a pet standing with its feet on (x, y) at scale, bobbing, over its ground shadow
    frame."""
    feet = [(0, 0.0), (8, 3.0), (16, 0.0)]
    return [(PET_GUID, shadow, [(0, scale, 0.7, (x, y - 6 * scale))]),
            (PET_GUID, 0, [(t, scale, 1.0, (x, y - (32 + up) * scale)) for t, up in feet])]


def menu_effects(glow, egg):
    """The effect file: the rings played once (0 to 4), the birth (5), the avatars (6, 7), the combine
    effect (8), the trail (9), the result pages' standing pets (10, 11), the resting egg (12) and the
    avatar at its picture's size (13). Actor numbers are the layouts' references: new ones go last."""
    ring = [(0, 0.6, 1.0), (2, 1.2, 0.8), (4, 1.6, 0.0)]
    steady = [(0, 3.2, 0.8), (8, 3.2, 0.8)]
    bob = [(0, 2.4, 1.0), (8, 2.5, 1.0), (16, 2.4, 1.0)]
    text = effect_actors(["pet_up00", "pet_upMAX", "petLVUP", "petLVMAX"], glow)
    lines = text.rstrip("\n").split("\n")[:-1]
    # The egg break, played from the middle of the resting egg (10 above its centre): the ring grows
    # while the egg's top half flies up and away and its bottom half sinks, both fading.
    lines += layered_actor(4, "egg_break", False, [
        (PET_GUID, glow, [(0, 0.6, 1.0), (3, 1.2, 0.8), (6, 1.6, 0.0)]),
        (PET_GUID, egg + 1, [(0, 1.0, 1.0, (0, -30)), (3, 1.0, 0.9, (-12, -70)), (6, 1.0, 0.0, (-30, -115))]),
        (PET_GUID, egg + 2, [(0, 1.0, 1.0, (0, 50)), (3, 1.0, 0.9, (4, 55)), (6, 1.0, 0.0, (8, 61))])])
    lines += layered_actor(5, "pet_birth", False, [(PET_GUID, glow, ring), (PET_GUID, glow, ring),
                                                   (PET_GUID, 0, [(0, 0.8, 0.0), (2, 2.0, 1.0), (6, 2.0, 1.0)]),
                                                   (STAR_GUID, 0, [(0, 0.4, 0.0), (2, 1.0, 1.0), (6, 1.0, 1.0)])])
    lines += layered_actor(6, "pet_avatar", True, [(PET_GUID, 0, bob)])
    lines += layered_actor(7, "pet_avatar_ring", True, [(PET_GUID, glow, steady), (PET_GUID, 0, bob)])
    lines += layered_actor(8, "pet_combine", False, [(PET_GUID, glow, [(0, 0.4, 1.0), (10, 1.4, 0.9), (20, 2.0, 0.0)])])
    lines += layered_actor(9, "pet_trail", True, [(PET_GUID, glow, [(0, 0.3, 0.9), (4, 0.6, 0.3), (8, 0.3, 0.9)])])
    # The result pages' pet (layer 1, which the pages set) standing over its shadow on the bottom of a
    # 160 x 240 (10) and a 160 x 160 (11) picture, placed by the leading shadow.
    shadow = egg + 3
    lines += layered_actor(10, "pet_stand_tall", True, standing_pet(shadow, 80, 220, 1.6))
    lines += layered_actor(11, "pet_stand_square", True, standing_pet(shadow, 80, 150, 1.58))
    # The egg bobbing in the middle of its 160 x 180 label.
    lines += layered_actor(12, "egg_rest", True, [(PET_GUID, egg, [(0, 1.0, 1.0, (80, 90)), (10, 1.0, 1.0, (80, 84)),
                                                                 (20, 1.0, 1.0, (80, 90))])])
    # The avatar breathing as 6 does, at rest at twice its frame's PET_SHOWN units: its picture at the
    # PET_DRAWN pixels it is drawn (the overview's lead pet, in its 120-pixel place).
    own = PET_DRAWN / PET_SHOWN
    lines += layered_actor(13, "pet_avatar_own_size", True,
                           [(PET_GUID, 0, [(t, round(scale * own / bob[0][1], 4), a) for t, scale, a in bob])])
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


def pet_frames():
    frames = [(f"Pet_{n}_Normal_Frame", (n - 1) % 8) for n in PETS]
    # A pet's shadow picture is its silhouette (the handbook's species not yet owned, the map's bosses
    # not yet reached).
    frames += [(f"Pet_{n}_Shadow_Frame", SILHOUETTE) for n in PETS]
    # The effects' ring, last so that the pet frames keep their order.
    frames.append(("Pet_Glow_Frame", GLOW))
    return frames


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    root = args.resources
    image = os.path.join(root, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "pet_menu", SHEET_W, SHEET_H, sheet())
    write_text(os.path.join(image, "PetMenu.xml"), pet_image_file())
    sprite = os.path.join(root, "UI", "Sprite", "Menu")
    frames = pet_frames()
    egg = len(frames)
    write_text(os.path.join(sprite, "PET01.zoSprite"), with_egg_frames(pet_frame_file(frames), egg))
    # A pet's head picture is its own face, so that a row shows which pet leads.
    write_text(os.path.join(sprite, "pet07.zoSprite"),
               pet_frame_file([(f"Pet_{n}_Block_Frame", (n - 1) % 8) for n in PETS]))
    write_text(os.path.join(sprite, "PET.zoSprite"), star_frame_file())
    skills = [(f"skillicon2_{n}", SKILL) for n in SKILLS] + [(f"10chouText_{n}", TEXT) for n in SKILLS]
    skills += skill_page_pet06_frames()
    write_text(os.path.join(sprite, "PET06.zoSprite"), pet06_frame_file(skills))
    write_text(os.path.join(sprite, "fruit.zoSprite"),
               pet_frame_file([(f"Bullet_{n}_Normal_Frame", FRUIT) for n in FRUITS]))
    # The shields by the same names twice: at the shield pages' 100 pixels and at the lobby's 50.
    for file, image in (("shield.zoSprite", SHIELD), ("LobbyShield.zoSprite", SHIELD_SMALL)):
        write_text(os.path.join(sprite, file), pet_frame_file([(f"Dun_{n}_0", image) for n in SHIELDS]))
    write_text(os.path.join(root, "UI", "Action", "Menu", "UIMenu_effect3.zoAction"),
               menu_effects(len(frames) - 1, egg))
    write_skill_page_art(root, skills)
    write_menu_sheet(root, "pet_pages", "PetPages", PET_PAGES_W, PET_PAGES_H, pet_pages_sheet(), pet_pages_images(),
                     pet_pages_frame_file())


# ---- The pet pages' pictures, each drawn at the size a page shows it ----
# Their own sheet (image file PET_PAGES_IMAGE_GUID) and frame file, which only the pet pages load: the
# ratings of one to five stars at each size a pet page shows a rating (frame 5 k + n - 1 the n stars of
# the k-th size of RATING_SIZES), drawn as the theme art draws its ratings, then the overview's clouds.

PET_PAGES_IMAGE_GUID = 1841
RATING_SIZES = [(100, 20), (100, 18), (120, 24), (140, 28), (200, 30)]
PAGE_CLOUDS = [(60, 24), (40, 18)]
PET_PAGES_W = 512
PET_PAGES_H = 256
# The texture's filtering would blend a neighbour into a picture's edge: the pictures keep this gap.
PET_PAGES_GAP = 4


def pet_pages_pictures():
    """(name, w, h) of the sheet's pictures, in frame order."""
    pictures = [(f"stars{n}_{w}x{h}", w, h) for w, h in RATING_SIZES for n in STARS]
    return pictures + [(f"cloud_{w}x{h}", w, h) for w, h in PAGE_CLOUDS]


def shelf_images(pictures, width, height, gap=PET_PAGES_GAP):
    """(name, x, y, w, h) of each of pictures ((name, w, h), in frame order) on a width x height sheet:
    laid on shelves left to right, the tallest first, gap pixels from one another and from the sheet's
    edges."""
    placed = {}
    x, y, shelf = gap, gap, 0
    for name, w, h in sorted(pictures, key=lambda picture: -picture[2]):
        if x + w + gap > width:
            x, y, shelf = gap, y + shelf + gap, 0
        placed[name] = (x, y, w, h)
        x, shelf = x + w + gap, max(shelf, h)
    if y + shelf + gap > height:
        raise ValueError(f"the pictures need {y + shelf + gap} rows, more than the sheet's {height}")
    return [(name, *placed[name]) for name, _, _ in pictures]


def pet_pages_images():
    return shelf_images(pet_pages_pictures(), PET_PAGES_W, PET_PAGES_H)


def pictures_sheet(images, width, height):
    """A width x height sheet of images ((name, x, y, w, h)): "stars<n>_..." a rating of n stars, drawn
    as the theme art draws its ratings, any other the theme art's picture "cloud"."""
    surface, ctx = artkit.canvas(width, height)
    for name, x, y, w, h in images:
        if name.startswith("stars"):
            themegen.draw_rating(ctx, int(name[len("stars"):name.index("_")]), x, y, w, h)
        else:
            themegen.draw_picture(ctx, "cloud", x, y, w, h)
    return surface


def pet_pages_sheet():
    return pictures_sheet(pet_pages_images(), PET_PAGES_W, PET_PAGES_H)


def pictures_frame_file(pictures, guid):
    """One frame a picture of pictures ((name, ...) in frame order) of the image file guid, drawn 1:1
    from its top-left corner."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for n, (name, *_size) in enumerate(pictures):
        lines += image_frame(n, name, guid, n)
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


def pet_pages_frame_file():
    return pictures_frame_file(pet_pages_pictures(), PET_PAGES_IMAGE_GUID)


# ---- The pet skill page: list, slot and detail pictures, the books, the lights and the shine ----
# Its own sheet (image file SKILL_PAGE_IMAGE_GUID), frame file (SKILL_PAGE_FRAMES_GUID) and actor
# file (SKILL_PAGE_ACTIONS_GUID). The books and lights take frames of PET06.zoSprite in single
# elements (layers): the books' text in 36 and icon in 38, the lights' text in 12.

SKILL_PAGE_IMAGE_GUID = 1840
SKILL_PAGE_FRAMES_GUID = 2840
SKILL_PAGE_ACTIONS_GUID = 3840
PET06_GUID = 2047
# The page's cells are drawn SKILL_PAGE_DRAWN pixels large, the size their frames show them: the
# list's 100-pixel cells, over the skills' icons of that size.
SKILL_PAGE_COLUMNS = 5
SKILL_PAGE_ROWS = 5
SKILL_PAGE_DRAWN = 100
# After sixteen cells left blank, where skills were once drawn as gems.
SK_RING, SK_EMPTY, SK_BOOK, SK_LIGHT, SK_SHINE, SK_BLANK, SK_SPARK = range(16, 23)
SKILL_ICONS = range(1, 9)
BOOK_TEXT_ELEMENT = 36
BOOK_ICON_ELEMENT = 38
LIGHT_TEXT_ELEMENT = 12


def skill_page_pet06_frames():
    """Number 0 of the skill icons and the draw texts: the books ask for icon number - 1."""
    return [("skillicon2_0", SKILL), ("10chouText_0", TEXT)]


@painter
def skill_page_cell(ctx, cell):
    """Cell cell of the skill page's sheet, drawn in a CELL x CELL box at the origin."""
    c = CELL / 2
    if cell == SK_RING:
        artkit.rounded_rect(ctx, 2, 2, CELL - 4, CELL - 4, 5)
        artkit.stroke_path(ctx, (255, 215, 60), 2.5)
    elif cell == SK_EMPTY:
        artkit.rounded_rect(ctx, 3, 3, CELL - 6, CELL - 6, 5)
        ctx.set_dash([3, 3])
        artkit.stroke_path(ctx, (150, 140, 170), 1.5)
        ctx.set_dash([])
    elif cell == SK_BOOK:
        artkit.rounded_rect(ctx, 2, 6, CELL - 4, 20, 2)
        artkit.rgb(ctx, (150, 90, 50))
        ctx.fill()
        artkit.rounded_rect(ctx, 3.5, 7.5, CELL - 7, 17, 1)
        artkit.rgb(ctx, (250, 240, 215))
        ctx.fill()
        ctx.move_to(c, 7)
        ctx.line_to(c, 25)
        artkit.stroke_path(ctx, (120, 70, 40), 1.5)
    elif cell == SK_LIGHT:
        glow = artkit.cairo.RadialGradient(c, c, 0, c, c, 15)
        glow.add_color_stop_rgba(0, 1, 0.96, 0.67, 1)
        glow.add_color_stop_rgba(1, 1, 0.96, 0.67, 0)
        for k in range(8):
            ctx.move_to(c, c)
            ctx.arc(c, c, 15, k * math.pi / 4 - 0.2, k * math.pi / 4 + 0.2)
            ctx.close_path()
        artkit.disc(ctx, c, c, 7)
        ctx.set_source(glow)
        ctx.fill()
    elif cell == SK_SHINE:
        ctx.move_to(0, 5)
        ctx.line_to(5, 0)
        ctx.line_to(CELL, CELL - 5)
        ctx.line_to(CELL - 5, CELL)
        ctx.close_path()
        ctx.set_source_rgba(1, 1, 1, 0.75)
        ctx.fill()
    elif cell == SK_SPARK:
        artkit.star(ctx, c, c, 10, 0.18, 4)
        artkit.rgb(ctx, (255, 255, 200))
        ctx.fill()
    return True


def skill_page_frames():
    """(name, [image ids drawn in order]): three list pictures per icon (normal, chosen, not learnt),
    then the empty cell, the book, the light, the shine, a blank and a sparkle. The skill itself is its
    icon of the icon table, which the page draws beneath these: a chosen skill's picture is the ring
    round it, the others are blank."""
    frames = []
    for n in SKILL_ICONS:
        frames += [(f"SkillCell_{n}_0", [SK_BLANK]), (f"SkillCell_{n}_1", [SK_RING]), (f"SkillCell_{n}_2", [SK_BLANK])]
    frames += [("SkillCell_Empty", [SK_EMPTY]), ("SkillBook", [SK_BOOK]), ("SkillLight", [SK_LIGHT]),
               ("SkillShine", [SK_SHINE]), ("SkillBlank", [SK_BLANK]), ("SkillSparkle", [SK_SPARK])]
    return frames


def skill_page_frame_file(frames):
    """Each frame's images centred on its origin, shown 1:1."""
    half = SKILL_PAGE_DRAWN / 2
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for index, (name, images) in enumerate(frames):
        lines += [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>']
        for image in images:
            lines += [f'            <ImageRef Resfile="{SKILL_PAGE_IMAGE_GUID}" Imageid="{image}">',
                      '                <LocalScale>1.0000,1.0000,1</LocalScale>',
                      f'                <LocalTrans>{-half:.1f},{-half:.1f},0</LocalTrans>',
                      '            </ImageRef>']
        lines += ['        </ImageRefList>', '    </Frame>']
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


def skill_layer(n, guid, frame, keys):
    """One layer: keys of (time, scale, alpha, (x, y))."""
    lines = [f'            <Layer Name="Layer{n}" Lead="{"True" if n == 0 else "False"}">']
    for time, scale, alpha, (x, y) in keys:
        lines += [f'                <FrameRef Resfile="{guid}" Frameid="{frame}">',
                  f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
                  f'                    <WorldScale>{scale},{scale},1</WorldScale>',
                  f'                    <WorldTrans>{x},{y},0</WorldTrans>',
                  f'                    <BColor R="1" G="1" B="1" A="{alpha}" />', '                </FrameRef>']
    lines.append('            </Layer>')
    return lines


def skill_actor(index, name, loop, count, layers):
    """An actor of count layers; layers maps a layer number to (guid, frame, keys); the others are
    blank, so that the pages can put frames into the numbered elements."""
    frame_names = [f[0] for f in skill_page_frames()]
    blank = frame_names.index("SkillBlank")
    lines = [f'    <Actor ID="{index}" Name="{name}">', f'        <Loop>{"True" if loop else "False"}</Loop>',
             '        <LayerList>']
    for n in range(count):
        guid, frame, keys = layers.get(n, (SKILL_PAGE_FRAMES_GUID, blank, [(0, 1.0, 0.0, (0, 0))]))
        lines += skill_layer(n, guid, frame, keys)
    lines += ['        </LayerList>', '    </Actor>']
    return lines


def skill_page_actions(pet06):
    """0 the first book (it waits for a tap, so it loops), 1 the second book (played once), 2 the
    level light, 3 to 5 the light icon's three strengths, 6 a cell's light, 7 the shine."""
    names = [f[0] for f in skill_page_frames()]
    book, light, shine, spark = (names.index(n) for n in ("SkillBook", "SkillLight", "SkillShine", "SkillSparkle"))
    text = pet06.index("10chouText_1")
    icon = pet06.index("skillicon2_1")
    f = SKILL_PAGE_FRAMES_GUID
    bob = [(0, 1.0, 1.0, (0, 0)), (6, 1.05, 1.0, (0, -4)), (12, 1.0, 1.0, (0, 0))]
    opening = [(0, 0.4, 0.0, (0, 0)), (4, 1.2, 1.0, (0, 0)), (12, 1.0, 1.0, (0, 0)), (18, 1.3, 0.0, (0, 0))]
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>']
    lines += skill_actor(0, "skill_book_wait", True, BOOK_ICON_ELEMENT + 1, {
        0: (f, book, [(0, 2.0, 1.0, (0, 0)), (6, 2.1, 1.0, (0, -4)), (12, 2.0, 1.0, (0, 0))]),
        1: (f, light, [(0, 2.6, 0.6, (0, 0)), (12, 2.6, 0.6, (0, 0))]),
        BOOK_TEXT_ELEMENT: (PET06_GUID, text, [(0, 1.5, 1.0, (0, 80)), (12, 1.5, 1.0, (0, 80))]),
        BOOK_ICON_ELEMENT: (PET06_GUID, icon, [(time, scale * 1.2, a, (x, y - 110)) for time, scale, a, (x, y) in bob]),
    })
    lines += skill_actor(1, "skill_book_open", False, BOOK_ICON_ELEMENT + 1, {
        0: (f, book, [(0, 2.0, 1.0, (0, 0)), (6, 2.4, 1.0, (0, 0)), (14, 2.4, 0.0, (0, 0))]),
        1: (f, light, [(0, 1.0, 0.0, (0, 0)), (6, 3.0, 1.0, (0, 0)), (14, 4.0, 0.0, (0, 0))]),
        BOOK_TEXT_ELEMENT: (PET06_GUID, text, [(0, 1.5, 1.0, (0, 80)), (14, 1.5, 0.0, (0, 80))]),
        BOOK_ICON_ELEMENT: (PET06_GUID, icon, [(0, 1.2, 1.0, (0, -110)), (8, 1.6, 1.0, (0, -200)),
                                               (14, 0.6, 0.0, (0, -300))]),
    })
    lines += skill_actor(2, "skill_level_light", False, LIGHT_TEXT_ELEMENT + 1, {
        0: (f, light, opening),
        LIGHT_TEXT_ELEMENT: (PET06_GUID, text, [(0, 1.0, 0.0, (0, 0)), (4, 1.4, 1.0, (0, -20)),
                                                (18, 1.4, 0.0, (0, -40))]),
    })
    for n, size in enumerate((1.0, 1.4, 1.9)):
        lines += skill_actor(3 + n, f"skill_light_icon{n + 1}", False, 2, {
            0: (f, light, [(0, 0.4 * size, 0.0, (0, 0)), (5, 1.4 * size, 1.0, (0, 0)), (16, 1.8 * size, 0.0, (0, 0))]),
            1: (f, spark, [(0, 0.5, 0.0, (0, 0)), (6, size, 1.0, (0, 0)), (16, 0.5, 0.0, (0, 0))]),
        })
    lines += skill_actor(6, "skill_cell_light", False, LIGHT_TEXT_ELEMENT + 1, {
        0: (f, light, opening),
        LIGHT_TEXT_ELEMENT: (PET06_GUID, text, [(0, 1.0, 0.0, (0, 0)), (4, 1.2, 1.0, (0, -40)),
                                                (18, 1.2, 0.0, (0, -60))]),
    })
    lines += skill_actor(7, "skill_shine", True, 1, {
        0: (f, shine, [(0, 1.0, 0.0, (-200, 0)), (10, 1.0, 0.8, (0, 0)), (20, 1.0, 0.0, (200, 0))]),
    })
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


def write_skill_page_art(root, pet06):
    """The skill page's sheet, frame file and actor file; pet06 lists PET06.zoSprite's frames."""
    image = os.path.join(root, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    drawn = SKILL_PAGE_DRAWN
    write_pzd(image, "pet_skill", drawn * SKILL_PAGE_COLUMNS, drawn * SKILL_PAGE_ROWS,
              cell_sheet(skill_page_cell, SKILL_PAGE_COLUMNS, SKILL_PAGE_ROWS, drawn=drawn))
    write_text(os.path.join(image, "PetSkillArt.xml"),
               image_file("UI/Image/Menu/", "pet_skill", SKILL_PAGE_COLUMNS, SKILL_PAGE_ROWS, cell=drawn))
    write_text(os.path.join(root, "UI", "Sprite", "Menu", "PetSkillArt.zoSprite"),
               skill_page_frame_file(skill_page_frames()))
    write_text(os.path.join(root, "UI", "Action", "Menu", "PetSkill.zoAction"),
               skill_page_actions([name for name, _ in pet06]))


if __name__ == "__main__":
    main()
