#!/usr/bin/env python3
"""Makes the in-game browser's pictures and the ad pictures' stand-in, RGBA PNGs at twice their
size in points.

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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "imopenicons"))
from imopenicons import near_segment, png  # noqa: E402


def stop(x, y):
    if math.hypot(x - 19.5, y - 19.5) > 19:
        return (0, 0, 0, 0)
    if near_segment(x, y, (12, 12), (28, 28), 2.5) or near_segment(x, y, (28, 12), (12, 28), 2.5):
        return (255, 255, 255, 255)
    return (120, 120, 120, 255)


def refresh(x, y):
    r = math.hypot(x - 19.5, y - 19.5)
    angle = math.degrees(math.atan2(y - 19.5, x - 19.5)) % 360
    if 11 <= r <= 16 and not 300 < angle < 350:
        return (40, 120, 220, 255)
    # The arrow head at the ring's open end.
    if near_segment(x, y, (30, 6), (33, 15), 2) or near_segment(x, y, (33, 15), (24, 15), 2):
        return (40, 120, 220, 255)
    return (0, 0, 0, 0)


def toolbg(x, y):
    if y < 2:
        return (180, 180, 180, 255)
    shade = 246 - y // 8
    return (shade, shade, shade, 255)


def cancel_button(shade):
    def pixel(x, y):
        # 24 x 90 pixels: a bar with its left end rounded; the right column repeats when stretched.
        if y < 4 or y >= 86:
            return (0, 0, 0, 0)
        if x < 10 and math.hypot(10 - x, max(14 - y, 0, y - 75)) > 10:
            return (0, 0, 0, 0)
        return (shade, shade, shade, 255)
    return pixel


def inside_rounded(x, y, size, radius):
    cx = min(max(x, radius), size - 1 - radius)
    cy = min(max(y, radius), size - 1 - radius)
    return math.hypot(x - cx, y - cy) <= radius


def ring(x, y):
    return 18 <= math.hypot(x - 56.5, y - 56.5) <= 30


def star(x, y):
    angle = math.atan2(y - 56.5, x - 56.5)
    reach = 20 + 14 * math.cos(5 * (angle + math.pi / 2))
    return math.hypot(x - 56.5, y - 56.5) <= reach


def bubble(x, y):
    in_body = ((x - 56.5) / 34.0) ** 2 + ((y - 52.0) / 26.0) ** 2 <= 1
    in_tail = near_segment(x, y, (40, 70), (30, 88), 5)
    return in_body or in_tail


def needle(x, y):
    return 30 <= math.hypot(x - 56.5, y - 56.5) <= 34 or near_segment(x, y, (40, 73), (73, 40), 5)


def icon(colour, sign):
    def pixel(x, y):
        if not inside_rounded(x, y, 114, 24):
            return (0, 0, 0, 0)
        if sign(x, y):
            return (255, 255, 255, 255)
        return colour + (255,)
    return pixel


def default_card(x, y):
    if x < 4 or y < 4 or x >= 556 or y >= 276:
        return (200, 200, 200, 255)
    # A framed picture sign: a sun over two hills.
    if math.hypot(x - 250, y - 110) <= 18:
        return (190, 190, 190, 255)
    if 200 <= x < 360 and 90 <= y < 190:
        hill = 190 - 60 * math.exp(-((x - 300) / 40.0) ** 2)
        if y >= hill:
            return (175, 175, 175, 255)
    return (236, 236, 236, 255)


WEB_PICTURES = {
    "webview_stop.png": (40, 40, stop),
    "refresh.png": (40, 40, refresh),
    "webview_toolbg.png": (16, 88, toolbg),
    "btn_cancel.png": (24, 90, cancel_button(235)),
    "btn_cancel_hover.png": (24, 90, cancel_button(190)),
    "share_lunaring.png": (114, 114, icon((60, 180, 75), ring)),
    "share_lumeo.png": (114, 114, icon((235, 185, 30), star)),
    "share_chirpix.png": (114, 114, icon((60, 180, 75), bubble)),
    "share_ko.png": (114, 114, icon((40, 120, 220), bubble)),
    "share_safari.png": (114, 114, icon((70, 160, 230), needle)),
}
APP_PICTURES = {
    "defalut.png": (560, 280, default_card),
}


def write(folder, pictures):
    os.makedirs(folder, exist_ok=True)
    for name, (width, height, pixel) in pictures.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(png(width, height, pixel))


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: webviewart.py <web folder> <app resources folder>\n")
        return 2
    write(sys.argv[1], WEB_PICTURES)
    write(sys.argv[2], APP_PICTURES)
    return 0


if __name__ == "__main__":
    sys.exit(main())
