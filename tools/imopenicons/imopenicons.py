#!/usr/bin/env python3
"""Makes the IM SDK's resource bundle pictures, RGBA PNGs at twice their size in points, drawn with cairo.

"koicon" (36 x 40) is a blue rounded badge with a white dot, shown beside the nickname on the
head-picture screen; "error" (40 x 40) is a red disc with a white cross and "success" (40 x 40) a
green disc with a white tick, shown in the screen's notify view.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "artkit"))
import artkit  # noqa: E402

WHITE = (255, 255, 255)


def koicon(ctx):
    artkit.rounded_rect(ctx, 2, 2, 32, 36, 6.5)
    artkit.rgb(ctx, (30, 120, 220))
    ctx.fill()
    artkit.disc(ctx, 18.5, 20.5, 7)
    artkit.rgb(ctx, WHITE)
    ctx.fill()


def badge(colour, strokes):
    def draw(ctx):
        artkit.disc(ctx, 20, 20, 19.5)
        artkit.rgb(ctx, colour)
        ctx.fill()
        for (ax, ay), (bx, by) in strokes:
            ctx.move_to(ax + 0.5, ay + 0.5)
            ctx.line_to(bx + 0.5, by + 0.5)
        artkit.stroke_path(ctx, WHITE, 5)
    return draw


PICTURES = {
    "koicon": (36, 40, koicon),
    "error": (40, 40, badge((210, 50, 50), [((12, 12), (28, 28)), ((28, 12), (12, 28))])),
    "success": (40, 40, badge((50, 170, 80), [((10, 21), (17, 28)), ((17, 28), (30, 13))])),
}


def png(width, height, draw):
    """The PNG bytes, written by cairo, of a width x height picture that draw(ctx) paints."""
    surface, ctx = artkit.canvas(width, height)
    draw(ctx)
    return artkit.png_bytes(surface)


def main():
    if len(sys.argv) != 2:
        sys.stderr.write("usage: imopenicons.py <bundle folder>\n")
        return 2
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, (width, height, draw) in PICTURES.items():
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(width, height, draw))
    return 0


if __name__ == "__main__":
    sys.exit(main())
