#!/usr/bin/env python3
"""Tests of check_event_ids.py on small catalogues of its own."""
import importlib.util
import os
import shutil
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check_event_ids", os.path.join(HERE, "check_event_ids.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

BUS = {"game": [("Game.h", "GameEventID"), ("Board.h", "BoardEventId")]}
TWO = {36: {"GameEvent_Selected", "kEvtSlideDone"}}


class CheckIds(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.root)

    def problems(self, game, board):
        for name, enum, rows in (("Game.h", "GameEventID", game), ("Board.h", "BoardEventId", board)):
            with open(os.path.join(self.root, name), "w") as f:
                f.write("enum %s : std::int32_t {\n%s};\n" % (enum, "".join("    %s,\n" % r for r in rows)))
        return check.check(self.root, BUS, TWO)

    def test_catalogues_pass_or_fail(self):
        rows = [
            # (what, game rows, board rows, problems said)
            ("every id once", ["GameEvent_A = 137", "// a comment", "GameEvent_B = 0x8A"], ["kEvtC = 20"], 0),
            ("one id twice in a list", ["GameEvent_A = 137", "GameEvent_B = 137  // the name icon"], [], 1),
            ("one id written in two lists", ["GameEvent_A = 123"], ["kEvtPlay = 123"], 1),
            ("a row naming the other list's id", ["GameEvent_A = 123"], ["kEvtPlay = GameEvent_A"], 0),
            ("two rows naming one id", ["GameEvent_A = 123"], ["kEvtPlay = GameEvent_A", "kEvtSound = GameEvent_A"], 1),
            ("a row naming no id of the bus", ["GameEvent_A = 123"], ["kEvtPlay = GameEvent_Gone"], 1),
            ("an id with two meanings listed", ["GameEvent_Selected = 36"], ["kEvtSlideDone = 36"], 0),
            ("a listed id under another name", ["GameEvent_Picked = 36"], ["kEvtSlideDone = 36"], 1),
        ]
        for what, game, board, count in rows:
            with self.subTest(what):
                self.assertEqual(len(self.problems(game, board)), count, self.problems(game, board))

    def test_missing_catalogue_is_said(self):
        with open(os.path.join(self.root, "Game.h"), "w") as f:
            f.write("enum GameEventID : std::int32_t {\n    GameEvent_A = 1,\n};\n")
        with open(os.path.join(self.root, "Board.h"), "w") as f:
            f.write("// the list moved\n")
        self.assertEqual(check.check(self.root, BUS, TWO), ["Board.h: no enum BoardEventId"])


if __name__ == "__main__":
    unittest.main()
