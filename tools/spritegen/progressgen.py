#!/usr/bin/env python3
"""Makes the pages' stretched frames, drawn with cairo: one rounded, shaded fill that every page's progress
bar stretches (the pages name it through the theme's style "progress"), the empty bar that a page lays
under a bar where the fill does not reach (the style "progress.track"), and the photo frame a page lays
round a picture (the style "frame.photo"); in the bars' outline, the marks along the top and bottom
edges of the activity centre's tabs; and the sign-in calendar's day cards at the size of its cells.

Writes under the resources folder:
- UI/Image/Menu/progress_fill.pzd: a SHEET_W x SHEET_H sheet holding the fill at its top: a rounded bar
  lit from above, with a gloss along its top and a darker rim, grey, so that a bar's colour tints it;
  and TRACK_TOP below it the track of the same outline: a light groove, shaded at its top as sunk into
  the page, on which a bar's dark count reads; right of them the photo frame (PHOTO_W x PHOTO_H): a
  white border PHOTO_BORDER wide round a pale empty photo, with a shadow at its right and bottom.
- UI/Image/Menu/ProgressFill.xml: its image file, the fill cut into nine parts (COLUMNS, ROWS) in row
  order, then the track's nine parts, then the photo frame's.
- UI/Sprite/Menu/ProgressFill.zoSprite: frame 0 "fill", the nine parts stretched to the bar's rect
  (corners one design unit a pixel), as the bar clips it to its fraction; frame 1 "track", the track's
  nine parts stretched the same way, so that its corners lie under the fill's; frame 2 "photo", the
  photo frame's nine parts stretched to its rect: a picture laid PHOTO_BORDER in from its left and top
  and as far from its right and bottom as PHOTO_BORDER and the shadow covers the pale photo.
- UI/Image/Menu/sign_in_days.pzd, SignInDays.xml and UI/Sprite/Menu/SignInDays.zoSprite: the sign-in
  calendar's day cards (DAYS) side by side at the DAY_W x DAY_H of its cells, one image and one frame
  each, shown 1:1: "day" a day's card, "day_today" today's warmer card, "day_ring" today's gold ring laid
  round it, clear inside, and "day_taken" the veil over a day already taken. They are the notice panels'
  cards (panelgen.draw_face) at a smaller rounding, on a sheet of the calendar's own, which only the
  calendar loads.
- UI/Image/Menu/activity_marks.pzd, ActivityMarks.xml and UI/Sprite/Menu/ActivityMarks.zoSprite: the tab
  marks (TAB_MARKS) at the sizes the activity centre shows them, one image and one frame each, shown 1:1:
  a tab's top mark not chosen and chosen, then its bottom mark not chosen and chosen; not chosen a track,
  chosen a gold fill, so that the chosen tab stands out between gold edges.
"""

import argparse
import os

from panelgen import draw_face
from puzzlegen import image_frame, nine_part_frame, rect_image_file, write_menu_sheet, write_text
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
# The photo frame right of them, the same gap away: its corners hold the border (and the shadow at the
# right and bottom), its middles the empty photo, which stretches.
PHOTO_LEFT = FILL_W + 4
PHOTO_W = PHOTO_H = 28
PHOTO_BORDER = 8
PHOTO_SHADOW = 2
PHOTO_COLUMNS = [(0, 10), (10, 8), (18, 10)]
PHOTO_ROWS = PHOTO_COLUMNS
SHEET_W, SHEET_H = 64, 64
# The calendar's day cards, each DAY_W x DAY_H as its cells show it, side by side DAY_GAP apart (the
# texture's filtering would blend touching cards' edges): (name, face, shade, frame, paper, alpha) of each.
# A face of None is the ring: DAY_RING of paper round a clear middle, through which the cell's card and
# reward show. The taken veil is the card's outline in a dark brown, see-through, laid over a taken day's
# card and reward.
DAY_W, DAY_H = 80, 110
DAY_GAP = 4
DAY_RADIUS = 3.5
DAY_SHADE = 2
DAY_RING = 4
DAYS = [("day", (224, 200, 152), (198, 170, 118), (150, 110, 62), None, 1.0),
        ("day_today", (255, 230, 156), (242, 194, 86), (200, 132, 32), None, 1.0),
        ("day_ring", None, (214, 150, 30), (160, 100, 20), (250, 198, 64), 1.0),
        ("day_taken", (60, 44, 28), (40, 28, 16), (40, 28, 16), None, 0.45)]
DAYS_W, DAYS_H = 512, 128
DAYS_IMAGE_GUID = 1884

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
PHOTO_WHITE = (252, 251, 247)
PHOTO_RIM = (170, 170, 180)
PHOTO_EMPTY = (214, 222, 234)
PHOTO_EDGE = (160, 170, 188)


def draw_bar(ctx, top, stops, rim, rim_alpha, left=0, width=FILL_W, height=FILL_H, radius=RADIUS):
    """A bar's outline at (left, top), width x height (FILL_W x FILL_H unless told): its face shaded down
    through stops (offset, colour), inside a 1-px rim."""
    artkit.rounded_rect(ctx, left + 0.5, top + 0.5, width - 1, height - 1, radius)
    face = artkit.cairo.LinearGradient(0, top, 0, top + height)
    for offset, colour in stops:
        face.add_color_stop_rgb(offset, *(v / 255 for v in colour))
    ctx.set_source(face)
    ctx.fill_preserve()
    artkit.rgb(ctx, rim, rim_alpha)
    ctx.set_line_width(1.0)
    ctx.stroke()


