#!/usr/bin/env python3
"""Checks that every page description makes a readable page, as the writer lays it out.

For each description under the pages folder (read and laid out by write_pages.py, the theme's styles
resolved), every fault is printed as <file>:<line>: <what>, and the check fails when there is one:
- contrast: a label's (or captioned button's) text colour (the toolkit's white where the description
  gives none, tinted and faded by the control's colour as the toolkit draws it, but for a button's,
  which tints its picture only) against the face behind it (its own face, a label's colour too, else
  the nearest coloured control drawn under it, a coloured panel by the backing picture the writer
  draws its colour with, else its panels'; a picture's colour is read from the sheet the build wrote,
  where the text lies on it) must have a contrast ratio of 4.5:1
  (WCAG 2 relative luminance), 3:1 for text of 24 and up; labels hidden in the description are read
  as the code shows them, over the siblings the description shows;
- actors: a control's show animations (`actor=`, not those bound to its hide) are read as what the
  control draws: every key frame of every layer of the actor, tinted by its key colour, is one face the
  text must read on, the frame drawn from the control's top-left corner at the key's world and local
  offsets and scales and the frame's own, as the toolkit draws it; not read are a key frame's particle
  effect (`Gfxfile`), its turn and flips, the tweening between keys, and the animations the code starts
  itself (not named in a description);
  a frame whose picture does not resolve leaves the ground unknown, as an unknown picture does;
- fit: a caption (and, for a label the code fills, the longest sample text named for it in
  SAMPLES) must fit its rect's width in the game's font at its size, unless it wraps;
- cover: a modal window must have a coloured control over the whole design area, so that what lies
  under it (the news ticker too) does not show through unveiled; so must a window with a see-through
  panel over a quarter of the screen or more that a page test's picture shows over another window;
- size: a text's font (its description's, else the toolkit's 12) must be 16 or more;
- faceless: a shown button must have a caption or a picture (its own or a child's), or be a see-through
  hit area over something drawn;
- scale: a picture control (`ZoGUIPicture`, `ZoGUIPictureCondition`) stretches the frame it shows to its
  box, so every frame it names (a sprite file's frame or an icon table's row) must be as large as the
  box: drawn at the size it is shown, taking the nearest pixel 1:1; a nine-part frame (AcceptScale) is
  laid out to any box, and the controls the code scales as they show are listed in SCALED_AT_RUN_TIME;
  a frame that does not read (its frame file, the frame, an image's file, the image or the sheet it is
  cut from) is a fault of the rule too: its size is not known, and the page would draw nothing there.
With --pictures, the page tests' pictures in that folder are read with the side files their snapshots
write beside them (<name>.texts: every shown text, its rect in picture pixels, size, ink, text, window
and its control's state; <name>.pages: what took it, a page test or a run script, on a "# "
line, then the pages shown):
- every text of an enabled control is measured on the real pixels (a disabled one's, greyed, says it
  does nothing now; a passing effect's, a score flying off the board, is gone in a moment): the pixels of its box not of its ink's colour are its ground, which must read at
  the ratios above, a text large by the size it is drawn at in the picture (a text whose box shows
  nothing but its ink's colour, hidden by its ground or by a window over it, reads at 1:1); the texts of
  the windows drawn under a window that covers them (a veil, or a face over half the screen) are not
  read, nor a text that does not read where its own page's description draws a face over it (a card,
  a veil, a glass: listed before it, shown or hidden there, as the code shows it) and the picture shows
  that face drawn: it does not draw the text in its ink (nothing drawn in its box, or its glyphs
  tinted: their cores its ink seen through that veil, whatever their soft edges pass through), or its
  ground is the one the description gives there seen through that veil; a text that does not read
  under a face a window drawn after its own shows there (by that window's description) is hidden by
  that window, a cover fault;
- two pictures of the same pages taken by the same page test or run script that are identical fail: the
  states they show cannot be told apart (one state reached by two tests may draw the same).
Faults listed in --known (one "<key> | <reason>" a line) are counted but do not fail; --list-known
writes every keyed fault found in that form. A key is the rule, the page (or picture) and the control's
name, which the controls of one name on a page share (a template's rows): a fault of a description's
control (scale, size) is listed by a line of its key whose reason begins with what is wrong with it, as
the fault says it, so that one control's line does not hide another's other fault. A line that lists no
fault found, where this run could have found it (a picture's, where that picture was read), is a fault.
Sibling overlaps are the writer's own check (`over`, `stack`).

Usage: check_pages.py <pages folder> [--meta <file>] [--pictures <folder>] [--known <file>]
                      [--list-known <file>]
"""

import itertools
import os
import re
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import write_pages as wp  # noqa: E402

FONT = "WenQuanYi Micro Hei"  # the face the program draws its texts with
LARGE_TEXT = 24
NORMAL_RATIO = 4.5
LARGE_RATIO = 3.0
# The colour the toolkit draws a text in when its description gives none.
DEFAULT_INK = [1.0, 1.0, 1.0, 1.0]
TEXTS = {"ZoGUILabel", "ZoGUILabelCondition", "ZoGUIRichText"} | wp.BUTTONS
# The smallest font a text is described with (design pixels); the toolkit draws a text with no font
# at its default, 12.
MIN_FONT = 16
TOOLKIT_FONT = 12
# Pictures: a sampled pixel of a text box is the text's own ink when no channel differs from it by
# more than this; the rest is the ground, read at its median (the pixels of the glyphs' soft edges,
# between ink and ground, are fewer than the ground's own).
INK_NEAR = 0.1
GROUND_SHARE = 0.5
# At most this many pixels are read in one text box (a grid over it).
MOST_SAMPLES = 120
# Labels the code fills: the longest text they show in the sample, by control name.
SAMPLES = {
    "lab_PlayerName": "Sample Player",
    "lab_name": "Sample Player",
}

# The picture controls drawn at another size than their frames' on purpose, by (description, control):
# the code scales them as they show (a fill it sizes, a picture it grows, a point it draws a frame
# centred at), and the reason. A control's animation (actor=) plays over its picture, which is drawn
# stretched all the same: it is no reason.
SCALED_AT_RUN_TIME = {
    ("Menu/PVE_Pet.page", "Pet_Picture"): "the pet map draws the boss's frame centred on the point at the "
                                          "frame's own size (scaled 0.8 with the map), not stretched to it",
    ("Menu/PVE_Pet.page", "Pet_Shadow_Picture"): "the pet map draws the boss's shadow centred on the point at "
                                                 "the frame's own size, as the boss",
}
# The classes that draw their frame stretched to their box (ZoGUIControl::DrawFrame at align 0, the only
# one the writer writes).
PICTURE_CLASSES = {"ZoGUIPicture", "ZoGUIPictureCondition"}


