#!/usr/bin/env python3
"""Makes the notice pictures of the platform SDK's four notice styles, RGBA PNGs at one pixel per point,
drawn with cairo.

Each style folder gets the section slices "left_", "mid_" and "right_" + "top" (40 high),
"mid" (150 high) and "bottom" (44 high), the left and right ones showing 50 of their 64 columns, with a rounded outer
corner at the top and bottom, the middle ones 32 wide; the button pictures "btn_normal.png" and "btn_pressed.png"
(32 x 44); the line's icon "notice_icon.png" (20 x 20, a speaker badge); and the retry picture
"refresh.png" (24 x 24, a circular arrow). The styles differ only in their colours.
"""

import math
import os
import sys

import cairo

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit  # noqa: E402

STYLES = {
    "WhiteAlertImages": {"face": (255, 255, 255), "bar": (240, 240, 244), "edge": (200, 200, 208)},
    "BlueAlertImages": {"face": (232, 242, 255), "bar": (51, 102, 204), "edge": (30, 70, 160)},
    "BlackAlertImages": {"face": (48, 48, 52), "bar": (24, 24, 26), "edge": (90, 90, 96)},
    "CustomImages": {"face": (255, 248, 230), "bar": (230, 150, 40), "edge": (170, 100, 20)},
}

WHITE = (255, 255, 255)
BLUE = (50, 143, 255)

# Side slices are drawn 50 points wide from the left of a picture 64 pixels wide: the columns beyond
# repeat the fill, so that a renderer that pads pictures to powers of two blends no seam in.
SHOWN = 50
RADIUS = 6.5


def draw_slice(colour, edge, width, height, side, position):
    """A section slice: filled, a hairline along the pop-up's top or bottom edge, a rounded corner at the
    pop-up's corners. No side hairlines: stretched, a column at one side would bleed into the other."""
    def draw(ctx):
        ctx.rectangle(0, 0, width, height)
        artkit.rgb(ctx, colour)
        ctx.fill()
        if position in ("top", "bottom"):
            ctx.rectangle(0, 0 if position == "top" else height - 1, width, 1)
            artkit.rgb(ctx, edge)
            ctx.fill()
        if side not in ("left", "right") or position not in ("top", "bottom"):
            return
        cx = RADIUS if side == "left" else SHOWN - RADIUS
        cy = RADIUS if position == "top" else height - RADIUS
        # The corner's square outside the arc is cleared, and the arc drawn in the edge colour.
        corner_x = 0 if side == "left" else SHOWN - RADIUS
        corner_y = 0 if position == "top" else height - RADIUS
        ctx.save()
        ctx.rectangle(corner_x, corner_y, RADIUS, RADIUS)
        ctx.clip()
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        ctx.rectangle(corner_x, corner_y, RADIUS, RADIUS)
        artkit.disc(ctx, cx, cy, RADIUS)
        ctx.set_operator(cairo.OPERATOR_CLEAR)
        ctx.fill()
        ctx.set_operator(cairo.OPERATOR_OVER)
        ctx.new_path()
        ctx.arc(cx, cy, RADIUS - 0.5, 0, 2 * math.pi)
        ctx.set_line_width(1)
        artkit.rgb(ctx, edge)
        ctx.stroke()
        ctx.restore()
    return draw


def draw_button(colour):
    def draw(ctx):
        ctx.rectangle(0, 0, 32, 44)
        artkit.rgb(ctx, colour)
        ctx.fill()
    return draw


def draw_icon(ctx):
    # A speaker, white on a clear ground: a box, a cone and a sound wave.
    ctx.rectangle(4, 7, 4, 6)
    ctx.move_to(8, 7)
    ctx.line_to(13, 3)
    ctx.line_to(13, 17)
    ctx.line_to(8, 13)
    ctx.close_path()
    artkit.rgb(ctx, WHITE)
    ctx.fill()
    ctx.arc(10, 10, 5.8, -math.pi / 3.2, math.pi / 3.2)
    artkit.stroke_path(ctx, WHITE, 2, 0.8)


def draw_refresh(ctx):
    artkit.refresh_arrow(ctx, 12, 12, 8.5, 3, BLUE)


def png(width, height, draw):
    surface, ctx = artkit.canvas(width, height)
    draw(ctx)
    return artkit.png_bytes(surface)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: noticeart.py <AnnouncementResources folder>")
    root = sys.argv[1]
    heights = {"top": 40, "mid": 150, "bottom": 44}
    for folder, colours in STYLES.items():
        target = os.path.join(root, folder)
        os.makedirs(target, exist_ok=True)
        files = {}
        for position, height in heights.items():
            fill = colours["bar"] if position != "mid" else colours["face"]
            for side, width in (("left", 64), ("mid", 32), ("right", 64)):
                files["%s_%s.png" % (side, position)] = png(
                    width, height, draw_slice(fill, colours["edge"], width, height, side, position))
        files["btn_normal.png"] = png(32, 44, draw_button(colours["bar"]))
        files["btn_pressed.png"] = png(32, 44, draw_button(colours["edge"]))
        files["notice_icon.png"] = png(20, 20, draw_icon)
        files["refresh.png"] = png(24, 24, draw_refresh)
        for name, data in files.items():
            path = os.path.join(target, name)
            with open(path + ".tmp", "wb") as out:
                out.write(data)
            os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
