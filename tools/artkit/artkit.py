"""The sample art's drawing kit: cairo surfaces, PNG written by cairo, and the shapes and icons every
generator shares, so that a star, a coin or a piece looks the same on every page.

Pictures are ARGB32 cairo image surfaces, drawn with cairo's paths, arcs, gradients, anti-aliased
outlines and text.
"""

import ctypes
import ctypes.util
import io
import math

import cairo


def canvas(width, height):
    """A transparent surface of width x height pixels and a context drawing on it."""
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    return surface, cairo.Context(surface)


def fill_vertical(ctx, left, top, w, h, top_rgb, bottom_rgb):
    """Fills the box (left, top, w, h) with a gradient from top_rgb down to bottom_rgb (0-255 each)."""
    grad = cairo.LinearGradient(0, top, 0, top + h)
    grad.add_color_stop_rgb(0, *(v / 255 for v in top_rgb))
    grad.add_color_stop_rgb(1, *(v / 255 for v in bottom_rgb))
    ctx.rectangle(left, top, w, h)
    ctx.set_source(grad)
    ctx.fill()


def draw_in_box(ctx, left, top, w, h, cell, draw):
    """Calls draw(ctx) clipped to the box (left, top, w, h), its cell x cell design scaled to fill the box."""
    ctx.save()
    ctx.rectangle(left, top, w, h)
    ctx.clip()
    ctx.translate(left, top)
    ctx.scale(w / cell, h / cell)
    draw(ctx)
    ctx.restore()


class _PngImage(ctypes.Structure):
    """libpng's png_image, the control block of its simplified API."""
    _fields_ = [("opaque", ctypes.c_void_p), ("version", ctypes.c_uint32), ("width", ctypes.c_uint32),
                ("height", ctypes.c_uint32), ("format", ctypes.c_uint32), ("flags", ctypes.c_uint32),
                ("colormap_entries", ctypes.c_uint32), ("warning_or_error", ctypes.c_uint32),
                ("message", ctypes.c_char * 64)]


_PNG_IMAGE_VERSION = 1
# 8-bit grey, grey + alpha, RGB or RGBA: what cairo writes.
_PNG_FORMATS_KEPT = {0, 1, 2, 3}
# Rows stored unfiltered with quicker compression: a few per cent larger, decoded about three times
# faster by the game, which decodes its sheets while it draws.
_PNG_IMAGE_FLAG_FAST = 0x02
_libpng = None


def _png():
    global _libpng
    if _libpng is None:
        lib = ctypes.CDLL(ctypes.util.find_library("png16") or "libpng16.so.16")
        image = ctypes.POINTER(_PngImage)
        lib.png_image_begin_read_from_memory.argtypes = [image, ctypes.c_void_p, ctypes.c_size_t]
        lib.png_image_finish_read.argtypes = [image, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int32,
                                              ctypes.c_void_p]
        lib.png_image_write_to_memory.argtypes = [image, ctypes.c_void_p, ctypes.POINTER(ctypes.c_size_t),
                                                  ctypes.c_int, ctypes.c_void_p, ctypes.c_int32, ctypes.c_void_p]
        lib.png_image_free.argtypes = [image]
        _libpng = lib
    return _libpng


def _fast_png(data):
    """The same pixels as the PNG data, written again by libpng without row filters."""
    lib = _png()
    image = _PngImage(version=_PNG_IMAGE_VERSION)
    if not lib.png_image_begin_read_from_memory(ctypes.byref(image), data, len(data)):
        raise ValueError("libpng cannot read cairo's PNG: " + image.message.decode())
    if image.format not in _PNG_FORMATS_KEPT:
        lib.png_image_free(ctypes.byref(image))
        return data
    channels = 1 + (image.format & 1) + 2 * ((image.format >> 1) & 1)
    pixels = ctypes.create_string_buffer(image.width * image.height * channels)
    if not lib.png_image_finish_read(ctypes.byref(image), None, pixels, 0, None):
        raise ValueError("libpng cannot read cairo's PNG: " + image.message.decode())
    image.flags = _PNG_IMAGE_FLAG_FAST
    size = ctypes.c_size_t(0)
    if not lib.png_image_write_to_memory(ctypes.byref(image), None, ctypes.byref(size), 0, pixels, 0, None):
        raise ValueError("libpng cannot write the PNG: " + image.message.decode())
    out = ctypes.create_string_buffer(size.value)
    if not lib.png_image_write_to_memory(ctypes.byref(image), out, ctypes.byref(size), 0, pixels, 0, None):
        raise ValueError("libpng cannot write the PNG: " + image.message.decode())
    return out.raw[:size.value]


def png_bytes(surface):
    """The surface as PNG: cairo's pixels (straight alpha), stored so that they decode fast."""
    out = io.BytesIO()
    surface.write_to_png(out)
    return _fast_png(out.getvalue())


def read_png(data):
    """The surface of PNG bytes (for tests and for art made of other art)."""
    return cairo.ImageSurface.create_from_png(io.BytesIO(data))


def alpha_at(surface, x, y):
    surface.flush()
    return surface.get_data()[y * surface.get_stride() + x * 4 + 3]


def cell_alpha_rows(surface, left, top, size):
    """The alpha rows of the size x size cell of surface whose top left corner is (left, top)."""
    surface.flush()
    data, stride = surface.get_data(), surface.get_stride()
    return [bytes(data[(top + y) * stride + left * 4:(top + y) * stride + (left + size) * 4])[3::4]
            for y in range(size)]


