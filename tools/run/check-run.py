#!/usr/bin/env python3
"""Checks a scripted run of the whole game against the fake game server (tools/run/run-game.sh).

  check-run.py whole --build BUILD --source SRC --work DIR --script FILE --requests FILE [--same-shots NAME...]
      Runs the script headless and unpaced on a fresh data root under DIR: the run must end with 0,
      every shot step's picture must be written and show more than one colour, the server must have
      received the requests' command numbers in their order (others may come between), no text the
      run asked for may be missing from the text table, no fetch or query may fail (a log line saying
      so), and a second run on the same data root must
      reach the same steps. The runs have a fixed seed: the timed round's report (421) must carry
      the same score in both, and the shots named by --same-shots must be the same pictures.
  check-run.py missing-control --build BUILD --source SRC --work DIR
      A script pressing a control that does not exist must end with 3 and name its step.
  check-run.py tour --build BUILD --source SRC --work DIR --script FILE [--parts NAME...] [--shots DIR]
      Runs each part of the tour (tools/run/tour.script) headless and unpaced on a fresh data root,
      the parts side by side: each run must end with 0 (a page that fails a check ends it with 3
      and a line naming the step, the page and the rule), every picture must show more than one
      colour, no text the run asked for may be missing, no fetch or query may fail, every player model a page reached told
      must be a state of the fake server's ledger, in order, the last one its last, no command
      may reach the server more than a few times within a second of game time, every command the
      program sent must have a reply on the fake server (rule answers), and every press the script
      marks with what it pays or gives ("pays CURRENCY AMOUNT", "gives CURRENCY AMOUNT" on the lines
      after it, read by this checker alone) must move the ledger by that much (rule price). The pictures go to
      --shots (default DIR/shots), one folder for all parts (each part writes its own, gathered at the end),
      each with the pages and texts it shows beside it, and must be readable: the readability check
      (tools/uilayouts/check_pages.py --pictures) finds no fault it does not list as known.
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "artkit"))
import pngdata  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sample_player  # noqa: E402

STEP_LINE = re.compile(r"^script: (\d+) (.*) \(frame \d+\)$", re.M)
COMMAND = re.compile(r"^connection \d+: command (\d+) ", re.M)
MISSING_TEXT = re.compile(r"text id -?\d+ is missing")
# A fetch or query of the program that failed or never went out ("update: query failed (10004)",
# "session: request 1 (command 0) cannot be framed ..."): with every peer running, none may.
FAILED_FETCH = re.compile(r"^.*\b(?:(?:query|fetch|download|transfer|request)\b.*\b(?:failed|refused)\b|"
                          r"request \d+ .*cannot be framed).*$", re.M | re.I)
ROUND_SCORE = re.compile(r"^connection \d+: command 421 .*, score (\d+)$", re.M)
RUN_SECONDS = 600
# The seed of the runs, as make run gives it.
RUN_SEED = "4242"


def fail(message):
    print("check-run: " + message, file=sys.stderr)
    sys.exit(1)


def run_command(args, work, tag, script, keep_data=False, shots=None):
    """The command and environment of a run-game.sh run."""
    env = dict(os.environ)
    env.update(RUN_DATA=os.path.join(work, "data"), RUN_LOG=os.path.join(work, tag + "-server.log"),
               KEEP_DATA="1" if keep_data else "0")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    command = [os.path.join(args.source, "tools", "run", "run-game.sh"), args.build, "--headless", "--no-fill",
               "--unpaced", "--seed", RUN_SEED, "--script", script, "--shots",
               shots or os.path.join(work, tag + "-shots")]
    return command, env


def run(args, work, tag, script, keep_data=False):
    """Runs run-game.sh; returns (exit code, program and server output)."""
    command, env = run_command(args, work, tag, script, keep_data)
    try:
        done = subprocess.run(command, cwd=args.source, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              timeout=RUN_SECONDS)
    except subprocess.TimeoutExpired:
        fail("the %s run did not end within %d s" % (tag, RUN_SECONDS))
    output = done.stdout.decode("utf-8", "replace")
    with open(os.path.join(work, tag + ".log"), "w") as log:
        log.write(output)
    return done.returncode, output


def png_colours(path):
    """The number of colours of an 8-bit RGB or RGBA PNG, counted up to two."""
    with open(path, "rb") as f:
        (width, height, depth, colour, interlace), raw = pngdata.header_and_rows(f.read())
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError("not an 8-bit RGB(A) picture")
    bpp = 4 if colour == 6 else 3
    stride = width * bpp
    previous = bytearray(stride)
    first = None
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                row[i] = (row[i] + a) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + b) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        if first is None:
            first = bytes(row[:3])
        for x in range(0, stride, bpp):
            if bytes(row[x:x + 3]) != first:
                return 2
        previous = row
    return 1


def is_subsequence(wanted, seen):
    it = iter(seen)
    return all(any(command == w for command in it) for w in wanted)


def read_requests(path):
    numbers = []
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                numbers.append(int(line))
    return numbers


def check_whole(args):
    work = args.work
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    code, output = run(args, work, "first", args.script)
    if code != 0:
        fail("the run ended with %d, not 0; its last lines:\n%s" % (code, "\n".join(output.splitlines()[-30:])))
    steps = STEP_LINE.findall(output)
    with open(args.script) as f:
        shots = [m.group(1) for m in re.finditer(r"^\s*shot\s+(\S+)", f.read(), re.M)]
    for name in args.same_shots:
        if name not in shots:
            fail("the script shoots no %s" % name)
    for name in shots:
        path = os.path.join(work, "first-shots", name + ".png")
        if not os.path.exists(path):
            fail("the shot %s was not written (%s)" % (name, path))
        try:
            colours = png_colours(path)
        except (ValueError, zlib.error, struct.error, TypeError) as error:
            fail("the shot %s does not read: %s" % (name, error))
        if colours < 2:
            fail("the shot %s shows one colour only" % name)
    received = [int(n) for n in COMMAND.findall(output)]
    wanted = read_requests(args.requests)
    if not is_subsequence(wanted, received):
        fail("the server did not receive %s in this order; it received %s" % (wanted, received))
    missing = sorted(set(MISSING_TEXT.findall(output)))
    if missing:
        fail("texts the run asked for are missing from the text table: " + "; ".join(missing))
    failed = FAILED_FETCH.findall(output)
    if failed:
        fail("the run's log holds a failed fetch or query: " + "; ".join(line.strip() for line in failed))
    code, again = run(args, work, "second", args.script, keep_data=True)
    if code != 0:
        fail("the second run on the same data root ended with %d; its last lines:\n%s"
             % (code, "\n".join(again.splitlines()[-30:])))
    if STEP_LINE.findall(again) != steps:
        fail("the second run reached other steps: %s, not %s" % (STEP_LINE.findall(again), steps))
    scores = ROUND_SCORE.findall(output)
    if not scores:
        fail("the server's record shows no timed round's report (421) with its score")
    if ROUND_SCORE.findall(again) != scores:
        fail("the second run's timed round reported the scores %s, not %s" % (ROUND_SCORE.findall(again), scores))
    for name in args.same_shots:
        first, second = (os.path.join(work, tag + "-shots", name + ".png") for tag in ("first", "second"))
        with open(first, "rb") as a, open(second, "rb") as b:
            if a.read() != b.read():
                fail("the shot %s of the second run is another picture (%s, %s)" % (name, first, second))
    print("check-run: %d steps, %d shots, %d requests in order; the second run reached the same steps, "
          "the timed round reported %s again and %d shots were the same pictures"
          % (len(steps), len(shots), len(wanted), ", ".join(scores), len(args.same_shots)))


def check_missing_control(args):
    work = args.work
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    script = os.path.join(work, "missing-control.script")
    with open(script, "w") as f:
        f.write("# A press of a control no page has.\nworld login 3000\n\npress btn_NoSuchControl 30\nshot never\n")
    code, output = run(args, work, "run", script)
    if code != 3:
        fail("the run ended with %d, not 3; its last lines:\n%s" % (code, "\n".join(output.splitlines()[-30:])))
    expected = "%s:4: press btn_NoSuchControl 30: no visible control of that name within 30 frames" % script
    if expected not in output.splitlines():
        fail("no line \"%s\" in the output:\n%s" % (expected, output))
    if os.path.exists(os.path.join(work, "run-shots", "never.png")):
        fail("the run went on past the failed step")
    print("check-run: the missing control ended the run with 3 and its step named")


# The tour's lines: a page reached, with the player model it told; a known failure; the ledger.
MODEL_LINE = re.compile(r"^tour: (.*?):(\d+): page (.*): model (.*)$", re.M)
KNOWN_LINE = re.compile(r"^tour: known failure: .*?:(\d+): ", re.M)
LEDGER_LINE = re.compile(r"^ledger: (.*)$", re.M)
RECEIVED = re.compile(r"^connection \d+: command (\d+) sequence \d+, \d+ bytes at (\d+) ms", re.M)
# A package the fake server has no reply for.
UNANSWERED = re.compile(r"^connection \d+: command (\d+) sequence \d+, \d+ bytes at (\d+) ms.* \(no reply\)$", re.M)
# The tour's own lines, read by this checker and left blank in the part the program runs: what the
# press before them pays or gives, and the known failures of the checker's own rules.
MONEY_LINE = re.compile(r"^\s*(pays|gives)\s+(gold|diamonds|hearts|score)\s+(\d+)(?:\s+(\S+))?\s*(?:#.*)?$")
CHECKER_RULES = ("price", "answers")
PRESS_LINE = re.compile(r"^\s*press\s+(\S+)")
STEP_FRAME = re.compile(r"^script: (\d+) (.*) \(frame (\d+)\)$", re.M)
PART = re.compile(r"^# part: (\S+)\s*$")
# A part played by another sample player (a folder of tools/fakeserver/sample) names him on a line of its own.
PLAYER = re.compile(r"^# player: (\S+)\s*$")
SAMPLE_FOLDER = os.path.join("tools", "fakeserver", "sample")
# A part with the messenger app beside it names its answers (local-peers.py), one a hand-off in turn.
MESSENGER = re.compile(r"^# messenger: (\S+)\s*$")
# A part with the chat app beside it names its answers (local-peers.py), one a share in turn.
CHAT_APP = re.compile(r"^# chat-app: (\S+)\s*$")
# A part whose game server holds one command's replies names it and the milliseconds (run-game.sh).
HOLD_REPLY = re.compile(r"^# hold: (\d+:\d+)\s*$")
# A part whose update server offers a package (local-peers.py) names how it is sent; the update it
# takes or refuses leaves the package's file in the data root's update folder, or nothing there. A
# new application offered in its place is had from the store: nothing of it comes to the data root.
UPDATE = re.compile(r"^# update: (package|corrupt|cut|application)\s*$")
UPDATE_FOLDER = os.path.join("Library", "Application Support")
UPDATE_FILE = os.path.join("Upgrade", "UpdateNote.txt")
UPDATE_PACKAGE = "update.pkg"
# No command may come more often than this within one second of game time (30 frames).
MOST_PER_SECOND = 5
FRAMES_PER_SECOND = 30


def tour_parts(path):
    """The part names of a tour script, in order."""
    with open(path) as f:
        return [m.group(1) for m in (PART.match(line) for line in f) if m]


def part_line(path, part, pattern):
    """What a line of the part's matching pattern names, or None."""
    current = None
    with open(path) as f:
        for line in f:
            m = PART.match(line)
            if m:
                current = m.group(1)
            m = pattern.match(line)
            if m and current == part:
                return m.group(1)
    return None


