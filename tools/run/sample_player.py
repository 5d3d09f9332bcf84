#!/usr/bin/env python3
"""Writes the sample of another sample player, for the fake game server's --sample.

  sample_player.py PLAYER_DIR OUT_DIR

A sample player (a folder under tools/fakeserver/sample/, such as sample/newplayer) holds only what
makes him differ from the sample player of tools/fakeserver/sample: each of his JSON files is read
over the sample's file of that name, object by object (a key he names replaces the sample's value; a
list replaces the whole list), and the files he lacks are the sample's. OUT_DIR gets the joined files,
with the level world's stage folder made absolute, so that the fake server reads it from anywhere.
Exits with 1, naming the file, when a file does not read.
"""
import json
import os
import shutil
import sys


def joined(base, over):
    """base with over read over it: objects key by key, anything else replaced."""
    if isinstance(base, dict) and isinstance(over, dict):
        out = dict(base)
        for key, value in over.items():
            out[key] = joined(base[key], value) if key in base else value
        return out
    return over


def read(path):
    with open(path) as f:
        return json.load(f)


def write_player(player_dir, out_dir):
    """Writes the joined sample of player_dir to out_dir (made afresh); returns an error text or None."""
    base_dir = os.path.dirname(os.path.abspath(player_dir))
    shutil.rmtree(out_dir, ignore_errors=True)
    os.makedirs(out_dir)
    names = sorted(n for n in set(os.listdir(base_dir)) | set(os.listdir(player_dir)) if n.endswith(".json"))
    for name in names:
        sources = [os.path.join(folder, name) for folder in (base_dir, player_dir)
                   if os.path.isfile(os.path.join(folder, name))]
        try:
            data = None
            for path in sources:
                data = read(path) if data is None else joined(data, read(path))
        except (OSError, ValueError) as error:
            return "%s: %s" % (path, error)
        stages = data.get("stageFolder") if isinstance(data, dict) else None
        if isinstance(stages, str) and not os.path.isabs(stages):
            # Relative to the folder whose file named it.
            named_in = next(os.path.dirname(p) for p in reversed(sources) if "stageFolder" in read(p))
            data["stageFolder"] = os.path.normpath(os.path.join(os.path.abspath(named_in), stages))
        with open(os.path.join(out_dir, name), "w") as f:
            json.dump(data, f, indent=1)
    return None


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: sample_player.py PLAYER_DIR OUT_DIR\n")
        return 2
    error = write_player(sys.argv[1], sys.argv[2])
    if error:
        sys.stderr.write("sample_player: %s\n" % error)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
