#!/usr/bin/env python3
"""Makes the weekly contest's art: the gift kinds, the rank medals, the filler rivals' faces, the
rank rows' backgrounds, the membership icons, the avatar frame and placeholders, the star box's
pictures, the opening and reveal of an opened box, and the invitation's share picture.

Writes under the resources folder:
- UI/Image/Menu/weekly_rank.pzd: a 640 x 256 sheet of 64 x 64 cells (10 columns, 4 rows):
  0 to 21 the gift frames (0 diamonds, 1 coins, 2 hearts, 3 to 18 items, 19 golden hearts, 20 stars,
  21 a plain gift box), 22 to 24 the gold, silver and bronze medals, 25 and 26 the filler rivals'
  faces, 27 and 28 the rank row's background (another player's, the player's own), 29 and 30 the two
  membership icons, 31 the avatar frame, 32 the guest's avatar, 33 the avatar placeholder, 34 the star
  box with nothing to open, 35 the box that can be opened, 36 the box with all taken, 37 the finished
  mark, 38 a sparkle, 39 a burst ring.
- UI/Image/Menu/WeeklyRank.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/WeeklyRank.zoSprite: one frame per cell, in cell order.
- UI/Image/Menu/weekly_rank2.pzd, WeeklyRank2.xml and UI/Sprite/Menu/WeeklyRank2.zoSprite: the pictures the
  contest's pages show at another size than a cell's, each drawn at the size it is shown (SIZED_PIECES): the
  medals at 160 for the medal's reveal, the membership icons at 40, the avatar's faces and frame at 90 and the
  star boxes at 80 for the contest's screen, and for the closed week's ranking the avatar placeholder at 80
  and the rank rows' avatar frames of a friend and a landlord (levelmodegen's) at 92, and the contest's rank
  rows' backgrounds at 580 x 106, the contest result's ribbon of the round's outcome at 160 x 60, the stage
  goals of the contest's target tip at 80, the rank lists' medals with a plain face for the place written
  on them at 64, and the mark of a player without a score this week at the 32 and 40 pixels of the closed
  week's ranking and the contest's rows. The path's level card loads the first sheet, not this one.
- UI/Image/Menu/medal_reveal.pzd, MedalReveal.xml and UI/Sprite/Menu/MedalReveal.zoSprite: the gold, silver and
  bronze medals at 160 once more (REVEAL_PIECES, frames 0 to 2), on a 512 x 256 sheet of their own for the
  weekly medal pop-up, which shows one of them and nothing else of the second sheet.
- UI/Action/Menu/WeeklyRank.zoAction: "open", the box shaking and bursting (played once: its end
  reveals the gifts), and "reveal", the burst ring and sparkle pulsing behind the gifts (looped).
- Icon/VeyGameWebIcon.png: the invitation's share picture, a 64 x 64 trophy.
"""

import argparse
import math
import os

import levelmodegen
import themegen
from medalgen import banner
from puzzlegen import CELL, frame_file, write_menu_art, write_menu_sheet, write_text
from spritegen import artkit, painter

COLUMNS = 10
ROWS = 4
# Each cell is shown twice as large as its painter's box, and drawn at that size.
FRAME_SCALE = 2

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1660
FRAMES_GUID = 2660
SIZED_IMAGE_GUID = 1661
SIZED_FRAMES_GUID = 2661
REVEAL_IMAGE_GUID = 1662
REVEAL_FRAMES_GUID = 2662

GIFTS = 22
MEDAL = 22
FILLER = 25
ROW_BG = 27
MEMBER = 29
AVATAR_FRAME = 31
GUEST = 32
PLACEHOLDER = 33
BOX_CLOSED, BOX_OPENABLE, BOX_TAKEN = 34, 35, 36
FINISHED = 37
SPARKLE = 38
BURST = 39

