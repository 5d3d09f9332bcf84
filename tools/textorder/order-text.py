#!/usr/bin/env python3
"""Writes the program's path-text list (client/project/linux/path-text.ld): the code the whole game
of tools/run/whole-game.script runs, gathered at the front of the program's code.

The linker lays a program's functions out in the order of its objects, so the few functions of
each object that a run calls lie scattered over the whole of the code, and the system maps nearly
every page of it. Gathered in one place (the linker script's section ".text.path", placed before
the rest), the code a run calls fills few pages and the rest of the code is never mapped.

  order-text.py --build BUILD --record RECORD [--source SOURCE] [--out FILE]

RECORD is a build folder of its own, configured here with VEYGAME_RECORD_FIRST_CALLS=ON (every
function reports its first call to tools/textorder/first_calls.c) and built; the whole game is
played there (tools/run/run-game.sh, headless, unpaced, with the run's seed). BUILD is the plain
build whose program the list is for: its symbol table names the copies the compiler made of a
function (".part", ".isra", ".constprop"; not the cold ".cold" parts) and the thunks that adjust
"this" before calling one, each of which goes with its function. The dependency archives the
program takes in whole (their objects have no section per function) go after the functions.
The list is sorted, so that writing it again after a change shows only what changed.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

PROGRAM = os.path.join("client", "project", "linux", "veygame")
NAME = re.compile(r"[A-Za-z0-9_.$]+")
# What the compiler puts in the start-up section, which the linker gathers of itself.
STARTUP = re.compile(r"main$|_GLOBAL__sub_I_|_Z41__static_initialization_and_destruction_0")
THUNK = re.compile(r"_ZT(?:h[n]?\d+_|v[n]?\d+_n\d+_)(.*)")
HEADER = """/* The functions the whole game of tools/run/whole-game.script calls, gathered at the front of the
   program's code, then the code of the dependency archives the program takes in whole. Written by
   tools/textorder/order-text.py (see there and the README); a function missing from the program is
   passed over, so the list only loses effect as the code changes: write it again then. */
"""


def symbols(program):
    """Maps each address of the program's functions to their names (aliases share an address)."""
    out = subprocess.run(["nm", "--defined-only", program], check=True, capture_output=True, text=True).stdout
    by_address = {}
    for line in out.splitlines():
        fields = line.split()
        if len(fields) == 3 and fields[1] in "tTwW":
            by_address.setdefault(int(fields[0], 16), []).append(fields[2])
    return by_address


def base_name(name):
    """A function's own name: a compiler's copy ("f.isra.0") and a thunk ("_ZThn8_N...") go with it."""
    thunk = THUNK.fullmatch(name)
    if thunk:
        name = "_Z" + thunk.group(1)
    return name.split(".")[0]


def path_functions(first_calls, recorded_symbols, plain_names, library_calls=()):
    """The plain build's functions that go with a function the recording saw called, sorted.
    library_calls names the functions called in shared libraries, whose copies the program has."""
    called = {base_name(name) for name in library_calls}
    for address in first_calls:
        for name in recorded_symbols.get(address, []):
            called.add(base_name(name))
    return sorted(name for name in plain_names if NAME.fullmatch(name) and ".cold" not in name
                  and not STARTUP.match(name) and base_name(name) in called)


def whole_archives(build):
    """The system archives on the program's link line (their objects keep one code section)."""
    command = subprocess.run(["ninja", "-C", build, "-t", "commands", PROGRAM], check=True, capture_output=True,
                             text=True).stdout.splitlines()[-1]
    return sorted({os.path.basename(token) for token in command.split()
                   if token.startswith("/usr/") and token.endswith(".a")})


def linker_script(functions, archives):
    lines = [HEADER, "SECTIONS\n{\n  .text.path : {\n"]
    lines += [f"    *(.text.{name})\n" for name in functions]
    lines += [f"    *{archive}:*(.text .text.*)\n" for archive in archives]
    lines.append("  }\n}\nINSERT BEFORE .text;\n")
    return "".join(lines)


def record(source, record_build):
    subprocess.run(["cmake", "-S", source, "-B", record_build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DVEYGAME_RECORD_FIRST_CALLS=ON", "-DVEYGAME_TESTS=OFF", "-DVEYGAME_BENCH=OFF"], check=True)
    subprocess.run(["ninja", "-C", record_build, "veygame", "tools/fakeserver/all"], check=True)
    with tempfile.TemporaryDirectory() as scratch:
        calls = os.path.join(scratch, "first-calls.txt")
        env = dict(os.environ, TEXT_ORDER_OUT=calls, RUN_DATA=os.path.join(scratch, "data"),
                   RUN_LOG=os.path.join(scratch, "server.log"), ALSOFT_DRIVERS="null")
        shots = os.path.join(scratch, "shots")
        os.makedirs(shots)
        subprocess.run(["bash", "tools/run/run-game.sh", record_build, "--headless", "--unpaced", "--seed", "4242",
                        "--script", "tools/run/whole-game.script", "--shots", shots], cwd=source, env=env, check=True,
                       stdout=subprocess.DEVNULL)
        with open(calls) as f:
            lines = [line.strip() for line in f if line.strip()]
        return ([int(line, 16) for line in lines if not line.startswith("=")],
                [line[1:] for line in lines if line.startswith("=")])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", required=True, help="the plain build folder")
    parser.add_argument("--record", required=True, help="a build folder for the recording program")
    parser.add_argument("--source", default=os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
    parser.add_argument("--out", help="the list to write (default: client/project/linux/path-text.ld)")
    args = parser.parse_args()
    source = os.path.abspath(args.source)
    out = args.out or os.path.join(source, "client", "project", "linux", "path-text.ld")
    first_calls, library_calls = record(source, os.path.abspath(args.record))
    recorded = symbols(os.path.join(args.record, PROGRAM))
    plain = {name for names in symbols(os.path.join(args.build, PROGRAM)).values() for name in names}
    functions = path_functions(first_calls, recorded, plain, library_calls)
    archives = whole_archives(args.build)
    with open(out, "w") as f:
        f.write(linker_script(functions, archives))
    print(f"{out}: {len(functions)} functions of {len(first_calls)} first calls, {len(archives)} archives")
    return 0


if __name__ == "__main__":
    sys.exit(main())