def part_player(path, part):
    """The sample player a part names ("# player: NAME"), or None for the sample player."""
    return part_line(path, part, PLAYER)


def part_script(path, part, out):
    """Writes the lines of a part and the lines before the first part; the other parts' lines are left
    blank, so that every line keeps its number. A part of another sample player, or of an update
    offered, starts from its own log-in: of the lines before the first part it keeps the known
    failures only."""
    kept, current = [], None
    own_start = part_player(path, part) is not None or part_line(path, part, UPDATE) is not None
    with open(path) as f:
        for line in f.read().split("\n"):
            m = PART.match(line)
            if m:
                current = m.group(1)
            if current is None:
                kept.append("" if (own_start and not line.startswith("known ")) or checker_line(line) else line)
            else:
                kept.append(line if current == part and not checker_line(line) else "")
    with open(out, "w") as f:
        f.write("\n".join(kept))


def checker_line(line):
    """A line of the tour that this checker reads and the program does not: a money mark, or a known
    failure of one of the checker's own rules."""
    words = line.split("#", 1)[0].split()
    return bool(MONEY_LINE.match(line)) or (len(words) >= 2 and words[0] == "known" and words[1] in CHECKER_RULES)


def known_entries(path, rule):
    """The known failures of a rule in a tour script: {page: why}."""
    known = {}
    with open(path) as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if len(words) >= 4 and words[0] == "known" and words[1] == rule:
                known[words[2]] = " ".join(words[3:])
    return known


