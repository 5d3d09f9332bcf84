#!/usr/bin/env python3
"""Makes the PvP pages' marks, drawn with cairo, and the sample actor files of the timed round's attack
layers, on the timed board's sample frames (veygen.py, which must run first):

- UI/Image/Menu/pvp_marks.pzd: an 800 x 684 sheet: the four result banners (300 x 90 each: a win, a loss,
  a rich match's win and loss) in two rows at the top, the versus banners' flash beside them; below them the mark of a player without a pet
  (48 x 48), the three status marks (60 x 40 each: ready, left, waiting), the "more" oval (80 x 40) and
  the six stage cups (48 x 48 each); below those the search for a rival (200 x 120), the empty
  challenge list (140 x 140) and the versus badge (80 x 80); at the bottom the lost match's two
  pictures (400 x 200 each: a narrow loss, a clear loss); under those the six stage cups again (110 x 110
  each), the size of the stage panel's.
- UI/Image/Menu/PvpMarks.xml: the image file of that sheet, one image per picture (IMAGES).
- UI/Sprite/Menu/PvpMarks.zoSprite: one frame per image, drawn at one design unit a pixel from its
  top-left corner, in the order of IMAGES: 0 the mark without a pet, 1 to 6 the cups of PvP stages 1
  to 6, 7 to 9 the status marks in the order the result page's status pictures index them, 10 the
  "more" oval, 11 to 14 the banners, 15 the search, 16 the empty list, 17 the versus badge, 18 the
  narrow loss (a silver cup tipped over under a small rain cloud), 19 the clear loss (a gold cup broken
  in two under a storm cloud with lightning), 20 to 25 the large cups of PvP stages 1 to 6, 26 the
  versus banners' flash (190 x 100, beside the banners).
- UI/Action/Menu/PvpResult.zoAction: the result page's own actors (PAGE_ACTORS): 0 the versus banners'
  flash popping in behind their words.
- Game/Action/PVP_blik_eff.zoAction gains the PvP direct attacks: the dye's flight, stay and end
  ("dark_fly1", "dark_fly2", "dark_fly3") and the lock's flight, stay, end and the rival's lock
  appearing on the player's board ("lock_ani1" to "lock_ani4").

The pet block's icon ("peticon.zoAction") and the life bar ("UI_icon_ingame.zoAction") the layers also
play come from battlegen.py.

Flights and stays loop over two key frames; arrivals and ends grow and fade once. Their layers do not
lead: the layers place and scale these actors themselves, which a leading layer would overwrite at every
update.
"""

import argparse
import math
import os
import re

import cairo

import veygen
from puzzlegen import frame_file, layered_actor_file, rect_image_file, sparkle
from spritegen import artkit, write_pzd

DARK, LOCK, LOCK_BROKEN = veygen.DARK, veygen.LOCK, veygen.LOCK_BROKEN

PVP_ATTACKS = [("dark_fly1", DARK, True, False), ("dark_fly2", DARK, True, False), ("dark_fly3", DARK, False, True),
               ("lock_ani1", LOCK, True, False), ("lock_ani2", LOCK, True, False),
               ("lock_ani3", LOCK_BROKEN, False, True), ("lock_ani4", LOCK, False, True)]


WIDTH, HEIGHT = 800, 684
IMAGE_GUID = 1870

BANNER_W, BANNER_H = 300, 90
STATUS_W, STATUS_H = 60, 40
CUP = 48
# (name, x, y, w, h), in frame order: the mark without a pet first, so that the cups of stages 1 to 6
# are frames 1 to 6.
IMAGES = [("no_pet", 0, 180, 48, 48)]
IMAGES += [(f"cup{stage}", 308 + (stage - 1) * CUP, 180, CUP, CUP) for stage in range(1, 7)]
IMAGES += [("status_ready", 48, 180, STATUS_W, STATUS_H), ("status_left", 108, 180, STATUS_W, STATUS_H),
           ("status_waiting", 168, 180, STATUS_W, STATUS_H), ("more", 228, 180, 80, 40)]
