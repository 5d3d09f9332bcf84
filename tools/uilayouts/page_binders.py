"""The binders of the page descriptions, written beside their layouts by write_pages.py.

A description's window (and each of its templates) gets a struct with one typed member per control,
named after the control, and a Bind function that finds every control by its path below the loaded
window (or a template's row) and fails, with one log line naming the first control not found or of
another class, when one is missing. The member's type is the class the description gives, so code
that takes a control as another class does not compile.

Members: a control whose name is the only one of its kind in the description is a member of that
name. Where a name repeats (btn_Back under two panels), each is named by its path: the names of its
panels above it, as many as tell it apart, then its own, joined by "_" (pan_succeedBtn_btn_Back); the
screen-fitting panels (AdaptorPanel, FullAdaptorPanel) do not count. A repeated line (repeat=a..b)
gives an array indexed from 0 for a, its controls arrays of the same length ({i} left out of their
names); two lines of one name under one panel (repeat=1..3 and repeat=4..6) make one array, and a
repeat inside a repeat an array of arrays.

Panels of one shape: two or more panels side by side (one parent, none repeated) of one class whose
lines below are the same (classes, names, repeats, all the way down) share one struct type, named
after the first of them with "Shape" (pan_LBSQueryShape): the panel is its member self and its
controls are members named as in a description of that panel alone. Each such panel is a member of
that type (ui.pan_LBSQuery.btn_ConfirmQu), so code can take any of them as one type. A panel's
group=<Type> names that type, or makes a panel alone a member of a struct type of that name; such a
group may hold groups of its own (declared before it), panels of one shape hold none.

A model gathers controls spread over the window: every line with model=<Type> (of any class, not
repeated, not inside a group's panel or another model's line) is, with all its lines below, a member
of the struct <Type>, named as it would be in the window's own struct; the window's struct holds it
as the member <type> (the type's name with its first letter lowered).

A record builder: builder=<Name> on a group='s panel (of a panel alone, or the first of panels of one
shape) or on a line of a model names the struct's member function that finds the controls of that
group (all its panels) or model. Bind calls it where the group's or model's first control comes, and
a builder calls the builders of the groups inside its own in the same way.

A window line's binder=<Class> names the page's binder class: write_design gives it on the page
framework's BoundPage, with the controls' struct and the page class of the window line; the page
derives from it.
"""

import re
import textwrap

# The header that declares each control class.
HEADERS = {
    "ZoGUIPage": "ZoGUIPanel.h",
    "ZoGUIPictureCondition": "ZoGUIPicture.h",
    "ZoGUIRichLabel": "ZoGUIRichText.h",
    "ZoGUICheckBox": "ZoGUIToggle.h",
    "ZoGUIRadioBox": "ZoGUIToggle.h",
    "ZoGUISlider": "ZoGUISwitch.h",
    "ZoGUIScrollPanel": "ZoGUIScrollable.h",
    "ZoGUIListBoxAdvItem": "ZoGUIListBoxBase.h",
    "ZoGUIListBoxCol": "ZoGUIListBox.h",
    "ZoGUIListBoxRow": "ZoGUIListBox.h",
    "ZoGUIComboBoxDropList": "ZoGUIComboBox.h",
    "ZoGUITabPage": "ZoGUITab.h",
}
ADAPTORS = {"AdaptorPanel", "FullAdaptorPanel"}
KEYWORDS = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
    "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "export", "extern", "false",
    "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "not",
    "operator", "or", "private", "protected", "public", "register", "return", "short", "signed", "sizeof",
    "static", "struct", "switch", "template", "this", "throw", "true", "try", "typedef", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "while", "xor", "Bind", "kLayout", "kTemplate",
}


class BinderFault(Exception):
    def __init__(self, line, message):
        super().__init__(message)
        self.line = line
        self.message = message


def header_of(cls):
    return HEADERS.get(cls, cls + ".h")


