#!/usr/bin/env python3
"""Makes the notice pictures of the platform SDK's four notice styles, RGBA PNGs at one pixel per point.

Each style folder gets the section slices "left_", "mid_" and "right_" + "top" (40 high),
"mid" (150 high) and "bottom" (44 high), the left and right ones 50 wide with a rounded outer
corner, the middle ones 32 wide; the button pictures "btn_normal.png" and "btn_pressed.png"
(32 x 44); the line's icon "notice_icon.png" (20 x 20, a speaker badge); and the retry picture
"refresh.png" (24 x 24, a circular arrow). The styles differ only in their colours.
"""

import math
import os
import struct
import sys
import zlib

STYLES = {
    "WhiteAlertImages": {"face": (255, 255, 255), "bar": (240, 240, 244), "edge": (200, 200, 208)},
    "BlueAlertImages": {"face": (232, 242, 255), "bar": (51, 102, 204), "edge": (30, 70, 160)},
    "BlackAlertImages": {"face": (48, 48, 52), "bar": (24, 24, 26), "edge": (90, 90, 96)},
    "CustomImages": {"face": (255, 248, 230), "bar": (230, 150, 40), "edge": (170, 100, 20)},
}


def png(width, height, pixel):
    rows = b""
    for y in range(height):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
            chunk(b"IEND", b""))


def slice_pixel(colour, edge, width, height, side, position):
    """A section slice: filled, a hairline at its outer edges, a rounded corner at the pop-up's corners."""
    radius = 6

    def pixel(x, y):
        top_corner = position == "top" and y < radius
        bottom_corner = position == "bottom" and y >= height - radius
        if side in ("left", "right") and (top_corner or bottom_corner):
            cx = radius if side == "left" else width - radius - 1
            cy = radius if top_corner else height - radius - 1
            if (side == "left" and x < cx) or (side == "right" and x > cx):
                d = math.hypot(x - cx, y - cy)
                if d > radius:
                    return (0, 0, 0, 0)
                if d > radius - 1:
                    return edge + (255,)
        outer = ((side == "left" and x == 0) or (side == "right" and x == width - 1) or
                 (position == "top" and y == 0) or (position == "bottom" and y == height - 1))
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
            for side, width in (("left", 50), ("mid", 32), ("right", 50)):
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