IMAGES += [("banner_win", 0, 0, BANNER_W, BANNER_H), ("banner_lose", BANNER_W, 0, BANNER_W, BANNER_H),
           ("banner_rich_win", 0, BANNER_H, BANNER_W, BANNER_H),
           ("banner_rich_lose", BANNER_W, BANNER_H, BANNER_W, BANNER_H)]
IMAGES += [("searching", 0, 228, 200, 120), ("no_challenge", 200, 228, 140, 140), ("versus", 340, 228, 80, 80)]
LOSS_W, LOSS_H = 400, 200
IMAGES += [("lose_narrow", 0, 368, LOSS_W, LOSS_H), ("lose_clear", LOSS_W, 368, LOSS_W, LOSS_H)]
# The stage cups again at the 110 pixels of the stage panel's own stage, in a row under the losses.
CUP_LARGE = 110
IMAGES += [(f"cup_large{stage}", 4 + (stage - 1) * (CUP_LARGE + 4), 572, CUP_LARGE, CUP_LARGE) for stage in range(1, 7)]
# The versus banners' flash behind their words, at its size, beside the result banners: a gap of four
# pixels or more from them and the sheet's edges, which the filtering of its scaled frames would blend in.
FLASH_W, FLASH_H = 190, 100
IMAGES += [("versus_flash", 606, 4, FLASH_W, FLASH_H)]

# The stage cups: each stage its own metal, and its number on a badge, so the stages tell apart
# without their colours.
# From stage 1.
CUP_COLOURS = [(205, 130, 70), (200, 205, 215), (250, 196, 40), (60, 190, 120), (80, 150, 240), (200, 90, 210)]

# The banners' ribbon colours: a win is red and gold, a loss slate blue; a rich match's banners wear a
# crown and purple ribbons. The middle band, where the page writes its dark title, stays a light cream.
BANNERS = {"banner_win": ((214, 60, 52), False), "banner_lose": ((92, 108, 140), False),
           "banner_rich_win": ((150, 70, 190), True), "banner_rich_lose": ((110, 96, 140), True)}
BAND = (255, 247, 226)
GOLD_EDGE = (222, 168, 40)


def draw_crown(ctx, cx, cy, r):
    """A small gold crown with three points, centred on (cx, cy)."""
    def shape(c):
        c.move_to(cx - r, cy + r * 0.55)
        c.line_to(cx - r, cy - r * 0.35)
        c.line_to(cx - r * 0.5, cy + r * 0.05)
        c.line_to(cx, cy - r * 0.7)
        c.line_to(cx + r * 0.5, cy + r * 0.05)
        c.line_to(cx + r, cy - r * 0.35)
        c.line_to(cx + r, cy + r * 0.55)
        c.close_path()
    artkit.shaded(ctx, shape, artkit.GOLD, cx, cy, r, gloss=False)
    for dx in (-1, 0, 1):
        artkit.disc(ctx, cx + dx * r, cy - (r * 0.7 if dx == 0 else r * 0.35), r * 0.14)
        artkit.rgb(ctx, (255, 240, 170))
        ctx.fill()


