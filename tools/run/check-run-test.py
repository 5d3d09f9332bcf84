#!/usr/bin/env python3
"""The checks of check-run.py on made-up runs: the program's output and the server's record are
written here, the pictures by the project's icon maker (tools/imopenicons), and check-run.py's own
checks judge them."""
import contextlib
import importlib.util
import io
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def load(name, path):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


check_run = load("check_run", os.path.join(HERE, "check-run.py"))
sample_player = load("sample_player", os.path.join(HERE, "sample_player.py"))
icons = load("imopenicons", os.path.join(HERE, "..", "imopenicons", "imopenicons.py"))


def picture(path, colours):
    """A 32 x 16 RGBA picture of one colour, or of halves in two."""
    with open(path, "wb") as f:
        f.write(icons.png(32, 16, lambda ctx: stripes(ctx, colours)))


def stripes(ctx, colours):
    """Paints the colours side by side across the 32 columns."""
    width = 32 // len(colours)
    for i, (r, g, b) in enumerate(colours):
        ctx.set_source_rgb(r / 255, g / 255, b / 255)
        ctx.rectangle(i * width, 0, width, 16)
        ctx.fill()


def record(commands, step=100):
    """Server record lines for the commands, step ms apart."""
    return "".join("connection 1: command %d sequence %d, 40 bytes at %d ms\n" % (c, i, i * step)
                   for i, c in enumerate(commands))