def judged(problem, page, known, told):
    """The problem when its page is not a known failure of the rule, else None (and the known failure is
    told, when `told` is given)."""
    why = (known or {}).get(page.split()[0])
    if why is None:
        return problem
    if told is not None:
        told.append("tour: known failure: %s (known: %s)" % (problem, why))
    return None


def check_ledger(part, output, known=None, told=None):
    """Every player model told must be a ledger state, in the ledger's order; the last the last. A
    known failure on a page (its type) goes to told, and the part's ledger is not followed further."""
    ledger = []
    for state in LEDGER_LINE.findall(output):
        if not ledger or ledger[-1] != state:
            ledger.append(state)
    if not ledger:
        return "part %s: the fake server told no ledger" % part
    at = 0
    last = None
    for script, line, page, model in MODEL_LINE.findall(output):
        if not model:
            continue
        while at < len(ledger) and ledger[at] != model:
            at += 1
        if at == len(ledger):
            problem = ("part %s: %s:%s: page %s: rule ledger: the player holds %s, which the server's ledger (%s) "
                       "does not hold at that point" % (part, script, line, page, model, "; ".join(ledger)))
            return judged(problem, page, known, told)
        last = (script, line, page, model)
    if last is not None and last[3] != ledger[-1]:
        return ("part %s: %s:%s: page %s: rule ledger: the player holds %s at the end, the server's ledger %s"
                % (part, last[0], last[1], last[2], last[3], ledger[-1]))
    return None