def draw_banner(ctx, name, x, y, w, h):
    """A ribbon banner: folded tails at both ends in the ribbon colour, a light middle band edged in
    gold where the title is written, and for a rich match a crown over the band."""
    ribbon, rich = BANNERS[name]
    top, bottom = y + h * 0.2, y + h * 0.8
    for side in (-1, 1):
        outer = x + (0 if side < 0 else w)
        inner = x + (w * 0.16 if side < 0 else w * 0.84)
        ctx.move_to(outer, top + h * 0.1)
        ctx.line_to(inner, top + h * 0.1)
        ctx.line_to(inner, bottom + h * 0.1)
        ctx.line_to(outer, bottom + h * 0.1)
        ctx.line_to(outer - side * w * 0.05, (top + bottom) / 2 + h * 0.1)
        ctx.close_path()
        artkit.rgb(ctx, artkit.darker(ribbon, 0.2))
        ctx.fill_preserve()
        artkit.rgb(ctx, artkit.darker(ribbon, 0.5))
        ctx.set_line_width(1.5)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    left, right = x + w * 0.1, x + w * 0.9
    artkit.rounded_rect(ctx, left, top, right - left, bottom - top, h * 0.12)
    face = cairo.LinearGradient(0, top, 0, bottom)
    face.add_color_stop_rgb(0, *(v / 255 for v in artkit.lighter(ribbon, 0.2)))
    face.add_color_stop_rgb(1, *(v / 255 for v in ribbon))
    ctx.set_source(face)
    ctx.fill_preserve()
    artkit.rgb(ctx, artkit.darker(ribbon, 0.5))
    ctx.set_line_width(2)
    ctx.stroke()
    band_top, band_bottom = top + h * 0.07, bottom - h * 0.07
    artkit.rounded_rect(ctx, left + w * 0.03, band_top, right - left - w * 0.06, band_bottom - band_top, h * 0.08)
    artkit.rgb(ctx, BAND)
    ctx.fill_preserve()
    artkit.rgb(ctx, GOLD_EDGE)
    ctx.set_line_width(2)
    ctx.stroke()
    for side in (-1, 1):
        artkit.star(ctx, x + w / 2 + side * w * 0.37, (top + bottom) / 2, h * 0.07, 0.5)
        artkit.rgb(ctx, (255, 230, 140))
        ctx.fill()
    if rich:
        draw_crown(ctx, x + w / 2, y + h * 0.11, h * 0.15)


def draw_no_pet(ctx, x, y, w, h):
    """The pet head of a player without a pet: a grey paw print on a pale dashed disc."""
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 2
    artkit.disc(ctx, cx, cy, r)
    artkit.rgb(ctx, (236, 232, 226))
    ctx.fill_preserve()
    ctx.set_dash([r * 0.3, r * 0.2])
    artkit.stroke_path(ctx, (150, 146, 140), max(1.5, r * 0.08))
    ctx.set_dash([])
    grey = (150, 146, 140)
    artkit.ellipse(ctx, cx, cy + r * 0.22, r * 0.36, r * 0.3)
    artkit.rgb(ctx, grey)
    ctx.fill()
    for dx, dy in ((-0.5, -0.2), (-0.2, -0.5), (0.2, -0.5), (0.5, -0.2)):
        artkit.disc(ctx, cx + r * dx, cy + r * dy, r * 0.14)
        artkit.rgb(ctx, grey)
        ctx.fill()


def draw_status(ctx, name, x, y, w, h):
    """A status pill with its sign: ready a green pill with a tick, left a grey one with an arrow out
    of a door, waiting an amber one with three dots."""
    colour = {"status_ready": (52, 160, 80), "status_left": (120, 124, 136), "status_waiting": (226, 150, 30)}[name]
    cx, cy = x + w / 2, y + h / 2
    artkit.shaded(ctx, lambda c: artkit.rounded_rect(c, x + 2, y + 3, w - 4, h - 6, (h - 6) / 2), colour, cx, cy,
                  w / 2 - 2)
    white = (255, 255, 255)
    s = h * 0.28
    if name == "status_ready":
        ctx.move_to(cx - s, cy)
        ctx.line_to(cx - s * 0.25, cy + s * 0.7)
        ctx.line_to(cx + s * 1.05, cy - s * 0.75)
        artkit.stroke_path(ctx, white, h * 0.12)
    elif name == "status_left":
        ctx.rectangle(cx - s * 1.3, cy - s, s * 1.1, s * 2)
        artkit.stroke_path(ctx, white, h * 0.07)
        ctx.move_to(cx - s * 0.6, cy)
        ctx.line_to(cx + s * 1.2, cy)
        ctx.move_to(cx + s * 0.65, cy - s * 0.55)
        ctx.line_to(cx + s * 1.2, cy)
        ctx.line_to(cx + s * 0.65, cy + s * 0.55)
        artkit.stroke_path(ctx, white, h * 0.08)
    else:
        for k in (-1, 0, 1):
            artkit.disc(ctx, cx + k * s * 0.95, cy, s * 0.3)
            artkit.rgb(ctx, white)
            ctx.fill()


