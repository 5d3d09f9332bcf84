#!/usr/bin/env python3
"""Checks that every C++ source of the checkout is as clang-format writes it.

  check-format.py [--root DIR] [--clang-format PROGRAM]

The sources are the checkout's tracked files (git ls-files) ending in .cpp, .cc, .c, .h, .hpp or
.inl; without git, every such file under DIR but the build folders. Generated sources live in the
build folder and are not looked at. The style is DIR's .clang-format. Exits with 0 when every
source is formatted, 1 naming each one that is not (with the command that formats it), 2 when
clang-format cannot be run.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

SUFFIXES = (".cpp", ".cc", ".c", ".h", ".hpp", ".inl")
# The version the committed style is written for (scripts/install-deps installs it).
PROGRAMS = ("clang-format-14", "clang-format")
# Files handed to one clang-format run.
BATCH = 200
VIOLATION = re.compile(r"^(.*?):\d+:\d+: (?:error|warning): code should be clang-formatted")


def sources(root):
    try:
        listed = subprocess.run(["git", "-C", root, "ls-files", "-z"], stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, check=True).stdout.decode("utf-8").split("\0")
        files = [name for name in listed if name.endswith(SUFFIXES)]
        return sorted(name for name in files if os.path.isfile(os.path.join(root, name)))
    except (OSError, subprocess.CalledProcessError):
        pass
    found = []
    for folder, dirs, names in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(("build", ".")) and d != "Testing"]
        for name in names:
            if name.endswith(SUFFIXES):
                found.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(found)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("--clang-format")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    program = args.clang_format or next((p for p in PROGRAMS if shutil.which(p)), None)
    if program is None or shutil.which(program) is None:
        sys.stderr.write("check-format: no clang-format found (scripts/install-deps installs it)\n")
        return 2
    files = sources(root)
    batches = [files[start:start + BATCH] for start in range(0, len(files), BATCH)]

    def check(batch):
        done = subprocess.run([program, "--style=file", "--dry-run", "-Werror"] + batch, cwd=root,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        said = done.stderr.decode("utf-8", "replace")
        found = set()
        for line in said.splitlines():
            match = VIOLATION.match(line)
            if match:
                found.add(os.path.relpath(os.path.join(root, match.group(1)), root))
        return found, (done.returncode != 0 and not found), said

    unformatted = set()
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        for found, failed, said in pool.map(check, batches):
            if failed:
                sys.stderr.write("check-format: %s failed:\n%s" % (program, said))
                return 2
            unformatted |= found
    if unformatted:
        print("%d of %d C++ sources are not as clang-format writes them:" % (len(unformatted), len(files)))
        for name in sorted(unformatted):
            print("  " + name)
        print("Format them with: %s -i --style=file FILE..." % program)
        return 1
    print("%d C++ sources, all formatted" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