def read_model(text):
    """"gold G diamonds D hearts H score S" as a dict."""
    words = text.split()
    return {words[i]: int(words[i + 1]) for i in range(0, len(words) - 1, 2)}


def money_marks(lines):
    """The presses marked with what they pay or give: [(press line, control, [(kind, currency, amount)],
    the line of the first press after the marks or None)], lines numbered from 1. A mark belongs to the
    nearest press above it, or, naming a control ("pays diamonds 50 btn_HaveSkill"), to the nearest
    press of that control above it, so that the presses a paid one leads through (an animation's taps)
    may come between it and its mark."""
    marks = []
    presses = []
    for number, line in enumerate(lines, 1):
        m = PRESS_LINE.match(line)
        if m:
            if marks and marks[-1][3] is None:
                marks[-1] = marks[-1][:3] + (number,)
            presses.append((number, m.group(1)))
            continue
        mark = MONEY_LINE.match(line)
        if not mark:
            continue
        control = mark.group(4)
        press = next((p for p in reversed(presses) if control is None or p[1] == control), None)
        if press is None:
            raise ValueError("line %d: \"%s\" follows no press%s" % (number, line.strip(),
                                                                    " of " + control if control else ""))
        if marks and marks[-1][0] == press[0]:
            marks[-1] = marks[-1][:3] + (None,)
        else:
            marks.append((press[0], press[1], [], None))
        marks[-1][2].append((mark.group(1), mark.group(2), int(mark.group(3))))
    return marks