def identifier(text):
    """A control's name as a C++ name: {i} left out, other signs made "_"."""
    name = re.sub(r"[^A-Za-z0-9_]+", "_", text.replace("{i}", ""))
    name = re.sub(r"_+", "_", name).strip("_") or "control"
    return "c_" + name if name[0].isdigit() else name


def guarded(name, classes):
    """A member name that is no keyword and hides no class."""
    return name + "_" if name in KEYWORDS or name in classes else name


class Entry:
    """One member: a control line, or the lines of one name under one panel (rows repeated by two
    lines, or a control of rows that two lines repeat)."""

    def __init__(self, line, cls, name, parent, span):
        self.line = line
        self.cls = cls
        self.name = name  # as the description gives it, {i} included
        self.parent = parent
        self.span = span  # (first, count) of its own repeat, or None
        self.dims = []  # [(first, count)] of the repeats around it, outermost first, its own last
        self.children = []
        self.by_name = {}
        self.present = set()  # the indices it has in the layout (rows of merged lines may lack it)
        self.owner = None  # the line holding the last line of it
        self.last = None  # the last row index so far
        self.base = None
        self.member = None
        self.group = None  # the Group of a panel of one shape
        self.grouped = False  # a control below such a panel
        self.owner_group = None  # the innermost Group whose panel it is below
        self.group_name = group_word(line) if cls is not None else None  # its group=, or None
        self.model_name = word(line, "model") if cls is not None else None  # its own model=, or None
        self.model = None  # the Model it is a member of (its own line's or a line's above it)
        self.builder_name = word(line, "builder") if cls is not None else None  # its builder=, or None


def group_word(line):
    return word(line, "group")


def word(line, key):
    for token in line.tokens[6:]:
        if token.startswith(key + "="):
            return token[len(key) + 1:]
    return None


def repeat_range(line):
    for token in line.tokens:
        m = re.fullmatch(r"repeat=(-?\d+)\.\.(-?\d+)", token)
        if m:
            return int(m.group(1)), int(m.group(2))
    return None


def read_entries(root, control_name, classes):
    """The members of a window or template line (its lines as written, repeats not expanded)."""
    entries = []
    top = Entry(root, None, None, None, None)

    def walk(owner, lines, parent, instances):
        for line in lines:
            cls, name = line.tokens[0], control_name(line.tokens[1])
            span = repeat_range(line)
            entry = parent.by_name.get(name)
            if entry is not None and entry.cls != cls:
                raise BinderFault(line, "%r is a %s at line %d" % (name, entry.cls, entry.line.number))
            if entry is not None and entry.owner is owner:
                # Rows of one name repeated by two lines: one array.
                if span is None or entry.span is None or span[0] != entry.last + 1:
                    raise BinderFault(line, "rows named %r must go on from line %d's (up to %d)"
                                      % (name, entry.line.number, entry.last))
                entry.span = (entry.span[0], entry.span[1] + span[1] - span[0] + 1)
            elif entry is not None:
                # The same control in rows that two lines repeat.
                if (span is None) != (entry.span is None) or (span and span[0] != entry.span[0]):
                    raise BinderFault(line, "%r must repeat as at line %d" % (name, entry.line.number))
                if span is not None:
                    entry.span = (entry.span[0], max(entry.span[1], span[1] - span[0] + 1))
            else:
                entry = Entry(line, cls, name, parent, None if span is None else (span[0], span[1] - span[0] + 1))
                entry.base = identifier(name)
                parent.by_name[name] = entry
                parent.children.append(entry)
                entries.append(entry)
            entry.owner = owner
            if span is not None:
                entry.last = span[1]
                mine = [p + (i - entry.span[0],) for p in instances for i in range(span[0], span[1] + 1)]
            else:
                mine = list(instances)
            entry.present.update(mine)
            walk(line, line.children, entry, mine)

    walk(root, root.children, top, [()])

    def settle(entry, dims):
        for child in entry.children:
            child.dims = dims + ([child.span] if child.span else [])
            if child is not None:
                child.parent = None if entry is top else entry
            settle(child, child.dims)

    settle(top, [])
    name_members(entries, classes)
    group_shapes(top, entries, classes)
    gather_models(entries, classes)
    return entries


