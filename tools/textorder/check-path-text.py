#!/usr/bin/env python3
"""Checks that the program's code the whole game calls lies together: the program has the section
".text.path" at the front of its code, and the functions the path-text list names are nearly all in
the program and in that section. A list whose functions are mostly gone no longer gathers the code
a run calls: write it again with tools/textorder/order-text.py.

  check-path-text.py --program PROGRAM --list path-text.ld
"""

import argparse
import re
import subprocess
import sys

# Below this share of its functions left in the program, the list is stale.
MIN_FOUND = 0.75
# The compiler puts a few functions in the sections of start-up, exit or cold code, which the
# linker gathers by themselves: at most this share of the listed functions lies outside.
MAX_OUTSIDE = 0.02


def sections(program):
    out = subprocess.run(["readelf", "-S", "-W", program], check=True, capture_output=True, text=True).stdout
    found = {}
    for match in re.finditer(r"\]\s+(\S+)\s+\S+\s+([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+)", out):
        found[match.group(1)] = (int(match.group(2), 16), int(match.group(3), 16))
    return found


def functions(program):
    out = subprocess.run(["nm", "--defined-only", program], check=True, capture_output=True, text=True).stdout
    return {f[2]: int(f[0], 16) for f in (line.split() for line in out.splitlines()) if len(f) == 3 and f[1] in "tTwW"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--list", required=True)
    args = parser.parse_args()
    with open(args.list) as f:
        listed = re.findall(r"\*\(\.text\.([A-Za-z0-9_.$]+)\)", f.read())
    if not listed:
        print(f"{args.list}: names no function")
        return 1
    placed = sections(args.program)
    if ".text.path" not in placed or ".text" not in placed:
        print(f"{args.program}: no section .text.path: the program was linked without {args.list}")
        return 1
    start, size = placed[".text.path"]
    if start > placed[".text"][0]:
        print(f"{args.program}: .text.path lies after .text")
        return 1
    program = functions(args.program)
    found = [name for name in listed if name in program]
    outside = [name for name in found if not start <= program[name] < start + size]
    share = len(found) / len(listed)
    print(f"{len(found)} of {len(listed)} listed functions in the program ({share:.0%}), "
          f"{len(outside)} of them outside .text.path, which holds {size / 2**20:.2f} MB")
    if len(outside) > MAX_OUTSIDE * len(found):
        print("outside .text.path: " + ", ".join(outside[:10]))
        return 1
    if share < MIN_FOUND:
        print(f"the list is stale (under {MIN_FOUND:.0%} of it is in the program): "
              "write it again with tools/textorder/order-text.py")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