def draw_more(ctx, x, y, w, h):
    """The "more" oval: a light oval with three dots over a chevron that points down to the rest."""
    cx, cy = x + w / 2, y + h / 2
    artkit.ellipse(ctx, cx, cy, w / 2 - 2, h / 2 - 2)
    shape = ctx.copy_path()
    ctx.new_path()
    artkit.shaded(ctx, lambda c: c.append_path(shape), (70, 130, 210), cx, cy, w / 2 - 2, gloss=False)
    white = (255, 255, 255)
    for k in (-1, 0, 1):
        artkit.disc(ctx, cx + k * w * 0.14, cy - h * 0.12, h * 0.08)
        artkit.rgb(ctx, white)
        ctx.fill()
    ctx.move_to(cx - w * 0.1, cy + h * 0.1)
    ctx.line_to(cx, cy + h * 0.25)
    ctx.line_to(cx + w * 0.1, cy + h * 0.1)
    artkit.stroke_path(ctx, white, h * 0.08)


def draw_cup(ctx, stage, x, y, w, h):
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 2
    artkit.cup_icon(ctx, cx - r * 0.1, cy + r * 0.05, r * 0.9, CUP_COLOURS[stage - 1])
    bx, by, br = cx + r * 0.6, cy + r * 0.6, r * 0.4
    artkit.disc(ctx, bx, by, br)
    artkit.rgb(ctx, (255, 255, 255))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, artkit.darker(CUP_COLOURS[stage - 1], 0.5), max(1.0, br * 0.15))
    artkit.text(ctx, str(stage), bx, by, br * 1.3, (60, 40, 30))


def swords(ctx, cx, cy, r, blade, hilt):
    """Two swords crossed over (cx, cy)."""
    for side in (-1, 1):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(side * math.pi / 4)
        ctx.move_to(-r * 0.09, r * 0.45)
        ctx.line_to(-r * 0.09, -r * 0.8)
        ctx.line_to(0, -r * 0.95)
        ctx.line_to(r * 0.09, -r * 0.8)
        ctx.line_to(r * 0.09, r * 0.45)
        ctx.close_path()
        artkit.rgb(ctx, blade)
        ctx.fill_preserve()
        artkit.rgb(ctx, artkit.darker(blade, 0.45))
        ctx.set_line_width(max(1.0, r * 0.04))
        ctx.stroke()
        artkit.rounded_rect(ctx, -r * 0.3, r * 0.42, r * 0.6, r * 0.12, r * 0.05)
        ctx.rectangle(-r * 0.06, r * 0.5, r * 0.12, r * 0.35)
        artkit.rgb(ctx, hilt)
        ctx.fill()
        ctx.restore()


def draw_searching(ctx, x, y, w, h):
    """The search for a rival: a rival's grey figure behind a magnifying glass."""
    cx, cy = x + w * 0.42, y + h / 2
    grey = (160, 156, 150)
    artkit.disc(ctx, cx, cy - h * 0.14, h * 0.17)
    artkit.rgb(ctx, grey)
    ctx.fill()
    ctx.save()
    ctx.translate(cx, cy + h * 0.3)
    ctx.scale(h * 0.3, h * 0.22)
    ctx.arc(0, 0, 1, math.pi, 2 * math.pi)
    ctx.restore()
    ctx.close_path()
    ctx.fill()
    gx, gy, gr = x + w * 0.55, y + h * 0.42, h * 0.3
    ctx.move_to(gx + gr * 0.7, gy + gr * 0.7)
    ctx.line_to(gx + gr * 1.5, gy + gr * 1.45)
    artkit.stroke_path(ctx, (120, 80, 40), gr * 0.32)
    artkit.disc(ctx, gx, gy, gr)
    ctx.set_source_rgba(0.75, 0.88, 1, 0.45)
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (70, 110, 170), gr * 0.18)


def draw_no_challenge(ctx, x, y, w, h):
    """An empty challenge list: grey crossed swords in a dashed ring."""
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 4
    artkit.disc(ctx, cx, cy, r)
    artkit.rgb(ctx, (240, 236, 228))
    ctx.fill_preserve()
    ctx.set_dash([r * 0.2, r * 0.12])
    artkit.stroke_path(ctx, (170, 164, 156), max(2.0, r * 0.05))
    ctx.set_dash([])
    swords(ctx, cx, cy, r * 0.75, (200, 198, 196), (160, 150, 140))


