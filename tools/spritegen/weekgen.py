#!/usr/bin/env python3
"""Makes the weekly contest's art: the gift kinds, the rank medals, the filler rivals' faces, the
rank rows' backgrounds, the membership icons, the avatar frame and placeholders, the star box's
pictures, the opening and reveal of an opened box, and the invitation's share picture.

Writes under the resources folder:
- UI/Image/Menu/weekly_rank.pzd: a 320 x 128 sheet of 32 x 32 cells (10 columns, 4 rows):
  0 to 21 the gift frames (0 diamonds, 1 coins, 2 hearts, 3 to 18 items, 19 golden hearts, 20 stars,
  21 a plain gift box), 22 to 24 the gold, silver and bronze medals, 25 and 26 the filler rivals'
  faces, 27 and 28 the rank row's background (another player's, the player's own), 29 and 30 the two
  membership icons, 31 the avatar frame, 32 the guest's avatar, 33 the avatar placeholder, 34 the star
  box with nothing to open, 35 the box that can be opened, 36 the box with all taken, 37 the finished
  mark, 38 a sparkle, 39 a burst ring.
- UI/Image/Menu/WeeklyRank.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/WeeklyRank.zoSprite: one frame per cell, in cell order.
- UI/Action/Menu/WeeklyRank.zoAction: "open", the box shaking and bursting (played once: its end
  reveals the gifts), and "reveal", the burst ring and sparkle pulsing behind the gifts (looped).
- Icon/VeyGameWebIcon.png: the invitation's share picture, a 64 x 64 trophy.
"""

import argparse
import colorsys
import os

from puzzlegen import CELL, write_menu_art, write_text
from spritegen import artkit, painter

COLUMNS = 10
ROWS = 4
# Each cell is drawn twice as large in its frame.
FRAME_SCALE = 2

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1660
FRAMES_GUID = 2660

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
CLEAR = [0, 0, 0, 0]

MEDAL_COLOURS = [(240, 200, 60), (200, 205, 215), (205, 130, 70)]
FILLER_COLOURS = [(235, 140, 80), (110, 140, 235)]
SHARE_SIZE = 64


def shade(colour, k, alpha=255):
    return [max(0, min(255, int(c * k))) for c in colour] + [alpha]


def disc(d, colour, radius):
    if d > radius:
        return CLEAR
    return shade(colour, 1.15 if d <= radius * 0.55 else 1.0)


def gift(frame, cx, cy, d):
    if frame == 0:  # diamonds: a cut stone
        if abs(cx) + abs(cy) > 12 or cy < -8:
            return CLEAR
        return shade((90, 190, 240), 1.25 if cy < -2 else 1.0)
    if frame == 1:  # coins: a rimmed disc
        if d > 12:
            return CLEAR
        return shade((230, 180, 40), 0.8 if d > 10 else (1.2 if abs(cx) <= 2 and abs(cy) <= 6 else 1.0))
    if frame in (2, 19):  # hearts, golden hearts
        lobe = min(((cx + 5) ** 2 + (cy + 3) ** 2) ** 0.5, ((cx - 5) ** 2 + (cy + 3) ** 2) ** 0.5)
        inside = lobe <= 6.5 or (-3 <= cy <= 10 and abs(cx) <= 11 - cy)
        colour = (220, 60, 80) if frame == 2 else (240, 190, 50)
        return shade(colour, 1.2 if lobe <= 3 else 1.0) if inside else CLEAR
    if frame == 20:  # stars: a five-point-ish star from two squares
        square = max(abs(cx), abs(cy)) <= 7
        turned = abs(cx) + abs(cy) <= 11
        return shade((250, 220, 80), 1.1 if d <= 4 else 1.0) if square or turned else CLEAR
    if frame == 21:  # a plain gift box with its ribbon
        if max(abs(cx), abs(cy)) > 11:
            return CLEAR
        ribbon = abs(cx) <= 2 or abs(cy + 2) <= 1
        return shade((230, 90, 110), 1.0) if ribbon else shade((170, 170, 180), 1.0)
    # Items: a rounded tile of its own colour with a bar per item number.
    item = frame - 3
    r, g, b = colorsys.hsv_to_rgb(item / 16.0, 0.55, 0.9)
    if max(abs(cx), abs(cy)) > 12 or (abs(cx) > 10 and abs(cy) > 10):
        return CLEAR
    bars = item % 4 + 1
    mark = -8 <= cy <= 8 and any(abs(cx - (i * 5 - (bars - 1) * 2.5)) <= 1 for i in range(bars))
    if mark:
        return [255, 255, 255, 255]
    edge = max(abs(cx), abs(cy)) > 10
    return shade((r * 255, g * 255, b * 255), 0.65 if edge else 1.0)


