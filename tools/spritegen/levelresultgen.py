#!/usr/bin/env python3
"""Makes the level result's art: the first-pass reward icons, the daily-quest bonus icons and the
boss-stage pet hints, drawn with cairo on one sheet.

Writes under the resources folder:
- UI/Image/Menu/adventure_special.pzd: a 576 x 192 sheet of 64 x 64 cells (9 columns, 3 rows):
  0 to 17 the first-pass icons by the result page's icon index (0 coins, 1 diamonds, 2 a heart,
  13 score, the others items as the reward sheet draws them), 18 to 20 the daily-quest bonus icons, 21 to 24 the pet hints (feed,
  evolve, change, the general one), 25 the hint's glow and 26 a sparkle.
- UI/Image/Menu/adventure_special.xml: the image file of that sheet, one image per cell.
- UI/Sprite/Menu/adventure_special.zoSprite: "First0" to "First17", "Bonus0" to "Bonus2" and
  "wenzi1" to "wenzi4", "glow" and "sparkle", in cell order.
- UI/Action/Menu/adventure_special.zoAction: "hint", a pulsing glow (layer 0) under the general pet
  hint (layer 1, where the page puts the hint of the server's reason), then three twinkling sparkles
  sized for the result pages' share button, the PvP result's wait and its win, and a burst of them
  played once round the daily quest's notice (SPARKLE_ACTORS).
"""

import argparse
import math
import os

from puzzlegen import write_menu_art, write_text
from spritegen import artkit, painter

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
SPARKLE = GLOW + 1

COIN, DIAMOND, HEART, SCORE = 0, 1, 2, 13
# The pet hints: feed (orange), evolve (green), change (blue), the general one (purple).
HINT_COLOURS = [(240, 150, 50), (90, 190, 90), (70, 140, 230), (160, 90, 210)]


def first_icon(ctx, cell, c, r):
    if cell == COIN:
        artkit.coin(ctx, c, c, r)
    elif cell == DIAMOND:
        artkit.diamond_icon(ctx, c, c, r)
    elif cell == HEART:
        artkit.heart_icon(ctx, c, c, r)
    elif cell == SCORE:
        artkit.gold_star(ctx, c, c, r)
    else:
        # Items: the reward sheet's icon of the same number, so an item looks as on every page.
        artkit.reward_icon(ctx, cell, c, c, r)


def hint(ctx, kind, c):
    """A speech bubble with a mark: feed a bowl, evolve an arrow up, change two arrows, general a dot."""
    colour = HINT_COLOURS[kind]

    def bubble(k):
        artkit.rounded_rect(k, 1.5, 6, CELL - 3, 17, 5)
        k.move_to(7, 22)
        k.line_to(6, 29)
        k.line_to(13, 22)
        k.close_path()
    ctx.set_fill_rule(artkit.cairo.FILL_RULE_WINDING)
    artkit.shaded(ctx, bubble, colour, c, c - 2, 14, gloss=False)
    white = (255, 255, 255)
    if kind == 0:
        ctx.arc(c, c - 3, 7, 0, math.pi)
        ctx.close_path()
        artkit.rgb(ctx, white)
        ctx.fill()
    elif kind == 1:
        ctx.move_to(c, c + 4)
        ctx.line_to(c, c - 8)
        ctx.move_to(c - 5, c - 3)
        ctx.line_to(c, c - 8)
        ctx.line_to(c + 5, c - 3)
        artkit.stroke_path(ctx, white, 2.2)
    elif kind == 2:
        artkit.tool_sign(ctx, c, c - 1.5, 12, "swap")
    else:
        artkit.disc(ctx, c, c - 1.5, 3.5)
        artkit.rgb(ctx, white)
        ctx.fill()


@painter
def result_cell(ctx, cell):
    c, r = CELL / 2, CELL / 2 - 2
    if cell < FIRST_COUNT:
        first_icon(ctx, cell, c, r)
    elif cell < HINT_FIRST:
        first_icon(ctx, (COIN, DIAMOND, HEART)[cell - BONUS_FIRST], c, r)
    elif cell < HINT_FIRST + HINT_COUNT:
        hint(ctx, cell - HINT_FIRST, c)
    elif cell == GLOW:
        artkit.glow_disc(ctx, c, c, 15, (1, 0.94, 0.78), 0.63)
    elif cell == SPARKLE:
        artkit.glow_disc(ctx, c, c, 12, (1, 0.92, 0.55), 0.7)
        artkit.star(ctx, c, c, 15, 0.22, 4)
        artkit.rgb(ctx, (255, 250, 220))
        ctx.fill_preserve()
        artkit.stroke_path(ctx, (240, 190, 60), 1.0)
    else:
        return False
    return True


