#!/usr/bin/env python3
"""Fails when a text id is named outside the text table or typed as a number.

The text table (tools/gen_tables/sample/TextConfig.csv) names the rows the code uses in its column
"name"; the build writes them as the enum TextId (client/game/Common's TextId.h). This check reads
the table and the client's product code (tests are left alone) and says, with file and line:
- a name of the table that is not a constant's name, names two ids, or an id named twice;
- a constant that gives a table name a number of its own (a second truth for the name);
- a constant whose name says it is a text and whose number is a text id (of the table, or any
  six-digit number given a kText name);
- a number typed as the text id of a text call (UIText(100025) in place of UIText(kTextLoading)).
"""
import argparse
import csv
import os
import re
import sys

TABLE = "tools/gen_tables/sample/TextConfig.csv"
SOURCE_ROOTS = ("client", "sdk", "platform")
SUFFIXES = (".h", ".cpp")
# The functions whose first argument is a text id of the table.
TEXT_CALLS = ("UIText", "GetTranslation", "Text", "Translate", "Translation", "VeyGameText")

# Text ids have six digits: a kText constant of six digits is one, in the table or not.
ID_LOW, ID_HIGH = 100000, 999999
NAME = re.compile(r"^k[A-Z][A-Za-z0-9]*$")
CONSTANT = re.compile(r"\bconstexpr\s+(?:const\s+)?[\w:]+\s+(k\w+)\s*(?:\[\s*\])?\s*=\s*\{?\s*(\d+)\b")
CALL = re.compile(r"(?<![\w.])(?:\w+::|\w+(?:->|\.))?(" + "|".join(TEXT_CALLS) + r")\(\s*(\d+)\s*[,)]")


def read_table(path, where):
    """({name: id}, [problems]) of the table's named rows."""
    names, ids, problems = {}, {}, []
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    header = next(csv.reader([lines[0]])) if lines else []
    if "name" not in header or "id" not in header:
        return names, ["%s:1: the text table has no columns id and name" % where]
    for number, line in enumerate(lines[1:], 2):
        if not line.strip() or line.startswith("#"):
            continue
        row = dict(zip(header, next(csv.reader([line]))))
        name = (row.get("name") or "").strip()
        if not name:
            continue
        at = "%s:%d" % (where, number)
        if not NAME.match(name):
            problems.append('%s: "%s" is not a constant\'s name' % (at, name))
            continue
        try:
            value = int(row["id"])
        except ValueError:
            problems.append('%s: the id "%s" is not a number' % (at, row["id"]))
            continue
        if name in names and names[name] != value:
            problems.append("%s: %s names %d and %d" % (at, name, names[name], value))
        elif value in ids and ids[value] != name:
            problems.append("%s: %d is named %s and %s" % (at, value, ids[value], name))
        else:
            names[name] = value
            ids[value] = name
    return names, problems


def table_ids(path):
    with open(path, encoding="utf-8", newline="") as f:
        return {int(r["id"]) for r in csv.DictReader(f) if (r.get("id") or "").strip().isdigit()}


def product_sources(root):
    for top in SOURCE_ROOTS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in ("tests", "testsupport"))
            for name in sorted(files):
                if name.endswith(SUFFIXES):
                    yield os.path.join(folder, name)


def code_of(line):
    """The line without its comment and its string literals."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//", 1)[0]


def check_source(path, where, names, ids):
    by_id = {v: n for n, v in names.items()}
    problems = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            code = code_of(line)
            at = "%s:%d" % (where, number)
            for m in CONSTANT.finditer(code):
                name, value = m.group(1), int(m.group(2))
                if name in names:
                    problems.append("%s: %s is the text table's name of %d; it is given %d here" %
                                    (at, name, names[name], value))
                elif "Text" in name and (value in ids or name.startswith("kText") and ID_LOW <= value <= ID_HIGH):
                    named = by_id.get(value)
                    problems.append("%s: %s = %d is a text id outside the text table's names%s" %
                                    (at, name, value, " (%s)" % named if named else ""))
            for m in CALL.finditer(code):
                value = int(m.group(2))
                named = by_id.get(value)
                problems.append("%s: %s(%d) types a text id as a number%s" %
                                (at, m.group(1), value, "; its name is %s" % named if named else ""))
    return problems


def check(root, table=TABLE):
    names, problems = read_table(os.path.join(root, table), table)
    ids = table_ids(os.path.join(root, table))
    for path in product_sources(root):
        problems += check_source(path, os.path.relpath(path, root), names, ids)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the checkout")
    problems = check(parser.parse_args().root)
    if problems:
        print("%d text ids not by the text table's names:" % len(problems))
        print("\n".join("  " + p for p in problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
