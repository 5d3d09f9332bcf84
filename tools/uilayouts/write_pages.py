#!/usr/bin/env python3
"""Writes the GUI layouts of the sample set from their page descriptions.

A description tools/uilayouts/pages/<path>.page becomes resources/UI/Layout/<path>.zoLayout (the
XML the toolkit reads; the build's guibin makes its binary twin); its `template` blocks become
templates under resources/Template/. The README describes the format. Every fault stops the writer
with the description's file and line, and nothing is written then.

Usage: write_pages.py <pages folder> <resource folder> [--list] [--meta <file>] [--gui-events <file>]
                      [--binders <folder>]
  --list        print the files the descriptions write (relative to the resource folder) and stop.
  --binders     write, in place of the layouts, each description's binder into the folder: <Stem>Binder.h
                and .cpp (one typed member per control, found by its path when the page loads), and
                PageBinderTable.cpp, every binder with the layout or template it binds; a window line's
                binder=<Class> writes designs/<Class>.h, the page's binder class.
  --meta        the resource meta that gives sprite and action files their ids (default: the
                resource folder's 2DSResource.meta); the action files whose actors a description names
                by name (actor=<action file>:<name>) are read from the meta's folder.
  --gui-events  the engine's GUI event header, whose show and hide events an actor binding fires on
                (default: client/engine/src/ZoGUI/ZoGUIEvent.h of this checkout).
"""

import copy
import csv
import os
import re
import sys
from xml.sax.saxutils import escape, quoteattr

import page_binders

HEADER = '<?xml version="1.0" encoding="UTF-8" standalone="" ?>\n'
DESIGN_W, DESIGN_H = 640, 960

# The toolkit's control classes (its control factory).
CLASSES = {
    "ZoGUIPanel", "ZoGUIPage", "ZoGUIPicture", "ZoGUIRemotePicture", "ZoGUIPictureCondition", "ZoGUILabel",
    "ZoGUILabelCondition", "ZoGUIRichLabel", "ZoGUIRichText", "ZoGUIButton", "ZoGUIToggle", "ZoGUICheckBox",
    "ZoGUISwitch", "ZoGUISlider", "ZoGUIRadioBox", "ZoGUIProgressBar", "ZoGUIScrollPanel", "ZoGUIEditBox",
    "ZoGUIMultiEditBox", "ZoGUISwiper", "ZoGUIComboBoxDropList", "ZoGUIComboBox", "ZoGUITab", "ZoGUITabPage",
    "ZoGUIListBoxAdvItem", "ZoGUIListBoxCol", "ZoGUIListBoxRow", "ZoGUICamera",
}
# The button family tints its face with the control's colour.
BUTTONS = {"ZoGUIButton", "ZoGUIToggle", "ZoGUICheckBox", "ZoGUIRadioBox", "ZoGUISwitch"}
EDITS = {"ZoGUIEditBox", "ZoGUIMultiEditBox"}
# The controls with a knob (a button template) dragged along them, and the tag of their fill frame.
KNOBBED = {"ZoGUISwitch": "TurnonFrame", "ZoGUISlider": "StatusFrame"}
LISTS = {"ZoGUIListBoxCol", "ZoGUIListBoxRow"}
# The containers whose colour is a plain fill (no face), which every child would take on.
BACKED = {"ZoGUIPanel", "Window"}
# The panels the page's screen fitting moves onto the device screen.
ADAPTORS = {"AdaptorPanel", "FullAdaptorPanel"}

FLAGS = {"hidden", "nohits", "inactive", "over", "stack", "modal", "wrap"}
VALUES = {"text", "caption", "font", "align", "colour", "textcolour", "image", "images", "down", "show", "hide",
          "keyframes", "actor", "row", "head", "tail", "repeat", "step", "id", "user", "progress", "rich",
          "unit", "hint", "maxlength", "pad", "check", "texts", "condition", "knob", "range", "fill", "style",
          "binder", "group", "model", "builder"}
# What a named style of the theme may set: a control's words on its own line win over its style's.
STYLE_WORDS = {"font", "colour", "textcolour", "image", "align"}
# The words that take a colour: a page names it by a style of the theme, the theme alone writes numbers.
COLOUR_WORDS = {"colour", "textcolour"}
THEME = "Theme.styles"
WINDOW_WORDS = {"nohits", "modal", "colour", "show", "hide", "keyframes", "stack", "binder"}
# The words that name generated code (the page's binder class, a panel's group type, a model spread over
# several lines, a record builder) and lay out nothing.
NAMING_WORDS = {"binder", "group", "model", "builder"}
ALIGN = {"left": 3, "centre": 4, "right": 5}
# The engine's header of GUI events and the names of the two an actor binding fires on, read from
# it so that a written layout and the engine never disagree.
GUI_EVENT_HEADER = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "client", "engine", "src", "ZoGUI", "ZoGUIEvent.h")
GUI_EVENTS = {"show": "ZoGUIEvent_Show", "hide": "ZoGUIEvent_Hide"}
# The icon table, whose rows name the theme art's frames of the kinds' icons: a description may ask for
# such a frame by the row's name (ThemeArt.zoSprite:kIconGold), which stays right when rows are added.
ICON_TABLE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "gen_tables", "icons",
                          "IconKinds.csv")
ICON_SPRITE = "UI/Sprite/Menu/ThemeArt.zoSprite"
# The frame tables of the menus' own sheets, whose rows name their frames as the icon table names the
# theme art's (WeeklyRank2.zoSprite:kWeeklyMedal1Plain): the sprite file of each and its table.
FRAME_TABLES = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "gen_tables", "frames")
NAMED_SPRITES = {ICON_SPRITE: ICON_TABLE}
NAMED_SPRITES.update({"UI/Sprite/Menu/%s.zoSprite" % sheet: os.path.join(FRAME_TABLES, sheet + "Frames.csv")
                      for sheet in ("WeeklyRank2", "PetPages", "ProfileMedal", "MedalReveal")})
KEYFRAMES = {"instant"}
# The folder below --binders that the binder classes (binder=) go to: they stand on the page framework,
# the controls' structs on the toolkit alone.
DESIGNS = "designs"
MOTIONS = {"fade", "pop", "slide"}
SLIDE = 60  # design pixels a slide travels
DEFAULT_FRAMES = 6


