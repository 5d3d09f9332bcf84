#!/usr/bin/env python3
"""Makes the payment screens' pictures for the bundle folder "TallyIAPSDK.bundle", drawn with cairo:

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

ORANGE = (255, 119, 0)
GREY = (160, 160, 160)
WHITE = (255, 255, 255)
GREEN = (85, 153, 0)


def load(ctx):
    # The ring from just below the gap on the right, round to just above it.
    ctx.arc(16, 16, 12, math.radians(14), math.radians(346))
    artkit.rgb(ctx, ORANGE)
    ctx.set_line_width(4)
    ctx.stroke()


def close(ctx):
    ctx.move_to(1.5, 1.5)
    ctx.line_to(22.5, 22.5)
    ctx.move_to(22.5, 1.5)
    ctx.line_to(1.5, 22.5)
    artkit.stroke_path(ctx, GREY, 3)


def send(ctx):
    artkit.rounded_rect(ctx, 1, 3, 14, 12, 1.5)
    artkit.rgb(ctx, ORANGE)
    ctx.fill()
    ctx.rectangle(7, 0, 2, 16)
    ctx.rectangle(0, 5, 16, 2)
    artkit.rgb(ctx, WHITE)
    ctx.fill()


def success(ctx):
    artkit.disc(ctx, 30, 30, 28.5)
    artkit.rgb(ctx, GREEN)
    ctx.fill()
    ctx.move_to(16, 29)
    ctx.line_to(26, 39)
    ctx.line_to(45, 20)
    artkit.stroke_path(ctx, WHITE, 6)


def line(ctx):
    ctx.rectangle(0, 0, 100, 1)
    artkit.rgb(ctx, GREY)
    ctx.fill()


def dashbox(ctx):
    ctx.rectangle(0.5, 0.5, 19, 19)
    ctx.set_dash([2, 2])
    ctx.set_line_width(1)
    artkit.rgb(ctx, ORANGE)
    ctx.stroke()


def hint(ctx):
    artkit.disc(ctx, 18.5, 18.5, 17.5)
    artkit.rgb(ctx, WHITE)
    ctx.fill()
    artkit.rounded_rect(ctx, 16, 6.5, 5, 16, 2)
    artkit.disc(ctx, 18.5, 27.5, 2.8)
    artkit.rgb(ctx, ORANGE)
    ctx.fill()


PICTURES = {
    "vendpay_load": (32, 32, load),
    "vendpay_iconclose": (24, 24, close),
    "vendpay_iconsend": (16, 16, send),
    "vendpay_iconsuc": (60, 60, success),
    "vendpay_line": (100, 1, line),
    "vendpay_dashbox": (20, 20, dashbox),
    "vendpay_iconhint": (37, 37, hint),
}


def png(width, height, draw):
    """The PNG bytes, written by cairo, of a width x height picture that draw(ctx) paints."""
    surface, ctx = artkit.canvas(width, height)
    draw(ctx)
    return artkit.png_bytes(surface)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: paymentart.py OUTPUT_FOLDER\n")
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for name, (width, height, draw) in PICTURES.items():
        with open(os.path.join(argv[1], name + ".png"), "wb") as out:
            out.write(png(width, height, draw))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