def draw_versus_flash(ctx, x, y, w, h):
    """The flash of two sides meeting: a pale gold glow, wider than tall, with rays out of its middle and
    a sparkle at either side, light enough that the banner's scarlet words read over all of it."""
    cx, cy, r = x + w / 2, y + h / 2, h / 2 - 2
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale((w / 2 - 2) / r, 1)
    artkit.glow_disc(ctx, 0, 0, r, (1.0, 0.95, 0.78), 0.95)
    artkit.star(ctx, 0, 0, r, 0.5, 14)
    artkit.rgb(ctx, (255, 232, 160), 0.45)
    ctx.fill()
    ctx.restore()
    for side in (-1, 1):
        sparkle(ctx, cx + side * w * 0.36, cy - h * 0.2, h * 0.1)


def draw_versus(ctx, x, y, w, h):
    """The versus badge: crossed swords on a red disc with a gold rim."""
    cx, cy, r = x + w / 2, y + h / 2, w / 2 - 3
    artkit.shaded(ctx, lambda c: artkit.disc(c, cx, cy, r), (206, 50, 46), cx, cy, r)
    artkit.disc(ctx, cx, cy, r * 0.9)
    artkit.stroke_path(ctx, artkit.GOLD, max(2.0, r * 0.08))
    swords(ctx, cx, cy, r * 0.75, (235, 238, 244), artkit.GOLD)


SILVER = (200, 205, 215)


def cloud(ctx, cx, cy, r, colour):
    """A shaded cloud of four puffs, r its half height, centred on (cx, cy)."""
    puffs = [(-1.3, 0.25, 0.75), (-0.45, -0.3, 1.0), (0.5, -0.15, 0.9), (1.3, 0.3, 0.7)]

    def shape(c):
        for dx, dy, k in puffs:
            artkit.disc(c, cx + dx * r, cy + dy * r, k * r)
        artkit.rounded_rect(c, cx - r * 1.4, cy, r * 2.8, r * 0.95, r * 0.45)
    ctx.save()
    shape(ctx)
    body = cairo.LinearGradient(0, cy - r, 0, cy + r)
    body.add_color_stop_rgb(0, *(v / 255 for v in artkit.lighter(colour, 0.25)))
    body.add_color_stop_rgb(1, *(v / 255 for v in artkit.darker(colour, 0.2)))
    ctx.set_source(body)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.fill()
    ctx.restore()


def rain(ctx, drops, colour, r):
    """Falling drops at the points given."""
    for x, y in drops:
        artkit.droplet(ctx, x, y, r)
        artkit.rgb(ctx, colour)
        ctx.fill_preserve()
        artkit.stroke_path(ctx, artkit.darker(colour, 0.35), max(1.0, r * 0.15))


def ground_shadow(ctx, cx, cy, rx, ry):
    artkit.ellipse(ctx, cx, cy, rx, ry)
    shade = cairo.RadialGradient(cx, cy, 0, cx, cy, rx)
    shade.add_color_stop_rgba(0, 0.1, 0.1, 0.15, 0.45)
    shade.add_color_stop_rgba(1, 0.1, 0.1, 0.15, 0)
    ctx.set_source(shade)
    ctx.fill()


def draw_lose_narrow(ctx, x, y, w, h):
    """The narrow loss: a silver cup tipped over on its side with a hairline crack, a small grey rain
    cloud over it."""
    cx, cy = x + w * 0.5, y + h * 0.66
    ground_shadow(ctx, cx, y + h * 0.9, w * 0.26, h * 0.06)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(math.radians(78))
    artkit.cup_icon(ctx, 0, 0, h * 0.34, SILVER)
    # The crack across the bowl.
    r = h * 0.34
    ctx.move_to(-r * 0.2, -r * 0.8)
    ctx.line_to(-r * 0.05, -r * 0.55)
    ctx.line_to(-r * 0.22, -r * 0.35)
    ctx.line_to(-r * 0.02, -r * 0.1)
    artkit.stroke_path(ctx, artkit.darker(SILVER, 0.6), max(1.5, r * 0.05))
    ctx.restore()
    cloud(ctx, x + w * 0.72, y + h * 0.2, h * 0.12, (150, 156, 172))
    rain(ctx, [(x + w * 0.66, y + h * 0.42), (x + w * 0.74, y + h * 0.5), (x + w * 0.81, y + h * 0.4)],
         (120, 170, 230), h * 0.04)