class Pictures:
    """The colours the written sheets draw: a frame of a sprite file, read through its image file to the
    texture the build wrote. Unknown or unreadable pictures give None."""

    def __init__(self, resources, meta):
        self.resources = resources
        self.files = {guid: path for section in meta.values() for path, guid in section.items()}
        self.frame_files, self.image_files, self.textures, self.actors = {}, {}, {}, {}

    def _text(self, relative):
        try:
            with open(os.path.join(self.resources, relative), encoding="utf-8") as f:
                return f.read()
        except OSError:
            return None

    def _frames(self, path):
        if path not in self.frame_files:
            text = self._text(path) or ""
            frames = {}
            for m in re.finditer(r'<Frame ID="(\d+)"(.*?)</Frame>', text, re.S):
                refs = [(int(g), int(i)) for g, i in re.findall(r'<ImageRef Resfile="(\d+)" Imageid="(\d+)"', m.group(2))]
                frames[int(m.group(1))] = (refs, "<AcceptScale>True" in m.group(2))
            self.frame_files[path] = frames
        return self.frame_files[path]

    def _images(self, guid):
        """The texture and the images of an image file, by its guid or its path."""
        if guid not in self.image_files:
            path = guid if isinstance(guid, str) else self.files.get(guid)
            text = self._text(path) if path else None
            images, texture = {}, None
            if text:
                m = re.search(r'<SCTex Path="([^"]*)" File="([^"]*)"', text)
                texture = m.group(1) + m.group(2) if m else None
                for m in re.finditer(r'<Image ID="(\d+)"[^>]*SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)"', text):
                    images[int(m.group(1))] = tuple(int(v) for v in m.groups()[1:])
            self.image_files[guid] = (texture, images)
        return self.image_files[guid]

    def _texture(self, name):
        if name not in self.textures:
            surface = None
            for ext in (".pzd", ".png"):
                try:
                    with open(os.path.join(self.resources, name + ext), "rb") as f:
                        data = f.read()
                except OSError:
                    continue
                import io
                try:
                    surface = cairo.ImageSurface.create_from_png(io.BytesIO(data[32:] if ext == ".pzd" else data))
                except (cairo.Error, MemoryError):
                    surface = None
                break
            self.textures[name] = surface
        return self.textures[name]

    def actor_keys(self, action_path, actor):
        """The key frames of an actor of an action file, every layer's: (sprite file, frame, r,g,b,a key
        colour, (world offset, world scale, local offset, local scale)) each; None when the action file
        or the actor does not read."""
        if (action_path, actor) not in self.actors:
            keys = None
            text = self._text(action_path)
            m = re.search(r'<Actor ID="%d"[^>]*>(.*?)</Actor>' % actor, text or "", re.S)
            if m:
                keys = []
                for ref in re.finditer(r"<FrameRef ([^>]*?)/?>(.*?)(?=<FrameRef|</Layer>)", m.group(1), re.S):
                    attributes, body = dict(re.findall(r'(\w+)="([^"]*)"', ref.group(1))), ref.group(2)
                    if "Resfile" in attributes:
                        sprite = self.files.get(int(attributes["Resfile"]))
                    else:
                        sprite = attributes.get("Path", "") + attributes.get("File", "") or None
                    tint = re.search(r'<BColor R="([\d.]+)" G="([\d.]+)" B="([\d.]+)" A="([\d.]+)"', body)

                    def pair(tag, default):
                        found = re.search(r"<%s>([-\d.]+),([-\d.]+)" % tag, body)
                        return (float(found.group(1)), float(found.group(2))) if found else default

                    keys.append((sprite, int(attributes.get("Frameid", "-1")),
                                 [float(v) for v in tint.groups()] if tint else [1.0, 1.0, 1.0, 1.0],
                                 (pair("WorldTrans", (0.0, 0.0)), pair("WorldScale", (1.0, 1.0)),
                                  pair("LocalTrans", (0.0, 0.0)), pair("LocalScale", (1.0, 1.0)))))
            self.actors[(action_path, actor)] = keys
        return self.actors[(action_path, actor)]

    def _placements(self, path):
        """The images of every frame of a sprite file as drawn from the frame's origin: frame ->
        [(image file guid, image, (x, y) offset, (x, y) scale)], in drawing order."""
        key = ("placements", path)
        if key not in self.frame_files:
            text = self._text(path) or ""
            frames = {}
            for m in re.finditer(r'<Frame ID="(\d+)"(.*?)</Frame>', text, re.S):
                refs = []
                # An image is named by its file's guid and its id, or by the file's path and its id.
                for ref in re.finditer(r"<ImageRef ([^>]*?)(/>|>(.*?)</ImageRef>)", m.group(2), re.S):
                    attributes, body = dict(re.findall(r'(\w+)="([^"]*)"', ref.group(1))), ref.group(3) or ""
                    source = (int(attributes["Resfile"]) if "Resfile" in attributes else
                              attributes.get("Path", "") + attributes.get("File", ""))
                    image = int(attributes.get("Imageid", attributes.get("ID", "-1")))
                    trans = re.search(r"<LocalTrans>([-\d.]+),([-\d.]+)", body)
                    scale = re.search(r"<LocalScale>([-\d.]+),([-\d.]+)", body)
                    refs.append((source, image,
                                 (float(trans.group(1)), float(trans.group(2))) if trans else (0.0, 0.0),
                                 (float(scale.group(1)), float(scale.group(2))) if scale else (1.0, 1.0)))
                frames[int(m.group(1))] = refs
            self.frame_files[key] = frames
        return self.frame_files[key]

    def unread(self, sprite_path, frame):
        """Why a frame of a sprite file does not read, down to the sheet its images are cut from: its
        frame file, the frame, each image's file, the image and the sheet; None when it all reads."""
        if self._text(sprite_path) is None:
            return "its frame file %s does not read" % sprite_path
        if frame not in self._frames(sprite_path):
            return "%s has no frame %d" % (os.path.basename(sprite_path), frame)
        refs = self._placements(sprite_path).get(frame)
        if not refs:
            return "the frame names no image"
        for source, image, _trans, _scale in refs:
            name = source if isinstance(source, str) else self.files.get(source)
            if name is None:
                return "its image file %s is not in the resource meta" % source
            if self._text(name) is None:
                return "its image file %s does not read" % name
            texture, images = self._images(source)
            if image not in images:
                return "%s has no image %d" % (os.path.basename(name), image)
            if texture is None or self._texture(texture) is None:
                return "the sheet %s of %s does not read" % (texture, os.path.basename(name))
        return None

    def size(self, sprite_path, frame):
        """The width and height a frame is drawn at (its images' bounding box, its origin within it, as
        the engine bounds a frame); "nine" for a nine-part frame, which is laid out to any box; None when
        the frame or one of its images does not read."""
        entry = self._frames(sprite_path).get(frame)
        if entry is None:
            return None
        if entry[1]:
            return "nine"
        refs = self._placements(sprite_path).get(frame)
        if not refs:
            return None
        left = top = 0.0
        right = bottom = None
        for guid, image, (tx, ty), (sx, sy) in refs:
            _texture, images = self._images(guid)
            if image not in images:
                return None
            _x, _y, w, h = images[image]
            x0, x1 = sorted((tx, tx + w * sx))
            y0, y1 = sorted((ty, ty + h * sy))
            left, top = min(left, x0), min(top, y0)
            right = x1 if right is None else max(right, x1)
            bottom = y1 if bottom is None else max(bottom, y1)
        return round(right - left), round(bottom - top)

    def colour_from_origin(self, sprite_path, frame, dx, dy):
        """The straight r,g,b,a the frame draws at (dx, dy) from the point it is drawn from (as an actor
        draws it, from its control's top-left corner): the topmost of its images there, read in a box of
        a few pixels; clear where none lies. None when the frame or its picture does not read."""
        refs = self._placements(sprite_path).get(frame)
        if not refs:
            return None
        for guid, image, (tx, ty), (sx, sy) in reversed(refs):
            texture, images = self._images(guid)
            if texture is None or image not in images or not sx or not sy:
                return None
            x, y, w, h = images[image]
            ix, iy = (dx - tx) / sx, (dy - ty) / sy
            if 0 <= ix < w and 0 <= iy < h:
                surface = self._texture(texture)
                if surface is None:
                    return None
                return self._mean(surface, int(x + max(0, ix - 2)), int(y + max(0, iy - 2)),
                                  int(x + min(w, ix + 3)), int(y + min(h, iy + 3)))
        return [0.0, 0.0, 0.0, 0.0]

    def colour(self, sprite_path, frame, fx=0.5, fy=0.5):
        """The straight r,g,b,a (0 to 1) the frame draws around the fraction fx, fy of its area: a
        nine-part frame's centre part, else its largest image."""
        entry = self._frames(sprite_path).get(frame)
        if not entry or not entry[0]:
            return None
        refs, nine = entry
        candidates = []
        for guid, image in ([refs[4]] if nine and len(refs) >= 9 else refs):
            texture, images = self._images(guid)
            if texture is not None and image in images:
                candidates.append((images[image][2] * images[image][3], texture, images[image]))
        if not candidates:
            return None
        _, texture, (x, y, w, h) = max(candidates)
        surface = self._texture(texture)
        if surface is None:
            return None
        if nine:
            fx = fy = 0.5
        # A box a fifth of the image around the point.
        left, top = int(x + w * max(0.0, fx - 0.1)), int(y + h * max(0.0, fy - 0.1))
        right, bottom = max(left + 1, int(x + w * min(1.0, fx + 0.1))), max(top + 1, int(y + h * min(1.0, fy + 0.1)))
        return self._mean(surface, left, top, right, bottom)

    @staticmethod
    def _mean(surface, left, top, right, bottom):
        """The mean straight r,g,b,a (0 to 1) of a box of the surface."""
        surface.flush()
        data, stride = surface.get_data(), surface.get_stride()
        total = [0.0, 0.0, 0.0, 0.0]
        count = 0
        for py in range(top, min(bottom, surface.get_height())):
            for px in range(left, min(right, surface.get_width())):
                at = py * stride + px * 4
                b, g, r, a = data[at], data[at + 1], data[at + 2], data[at + 3]
                total = [total[0] + r, total[1] + g, total[2] + b, total[3] + a]
                count += 1
        if count == 0 or total[3] == 0:
            return [0.0, 0.0, 0.0, 0.0]
        # Premultiplied sums: the mean straight colour is sum(c) / sum(a).
        return [total[0] / total[3], total[1] / total[3], total[2] / total[3], total[3] / (255.0 * count)]


