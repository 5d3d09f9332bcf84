#!/usr/bin/env python3
"""Fails on an event id written as a bare number in the client's product code.

An event's id is a name of its bus's catalogue (GameEventID, Talum::EntityEventID, the boards'
lists, ZoGUIEventID), so that the compiler ties each sender to its receivers. This check names
file:line for each of these, in client/ outside tests/ and testsupport/ folders:
  - `case N:` in a switch on an event's id: the switch reads `mID`, reads a variable set from
    `mID`, or has a case labelled with a catalogue name;
  - a number given as the id to a Post...Event function or to an event's constructor;
  - `mID` (an event's id) or `mEventID` (the GUI event an animation is bound to) compared with a
    number or offset by one.
Tests may use numbers where they check the bus value itself.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".mm")
SKIPPED_DIRS = {"tests", "testsupport"}
NUMBER = r"(?:0[xX][0-9a-fA-F]+|\d+)[uUlL]*"
CATALOGUE_NAME = re.compile(r"\b(?:GameEvent_\w+|kEntityEvent\w+|ZoGUIEvent_\w+|kEvt\w+|kHud\w+|EVENT_\w+)\b")
SWITCH = re.compile(r"\bswitch\s*\(")
CASE_NUMBER = re.compile(r"\bcase\s+(" + NUMBER + r")\s*:")
CASE_ANY = re.compile(r"\bcase\s+([^:]+?)\s*:(?!:)")
FROM_ID = re.compile(r"(\w+)\s*=\s*[\w>.\-()*]*\bmID\b\s*;")
POST = re.compile(r"\bPost\w*Event\w*\s*\(")
CONSTRUCT = re.compile(r"\b(?:Talum::)?(?:Common)?Event\s*(?:\w+\s*)?[({]")
COMPARE = re.compile(r"\bm(?:Event)?ID\s*(?:==|!=|<=|>=|<|>|-|\+)\s*(" + NUMBER + r")\b|\b(" + NUMBER + r")\s*(?:==|!=|<=|>=|<|>)\s*[\w>.\-]*\bm(?:Event)?ID\b")
LITERAL_ARG = re.compile(r"^\s*[-+]?" + NUMBER + r"\s*$")
# A choice between ids, one of them a number (only the first argument: later ones carry data).
CHOICE_ARG = re.compile(r"^[^{]*\?\s*" + NUMBER + r"\s*:|^[^{]*\?.*:\s*\(?\s*" + NUMBER + r"\s*\)?\s*$")


def blank_comments_and_strings(text):
    """The text with comments, string and character literals replaced by spaces (lines kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' or c == "'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else text[i:j])
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching(text, start, opening, closing):
    """Index just past the bracket that closes the one before start."""
    depth, i = 1, start
    while i < len(text) and depth:
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
        i += 1
    return i


def arguments(text, start):
    """The top-level arguments of the call whose '(' ends just before start."""
    end = matching(text, start, "(", ")")
    args, depth, last = [], 0, start
    for i in range(start, end - 1):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[last:i])
            last = i + 1
    args.append(text[last:end - 1])
    return args


def line_of(text, index):
    return text.count("\n", 0, index) + 1


def check_text(text):
    """(line, message) for each literal event id in one source's text."""
    code = blank_comments_and_strings(text)
    found = []
    from_id = set(FROM_ID.findall(code))
    for m in SWITCH.finditer(code):
        head_end = matching(code, m.end(), "(", ")")
        head = code[m.end():head_end - 1].strip()
        brace = code.find("{", head_end)
        if brace < 0 or code[head_end:brace].strip():
            continue
        body = code[brace + 1:matching(code, brace + 1, "{", "}") - 1]
        # Cases of nested switches belong to them: blank the nested bodies out.
        flat = body
        for inner in SWITCH.finditer(body):
            b = body.find("{", inner.end())
            if b < 0:
                continue
            e = matching(body, b + 1, "{", "}")
            flat = flat[:b] + re.sub(r"[^\n]", " ", flat[b:e]) + flat[e:]
        on_event = ("mID" in head or head in from_id
                    or any(CATALOGUE_NAME.search(label) for label in CASE_ANY.findall(flat)))
        if not on_event:
            continue
        for c in CASE_NUMBER.finditer(flat):
            found.append((line_of(code, brace + 1 + c.start()), "case %s: in a switch on an event id" % c.group(1)))
    for m in POST.finditer(code):
        args = arguments(code, m.end())
        for i, arg in enumerate(args[:2]):
            if LITERAL_ARG.search(arg) or (i == 0 and CHOICE_ARG.search(arg)):
                found.append((line_of(code, m.start()), "event id %s posted as a number" % arg.strip()))
                break
    for m in CONSTRUCT.finditer(code):
        if m.group(0).endswith("("):
            args = arguments(code, m.end())
        else:
            args = code[m.end():matching(code, m.end(), "{", "}") - 1].split(",")
        if len(args) >= 2 and LITERAL_ARG.search(args[1]):
            found.append((line_of(code, m.start()), "event made with the id %s as a number" % args[1].strip()))
    for m in COMPARE.finditer(code):
        found.append((line_of(code, m.start()), "event id compared with or offset by %s" % (m.group(1) or m.group(2))))
    return sorted(set(found))


def product_sources(root):
    for base, dirs, files in os.walk(os.path.join(root, "client")):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED_DIRS)
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(base, name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the checkout")
    root = parser.parse_args().root
    failures = []
    for path in product_sources(root):
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        rel = os.path.relpath(path, root)
        failures += ["%s:%d: %s" % (rel, line, message) for line, message in check_text(text)]
    if failures:
        print("%d event ids written as numbers (use the name of the bus's catalogue):" % len(failures))
        print("\n".join("  " + f for f in failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