def medal(place, cx, cy, d):
    # Two ribbons above a rimmed disc.
    if cy < -4 and (abs(cx + 5 - cy * 0.3) <= 2.5 or abs(cx - 5 + cy * 0.3) <= 2.5):
        return shade((60, 110, 200) if place != 1 else (200, 60, 70), 1.0)
    dd = (cx * cx + (cy - 4) ** 2) ** 0.5
    if dd > 11:
        return CLEAR
    return shade(MEDAL_COLOURS[place], 0.75 if dd > 9 else (1.2 if dd < 4 else 1.0))


def face(which, cx, cy, d):
    # A robot's round head with two eyes and an antenna.
    if abs(cx) <= 1 and -15 <= cy <= -11:
        return shade((220, 220, 220), 1.0)
    if d > 12:
        return CLEAR
    eye = ((abs(cx) - 4.5) ** 2 + (cy + 1) ** 2) <= 5
    mouth = abs(cy - 6) <= 1 and abs(cx) <= 5
    if eye or mouth:
        return [40, 40, 60, 255]
    return shade(FILLER_COLOURS[which], 0.8 if d > 10.5 else 1.0)


def row_background(own, x, y):
    # A soft vertical gradient with a lighter top edge and a darker bottom edge.
    top, bottom = ((205, 150, 60), (160, 105, 35)) if own else ((95, 90, 140), (70, 65, 110))
    t = y / (CELL - 1)
    colour = [top[i] + (bottom[i] - top[i]) * t for i in range(3)]
    if y == 0:
        return shade(colour, 1.25)
    if y == CELL - 1:
        return shade(colour, 0.7)
    return shade(colour, 1.0)


def crown(kind, cx, cy):
    colour = (90, 200, 120) if kind == 0 else (170, 100, 230)
    base = 2 <= cy <= 8 and abs(cx) <= 10
    spikes = -8 <= cy < 2 and any(abs(cx - p) <= (cy + 8) * 0.35 for p in (-8, 0, 8))
    if base or spikes:
        return shade(colour, 1.2 if cy >= 5 else 1.0)
    return CLEAR


def person(cx, cy, colour):
    head = (cx * cx + (cy + 4) ** 2) <= 36
    body = cy >= 4 and (cx * cx) / 121 + ((cy - 14) ** 2) / 100 <= 1
    return shade(colour, 1.0) if head or body else shade(colour, 0.55, 255)


def box(kind, cx, cy, d):
    if kind == BOX_TAKEN:
        # An open, empty box: its lid tipped back.
        if -11 <= cy <= -7 and -12 <= cx <= 4 - (cy + 11):
            return shade((150, 120, 90), 1.0)
        if abs(cx) <= 11 and -2 <= cy <= 11:
            return shade((120, 95, 70), 0.8 if cy < 1 else 1.0)
        return CLEAR
    glow = kind == BOX_OPENABLE
    if glow and d <= 15 and not (abs(cx) <= 11 and -9 <= cy <= 11):
        return [255, 240, 150, max(0, 200 - int(d * 12))]
    if abs(cx) <= 11 and -9 <= cy <= 11:
        ribbon = abs(cx) <= 2 or abs(cy + 3) <= 1
        lid = cy <= -4
        colour = (240, 200, 70) if ribbon else ((200, 140, 70) if glow else (150, 110, 70))
        return shade(colour, 1.15 if lid else 1.0)
    return CLEAR