def frames():
    names = [f"First{i}" for i in range(FIRST_COUNT)] + [f"Bonus{i}" for i in range(BONUS_COUNT)]
    names += [f"wenzi{i + 1}" for i in range(HINT_COUNT)] + ["glow", "sparkle"]
    return [(name, cell) for cell, name in enumerate(names)]


def key_lines(frame, time, scale, alpha=None, place=None):
    lines = [f'                <FrameRef Resfile="{FRAMES_GUID}" Frameid="{frame}">',
             f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
             f'                    <WorldScale>{scale},{scale},1</WorldScale>']
    if place is not None:
        lines.append(f'                    <WorldTrans>{place[0]:.1f},{place[1]:.1f},0</WorldTrans>')
    if alpha is not None:
        lines.append(f'                    <BColor R="1" G="1" B="1" A="{alpha}" />')
    return lines + ['                </FrameRef>']


# The sparkles' twinkle: (centre as a share of the picture's size, scales for a 50 x 50 picture, alphas)
# per layer over key times 0, 4, 8; the frame is drawn from its top-left corner, so each key moves it to
# keep its centre.
SPARKLE_TIMES = (0, 4, 8)
SPARKLES = [((0.5, 0.5), (0.5, 0.8, 0.5), (0.7, 1.0, 0.7)), ((0.2, 0.24), (0.3, 0.3, 0.3), (1.0, 0.2, 1.0)),
            ((0.8, 0.74), (0.32, 0.32, 0.32), (0.2, 1.0, 0.2))]
# The daily quest's notice: sparkles at both ends of its caption that burst once over key times 0, 2, 4
# (the page plays the next step when it ends).
BURST_TIMES = (0, 2, 4)
BURST = [((0.06, 0.5), (0.3, 0.5, 0.6), (1.0, 1.0, 0.0)), ((0.94, 0.5), (0.3, 0.5, 0.6), (1.0, 1.0, 0.0)),
         ((0.14, 0.2), (0.2, 0.3, 0.35), (0.6, 1.0, 0.0))]
# The sparkle actors after "hint", by the size of the picture they twinkle in: the share hint's, the PvP
# result's wait for the rival's and its win's (looping), and the daily quest notice's (once).
SPARKLE_ACTORS = [("sparkle", 50, 50, True), ("sparkle_wait", 160, 160, True), ("sparkle_win", 400, 200, True),
                  ("sparkle_burst", 420, 60, False)]


def sparkle_actor(index, name, width, height, loop):
    half = CELL  # the frame's half size: cells are drawn twice as large
    grow = min(width, height) / 50
    times, layers = (SPARKLE_TIMES, SPARKLES) if loop else (BURST_TIMES, BURST)
    lines = [f'    <Actor ID="{index}" Name="{name}">', f'        <Loop>{loop}</Loop>', '        <LayerList>']
    for layer, (centre, scales, alphas) in enumerate(layers):
        lead = ' Lead="True"' if layer == 0 else ""
        lines.append(f'            <Layer Name="Sparkle{layer}"{lead}>')
        for time, scale, alpha in zip(times, scales, alphas):
            size = round(scale * grow, 3)
            place = (centre[0] * width - half * size, centre[1] * height - half * size)
            lines += key_lines(SPARKLE, time, size, alpha, place)
        lines.append('            </Layer>')
    return lines + ['        </LayerList>', '    </Actor>']


def hint_actor():
    """The actor file: 0 "hint", the glow pulsing (layer 0) under the general pet hint ("wenzi4", layer
    1); then the SPARKLE_ACTORS, three sparkles twinkling in a picture of each one's size."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>',
             '    <Actor ID="0" Name="hint">', '        <Loop>True</Loop>', '        <LayerList>']
    layers = [("Glow", GLOW, [(0, 1.6), (4, 2.0), (8, 1.6)]), ("Hint", HINT_FIRST + HINT_COUNT - 1, [(0, 1.0), (8, 1.0)])]
    for index, (name, frame, keys) in enumerate(layers):
        lead = ' Lead="True"' if index == 0 else ""
        lines.append(f'            <Layer Name="{name}"{lead}>')
        for time, scale in keys:
            lines += key_lines(frame, time, scale)
        lines.append('            </Layer>')
    lines += ['        </LayerList>', '    </Actor>']
    for index, (name, width, height, loop) in enumerate(SPARKLE_ACTORS):
        lines += sparkle_actor(1 + index, name, width, height, loop)
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    write_menu_art(args.resources, "adventure_special", "adventure_special", result_cell, COLUMNS, ROWS, frames(), [],
                   IMAGE_GUID, FRAMES_GUID)
    write_text(os.path.join(args.resources, "UI", "Action", "Menu", "adventure_special.zoAction"), hint_actor())


if __name__ == "__main__":
    main()