class Model:
    """Controls spread over the window (model=): their struct type, the member holding it and its
    record builder."""

    def __init__(self, struct, first):
        self.struct = struct
        self.member = struct[0].lower() + struct[1:]
        self.builder = None  # the name of its record builder (builder=), or None
        self.lines = [first]  # the entries whose lines name it, in order
        self.entries = []  # every member, in order


def gather_models(entries, classes):
    models = {}
    for entry in entries:
        above = entry.parent
        while above is not None and above.model_name is None:
            above = above.parent
        if entry.model_name is None:
            entry.model = above.model if above is not None else None
            continue
        if above is not None:
            raise BinderFault(entry.line, "model= inside the model %s of line %d"
                              % (above.model_name, above.line.number))
        if entry.dims:
            raise BinderFault(entry.line, "model= wants a line that is not repeated nor inside a repeat")
        if entry.grouped:
            raise BinderFault(entry.line, "model= inside the group %s" % entry.owner_group.struct)
        model = models.get(entry.model_name)
        if model is None:
            model = models[entry.model_name] = Model(entry.model_name, entry)
        else:
            model.lines.append(entry)
        entry.model = model
        if entry.builder_name is not None and entry.group_name is None:
            if model.builder not in (None, entry.builder_name):
                raise BinderFault(entry.line, "the model %s has the builder %s already"
                                  % (model.struct, model.builder))
            model.builder = entry.builder_name
    taken = {e.member.split(".")[0] for e in entries} | {e.group.struct for e in entries if e.group is not None}
    for model in models.values():
        for name in (model.struct, model.member):
            if name in taken or name in classes or name in KEYWORDS:
                raise BinderFault(model.lines[0].line, "its model's name %r is a member's or another type's" % name)
        taken.update((model.struct, model.member))
    builders = {}  # name: (the group or model, the line that names it)
    for entry in entries:
        if entry.builder_name is None:
            continue
        if entry.group_name is not None and entry.model_name is not None:
            raise BinderFault(entry.line, "builder= on a line of both a group and a model: say which on two lines")
        if entry.group_name is None and entry.model_name is None:
            raise BinderFault(entry.line, "builder= wants a group='s panel or a model='s line")
        name, owner = entry.builder_name, entry.group or entry.model
        if name in builders and builders[name][0] is not owner:
            raise BinderFault(entry.line, "the builder %s is line %d's too" % (name, builders[name][1]))
        if name in taken or name in classes or name in KEYWORDS:
            raise BinderFault(entry.line, "its builder's name %r is a member's or another type's" % name)
        builders.setdefault(name, (owner, entry.line.number))
        if entry.group is not None:
            entry.group.builder = name
    for entry in entries:
        if entry.model is not None:
            entry.model.entries.append(entry)
            entry.member = entry.model.member + "." + entry.member


class Group:
    """Panels side by side of one shape: their struct type and its members."""

    def __init__(self, struct, panels, inner, named=False):
        self.struct = struct
        self.panels = panels  # the panel entries, in the description's order
        self.inner = inner  # [(member name, entry of the first panel)] below the panels, in order
        self.named = named  # its type's name is the description's (group=), not made from the first panel's
        self.builder = None  # the name of its record builder (builder=), or None


def shape(entry):
    return (entry.cls, entry.name, entry.span, tuple(sorted(entry.present)), tuple(shape(c) for c in entry.children))


def below(entry):
    out = []
    for child in entry.children:
        out.append(child)
        out += below(child)
    return out