def painted_box(rows, size, margin):
    """(x, y, w, h) of the painted texels of a size x size cell given by its alpha rows, and margin clear
    ones around them, inside the cell; the whole cell when it holds no paint."""
    ys = [y for y, row in enumerate(rows) if any(row)]
    xs = [x for x in range(size) if any(row[x] for row in rows)]
    if not xs:
        return 0, 0, size, size
    left, top = max(0, min(xs) - margin), max(0, min(ys) - margin)
    right, bottom = min(size, max(xs) + 1 + margin), min(size, max(ys) + 1 + margin)
    return left, top, right - left, bottom - top


def rgba_at(surface, x, y):
    """The straight RGBA of pixel (x, y)."""
    surface.flush()
    at = y * surface.get_stride() + x * 4
    b, g, r, a = surface.get_data()[at:at + 4]
    if a == 0:
        return (0, 0, 0, 0)
    return (r * 255 // a, g * 255 // a, b * 255 // a, a)


# Colours are (r, g, b) of 0 to 255; cairo takes 0 to 1.
def rgb(ctx, colour, alpha=1.0):
    r, g, b = colour[:3]
    ctx.set_source_rgba(r / 255, g / 255, b / 255, alpha)


def mix(colour, other, t):
    return tuple(round(a + (b - a) * t) for a, b in zip(colour[:3], other[:3]))


def lighter(colour, t=0.45):
    return mix(colour, (255, 255, 255), t)


def darker(colour, t=0.45):
    return mix(colour, (0, 0, 0), t)


# Paths. Each adds a closed path to ctx, centred on (cx, cy) with radius r where it has one.
def rounded_rect(ctx, x, y, w, h, radius):
    radius = min(radius, w / 2, h / 2)
    ctx.new_sub_path()
    ctx.arc(x + w - radius, y + radius, radius, -math.pi / 2, 0)
    ctx.arc(x + w - radius, y + h - radius, radius, 0, math.pi / 2)
    ctx.arc(x + radius, y + h - radius, radius, math.pi / 2, math.pi)
    ctx.arc(x + radius, y + radius, radius, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def polygon(ctx, cx, cy, r, sides, turn=-math.pi / 2):
    for k in range(sides):
        a = turn + 2 * math.pi * k / sides
        (ctx.move_to if k == 0 else ctx.line_to)(cx + r * math.cos(a), cy + r * math.sin(a))
    ctx.close_path()


def star(ctx, cx, cy, r, inner=0.45, points=5):
    for k in range(2 * points):
        a = -math.pi / 2 + math.pi * k / points
        d = r if k % 2 == 0 else r * inner
        (ctx.move_to if k == 0 else ctx.line_to)(cx + d * math.cos(a), cy + d * math.sin(a))
    ctx.close_path()


def heart(ctx, cx, cy, r):
    ctx.move_to(cx, cy + r * 0.95)
    ctx.curve_to(cx - r * 1.25, cy + r * 0.05, cx - r * 0.85, cy - r * 1.05, cx, cy - r * 0.45)
    ctx.curve_to(cx + r * 0.85, cy - r * 1.05, cx + r * 1.25, cy + r * 0.05, cx, cy + r * 0.95)
    ctx.close_path()


def diamond(ctx, cx, cy, r):
    ctx.move_to(cx, cy - r)
    ctx.line_to(cx + r * 0.8, cy)
    ctx.line_to(cx, cy + r)
    ctx.line_to(cx - r * 0.8, cy)
    ctx.close_path()


def gem(ctx, cx, cy, r):
    """A cut gem: a flat top, a pointed bottom."""
    ctx.move_to(cx - r * 0.55, cy - r * 0.7)
    ctx.line_to(cx + r * 0.55, cy - r * 0.7)
    ctx.line_to(cx + r, cy - r * 0.15)
    ctx.line_to(cx, cy + r * 0.95)
    ctx.line_to(cx - r, cy - r * 0.15)
    ctx.close_path()


def droplet(ctx, cx, cy, r):
    ctx.move_to(cx, cy - r)
    ctx.curve_to(cx + r * 0.3, cy - r * 0.4, cx + r * 0.85, cy + 0.05 * r, cx + r * 0.85, cy + r * 0.35)
    ctx.arc(cx, cy + r * 0.35, r * 0.85, 0, math.pi)
    ctx.curve_to(cx - r * 0.85, cy + 0.05 * r, cx - r * 0.3, cy - r * 0.4, cx, cy - r)
    ctx.close_path()


def disc(ctx, cx, cy, r):
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.close_path()


def ellipse(ctx, cx, cy, rx, ry):
    """Adds an ellipse centred at (cx, cy) with radii rx across and ry down to the path."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    disc(ctx, 0, 0, 1)
    ctx.restore()


def glow_disc(ctx, cx, cy, r, rgb, inner_alpha, outer_alpha=0):
    """Fills a disc with a glow of rgb (components 0 to 1) fading from inner_alpha at the centre to
    outer_alpha at the rim."""
    glow = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    glow.add_color_stop_rgba(0, rgb[0], rgb[1], rgb[2], inner_alpha)
    glow.add_color_stop_rgba(1, rgb[0], rgb[1], rgb[2], outer_alpha)
    disc(ctx, cx, cy, r)
    ctx.set_source(glow)
    ctx.fill()


def shaded(ctx, path, colour, cx, cy, r, outline=True, gloss=True):
    """Fills the path from path(ctx) with a lit radial gradient of colour (light from the upper left), an
    anti-aliased darker outline and a soft highlight."""
    ctx.save()
    path(ctx)
    # The body: its own colour at the centre, darker towards the rim; then a light from the upper left
    # that fades out before the centre.
    body = cairo.RadialGradient(cx, cy, 0, cx, cy, r * 1.15)
    body.add_color_stop_rgb(0, *(v / 255 for v in colour))
    body.add_color_stop_rgb(0.45, *(v / 255 for v in colour))
    body.add_color_stop_rgb(1, *(v / 255 for v in darker(colour, 0.4)))
    ctx.set_source(body)
    ctx.fill_preserve()
    light = cairo.RadialGradient(cx - r * 0.4, cy - r * 0.45, 0, cx - r * 0.4, cy - r * 0.45, r * 0.6)
    light.add_color_stop_rgba(0, 1, 1, 1, 0.45)
    light.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(light)
    if outline:
        ctx.fill_preserve()
        rgb(ctx, darker(colour, 0.55))
        ctx.set_line_width(max(1.0, r * 0.09))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke()
    else:
        ctx.fill()
    if gloss:
        ctx.save()
        ctx.translate(cx - r * 0.25, cy - r * 0.45)
        ctx.scale(r * 0.38, r * 0.2)
        disc(ctx, 0, 0, 1)
        ctx.restore()
        ctx.set_source_rgba(1, 1, 1, 0.55)
        ctx.fill()
    ctx.restore()


def refresh_arrow(ctx, cx, cy, r, width, colour):
    """A "try again" arrow: a ring of radius r open at its top right, and the arrow head at its
    open end."""
    ctx.new_sub_path()
    ctx.arc(cx, cy, r, math.radians(-10), math.radians(300))
    ctx.set_line_width(width)
    rgb(ctx, colour)
    ctx.stroke()
    unit = r / 8.5
    ctx.move_to(cx + 3 * unit, cy - 11 * unit)
    ctx.line_to(cx + 11 * unit, cy - 11 * unit)
    ctx.line_to(cx + 11 * unit, cy - 3 * unit)
    ctx.close_path()
    ctx.fill()


def stroke_path(ctx, colour, width, alpha=1.0):
    rgb(ctx, colour, alpha)
    ctx.set_line_width(width)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke()


def text(ctx, words, cx, cy, size, colour, outline=None, bold=True):
    """Centred text in the sans face, with an optional outline for reading on any ground."""
    ctx.save()
    ctx.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(words)
    ctx.move_to(cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing)
    ctx.text_path(words)
    if outline is not None:
        rgb(ctx, outline)
        ctx.set_line_width(max(1.0, size * 0.16))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    rgb(ctx, colour)
    ctx.fill()
    ctx.restore()


# The board's piece kinds: each its own colour and its own outline shape, so a player who cannot tell
# the colours apart still tells the pieces apart. Kind 0 is the grey of the other pieces and obstacles.
PIECE_KINDS = [
    ("stone", (150, 150, 158), lambda c, x, y, r: polygon(c, x, y, r * 0.95, 8, -math.pi / 8)),
    ("heart", (228, 52, 60), lambda c, x, y, r: heart(c, x, y + r * 0.05, r)),
    ("leaf", (58, 186, 72), lambda c, x, y, r: polygon(c, x, y + r * 0.12, r * 1.08, 3)),
    ("drop", (52, 110, 236), lambda c, x, y, r: droplet(c, x, y, r)),
    ("star", (246, 200, 34), lambda c, x, y, r: star(c, x, y + r * 0.05, r * 1.08, 0.5)),
    ("hexagon", (170, 78, 222), lambda c, x, y, r: polygon(c, x, y, r, 6, 0)),
    ("orb", (244, 136, 36), lambda c, x, y, r: disc(c, x, y, r * 0.9)),
    ("gem", (48, 206, 210), lambda c, x, y, r: gem(c, x, y, r)),
]


def piece(ctx, kind, cx, cy, r):
    _, colour, path = PIECE_KINDS[kind]
    shaded(ctx, lambda c: path(c, cx, cy, r), colour, cx, cy, r)


GOLD = (250, 196, 40)
STAR_GOLD = (255, 208, 40)
# The metals of the first three places, on their medals, crowns and the rims of an achievement's grades.
PLACE_GOLD = (240, 200, 60)
PLACE_SILVER = (200, 205, 215)
PLACE_BRONZE = (205, 130, 70)
PLACE_COLOURS = [PLACE_GOLD, PLACE_SILVER, PLACE_BRONZE]
# A crown's outline in twelfths of its half width, from its band's bottom left corner: three points over
# the band.
_CROWN_OUTLINE = ((-12, 8), (-12, -8), (-6, 0), (0, -10), (6, 0), (12, -8), (12, 8))


def crown(ctx, cx, cy, r, colour, jewel=None):
    """A crown of three points, 2r wide and 1.5r high around (cx, cy), shaded in colour; jewel, a colour,
    sets a stone in the middle of its band."""
    s = r / 12

    def outline(k):
        k.move_to(cx + _CROWN_OUTLINE[0][0] * s, cy + _CROWN_OUTLINE[0][1] * s)
        for x, y in _CROWN_OUTLINE[1:]:
            k.line_to(cx + x * s, cy + y * s)
        k.close_path()
    shaded(ctx, outline, colour, cx, cy, r, gloss=False)
    if jewel is not None:
        disc(ctx, cx, cy + 4 * s, 2.2 * s)
        rgb(ctx, jewel)
        ctx.fill()


def gold_star(ctx, cx, cy, r, lit=True, colour=None):
    """The star of stage results and level maps: gold when earned, a dim grey one when not."""
    colour = colour or (STAR_GOLD if lit else (120, 124, 140))
    shaded(ctx, lambda c: star(c, cx, cy + r * 0.05, r, 0.48), colour, cx, cy, r)


def member_mark(ctx, cx, cy, r, super_member=False):
    """The membership mark beside a player's name: a lit gold diamond (a member) or a red one (a super
    member) with a white star in its middle."""
    colour = (230, 80, 60) if super_member else (240, 180, 40)
    shaded(ctx, lambda c: polygon(c, cx, cy, r, 4), colour, cx, cy, r)
    star(ctx, cx, cy, r * 5 / 13, 0.5)
    rgb(ctx, (255, 255, 255))
    ctx.fill()


def coin(ctx, cx, cy, r, mark=True):
    """A gold coin with its rim; with mark, a star struck in its middle."""
    shaded(ctx, lambda c: disc(c, cx, cy, r), GOLD, cx, cy, r)
    disc(ctx, cx, cy, r * 0.66)
    stroke_path(ctx, darker(GOLD, 0.3), max(1.0, r * 0.1))
    if mark:
        star(ctx, cx, cy, r * 0.42, 0.5)
        rgb(ctx, lighter(GOLD, 0.5))
        ctx.fill()


def diamond_icon(ctx, cx, cy, r):
    colour = (80, 190, 250)
    shaded(ctx, lambda c: gem(c, cx, cy, r), colour, cx, cy, r, gloss=False)
    ctx.move_to(cx - r * 0.55, cy - r * 0.7)
    ctx.line_to(cx - r * 0.25, cy - r * 0.15)
    ctx.line_to(cx, cy + r * 0.95)
    ctx.line_to(cx + r * 0.25, cy - r * 0.15)
    ctx.line_to(cx + r * 0.55, cy - r * 0.7)
    ctx.move_to(cx - r, cy - r * 0.15)
    ctx.line_to(cx + r, cy - r * 0.15)
    stroke_path(ctx, lighter(colour, 0.6), max(1.0, r * 0.07), 0.8)


def heart_icon(ctx, cx, cy, r, colour=(236, 54, 84)):
    shaded(ctx, lambda c: heart(c, cx, cy + r * 0.05, r), colour, cx, cy, r)


def badge_disc(ctx, cx, cy, r, colour):
    shaded(ctx, lambda c: disc(c, cx, cy, r), colour, cx, cy, r, gloss=False)


def tool_icon(ctx, cx, cy, r, sign, colour):
    """A board tool or booster: a round badge of its colour with a white sign."""
    badge_disc(ctx, cx, cy, r, colour)
    tool_sign(ctx, cx, cy, r, sign)


def tool_sign(ctx, cx, cy, r, sign):
    """The white sign of a tool badge of radius r (hammer, swap, plus, clock, bomb, wand, ticket; other
    words are written)."""
    w = max(1.2, r * 0.16)
    if sign == "hammer":
        # A handle up to the right, and across its top end the head, a block with a flat striking face.
        ctx.move_to(cx - r * 0.5, cy + r * 0.5)
        ctx.line_to(cx + r * 0.12, cy - r * 0.12)
        stroke_path(ctx, (255, 255, 255), w * 1.2)
        ctx.save()
        ctx.translate(cx + r * 0.18, cy - r * 0.18)
        ctx.rotate(math.pi / 4)
        rounded_rect(ctx, -r * 0.55, -r * 0.22, r * 1.1, r * 0.44, r * 0.06)
        ctx.restore()
        rgb(ctx, (255, 255, 255))
        ctx.fill()
    elif sign == "swap":
        for dy, flip in ((-0.22, 1), (0.22, -1)):
            ctx.move_to(cx - r * 0.5 * flip, cy + r * dy)
            ctx.line_to(cx + r * 0.5 * flip, cy + r * dy)
            ctx.move_to(cx + r * 0.28 * flip, cy + r * (dy - 0.18))
            ctx.line_to(cx + r * 0.5 * flip, cy + r * dy)
            ctx.line_to(cx + r * 0.28 * flip, cy + r * (dy + 0.18))
        stroke_path(ctx, (255, 255, 255), w)
    elif sign == "plus":
        ctx.move_to(cx - r * 0.45, cy)
        ctx.line_to(cx + r * 0.45, cy)
        ctx.move_to(cx, cy - r * 0.45)
        ctx.line_to(cx, cy + r * 0.45)
        stroke_path(ctx, (255, 255, 255), w * 1.3)
    elif sign == "clock":
        disc(ctx, cx, cy, r * 0.55)
        stroke_path(ctx, (255, 255, 255), w)
        ctx.move_to(cx, cy - r * 0.35)
        ctx.line_to(cx, cy)
        ctx.line_to(cx + r * 0.25, cy + r * 0.15)
        stroke_path(ctx, (255, 255, 255), w)
    elif sign == "bomb":
        disc(ctx, cx - r * 0.05, cy + r * 0.1, r * 0.42)
        rgb(ctx, (255, 255, 255))
        ctx.fill()
        ctx.move_to(cx + r * 0.2, cy - r * 0.2)
        ctx.curve_to(cx + r * 0.35, cy - r * 0.45, cx + r * 0.5, cy - r * 0.4, cx + r * 0.55, cy - r * 0.6)
        stroke_path(ctx, (255, 255, 255), w * 0.8)
    elif sign == "wand":
        ctx.move_to(cx - r * 0.5, cy + r * 0.5)
        ctx.line_to(cx + r * 0.15, cy - r * 0.15)
        stroke_path(ctx, (255, 255, 255), w)
        star(ctx, cx + r * 0.25, cy - r * 0.25, r * 0.38, 0.45)
        rgb(ctx, (255, 255, 255))
        ctx.fill()
    elif sign == "ticket":
        rounded_rect(ctx, cx - r * 0.6, cy - r * 0.35, r * 1.2, r * 0.7, r * 0.12)
        stroke_path(ctx, (255, 255, 255), w)
        ctx.move_to(cx + r * 0.15, cy - r * 0.3)
        ctx.line_to(cx + r * 0.15, cy + r * 0.3)
        stroke_path(ctx, (255, 255, 255), w * 0.6)
    else:
        text(ctx, sign, cx, cy, r * 0.9, (255, 255, 255))


def food_icon(ctx, cx, cy, r):
    """Pet food: a bone."""
    colour = (246, 232, 206)
    def path(c):
        rounded_rect(c, cx - r * 0.55, cy - r * 0.18, r * 1.1, r * 0.36, r * 0.1)
        for sx in (-1, 1):
            for sy in (-1, 1):
                disc(c, cx + sx * r * 0.62, cy + sy * r * 0.2, r * 0.26)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.rotate(-math.pi / 6)
    ctx.translate(-cx, -cy)
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    shaded(ctx, path, colour, cx, cy, r, gloss=False)
    ctx.restore()


def egg_icon(ctx, cx, cy, r):
    colour = (250, 236, 190)
    def path(c):
        c.save()
        c.translate(cx, cy + r * 0.05)
        c.scale(r * 0.72, r * 0.92)
        disc(c, 0, 0, 1)
        c.restore()
    shaded(ctx, path, colour, cx, cy, r)
    for k, (dx, dy) in enumerate(((-0.3, -0.1), (0.25, 0.2), (0.05, -0.45))):
        disc(ctx, cx + r * dx, cy + r * dy, r * 0.12)
        rgb(ctx, (120, 200, 140) if k % 2 else (240, 140, 120))
        ctx.fill()


def medal_icon(ctx, cx, cy, r, colour=(250, 196, 40), star_on_face=True):
    """A medal on its red ribbon; star_on_face=False leaves its face plain, for a number written on it."""
    ctx.move_to(cx - r * 0.45, cy - r)
    ctx.line_to(cx - r * 0.1, cy - r * 0.1)
    ctx.line_to(cx + r * 0.1, cy - r * 0.1)
    ctx.line_to(cx + r * 0.45, cy - r)
    ctx.close_path()
    rgb(ctx, (210, 60, 70))
    ctx.fill()
    shaded(ctx, lambda c: disc(c, cx, cy + r * 0.3, r * 0.62), colour, cx, cy + r * 0.3, r * 0.62)
    if not star_on_face:
        return
    star(ctx, cx, cy + r * 0.32, r * 0.34, 0.5)
    rgb(ctx, lighter(colour, 0.6))
    ctx.fill()


def snow_flake(ctx, cx, cy, r):
    """A snow flake r pixels from its middle to an arm's end: three crossed arms with twigs, white with a
    blue edge."""
    for edge, width in (((90, 150, 220), r * 4.5 / 12.5), ((240, 250, 255), r * 2.5 / 12.5)):
        for k in range(6):
            a = math.pi / 3 * k
            ctx.move_to(cx, cy)
            ctx.line_to(cx + r * math.cos(a), cy + r * math.sin(a))
            for side in (-1, 1):
                tx, ty = cx + r * 8 / 12.5 * math.cos(a), cy + r * 8 / 12.5 * math.sin(a)
                ctx.move_to(tx, ty)
                twig = r * 4 / 12.5
                ctx.line_to(tx + twig * math.cos(a + side * math.pi / 3), ty + twig * math.sin(a + side * math.pi / 3))
        stroke_path(ctx, edge, width)


def calendar_page(ctx, cx, cy, r):
    """A calendar page: white, its red band along the top and the two rings that hold it."""
    shaded(ctx, lambda c: rounded_rect(c, cx - r * 0.8, cy - r * 0.7, r * 1.6, r * 1.5, r * 0.15),
           (250, 250, 246), cx, cy, r, gloss=False)
    rounded_rect(ctx, cx - r * 0.8, cy - r * 0.7, r * 1.6, r * 0.45, r * 0.15)
    rgb(ctx, (214, 64, 60))
    ctx.fill()
    for side in (-1, 1):
        rounded_rect(ctx, cx + side * r * 0.4 - r * 0.08, cy - r * 0.9, r * 0.16, r * 0.36, r * 0.06)
        rgb(ctx, (90, 90, 100))
        ctx.fill()


def no_score_mark(ctx, cx, cy, r):
    """A friend without a score this week: the week's calendar page with a grey dash where a score would
    stand."""
    calendar_page(ctx, cx, cy, r)
    rounded_rect(ctx, cx - r * 0.45, cy + r * 0.2 - r * 0.09, r * 0.9, r * 0.18, r * 0.09)
    rgb(ctx, (120, 120, 130))
    ctx.fill()


# One icon per reward and good kind, by picture number: the pages' reward pictures (mail, shop goods,
# sign-in days, rewards, results, activities) all show frame n of the one reward sheet, and this table
# says what frame n is. Numbers not listed draw as a gift box.
REWARD_DIAMOND, REWARD_GOLD, REWARD_HEART = 0, 1, 2
REWARD_GIFT, REWARD_SHOP_POINTS, REWARD_SHOP_CURRENCY = 17, 18, 31
# The PvP cups a match wins or loses, and an empty reward slot (a slot that holds nothing).
REWARD_CUP, REWARD_EMPTY = 25, 30


def gift_icon(ctx, cx, cy, r, colour=(220, 80, 120)):
    shaded(ctx, lambda c: rounded_rect(c, cx - r * 0.8, cy - r * 0.45, r * 1.6, r * 1.3, r * 0.12), colour,
           cx, cy, r, gloss=False)
    rect = (cx - r * 0.9, cy - r * 0.7, r * 1.8, r * 0.4)
    shaded(ctx, lambda c: rounded_rect(c, *rect, r * 0.1), lighter(colour, 0.15), cx, cy - r * 0.5, r * 0.6,
           gloss=False)
    ctx.rectangle(cx - r * 0.14, cy - r * 0.7, r * 0.28, r * 1.55)
    rgb(ctx, (255, 226, 90))
    ctx.fill()


def points_icon(ctx, cx, cy, r):
    """Shop points: a purple token with a star."""
    colour = (150, 90, 220)
    shaded(ctx, lambda c: polygon(c, cx, cy, r, 8, -math.pi / 8), colour, cx, cy, r)
    star(ctx, cx, cy, r * 0.5, 0.5)
    rgb(ctx, (255, 236, 150))
    ctx.fill()


def cup_icon(ctx, cx, cy, r, colour=(250, 196, 40)):
    """A PvP cup: a gold bowl with two handles on a stem and a foot."""
    def bowl(c):
        c.move_to(cx - r * 0.62, cy - r * 0.8)
        c.line_to(cx + r * 0.62, cy - r * 0.8)
        c.curve_to(cx + r * 0.62, cy - r * 0.05, cx + r * 0.3, cy + r * 0.22, cx, cy + r * 0.22)
        c.curve_to(cx - r * 0.3, cy + r * 0.22, cx - r * 0.62, cy - r * 0.05, cx - r * 0.62, cy - r * 0.8)
        c.close_path()
    for side in (-1, 1):
        ctx.new_sub_path()
        ctx.arc(cx + side * r * 0.62, cy - r * 0.45, r * 0.26, 0, 2 * math.pi)
        stroke_path(ctx, darker(colour, 0.15), max(1.2, r * 0.12))
    ctx.rectangle(cx - r * 0.1, cy + r * 0.15, r * 0.2, r * 0.45)
    rgb(ctx, darker(colour, 0.2))
    ctx.fill()
    shaded(ctx, lambda c: rounded_rect(c, cx - r * 0.45, cy + r * 0.55, r * 0.9, r * 0.3, r * 0.08), colour, cx,
           cy + r * 0.7, r * 0.45, gloss=False)
    shaded(ctx, bowl, colour, cx, cy - r * 0.35, r * 0.7)
    star(ctx, cx, cy - r * 0.35, r * 0.26, 0.5)
    rgb(ctx, lighter(colour, 0.6))
    ctx.fill()


def empty_slot_icon(ctx, cx, cy, r):
    """A slot that holds nothing: a faint dashed ring."""
    disc(ctx, cx, cy, r * 0.8)
    ctx.set_dash([r * 0.3, r * 0.2])
    stroke_path(ctx, (170, 170, 180), max(1.0, r * 0.1), 0.7)
    ctx.set_dash([])


def reward_icon(ctx, picture, cx, cy, r):
    """Draws reward picture number picture centred on (cx, cy), r the icon's half size."""
    REWARD_ICONS.get(picture, gift_icon)(ctx, cx, cy, r * 0.95)


def _tool(sign, colour):
    return lambda ctx, cx, cy, r: tool_icon(ctx, cx, cy, r, sign, colour)


def _ticket(colour):
    return lambda ctx, cx, cy, r: tool_icon(ctx, cx, cy, r, "ticket", colour)


REWARD_ICONS = {
    REWARD_DIAMOND: diamond_icon,
    REWARD_GOLD: coin,
    REWARD_HEART: heart_icon,
    # The board tools.
    3: _tool("hammer", (200, 110, 50)),
    4: _tool("swap", (140, 90, 210)),
    5: _tool("plus", (60, 170, 90)),
    6: _tool("clock", (60, 140, 220)),
    7: _tool("bomb", (80, 80, 96)),
    # The stage items, the boosters chosen before a stage.
    8: _tool("hammer", (220, 80, 60)),
    9: _tool("wand", (220, 70, 150)),
    10: _tool("plus", (40, 150, 200)),
    11: _tool("bomb", (200, 60, 60)),
    12: _tool("swap", (60, 160, 150)),
    13: _tool("clock", (120, 100, 220)),
    14: food_icon,
    15: egg_icon,
    16: lambda ctx, cx, cy, r: heart_icon(ctx, cx, cy, r, (255, 190, 40)),  # a golden heart
    REWARD_GIFT: gift_icon,
    REWARD_SHOP_POINTS: points_icon,
    19: _tool("wand", (230, 150, 30)),
    20: medal_icon,
    21: _ticket((230, 120, 40)),
    22: _ticket((60, 150, 220)),
    23: _ticket((200, 60, 130)),
    24: _ticket((80, 170, 80)),
    REWARD_CUP: cup_icon,
    REWARD_EMPTY: empty_slot_icon,
    REWARD_SHOP_CURRENCY: points_icon,
}


def avatar(ctx, x, y, size, colour=(120, 170, 230)):
    """The default head picture: a round face on a coloured card, in place of a missing photo."""
    rounded_rect(ctx, x, y, size, size, size * 0.18)
    grad = cairo.LinearGradient(0, y, 0, y + size)
    grad.add_color_stop_rgb(0, *(v / 255 for v in lighter(colour, 0.3)))
    grad.add_color_stop_rgb(1, *(v / 255 for v in darker(colour, 0.15)))
    ctx.set_source(grad)
    ctx.fill()
    cx, cy, r = x + size / 2, y + size * 0.48, size * 0.3
    skin = (252, 214, 170)
    shaded(ctx, lambda c: disc(c, cx, cy, r), skin, cx, cy, r, gloss=False)
    for dx in (-0.38, 0.38):
        disc(ctx, cx + r * dx, cy - r * 0.1, r * 0.11)
        rgb(ctx, (60, 50, 50))
        ctx.fill()
    ctx.arc(cx, cy + r * 0.12, r * 0.45, math.pi * 0.2, math.pi * 0.8)
    stroke_path(ctx, (160, 70, 60), max(1.0, r * 0.1))
    for dx in (-0.6, 0.6):
        disc(ctx, cx + r * dx, cy + r * 0.25, r * 0.13)
        ctx.set_source_rgba(1, 0.5, 0.5, 0.5)
        ctx.fill()


# The rims round a head picture, by whose it is: a friend's, a landlord's, the player's own.
AVATAR_RIMS = [(235, 235, 245), (250, 200, 40), (250, 140, 60)]


def avatar_rim(ctx, x, y, size, colour):
    """A head picture's square rim in colour round the size x size box at (x, y), open inside so that the
    picture shows through: its stroke and its corners' rounding a 28th and three 28ths of its side."""
    rounded_rect(ctx, x, y, size, size, size * 3 / 28)
    stroke_path(ctx, colour, size * 2.5 / 28)


# What tells one head picture from another: the card behind the face, the skin, the hair and its cut,
# and the face's details.
CARD_COLOURS = [(120, 170, 230), (240, 150, 120), (130, 200, 150), (200, 150, 220), (250, 200, 100), (110, 200, 210),
                (230, 120, 160), (170, 180, 110)]
SKINS = [(252, 214, 170), (236, 186, 140), (198, 140, 100), (140, 96, 66)]
HAIRS = [(70, 45, 30), (30, 30, 36), (200, 150, 60), (170, 70, 40), (120, 120, 130)]
HAIR_CUTS = ["short", "long", "spiky", "bun", "bald"]


def head_look(k):
    """The look of head picture k: neighbouring numbers differ in card, skin and hair at once, and the first
    8 x 4 x 5 x 5 numbers are all different."""
    return {"card": CARD_COLOURS[k % len(CARD_COLOURS)], "skin": SKINS[(k + k // 8) % len(SKINS)],
            "hair": HAIRS[(k * 3 + k // 32) % len(HAIRS)], "cut": HAIR_CUTS[(k + k // 5) % len(HAIR_CUTS)],
            "glasses": k % 7 == 3, "smile": k % 3 != 2}


def face(ctx, x, y, size, look):
    """A head picture of the given look (head_look) on a card of size x size at (x, y)."""
    rounded_rect(ctx, x, y, size, size, size * 0.18)
    card = look["card"]
    grad = cairo.LinearGradient(0, y, 0, y + size)
    grad.add_color_stop_rgb(0, *(v / 255 for v in lighter(card, 0.3)))
    grad.add_color_stop_rgb(1, *(v / 255 for v in darker(card, 0.15)))
    ctx.set_source(grad)
    ctx.fill()
    cx, cy, r = x + size / 2, y + size * 0.52, size * 0.28
    hair, cut = look["hair"], look["cut"]
    # The shoulders, then the hair behind the head.
    ctx.save()
    rounded_rect(ctx, x, y, size, size, size * 0.18)
    ctx.clip()
    ctx.new_path()
    ctx.arc(cx, y + size * 1.12, size * 0.38, math.pi, 2 * math.pi)
    ctx.close_path()
    rgb(ctx, darker(card, 0.35))
    ctx.fill()
    ctx.restore()
    if cut == "long":
        rounded_rect(ctx, cx - r * 1.15, cy - r * 1.1, r * 2.3, r * 2.1, r * 0.6)
        rgb(ctx, hair)
        ctx.fill()
    elif cut == "bun":
        disc(ctx, cx, cy - r * 1.15, r * 0.45)
        rgb(ctx, hair)
        ctx.fill()
    skin = look["skin"]
    shaded(ctx, lambda c: disc(c, cx, cy, r), skin, cx, cy, r, gloss=False)
    # The hair over the forehead.
    if cut in ("short", "long", "bun"):
        ctx.arc(cx, cy, r * 1.04, math.pi * 1.02, math.pi * 1.98)
        ctx.curve_to(cx + r * 0.6, cy - r * 0.45, cx - r * 0.2, cy - r * 0.3, cx - r * 1.02, cy - r * 0.15)
        ctx.close_path()
        rgb(ctx, hair)
        ctx.fill()
    elif cut == "spiky":
        for k in range(5):
            a = math.pi * (1.1 + 0.2 * k)
            ctx.move_to(cx + r * 0.95 * math.cos(a - 0.25), cy + r * 0.95 * math.sin(a - 0.25))
            ctx.line_to(cx + r * 1.35 * math.cos(a), cy + r * 1.35 * math.sin(a))
            ctx.line_to(cx + r * 0.95 * math.cos(a + 0.25), cy + r * 0.95 * math.sin(a + 0.25))
        ctx.arc(cx, cy, r * 1.0, math.pi * 1.0, math.pi * 2.0)
        ctx.close_path()
        rgb(ctx, hair)
        ctx.fill()
    else:  # bald: a shine on the crown
        ctx.arc(cx - r * 0.2, cy - r * 0.2, r * 0.6, math.pi * 1.2, math.pi * 1.5)
        stroke_path(ctx, (255, 255, 255), max(1.0, r * 0.08), 0.6)
    for dx in (-0.38, 0.38):
        disc(ctx, cx + r * dx, cy + r * 0.05, r * 0.11)
        rgb(ctx, (50, 40, 40))
        ctx.fill()
    if look["glasses"]:
        for dx in (-0.38, 0.38):
            disc(ctx, cx + r * dx, cy + r * 0.05, r * 0.26)
        ctx.move_to(cx - r * 0.12, cy + r * 0.05)
        ctx.line_to(cx + r * 0.12, cy + r * 0.05)
        stroke_path(ctx, (40, 40, 50), max(1.0, r * 0.08))
    if look["smile"]:
        ctx.arc(cx, cy + r * 0.25, r * 0.4, math.pi * 0.2, math.pi * 0.8)
    else:
        ctx.move_to(cx - r * 0.25, cy + r * 0.55)
        ctx.line_to(cx + r * 0.25, cy + r * 0.55)
    stroke_path(ctx, (160, 70, 60), max(1.0, r * 0.1))
    for dx in (-0.62, 0.62):
        disc(ctx, cx + r * dx, cy + r * 0.38, r * 0.13)
        ctx.set_source_rgba(1, 0.5, 0.5, 0.45)
        ctx.fill()


def face_shading(colour, pressed=False):
    """The top and bottom colours of nine_part_face's light from above (pressed: darker at the top)."""
    return (darker(colour, 0.15), lighter(colour, 0.1)) if pressed else (lighter(colour, 0.3), darker(colour, 0.2))


def rimmed_face(ctx, x, y, w, h, colour, radius, rim, stops):
    """A rounded face filled with a vertical gradient through stops, (offset, colour) pairs from its top
    (0) to its bottom (1), and its rim (rim, or colour darkened)."""
    rounded_rect(ctx, x + 0.5, y + 0.5, w - 1, h - 1, radius)
    grad = cairo.LinearGradient(0, y, 0, y + h)
    for offset, stop in stops:
        grad.add_color_stop_rgb(offset, *(v / 255 for v in stop))
    ctx.set_source(grad)
    ctx.fill_preserve()
    rgb(ctx, rim if rim is not None else darker(colour, 0.5))
    ctx.set_line_width(1.5)
    ctx.stroke()


def nine_part_face(ctx, x, y, w, h, colour, radius, rim=None, pressed=False):
    """A button face or panel meant to be cut into nine parts: rounded, lit from above, with a rim."""
    top, bottom = face_shading(colour, pressed)
    rimmed_face(ctx, x, y, w, h, colour, radius, rim, [(0, top), (1, bottom)])
    if not pressed:
        rounded_rect(ctx, x + 2.5, y + 2.5, w - 5, h / 2 - 2.5, max(1, radius - 2))
        ctx.set_source_rgba(1, 1, 1, 0.18)
        ctx.fill()


def stretched_face(ctx, x, y, w, h, colour, radius, rim=None, pressed=False, cell=32, corner=10):
    """nine_part_face drawn in a cell x cell square, as a nine-part frame (corners of corner pixels) shows it
    stretched down to h pixels, drawn at that height: its top and bottom corner rows as they are, its shading
    between them laid out down the middle and its highlight, over the cell's top half, fading out where the
    stretching blended its last lit row into the first unlit one. Along w its sides are straight, so a
    column between the corners is the same all along."""
    scale = (h - 2 * corner) / (cell - 2 * corner)

    def shown(row):
        """Where the stretched frame shows the cell's row (in pixels from its top)."""
        if row <= corner:
            return row
        if row >= cell - corner:
            return h - (cell - row)
        return corner + (row - corner) * scale

    top, bottom = face_shading(colour, pressed)
    rimmed_face(ctx, x, y, w, h, colour, radius, rim,
                [(shown(row) / h, mix(top, bottom, row / cell)) for row in (0, corner, cell - corner, cell)])
    if not pressed:
        # The highlight's last lit row of the cell and the first unlit one, at their texels' centres.
        lit, unlit = shown(cell / 2 - 0.5), shown(cell / 2 + 0.5)
        rounded_rect(ctx, x + 2.5, y + 2.5, w - 5, unlit - 2.5, max(1, radius - 2))
        glow = cairo.LinearGradient(0, y, 0, y + h)
        glow.add_color_stop_rgba(0, 1, 1, 1, 0.18)
        glow.add_color_stop_rgba(lit / h, 1, 1, 1, 0.18)
        glow.add_color_stop_rgba(unlit / h, 1, 1, 1, 0)
        ctx.set_source(glow)
        ctx.fill()
