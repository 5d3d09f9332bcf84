#!/usr/bin/env python3
"""Tests of check_text_ids.py on a small text table and sources of its own."""
import importlib.util
import os
import shutil
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check_text_ids", os.path.join(HERE, "check_text_ids.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

TABLE = """id,selector,text,name
100025,0,Loading...,kTextLoading
100041,0,The network is not answering.,kTextNetworkError
100013,0,"Something went wrong, sorry."
"""


class CheckTextIds(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.table = self.write("table.csv", TABLE)

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        return name

    def problems(self, source, where="client/game/Page.cpp"):
        self.write(where, source)
        return check.check(self.root, self.table)

    def test_sources_pass_or_fail(self):
        rows = [
            # (what, source, the problem's start or None when it passes)
            ("a text call by name", "auto t = UIText(kTextLoading);\n", None),
            ("a number in a text call", "\nauto t = UIText(100025);\n", "client/game/Page.cpp:2: UIText(100025)"),
            ("a number in a member's text call", "x = texts->GetTranslation(100041);\n",
             "client/game/Page.cpp:1: GetTranslation(100041)"),
            ("a number in a qualified text call", "x = GameNetHandlerUtil::Text(100013, y);\n",
             "client/game/Page.cpp:1: Text(100013)"),
            ("a number in a comment", "// UIText(100025) would be wrong\n", None),
            ("a number in a string", 'Log("UIText(100025)");\n', None),
            ("a call that takes no text id", "auto t = ShowBox(100025);\n", None),
            ("a table name given its number again", "constexpr int kTextLoading = 100025;\n",
             "client/game/Page.cpp:1: kTextLoading is the text table's name of 100025"),
            ("a table name given another number", "static constexpr std::int32_t kTextNetworkError = 530002;\n",
             "client/game/Page.cpp:1: kTextNetworkError is the text table's name of 100041"),
            ("a text constant of a table id", "constexpr int kTextGeneral = 100013;\n",
             "client/game/Page.cpp:1: kTextGeneral = 100013 is a text id"),
            ("a list of text ids", "constexpr int kTextRewards[] = {100013, 100025};\n",
             "client/game/Page.cpp:1: kTextRewards = 100013 is a text id"),
            ("a text id the table lacks", "constexpr int kTextKicked = 100018;\n",
             "client/game/Page.cpp:1: kTextKicked = 100018 is a text id"),
            ("a text-sized number that is no text id", "constexpr int kTextLimit = 1536;\n", None),
            ("a constant of a table id not named as a text", "constexpr int kActivityId = 100013;\n", None),
        ]
        for what, source, said in rows:
            with self.subTest(what):
                problems = self.problems(source)
                if said is None:
                    self.assertEqual([], problems)
                else:
                    self.assertEqual(1, len(problems), problems)
                    self.assertTrue(problems[0].startswith(said), problems[0])

    def test_tests_may_type_numbers(self):
        self.assertEqual([], self.problems("EXPECT_EQ(\"x\", UIText(100025));\n", "client/game/tests/PageTest.cpp"))

    def test_table_names_pass_or_fail(self):
        rows = [
            ("a name on a second row of its id", "100025,0,Loading again,kTextLoading\n", None),
            ("a name given two ids", "100099,0,Other,kTextLoading\n", "table.csv:5: kTextLoading names 100025 and 100099"),
            ("an id given two names", "100025,0,Loading,kTextWait\n", "table.csv:5: 100025 is named kTextLoading and kTextWait"),
            ("a name that is no constant's", "100099,0,Other,textOther\n", 'table.csv:5: "textOther"'),
        ]
        for what, row, said in rows:
            with self.subTest(what):
                self.write("table.csv", TABLE + row)
                problems = check.check(self.root, self.table)
                if said is None:
                    self.assertEqual([], problems)
                else:
                    self.assertEqual(1, len(problems), problems)
                    self.assertTrue(problems[0].startswith(said), problems[0])


if __name__ == "__main__":
    unittest.main()