# The membership icons' crowns: a member's, a super member's.
MEMBER_CROWNS = [(90, 200, 120), (170, 100, 230)]
MEDAL_COLOURS = themegen.RANK_MEDAL_COLOURS  # the rank lists' medals, as the lobby's rows draw them
FILLER_COLOURS = [(235, 140, 80), (110, 140, 235)]
SHARE_SIZE = 64


def robot(ctx, colour, c):
    """A filler rival: a robot's round head with two eyes, a mouth and an antenna."""
    ctx.move_to(c, c - 11)
    ctx.line_to(c, c - 15)
    artkit.stroke_path(ctx, (220, 220, 220), 2)
    artkit.disc(ctx, c, c - 15, 1.6)
    artkit.rgb(ctx, (240, 80, 80))
    ctx.fill()
    artkit.shaded(ctx, lambda k: artkit.disc(k, c, c + 1, 12), colour, c, c + 1, 12)
    for side in (-1, 1):
        artkit.disc(ctx, c + side * 4.5, c, 2.3)
        artkit.rgb(ctx, (40, 40, 60))
        ctx.fill()
    ctx.move_to(c - 5, c + 6.5)
    ctx.line_to(c + 5, c + 6.5)
    artkit.stroke_path(ctx, (40, 40, 60), 2)


def row_background(ctx, own, w=CELL, h=CELL):
    """A soft vertical gradient filling the w x h box, a lighter top edge and a darker bottom edge, each a
    pixel high."""
    top, bottom = ((205, 150, 60), (160, 105, 35)) if own else ((95, 90, 140), (70, 65, 110))
    artkit.fill_vertical(ctx, 0, 0, w, h, top, bottom)
    ctx.rectangle(0, 0, w, 1)
    artkit.rgb(ctx, artkit.lighter(top, 0.25))
    ctx.fill()
    ctx.rectangle(0, h - 1, w, 1)
    artkit.rgb(ctx, artkit.darker(bottom, 0.3))
    ctx.fill()


def box(ctx, kind, c):
    if kind == BOX_TAKEN:
        # An open, empty box: its lid tipped back.
        artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, c - 11, c - 2, 22, 13, 1.5), (120, 95, 70), c, c + 4, 11,
                      gloss=False)
        ctx.save()
        ctx.translate(c - 12, c - 7)
        ctx.rotate(-0.45)
        artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, 0, -4, 18, 4.5, 1), (150, 120, 90), 9, -2, 9, gloss=False)
        ctx.restore()
        return
    glow = kind == BOX_OPENABLE
    if glow:
        halo = artkit.cairo.RadialGradient(c, c, 0, c, c, 15.5)
        halo.add_color_stop_rgba(0, 1, 0.94, 0.59, 0.9)
        halo.add_color_stop_rgba(1, 1, 0.94, 0.59, 0)
        artkit.disc(ctx, c, c, 15.5)
        ctx.set_source(halo)
        ctx.fill()
    wood = (200, 140, 70) if glow else (150, 110, 70)
    artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, c - 11, c - 4, 22, 15, 1.5), wood, c, c + 3, 11, gloss=False)
    artkit.shaded(ctx, lambda k: artkit.rounded_rect(k, c - 12, c - 9, 24, 6, 1.5), artkit.lighter(wood, 0.15), c,
                  c - 6, 8, gloss=False)
    ctx.rectangle(c - 2, c - 9, 4, 20)
    ctx.rectangle(c - 11, c - 4, 22, 2)
    artkit.rgb(ctx, (240, 200, 70))
    ctx.fill()


# The gift kinds in the reward pictures' numbering (artkit.REWARD_ICONS), where theirs differs.
GIFT_PICTURES = {17: 19, 18: 12, 19: 16, 21: artkit.REWARD_GIFT}


