#!/usr/bin/env python3
"""Makes the level result's art: the first-pass reward icons, the daily-quest bonus icons and the
boss-stage pet hints, plain shapes on one sheet.

Writes under the resources folder:
- UI/Image/Menu/adventure_special.pzd: a 288 x 96 sheet of 32 x 32 cells (9 columns, 3 rows):
  0 to 17 the first-pass icons by the result page's icon index (0 coins, 1 diamonds, 2 a heart,
  13 score, the others items), 18 to 20 the daily-quest bonus icons, 21 to 24 the pet hints (feed,
  evolve, change, the general one).
- UI/Image/Menu/adventure_special.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/adventure_special.zoSprite: "First0" to "First17", "Bonus0" to "Bonus2" and
  "wenzi1" to "wenzi4", in cell order.
- UI/Action/Menu/adventure_special.zoAction: "hint", a pulsing glow (layer 0) under the general pet
  hint (layer 1, where the page puts the hint of the server's reason).
"""

import argparse
import colorsys
import os

from puzzlegen import write_menu_art, write_text

CELL = 32
COLUMNS = 9
ROWS = 3

# Guids of the files, as listed in the resource meta.
IMAGE_GUID = 1500
FRAMES_GUID = 2500

FIRST_COUNT = 18
BONUS_FIRST = FIRST_COUNT
BONUS_COUNT = 3
HINT_FIRST = BONUS_FIRST + BONUS_COUNT
HINT_COUNT = 4
GLOW = HINT_FIRST + HINT_COUNT
CLEAR = [0, 0, 0, 0]

COIN, DIAMOND, HEART, SCORE = 0, 1, 2, 13
# The pet hints: feed (orange), evolve (green), change (blue), the general one (purple).
HINT_COLOURS = [(240, 150, 50), (90, 190, 90), (70, 140, 230), (160, 90, 210)]


def disc(d, colour, radius=12):
    if d > radius:
        return CLEAR
    r, g, b = colour
    # A lighter heart: the icon looks round.
    return [min(255, r + 50), min(255, g + 50), min(255, b + 50), 255] if d <= radius / 2 else [r, g, b, 255]


def first_icon(cell, cx, cy, d):
    if cell == COIN:
        return disc(d, (230, 180, 40))
    if cell == DIAMOND:
        return [90, 190, 240, 255] if abs(cx) + abs(cy) <= 12 else CLEAR
    if cell == HEART:
        # Two lobes over a point.
        lobe = min(((cx + 5) ** 2 + (cy + 3) ** 2) ** 0.5, ((cx - 5) ** 2 + (cy + 3) ** 2) ** 0.5)
        return [220, 60, 80, 255] if lobe <= 6 or (cy >= -3 and abs(cx) <= 11 - cy) and cy <= 10 else CLEAR
    if cell == SCORE:
        return [250, 220, 80, 255] if abs(cx) * abs(cy) <= 12 and d <= 13 else CLEAR
    # Items: rounded squares in a colour of their own.
    r, g, b = colorsys.hsv_to_rgb(cell / FIRST_COUNT, 0.6, 0.9)
    if max(abs(cx), abs(cy)) > 11:
        return CLEAR
    edge = max(abs(cx), abs(cy)) > 9
    k = 0.6 if edge else 1.0
    return [int(r * 255 * k), int(g * 255 * k), int(b * 255 * k), 255]


def hint(kind, cx, cy):
    """A speech bubble with a mark: feed a bowl, evolve an arrow up, change two arrows, general a dot."""
    r, g, b = HINT_COLOURS[kind]
    body = abs(cx) <= 14 and -9 <= cy <= 7
    tail = 7 < cy <= 12 and -8 <= cx <= -8 + (12 - cy)
    if not body and not tail:
        return CLEAR
    mark = False
    if kind == 0:
        mark = 0 <= cy <= 4 and abs(cx) <= 7 - cy // 2
    elif kind == 1:
        mark = (abs(cx) <= 2 and -6 <= cy <= 5) or (-6 <= cy <= -2 and abs(cx) <= cy + 7)
    elif kind == 2:
        mark = (abs(cy + 3) <= 1 and -8 <= cx <= 6) or (abs(cy - 3) <= 1 and -6 <= cx <= 8)
    else:
        mark = (cx * cx + cy * cy) <= 12
    return [255, 255, 255, 255] if mark else [r, g, b, 255]


def cell_pixel(cell, x, y):
    cx = x - (CELL - 1) / 2
    cy = y - (CELL - 1) / 2
    d = (cx * cx + cy * cy) ** 0.5
    if cell < FIRST_COUNT:
        return first_icon(cell, cx, cy, d)
    if cell < HINT_FIRST:
        return disc(d, [(230, 180, 40), (90, 190, 240), (220, 60, 80)][cell - BONUS_FIRST])
    if cell < HINT_FIRST + HINT_COUNT:
        return hint(cell - HINT_FIRST, cx, cy)
    if cell == GLOW:
        return [255, 240, 200, max(0, 160 - int(d * 10))] if d <= 15 else CLEAR
    return CLEAR


def frames():
    names = [f"First{i}" for i in range(FIRST_COUNT)] + [f"Bonus{i}" for i in range(BONUS_COUNT)]
    names += [f"wenzi{i + 1}" for i in range(HINT_COUNT)] + ["glow"]
    return [(name, cell) for cell, name in enumerate(names)]


def hint_actor():
    """The hint's actor: layer 0 the glow pulsing, layer 1 the general hint ("wenzi4")."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>',
             '    <Actor ID="0" Name="hint">', '        <Loop>True</Loop>', '        <LayerList>']
    layers = [("Glow", GLOW, [(0, 1.6), (4, 2.0), (8, 1.6)]), ("Hint", HINT_FIRST + HINT_COUNT - 1, [(0, 1.0), (8, 1.0)])]
    for index, (name, frame, keys) in enumerate(layers):
        lead = ' Lead="True"' if index == 0 else ""
        lines.append(f'            <Layer Name="{name}"{lead}>')
        for time, scale in keys:
            lines += [f'                <FrameRef Resfile="{FRAMES_GUID}" Frameid="{frame}">',
                      f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
                      f'                    <WorldScale>{scale},{scale},1</WorldScale>', '                </FrameRef>']
        lines.append('            </Layer>')
    lines += ['        </LayerList>', '    </Actor>', '</ActorList>']
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "adventure_special", "adventure_special", cell_pixel, COLUMNS, ROWS, frames(), [],
                   IMAGE_GUID, FRAMES_GUID)
    write_text(os.path.join(args.resources, "UI", "Action", "Menu", "adventure_special.zoAction"), hint_actor())


if __name__ == "__main__":
    main()