def zigzag(ctx, top, bottom, cx, amplitude, steps=5):
    """A zigzag line from (cx, top) to (cx, bottom): the break between the two halves."""
    ctx.move_to(cx, top)
    for k in range(1, steps + 1):
        ctx.line_to(cx + (amplitude if k % 2 else -amplitude), top + (bottom - top) * k / (steps + 1))
    ctx.line_to(cx, bottom)


def draw_lose_clear(ctx, x, y, w, h):
    """The clear loss: a gold cup broken in two, its halves leaning apart among shards, under a dark
    storm cloud whose lightning bolt strikes into the break, and heavy rain."""
    cx, cy, r = x + w * 0.5, y + h * 0.66, h * 0.3
    ground_shadow(ctx, cx, y + h * 0.92, w * 0.3, h * 0.06)
    for side in (-1, 1):
        ctx.save()
        # Each half leans out about its foot, keeping its side of the break.
        ctx.translate(cx + side * w * 0.035, cy + r * 0.85)
        ctx.rotate(side * math.radians(14))
        ctx.translate(0, -r * 0.85)
        far = side * r * 1.4
        zigzag(ctx, -r * 1.0, r * 1.0, 0, r * 0.07)
        ctx.line_to(far, r * 1.0)
        ctx.line_to(far, -r * 1.0)
        ctx.close_path()
        ctx.clip()
        artkit.cup_icon(ctx, 0, 0, r, artkit.GOLD)
        ctx.restore()
    for k, (dx, dy, size) in enumerate([(-0.1, 0.9, 0.035), (0.03, 0.93, 0.03), (0.12, 0.89, 0.04), (-0.02, 0.86, 0.025)]):
        artkit.polygon(ctx, x + w * (0.5 + dx), y + h * dy, h * size, 3, k * 0.9)
        artkit.rgb(ctx, artkit.darker(artkit.GOLD, 0.1 * k))
        ctx.fill()
    for k in range(6):
        lx = cx + w * (-0.16 + 0.064 * k) + (w * 0.03 if k >= 3 else 0)
        ctx.move_to(lx, y + h * 0.27)
        ctx.line_to(lx - w * 0.015, y + h * 0.37)
        artkit.stroke_path(ctx, (110, 160, 225), 3)
    cloud(ctx, cx, y + h * 0.14, h * 0.12, (86, 90, 112))
    bolt = [(0.02, 0.2), (-0.025, 0.33), (0.01, 0.33), (-0.015, 0.45), (0.04, 0.3), (0.005, 0.3), (0.04, 0.2)]
    ctx.move_to(cx + w * bolt[0][0], y + h * bolt[0][1])
    for bx, by in bolt[1:]:
        ctx.line_to(cx + w * bx, y + h * by)
    ctx.close_path()
    artkit.rgb(ctx, (255, 222, 70))
    ctx.fill_preserve()
    artkit.stroke_path(ctx, (190, 130, 20), 1.5)


def sheet():
    surface, ctx = artkit.canvas(WIDTH, HEIGHT)
    for name, x, y, w, h in IMAGES:
        if name.startswith("banner"):
            draw_banner(ctx, name, x, y, w, h)
        elif name == "no_pet":
            draw_no_pet(ctx, x, y, w, h)
        elif name.startswith("status"):
            draw_status(ctx, name, x, y, w, h)
        elif name == "searching":
            draw_searching(ctx, x, y, w, h)
        elif name == "no_challenge":
            draw_no_challenge(ctx, x, y, w, h)
        elif name == "versus":
            draw_versus(ctx, x, y, w, h)
        elif name == "versus_flash":
            draw_versus_flash(ctx, x, y, w, h)
        elif name == "lose_narrow":
            draw_lose_narrow(ctx, x, y, w, h)
        elif name == "lose_clear":
            draw_lose_clear(ctx, x, y, w, h)
        elif name.startswith("cup"):
            draw_cup(ctx, int(name[-1]), x, y, w, h)
        else:
            draw_more(ctx, x, y, w, h)
    return surface