@painter
def drawn_cell(ctx, cell):
    """Cell cell drawn with cairo: the gifts (through the reward icons every page shares), the medals, the
    guest's and the placeholder's faces and the finished tick as every page draws them; the robots, row
    backgrounds, crowns, avatar frame, boxes, sparkle and burst."""
    c = CELL / 2
    if cell < GIFTS:
        if cell == 20:
            artkit.gold_star(ctx, c, c, 14)
        else:
            artkit.reward_icon(ctx, GIFT_PICTURES.get(cell, cell), c, c, 14.5)
    elif MEDAL <= cell < FILLER:
        artkit.medal_icon(ctx, c, c, 13, artkit.PLACE_COLOURS[cell - MEDAL])
    elif cell == GUEST:
        artkit.avatar(ctx, 1, 1, CELL - 2, (140, 190, 150))
    elif cell == PLACEHOLDER:
        artkit.avatar(ctx, 1, 1, CELL - 2)
    elif cell == FINISHED:
        artkit.shaded(ctx, lambda g: artkit.disc(g, c, c, 13), (70, 180, 90), c, c, 13, gloss=False)
        ctx.move_to(c - 6, c)
        ctx.line_to(c - 1.5, c + 5)
        ctx.line_to(c + 7, c - 5)
        artkit.stroke_path(ctx, (255, 255, 255), 3)
    elif FILLER <= cell < ROW_BG:
        robot(ctx, FILLER_COLOURS[cell - FILLER], c)
    elif ROW_BG <= cell < MEMBER:
        row_background(ctx, cell == ROW_BG + 1)
    elif MEMBER <= cell < AVATAR_FRAME:
        artkit.crown(ctx, c, c, 10, MEMBER_CROWNS[cell - MEMBER])
    elif cell == AVATAR_FRAME:
        ctx.rectangle(1, 1, CELL - 2, CELL - 2)
        artkit.stroke_path(ctx, (250, 235, 190), 2)
        ctx.rectangle(2.5, 2.5, CELL - 5, CELL - 5)
        artkit.stroke_path(ctx, (170, 140, 90), 1)
    elif BOX_CLOSED <= cell <= BOX_TAKEN:
        box(ctx, cell, c)
    elif cell == SPARKLE:
        artkit.star(ctx, c, c, 13.5, 0.2, 4)
        artkit.rgb(ctx, (255, 250, 210), 0.9)
        ctx.fill()
        artkit.disc(ctx, c, c, 4)
        artkit.rgb(ctx, (255, 250, 210))
        ctx.fill()
    elif cell == BURST:
        artkit.disc(ctx, c, c, 11)
        artkit.stroke_path(ctx, (255, 230, 140), 6, 0.5)
        artkit.disc(ctx, c, c, 11)
        artkit.stroke_path(ctx, (255, 230, 140), 2.5)
    else:
        return False
    return True


FRAME_NAMES = ([f"gift{i}" for i in range(GIFTS)] + ["medal1", "medal2", "medal3", "npc1", "npc2", "row", "row_own",
               "vip1", "vip2", "frame", "guest", "avatar", "box", "box_open", "box_none", "finished", "sparkle",
               "burst"])


def frames():
    return [(name, cell) for cell, name in enumerate(FRAME_NAMES)]


# The second sheet's own drawings, beside the first sheet's cells: the medals with a plain face that the
# rank lists write the place on, and the mark of a player without a score this week.
PLAIN_MEDAL = "plain_medal"
NO_SCORE = "no_score"

