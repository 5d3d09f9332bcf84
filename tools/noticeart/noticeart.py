#!/usr/bin/env python3
"""Makes the notice pictures of the platform SDK's four notice styles, RGBA PNGs at one pixel per point.

Each style folder gets the section slices "left_", "mid_" and "right_" + "top" (40 high),
"mid" (150 high) and "bottom" (44 high), the left and right ones showing 50 of their 64 columns, with a rounded outer
corner at the top and bottom, the middle ones 32 wide; the button pictures "btn_normal.png" and "btn_pressed.png"
(32 x 44); the line's icon "notice_icon.png" (20 x 20, a speaker badge); and the retry picture
"refresh.png" (24 x 24, a circular arrow). The styles differ only in their colours.
"""

import math
import os
import sys

# The PNG writer of the IM SDK's picture tool serves here too.
sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "imopenicons"))
from imopenicons import png  # noqa: E402

STYLES = {
    "WhiteAlertImages": {"face": (255, 255, 255), "bar": (240, 240, 244), "edge": (200, 200, 208)},
    "BlueAlertImages": {"face": (232, 242, 255), "bar": (51, 102, 204), "edge": (30, 70, 160)},
    "BlackAlertImages": {"face": (48, 48, 52), "bar": (24, 24, 26), "edge": (90, 90, 96)},
    "CustomImages": {"face": (255, 248, 230), "bar": (230, 150, 40), "edge": (170, 100, 20)},
}


# Side slices are drawn 50 points wide from the left of a picture 64 pixels wide: the columns beyond
# repeat the fill, so that a renderer that pads pictures to powers of two blends no seam in.
SHOWN = 50


def slice_pixel(colour, edge, width, height, side, position):
    """A section slice: filled, a hairline along the pop-up's top or bottom edge, a rounded corner at the
    pop-up's corners. No side hairlines: stretched, a column at one side would bleed into the other."""
    radius = 6

    def pixel(x, y):
        top_corner = position == "top" and y < radius
        bottom_corner = position == "bottom" and y >= height - radius
        if side in ("left", "right") and (top_corner or bottom_corner) and x < SHOWN:
            cx = radius if side == "left" else SHOWN - radius - 1
            cy = radius if top_corner else height - radius - 1
            if (side == "left" and x < cx) or (side == "right" and x > cx):
                d = math.hypot(x - cx, y - cy)
                if d > radius:
                    return (0, 0, 0, 0)
                if d > radius - 1:
                    return edge + (255,)
        outer = (position == "top" and y == 0) or (position == "bottom" and y == height - 1)
        return (edge if outer else colour) + (255,)

    return pixel


def button_pixel(colour):
    def pixel(x, y):
        return colour + (255,)
    return pixel


def icon_pixel(x, y):
    # A speaker: a box and a cone, white on a clear ground.
    if 4 <= x < 8 and 7 <= y < 13:
        return (255, 255, 255, 255)
    if 8 <= x < 13 and abs(y - 9.5) <= (x - 8) + 3:
        return (255, 255, 255, 255)
    if 14 <= x < 17 and abs(y - 9.5) <= 4 and math.hypot(x - 10, y - 9.5) > 5:
        return (255, 255, 255, 200)
    return (0, 0, 0, 0)


def refresh_pixel(x, y):
    d = math.hypot(x - 11.5, y - 11.5)
    angle = math.degrees(math.atan2(y - 11.5, x - 11.5)) % 360
    if 7 <= d <= 10 and not (300 <= angle <= 350):
        return (50, 143, 255, 255)
    if 15 <= x <= 22 and 1 <= y <= 8 and (x - 15) >= (y - 1):
        return (50, 143, 255, 255)  # the arrow head
    return (0, 0, 0, 0)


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
                    width, height, slice_pixel(fill, colours["edge"], width, height, side, position))
        files["btn_normal.png"] = png(32, 44, button_pixel(colours["bar"]))
        files["btn_pressed.png"] = png(32, 44, button_pixel(colours["edge"]))
        files["notice_icon.png"] = png(20, 20, icon_pixel)
        files["refresh.png"] = png(24, 24, refresh_pixel)
        for name, data in files.items():
            path = os.path.join(target, name)
            with open(path + ".tmp", "wb") as out:
                out.write(data)
            os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