class Fault(Exception):
    def __init__(self, path, line, message):
        super().__init__("%s:%d: %s" % (path, line, message))


def read_gui_events(path):
    """The value of each event of GUI_EVENTS in the engine's header, by its key."""
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except OSError as error:
        raise Fault(path, 1, "cannot read the GUI events: %s" % error.strerror)
    values = {}
    for key, name in GUI_EVENTS.items():
        pattern = re.compile(r"\s*%s\s*=\s*(0[xX][0-9a-fA-F]+|[0-9]+)\s*,?\s*(//.*)?$" % name)
        found = [(number, m.group(1)) for number, m in
                 ((n, pattern.match(text)) for n, text in enumerate(lines, 1)) if m]
        if len(found) != 1:
            raise Fault(path, found[1][0] if found else 1,
                        "%s must have one value in the GUI event enumeration" % name)
        values[key] = int(found[0][1], 0)
    return values


class Line:
    """One description line: its place, indent depth and words."""

    def __init__(self, path, number, depth, tokens):
        self.path = path
        self.number = number
        self.depth = depth
        self.tokens = tokens
        self.children = []

    def fault(self, message):
        return Fault(self.path, self.number, message)


class Node:
    """A control (or the window, or a template root) ready to be written."""

    def __init__(self, line, cls, name, rect, flags, values):
        self.line = line
        self.cls = cls
        self.name = name
        self.rect = rect
        self.flags = flags
        self.values = values
        self.children = []
        self.id = None


