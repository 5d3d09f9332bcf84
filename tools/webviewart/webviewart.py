#!/usr/bin/env python3
"""Makes the in-game browser's pictures and the ad pictures' stand-in, RGBA PNGs at twice their
size in points, drawn with cairo.

Into the web folder of the SDK bundle: "webview_stop.png" (20 x 20, a grey disc with a white
cross, shown while a page loads), "refresh.png" (20 x 20, a blue ring with an arrow head, to
reload) and "webview_toolbg.png" (8 x 44, the toolbar's light grey background with a darker top
edge). For the share sheet: "btn_cancel.png" and "btn_cancel_hover.png" (12 x 45, a rounded
grey bar end, stretched sideways beyond its 5-point cap; darker when pressed) and the five 57 x 57
target icons, rounded squares with a white sign: "share_lunaring.png" (green, a ring: the chat
app's friends feed), "share_lumeo.png" (yellow, a star: the IM service's social space),
"share_chirpix.png" (green, a speech bubble: a chat-app friend), "share_ko.png" (blue, a speech
bubble: an IM friend) and "share_safari.png" (sky blue, a compass needle: the system browser).
Into the app's resources: "defalut.png" (280 x 140, a pale grey card with a darker frame
and a picture sign in the middle), shown where an ad picture cannot be loaded.
"""

import math
import os
import sys

import cairo

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit  # noqa: E402

WHITE = (255, 255, 255)
BLUE = (40, 120, 220)


def stop(ctx):
    artkit.disc(ctx, 20, 20, 19.5)
    artkit.rgb(ctx, (120, 120, 120))
    ctx.fill()
    ctx.move_to(12.5, 12.5)
    ctx.line_to(28.5, 28.5)
    ctx.move_to(28.5, 12.5)
    ctx.line_to(12.5, 28.5)
    artkit.stroke_path(ctx, WHITE, 5)


def refresh(ctx):
    artkit.refresh_arrow(ctx, 20, 20, 14, 5, BLUE)


def toolbg(ctx):
    shade = cairo.LinearGradient(0, 2, 0, 88)
    shade.add_color_stop_rgb(0, 246 / 255, 246 / 255, 246 / 255)
    shade.add_color_stop_rgb(1, 236 / 255, 236 / 255, 236 / 255)
    ctx.rectangle(0, 0, 16, 88)
    ctx.set_source(shade)
    ctx.fill()
    ctx.rectangle(0, 0, 16, 2)
    artkit.rgb(ctx, (180, 180, 180))
    ctx.fill()


def cancel_button(shade):
    def draw(ctx):
        # 24 x 90 pixels: a bar with its left end rounded; the right column repeats when stretched.
        ctx.move_to(24, 4)
        ctx.line_to(10, 4)
        ctx.arc_negative(10, 14, 10, -math.pi / 2, -math.pi)
        ctx.line_to(0, 76)
        ctx.arc_negative(10, 76, 10, math.pi, math.pi / 2)
        ctx.line_to(24, 86)
        ctx.close_path()
        artkit.rgb(ctx, (shade, shade, shade))
        ctx.fill()
    return draw


def ring(ctx):
    artkit.disc(ctx, 57, 57, 24)
    artkit.stroke_path(ctx, WHITE, 12)


def star(ctx):
    artkit.star(ctx, 57, 59, 34, 0.42)
    artkit.rgb(ctx, WHITE)
    ctx.fill()


def bubble(ctx):
    artkit.ellipse(ctx, 57, 52, 34, 26)
    artkit.rgb(ctx, WHITE)
    ctx.fill()
    ctx.move_to(44, 70)
    ctx.line_to(28, 90)
    ctx.line_to(58, 74)
    ctx.close_path()
    artkit.rgb(ctx, WHITE)
    ctx.fill()


def needle(ctx):
    artkit.disc(ctx, 57, 57, 32)
    artkit.stroke_path(ctx, WHITE, 4)
    ctx.move_to(40, 74)
    ctx.line_to(74, 40)
    artkit.stroke_path(ctx, WHITE, 10)


def icon(colour, sign):
    def draw(ctx):
        artkit.rounded_rect(ctx, 0, 0, 114, 114, 24.5)
        artkit.rgb(ctx, colour)
        ctx.fill()
        sign(ctx)
    return draw


def default_card(ctx):
    ctx.rectangle(0, 0, 560, 280)
    artkit.rgb(ctx, (200, 200, 200))
    ctx.fill()
    ctx.rectangle(4, 4, 552, 272)
    artkit.rgb(ctx, (236, 236, 236))
    ctx.fill()
    # A framed picture sign: a sun over two hills.
    artkit.disc(ctx, 250.5, 110.5, 18)
    artkit.rgb(ctx, (190, 190, 190))
    ctx.fill()
    ctx.move_to(200, 190)
    for x in range(200, 361, 4):
        ctx.line_to(x, max(90.0, 190 - 60 * math.exp(-((x - 300) / 40.0) ** 2)))
    ctx.line_to(360, 190)
    ctx.close_path()
    artkit.rgb(ctx, (175, 175, 175))
    ctx.fill()


WEB_PICTURES = {
    "webview_stop.png": (40, 40, stop),
    "refresh.png": (40, 40, refresh),
    "webview_toolbg.png": (16, 88, toolbg),
    "btn_cancel.png": (24, 90, cancel_button(235)),
    "btn_cancel_hover.png": (24, 90, cancel_button(190)),
    "share_lunaring.png": (114, 114, icon((60, 180, 75), ring)),
    "share_lumeo.png": (114, 114, icon((235, 185, 30), star)),
    "share_chirpix.png": (114, 114, icon((60, 180, 75), bubble)),
    "share_ko.png": (114, 114, icon(BLUE, bubble)),
    "share_safari.png": (114, 114, icon((70, 160, 230), needle)),
}
APP_PICTURES = {
    "defalut.png": (560, 280, default_card),
}


def png(width, height, draw):
    surface, ctx = artkit.canvas(width, height)
    draw(ctx)
    return artkit.png_bytes(surface)


def write(folder, pictures):
    os.makedirs(folder, exist_ok=True)
    for name, (width, height, draw) in pictures.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(png(width, height, draw))


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: webviewart.py <web folder> <app resources folder>\n")
        return 2
    write(sys.argv[1], WEB_PICTURES)
    write(sys.argv[2], APP_PICTURES)
    return 0


if __name__ == "__main__":
    sys.exit(main())
