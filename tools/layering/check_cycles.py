#!/usr/bin/env python3
"""Names every strongly connected group of more than one library target in CMake's target graph.

With --source, the tree is configured afresh in a scratch folder of its own (the build folder is left
alone) with `cmake --graphviz`; with --dot, a graph written before is read. Groups named in the
--known file are let through while they stay inside the group listed there, so a group that is still
being cut does not hide a new one; every other group fails the check.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The node shapes CMake gives library targets; executables and custom targets cannot be linked to.
LIBRARY_SHAPES = {"octagon", "doubleoctagon", "tripleoctagon", "pentagon", "hexagon", "septagon"}
NODE = re.compile(r'^\s*"(?P<id>[^"]+)"\s*\[\s*label\s*=\s*"(?P<label>[^"]*)"\s*,\s*shape\s*=\s*(?P<shape>\w+)')
EDGE = re.compile(r'^\s*"(?P<src>[^"]+)"\s*->\s*"(?P<dst>[^"]+)"')

GRAPHVIZ_OPTIONS = """set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
"""


def parse_dot(text):
    """Returns ({library name}, {name: {names it links}}) from a graph CMake wrote."""
    labels, shapes, edges = {}, {}, []
    for line in text.splitlines():
        node = NODE.match(line)
        if node:
            labels[node["id"]] = node["label"]
            shapes[node["id"]] = node["shape"]
            continue
        edge = EDGE.match(line)
        if edge:
            edges.append((edge["src"], edge["dst"]))
    libraries = {labels[n] for n, shape in shapes.items() if shape in LIBRARY_SHAPES and not n.startswith("legend")}
    links = {name: set() for name in libraries}
    for src, dst in edges:
        a, b = labels.get(src), labels.get(dst)
        if a in libraries and b in libraries:
            links[a].add(b)
    return libraries, links


def strong_groups(links):
    """The strongly connected groups of more than one node, each sorted, in name order (Tarjan,
    without recursion so that a deep graph cannot exhaust the stack)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = 0
    for root in sorted(links):
        if root in index:
            continue
        work = [(root, iter(sorted(links[root])))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(links.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return sorted(groups)


def read_known(path):
    """Each non-blank line not starting with '#' is one group: target names separated by blanks."""
    known = []
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                known.append(set(line.split()))
    return known


def check(text, known=()):
    """Returns (every group, the groups that fail)."""
    _, links = parse_dot(text)
    groups = strong_groups(links)
    failing = [g for g in groups if not any(set(g) <= k for k in known)]
    return groups, failing


def configure_graph(source, cmake):
    scratch = tempfile.mkdtemp(prefix="layering-")
    try:
        with open(os.path.join(scratch, "CMakeGraphVizOptions.cmake"), "w") as f:
            f.write(GRAPHVIZ_OPTIONS)
        dot = os.path.join(scratch, "targets.dot")
        run = subprocess.run([cmake, "-S", source, "-B", scratch, "-G", "Ninja", "--graphviz=" + dot],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, universal_newlines=True)
        if run.returncode != 0 or not os.path.exists(dot):
            sys.stderr.write(run.stdout)
            raise RuntimeError("the scratch configure of %s failed" % source)
        with open(dot) as f:
            return f.read()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    where = parser.add_mutually_exclusive_group(required=True)
    where.add_argument("--source", help="the source tree to configure in a scratch folder")
    where.add_argument("--dot", help="a target graph written by cmake --graphviz")
    parser.add_argument("--known", help="a file of groups still to cut, one a line")
    parser.add_argument("--cmake", default="cmake")
    args = parser.parse_args(argv)
    try:
        if args.dot:
            with open(args.dot) as f:
                text = f.read()
        else:
            text = configure_graph(os.path.abspath(args.source), args.cmake)
    except (OSError, RuntimeError) as e:
        print("check_cycles: %s" % e, file=sys.stderr)
        return 2
    known = read_known(args.known) if args.known else []
    libraries, _ = parse_dot(text)
    groups, failing = check(text, known)
    in_groups = sum(len(g) for g in groups)
    print("%d library targets, %d in %d cyclic groups" % (len(libraries), in_groups, len(groups)))
    for group in groups:
        mark = "FAIL" if group in failing else "known"
        print("  %s (%d): %s" % (mark, len(group), " ".join(group)))
    if failing:
        print("library targets that link each other in a cycle: %s" % "; ".join(" ".join(g) for g in failing))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
