#!/usr/bin/env python3
"""Tests of check-format.py on a small checkout of its own (no git: every source but the build's)."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "check-format.py")
STYLE = os.path.join(HERE, "..", "..", ".clang-format")

FORMATTED = "int Twice(int x) { return 2 * x; }\n"
UNFORMATTED = "int  Twice( int x ){return 2*x;}\n"


class CheckFormat(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        shutil.copy(STYLE, os.path.join(self.root, ".clang-format"))

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def run_checker(self):
        done = subprocess.run([sys.executable, CHECKER, "--root", self.root], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT)
        return done.returncode, done.stdout.decode()

    def test_sources_pass_or_fail_by_their_format(self):
        rows = [
            # (files, exit code, names said)
            ({"a/Good.cpp": FORMATTED, "a/Good.h": FORMATTED}, 0, []),
            ({"a/Good.cpp": FORMATTED, "b/Bad.cpp": UNFORMATTED, "b/Bad.h": UNFORMATTED}, 1, ["b/Bad.cpp", "b/Bad.h"]),
            # Generated sources in the build folder and other files are not looked at.
            ({"a/Good.cpp": FORMATTED, "build/gen/Out.cpp": UNFORMATTED, "notes.txt": UNFORMATTED}, 0, []),
        ]
        for files, code, named in rows:
            shutil.rmtree(self.root)
            self.setUp()
            for name, text in files.items():
                self.write(name, text)
            got, said = self.run_checker()
            self.assertEqual(code, got, said)
            for name in named:
                self.assertIn("  " + name + "\n", said)
            if code == 1:
                looked_at = [n for n in files if n.endswith((".cpp", ".h")) and not n.startswith("build/")]
                self.assertIn("%d of %d C++ sources" % (len(named), len(looked_at)), said)

    def test_a_missing_formatter_is_said(self):
        done = subprocess.run([sys.executable, CHECKER, "--root", self.root, "--clang-format", "no-such-formatter"],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.assertEqual(2, done.returncode)
        self.assertIn("no clang-format found", done.stdout.decode())


if __name__ == "__main__":
    unittest.main()