def check_price(part, output, marks, known=None, told=None):
    """Every marked press moves the ledger by what it pays (taken) or gives (added), in each currency
    it names: judged between the ledger states the page's models before and after the press stand for
    (the last told above the press and the last told below it before the next press: by then the press
    has done all it does); a press before any page was told, the log-in's, from the ledger's opening
    state. The failures, each naming the step, the
    page, the control, what was shown and what the ledger did; a known failure of a page goes to told."""
    ledger = []
    for state in LEDGER_LINE.findall(output):
        if not ledger or ledger[-1] != state:
            ledger.append(state)
    models = [(script, int(line), page, model) for script, line, page, model in MODEL_LINE.findall(output) if model]
    # Each model's place in the ledger, searched in order as rule ledger does; None when not held.
    placed, at = [], 0
    for model in models:
        found = next((i for i in range(at, len(ledger)) if ledger[i] == model[3]), None)
        if found is not None:
            at = found
        placed.append(found)
    failures = []
    for line, control, moves, until in marks:
        before = max((i for i, m in enumerate(models) if m[1] < line), default=None)
        after = max((i for i, m in enumerate(models) if line < m[1] < (until or float("inf"))), default=None)
        ran = re.search(r"^script: %d press " % line, output, re.M) is not None
        if not ran or not ledger:
            continue  # the part did not reach the press
        if before is None:
            # A press before any page was told (the log-in's): judged from the ledger's opening state.
            script, page, model = (models[0][0] if models else "the script"), "none", ledger[0]
            start = 0
        else:
            script, _, page, model = models[before]
            start = placed[before]
        if after is None:
            failures.append("part %s: %s:%d: press %s: page %s: rule price: no page is told after the press and "
                            "before the next one, so what it moved cannot be judged" % (part, script, line, control, page))
            continue
        wanted = {}
        for kind, currency, amount in moves:
            wanted[currency] = wanted.get(currency, 0) + (amount if kind == "gives" else -amount)
        shown = ", ".join("%s %d %s" % (kind, amount, currency) for kind, currency, amount in moves)
        if start is None:
            continue  # the page's model is no ledger state: rule ledger tells it
        # The ledger's state the press led to: that of the first model below it the ledger held (else
        # the ledger's last), so that a page charging what the server never took fails here too.
        later = next((placed[i] for i in range(after, len(models)) if placed[i] is not None), len(ledger) - 1)
        was, now = read_model(ledger[start]), read_model(ledger[later])
        source = "the ledger"
        if placed[after] is None:
            page_moved = read_model(models[after][3])
            source = "the ledger (the page's model %s)" % ", ".join(
                "%s %+d" % (c, page_moved.get(c, 0) - read_model(model).get(c, 0)) for c in sorted(wanted))
        moved = {c: now.get(c, 0) - was.get(c, 0) for c in wanted}
        if moved == wanted:
            continue
        did = ", ".join("%s %+d" % (c, moved[c]) for c in sorted(moved)) if any(moved.values()) else "nothing"
        problem = ("part %s: %s:%d: press %s: page %s: rule price: the control shows %s; %s moved %s"
                   % (part, script, line, control, page, shown, source, did))
        if judged(problem, page, known, told):
            failures.append(problem)
    return failures


def nearest_step(received, steps, at):
    """The step the run stood at when the server saw a package at `at` ms: the server's wall clock
    spread over the run's frames (an unpaced run's frames come at their own pace)."""
    span = received[-1][1] - received[0][1]
    frames = steps[-1][2]
    frame = (at - received[0][1]) * frames / span if span > 0 and frames > 0 else 0
    return max((s for s in steps if s[2] <= frame), default=steps[0], key=lambda s: s[2])


def check_answers(part, output, known=None, told=None):
    """Every command the program sent has a reply on the fake server: a package it had none for fails,
    named with the step the run stood at and the page told last before it."""
    received = [(int(c), int(t)) for c, t in RECEIVED.findall(output)]
    steps = [(int(line), text, int(frame)) for line, text, frame in STEP_FRAME.findall(output)]
    models = [(int(line), page) for _, line, page, _ in MODEL_LINE.findall(output)]
    failures, named = [], set()
    for command, at in ((int(c), int(t)) for c, t in UNANSWERED.findall(output)):
        if command in named:
            continue
        named.add(command)
        if not steps or len(received) < 2:
            near, page = (0, "before the first step", 0), "none"
        else:
            near = nearest_step(received, steps, at)
            page = next((p for line, p in reversed(models) if line <= near[0]), "none")
        problem = ("part %s: near line %d (%s): page %s: rule answers: command %d has no reply on the fake server"
                   % (part, near[0], near[1], page, command))
        if judged(problem, page, known, told):
            failures.append(problem)
    return failures


def check_requests(part, output):
    """No command more than MOST_PER_SECOND times within a second of game time. The server tells its
    wall-clock times; an unpaced run's frames come at their own pace, measured over the run."""
    received = [(int(c), int(t)) for c, t in RECEIVED.findall(output)]
    steps = [(int(line), text, int(frame)) for line, text, frame in STEP_FRAME.findall(output)]
    if len(received) < 2 or not steps:
        return None
    span = received[-1][1] - received[0][1]
    frames = steps[-1][2]
    if span <= 0 or frames <= 0:
        return None
    # Milliseconds of the run per second of game time.
    window = FRAMES_PER_SECOND * span / frames
    by_command = {}
    for command, at in received:
        by_command.setdefault(command, []).append(at)
    for command, times in sorted(by_command.items()):
        first = 0
        for last in range(len(times)):
            while times[last] - times[first] > window:
                first += 1
            if last - first + 1 > MOST_PER_SECOND:
                frame = (times[last] - received[0][1]) * frames / span
                near = max((s for s in steps if s[2] <= frame), default=steps[0], key=lambda s: s[2])
                return ("part %s: near line %d (%s): rule requests: command %d reached the server %d times within "
                        "a second of game time" % (part, near[0], near[1], command, last - first + 1))
    return None