def cell_pixel(cell, x, y):
    cx = x - (CELL - 1) / 2
    cy = y - (CELL - 1) / 2
    d = (cx * cx + cy * cy) ** 0.5
    if cell < GIFTS:
        return gift(cell, cx, cy, d)
    if cell < FILLER:
        return medal(cell - MEDAL, cx, cy, d)
    if cell < ROW_BG:
        return face(cell - FILLER, cx, cy, d)
    if cell < MEMBER:
        return row_background(cell == ROW_BG + 1, x, y)
    if cell < AVATAR_FRAME:
        return crown(cell - MEMBER, cx, cy)
    if cell == AVATAR_FRAME:
        edge = min(x, y, CELL - 1 - x, CELL - 1 - y)
        return [250, 235, 190, 255] if edge <= 1 else ([170, 140, 90, 255] if edge == 2 else CLEAR)
    if cell == GUEST:
        return person(cx, cy, (140, 170, 150))
    if cell == PLACEHOLDER:
        return person(cx, cy, (170, 170, 195))
    if cell <= BOX_TAKEN:
        return box(cell, cx, cy, d)
    if cell == FINISHED:
        # A tick in a green disc.
        tick = (abs(cy - (cx + 3)) <= 1.6 and -6 <= cx <= -1) or (abs(cy + cx * 0.9 - 1) <= 1.6 and -1 <= cx <= 8)
        if tick:
            return [255, 255, 255, 255]
        return disc(d, (70, 180, 90), 13)
    if cell == SPARKLE:
        ray = (abs(cx) <= 1 and abs(cy) <= 13) or (abs(cy) <= 1 and abs(cx) <= 13)
        alpha = max(0, 255 - int(d * 18))
        return [255, 250, 210, alpha] if ray or d <= 4 else CLEAR
    if cell == BURST:
        return [255, 230, 140, max(0, 220 - int(abs(d - 11) * 70))] if abs(d - 11) <= 3 else CLEAR
    return CLEAR


# The gift kinds in the reward pictures' numbering (artkit.REWARD_ICONS), where theirs differs.
GIFT_PICTURES = {17: 19, 18: 12, 19: 16, 21: artkit.REWARD_GIFT}


@painter
def drawn_cell(ctx, cell):
    """The gifts (through the reward icons every page shares), the medals, the guest's and the placeholder's faces and the finished tick drawn with cairo, as every
    page draws them; the other cells by cell_pixel."""
    c = CELL / 2
    if cell < GIFTS:
        if cell == 20:
            artkit.gold_star(ctx, c, c, 14)
        else:
            artkit.reward_icon(ctx, GIFT_PICTURES.get(cell, cell), c, c, 14.5)
    elif MEDAL <= cell < FILLER:
        artkit.medal_icon(ctx, c, c, 13, MEDAL_COLOURS[cell - MEDAL])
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
    else:
        return False
    return True


drawn_cell.fallback = cell_pixel


FRAME_NAMES = ([f"gift{i}" for i in range(GIFTS)] + ["medal1", "medal2", "medal3", "npc1", "npc2", "row", "row_own",
               "vip1", "vip2", "frame", "guest", "avatar", "box", "box_open", "box_none", "finished", "sparkle",
               "burst"])


def frames():
    return [(name, cell) for cell, name in enumerate(FRAME_NAMES)]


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
    rows = []
    half = (SHARE_SIZE - 1) / 2
    for y in range(SHARE_SIZE):
        row = []
        for x in range(SHARE_SIZE):
            cx, cy = x - half, y - half
            d = (cx * cx + cy * cy) ** 0.5
            cup = -16 <= cy <= 4 and abs(cx) <= 14 - max(0, cy + 6) * 0.6
            handles = -12 <= cy <= -2 and 14 <= abs(cx) <= 19 and not (15.5 <= abs(cx) <= 17.5 and -10 <= cy <= -4)
            stem = 4 < cy <= 12 and abs(cx) <= 3
            base = 12 < cy <= 17 and abs(cx) <= 11
            if cup or handles or stem or base:
                row += shade((240, 195, 60), 1.2 if cx < -4 and cy < 0 else 1.0)
            elif d <= 31:
                row += shade((60, 110, 200), 1.15 if d < 20 else 1.0)
            else:
                row += CLEAR
        rows.append(row)
    return artkit.png_bytes(artkit.from_rows(SHARE_SIZE, SHARE_SIZE, rows))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "weekly_rank", "WeeklyRank", drawn_cell, COLUMNS, ROWS, frames(), [], IMAGE_GUID,
                   FRAMES_GUID, scale=FRAME_SCALE)
    write_text(os.path.join(args.resources, "UI", "Action", "Menu", "WeeklyRank.zoAction"), box_actors())
    icon = os.path.join(args.resources, "Icon")
    os.makedirs(icon, exist_ok=True)
    path = os.path.join(icon, "VeyGameWebIcon.png")
    with open(path + ".tmp", "wb") as f:
        f.write(share_picture())
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
