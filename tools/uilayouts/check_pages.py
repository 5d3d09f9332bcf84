#!/usr/bin/env python3
"""Checks that every page description makes a readable page, as the writer lays it out.

For each description under the pages folder (read and laid out by write_pages.py, the theme's styles
resolved), every fault is printed as <file>:<line>: <what>, and the check fails when there is one:
- contrast: a shown label's (or captioned button's) text colour against the face behind it (its own
  face, else the nearest coloured control drawn under it, else its panels') must have a contrast
  ratio of 4.5:1 (WCAG 2 relative luminance), 3:1 for text of 24 and up;
- fit: a caption (and, for a label the code fills, the longest sample text named for it in
  SAMPLES) must fit its rect's width in the game's font at its size, unless it wraps;
- cover: a modal window must have a coloured control over the whole design area, so that what lies
  under it (the news ticker too) does not show through unveiled.
Sibling overlaps are the writer's own check (`over`, `stack`).

Usage: check_pages.py <pages folder> [--meta <file>]
"""

import os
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
TEXTS = {"ZoGUILabel", "ZoGUILabelCondition"} | wp.BUTTONS
# Labels the code fills: the longest text they show in the sample, by control name.
SAMPLES = {
    "lab_PlayerName": "Sample Player",
    "lab_name": "Sample Player",
}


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


def face(writer, placed):
    """The control's own colour as r,g,b,a, or None where it draws no plain colour."""
    values = placed.node.values
    if "colour" not in values:
        return None
    if placed.node.cls in ("ZoGUILabel", "ZoGUILabelCondition"):
        return None  # a label's colour tints its text, it draws no face
    return writer.colour(placed.node.line, values["colour"])


def ground(writer, placed, point):
    """The colour drawn under a control at point: siblings listed after it (drawn before it) that are
    coloured and cover the point, nearest first, then its parents' in turn. None where a picture or
    nothing known lies there."""
    layers = []
    at = placed
    while at.parent is not None:
        for sibling in at.parent.children[at.index + 1:]:
            if sibling.shown() and inside(sibling.box, point):
                colour = face(writer, sibling)
                if colour is None and sibling.node.cls == "ZoGUIPicture" and ("image" in sibling.node.values):
                    return None if not layers else _flatten(layers)
                if colour is not None:
                    layers.append(colour)
                    if colour[3] >= 1:
                        return _flatten(layers)
        at = at.parent
        colour = face(writer, at)
        if colour is not None:
            layers.append(colour)
            if colour[3] >= 1:
                return _flatten(layers)
    return None


def _flatten(layers):
    if layers[-1][3] < 1:
        return None  # translucent over what is not known
    colour = layers[-1]
    for top in reversed(layers[:-1]):
        colour = blend(top, colour)
    return colour


def caption_of(writer, node):
    values = node.values
    if "caption" in values:
        return values["caption"]
    if "text" in values:
        return writer.texts.get(values["text"])
    if "texts" in values:
        return max(values["texts"].split(";"), key=len)
    return SAMPLES.get(node.name)


def check_tree(writer, path, root):
    faults = []
    window = Placed(root, 0, 0, None, 0)

    def fault(node, message):
        faults.append("%s:%d: %s" % (path, node.line.number, message))

    if "modal" in root.flags:
        covered = any(c.box[:4] == (0, 0, wp.DESIGN_W, wp.DESIGN_H) and (face(writer, c) or [0] * 4)[3] > 0
                      for c in window.children + [g for c in window.children for g in c.children])
        if face(writer, window) is None and not covered:
            fault(root, "modal window %r covers nothing under it: give it a veil over the whole screen"
                  % root.name)

    def visit(placed, hidden):
        node = placed.node
        hidden = hidden or not placed.shown()
        if node.cls in TEXTS and not hidden:
            text = caption_of(writer, node)
            size = float(node.values.get("font", 0)) if "font" in node.values else None
            if text and size and "wrap" not in node.flags:
                width = text_width(text, size)
                if width > node.rect[2] + 1:
                    fault(node, "%r: %r is %d wide at font %g, its rect %d" % (node.name, text, width, size,
                                                                             node.rect[2]))
            if text and "textcolour" in node.values:
                ink = writer.colour(node.line, node.values["textcolour"])
                x, y, w, h = placed.box
                centre = (x + w / 2, y + h / 2)
                back = face(writer, placed) if node.cls in wp.BUTTONS else None
                back = back if back is not None and back[3] >= 1 else ground(writer, placed, centre)
                if back is not None:
                    ratio = contrast(ink, back)
                    need = LARGE_RATIO if (size or 0) >= LARGE_TEXT else NORMAL_RATIO
                    if ratio < need:
                        fault(node, "%r: text %s on %s has a contrast of %.2f:1, under %g:1" % (
                            node.name, fmt(ink), fmt(back), ratio, need))
        for child in placed.children:
            visit(child, hidden)

    visit(window, False)
    return faults


def fmt(colour):
    return ",".join("%.2f" % v for v in colour[:3])


def check_folder(pages, meta):
    texts = wp.read_texts(os.path.join(HERE, "..", "gen_tables", "sample", "TextConfig.csv"))
    writer = wp.Writer(texts, wp.read_meta(meta), wp.read_theme(os.path.join(pages, wp.THEME)))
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
    meta = meta or os.path.join(HERE, "..", "..", "resources", "2DSResource.meta")
    try:
        faults = check_folder(pages, meta)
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
