#!/usr/bin/env python3
"""Tests of check_cycles.py on small target graphs of its own."""
import importlib.util
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check_cycles", os.path.join(HERE, "check_cycles.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)


def graph(nodes, edges):
    """A graph in the form cmake --graphviz writes, legend included; nodes are (name, shape)."""
    ids = {name: "node%d" % i for i, (name, _) in enumerate(nodes)}
    lines = ['digraph "G" {', "subgraph clusterLegend {",
             '  legendNode0 [ label = "Executable", shape = egg ];',
             '  legendNode1 [ label = "Static Library", shape = octagon ];',
             "  legendNode0 -> legendNode1 [ style = solid ];", "}"]
    for name, shape in nodes:
        lines.append('    "%s" [ label = "%s", shape = %s ];' % (ids[name], name, shape))
    for a, b, style in edges:
        extra = " [ style = %s ]" % style if style else ""
        lines.append('    "%s" -> "%s"%s // %s -> %s' % (ids[a], ids[b], extra, a, b))
    lines.append("}")
    return "\n".join(lines) + "\n"


LIBS = [(n, "octagon") for n in ("A", "B", "C", "D", "E", "F")]


class Groups(unittest.TestCase):
    def test_groups_named(self):
        rows = [
            # (what, edges, groups found)
            ("a chain", [("A", "B", ""), ("B", "C", ""), ("A", "C", "dotted")], []),
            ("two libraries naming each other", [("A", "B", ""), ("B", "A", "")], [["A", "B"]]),
            ("a cycle through a private link", [("A", "B", ""), ("B", "C", "dashed"), ("C", "A", "dotted")],
             [["A", "B", "C"]]),
            ("two cycles joined one way", [("A", "B", ""), ("B", "A", ""), ("B", "C", ""), ("C", "D", ""),
                                           ("D", "C", "")], [["A", "B"], ["C", "D"]]),
            ("two cycles sharing a member", [("A", "B", ""), ("B", "A", ""), ("B", "C", ""), ("C", "B", ""),
                                             ("D", "E", "")], [["A", "B", "C"]]),
            ("a library naming itself", [("A", "A", ""), ("A", "B", "")], []),
        ]
        for what, edges, want in rows:
            with self.subTest(what):
                groups, failing = check.check(graph(LIBS, edges))
                self.assertEqual(groups, want)
                self.assertEqual(failing, want)

    def test_executables_close_no_cycle(self):
        # A test program links its library, and a target may depend on a program being built first;
        # neither is a link cycle among libraries.
        nodes = LIBS + [("A_tests", "egg"), ("gen", "box")]
        edges = [("A_tests", "A", ""), ("A", "gen", ""), ("gen", "A_tests", ""), ("A", "B", "")]
        self.assertEqual(check.check(graph(nodes, edges)), ([], []))

    def test_known_group_passes_only_while_it_stays_inside(self):
        known = [{"A", "B", "C"}]
        rows = [
            # (what, edges, failing groups)
            ("the listed group", [("A", "B", ""), ("B", "C", ""), ("C", "A", "")], []),
            ("part of it cut away", [("A", "B", ""), ("B", "A", "")], []),
            ("grown by one", [("A", "B", ""), ("B", "C", ""), ("C", "D", ""), ("D", "A", "")],
             [["A", "B", "C", "D"]]),
            ("a new group beside it", [("A", "B", ""), ("B", "A", ""), ("E", "F", ""), ("F", "E", "")], [["E", "F"]]),
        ]
        for what, edges, want in rows:
            with self.subTest(what):
                self.assertEqual(check.check(graph(LIBS, edges), known)[1], want)

    def test_command_line(self):
        import tempfile
        with tempfile.TemporaryDirectory() as tmp:
            dot, known = os.path.join(tmp, "g.dot"), os.path.join(tmp, "known.txt")
            with open(dot, "w") as f:
                f.write(graph(LIBS, [("A", "B", ""), ("B", "A", ""), ("C", "D", ""), ("D", "C", "")]))
            with open(known, "w") as f:
                f.write("# still to cut\nA B\n")
            self.assertEqual(check.main(["--dot", dot]), 1)
            self.assertEqual(check.main(["--dot", dot, "--known", known]), 1)
            with open(known, "a") as f:
                f.write("C D  # and this one\n")
            self.assertEqual(check.main(["--dot", dot, "--known", known]), 0)
            self.assertEqual(check.main(["--dot", os.path.join(tmp, "missing.dot")]), 2)

    def test_deep_chain_loops_back(self):
        # One cycle of a thousand libraries: found whole, and no recursion limit reached.
        names = ["L%d" % i for i in range(1000)]
        edges = [(a, b, "") for a, b in zip(names, names[1:] + names[:1])]
        groups, _ = check.check(graph([(n, "octagon") for n in names], edges))
        self.assertEqual(groups, [sorted(names)])


if __name__ == "__main__":
    unittest.main()