PICTURES = None


def luminance(colour):
    def channel(c):
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = colour[:3]
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b)


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def blend(top, under):
    alpha = top[3]
    return [top[i] * alpha + under[i] * (1 - alpha) for i in range(3)] + [1.0]


_measure = cairo.Context(cairo.ImageSurface(cairo.FORMAT_ARGB32, 1, 1))
_measure.select_font_face(FONT)


def text_width(text, size):
    _measure.set_font_size(size)
    return max((_measure.text_extents(line).x_advance for line in text.split("\n")), default=0)


class Placed:
    """A node with its rect in design coordinates, its parent and its place among its siblings."""

    def __init__(self, node, left, top, parent, index):
        x, y, w, h = node.rect
        self.node, self.parent, self.index = node, parent, index
        self.box = (left + x, top + y, w, h)
        self.children = [Placed(c, left + x, top + y, self, i) for i, c in enumerate(node.children)]

    def shown(self):
        return "hidden" not in self.node.flags


def inside(box, point):
    x, y, w, h = box
    return x <= point[0] <= x + w and y <= point[1] <= y + h


def face(writer, placed, point=None):
    """The colour the control draws at point (design coordinates; its centre by default) as r,g,b,a:
    its picture (the first of a condition's) from the written sheets, tinted by its colour, or its plain
    colour; None where that is not known."""
    node, values = placed.node, placed.node.values
    tint = writer.colour(node.line, values["colour"]) if "colour" in values else [1.0, 1.0, 1.0, 1.0]
    pictures = values.get("image") or values.get("images")
    if pictures:
        if PICTURES is None:
            return None
        path, _, frame = pictures.split(",")[0].rpartition(":")
        # A frame of the theme art or of a menu's own sheet may be named by its row of its frame table.
        frame = wp.named_frame(path, frame)
        x, y, w, h = placed.box
        px, py = point if point is not None else (x + w / 2, y + h / 2)
        drawn = PICTURES.colour(path, frame, (px - x) / w if w else 0.5, (py - y) / h if h else 0.5)
        if drawn is None:
            return None
        return [drawn[i] * tint[i] for i in range(3)] + [drawn[3] * tint[3]]
    if "colour" not in values:
        return None
    return tint


def shown_actors(writer, placed):
    """The actor bindings a control plays as it shows: (action file, actor) each, an actor named by its
    name found in its action file as the page writer finds it."""
    text = placed.node.values.get("actor")
    if not text:
        return []
    return [(path, actor) for path, actor, hide in writer.actor_bindings(placed.node.line, text) if not hide]


def actor_faces(writer, placed, point):
    """What a control's show animations draw at point, one colour per key frame, each tinted by its key
    colour and the control's colour; None where a frame's picture is not known."""
    if PICTURES is None:
        return None
    values = placed.node.values
    tint = writer.colour(placed.node.line, values["colour"]) if "colour" in values else [1.0, 1.0, 1.0, 1.0]
    x, y = placed.box[:2]
    faces = []
    for action, actor in shown_actors(writer, placed):
        keys = PICTURES.actor_keys(action, actor)
        if keys is None:
            return None
        for sprite, frame, key, ((wx, wy), (wsx, wsy), (lx, ly), (lsx, lsy)) in keys:
            # An actor draws from its control's top-left corner, each key frame at its world placement,
            # then its local one.
            if not sprite:
                return None
            if not (wsx and wsy and lsx and lsy):
                faces.append([0.0, 0.0, 0.0, 0.0])  # a key shrunk to nothing draws nothing
                continue
            fx = ((point[0] - x - wx) / wsx - lx) / lsx
            fy = ((point[1] - y - wy) / wsy - ly) / lsy
            drawn = PICTURES.colour_from_origin(sprite, frame, fx, fy)
            if drawn is None:
                return None
            faces.append([drawn[i] * key[i] * tint[i] for i in range(3)] + [drawn[3] * key[3] * tint[3]])
    return faces


def faces(writer, placed, point):
    """The colours a control may draw at point: its face, and when it plays show animations, each of
    their key frames' too. None where a picture there is not known."""
    alternatives = []
    colour = face(writer, placed, point)
    if colour is None and ("image" in placed.node.values or "images" in placed.node.values):
        return None
    if shown_actors(writer, placed):
        animated = actor_faces(writer, placed, point)
        if animated is None:
            return None
        # The control's own face shows under the animation's see-through parts.
        alternatives += [blend(a, colour) if colour is not None and colour[3] >= 0.95 and a[3] < 0.95 else a
                         for a in animated]
    if colour is not None:
        alternatives.append(colour)
    return alternatives


def backing_of(placed):
    """The picture the writer draws a coloured panel's colour with (write_pages.lay_backing): its last
    child, pic_<name>Back, over its whole area; None for a panel without one."""
    last = placed.children[-1] if placed.children else None
    if last is not None and last.node.name == "pic_%sBack" % placed.node.name and "over" in last.node.flags:
        return last
    return None


# The most combinations of animated layers read under one text.
MOST_GROUNDS = 256


def ground(writer, placed, point, own=None):
    """The colours that may be drawn under a control at point (with own, the alternatives the control
    itself draws under its text, nearest): siblings listed after it (drawn before it) that are
    coloured or animated and cover the point, nearest first, then its parents' in turn. None where a
    picture or nothing known lies there."""
    stack = [own] if own else []

    def done():
        return all(alternative is not None and alternative[3] >= 0.95 for alternative in stack[-1])

    at = placed
    while at.parent is not None:
        for sibling in at.parent.children[at.index + 1:]:
            # A hidden sibling belongs to another state of the page.
            if not (sibling.shown() and inside(sibling.box, point)):
                continue
            # A coloured panel's colour is drawn by its backing picture, over the panel's own face.
            backing = backing_of(sibling)
            layers = ([faces(writer, backing, point)] if backing else []) + [faces(writer, sibling, point)]
            for alternatives in layers:
                if alternatives is None:
                    return _combine(stack)  # a picture not known lies under
                alternatives = [a for a in alternatives if a[3] > 0.05] + (
                    [] if all(a[3] > 0.05 for a in alternatives) else [None])
                if any(a is not None for a in alternatives):
                    stack.append(alternatives)
                    if done():
                        return _combine(stack)
        at = at.parent
        alternatives = faces(writer, at, point)
        if alternatives is None:
            return _combine(stack)
        alternatives = [a for a in alternatives if a[3] > 0.05] + (
            [] if all(a[3] > 0.05 for a in alternatives) else [None])
        if any(a is not None for a in alternatives):
            stack.append(alternatives)
            if done():
                return _combine(stack)
    return _combine(stack)