class WholeRun(unittest.TestCase):
    """check_whole on a run whose output is made up: the run itself is replaced."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.work = os.path.join(self.folder.name, "work")
        self.script = os.path.join(self.folder.name, "run.script")
        with open(self.script, "w") as f:
            f.write("wait 1\nshot 01-a\n")
        self.requests = os.path.join(self.folder.name, "run.requests")
        with open(self.requests, "w") as f:
            f.write("# in this order\n100\n481\n421\n")
        self.colours = [(50, 100, 150), (230, 200, 25)]
        self.received = [100, 1, 481, 421]
        self.log = ""

    def tearDown(self):
        self.folder.cleanup()

    def fake_run(self, args, work, tag, script, keep_data=False):
        os.makedirs(os.path.join(work, tag + "-shots"), exist_ok=True)
        picture(os.path.join(work, tag + "-shots", "01-a.png"), self.colours)
        steps = "script: 1 wait 1 (frame 1)\nscript: 2 shot 01-a (frame 1)\n"
        lines = "".join("connection 1: command %d sequence %d, 40 bytes at 0 ms%s\n"
                        % (c, i, ", score 1234" if c == 421 else "") for i, c in enumerate(self.received))
        return 0, steps + self.log + lines

    def check(self):
        """The failure check_whole names, or None when it passes."""
        args = type("Args", (), dict(work=self.work, script=self.script, requests=self.requests, same_shots=[]))
        real = check_run.run
        check_run.run = self.fake_run
        told = io.StringIO()
        try:
            with contextlib.redirect_stderr(told), contextlib.redirect_stdout(io.StringIO()):
                check_run.check_whole(args)
        except SystemExit:
            return told.getvalue()
        finally:
            check_run.run = real
        return None

    def test_requests_in_order_with_others_between_pass(self):
        self.assertIsNone(self.check())

    def test_requests_out_of_order_fail(self):
        self.received = [100, 421, 481]
        self.assertIn("did not receive [100, 481, 421] in this order", self.check())

    def test_a_missing_request_fails(self):
        self.received = [100, 481]
        self.assertIn("in this order", self.check())

    def test_a_one_colour_picture_fails(self):
        self.colours = [(50, 100, 150)]
        self.assertIn("the shot 01-a shows one colour only", self.check())

    def test_a_failed_fetch_or_query_in_the_log_fails(self):
        rows = [
            ("update: query failed (10004)\n", "update: query failed (10004)"),
            ("session: request 1 (command 0) cannot be framed (-1, 32768 bytes)\n", "cannot be framed"),
            ("avatar: fetch of http://127.0.0.1:9/h.png failed: transfer failed\n", "fetch of"),
            ("update peer: query from version 1.0.0.0 answered: no update\nSend stat request success\n", None),
        ]
        for log, failure in rows:
            self.log = log
            if failure is None:
                self.assertIsNone(self.check(), log)
            else:
                self.assertIn("holds a failed fetch or query: ", self.check() or "", log)
                self.assertIn(failure, self.check(), log)


class TourChecks(unittest.TestCase):
    MODEL = "tour: tour.script:%d: page 6 (MainWindow): model gold %d diamonds 120 hearts 5 score 30\n"
    LEDGER = "ledger: gold %d diamonds 120 hearts 5 score 30\n"

    def test_the_models_follow_the_ledger(self):
        rows = [
            # (model golds told, ledger golds, the failure's words or None)
            ([5000, 5000, 4000], [5000, 4000], None),
            ([5000], [5000, 4000, 5000], None),  # the model need not see every state
            ([5000, 4500], [5000, 4000], "holds gold 4500"),
            ([4000, 5000], [5000, 4000], "holds gold 5000"),  # out of the ledger's order
            ([5000], [5000, 4000], "at the end"),
        ]
        for models, ledger, failure in rows:
            output = ("".join(self.LEDGER % g for g in ledger) +
                      "".join(self.MODEL % (10 + i, g) for i, g in enumerate(models)))
            problem = check_run.check_ledger("lobby", output)
            if failure is None:
                self.assertIsNone(problem, (models, ledger))
            else:
                self.assertIn(failure, problem or "", (models, ledger))
                self.assertIn("rule ledger", problem)

    def test_a_command_flood_is_named_with_the_step_near_it(self):
        # 300 frames over 3000 ms: a second of game time is 300 ms.
        steps = "script: 4 front 6 (frame 0)\nscript: 9 front 174 (frame 150)\nscript: 12 back 6 (frame 300)\n"
        spread = record([1250, 703] * 8, step=190)
        self.assertIsNone(check_run.check_requests("lobby", steps + spread))
        # Six activity lists within 200 ms, between a first and a last package 3000 ms apart.
        flood = record([100])
        flood += "".join("connection 1: command 1250 sequence %d, 40 bytes at %d ms\n" % (i, 1600 + 40 * i)
                         for i in range(6))
        flood += "connection 1: command 1 sequence 99, 40 bytes at 3000 ms\n"
        problem = check_run.check_requests("lobby", steps + flood)
        self.assertIn("rule requests: command 1250 reached the server 6 times", problem or "")
        self.assertIn("near line 9", problem)

    def test_a_failed_query_or_a_missing_text_is_named_with_the_step_before_it(self):
        output = ("update: query failed (10004)\nscript: 4 front 6 (frame 0)\n"
                  "script: 5 reads box lab_PopQu The download failed. Try again? (frame 3)\n"
                  "update peer: query from version 1.0.0.0 answered: no update\n"
                  "text id 200099 is missing\n")
        self.assertEqual(["part lobby: rule fetches: update: query failed (10004) (after before the first step)",
                          "part lobby: rule texts: text id 200099 is missing (after script: 5 reads box lab_PopQu The "
                          "download failed. Try again? (frame 3))"],
                         check_run.check_lines("lobby", output))

    def test_a_marked_press_moves_the_ledger_by_what_it_shows(self):
        def model(line, gold, diamonds=120):
            return ("tour: tour.script:%d: page 52 (PetDetail): model gold %d diamonds %d hearts 5 score 30\n"
                    % (line, gold, diamonds))

        def ledger(gold, diamonds=120):
            return "ledger: gold %d diamonds %d hearts 5 score 30\n" % (gold, diamonds)

        rows = [
            # (the press's marks, ledger states, models before and after, the failure's words or None)
            ("a paid press that moves the ledger right", [("pays", "gold", 120)], [5000, 4880],
             [5000, 4880], None),
            ("one that moves it wrong", [("pays", "gold", 120)], [5000, 4700], [5000, 4700],
             "the control shows pays 120 gold; the ledger moved gold -300"),
            ("one that does not move it", [("pays", "gold", 120)], [5000], [5000, 5000],
             "the ledger moved nothing"),
            ("a give that gives", [("gives", "gold", 50)], [5000, 5050], [5000, 5050], None),
            ("a give that takes", [("gives", "gold", 50)], [5000, 4950], [5000, 4950], "moved gold -50"),
            ("a page that charges what the ledger never took", [("pays", "gold", 120)], [5000], [5000, 4880],
             "the ledger (the page's model gold -120) moved nothing"),
        ]
        for what, moves, states, models, failure in rows:
            output = ("".join(ledger(g) for g in states) + model(10, models[0]) +
                      "script: 12 press btn_SinglelevelUP (frame 9)\n" + model(14, models[1]))
            problems = check_run.check_price("lobby", output, [(12, "btn_SinglelevelUP", moves, None)])
            if failure is None:
                self.assertEqual([], problems, what)
            else:
                self.assertEqual(1, len(problems), what)
                self.assertIn("tour.script:12: press btn_SinglelevelUP: page 52 (PetDetail): rule price: ",
                              problems[0], what)
                self.assertIn(failure, problems[0], what)
        # The log-in's press, before any page is told, is judged from the ledger's opening state.
        output = (ledger(5000) + ledger(5030) + "script: 3 press pan_Press (frame 9)\n" + model(5, 5030))
        self.assertEqual([], check_run.check_price("lobby", output, [(3, "pan_Press", [("gives", "gold", 30)], None)]))
        problems = check_run.check_price("lobby", output, [(3, "pan_Press", [("gives", "gold", 20)], None)])
        self.assertEqual(1, len(problems))
        self.assertIn("tour.script:3: press pan_Press: page none: rule price: the control shows gives 20 gold; "
                      "the ledger moved gold +30", problems[0])
        # A press that ran with no page told after it cannot be judged: it fails.
        output = ledger(5000) + model(10, 5000) + "script: 12 press btn_SinglelevelUP (frame 9)\n"
        problems = check_run.check_price("lobby", output, [(12, "btn_SinglelevelUP", [("pays", "gold", 1)], None)])
        self.assertIn("no page is told after the press", problems[0])
        # Two currencies of one press, and a press of a known failure told, not failed.
        output = (ledger(5000) + ledger(4700, 114) + model(10, 5000) + "script: 12 press btn_start (frame 9)\n" +
                  model(14, 4700, 114))
        both = [(12, "btn_start", [("pays", "gold", 300), ("pays", "diamonds", 6)], None)]
        self.assertEqual([], check_run.check_price("play", output, both))
        told = []
        wrong = [(12, "btn_start", [("pays", "gold", 200)], None)]
        self.assertEqual([], check_run.check_price("play", output, wrong, {"52": "why"}, told))
        self.assertIn("(known: why)", told[0])

    def test_the_marks_belong_to_the_press_above_them(self):
        lines = ["front 52", "press btn_Buy", "pays gold 100", "gives hearts 1", "front 52", "press btn_Back"]
        self.assertEqual([(2, "btn_Buy", [("pays", "gold", 100), ("gives", "hearts", 1)], 6)],
                         check_run.money_marks(lines))
        # The press's effect is judged by the last page told before the next press.
        output = ("ledger: gold 5000 diamonds 120 hearts 5 score 30\nledger: gold 4900 diamonds 120 hearts 6 score 30\n"
                  "script: 2 press btn_Buy (frame 9)\n" +
                  "".join("tour: tour.script:%d: page box: model gold %d diamonds 120 hearts %d score 30\n" % row
                          for row in [(1, 5000, 5), (3, 5000, 5), (5, 4900, 6)]))
        self.assertEqual([], check_run.check_price("lobby", output, check_run.money_marks(lines)))
        with self.assertRaises(ValueError):
            check_run.money_marks(["pays gold 1"])
        # A mark naming its control belongs to that press; its window runs to the press after the mark.
        lines = ["press btn_HaveSkill", "press lab_AniTouch", "press btn_Comfirm", "front 53",
                 "pays diamonds 50 btn_HaveSkill", "press btn_Back"]
        self.assertEqual([(1, "btn_HaveSkill", [("pays", "diamonds", 50)], 6)], check_run.money_marks(lines))

    def test_a_command_without_a_reply_is_named_with_its_page(self):
        steps = "script: 4 front 6 (frame 0)\nscript: 9 press btn_Buy (frame 150)\nscript: 12 back 6 (frame 300)\n"
        models = "tour: tour.script:4: page 167 (PuzzleGame): model gold 1 diamonds 2 hearts 3 score 4\n"
        record_lines = ("connection 1: command 100 sequence 1, 40 bytes at 0 ms\n"
                        "connection 1: command 683 sequence 2, 40 bytes at 1600 ms (no reply)\n"
                        "connection 1: command 683 sequence 3, 40 bytes at 1700 ms (no reply)\n"
                        "connection 1: command 1 sequence 4, 40 bytes at 3000 ms\n")
        problems = check_run.check_answers("play", steps + models + record_lines)
        self.assertEqual(["part play: near line 9 (press btn_Buy): page 167 (PuzzleGame): rule answers: command 683 "
                          "has no reply on the fake server"], problems)
        self.assertEqual([], check_run.check_answers("play", steps + models + record_lines.replace(" (no reply)", "")))

    def test_a_part_keeps_its_line_numbers(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "tour.script")
            with open(source, "w") as f:
                f.write("known texts 6 why\nknown price 52 why\nwait 1\n# part: a\nwait 2\n# part: b\n"
                        "press btn_Buy\npays gold 5\n")
            out = os.path.join(folder, "b.script")
            check_run.part_script(source, "b", out)
            # The checker's own lines are left blank for the program.
            with open(out) as f:
                self.assertEqual(["known texts 6 why", "", "wait 1", "", "", "# part: b", "press btn_Buy", "", ""],
                                 f.read().split("\n"))
            self.assertEqual(["a", "b"], check_run.tour_parts(source))

    def test_a_part_of_another_player_starts_from_his_own_log_in(self):
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "tour.script")
            with open(source, "w") as f:
                f.write("known texts 6 why\nwait 1\n# part: a\nwait 2\n# part: b\n# player: newplayer\n"
                        "# messenger: refuse,grant=P1\nwait 3\n")
            out = os.path.join(folder, "b.script")
            check_run.part_script(source, "b", out)
            with open(out) as f:
                self.assertEqual(["known texts 6 why", "", "", "", "# part: b", "# player: newplayer",
                                  "# messenger: refuse,grant=P1", "wait 3", ""], f.read().split("\n"))
            self.assertEqual("newplayer", check_run.part_player(source, "b"))
            self.assertIsNone(check_run.part_player(source, "a"))
            self.assertEqual("refuse,grant=P1", check_run.part_line(source, "b", check_run.MESSENGER))
            self.assertIsNone(check_run.part_line(source, "a", check_run.MESSENGER))


class UpdateLeftovers(unittest.TestCase):
    def test_an_update_taken_is_installed_and_one_refused_leaves_nothing(self):
        rows = [
            # (offer, files in the data root's update folder, the failure's words or None)
            ("package", ["Upgrade/UpdateNote.txt"], None),
            ("package", [], "left no Upgrade/UpdateNote.txt"),
            ("package", ["Upgrade/UpdateNote.txt", "update.pkg"], "stayed as update.pkg"),
            ("corrupt", [], None),
            ("cut", ["update.pkg"], "left update.pkg behind"),
            ("corrupt", ["Upgrade/UpdateNote.txt"], "left Upgrade/UpdateNote.txt behind"),
            ("application", [], None),
            ("application", ["update.pkg"], "the application offered left update.pkg behind"),
            (None, ["update.pkg"], None),
        ]
        for offer, files, failure in rows:
            with tempfile.TemporaryDirectory() as data:
                for name in files:
                    path = os.path.join(data, "Library", "Application Support", name)
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    open(path, "w").close()
                problem = check_run.check_update("update", offer, data)
                if failure is None:
                    self.assertIsNone(problem, (offer, files))
                else:
                    self.assertIn(failure, problem or "", (offer, files))


class SamplePlayer(unittest.TestCase):
    """Another sample player's files read over the sample's."""

    def test_his_files_read_over_the_sample_object_by_object(self):
        with tempfile.TemporaryDirectory() as folder:
            base = os.path.join(folder, "sample")
            player = os.path.join(base, "other")
            os.makedirs(player)
            files = {
                os.path.join(base, "player.json"):
                    {"name": "Sample", "level": 12, "prompts": {"signInDay": 0, "returning": 0}, "stock": [3, 2]},
                os.path.join(base, "levelworld.json"): {"stageFolder": "../stages", "reachedMaps": 3},
                os.path.join(base, "mail.json"): {"mails": [{"id": 1}]},
                os.path.join(player, "player.json"): {"level": 1, "prompts": {"returning": 7}, "stock": [0]},
                os.path.join(player, "notices.json"): {"notices": []},
            }
            for path, data in files.items():
                with open(path, "w") as f:
                    json.dump(data, f)
            out = os.path.join(folder, "out")
            self.assertIsNone(sample_player.write_player(player, out))

            def read(name):
                with open(os.path.join(out, name)) as f:
                    return json.load(f)

            self.assertEqual({"name": "Sample", "level": 1, "prompts": {"signInDay": 0, "returning": 7}, "stock": [0]},
                             read("player.json"))
            self.assertEqual({"mails": [{"id": 1}]}, read("mail.json"))
            self.assertEqual({"notices": []}, read("notices.json"))
            # The stage folder, named relative to the sample, reads from anywhere.
            self.assertEqual(os.path.join(folder, "stages"), read("levelworld.json")["stageFolder"])
            with open(os.path.join(player, "player.json"), "w") as f:
                f.write("{\"level\": ")
            self.assertIn(os.path.join(player, "player.json"), sample_player.write_player(player, out) or "")


if __name__ == "__main__":
    unittest.main(verbosity=1)