def check_lines(part, output):
    """A part's log lines that fail a rule: a missing text (rule texts) or a failed fetch or query (rule
    fetches), each named with the step before it."""
    failures = []
    lines = output.splitlines()
    for i, line in enumerate(lines):
        # A step's own line quotes the script (a box's text it reads), not what the program did.
        if line.startswith("script: "):
            continue
        if MISSING_TEXT.search(line) or FAILED_FETCH.search(line):
            rule = "texts" if MISSING_TEXT.search(line) else "fetches"
            step = next((l for l in reversed(lines[:i]) if l.startswith("script: ")), "before the first step")
            failures.append("part %s: rule %s: %s (after %s)" % (part, rule, line.strip(), step))
    return failures


def check_update(part, offer, data):
    """An update taken leaves its file in the update folder; one refused, or an application offered,
    leaves neither it nor the downloaded package. None when it holds (or the part had no update
    offered)."""
    if offer is None:
        return None
    folder = os.path.join(data, UPDATE_FOLDER)
    installed = os.path.exists(os.path.join(folder, UPDATE_FILE))
    left = os.path.exists(os.path.join(folder, UPDATE_PACKAGE))
    if offer == "package" and not installed:
        return "part %s: rule update: the package taken left no %s in the update folder" % (part, UPDATE_FILE)
    if offer != "package" and (installed or left):
        what = "the application offered" if offer == "application" else "the %s package refused" % offer
        return "part %s: rule update: %s left %s behind" % (part, what, UPDATE_FILE if installed else UPDATE_PACKAGE)
    if offer == "package" and left:
        return "part %s: rule update: the package taken stayed as %s" % (part, UPDATE_PACKAGE)
    return None