def _combine(stack):
    """Every ground the stacked alternatives may make (None, a layer that draws nothing there, is left
    out of its combination); None when nothing known lies under."""
    if not stack:
        return None
    grounds = []
    for choice in itertools.islice(itertools.product(*stack), MOST_GROUNDS):
        layers = [c for c in choice if c is not None]
        if layers:
            grounds += _flatten(layers)
    return grounds or None


def _flatten(layers):
    """The colour of the layers (nearest first) over the deepest; where even that is translucent, over
    black and over white, the two ends of what may lie under."""
    unders = [layers[-1]] if layers[-1][3] >= 0.95 else [blend(layers[-1], [0, 0, 0, 1]),
                                                        blend(layers[-1], [1, 1, 1, 1])]
    grounds = []
    for colour in unders:
        for top in reversed(layers[:-1]):
            colour = blend(top, colour)
        grounds.append(colour)
    return grounds


def caption_of(writer, node):
    values = node.values
    if "caption" in values:
        return values["caption"]
    if "text" in values:
        return writer.texts.get(values["text"])
    if "texts" in values:
        return max(values["texts"].split(";"), key=len)
    if "rich" in values:
        return values["rich"].replace(";", "")
    return SAMPLES.get(node.name)


class Fault(str):
    """A fault's line as printed, with the key a known fault is listed by (None: never listed) and, for a
    fault of a description's control, what is wrong with it: the controls of one name on a page (a
    template's rows, the cells of a grid) share a key, and a known line lists those of them whose fault
    its reason says (a frame stretched into a box of one size is not one into a box of another)."""

    def __new__(cls, text, key=None, detail=None):
        made = super().__new__(cls, text)
        made.key, made.detail = key, detail
        return made


def draws(node):
    """Whether a control draws a caption, a picture or an animation of its own."""
    return any(k in node.values for k in ("caption", "text", "texts", "rich", "image", "images", "actor"))


def filled_label(node):
    """A label the code fills: no caption, no face of its own (a coloured label with no text is a line
    or a mark), room for a line of the smallest text (one lower is a point the code places things at),
    and a font or a text colour to draw its text with (a label its page gives neither holds only an
    animation, or marks the place the code flies things to)."""
    return (node.cls in ("ZoGUILabel", "ZoGUIRichText") and not draws(node) and "colour" not in node.values
            and node.rect[3] >= MIN_FONT and ("font" in node.values or "textcolour" in node.values))


def faceless(writer, placed):
    """A shown button with neither caption nor picture: nothing of its own or of its children draws,
    and it is a plain box, or a see-through one over nothing drawn (a hit area lies over the picture,
    text or face it presses)."""
    node = placed.node
    if not placed.shown() or draws(node) or node.name in SAMPLES:
        return False
    if any(draws(c.node) or c.node.cls in TEXTS for c in placed.children):
        return False
    def paints(n):
        # A picture the code fills (a head picture) paints too.
        return draws(n) or n.cls.startswith("ZoGUIPicture") or (
            "colour" in n.values and writer.colour(n.line, n.values["colour"])[3] > 0.05)

    def paints_at(p, point):
        return p.shown() and inside(p.box, point) and (paints(p.node) or any(paints_at(c, point) for c in p.children))

    if paints(node):
        return True  # a plain box
    x, y, w, h = placed.box
    centre = (x + w / 2, y + h / 2)
    at = placed
    while at.parent is not None:
        if any(s is not at and paints_at(s, centre) for s in at.parent.children):
            return False
        at = at.parent
        if paints(at.node):
            return False
    return True


# The windows and templates of every description as laid out, by the name the program gives the window
# (its description's file): where a picture's text is looked up.
LAID = {}


def has_face(writer, node):
    """Whether a control draws a face: a picture, an animation, or a colour more than faint."""
    values = node.values
    return any(k in values for k in ("image", "images", "actor")) or (
        "colour" in values and writer.colour(node.line, values["colour"])[3] > 0.05)


def face_at(writer, placed, point):
    """Whether the control or one of its children, shown or not in the description, has a face at point."""
    return (inside(placed.box, point) and has_face(writer, placed.node)) or any(
        face_at(writer, c, point) for c in placed.children)


def lists_showing(at, trees, seen):
    """The lists of trees (writer, placed each) that show the template at (the root of a laid-out tree) as
    their rows, head or tail, but for the templates in seen (a row already followed)."""
    lists = []
    if at.node.name in seen:
        return lists

    def walk(writer, p):
        if at.node.name in (p.node.values.get(k) for k in ("row", "head", "tail")):
            lists.append((writer, p))
        for child in p.children:
            walk(writer, child)

    for writer, tree in trees:
        if tree is not at:
            walk(writer, tree)
    return lists


def in_list(p, point):
    """Where a row lies in its list p: at point when the list holds it, else at the list's centre."""
    return point if inside(p.box, point) else (p.box[0] + p.box[2] / 2, p.box[1] + p.box[3] / 2)


def face_over(writer, placed, point, trees=(), seen=frozenset()):
    """Whether a control drawn over this one (listed before it or before one of its parents, or a child of
    one) has a face at point: a card, a veil or a glass of its own page, shown or hidden in the description
    (the code shows a hidden one). A template's row goes on through the lists of trees that show it, and
    theirs in turn when those lie in a template's row too (a medal row in a profile's row)."""
    at = placed
    while at.parent is not None:
        # A swiper's pages lie side by side, not over each other.
        if at.parent.node.cls != "ZoGUISwiper" and any(
                face_at(writer, sibling, point) for sibling in at.parent.children[:at.index]):
            return True
        at = at.parent
    return any(face_over(w, p, in_list(p, point), trees, seen | {at.node.name})
               for w, p in lists_showing(at, trees, seen))


def veils_over(writer, placed, point, trees=(), seen=frozenset()):
    """The see-through colours (a veil, a glass: a colour, no picture) that controls drawn over this one
    (as face_over finds them) draw at point, r,g,b,a each."""
    found = []

    def collect(p):
        values = p.node.values
        if inside(p.box, point) and "colour" in values and not any(k in values for k in ("image", "images", "actor")):
            colour = writer.colour(p.node.line, values["colour"])
            if 0.05 < colour[3] < 0.95:
                found.append(colour)
        for child in p.children:
            collect(child)

    at = placed
    while at.parent is not None:
        if at.parent.node.cls != "ZoGUISwiper":
            for sibling in at.parent.children[:at.index]:
                collect(sibling)
        at = at.parent
    for w, p in lists_showing(at, trees, seen):
        found += veils_over(w, p, in_list(p, point), trees, seen | {at.node.name})
    return found