def split_words(text, path, number):
    """Splits at spaces outside double quotes; quotes are removed."""
    words, word, quoted, started = [], [], False, False
    for c in text:
        if c == '"':
            quoted = not quoted
            started = True
        elif c == " " and not quoted:
            if started:
                words.append("".join(word))
            word, started = [], False
        else:
            word.append(c)
            started = True
    if quoted:
        raise Fault(path, number, "a quote is not closed")
    if started:
        words.append("".join(word))
    return words


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        raw = f.read().split("\n")
    lines = []
    for number, text in enumerate(raw, 1):
        text = text.rstrip()
        stripped = text.lstrip(" ")
        if not stripped or stripped.startswith("#"):
            continue
        indent = len(text) - len(stripped)
        if "\t" in text[:indent + 1] or indent % 2:
            raise Fault(path, number, "bad indent: two spaces a level")
        lines.append(Line(path, number, indent // 2, split_words(stripped, path, number)))
    return lines


def nest(lines):
    """Hangs every line under the nearest less-indented line above it."""
    roots, stack = [], []
    for line in lines:
        if line.depth == 0:
            roots.append(line)
            stack = [line]
            continue
        if not stack or line.depth > stack[-1].depth + 1:
            raise line.fault("bad indent: deeper than one level below its parent")
        while stack[-1].depth >= line.depth:
            stack.pop()
        stack[-1].children.append(line)
        stack.append(line)
    return roots


def substitute(line, i):
    copy = Line(line.path, line.number, line.depth, [t.replace("{i}", str(i)) for t in line.tokens])
    copy.children = [c if has_repeat(c) else substitute(c, i) for c in line.children]
    return copy


def has_repeat(line):
    return any(t.startswith("repeat=") for t in line.tokens)


def number(line, text, what):
    try:
        return float(text)
    except ValueError:
        raise line.fault("%s %r is not a number" % (what, text))


_ICON_FRAMES = {}


def icon_frames(path=ICON_TABLE):
    """The names of a frame table (the icon table unless told) and the frames they name: the number of
    its first column."""
    if path not in _ICON_FRAMES:
        with open(path, encoding="utf-8") as handle:
            rows = csv.reader(line for line in handle if not line.startswith("#"))
            head = next(rows)
            name = head.index("name")
            _ICON_FRAMES[path] = {row[name]: int(row[0]) for row in rows}
    return _ICON_FRAMES[path]


def named_frame(sprite, frame):
    """The number of frame of the sprite file sprite: a number as it stands, a name by the sprite's frame
    table; None for a name that sprite has no table for or that its table lacks."""
    if not frame.isidentifier():
        return int(frame)
    table = NAMED_SPRITES.get(sprite)
    return icon_frames(table).get(frame) if table else None


def whole(line, text, what):
    try:
        return int(text)
    except ValueError:
        raise line.fault("%s %r is not a whole number" % (what, text))


def parse_words(line, words, allowed, styles=None, named_colours=False):
    """The flags and values of a line's words; a style=<name> word brings the theme's words for that
    name first, and the line's own words override them. A colour word names a style of the theme, whose
    colour it takes; with named_colours a colour written as numbers is a fault."""
    flags, values = set(), {}
    for word in words:
        key, eq, value = word.partition("=")
        if not eq:
            if word not in FLAGS or word not in allowed:
                raise line.fault("unknown word %r" % word)
            flags.add(word)
        else:
            if key not in VALUES or key not in allowed:
                raise line.fault("unknown word %r" % key)
            values[key] = value
    if styles is not None:
        for key in COLOUR_WORDS & set(values):
            values[key] = theme_colour(line, key, values[key], styles, named_colours)
    if "style" in values:
        name = values.pop("style")
        if styles is None or name not in styles:
            raise line.fault("unknown style %r (the theme is %s)" % (name, THEME))
        for key, value in styles[name].items():
            values.setdefault(key, value)
    return flags, values


def theme_colour(line, key, value, styles, named_colours):
    """A page names its colours by the theme's styles: colour=<style> takes that style's colour, and
    textcolour=<style> its text colour. A colour written out as numbers belongs in the theme."""
    if re.fullmatch(r"[0-9.,\s-]*", value):
        if not named_colours:
            return value
        raise line.fault("a raw colour %s=%s: name a style of the theme (%s) instead" % (key, value, THEME))
    if value not in styles:
        raise line.fault("%s=%s names no style of the theme (%s)" % (key, value, THEME))
    if key not in styles[value]:
        raise line.fault("%s=%s: that style of the theme gives no %s" % (key, value, key))
    return styles[value][key]


def read_theme(path):
    """The named styles of a theme file: one style a line, "<name> <key>=<value> ...", # comments."""
    styles = {}
    if not os.path.exists(path):
        return styles
    for line in read_lines(path):
        if line.depth != 0 or len(line.tokens) < 2:
            raise line.fault("a style line wants <name> <key>=<value> ...")
        name = line.tokens[0]
        if name in styles:
            raise line.fault("style %r is defined twice" % name)
        _, values = parse_words(line, line.tokens[1:], STYLE_WORDS)
        for key in COLOUR_WORDS & set(values):
            parse_colour(line, values[key])
        # A clear tint is a hit area: it draws nothing, so that the batch drops its quads.
        if "clear" in name.split(".") and "colour" in values and parse_colour(line, values["colour"])[3] != 0:
            raise line.fault("style %r is a clear tint, a hit area that draws nothing: its alpha is 0" % name)
        styles[name] = values
    return styles


def parse_colour(line, text):
    """r,g,b[,a] as four numbers from 0 to 1."""
    parts = text.split(",")
    if len(parts) not in (3, 4):
        raise line.fault("colour wants r,g,b[,a]")
    values = [number(line, p, "colour value") for p in parts]
    if any(v < 0 or v > 1 for v in values):
        raise line.fault("colour values run from 0 to 1")
    return values + [1.0] * (4 - len(values))


def control_name(text):
    return text.replace("\\x1f", "\x1f")


class Writer:
    def __init__(self, texts, meta, styles=None, events=None, named_colours=False, actions=None):
        """named_colours: a colour written as numbers in a page is a fault (the build's writer). actions:
        the folder the meta's action files lie in, read for the actors a page names by name (None: names
        are not looked up and their bindings not written, as for the binders' run, which keeps no layout)."""
        self.texts = texts
        self.actions = actions
        self.actor_names = {}
        self.named_colours = named_colours
        self.meta = meta
        self.styles = styles or {}
        self.events = events or read_gui_events(GUI_EVENT_HEADER)

    # ---- Reading ----

    def expand(self, lines):
        """Copies repeated lines and their children, {i} replaced."""
        out = []
        for line in lines:
            line.children = self.expand(line.children)
            repeat = [t for t in line.tokens if t.startswith("repeat=")]
            if not repeat:
                out.append(line)
                continue
            m = re.fullmatch(r"repeat=(-?\d+)\.\.(-?\d+)", repeat[0])
            if not m or int(m.group(1)) > int(m.group(2)):
                raise line.fault("repeat wants a..b with a <= b")
            step = [t for t in line.tokens if t.startswith("step=")]
            dx, dy = 0, 0
            if step:
                parts = step[0][5:].split(",")
                if len(parts) != 2:
                    raise line.fault("step wants dx,dy")
                dx, dy = number(line, parts[0], "step"), number(line, parts[1], "step")
            first = int(m.group(1))
            for i in range(first, int(m.group(2)) + 1):
                copy = substitute(line, i)
                copy.tokens = [t for t in copy.tokens if not t.startswith(("repeat=", "step="))]
                if len(copy.tokens) >= 6:
                    copy.tokens[2] = "%g" % (number(line, copy.tokens[2], "x") + dx * (i - first))
                    copy.tokens[3] = "%g" % (number(line, copy.tokens[3], "y") + dy * (i - first))
                out.append(copy)
        return out

    def control(self, line):
        if len(line.tokens) < 6:
            raise line.fault("a control wants <class> <name> <x> <y> <w> <h>")
        cls = line.tokens[0]
        if cls not in CLASSES:
            raise line.fault("unknown class %r" % cls)
        rect = tuple(number(line, t, "rect value") for t in line.tokens[2:6])
        if rect[2] < 0 or rect[3] < 0:
            raise line.fault("a size is negative")
        flags, values = parse_words(line, line.tokens[6:], (FLAGS | VALUES) - {"modal", "binder"}, self.styles,
                                    self.named_colours)
        if "group" in values and line.tokens[0] != "ZoGUIPanel":
            raise line.fault("group= names the type of a panel's controls: only a ZoGUIPanel takes it")
        node = Node(line, cls, control_name(line.tokens[1]), rect, flags, values)
        self.check_values(node)
        node.children = [self.control(c) for c in line.children]
        self.check_children(node)
        lay_list_backdrops(node)
        lay_backing(node)
        return node

    def window(self, line):
        if len(line.tokens) < 3:
            raise line.fault("the window line wants window <Name> <PageClass>")
        flags, values = parse_words(line, line.tokens[3:], WINDOW_WORDS, self.styles, self.named_colours)
        node = Node(line, "Window", control_name(line.tokens[1]), (0, 0, DESIGN_W, DESIGN_H), flags, values)
        node.page_class = line.tokens[2]
        self.check_values(node)
        node.children = [self.control(c) for c in line.children]
        self.check_children(node)
        lay_list_backdrops(node)
        lay_backing(node)
        return node

    def template(self, line):
        if len(line.tokens) not in (4, 5) or (len(line.tokens) == 5 and line.tokens[4] != "panel"):
            raise line.fault("a template line wants template <Name> <w> <h> [panel]")
        w, h = number(line, line.tokens[2], "width"), number(line, line.tokens[3], "height")
        if w < 0 or h < 0:
            raise line.fault("a size is negative")
        panel = len(line.tokens) == 5
        node = Node(line, "ZoGUIPanel" if panel else "ZoGUIListBoxAdvItem", control_name(line.tokens[1]),
                    (0, 0, w, h), set(), {})
        node.folder = "ZoGUIPanel" if panel else "ZoGUIListBoxAdvItem"
        node.children = [self.control(c) for c in line.children]
        self.check_children(node)
        lay_list_backdrops(node)
        return node

    def check_values(self, node):
        line, values = node.line, node.values
        if "text" in values and "caption" in values:
            raise line.fault("text= and caption= both given")
        for key in NAMING_WORDS & set(values):
            if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", values[key]) or values[key] in page_binders.KEYWORDS:
                raise line.fault("%s= wants a C++ class name, not %r" % (key, values[key]))
        if "text" in values and values["text"] not in self.texts:
            raise line.fault("text id %s is not in the sample translation table" % values["text"])
        if "font" in values:
            number(line, values["font"], "font")
        if "align" in values and values["align"] not in ALIGN:
            raise line.fault("align wants left, centre or right")
        for key in ("colour", "textcolour"):
            if key in values:
                self.colour(line, values[key])
        for key in ("show", "hide"):
            if key in values:
                self.motion(line, values[key])
        if "keyframes" in values and values["keyframes"] not in KEYFRAMES:
            raise line.fault("unknown key frames %r" % values["keyframes"])
        if "image" in values:
            self.frames(line, values["image"])
        if "images" in values:
            self.frames(line, values["images"])
        if "check" in values:
            self.frames(line, values["check"])
        if "down" in values:
            if node.cls not in BUTTONS:
                raise line.fault("down= belongs to a button")
            self.frames(line, values["down"])
        if "actor" in values:
            self.actors(line, values["actor"])
        if "id" in values:
            whole(line, values["id"], "id")
        if "progress" in values:
            parts = values["progress"].split(",")
            if len(parts) not in (1, 4):
                raise line.fault("progress wants <value> or <value>,<type>,<mode>,<speed>")
            for p in parts:
                number(line, p, "progress")
        for key in ("unit", "maxlength"):
            if key in values:
                number(line, values[key], key)
        if "pad" in values:
            parts = values["pad"].split(",")
            if len(parts) != 4:
                raise line.fault("pad wants left,top,right,bottom")
            for p in parts:
                whole(line, p, "pad")
        if "images" in values and node.cls != "ZoGUIPictureCondition":
            raise line.fault("images= belongs to a ZoGUIPictureCondition")
        if "texts" in values and node.cls != "ZoGUILabelCondition":
            raise line.fault("texts= belongs to a ZoGUILabelCondition")
        if "condition" in values:
            if node.cls not in ("ZoGUILabelCondition", "ZoGUIPictureCondition"):
                raise line.fault("condition= belongs to a ZoGUILabelCondition or a ZoGUIPictureCondition")
            whole(line, values["condition"], "condition")
        for key in ("knob", "range", "fill"):
            if key in values and node.cls not in KNOBBED:
                raise line.fault("%s= belongs to a ZoGUISwitch or ZoGUISlider" % key)
        if "range" in values:
            if node.cls != "ZoGUISlider":
                raise line.fault("range= belongs to a ZoGUISlider")
            whole(line, values["range"], "range")
        if "fill" in values:
            self.frames(line, values["fill"])
        for key in ("row", "head", "tail"):
            if key in values and node.cls not in LISTS:
                raise line.fault("%s= belongs to a list (ZoGUIListBoxRow or ZoGUIListBoxCol)" % key)

    def check_children(self, node):
        seen = {}
        _, _, pw, ph = node.rect
        for child in node.children:
            if child.name in seen:
                raise child.line.fault("name %r repeats a sibling's (line %d)" % (child.name, seen[child.name]))
            seen[child.name] = child.line.number
            x, y, w, h = child.rect
            # A scroll panel's content may reach below it: that is what it scrolls.
            below = node.cls != "ZoGUIScrollPanel" and y + h > ph
            if x < 0 or y < 0 or x + w > pw or below:
                raise child.line.fault("%r lies outside its parent %r (%gx%g)" % (child.name, node.name, pw, ph))
        if "stack" in node.flags:
            return
        for i, a in enumerate(node.children):
            for b in node.children[i + 1:]:
                if "over" in a.flags or "over" in b.flags:
                    continue
                if overlap(a.rect, b.rect):
                    raise b.line.fault("%r overlaps its sibling %r (line %d): say over, or stack on the parent"
                                       % (b.name, a.name, a.line.number))

    def text_draw(self, line, value):
        """The attributes and colour lines of a text drawing in textcolour value; the rest keeps the
        toolkit's defaults (black shadow and stroke)."""
        r, g, b, _ = self.colour(line, value)
        return ('DrawFlag="0" HorzGrap="0" VertGrap="0" ShadowOrien="0" ShadowWidth="2" StrokeWidth="1"',
                ['<NormalColor A="1" R="%g" G="%g" B="%g" />' % (r, g, b), '<ShadowColor A="1" R="0" G="0" B="0" />',
                 '<StrokeColor A="1" R="0" G="0" B="0" />'])

    def colour(self, line, text):
        return parse_colour(line, text)

    def motion(self, line, text):
        kind, _, frames = text.partition(":")
        if kind not in MOTIONS:
            raise line.fault("show and hide want fade, pop or slide")
        count = whole(line, frames, "frame count") if frames else DEFAULT_FRAMES
        if count < 1:
            raise line.fault("a motion lasts at least one frame")
        return kind, count

    def frames(self, line, text):
        """image lists: <sprite file>:<frame>, a bare frame reusing the file before it."""
        refs, guid, last = [], None, None
        for entry in text.split(","):
            path, colon, frame = entry.rpartition(":")
            if colon:
                guid = self.meta["Sprite"].get(path)
                if guid is None:
                    raise line.fault("sprite file %r is not in the resource meta" % path)
            elif guid is None:
                raise line.fault("an image wants <sprite file>:<frame>")
            if frame.isidentifier():
                sprite = path if colon else last
                if sprite not in NAMED_SPRITES:
                    raise line.fault("only %s name their frames (their frame tables' rows)"
                                     % ", ".join(sorted(NAMED_SPRITES)))
                number = named_frame(sprite, frame)
                if number is None:
                    raise line.fault("%r is not a row of %s" % (frame, "the icon table" if sprite == ICON_SPRITE else
                                                                 os.path.basename(NAMED_SPRITES[sprite])))
                refs.append((guid, number))
            else:
                refs.append((guid, whole(line, frame, "frame")))
            last = path if colon else last
        return refs

    def actors(self, line, text):
        """The animations an actor= value fires: (action file guid, actor number, event) each; an actor
        named by a name not looked up (no action folder) is left out."""
        return [(self.meta["Action"][path], actor, self.events["hide" if hide else "show"])
                for path, actor, hide in self.actor_bindings(line, text) if actor is not None]

    def actor_bindings(self, line, text):
        """The actors an actor= value binds: (action file, actor number, bound to the hide event) each. An
        actor is named by its number or by its name in the action file; without an action folder a name
        is not looked up and its number is None."""
        bound = []
        for entry in text.split(","):
            parts = entry.split(":")
            hide = len(parts) == 3 and parts[2] == "hide"
            if len(parts) not in (2, 3) or (len(parts) == 3 and not hide):
                raise line.fault("actor wants <action file>:<actor>[:hide]")
            if parts[0] not in self.meta["Action"]:
                raise line.fault("action file %r is not in the resource meta" % parts[0])
            if not parts[1].isidentifier():
                bound.append((parts[0], whole(line, parts[1], "actor"), hide))
            elif self.actions is None:
                bound.append((parts[0], None, hide))
            else:
                bound.append((parts[0], self.named_actor(line, parts[0], parts[1]), hide))
        return bound

    def named_actor(self, line, path, name):
        """The number of the actor of that name in the action file, read from the action folder."""
        if path not in self.actor_names:
            try:
                self.actor_names[path] = read_actor_names(os.path.join(self.actions, path))
            except OSError as error:
                raise line.fault("action file %r cannot be read for its actor %r: %s"
                                 % (path, name, error.strerror or error))
        names = self.actor_names[path]
        numbers = names.get(name, [])
        if not numbers:
            raise line.fault("action file %r has no actor named %r (its actors: %s)"
                             % (path, name, ", ".join(sorted(names)) or "none named"))
        if len(numbers) > 1:
            raise line.fault("action file %r names %d actors %r (%s): name it by its number"
                             % (path, len(numbers), name, ", ".join(str(n) for n in numbers)))
        return numbers[0]

    # ---- Writing ----

    def number_ids(self, root):
        """When a page fixes ids of its own, every other control takes the next free one in order."""
        nodes = []
        walk(root, nodes)
        fixed = {int(n.values["id"]) for n in nodes if "id" in n.values}
        if not fixed:
            return
        next_id = 1
        for n in nodes[1:]:
            if "id" in n.values:
                n.id = int(n.values["id"])
                continue
            while next_id in fixed:
                next_id += 1
            n.id = next_id
            next_id += 1

    def write_window(self, node, source):
        self.number_ids(node)
        out = Out()
        out.line("<!-- Written by tools/uilayouts/write_pages.py from %s. -->" % escape(source))
        out.open('<Window ID="4294967295" Name=%s>' % attr(node.name))
        out.line('<RenderSZ xk="1" xb="0" yk="1" yb="0" />')
        out.line("<AcceptPTLS>True</AcceptPTLS>")
        out.line("<AcceptSZLS>True</AcceptSZLS>")
        if "nohits" in node.flags:
            out.line("<AcceptHits>False</AcceptHits>")
        out.line("<Modal>%s</Modal>" % ("True" if "modal" in node.flags else "False"))
        out.line("<ClassName>%s</ClassName>" % escape(node.page_class))
        self.write_look(out, node)
        self.write_children(out, node, window=True)
        out.close("</Window>")
        return out.text()

    def write_template(self, node, source):
        out = Out()
        out.line("<!-- Written by tools/uilayouts/write_pages.py from %s. -->" % escape(source))
        out.open('<%s ID="4294967295" Name=%s>' % (node.cls, attr(node.name)))
        out.line('<RenderSZ xk="0" xb="%g" yk="0" yb="%g" />' % (node.rect[2], node.rect[3]))
        self.write_children(out, node)
        out.close("</%s>" % node.cls)
        return out.text()

    def write_children(self, out, node, window=False):
        if not node.children:
            return
        out.open("<Children>")
        for child in node.children:
            self.write_control(out, child, window)
        out.close("</Children>")

    def write_control(self, out, node, under_window):
        ident = ' ID="%d"' % node.id if node.id is not None else ""
        out.open("<%s%s Name=%s>" % (node.cls, ident, attr(node.name)))
        x, y, w, h = node.rect
        if under_window and node.name not in ADAPTORS and node.rect == (0, 0, DESIGN_W, DESIGN_H):
            # Outside the fitted panels a full-area control stretches with the window over the screen.
            out.line('<RenderSZ xk="1" xb="0" yk="1" yb="0" />')
            out.line("<AcceptSZLS>True</AcceptSZLS>")
        else:
            out.line('<RenderPT xk="0" xb="%g" yk="0" yb="%g" />' % (x, y))
            out.line('<RenderSZ xk="0" xb="%g" yk="0" yb="%g" />' % (w, h))
        v = node.values
        if "nohits" in node.flags:
            out.line("<AcceptHits>False</AcceptHits>")
        if "hidden" in node.flags:
            out.line("<Visible>False</Visible>")
        if "inactive" in node.flags:
            out.line("<Enable>False</Enable>")
        if "user" in v:
            out.line("<UserText>%s</UserText>" % escape(v["user"]))
        self.write_look(out, node)
        if "pad" in v:
            out.line('<ClientPD LT="%s" TP="%s" RT="%s" BM="%s" />' % tuple(v["pad"].split(",")))
        if "progress" in v:
            parts = v["progress"].split(",")
            if len(parts) == 4:
                out.line("<Type>%s</Type>" % parts[1])
                out.line("<Mode>%s</Mode>" % parts[2])
                out.line("<Speed>%s</Speed>" % parts[3])
            out.line("<Progress>%s</Progress>" % parts[0])
        self.write_text(out, node)
        if "check" in v:
            guid, frame = self.frames(node.line, v["check"])[0]
            out.line('<CheckFrame Resfile="%d" Frameid="%d" />' % (guid, frame))
        if "fill" in v:
            guid, frame = self.frames(node.line, v["fill"])[0]
            out.line('<%s Resfile="%d" Frameid="%d" />' % (KNOBBED[node.cls], guid, frame))
        if "range" in v:
            out.line("<SliderRange>%d</SliderRange>" % int(v["range"]))
        if "knob" in v:
            out.line("<MidBtnTemplate>%s</MidBtnTemplate>" % escape(v["knob"]))
        for key, tag in (("row", "ItemTemplate"), ("head", "HeadTemplate"), ("tail", "TailTemplate")):
            if key in v:
                out.line("<%s>%s</%s>" % (tag, escape(v[key]), tag))
        self.write_children(out, node)
        out.close("</%s>" % node.cls)

    def write_look(self, out, node):
        v = node.values
        line = node.line
        rgba = self.colour(line, v["colour"]) if "colour" in v else None
        image = self.frames(line, v["image"]) if "image" in v else None
        if image:
            tint = rgba if (rgba and node.cls in BUTTONS) else [1.0, 1.0, 1.0, 1.0]
            guid, frame = image[0]
            out.open("<BackFrameRoot>")
            out.line('<BackFrame><Frame Resfile="%d" Frameid="%d" /><Color A="%g" R="%g" G="%g" B="%g" /></BackFrame>'
                     % (guid, frame, tint[3], tint[0], tint[1], tint[2]))
            out.close("</BackFrameRoot>")
        if "down" in v:
            # A button's pressed face, drawn while it is held (and, with no image=, its only one).
            guid, frame = self.frames(line, v["down"])[0]
            out.open("<DownFrameRoot>")
            out.line('<DownFrame><Frame Resfile="%d" Frameid="%d" /><Color A="1" R="1" G="1" B="1" /></DownFrame>'
                     % (guid, frame))
            out.close("</DownFrameRoot>")
        if rgba and not (image and node.cls in BUTTONS):
            out.line('<Color A="%g" R="%g" G="%g" B="%g" />' % (rgba[3], rgba[0], rgba[1], rgba[2]))
            out.line("<DrawColor>True</DrawColor>")
            # The toolkit draws no colour alpha: a see-through control takes it as its own alpha
            # (one with children keeps its own, which would fade them too).
            if rgba[3] < 1 and not node.children and node.cls != "Window":
                out.line("<Alpha>%g</Alpha>" % rgba[3])
        if "images" in v:
            write_render_list(out, self.frames(line, v["images"]))
        for key, tag, start, end in (("show", "ShowAnimData", 0, 1), ("hide", "HideAnimData", 1, 0)):
            if key in v:
                kind, frames = self.motion(line, v[key])
                write_motion(out, tag, kind, frames, start, end, node.rect, node.cls == "Window")
        if v.get("keyframes") == "instant":
            for tag in ("ShowAnimData", "HideAnimData"):
                if tag == "ShowAnimData" and "show" in v or tag == "HideAnimData" and "hide" in v:
                    continue
                out.open('<%s Soft="False" Loop="False">' % tag)
                out.line("<FrameRoot><Frame>0</Frame><Frame>1</Frame></FrameRoot>")
                out.close("</%s>" % tag)
        if "actor" in v:
            out.open("<FireAnimList>")
            for guid, actor, event in self.actors(line, v["actor"]):
                out.line('<FireAnim Resfile="%d" Actorid="%d" FireEvent="%d" DrawFrame="True" />'
                         % (guid, actor, event))
            out.close("</FireAnimList>")

    def write_text(self, out, node):
        v = node.values
        text = None
        if "text" in v:
            text = self.texts[v["text"]]
        elif "caption" in v:
            text = v["caption"]
        if text is not None:
            # The toolkit reads "|" as a space.
            out.line("<Text>%s</Text>" % escape(text.replace(" ", "|")))
        if "hint" in v:
            out.line("<HintText>%s</HintText>" % escape(v["hint"].replace(" ", "|")))
        if "maxlength" in v:
            out.line("<MaxLength>%d</MaxLength>" % int(float(v["maxlength"])))
        if "wrap" in node.flags:
            # The font engine breaks the text into lines that fit the width.
            out.line("<TextSL>False</TextSL>")
        if "align" in v or ((text is not None or "font" in v) and node.cls not in EDITS):
            out.line("<TextAlign>%d</TextAlign>" % ALIGN[v.get("align", "centre")])
        if "font" in v:
            out.line('<TextFontUnit k="%g" b="0" />' % (float(v["font"]) / DESIGN_H))
        text_draw = None
        if "textcolour" in v:
            text_draw = self.text_draw(node.line, v["textcolour"])
            out.open("<TextBackDraw %s>" % text_draw[0])
            for colour in text_draw[1]:
                out.line(colour)
            out.close("</TextBackDraw>")
        if "unit" in v:
            out.line('<UnitHeight k="%g" b="0" />' % (float(v["unit"]) / DESIGN_H))
        if "texts" in v:
            out.open("<RenderTextList>")
            for piece in v["texts"].split(";"):
                entry = "<Text>%s</Text>" % escape(piece.replace(" ", "|"))
                if text_draw is not None:
                    # Each text is drawn with its own drawing, which keeps the toolkit's white unless
                    # it is given the label's colour.
                    entry += "<TextDraw %s>%s</TextDraw>" % (text_draw[0], "".join(text_draw[1]))
                out.line("<RenderText>%s</RenderText>" % entry)
            out.close("</RenderTextList>")
        if "condition" in v:
            # The text (or picture) drawn from loading on; without it none is until the page chooses one.
            out.line("<Index>%d</Index>" % int(v["condition"]))
        if "rich" in v:
            out.open("<RichElemList>")
            for piece in v["rich"].split(";"):
                entry = "<Text>%s</Text>" % escape(piece.replace(" ", "|"))
                if text_draw is not None:
                    # As a text list's texts: each piece keeps the toolkit's white unless it is
                    # given the label's colour.
                    entry += "<TextDraw %s>%s</TextDraw>" % (text_draw[0], "".join(text_draw[1]))
                out.line("<RichElem>%s</RichElem>" % entry)
            out.close("</RichElemList>")


class Out:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def line(self, text):
        self.lines.append("    " * self.depth + text)

    def open(self, text):
        self.line(text)
        self.depth += 1

    def close(self, text):
        self.depth -= 1
        self.line(text)

    def text(self):
        return HEADER + "\n".join(self.lines) + "\n"


def attr(name):
    # A control character cannot stand in XML as it is; the toolkit's reader takes the reference.
    return quoteattr(name).replace("\x1f", "&#x1F;")


def lay_list_backdrops(node):
    """A list's rows come at run time and would take its alpha with them, so a list's see-through colour
    is drawn by a picture of its own beneath it, named after the list: its next sibling, as the toolkit
    draws the last first. The picture does not follow the list when the list alone is hidden."""
    laid = []
    for child in node.children:
        laid.append(child)
        parts = child.values.get("colour", "").split(",")
        if child.cls not in LISTS or len(parts) < 4 or float(parts[3]) >= 1:
            continue
        name = child.name + "_Backdrop"
        if any(c.name == name for c in node.children):
            raise child.line.fault("%r is taken: a list's see-through colour is drawn by a picture of that name"
                                   % name)
        colour = child.values.pop("colour")
        flags = {"nohits", "over"} | ({"hidden"} & child.flags)
        laid.append(Node(child.line, "ZoGUIPicture", name, child.rect, flags, {"colour": colour}))
    node.children = laid


def lay_backing(node):
    """The toolkit multiplies a control's colour and alpha into its children, so a coloured panel (or
    window) would draw its texts and rows in its own colour. Its colour is drawn instead by a picture of
    its own, pic_<name>Back, over its whole area: its last child, as the toolkit draws the last first.
    Being a child, the picture follows the panel's place, motions and hidden state."""
    if node.cls not in BACKED or "colour" not in node.values or not node.children:
        return
    name = "pic_" + node.name + "Back"
    if any(c.name == name for c in node.children):
        raise node.line.fault("%r is taken: a coloured panel's colour is drawn by a picture of that name" % name)
    colour = node.values.pop("colour")
    node.children.append(Node(node.line, "ZoGUIPicture", name, (0, 0, node.rect[2], node.rect[3]),
                              {"nohits", "over"}, {"colour": colour}))


def walk(node, nodes):
    nodes.append(node)
    for child in node.children:
        walk(child, nodes)


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def write_render_list(out, refs):
    out.open("<RenderDataList>")
    for guid, frame in refs:
        out.line('<RenderData><Frame Resfile="%d" Frameid="%d" /></RenderData>' % (guid, frame))
    out.close("</RenderDataList>")


def write_motion(out, tag, kind, frames, start, end, rect, per_axis=False):
    """A fade runs the alpha; a pop also the scale; a slide moves up into place from below."""
    out.open('<%s Soft="False" Loop="False">' % tag)
    if kind == "pop":
        mid = max(1, frames * 2 // 3)
        out.line("<FrameRoot><Frame>0</Frame><Frame>%d</Frame><Frame>%d</Frame></FrameRoot>" % (mid, frames))
        scales = (0.5, 1.1, 1.0) if start == 0 else (1.0, 1.1, 0.5)
        out.line("<ScaleRoot>%s</ScaleRoot>" % "".join('<Scale x="%g" y="%g" />' % (s, s) for s in scales))
        alphas = (start, (start + end) / 2 if start == 1 else 1, end)
        out.line("<AlphaRoot>%s</AlphaRoot>" % "".join("<Alpha>%g</Alpha>" % a for a in alphas))
    else:
        out.line("<FrameRoot><Frame>0</Frame><Frame>%d</Frame></FrameRoot>" % frames)
        if kind == "slide":
            x, y = rect[0], rect[1]
            places = ((x, y + SLIDE), (x, y)) if start == 0 else ((x, y), (x, y + SLIDE))
            # Keys are fractions of the design width (a window's y of its height): the fitting step
            # reads them that way and rewrites the fraction for the screen, keeping any pixel part.
            down = DESIGN_H if per_axis else DESIGN_W
            out.line("<TransRoot>%s</TransRoot>" % "".join(
                '<Trans xk="%g" xb="0" yk="%g" yb="0" />' % (px / DESIGN_W, py / down) for px, py in places))
        out.line("<AlphaRoot><Alpha>%g</Alpha><Alpha>%g</Alpha></AlphaRoot>" % (start, end))
    out.close("</%s>" % tag)


def read_meta(path):
    """The resource meta's file guids by section and path ("Sprite/Frame/Gems.xml" -> 2001)."""
    meta = {"Module": {}, "Sprite": {}, "Action": {}}
    section = None
    try:
        with open(path, encoding="utf-8") as f:
            for text in f:
                m = re.match(r"\s*<(Module|Sprite|Action)>", text)
                if m:
                    section = m.group(1)
                    continue
                m = re.search(r'<Meta Guid="(\d+)" Path="([^"]*)" File="([^"]*)"', text)
                if m and section:
                    meta[section][m.group(2) + m.group(3)] = int(m.group(1))
    except OSError:
        pass
    return meta


def read_actor_names(path):
    """The numbers of an action file's actors by their names ({name: [number, ...]}; an actor without a
    name is left out)."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    names = {}
    for m in re.finditer(r"<Actor\b([^>]*)>", text):
        number = re.search(r'\bID="(\d+)"', m.group(1))
        name = re.search(r'\bName="([^"]*)"', m.group(1))
        if number and name and name.group(1):
            names.setdefault(name.group(1), []).append(int(number.group(1)))
    return names


def read_texts(path):
    texts = {}
    with open(path, encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f):
            texts[row["id"]] = row["text"]
    return texts


def descriptions(pages):
    found = []
    for folder, _, files in os.walk(pages):
        for name in files:
            if name.endswith(".page"):
                found.append(os.path.relpath(os.path.join(folder, name), pages))
    return sorted(found)


def read_page(writer, pages, relative, binders=None):
    """The files a description writes: list of (path below the resource folder, text). With binders
    (a list), its binders go there too: (relative path, [page_binders.Binder])."""
    path = os.path.join(pages, relative)
    roots = nest(read_lines(path))
    if not roots:
        raise Fault(path, 1, "an empty description")
    source = shown_path(path)
    if binders is not None:
        binders.append((relative, read_binders(relative, copy.deepcopy(roots))))
    outputs = []
    names = {}
    for index, root in enumerate(roots):
        kind = root.tokens[0]
        if kind == "window":
            if index != 0:
                raise root.fault("the window line comes first, once")
            root.children = writer.expand(root.children)
            node = writer.window(root)
            layout = os.path.join("UI", "Layout", relative[:-len(".page")] + ".zoLayout")
            outputs.append((layout, writer.write_window(node, source)))
        elif kind == "template":
            root.children = writer.expand(root.children)
            node = writer.template(root)
            if node.name in names:
                raise root.fault("template %r repeats line %d's" % (node.name, names[node.name]))
            names[node.name] = root.number
            outputs.append((os.path.join("Template", node.folder, safe_file(root, node.name) + ".zoTemplate"),
                            writer.write_template(node, source)))
        else:
            raise root.fault("a description starts with window or template lines at indent 0")
    return outputs


def read_binders(relative, roots):
    """The binders of a description's window and templates, from its lines as written."""
    found = []
    stem = os.path.basename(relative)[:-len(".page")]
    for root in roots:
        try:
            entries = page_binders.read_entries(root, control_name, CLASSES)
        except page_binders.BinderFault as fault:
            raise fault.line.fault(fault.message)
        kind = root.tokens[0]
        if kind == "window":
            layout = "UI/Layout/" + relative[:-len(".page")].replace(os.sep, "/") + ".zoLayout"
            binder = page_binders.Binder(page_binders.struct_name(stem, CLASSES), "window", layout, entries,
                                         "The controls of the window %s (%s)." % (root.tokens[1], layout),
                                         root.number, design_name(root), root.tokens[2] if len(root.tokens) > 2 else None)
            binder.window = control_name(root.tokens[1])
            if binder.design is not None and binder.design in (binder.page, binder.struct):
                raise root.fault("binder=%s names the page class or its controls' struct" % binder.design)
            found.append(binder)
        elif len(root.tokens) >= 2:
            name = control_name(root.tokens[1])
            found.append(page_binders.Binder(page_binders.struct_name(name, CLASSES), "template", name, entries,
                                             "The controls of a row cloned from the template %s." % name,
                                             root.number))
    return found


def design_name(root):
    """The binder class a window line names (binder=), or None."""
    for token in root.tokens[3:]:
        if token.startswith("binder="):
            return token[len("binder="):]
    return None


def write_binders(folder, binders):
    """Each description's binder header and source, and the table of them all: all checked first,
    so that a fault writes nothing."""
    structs = {}
    files = []
    table = []
    for relative, found in binders:
        for binder in found:
            for name in (binder.struct, binder.design):
                if name is None:
                    continue
                if name in structs:
                    raise Fault(os.path.join("pages", relative), binder.line, "its binder %s is %s's too"
                                % (name, structs[name]))
                structs[name] = relative
        stem = os.path.basename(relative)[:-len(".page")]
        header = page_binders.struct_name(stem, CLASSES) + ".h"
        source = "tools/uilayouts/pages/" + relative.replace(os.sep, "/")
        files.append((header, page_binders.write_header(found, source)))
        files.append((header[:-2] + ".cpp", page_binders.write_source(found, header, source, stem)))
        for binder in found:
            if binder.design is not None:
                files.append((os.path.join(DESIGNS, binder.design + ".h"),
                              page_binders.write_design(binder, header, source)))
        table.append((header, found))
    files.append(("PageBinderTable.cpp", page_binders.write_table(table)))
    for name, text in files:
        write_file(os.path.join(folder, name), text)


def binder_files(pages):
    """The files --binders writes, from the descriptions' names alone (the build's list)."""
    files = ["PageBinderTable.cpp"]
    for relative in descriptions(pages):
        stem = page_binders.struct_name(os.path.basename(relative)[:-len(".page")], CLASSES)
        files += [stem + ".h", stem + ".cpp"]
        with open(os.path.join(pages, relative), encoding="utf-8") as f:
            for line in f:
                m = re.match(r"window .* binder=([A-Za-z0-9_]+)", line.rstrip())
                if m:
                    files.append(DESIGNS + "/" + m.group(1) + ".h")
    return files


def shown_path(path):
    """A description's path as the repository names it, where it lies inside the repository."""
    repo = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    relative = os.path.relpath(os.path.abspath(path), repo)
    return path if relative.startswith("..") else relative.replace(os.sep, "/")


def safe_file(line, name):
    if not re.fullmatch(r"[A-Za-z0-9_]+", name):
        raise line.fault("a template's name %r must make a plain file name" % name)
    return name


def planned(pages):
    """What the descriptions write, from their indent-0 lines alone (the build's list)."""
    files = []
    for relative in descriptions(pages):
        with open(os.path.join(pages, relative), encoding="utf-8") as f:
            for text in f:
                words = text.split()
                if text.startswith("window "):
                    files.append("UI/Layout/" + relative[:-len(".page")].replace(os.sep, "/") + ".zoLayout")
                elif text.startswith("template ") and len(words) >= 2:
                    folder = "ZoGUIPanel" if words[-1] == "panel" else "ZoGUIListBoxAdvItem"
                    files.append("Template/%s/%s.zoTemplate" % (folder, words[1]))
    return files


def add_to_map(resources, template):
    """A template is found through its folder's map: add the entry when it lacks it."""
    folder = os.path.dirname(template)
    map_path = os.path.join(resources, folder, os.path.basename(folder) + ".zoMap")
    item = "<Item>%s</Item>" % template.replace(os.sep, "/")
    lines = []
    if os.path.exists(map_path):
        with open(map_path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    if any(item in line for line in lines):
        return
    if not any("</TempList>" in line for line in lines):
        lines = [HEADER.rstrip("\n"), "<TempList>", "</TempList>", ""]
    end = max(i for i, line in enumerate(lines) if "</TempList>" in line)
    lines.insert(end, "    " + item)
    write_file(map_path, "\n".join(lines))


def write_file(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return  # unchanged: keep the time stamp, so the binary twins are not redone
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv):
    args, meta, events, listing, binder_folder = [], None, GUI_EVENT_HEADER, False, None
    rest = argv[1:]
    while rest:
        word = rest.pop(0)
        if word == "--list":
            listing = True
        elif word == "--meta" and rest:
            meta = rest.pop(0)
        elif word == "--gui-events" and rest:
            events = rest.pop(0)
        elif word == "--binders" and rest:
            binder_folder = rest.pop(0)
        else:
            args.append(word)
    if len(args) != 2:
        sys.stderr.write("usage: write_pages.py <pages folder> <resource folder> [--list] [--meta <file>]"
                         " [--gui-events <file>] [--binders <folder>]\n")
        return 2
    pages, resources = args
    if listing:
        for f in binder_files(pages) if binder_folder else planned(pages):
            print(f)
        return 0
    here = os.path.dirname(os.path.abspath(__file__))
    texts = read_texts(os.path.join(here, "..", "gen_tables", "sample", "TextConfig.csv"))
    outputs = []
    binders = [] if binder_folder else None
    try:
        styles = read_theme(os.path.join(pages, THEME))
        meta = meta or os.path.join(resources, "2DSResource.meta")
        # The action files lie beside the meta that lists them; the binders write no actor.
        writer = Writer(texts, read_meta(meta), styles, read_gui_events(events), named_colours=True,
                        actions=None if binder_folder else os.path.dirname(os.path.abspath(meta)))
        for relative in descriptions(pages):
            outputs += read_page(writer, pages, relative, binders)
        if binder_folder:
            write_binders(binder_folder, binders)
            return 0
    except Fault as fault:
        sys.stderr.write("%s\n" % fault)
        return 1
    for path, text in outputs:
        write_file(os.path.join(resources, path), text)
        if path.startswith("Template"):
            add_to_map(resources, path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