# The second sheet's pictures: (frame name, the cell it draws, its side or (width, height), (left, top) on the
# sheet), in frame order.
SIZED_PIECES = [
    ("medal1", MEDAL, 160, (0, 0)), ("medal2", MEDAL + 1, 160, (160, 0)), ("medal3", MEDAL + 2, 160, (320, 0)),
    ("vip1", MEMBER, 40, (480, 0)), ("vip2", MEMBER + 1, 40, (520, 0)),
    ("box", BOX_CLOSED, 80, (480, 40)), ("box_open", BOX_OPENABLE, 80, (560, 40)),
    ("box_none", BOX_TAKEN, 80, (560, 120)),
    ("npc1", FILLER, 90, (0, 160)), ("npc2", FILLER + 1, 90, (90, 160)), ("frame", AVATAR_FRAME, 90, (180, 160)),
    ("guest", GUEST, 90, (270, 160)), ("avatar", PLACEHOLDER, 90, (360, 160)),
    ("avatar_small", PLACEHOLDER, 80, (0, 250)),
    ("rank_frame", ("levelmode", levelmodegen.FRAME_FIRST), 92, (80, 250)),
    ("rank_frame_landlord", ("levelmode", levelmodegen.FRAME_FIRST + 1), 92, (172, 250)),
    ("row", ROW_BG, (580, 106), (0, 342)), ("row_own", ROW_BG + 1, (580, 106), (0, 448)),
    ("pass_stopped", ("pass", 0), (160, 60), (0, 554)), ("pass_cleared", ("pass", 1), (160, 60), (160, 554)),
    ("pass_void", ("pass", 2), (160, 60), (320, 554)),
]
# The contest's target tip shows the stage goals at 80 pixels, drawn as the theme sheet draws them at the
# top bar's 40, in the order of their picture numbers, eight a row.
GOAL_SIZE = 80
SIZED_PIECES += [(name, ("goal", name), GOAL_SIZE, ((k % 8) * GOAL_SIZE, 614 + (k // 8) * GOAL_SIZE))
                 for k, name in enumerate(themegen.GOALS)]
# The rank lists' medals with a plain face for the place written on them, and the mark of a player without
# a score this week, after the goals (frames 42 to 46).
SIZED_PIECES += [
    ("medal1_plain", (PLAIN_MEDAL, 0), 64, (268, 250)), ("medal2_plain", (PLAIN_MEDAL, 1), 64, (336, 250)),
    ("medal3_plain", (PLAIN_MEDAL, 2), 64, (404, 250)),
    ("no_score_small", NO_SCORE, 32, (472, 250)), ("no_score", NO_SCORE, 40, (508, 250)),
]
SIZED_SHEET = (640, 614 + 3 * GOAL_SIZE)
# The weekly medal pop-up's medals, drawn as the second sheet draws them, four clear pixels apart: the
# pop-up grows in from small, and the filtering of its first frames blends a medal's edge with nothing.
# Apart from the second sheet, its 1024 x 1024 texture is not decoded for the one medal the pop-up shows
# (the pop-up opens as a round's result ends, beside the result's own sheets).
REVEAL_PIECES = [("medal1", MEDAL, 160, (4, 4)), ("medal2", MEDAL + 1, 160, (168, 4)),
                 ("medal3", MEDAL + 2, 160, (332, 4))]
REVEAL_SHEET = (512, 256)
# The contest's result heads its verdict with a ribbon (the medal pop-ups' title ribbon) marked by the
# round's outcome: a cross for a round stopped, a tick for one cleared, an exclamation mark for one not
# counted, in a colour of each.
PASS_COLOURS = [(200, 90, 70), (235, 180, 50), (150, 150, 165)]


def pass_ribbon(ctx, outcome, w, h):
    """The result's ribbon of outcome (0 stopped, 1 cleared, 2 not counted) filling a w x h box."""
    banner(ctx, PASS_COLOURS[outcome], w, h)
    cx, cy, r = w / 2, h / 2, h * 0.24
    edge = artkit.darker(PASS_COLOURS[outcome], 0.55)
    if outcome == 2:
        artkit.text(ctx, "!", cx, cy, h * 0.5, (255, 255, 255), outline=edge)
        return

    def mark():
        if outcome == 0:
            for dx in (-1, 1):
                ctx.move_to(cx - r * 0.8, cy - dx * r * 0.8)
                ctx.line_to(cx + r * 0.8, cy + dx * r * 0.8)
        else:
            ctx.move_to(cx - r, cy)
            ctx.line_to(cx - r * 0.25, cy + r * 0.8)
            ctx.line_to(cx + r, cy - r * 0.8)
    # White over its ribbon's dark edge colour, so that it reads on the ribbon's light and dark bands.
    mark()
    artkit.stroke_path(ctx, edge, h * 0.16)
    mark()
    artkit.stroke_path(ctx, (255, 255, 255), h * 0.09)


def extent(size):
    """A piece's width and height: its size, or its side when it is square."""
    return size if isinstance(size, tuple) else (size, size)


def sized_cell(ctx, cell):
    """A cell of this generator's sheet, ("levelmode", n) the level mode sheet's cell n, or (PLAIN_MEDAL, k)
    medal k of the cells with a plain face."""
    if isinstance(cell, tuple) and cell[0] == PLAIN_MEDAL:
        artkit.medal_icon(ctx, CELL / 2, CELL / 2, 13, artkit.PLACE_COLOURS[cell[1]], star_on_face=False)
        return True
    if isinstance(cell, tuple):
        return levelmodegen.drawn_cell(ctx, cell[1])
    return drawn_cell(ctx, cell)


def sized_sheet(pieces=SIZED_PIECES, sheet=SIZED_SHEET):
    """The second sheet (or another of pieces): each piece the cell it names, its painter's box scaled to the
    piece's size."""
    surface, ctx = artkit.canvas(*sheet)
    for _name, cell, size, (left, top) in pieces:
        if isinstance(cell, int) and ROW_BG <= cell < MEMBER:
            # The rows are drawn at their size: their edges stay a pixel high.
            ctx.save()
            ctx.translate(left, top)
            row_background(ctx, cell == ROW_BG + 1, *extent(size))
            ctx.restore()
        elif isinstance(cell, tuple) and cell[0] == "goal":
            themegen.draw_icon(ctx, cell[1], left, top, *extent(size))
        elif isinstance(cell, tuple) and cell[0] == "pass":
            ctx.save()
            ctx.rectangle(left, top, *extent(size))
            ctx.clip()
            ctx.translate(left, top)
            pass_ribbon(ctx, cell[1], *extent(size))
            ctx.restore()
        elif cell == NO_SCORE:
            artkit.no_score_mark(ctx, left + size / 2, top + size / 2, size / 2 - 2)
        else:
            artkit.draw_in_box(ctx, left, top, *extent(size), CELL, lambda c, cell=cell: sized_cell(c, cell))
    return surface


def write_sized_art(root):
    write_menu_sheet(root, "weekly_rank2", "WeeklyRank2", *SIZED_SHEET, sized_sheet(),
                     [(name, left, top, *extent(size)) for name, _cell, size, (left, top) in SIZED_PIECES],
                     frame_file([(piece[0], n) for n, piece in enumerate(SIZED_PIECES)], centred=False,
                                image_guid=SIZED_IMAGE_GUID, scale=1))
    write_menu_sheet(root, "medal_reveal", "MedalReveal", *REVEAL_SHEET, sized_sheet(REVEAL_PIECES, REVEAL_SHEET),
                     [(name, left, top, *extent(size)) for name, _cell, size, (left, top) in REVEAL_PIECES],
                     frame_file([(piece[0], n) for n, piece in enumerate(REVEAL_PIECES)], centred=False,
                                image_guid=REVEAL_IMAGE_GUID, scale=1))


def keyed_actor(index, name, loop, layers):
    """layers: (name, frame, keys of (time, scale, alpha, angle))."""
    lines = [f'    <Actor ID="{index}" Name="{name}">', f'        <Loop>{"True" if loop else "False"}</Loop>',
             '        <LayerList>']
    for number, (layer, frame, keys) in enumerate(layers):
        lead = ' Lead="True"' if number == 0 else ""
        lines.append(f'            <Layer Name="{layer}"{lead}>')
        for time, scale, alpha, angle in keys:
            # Frames are drawn from their corner: this keeps the cell's centre on the actor's origin.
            shift = -CELL * FRAME_SCALE * scale / 2
            lines += [f'                <FrameRef Resfile="{FRAMES_GUID}" Frameid="{frame}">',
                      f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
                      f'                    <WorldTrans>{shift:.1f},{shift:.1f},0</WorldTrans>',
                      f'                    <WorldScale>{scale},{scale},1</WorldScale>',
                      f'                    <WorldAngle>{angle}</WorldAngle>',
                      f'                    <BColor R="1" G="1" B="1" A="{alpha}" />', '                </FrameRef>']
        lines.append('            </Layer>')
    lines += ['        </LayerList>', '    </Actor>']
    return lines


def box_actors():
    """"open": the openable box rocking, then swelling and fading into a burst; "reveal": the burst
    ring breathing under a turning sparkle."""
    shake = [(0, 2.0, 1.0, 0), (1, 2.0, 1.0, 12), (2, 2.0, 1.0, -12), (3, 2.0, 1.0, 12), (4, 2.0, 1.0, -12),
             (5, 2.4, 1.0, 0), (6, 3.0, 0.4, 0), (7, 3.2, 0.0, 0)]
    flash = [(0, 0.5, 0.0, 0), (5, 0.5, 0.0, 0), (6, 2.5, 1.0, 0), (7, 3.5, 0.0, 0)]
    ring = [(0, 2.2, 0.7, 0), (4, 2.6, 0.4, 0), (8, 2.2, 0.7, 0)]
    sparkle = [(0, 1.6, 0.8, 0), (4, 2.0, 0.5, 45), (8, 1.6, 0.8, 90)]
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>']
    lines += keyed_actor(0, "open", False, [("Box", BOX_OPENABLE, shake), ("Flash", BURST, flash)])
    lines += keyed_actor(1, "reveal", True, [("Ring", BURST, ring), ("Sparkle", SPARKLE, sparkle)])
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


def share_picture():
    """A gold cup on a blue disc, the contest's invitation picture."""
    surface, ctx = artkit.canvas(SHARE_SIZE, SHARE_SIZE)
    c = SHARE_SIZE / 2
    artkit.shaded(ctx, lambda k: artkit.disc(k, c, c, 31), (60, 110, 200), c, c, 31, gloss=False)
    gold = (240, 195, 60)
    for side in (-1, 1):
        ctx.arc(c + side * 14, c - 7, 5, 0, 2 * math.pi)
        artkit.stroke_path(ctx, artkit.darker(gold, 0.1), 3)

    def cup(k):
        k.move_to(c - 14, c - 16)
        k.line_to(c + 14, c - 16)
        k.curve_to(c + 14, c - 2, c + 8, c + 4, c + 3, c + 5)
        k.line_to(c + 3, c + 12)
        k.line_to(c + 11, c + 13)
        k.line_to(c + 11, c + 17)
        k.line_to(c - 11, c + 17)
        k.line_to(c - 11, c + 13)
        k.line_to(c - 3, c + 12)
        k.line_to(c - 3, c + 5)
        k.curve_to(c - 8, c + 4, c - 14, c - 2, c - 14, c - 16)
        k.close_path()
    artkit.shaded(ctx, cup, gold, c, c - 4, 16)
    artkit.star(ctx, c, c - 7, 5, 0.5)
    artkit.rgb(ctx, artkit.lighter(gold, 0.6))
    ctx.fill()
    return artkit.png_bytes(surface)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "weekly_rank", "WeeklyRank", drawn_cell, COLUMNS, ROWS, frames(), [], IMAGE_GUID,
                   FRAMES_GUID, scale=FRAME_SCALE)
    write_sized_art(args.resources)
    write_text(os.path.join(args.resources, "UI", "Action", "Menu", "WeeklyRank.zoAction"), box_actors())
    icon = os.path.join(args.resources, "Icon")
    os.makedirs(icon, exist_ok=True)
    path = os.path.join(icon, "VeyGameWebIcon.png")
    with open(path + ".tmp", "wb") as f:
        f.write(share_picture())
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
