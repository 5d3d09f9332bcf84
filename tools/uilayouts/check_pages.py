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
  under it (the news ticker too) does not show through unveiled.
Sibling overlaps are the writer's own check (`over`, `stack`).

Usage: check_pages.py <pages folder> [--meta <file>]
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
# Labels the code fills: the longest text they show in the sample, by control name.
SAMPLES = {
    "lab_PlayerName": "Sample Player",
    "lab_name": "Sample Player",
}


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
        x, y, w, h = placed.box
        px, py = point if point is not None else (x + w / 2, y + h / 2)
        drawn = PICTURES.colour(path, int(frame), (px - x) / w if w else 0.5, (py - y) / h if h else 0.5)
        if drawn is None:
            return None
        return [drawn[i] * tint[i] for i in range(3)] + [drawn[3] * tint[3]]
    if "colour" not in values:
        return None
    return tint


def shown_actors(placed):
    """The actor bindings a control plays as it shows: (action file, actor) each."""
    text = placed.node.values.get("actor")
    if not text:
        return []
    bound = []
    for binding in text.split(","):
        parts = binding.strip().split(":")
        if len(parts) >= 2 and parts[-1] != "hide" and parts[1].isdigit():
            bound.append((parts[0], int(parts[1])))
    return bound


def actor_faces(writer, placed, point):
    """What a control's show animations draw at point, one colour per key frame, each tinted by its key
    colour and the control's colour; None where a frame's picture is not known."""
    if PICTURES is None:
        return None
    values = placed.node.values
    tint = writer.colour(placed.node.line, values["colour"]) if "colour" in values else [1.0, 1.0, 1.0, 1.0]
    x, y = placed.box[:2]
    faces = []
    for action, actor in shown_actors(placed):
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
    if shown_actors(placed):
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


def check_tree(writer, path, root):
    faults = []
    window = Placed(root, 0, 0, None, 0)

    def fault(node, message):
        text = "%s:%d: %s" % (path, node.line.number, message)
        if text not in faults:  # the copies of a repeated line say it once
            faults.append(text)

    if "modal" in root.flags:
        covered = any(c.box[:4] == (0, 0, wp.DESIGN_W, wp.DESIGN_H) and (face(writer, c) or [0] * 4)[3] > 0
                      for c in window.children + [g for c in window.children for g in c.children])
        if face(writer, window) is None and not covered:
            fault(root, "modal window %r covers nothing under it: give it a veil over the whole screen"
                  % root.name)

    def visit(placed):
        node = placed.node
        # Labels hidden in the description are the ones the code shows: they are read too.
        if node.cls in TEXTS:
            text = caption_of(writer, node)
            size = float(node.values.get("font", 0)) if "font" in node.values else None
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
                animated = actor_faces(writer, placed, centre) if shown_actors(placed) else []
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


def fmt(colour):
    return ",".join("%.2f" % v for v in colour[:3])


def check_folder(pages, meta, resources):
    global PICTURES
    texts = wp.read_texts(os.path.join(HERE, "..", "gen_tables", "sample", "TextConfig.csv"))
    files = wp.read_meta(meta)
    PICTURES = Pictures(resources, files)
    writer = wp.Writer(texts, files, wp.read_theme(os.path.join(pages, wp.THEME)))
    faults = []
    for relative in wp.descriptions(pages):
        path = os.path.join(pages, relative)
        for root in wp.nest(wp.read_lines(path)):
            if root.tokens[0] == "window":
                root.children = writer.expand(root.children)
                faults += check_tree(writer, wp.shown_path(path), writer.window(root))
            elif root.tokens[0] == "template":
                root.children = writer.expand(root.children)
                faults += check_tree(writer, wp.shown_path(path), writer.template(root))
    return faults


def main(argv):
    args = argv[1:]
    meta = None
    if "--meta" in args:
        at = args.index("--meta")
        meta = args[at + 1]
        del args[at:at + 2]
    if len(args) != 1:
        sys.stderr.write("usage: check_pages.py <pages folder> [--meta <file>]\n")
        return 2
    pages = args[0]
    resources = os.path.join(HERE, "..", "..", "resources")
    meta = meta or os.path.join(resources, "2DSResource.meta")
    try:
        faults = check_folder(pages, meta, resources)
    except wp.Fault as fault:
        sys.stderr.write("%s\n" % fault)
        return 1
    for f in faults:
        sys.stderr.write(f + "\n")
    if faults:
        sys.stderr.write("%d readability faults\n" % len(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