def fill_sheet():
    surface, ctx = artkit.canvas(SHEET_W, SHEET_H)
    draw_bar(ctx, 0, ((0, FILL_TOP), (0.5, FILL_MIDDLE), (1, FILL_BOTTOM)), FILL_RIM, 0.8)
    # The gloss along the top, inside the rim.
    artkit.rounded_rect(ctx, 2.5, 2, FILL_W - 5, FILL_H * 0.38, RADIUS * 0.45)
    ctx.set_source_rgba(1, 1, 1, 0.6)
    ctx.fill()
    draw_track(ctx, TRACK_TOP)
    draw_photo_frame(ctx, PHOTO_LEFT, 0)
    return surface


def day_left(n):
    return n * (DAY_W + DAY_GAP)


def days_sheet():
    surface, ctx = artkit.canvas(DAYS_W, DAYS_H)
    for n, (_name, face, shade, frame, paper, alpha) in enumerate(DAYS):
        ctx.push_group()
        draw_face(ctx, day_left(n), 0, DAY_W, DAY_H, face, shade, frame, None, radius=DAY_RADIUS,
                  shade_width=DAY_SHADE, mat=DAY_RING, paper=paper)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(alpha)
    return surface


def write_days(root):
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for n, (name, *_rest) in enumerate(DAYS):
        lines += image_frame(n, name, DAYS_IMAGE_GUID, n)
    write_menu_sheet(root, "sign_in_days", "SignInDays", DAYS_W, DAYS_H, days_sheet(),
                     [(name, day_left(n), 0, DAY_W, DAY_H) for n, (name, *_rest) in enumerate(DAYS)],
                     "\n".join(lines + ['</FrameList>']) + "\n")


def draw_photo_frame(ctx, left, top):
    """The photo frame at (left, top), PHOTO_W x PHOTO_H: its shadow, its white border and the empty photo
    inside, each edge on whole pixels so that the stretched middles keep them."""
    white = PHOTO_W - PHOTO_SHADOW
    artkit.rounded_rect(ctx, left + PHOTO_SHADOW, top + PHOTO_SHADOW, white, white, 2)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill()
    artkit.rounded_rect(ctx, left + 0.5, top + 0.5, white - 1, white - 1, 2)
    artkit.rgb(ctx, PHOTO_WHITE)
    ctx.fill_preserve()
    artkit.rgb(ctx, PHOTO_RIM)
    ctx.set_line_width(1.0)
    ctx.stroke()
    inner = white - 2 * PHOTO_BORDER
    ctx.rectangle(left + PHOTO_BORDER, top + PHOTO_BORDER, inner, inner)
    artkit.rgb(ctx, PHOTO_EMPTY)
    ctx.fill()
    ctx.rectangle(left + PHOTO_BORDER - 0.5, top + PHOTO_BORDER - 0.5, inner + 1, inner + 1)
    artkit.rgb(ctx, PHOTO_EDGE)
    ctx.set_line_width(1.0)
    ctx.stroke()


def draw_track(ctx, top):
    """The empty bar at (0, top), FILL_W x FILL_H, in the fill's outline."""
    draw_bar(ctx, top, ((0, TRACK_TOP_SHADE), (0.35, TRACK_FACE), (1, TRACK_BOTTOM)), TRACK_RIM, 0.9)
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


# The activity centre's tab marks: (name, left, top, width, height, chosen) on their sheet, in frame order.
TAB_MARKS = [("top", 0, 0, 110, 6, False), ("top_chosen", 0, 10, 110, 6, True),
             ("bottom", 0, 20, 100, 8, False), ("bottom_chosen", 0, 32, 100, 8, True)]
MARKS_W, MARKS_H = 128, 64
MARKS_IMAGE_GUID = 1883
# The chosen mark's gold, lit from above, and its rim.
CHOSEN_STOPS = ((0, (255, 238, 160)), (0.5, (236, 182, 52)), (1, (176, 118, 24)))
CHOSEN_RIM = (110, 70, 12)


def marks_sheet():
    surface, ctx = artkit.canvas(MARKS_W, MARKS_H)
    for _name, left, top, width, height, chosen in TAB_MARKS:
        stops, rim, alpha = (CHOSEN_STOPS, CHOSEN_RIM, 0.9) if chosen else (
            ((0, TRACK_TOP_SHADE), (0.35, TRACK_FACE), (1, TRACK_BOTTOM)), TRACK_RIM, 0.9)
        draw_bar(ctx, top, stops, rim, alpha, left, width, height, height / 2)
    return surface


def write_marks(root):
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for n, (name, *_rest) in enumerate(TAB_MARKS):
        lines += image_frame(n, name, MARKS_IMAGE_GUID, n)
    write_menu_sheet(root, "activity_marks", "ActivityMarks", MARKS_W, MARKS_H, marks_sheet(),
                     [(name, left, top, w, h) for name, left, top, w, h, _chosen in TAB_MARKS],
                     "\n".join(lines + ['</FrameList>']) + "\n")


def image_file():
    parts = [(left, top, width, height) for top, height in ROWS for left, width in COLUMNS]
    tracks = [(left, TRACK_TOP + top, width, height) for left, top, width, height in parts]
    photo = [(PHOTO_LEFT + left, top, width, height) for top, height in PHOTO_ROWS for left, width in PHOTO_COLUMNS]
    return rect_image_file("UI/Image/Menu/", "progress_fill",
                           [(f"fill{n}", *part) for n, part in enumerate(parts)] +
                           [(f"track{n}", *part) for n, part in enumerate(tracks)] +
                           [(f"photo{n}", *part) for n, part in enumerate(photo)])


def frame_file():
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for frame, name in enumerate(("fill", "track", "photo")):
        lines += nine_part_frame(frame, name, IMAGE_GUID, 9 * frame)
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
    write_marks(args.resources)
    write_days(args.resources)


if __name__ == "__main__":
    main()