def check_tour(args):
    work = args.work
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    shots = os.path.abspath(args.shots) if args.shots else os.path.join(work, "shots")
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    parts = args.parts or tour_parts(args.script)
    if not parts:
        fail("the tour %s has no parts" % args.script)
    runs, marks = [], {}
    for part in parts:
        folder = os.path.join(work, part)
        os.makedirs(folder)
        script = os.path.join(folder, "tour-" + part + ".script")
        part_script(args.script, part, script)
        try:
            with open(args.script) as f:
                whole = f.read().split("\n")
            current, mine = None, []
            for line in whole:
                m = PART.match(line)
                if m:
                    current = m.group(1)
                mine.append(line if current is None or current == part else "")
            marks[part] = money_marks(mine)
        except ValueError as error:
            fail("the tour %s: %s" % (args.script, error))
        # Each part writes its own pictures: the steps before the first part are every part's, and
        # two programs writing one file at once leave it torn. They are gathered once all have ended.
        os.makedirs(os.path.join(folder, "shots"))
        command, env = run_command(args, folder, part, script, shots=os.path.join(folder, "shots"))
        player = part_player(args.script, part)
        if player is not None:
            sample = os.path.join(folder, "sample")
            error = sample_player.write_player(os.path.join(args.source, SAMPLE_FOLDER, player), sample)
            if error:
                fail("part %s: the sample player %s does not read: %s" % (part, player, error))
            env["SAMPLE_DIR"] = sample
        messenger = part_line(args.script, part, MESSENGER)
        if messenger is not None:
            env["MESSENGER"] = messenger
        for pattern, name in ((CHAT_APP, "CHAT_APP"), (HOLD_REPLY, "HOLD_REPLY")):
            value = part_line(args.script, part, pattern)
            if value is not None:
                env[name] = value
        update = part_line(args.script, part, UPDATE)
        if update is not None:
            env["UPDATE_OFFER"] = update
        log = open(os.path.join(folder, part + ".log"), "w+")
        runs.append((part, subprocess.Popen(command, cwd=args.source, env=env, stdout=log,
                                            stderr=subprocess.STDOUT), log))
    failures, outputs, known_told = [], {}, []
    for part, process, log in runs:
        try:
            code = process.wait(timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            code = None
        log.seek(0)
        # Its lines name the tour's script, not the part's copy of it.
        output = log.read().replace(os.path.join(work, part, "tour-" + part + ".script"), args.script)
        log.close()
        outputs[part] = output
        if code is None:
            failures.append("part %s did not end within %d s" % (part, RUN_SECONDS))
        elif code != 0:
            tail = [line for line in output.splitlines() if not line.startswith("connection ")][-12:]
            failures.append("part %s ended with %d; its last lines:\n%s" % (part, code, "\n".join(tail)))
    for part in parts:
        output = outputs[part]
        for problem in (check_ledger(part, output, known_entries(args.script, "ledger"), known_told),
                        check_requests(part, output)):
            if problem:
                failures.append(problem)
        failures.extend(check_lines(part, output))
        problem = check_update(part, part_line(args.script, part, UPDATE), os.path.join(work, part, "data"))
        if problem:
            failures.append(problem)
        failures.extend(check_answers(part, output, known_entries(args.script, "answers"), known_told))
        failures.extend(check_price(part, output, marks[part], known_entries(args.script, "price"), known_told))
    for part in parts:
        own = os.path.join(work, part, "shots")
        for name in sorted(os.listdir(own)) if os.path.isdir(own) else []:
            if not os.path.exists(os.path.join(shots, name)):
                shutil.copyfile(os.path.join(own, name), os.path.join(shots, name))
    pictures = sorted(name for name in os.listdir(shots) if name.endswith(".png"))
    for name in pictures:
        try:
            if png_colours(os.path.join(shots, name)) < 2:
                failures.append("the picture %s shows one colour only" % name)
        except (ValueError, zlib.error, struct.error, TypeError) as error:
            failures.append("the picture %s does not read: %s" % (name, error))
    # Every text the pictures show, measured on their pixels.
    layouts = os.path.join(args.source, "tools", "uilayouts")
    readable = subprocess.run([sys.executable, os.path.join(layouts, "check_pages.py"), os.path.join(layouts, "pages"),
                               "--pictures", shots, "--known", os.path.join(layouts, "known_faults.txt")],
                              capture_output=True, text=True)
    if readable.returncode != 0:
        failures.append("the pictures are not readable:\n" + readable.stderr.rstrip())
    if failures:
        fail("the tour failed:\n" + "\n".join(failures))
    print("check-run: " + (readable.stderr.splitlines() or ["the readability check said nothing"])[-1])
    with open(args.script) as f:
        known = [m.group(0) for m in re.finditer(r"^known .*$", f.read(), re.M)]
    if set(parts) != set(tour_parts(args.script)):
        # A known failure may belong to a part that did not run.
        known = []
    for line in known_told:
        print("check-run: " + line)
    told = "".join(outputs.values()) + "\n".join(known_told)
    for entry in known:
        words = entry.split()
        if not re.search(r"^tour: known failure: .* rule %s: .*\(known: %s\)$"
                         % (re.escape(words[1]), re.escape(" ".join(words[3:]))), told, re.M):
            print("check-run: the known failure \"%s\" did not happen: remove its entry once its fault is mended"
                  % entry)
    reached = sum(len(MODEL_LINE.findall(o)) for o in outputs.values())
    print("check-run: the tour's %d parts passed: %d pages reached and checked, %d known failures told, %d pictures "
          "in %s" % (len(parts), reached, sum(len(KNOWN_LINE.findall(o)) for o in outputs.values()) + len(known_told),
                     len(pictures), shots))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=["whole", "missing-control", "tour"])
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--script")
    parser.add_argument("--requests")
    parser.add_argument("--same-shots", nargs="*", default=[])
    parser.add_argument("--parts", nargs="*", default=[])
    parser.add_argument("--shots")
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.source = os.path.abspath(args.source)
    args.work = os.path.abspath(args.work)
    if args.check == "whole":
        if not args.script or not args.requests:
            parser.error("whole needs --script and --requests")
        check_whole(args)
    elif args.check == "tour":
        if not args.script:
            parser.error("tour needs --script")
        args.script = os.path.abspath(args.script)
        check_tour(args)
    else:
        check_missing_control(args)


if __name__ == "__main__":
    main()
