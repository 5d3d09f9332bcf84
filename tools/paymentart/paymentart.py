#!/usr/bin/env python3
"""Makes the payment screens' pictures for the bundle folder "TallyIAPSDK.bundle":

  paymentart.py OUTPUT_FOLDER

vendpay_load (32 x 32): an orange ring with a gap, the waiting icon.
vendpay_iconclose (24 x 24): a grey cross.
vendpay_iconsend (16 x 16): an orange gift box with a white ribbon.
vendpay_iconsuc (60 x 60): a green disc with a white tick.
vendpay_line (100 x 1): a grey rule.
vendpay_dashbox (20 x 20): a dashed orange frame on a clear ground.
vendpay_iconhint (37 x 37): a white disc with an orange "!".
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit  # noqa: E402

CLEAR = (0, 0, 0, 0)
ORANGE = (255, 119, 0, 255)
GREY = (160, 160, 160, 255)
WHITE = (255, 255, 255, 255)
GREEN = (85, 153, 0, 255)


def png(width, height, pixel):
    """The PNG bytes, written by cairo, of a width x height picture whose pixel(x, y) gives straight RGBA."""
    return artkit.png_bytes(artkit.from_pixels(width, height, pixel))


def centred(size):
    c = (size - 1) / 2
    return lambda x, y: (x - c, y - c)


def load(x, y):
    dx, dy = centred(32)(x, y)
    r = math.hypot(dx, dy)
    gap = dx > 0 and abs(dy) < 3
    return ORANGE if 10 <= r <= 14 and not gap else CLEAR


def close(x, y):
    return GREY if abs(x - y) <= 1 or abs(x + y - 23) <= 1 else CLEAR


def send(x, y):
    if 7 <= x <= 8 or 5 <= y <= 6:
        return WHITE
    return ORANGE if 1 <= x <= 14 and 3 <= y <= 14 else CLEAR


def success(x, y):
    dx, dy = centred(60)(x, y)
    if math.hypot(dx, dy) > 28:
        return CLEAR
    tick = (abs(dy - dx - 6) <= 3 and -14 <= dx <= -2) or (abs(dy + dx - 6) <= 3 and -4 <= dx <= 16)
    return WHITE if tick else GREEN


def line(x, y):
    return GREY


def dashbox(x, y):
    edge = x == 0 or y == 0 or x == 19 or y == 19
    return ORANGE if edge and (x + y) % 4 < 2 else CLEAR


def hint(x, y):
    dx, dy = centred(37)(x, y)
    if math.hypot(dx, dy) > 17:
        return CLEAR
    mark = abs(dx) <= 2 and (-11 <= dy <= 4 or 7 <= dy <= 11)
    return ORANGE if mark else WHITE


PICTURES = {
    "vendpay_load": (32, 32, load),
    "vendpay_iconclose": (24, 24, close),
    "vendpay_iconsend": (16, 16, send),
    "vendpay_iconsuc": (60, 60, success),
    "vendpay_line": (100, 1, line),
    "vendpay_dashbox": (20, 20, dashbox),
    "vendpay_iconhint": (37, 37, hint),
}


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: paymentart.py OUTPUT_FOLDER\n")
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for name, (width, height, pixel) in PICTURES.items():
        with open(os.path.join(argv[1], name + ".png"), "wb") as out:
            out.write(png(width, height, pixel))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