def image_file():
    return rect_image_file("UI/Image/Menu/", "pvp_marks", IMAGES)


def write_marks(root):
    image = os.path.join(root, "UI", "Image", "Menu")
    os.makedirs(image, exist_ok=True)
    write_pzd(image, "pvp_marks", WIDTH, HEIGHT, sheet())
    veygen.write_text(os.path.join(image, "PvpMarks.xml"), image_file())
    sprite = os.path.join(root, "UI", "Sprite", "Menu")
    os.makedirs(sprite, exist_ok=True)
    veygen.write_text(os.path.join(sprite, "PvpMarks.zoSprite"),
                      frame_file([(name, k) for k, (name, *_rest) in enumerate(IMAGES)], centred=False,
                                 image_guid=IMAGE_GUID, scale=1))


# The result page's own actors, in actor order: (name, image, where the image's top-left corner rests from
# the control's, key frames of (time, scale, alpha), the time from which a looping play repeats). The
# versus banners' flash pops in behind the words (a 400 x 100 label, the flash centred on it) and then
# beats once; a live match's search loops the beat. Each rests drawn 1:1.
PAGE_FRAMES_GUID = 2870
PAGE_ACTORS = [("versus_flash", "versus_flash", (105, 0),
                [(0, 0.6, 0.0), (3, 1.08, 1.0), (6, 1.0, 1.0), (14, 1.06, 1.0), (22, 1.0, 1.0)], 6)]


def page_actor_file():
    frame = {name: k for k, (name, *_rest) in enumerate(IMAGES)}
    size = {name: (w, h) for name, _x, _y, w, h in IMAGES}
    actors = []
    for name, image, (left, top), keys, _loop_start in PAGE_ACTORS:
        # Scaled about the image's middle, so that it grows and shrinks in place.
        w, h = size[image]
        actors.append((name, False, [[(time, frame[image], left + w / 2 * (1 - scale), top + h / 2 * (1 - scale),
                                       scale, alpha) for time, scale, alpha in keys]]))
    text = layered_actor_file(actors, frames_guid=PAGE_FRAMES_GUID)
    for name, *_rest, loop_start in PAGE_ACTORS:
        text = text.replace(f'Name="{name}">\n        <Loop>False</Loop>',
                            f'Name="{name}">\n        <Loop>False</Loop>\n        <LoopStart>{loop_start}</LoopStart>')
    return text


def extended(path, actors):
    """The actor file at path with actors appended after its own, numbered on; actors already in it
    (by name) are left out, so a second run changes nothing."""
    with open(path, encoding="utf-8") as f:
        body, count = actors_of_text(f.read())
    names = set(re.findall(r'<Actor ID="\d+" Name="([^"]+)"', body))
    extra, _ = actors_of_text(actor_file([a for a in actors if a[0] not in names]))
    extra = re.sub(r'<Actor ID="(\d+)"', lambda m: f'<Actor ID="{int(m.group(1)) + count}"', extra)
    return ('<?xml version="1.0" encoding="UTF-8" standalone="" ?>\n<ActorList>' + body.rstrip("\n") + extra
            + "</ActorList>\n")


def actor_file(actors):
    """veygen's actor file of the actors, with layers that do not lead."""
    return veygen.actor_file(actors).replace('Lead="True"', 'Lead="False"')


def actors_of_text(text):
    """The actor elements of an actor file's text, and their count."""
    body = text[text.index("<ActorList>") + len("<ActorList>"):text.index("</ActorList>")]
    return body, len(re.findall(r"<Actor ID=", body))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    root = args.resources
    blik = os.path.join(root, "Game", "Action", "PVP_blik_eff.zoAction")
    veygen.write_text(blik, extended(blik, PVP_ATTACKS))
    write_marks(root)
    action = os.path.join(root, "UI", "Action", "Menu")
    os.makedirs(action, exist_ok=True)
    veygen.write_text(os.path.join(action, "PvpResult.zoAction"), page_actor_file())


if __name__ == "__main__":
    main()
