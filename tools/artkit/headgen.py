#!/usr/bin/env python3
"""Makes the sample players' head pictures, one face of its own for every head path the sample names.

  headgen.py SAMPLE_FOLDER OUTPUT_FOLDER

Reads every "head" text of the sample's JSON files (the friends, nearby players, leaders, profiles and
the match rival), and writes into OUTPUT_FOLDER a 64 x 64 PNG per path, "head<k>.png" for the k-th path
in sorted order drawn with look k (artkit.head_look), "other.png" (the look of no path, served for
paths the sample does not name) and "index.txt", one line "<file> <path>" per path.
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import artkit  # noqa: E402

SIZE = 64


def heads_of(value, found):
    if isinstance(value, dict):
        for key, item in value.items():
            if key == "head" and isinstance(item, str) and item:
                found.add(item)
            else:
                heads_of(item, found)
    elif isinstance(value, list):
        for item in value:
            heads_of(item, found)


def sample_heads(folder):
    found = set()
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                heads_of(json.load(f), found)
    return sorted(found)


def picture(look):
    surface, ctx = artkit.canvas(SIZE, SIZE)
    artkit.face(ctx, 0, 0, SIZE, look)
    return artkit.png_bytes(surface)


def write(path, data):
    with open(path + ".tmp", "wb") as out:
        out.write(data)
    os.replace(path + ".tmp", path)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: headgen.py SAMPLE_FOLDER OUTPUT_FOLDER\n")
        return 2
    heads = sample_heads(argv[1])
    if any(any(c.isspace() for c in head) for head in heads):
        sys.stderr.write("headgen.py: a head path holds a space\n")
        return 1
    os.makedirs(argv[2], exist_ok=True)
    lines = []
    for k, head in enumerate(heads):
        write(os.path.join(argv[2], "head%d.png" % k), picture(artkit.head_look(k)))
        lines.append("head%d.png %s\n" % (k, head))
    write(os.path.join(argv[2], "other.png"), picture({"card": (150, 155, 165), "skin": artkit.SKINS[0],
                                                      "hair": artkit.HAIRS[4], "cut": "short", "glasses": False,
                                                      "smile": True}))
    write(os.path.join(argv[2], "index.txt"), "".join(lines).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