def veiled(shot, box, ink, window, name):
    """Whether the picture shows the text's ground as a veil its own page draws over it would: the ground
    its description gives there (its own face, else what lies under it) seen through one of the
    see-through faces drawn over it, and not that ground bare."""
    ir, ig, ib = (int(round(c * 255)) for c in ink[:3])
    near = INK_NEAR * 255
    shown = [p for p in samples(shot, box) if abs(p[0] - ir) > near or abs(p[1] - ig) > near or abs(p[2] - ib) > near]
    if not shown:
        return False
    seen = [sorted(p[i] for p in shown)[len(shown) // 2] / 255.0 for i in range(3)]

    def like(a, b):
        return all(abs(a[i] - b[i]) <= VEILED_NEAR for i in range(3))

    for writer, p, point in controls_at(window, name, box):
        own = faces(writer, p, point)
        if own is None:
            continue
        own = [a for a in own if a[3] > 0.05]
        described = (own if own and all(a[3] >= 0.95 for a in own) else ground(writer, p, point, own or None)) or []
        for veil in veils_over(writer, p, point, LAID.get(window, [])):
            if any(like(blend(veil, g), seen) and not like(g, seen) for g in described):
                return True
    return False


# How near (a channel, 0 to 1) the picture's ground must be to the described one seen through a veil.
VEILED_NEAR = 0.1


def ink_veiled(shot, box, ink, window, name):
    """Whether the picture draws the text's glyphs as its ink seen through one of the see-through faces
    its own page draws over it, and not as its ink: the glyphs' cores (the pixels most unlike the box's
    median) are that tinted ink, though their soft edges may pass through the ink's very colour."""
    pixels = samples(shot, box, step=1)
    if not pixels:
        return False
    ground = [sorted(p[i] for p in pixels)[len(pixels) // 2] for i in range(3)]
    apart = sorted(pixels, key=lambda p: max(abs(p[i] - ground[i]) for i in range(3)))
    cores = apart[-max(3, len(apart) // CORE_SHARE):]
    core = [sorted(p[i] for p in cores)[len(cores) // 2] / 255.0 for i in range(3)]

    def like(a, b):
        return all(abs(a[i] - b[i]) <= VEILED_NEAR for i in range(3))

    if like(core, ink):
        return False
    return any(like(blend(veil, ink), core)
               for writer, p, point in controls_at(window, name, box)
               for veil in veils_over(writer, p, point, LAID.get(window, [])))


def controls_at(window, name, box):
    """The controls named name of the window's description (window or template) where a picture shows
    their text in box, each with the point it is read at: (writer, placed, point) each; those whose rect
    holds the text, at the text; else (a list's row, a control the code moves) all, at their centres."""
    x, y, w, h = box
    point = (x + w / 2, y + h / 2)
    found = []

    def walk(writer, placed):
        if placed.node.name == name:
            found.append((writer, placed))
        for child in placed.children:
            walk(writer, child)

    for writer, tree in LAID.get(window, []):
        walk(writer, tree)
    at = [(writer, p) for writer, p in found if inside(p.box, point)]
    return [(writer, p, point if at else (p.box[0] + p.box[2] / 2, p.box[1] + p.box[3] / 2))
            for writer, p in at or found]


def under_its_page(window, name, box):
    """Whether the window's description draws a face over the control named name where a picture shows
    its text in box (see controls_at)."""
    return any(face_over(writer, p, point, LAID.get(window, [])) for writer, p, point in controls_at(window, name, box))


def window_over(windows, box):
    """The first of the windows (as the program names them) whose description shows a face (a control
    shown there, its parents too, drawing a picture or a colour) over the centre of box: (window,
    control), else None."""
    x, y, w, h = box
    point = (x + w / 2, y + h / 2)

    def walk(writer, placed):
        if not placed.shown():
            return None
        if placed.parent is not None and inside(placed.box, point) and has_face(writer, placed.node):
            return placed.node.name
        for child in placed.children:
            found = walk(writer, child)
            if found:
                return found
        return None

    for window in windows:
        for writer, tree in LAID.get(window, []):
            if tree.node.cls == "Window":
                found = walk(writer, tree)
                if found:
                    return window, found
    return None


# The windows the page tests' pictures show over another window (as the program names them, by their
# description's file): name -> a picture that does.
OVER_OTHERS = {}
# The windows that cover most of what lies under them: a veil over the whole screen, or a shown panel
# or picture with a face over half the screen or more (by the name of the window and of its file).
COVERING = set()


def large_face(writer, window):
    def walk(placed):
        values = placed.node.values
        if not placed.shown():
            return False
        if placed is not window and placed.box[2] * placed.box[3] >= wp.DESIGN_W * wp.DESIGN_H / 2 and (
                "image" in values or "images" in values or
                ("colour" in values and writer.colour(placed.node.line, values["colour"])[3] > 0.05)):
            return True
        return any(walk(c) for c in placed.children)
    return walk(window)


def read_over_others(folder):
    """The windows shown together with another in a page test's picture (its <name>.pages), but for
    the lobby and its backdrop, which lie under all."""
    over = {}
    for name in sorted(os.listdir(folder)) if folder and os.path.isdir(folder) else []:
        if not name.endswith(".pages"):
            continue
        try:
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                shown = [line.split(" ", 1)[1] for line in f.read().splitlines()
                         if " " in line and not line.startswith("#")]
        except (OSError, UnicodeDecodeError):
            continue
        for window in shown:
            if window not in UNDER_ALL and any(w != window and w not in UNDER_ALL for w in shown):
                over.setdefault(window, name[:-len(".pages")] + ".png")
    return over


# The windows drawn under every other: the lobby and its backdrop.
UNDER_ALL = {"MainWindowBG", "MainWindow"}


def translucent(writer, window):
    """The first shown panel or picture of a window drawn in a see-through colour (more than faint,
    less than opaque) over a quarter of the screen or more, else None."""
    def walk(placed):
        values = placed.node.values
        if not placed.shown():
            return None
        if "colour" in values and placed is not window and "image" not in values and "images" not in values:
            alpha = writer.colour(placed.node.line, values["colour"])[3]
            if 0.05 < alpha < 0.95 and placed.box[2] * placed.box[3] >= wp.DESIGN_W * wp.DESIGN_H / 4:
                # A coloured panel's colour is drawn by its backing picture: the panel is named.
                parent = placed.parent
                return parent if parent is not None and backing_of(parent) is placed else placed
        for child in placed.children:
            found = walk(child)
            if found is not None:
                return found
        return None
    return walk(window)


def check_tree(writer, path, root, key_path):
    faults = []
    # The program names a shown window by its description's file (the pictures' side files do too).
    shown = os.path.splitext(os.path.basename(key_path))[0]
    window = Placed(root, 0, 0, None, 0)
    LAID.setdefault(shown, []).append((writer, window))

    def fault(node, message, key=None, detail=None):
        text = "%s:%d: %s" % (path, node.line.number, message)
        if text not in faults:  # the copies of a repeated line say it once
            faults.append(Fault(text, key, detail))

    covered = face(writer, window) is not None or any(
        c.box[:4] == (0, 0, wp.DESIGN_W, wp.DESIGN_H) and (face(writer, c) or [0] * 4)[3] > 0
        for c in window.children + [g for c in window.children for g in c.children])
    if covered or large_face(writer, window):
        COVERING.update((root.name, shown))
    over = OVER_OTHERS.get(root.name) or OVER_OTHERS.get(shown)
    if "modal" in root.flags and not covered:
        fault(root, "modal window %r covers nothing under it: give it a veil over the whole screen" % root.name)
    elif not covered and over:
        # What lies under a see-through panel (another window, the news ticker) shows through it.
        see_through = translucent(writer, window)
        if see_through is not None:
            fault(see_through.node, "%r of window %r is see-through over another window (%s): give the window a "
                  "veil over the whole screen or the panel an opaque face" % (
                      see_through.node.name, root.name, over),
                  "cover %s %s" % (key_path, root.name))

    def visit(placed):
        node = placed.node
        if node.cls in PICTURE_CLASSES and (key_path, node.name) not in SCALED_AT_RUN_TIME:
            stretched, unread = stretched_frames(node)
            for named, why in unread:
                # The size a frame is drawn at is not known where it does not read: nor is what it draws.
                what = "its frame %s does not read (%s)" % (named, why)
                fault(node, "%r: %s: the page would draw nothing there; name a frame the build writes" % (
                    node.name, what), "scale %s %s" % (key_path, node.name), what)
            if stretched:
                many = len(stretched) > 1 or any(c in stretched[0][0][1] for c in ",-")
                what = "its frame%s %s %s stretched into its %gx%g box" % (
                    "s" if many else "",
                    ", ".join("%s:%s (%dx%d)" % (file, frames, w, h) for (file, frames), (w, h) in stretched),
                    "are" if many else "is", node.rect[2], node.rect[3])
                fault(node, "%r: %s: draw the frame at the size it is shown, or give the box the frame's size" % (
                    node.name, what), "scale %s %s" % (key_path, node.name), what)
        if node.cls in wp.BUTTONS and faceless(writer, placed):
            fault(node, "%r: a button with neither caption nor picture: give it one" % node.name,
                  "faceless %s %s" % (key_path, node.name))
        # Labels hidden in the description are the ones the code shows: they are read too.
        if node.cls in TEXTS:
            text = caption_of(writer, node)
            size = float(node.values.get("font", 0)) if "font" in node.values else None
            if (text or filled_label(node)) and (size or TOOLKIT_FONT) < MIN_FONT:
                what = "font %g is under the smallest text size, %d" % (size or TOOLKIT_FONT, MIN_FONT)
                fault(node, "%r: %s" % (node.name, what), "size %s %s" % (key_path, node.name), what)
            if text and size and "wrap" not in node.flags:
                width = text_width(text, size)
                if width > node.rect[2] + 1:
                    fault(node, "%r: %r is %d wide at font %g, its rect %d" % (node.name, text, width, size,
                                                                             node.rect[2]))
            if text:
                # A text whose description gives it no colour is drawn in the toolkit's white.
                ink = (writer.colour(node.line, node.values["textcolour"]) if "textcolour" in node.values
                       else DEFAULT_INK)
                if "colour" in node.values and not (node.cls in wp.BUTTONS and "image" in node.values):
                    # The control's colour tints its text, and its alpha fades the text too (a button's
                    # colour tints only its picture).
                    tint = writer.colour(node.line, node.values["colour"])
                    ink = [ink[i] * tint[i] for i in range(3)] + [tint[3]]
                x, y, w, h = placed.box
                centre = (x + w / 2, y + h / 2)
                own = face(writer, placed)  # a label's colour is a face the toolkit draws under its text
                animated = actor_faces(writer, placed, centre) if shown_actors(writer, placed) else []
                if own is not None and own[3] >= 0.95 and not animated:
                    backs = [own]
                elif animated is None:
                    backs = None  # its animation's picture is not known
                elif animated:
                    mine = [a for a in animated if a[3] > 0.05] + ([own] if own is not None and own[3] > 0.05 else [])
                    if mine and not all(a[3] >= 0.95 for a in mine):
                        mine.append(None)  # where the animation draws nothing, the ground shows
                    backs = ground(writer, placed, centre, mine or None)
                else:
                    # A see-through face of its own is always drawn over the ground.
                    backs = ground(writer, placed, centre, [own] if own is not None and own[3] > 0.05 else None)
                if backs:
                    ratio, back = min((contrast(blend(ink, b), b), b) for b in backs)
                    need = LARGE_RATIO if (size or 0) >= LARGE_TEXT else NORMAL_RATIO
                    if ratio < need:
                        fault(node, "%r: text %s on %s has a contrast of %.2f:1, under %g:1" % (
                            node.name, fmt(blend(ink, back)), fmt(back), ratio, need))
        for child in placed.children:
            visit(child)

    visit(window)
    return faults


def stretched_frames(node):
    """The frames a picture control names (image=, a condition's images=) that are not of its box's size:
    ((sprite file, its frames as named), their size) each, the frames of one file and size together; and
    those that do not read: (sprite file:frame as named, why) each."""
    found, unread = {}, []
    if PICTURES is None:
        return [], []
    box = (round(node.rect[2]), round(node.rect[3]))
    for key in ("image", "images"):
        path = None
        for entry in node.values[key].split(",") if key in node.values else []:
            file, colon, frame = entry.rpartition(":")
            path = file if colon else path
            number = wp.named_frame(path, frame)
            why = PICTURES.unread(path, number)
            named = "%s:%s" % (os.path.basename(path), frame)
            if why:
                if (named, why) not in unread:
                    unread.append((named, why))
                continue
            size = PICTURES.size(path, number)
            if size != "nine" and size != box:
                frames = found.setdefault((os.path.basename(path), size), [])
                if frame not in frames:
                    frames.append(frame)
    return [((file, runs(frames)), size) for (file, size), frames in found.items()], unread


def runs(frames):
    """Frames as named, in a list: a run of three or more numbers that follow one another as first-last."""
    out, k = [], 0
    while k < len(frames):
        end = k
        while (end + 1 < len(frames) and frames[end].isdigit() and frames[end + 1].isdigit()
               and int(frames[end + 1]) == int(frames[end]) + 1):
            end += 1
        out.append(frames[k] if end - k < 2 else "%s-%s" % (frames[k], frames[end]))
        k = k + 1 if end - k < 2 else end + 1
    return ",".join(out)


def fmt(colour):
    return ",".join("%.2f" % v for v in colour[:3])


def unescape(field):
    out, at = [], 0
    while at < len(field):
        if field[at] == "\\" and at + 1 < len(field):
            out.append({"n": "\n", "t": "\t"}.get(field[at + 1], field[at + 1]))
            at += 2
        else:
            out.append(field[at])
            at += 1
    return "".join(out)


def read_shown_texts(path):
    """The texts a page test's picture shows, from the side file beside it: (name, (x, y, w, h), size,
    drawn size, r,g,b,a ink, text, window, whether it is read: its state neither "disabled" nor
    "passing") each, back to front (a file without the last column lists enabled texts); lines that do not read (a file being written) are left out."""
    shown = []
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except (OSError, UnicodeDecodeError):
        return shown
    for line in lines:
        fields = line.split("\t")
        if line.startswith("#") or len(fields) not in (10, 11):
            continue
        try:
            box = tuple(float(v) for v in fields[1:5])
            ink = [float(v) for v in fields[7].split(",")]
            shown.append((fields[0], box, float(fields[5]), float(fields[6]), ink, unescape(fields[8]), fields[9],
                          fields[10] not in ("disabled", "passing") if len(fields) == 11 else True))
        except ValueError:
            continue
    return shown


class Shot:
    """A picture's pixels as read once: cairo's premultiplied B,G,R,A bytes, row by row."""

    def __init__(self, surface):
        surface.flush()
        self.width, self.height, self.stride = surface.get_width(), surface.get_height(), surface.get_stride()
        self.pixels = bytes(surface.get_data())

    def bounds(self, box):
        """The part of box (picture pixels) inside the picture: left, top, right, bottom."""
        x, y, w, h = box
        return (max(0, int(x)), max(0, int(y)), min(self.width, int(x + w)), min(self.height, int(y + h)))

    def region(self, box):
        """The bytes of the part of box inside the picture, row by row."""
        left, top, right, bottom = self.bounds(box)
        return b"".join(self.pixels[py * self.stride + left * 4:py * self.stride + right * 4]
                        for py in range(top, bottom))


def samples(shot, box, step=None):
    """The straight r,g,b (0 to 255) of a grid of at most MOST_SAMPLES pixels (or of every step-th pixel)
    over the part of box (picture pixels) inside the picture."""
    left, top, right, bottom = shot.bounds(box)
    if right - left < 2 or bottom - top < 2:
        return []
    step = step or max(1, int(((right - left) * (bottom - top) / MOST_SAMPLES) ** 0.5 + 0.999))
    pixels, stride = shot.pixels, shot.stride
    picked = []
    for py in range(top, bottom, step):
        start, end = py * stride + left * 4, py * stride + right * 4
        # Every step-th pixel of the row, channel by channel.
        for b, g, r, a in zip(pixels[start:end:4 * step], pixels[start + 1:end:4 * step],
                              pixels[start + 2:end:4 * step], pixels[start + 3:end:4 * step]):
            if a == 255:
                picked.append((r, g, b))
            elif a == 0:
                picked.append((0, 0, 0))
            else:
                picked.append((r * 255 // a, g * 255 // a, b * 255 // a))
    return picked


_LUMINANCES = {}


def pixel_luminance(pixel):
    """The relative luminance of an r,g,b of 0 to 255."""
    if pixel not in _LUMINANCES:
        _LUMINANCES[pixel] = luminance([c / 255.0 for c in pixel])
    return _LUMINANCES[pixel]


# The contrasts measured, by the pixels of the box and the ink: a text drawn alike on many pictures (the
# lobby's under many pages) is measured once.
_MEASURED = {}


def picture_contrast(shot, box, ink):
    """The contrast of the ink against the ground the picture shows in box: the sampled pixels not of the
    ink's own colour are the ground, read at GROUND_SHARE from its worst end. 1 when nothing but the
    ink's colour lies there; None when the box is off the picture or not one pixel of the ink is drawn
    in it (the text is clipped away, or covered)."""
    left, top, right, bottom = shot.bounds(box)
    key = (right - left, bottom - top, tuple(ink[:3]), shot.region(box))
    if key not in _MEASURED:
        _MEASURED[key] = _picture_contrast(shot, box, ink)
    return _MEASURED[key]


def _picture_contrast(shot, box, ink):
    picked = samples(shot, box)
    if not picked:
        return None
    ir, ig, ib = (int(round(c * 255)) for c in ink[:3])
    near = INK_NEAR * 255

    def inky(p):
        return abs(p[0] - ir) <= near and abs(p[1] - ig) <= near and abs(p[2] - ib) <= near

    ground = [p for p in picked if not inky(p)]
    if len(ground) == len(picked) and not any_ink(shot, box, (ir, ig, ib), near):
        return None  # not one pixel of its ink: the text is clipped away or covered there
    if len(ground) < len(picked) * 0.25:
        return 1.0  # the text's colour is all the box shows: it cannot be told from its ground
    lit = luminance(ink)
    ratios = sorted((max(lit, g) + 0.05) / (min(lit, g) + 0.05) for g in (pixel_luminance(p) for p in ground))
    return ratios[int(len(ratios) * GROUND_SHARE)]


def drawn_in_ink(shot, box, ink, drawn):
    """Whether the picture draws the text (drawn at that size) in its own ink: its glyphs' strokes are
    there in its ink's very colour (pixels of it that no field of it holds: a square of that colour
    wider than a stroke is a ground, a white field under a white text), or the pixels most unlike
    their ground (the median of the box), the glyphs' cores, are of the ink's colour, a field left
    out. Not so where nothing is drawn in the box (one colour over it all: a card lies over the text)
    or where the glyphs are the ink tinted by what lies over them (a veil)."""
    left, top, right, bottom = shot.bounds(box)
    pixels = samples(shot, box, step=1)
    if not pixels:
        return True
    near = INK_NEAR * 255
    ground = [sorted(p[i] for p in pixels)[len(pixels) // 2] for i in range(3)]
    apart = sorted(pixels, key=lambda p: max(abs(p[i] - ground[i]) for i in range(3)))
    if max(abs(apart[-1][i] - ground[i]) for i in range(3)) <= near:
        return False
    ink = [round(c * 255) for c in ink[:3]]
    exact = INK_EXACT * 255
    mask = [all(abs(p[i] - ink[i]) <= exact for i in range(3)) for p in pixels]
    field = fields(mask, right - left, max(3, int(drawn * FIELD + 0.5)))
    if sum(m and not f for m, f in zip(mask, field)) >= len(pixels) * INK_SHARE:
        return True
    apart = [p for p, f in sorted(zip(pixels, field), key=lambda pf: max(abs(pf[0][i] - ground[i]) for i in range(3)))
             if not f]
    if not apart:
        return False
    cores = apart[-max(3, len(apart) // CORE_SHARE):]
    core = [sorted(p[i] for p in cores)[len(cores) // 2] for i in range(3)]
    return all(abs(core[i] - ink[i]) <= near for i in range(3))


def fields(mask, width, side):
    """The pixels of the mask (row by row, width wide) that a square of side pixels all in it covers."""
    height = len(mask) // width
    # Summed areas: inside[y][x] is the count of the mask's pixels above and left of (x, y).
    inside = [[0] * (width + 1) for _ in range(height + 1)]
    for y in range(height):
        run = 0
        for x in range(width):
            run += mask[y * width + x]
            inside[y + 1][x + 1] = inside[y][x + 1] + run
    field = [False] * len(mask)
    for y in range(height - side + 1):
        for x in range(width - side + 1):
            if inside[y + side][x + side] - inside[y][x + side] - inside[y + side][x] + inside[y][x] == side * side:
                for dy in range(side):
                    field[(y + dy) * width + x:(y + dy) * width + x + side] = [True] * side
    return field


# The glyphs' cores: this fraction (1 / CORE_SHARE) of a box's pixels, those most unlike its ground.
CORE_SHARE = 50
# A text is drawn in its ink where this share of its box's pixels are strokes of the ink's very colour
# (no channel off by more than INK_EXACT): more than the few a tinted text's soft edges pass through. A
# square of the ink's colour whose side is FIELD of the text's drawn size is wider than any stroke.
INK_EXACT = 0.04
INK_SHARE = 0.03
FIELD = 0.3


def any_ink(shot, box, ink, near, step=3):
    """Whether one of every step-th pixel of box (every step-th row) is of the ink's colour (an r,g,b of
    0 to 255, near it by near a channel): an opaque pixel's bytes are matched a row at once, the few
    see-through ones (their colour premultiplied) one by one."""
    left, top, right, bottom = shot.bounds(box)
    if right - left < 1 or bottom - top < 1:
        return False
    if (ink, near) not in _INK_TABLES:
        # By channel, blue, green, red, as cairo lays them: 1 where a value is near the ink's; and the
        # see-through pixels (by their four bytes) found of the ink's colour.
        _INK_TABLES[(ink, near)] = ([bytes(1 if abs(v - c) <= near else 0 for v in range(256))
                                     for c in (ink[2], ink[1], ink[0])], {})
    tables, faint = _INK_TABLES[(ink, near)]
    pixels, stride, stride4 = shot.pixels, shot.stride, 4 * step
    for py in range(top, bottom, step):
        start, end = py * stride + left * 4, py * stride + right * 4
        alpha = pixels[start + 3:end:stride4]
        mask = int.from_bytes(alpha.translate(_OPAQUE), "big")
        for channel, table in enumerate(tables):
            mask &= int.from_bytes(pixels[start + channel:end:stride4].translate(table), "big")
        if mask:
            return True
        if alpha.count(255) < len(alpha):
            for at, a in enumerate(alpha):
                if a != 255:
                    pixel = pixels[start + at * stride4:start + at * stride4 + 4]
                    if pixel not in faint:
                        b, g, r = (v * 255 // a if a else 0 for v in pixel[:3])
                        faint[pixel] = abs(r - ink[0]) <= near and abs(g - ink[1]) <= near and abs(b - ink[2]) <= near
                    if faint[pixel]:
                        return True
    return False


_INK_TABLES = {}
_OPAQUE = bytes(1 if v == 255 else 0 for v in range(256))


def check_pictures(folder):
    """The readability of the page tests' pictures in folder, each read with the texts its side file
    lists: (faults, texts measured, pictures read)."""
    rated = rate_pictures(folder)
    return ([f for _, found in rated.values() for f in found], sum(m for m, _ in rated.values()), len(rated))


def rate_pictures(folder):
    """Each picture's rating by its stem: (texts measured, faults), in name order."""
    rated = {}
    seen = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".texts"):
            continue
        stem = name[:-len(".texts")]
        png = os.path.join(folder, stem + ".png")
        try:
            surface = cairo.ImageSurface.create_from_png(png)
        except (cairo.Error, OSError, MemoryError):
            continue  # no picture, or one being written
        faults, measured = [], 0
        rated[stem] = (0, faults)
        shot = Shot(surface)
        pixels = shot.pixels
        # Two states of a page one test (or run script) tells apart must not draw the same picture: the side
        # file names what took it.
        try:
            with open(os.path.join(folder, stem + ".pages"), encoding="utf-8") as f:
                pages = f.read()
        except OSError:
            pages = ""
        seen.setdefault((pages, hash(pixels)), []).append((stem, png, faults))
        shown = read_shown_texts(os.path.join(folder, name))
        # A window that covers what lies under it (a page over the lobby, a modal page's veil) leaves the
        # texts of the windows drawn before it unread: they are not meant to be read while it shows
        # (what shows through it is the cover rule's).
        order = list(dict.fromkeys(t[6] for t in shown))
        covering = [i for i, window in enumerate(order) if window in COVERING]
        front = max(covering) if covering else 0
        for control, box, _size, drawn, ink, text, window, enabled in shown:
            # A disabled control's text is drawn greyed on purpose: it says the control does nothing now.
            if not text.strip() or len(ink) < 4 or ink[3] < 0.05 or order.index(window) < front or not enabled:
                continue
            ratio = picture_contrast(shot, box, ink)
            if ratio is None:
                continue
            need = LARGE_RATIO if drawn >= LARGE_TEXT else NORMAL_RATIO  # large as drawn, in picture pixels
            if ratio < need and under_its_page(window, control, box) and (
                    not drawn_in_ink(shot, box, ink, drawn) or veiled(shot, box, ink, window, control)
                    or ink_veiled(shot, box, ink, window, control)):
                continue  # under a card or a veil its own page draws over it: not meant to be read then
            measured += 1
            over = ratio < need and window_over(order[order.index(window) + 1:], box)
            if over:
                faults.append(Fault("%s: %r %r at %d,%d %dx%d: text hidden under window %r (%r drawn over it): "
                                    "cover it with its own window, or keep it clear" % (
                                        png, control, text[:40], box[0], box[1], box[2], box[3], over[0], over[1]),
                                    "cover %s %s" % (stem, control)))
            elif ratio < need:
                faults.append(Fault("%s: %r %r at %d,%d %dx%d: text %s reads at %.2f:1 on the picture, under %g:1" % (
                    png, control, text[:40], box[0], box[1], box[2], box[3], fmt(ink), ratio, need),
                    "contrast %s %s" % (stem, control)))
        rated[stem] = (measured, faults)
    # Each picture of a group that draws the same is at fault (keyed by itself alone, so that a picture
    # being written while the check runs changes no other's key).
    for same in seen.values():
        for stem, png, faults in same if len(same) > 1 else []:
            others = ", ".join(o + ".png" for o, _, _ in same if o != stem)
            faults.append(Fault("%s: draws the same picture as %s: the state it shows cannot be seen" % (png, others),
                                "identical %s" % stem))
    return rated


class Known:
    """The known faults of a file, one "<key> | <reason>" a line: a line lists the faults of its key, and of
    a fault that says what is wrong with its control (Fault.detail), only those its reason begins with;
    each line is remembered with its number, for the lines that list nothing found."""

    def __init__(self, path=None):
        self.path, self.lines = path, []
        try:
            with open(path, encoding="utf-8") as f:
                for number, line in enumerate(f, 1):
                    line = line.strip()
                    if line and not line.startswith("#"):
                        key, _, reason = line.partition(" | ")
                        self.lines.append((number, key.strip(), reason.strip()))
        except (OSError, TypeError):
            pass
        self.used = set()

    @staticmethod
    def says(reason, detail):
        """Whether a line's reason says the fault's detail: all of it, or it and then words of its own."""
        return detail is None or reason == detail or (
            reason.startswith(detail) and not reason[len(detail)].isalnum())

    def lists(self, fault):
        """The line that lists the fault (its number), else None; the lines found are remembered."""
        for number, key, reason in self.lines:
            if key == fault.key and self.says(reason, fault.detail):
                self.used.add(number)
                return number
        return None

    def reason(self, key):
        return next((reason for _, k, reason in self.lines if k == key), None)

    def stale(self, faults, judged):
        """A fault for each line that lists none of the faults found though the check judged its key
        (judged(key): whether this run could have found it): the list would hide nothing there, and a
        fault that came back would pass unseen."""
        for fault in faults:
            if fault.key:
                self.lists(fault)
        found = {}
        for fault in faults:
            if fault.key:
                found.setdefault(fault.key, []).append(fault.detail)
        out, seen = [], set()
        for number, key, reason in self.lines:
            repeated = (key, reason) in seen
            seen.add((key, reason))
            if number in self.used or not judged(key):
                continue
            if repeated:
                why = "it repeats a line before it"
            elif found.get(key):
                why = "its control's faults now read: %s" % "; ".join(dict.fromkeys(d for d in found[key] if d))
            else:
                why = "no fault of that key is found"
            out.append(Fault("%s:%d: the known fault %r lists no fault found (%s): take the line out, or say the "
                             "fault found" % (self.path, number, key, why)))
        return out


def read_known(path):
    """The known faults of the file at path (see Known)."""
    return Known(path)


def judged_by(pictures_read, shown_over):
    """Whether a run that checked the descriptions, the pictures of pictures_read (their stems) and the
    windows a picture shows over another (shown_over) could have found the fault of a known key: a
    description's fault always (its page gone, it cannot come back), a picture's where that picture was
    read, a window's cover where a picture shows it over another; a key of no rule lists nothing."""

    def judged(key):
        words = key.split()
        if len(words) != 3:
            return True
        rule, where, what = words
        if rule in ("scale", "size", "faceless"):
            return True
        if rule == "cover" and where.endswith(".page"):
            return what in shown_over or os.path.splitext(os.path.basename(where))[0] in shown_over
        if rule in ("cover", "contrast", "identical"):
            return where in pictures_read
        return True

    return judged


def check_folder(pages, meta, resources):
    global PICTURES
    texts = wp.read_texts(os.path.join(HERE, "..", "gen_tables", "sample", "TextConfig.csv"))
    files = wp.read_meta(meta)
    PICTURES = Pictures(resources, files)
    writer = wp.Writer(texts, files, wp.read_theme(os.path.join(pages, wp.THEME)), actions=resources)
    faults = []
    for relative in wp.descriptions(pages):
        path = os.path.join(pages, relative)
        for root in wp.nest(wp.read_lines(path)):
            if root.tokens[0] == "window":
                root.children = writer.expand(root.children)
                faults += check_tree(writer, wp.shown_path(path), writer.window(root), relative)
            elif root.tokens[0] == "template":
                root.children = writer.expand(root.children)
                faults += check_tree(writer, wp.shown_path(path), writer.template(root), relative)
    return faults


KNOWN = os.path.join(HERE, "known_faults.txt")


def main(argv):
    args = argv[1:]
    options = {"--meta": None, "--pictures": None, "--known": None, "--list-known": None}
    for option in options:
        if option in args:
            at = args.index(option)
            if at + 1 >= len(args):
                sys.stderr.write("%s wants a value\n" % option)
                return 2
            options[option] = args[at + 1]
            del args[at:at + 2]
    if len(args) != 1:
        sys.stderr.write("usage: check_pages.py <pages folder> [--meta <file>] [--pictures <folder>] "
                         "[--known <file>] [--list-known <file>]\n")
        return 2
    pages = args[0]
    resources = os.path.join(HERE, "..", "..", "resources")
    meta = options["--meta"] or os.path.join(resources, "2DSResource.meta")
    OVER_OTHERS.update(read_over_others(options["--pictures"]))
    try:
        faults = check_folder(pages, meta, resources)
    except wp.Fault as fault:
        sys.stderr.write("%s\n" % fault)
        return 1
    measured, rated = 0, {}
    if options["--pictures"] and os.path.isdir(options["--pictures"]):
        rated = rate_pictures(options["--pictures"])
        faults += [f for _, found in rated.values() for f in found]
        measured = sum(m for m, _ in rated.values())
    read = len(rated)
    known = Known(options["--known"])
    if options["--list-known"]:
        # Writes every keyed fault found as a known one, its reason what is wrong with its control (a line
        # for each), else the reason listed before or the fault's own words.
        with open(options["--list-known"], "w", encoding="utf-8") as f:
            lines = {(x.key, x.detail or known.reason(x.key) or x.split(": ", 1)[-1]) for x in faults if x.key}
            for key, reason in sorted(lines):
                f.write("%s | %s\n" % (key, reason))
    if options["--known"]:
        faults += known.stale(faults, judged_by(set(rated), OVER_OTHERS))
    new = [f for f in faults if not f.key or known.lists(f) is None]
    for f in new:
        sys.stderr.write(f + "\n")
    sys.stderr.write("%d texts measured on %d pictures; %d faults, %d of them known\n" % (
        measured, read, len(faults), len(faults) - len(new)))
    if new:
        sys.stderr.write("%d readability faults\n" % len(new))
    return 1 if new else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
