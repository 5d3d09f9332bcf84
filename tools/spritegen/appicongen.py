#!/usr/bin/env python3
"""Makes the game's application icon as the pages show it.

Writes under the resources folder:
- Icon/VeyGame_APP_140.png: a 140 x 140 icon, three gems in a row on a rounded square (the tutorial's
  invitation card shows it as the game's logo).
"""

import argparse
import os

from spritegen import encode_png

ICON_SIZE = 140
CORNER = 28
GEMS = [(230, 40, 40), (40, 200, 60), (50, 90, 230)]


def inside_rounded_square(x, y):
    cx = min(max(x, CORNER), ICON_SIZE - 1 - CORNER)
    cy = min(max(y, CORNER), ICON_SIZE - 1 - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER ** 2


def icon_picture():
    rows = []
    for y in range(ICON_SIZE):
        row = []
        for x in range(ICON_SIZE):
            if not inside_rounded_square(x, y):
                row += [0, 0, 0, 0]
                continue
            # A warm backdrop, lighter towards the top.
            shade = 1.0 - 0.35 * y / ICON_SIZE
            pixel = [int(250 * shade), int(200 * shade), int(90 * shade), 255]
            for i, (r, g, b) in enumerate(GEMS):
                gx = 30 + 40 * i
                gy = 70
                d2 = (x - gx) ** 2 + (y - gy) ** 2
                if d2 <= 15 ** 2:
                    light = 1.25 if (x - gx) + (y - gy) < -8 else 1.0
                    pixel = [min(255, int(r * light)), min(255, int(g * light)), min(255, int(b * light)), 255]
                elif d2 <= 17 ** 2:
                    pixel = [255, 255, 255, 255]
            row += pixel
        rows.append(row)
    return encode_png(ICON_SIZE, ICON_SIZE, rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    icon = os.path.join(args.resources, "Icon")
    os.makedirs(icon, exist_ok=True)
    path = os.path.join(icon, "VeyGame_APP_140.png")
    with open(path + ".tmp", "wb") as f:
        f.write(icon_picture())
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