def group_shapes(top, entries, classes):
    found = []

    def shaped(entry):
        by_shape = {}
        for child in entry.children:
            if child.children and not child.dims:
                by_shape.setdefault((child.cls, child.model_name, tuple(shape(c) for c in child.children)),
                                    []).append(child)
        return by_shape

    def walk(entry):
        by_shape = shaped(entry)
        grouped, alone = set(), set()
        for panels in by_shape.values():
            if len(panels) >= 2:
                found.append(panels)
                grouped.update(panels)
        for child in entry.children:
            if child.group_name is not None and child not in grouped:
                # A panel whose group the description names is a group of its own.
                if child.dims or not child.children:
                    raise BinderFault(child.line, "group= wants a panel with controls below it, not repeated")
                found.append([child])
                grouped.add(child)
                alone.add(child)
        for child in entry.children:
            if child not in grouped or child in alone:
                # A named group may hold groups of its own; panels of one shape hold none.
                walk(child)
                continue
            for inside in below(child):
                if inside.group_name is not None:
                    raise BinderFault(inside.line, "group= inside the panels of one shape of line %d"
                                      % child.line.number)

    walk(top)
    taken = {e.member for e in entries}
    for panels in found:
        first = panels[0]
        inner = below(first)
        names = inner_names(first, inner, classes)
        given = sorted({p.group_name for p in panels if p.group_name is not None})
        if len(given) > 1:
            raise BinderFault(first.line, "panels of one shape share one type: group= names %s" % " and ".join(given))
        # Inside a named group a panel's member is a path; its panels' type is named after the panel.
        struct = given[0] if given else first.member.split(".")[-1] + "Shape"
        if struct in taken or struct in classes or struct in KEYWORDS:
            raise BinderFault(first.line, "its panels' type name %r is a member's or another type's" % struct)
        taken.add(struct)
        group = Group(struct, panels, list(zip(names, inner)), bool(given))
        for panel in panels:
            panel.group = group
            outer = panel.member
            panel.member = outer + ".self"
            for name, entry in zip(names, below(panel)):
                entry.grouped = True
                entry.owner_group = group
                entry.member = outer + "." + name


def inner_names(panel, inner, classes):
    """The members below a panel of one shape, named as if its lines were a description alone."""
    def path(entry):
        names = []
        while entry is not panel:
            names.append(entry.base)
            entry = entry.parent
        return list(reversed(names))

    paths = [path(e) for e in inner]
    names = []
    for p in paths:
        for k in range(1, len(p) + 1):
            if sum(1 for other in paths if other[-k:] == p[-k:]) == 1:
                names.append("_".join(p[-k:]))
                break
        else:
            names.append("_".join(p))
    names = [n + "_" if n in KEYWORDS or n in classes or n == "self" else n for n in names]
    for i, n in enumerate(names):
        if n in names[:i]:
            raise BinderFault(inner[i].line, "its member name %r is line %d's too"
                              % (n, inner[names.index(n)].line.number))
    return names


def path_of(entry):
    names = []
    while entry is not None:
        if entry.name not in ADAPTORS or entry.parent is not None:
            names.append(entry.base)
        entry = entry.parent
    return list(reversed(names))


def name_members(entries, classes):
    by_base = {}
    for entry in entries:
        by_base.setdefault(entry.base, []).append(entry)
    for group in by_base.values():
        if len(group) == 1:
            group[0].member = group[0].base
            continue
        paths = [path_of(e) for e in group]
        for entry, path in zip(group, paths):
            for k in range(1, len(path) + 1):
                suffix = path[-k:]
                if sum(1 for other in paths if other[-k:] == suffix) == 1:
                    entry.member = "_".join(suffix)
                    break
            else:
                entry.member = "_".join(path)
    for entry in entries:
        entry.member = guarded(entry.member, classes)
    seen = {}
    for entry in entries:
        if entry.member in seen:
            raise BinderFault(entry.line, "its member name %r is line %d's too"
                              % (entry.member, seen[entry.member].line.number))
        seen[entry.member] = entry


def concrete_name(entry, index):
    if not entry.dims:
        return entry.name
    first, _ = entry.dims[-1]
    return entry.name.replace("{i}", str(first + index[-1]))


