#!/usr/bin/env python3
"""Makes the in-game browser's pictures and the ad pictures' stand-in, RGBA PNGs at twice their
size in points.

Into the web folder of the SDK bundle: "webview_stop.png" (20 x 20, a grey disc with a white
cross, shown while a page loads), "refresh.png" (20 x 20, a blue ring with an arrow head, to
reload) and "webview_toolbg.png" (8 x 44, the toolbar's light grey background with a darker top
edge). Into the app's resources: "defalut.png" (280 x 140, a pale grey card with a darker frame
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
