#!/usr/bin/env python3
"""Names every include that goes the wrong way between the layers of the source tree.

The engine (client/engine), the round logic kept apart (client/removelogiclib), the platform layer
(platform/) and the SDK stand-ins (sdk/) include no header of the game (client/game); the game's
logic (client/game/Game/Logic) includes nothing of the UI (client/game/UI) nor a feature's pages (a
Pages folder of a feature, and the log-in scene's folder): it reaches the pages, the pop-up queue and
the web view through the interfaces the UI registers. Headers are included by name: an include counts as one of a layer when every header of that name in the tree lies there.
Tests folders may reach up (a test drives the layers above what it tests). Prints
"<source>: includes <header> (<rule>)" per fault and exits 1 when there is one.
"""
import argparse
import os
import re
import sys

SOURCE_ROOTS = ("client", "platform", "sdk", "tools", "testsupport", "bench")
SUFFIXES = (".h", ".hpp", ".inl", ".c", ".cc", ".cpp", ".mm")


def under(*prefixes):
    return lambda path: path.startswith(prefixes)


def page_of_ui(path):
    """The page framework, the log-in scene, or a feature's Pages folder below client/game."""
    return path.startswith(("client/game/UI/", "client/game/Login/")) or (
        path.startswith("client/game/") and "/Pages/" in path)


# (what may not include, what it may not include, the rule's words)
RULES = [
    (("client/engine/", "client/removelogiclib/", "platform/", "sdk/"), under("client/game/"),
     "the engine, platform and SDK layers include nothing of the game"),
    (("client/game/Game/Logic/",), page_of_ui, "the game's logic includes nothing of the UI"),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def sources(root):
    found = []
    for top in SOURCE_ROOTS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if not d.startswith(("build", "."))]
            for name in files:
                if name.endswith(SUFFIXES):
                    found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(found)


def faults(root):
    files = sources(root)
    by_name = {}
    for path in files:
        by_name.setdefault(os.path.basename(path), []).append(path)
    out = []
    for path in files:
        if "/tests/" in "/" + path:
            continue
        rules = [r for r in RULES if path.startswith(r[0])]
        if not rules:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            places = by_name.get(os.path.basename(header), [])
            for _, above, words in rules:
                if places and all(above(p) for p in places):
                    out.append("%s: includes %s (%s)" % (path, header, words))
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True, help="the source tree's root")
    args = parser.parse_args(argv)
    found = faults(args.source)
    for line in found:
        print(line)
    if found:
        print("%d include(s) go the wrong way" % len(found))
        return 1
    print("no include goes the wrong way")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