def member_type(entry):
    text = "%s*" % entry.cls
    for _, count in reversed(entry.dims):
        text = "std::array<%s, %d>" % (text, count)
    return text


def expression(entry, index):
    return entry.member + "".join("[%d]" % k for k in index)


def c_string(text):
    out = []
    for c in text:
        if c in '"\\':
            out.append("\\" + c)
        elif " " <= c <= "~":
            out.append(c)
        else:
            out.append("\\%03o" % ord(c))
    return '"%s"' % "".join(out)


def holes(entry):
    """For a member of rows some of which lack it: the rows it is in (the others stay null)."""
    full = 1
    for _, count in entry.dims:
        full *= count
    if not entry.dims or len(entry.present) == full:
        return ""
    first = entry.dims[-1][0]
    rows = sorted({index[-1] + first for index in entry.present})
    spans, start = [], rows[0]
    for a, b in zip(rows, rows[1:] + [None]):
        if b != a + 1:
            spans.append(str(start) if start == a else "%d..%d" % (start, a))
            start = b
    return " (only in rows %s: the others are null)" % ", ".join(spans)


def written_path(entry, above=None):
    """The control's path as the description writes it, {i} and all (below above, when given)."""
    names = []
    while entry is not None and entry is not above:
        names.append("".join(c if " " <= c <= "~" else "\\x%02x" % ord(c) for c in entry.name))
        entry = entry.parent
    return "/".join(reversed(names))


class Binder:
    """One struct: the window's or a template's."""

    def __init__(self, struct, kind, target, entries, comment, line, design=None, page=None):
        self.line = line
        self.struct = struct
        self.kind = kind  # "window" or "template"
        self.target = target  # the layout path or the template's name
        self.entries = entries
        self.comment = comment
        self.design = design  # the window's binder class (binder=), or None
        self.page = page  # the page class of the window line

    def named_groups(self):
        """The group and model types the description names (group=, model=), in order."""
        out = []
        for entry in self.entries:
            if entry.group is not None and entry.group.named and entry.group.struct not in out:
                out.append(entry.group.struct)
        return out + [m.struct for m in self.models()]

    def models(self):
        """The models (model=), in the order of their first controls."""
        out = []
        for entry in self.entries:
            if entry.model is not None and entry.model not in out:
                out.append(entry.model)
        return out


