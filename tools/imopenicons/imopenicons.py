#!/usr/bin/env python3
"""Makes the IM SDK's resource bundle pictures, RGBA PNGs at twice their size in points.

"koicon" (36 x 40) is a blue rounded badge with a white dot, shown beside the nickname on the
head-picture screen; "error" (40 x 40) is a red disc with a white cross and "success" (40 x 40) a
green disc with a white tick, shown in the screen's notify view.
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit  # noqa: E402


def png(width, height, pixel):
    """The PNG bytes, written by cairo, of a width x height picture whose pixel(x, y) gives straight RGBA."""
    return artkit.png_bytes(artkit.from_pixels(width, height, pixel))


def near_segment(x, y, a, b, width):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / float(dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width


def koicon(x, y):
    inside = 2 <= x < 34 and 2 <= y < 38
    corner = min(x - 2, 33 - x) < 6 and min(y - 2, 37 - y) < 6
    if corner:
        cx = 8 if x < 18 else 27
        cy = 8 if y < 20 else 31
        inside = math.hypot(x - cx, y - cy) <= 6
    if not inside:
        return (0, 0, 0, 0)
    if math.hypot(x - 18, y - 20) <= 7:
        return (255, 255, 255, 255)
    return (30, 120, 220, 255)


def badge(colour, strokes):
    def pixel(x, y):
        if math.hypot(x - 19.5, y - 19.5) > 19:
            return (0, 0, 0, 0)
        if any(near_segment(x, y, a, b, 2.5) for a, b in strokes):
            return (255, 255, 255, 255)
        return colour + (255,)
    return pixel


PICTURES = {
    "koicon": (36, 40, koicon),
    "error": (40, 40, badge((210, 50, 50), [((12, 12), (28, 28)), ((28, 12), (12, 28))])),
    "success": (40, 40, badge((50, 170, 80), [((10, 21), (17, 28)), ((17, 28), (30, 13))])),
}


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: imopenicons.py <bundle folder>\n")
        return 2
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, (width, height, pixel) in PICTURES.items():
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(width, height, pixel))
    return 0


if __name__ == "__main__":
    sys.exit(main())