def write_header(binders, source):
    classes = sorted({e.cls for b in binders for e in b.entries})
    arrays = any(e.dims for b in binders for e in b.entries)
    out = ["// Written by tools/uilayouts/write_pages.py from %s: change the description, not this file." % source,
           "#pragma once", ""]
    out += ["#include <array>", "#include <string>", ""] if arrays else ["#include <string>", ""]
    out += ["class ZoGUIControl;"] + ["class %s;" % c for c in classes if c != "ZoGUIControl"]
    if any(builder_bodies(b)[1] for b in binders):
        out.append("class ZoGUIBinding;")
    out += ["", "namespace VeyGame {", ""]
    for binder in binders:
        out.append("// %s" % binder.comment)
        out.append("struct %s {" % binder.struct)
        if binder.kind == "window":
            out.append("    static constexpr const char* kLayout = %s;" % c_string(binder.target))
        else:
            out.append("    static constexpr const char* kTemplate = %s;" % c_string(binder.target))
        out.append("")
        out.append("    // Finds every control below root (the loaded %s); false, with one log line naming the"
                   % ("window" if binder.kind == "window" else "row"))
        out.append("    // first control missing or of another class, when one is not there; that line goes to")
        out.append("    // *problem too when given (empty when all are there).")
        out.append("    bool Bind(ZoGUIControl* root, std::string* problem = nullptr);")
        for owner, caller, _ in builder_bodies(binder)[1]:
            said = "The record builder of %s: finds its controls below root (%s calls it)." % (owner.struct, caller)
            out += ["    // " + line for line in textwrap.wrap(said, 100)]
            out.append("    void %s(ZoGUIBinding& binding, ZoGUIControl* root);" % owner.builder)
        out.append("")
        groups = []
        for entry in binder.entries:
            if entry.group is not None and entry.group not in groups:
                groups.append(entry.group)
        # A group inside a named group is declared before it.
        groups.sort(key=lambda g: -g.panels[0].member.count("."))
        for group in groups:
            if len(group.panels) == 1:
                said = "The controls of the panel %s, the panel itself its self." % group.panels[0].name
            else:
                said = "The controls of each panel of one shape: %s." % ", ".join(p.name for p in group.panels)
            out += ["    // " + line for line in textwrap.wrap(said, 100)]
            out.append("    struct %s {" % group.struct)
            out.append("        %s* self{};  // the panel" % group.panels[0].cls)
            for name, entry in group.inner:
                if entry.owner_group is not group:
                    continue  # a control of a group inside this one
                kind = member_type(entry) if entry.group is None else entry.group.struct
                out.append("        %s %s{};  // %s%s" % (kind, name, written_path(entry, group.panels[0]), holes(entry)))
            out.append("    };")
            out.append("")
        for model in binder.models():
            said = "The controls of %s and what they hold." % ", ".join(e.name for e in model.lines)
            out += ["    // " + line for line in textwrap.wrap(said, 100)]
            out.append("    struct %s {" % model.struct)
            for entry in model.entries:
                if not entry.grouped:
                    out.append("    " + member_line(entry, entry.member[len(model.member) + 1:]))
            out.append("    };")
            out.append("")
        for entry in binder.entries:
            if entry.model is not None:
                if entry is entry.model.lines[0]:
                    model = entry.model
                    out.append("    %s %s{};  // %s" % (model.struct, model.member,
                                                      ", ".join(written_path(e) for e in model.lines)))
                continue
            if not entry.grouped:
                out.append(member_line(entry, entry.member))
        out.append("};")
        out.append("")
    out.append("}  // namespace VeyGame")
    return "\n".join(out) + "\n"


def member_line(entry, member):
    """An entry's member in its struct under the name member (a group's panel: the group)."""
    if entry.group is not None:
        return "    %s %s{};  // %s" % (entry.group.struct, member[:-len(".self")], written_path(entry))
    return "    %s %s{};  // %s%s" % (member_type(entry), member, written_path(entry), holes(entry))


def builder_chain(entry):
    """The record builders an entry's binding goes through, outermost first: its model's, then
    those of the groups around it (its own group's, when it is a group's panel, last)."""
    groups = []
    group = entry.group if entry.group is not None else entry.owner_group
    while group is not None:
        groups.append(group)
        group = group.panels[0].owner_group
    chain = [entry.model] if entry.model is not None else []
    chain += list(reversed(groups))
    return [owner for owner in chain if owner.builder is not None]


def builder_bodies(binder):
    """Bind's lines and each record builder's, in the order the builders first come:
    (Bind's lines, [(builder, its caller's name, its lines)])."""
    top = []
    bodies = {}
    order = []
    for entry in binder.entries:
        lines, caller = top, "Bind"
        for owner in builder_chain(entry):
            if owner.builder not in bodies:
                bodies[owner.builder] = []
                order.append((owner, caller))
                lines.append("    %s(binding, root);" % owner.builder)
            lines, caller = bodies[owner.builder], owner.builder
        lines += bind_lines(entry)
    return top, [(owner, caller, bodies[owner.builder]) for owner, caller in order]


def bind_lines(entry):
    out = []
    for index in sorted(entry.present):
        parent = "root" if entry.parent is None else expression(entry.parent, index[:len(entry.parent.dims)])
        out.append("    binding.Bind(%s, %s, %s);" % (expression(entry, index), parent,
                                                   c_string(concrete_name(entry, index))))
    return out


def write_source(binders, header, source, page):
    classes = sorted({e.cls for b in binders for e in b.entries})
    includes = sorted({header_of(c) for c in classes} | {"ZoGUIBinding.h"})
    out = ["// Written by tools/uilayouts/write_pages.py from %s: change the description, not this file." % source,
           '#include "%s"' % header, ""]
    out += ['#include "%s"' % h for h in includes]
    out += ["", "namespace VeyGame {", ""]
    for binder in binders:
        out.append("bool %s::Bind(ZoGUIControl* root, std::string* problem) {" % binder.struct)
        out.append("    ZoGUIBinding binding(%s, root);" % c_string(page if binder.kind == "window"
                                                             else binder.target))
        top, builders = builder_bodies(binder)
        out += top
        out.append("    if (problem != nullptr) *problem = binding.Problem();")
        out.append("    return binding.Ok();")
        out.append("}")
        out.append("")
        for owner, _, lines in builders:
            # root is looked in only by controls at the top of the window and by the builders inside.
            rooted = any(re.search(r"\broot\b", line) for line in lines)
            out.append("void %s::%s(ZoGUIBinding& binding, ZoGUIControl*%s) {"
                       % (binder.struct, owner.builder, " root" if rooted else ""))
            out += lines
            out.append("}")
            out.append("")
    out.append("}  // namespace VeyGame")
    return "\n".join(out) + "\n"


def write_table(table):
    """PageBinderTable.cpp: every binder with what it binds, for the check that each binds its own."""
    out = ["// Written by tools/uilayouts/write_pages.py from tools/uilayouts/pages: every page binder.",
           '#include "PageBinderTable.h"', ""]
    out += ['#include "%s"' % header for header, _ in table]
    out += ["", "namespace VeyGame {", "", "namespace {", "", "template <class Binder>",
            "bool BindWith(ZoGUIControl* root) {", "    Binder binder;", "    return binder.Bind(root);", "}", "",
            "}  // namespace", "", "const std::vector<BinderEntry>& AllBinders() {",
            "    static const std::vector<BinderEntry> binders{"]
    for _, found in table:
        for binder in found:
            if binder.kind == "window":
                out.append("        {%s::kLayout, nullptr, &BindWith<%s>}," % (binder.struct, binder.struct))
            else:
                out.append("        {nullptr, %s::kTemplate, &BindWith<%s>}," % (binder.struct, binder.struct))
    out += ["    };", "    return binders;", "}", "", "}  // namespace VeyGame"]
    return "\n".join(out) + "\n"


def struct_name(text, classes):
    return identifier(text) + "Binder"


def write_design(binder, header, source):
    """<Design>.h: the window's binder class the page derives from. It loads kLayout with Create as
    the window's factory (CreateInstance), Create makes the page, and OnLoadChildren binds the
    controls into mUi (BoundPage, the page framework's PageDesign.h)."""
    base = "BoundPage<%s, %s>" % (binder.struct, binder.page)
    out = ["// Written by tools/uilayouts/write_pages.py from %s: change the description, not this file." % source,
           "#pragma once", "", '#include "%s"' % header, '#include "PageDesign.h"', "", "namespace VeyGame {", "",
           "class %s;" % binder.page, ""]
    said = ("The binder of the window %s: CreateInstance loads %s with Create, which makes a %s, as the window's "
            "factory; the page derives from it and reads its controls as mUi's members." %
            (binder.window, binder.target, binder.page))
    out += ["// " + line for line in textwrap.wrap(said, 100)]
    out.append("class %s : public %s {" % (binder.design, base))
    out.append("public:")
    out.append("    using %s::CreateInstance;" % base)
    out.append("    using %s::Create;" % base)
    groups = binder.named_groups()
    if groups:
        out.append("")
        for group in groups:
            out.append("    using %s = %s::%s;" % (group, binder.struct, group))
    out += ["};", "", "}  // namespace VeyGame"]
    return "\n".join(out) + "\n"
