#!/usr/bin/env python3
"""Checks a scripted run of the whole game against the fake game server (tools/run/run-game.sh).

  check-run.py whole --build BUILD --source SRC --work DIR --script FILE --requests FILE [--same-shots NAME...]
      Runs the script headless and unpaced on a fresh data root under DIR: the run must end with 0,
      every shot step's picture must be written and show more than one colour, the server must have
      received the requests' command numbers in their order (others may come between), no text the
      run asked for may be missing from the text table, and a second run on the same data root must
      reach the same steps. The runs have a fixed seed: the timed round's report (421) must carry
      the same score in both, and the shots named by --same-shots must be the same pictures.
  check-run.py missing-control --build BUILD --source SRC --work DIR
      A script pressing a control that does not exist must end with 3 and name its step.
"""
import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib

STEP_LINE = re.compile(r"^script: (\d+) (.*) \(frame \d+\)$", re.M)
COMMAND = re.compile(r"^connection \d+: command (\d+) ", re.M)
MISSING_TEXT = re.compile(r"text id -?\d+ is missing")
ROUND_SCORE = re.compile(r"^connection \d+: command 421 .*, score (\d+)$", re.M)
RUN_SECONDS = 600
# The seed of the runs, as make run gives it.
RUN_SEED = "4242"


def fail(message):
    print("check-run: " + message, file=sys.stderr)
    sys.exit(1)


def run(args, work, tag, script, keep_data=False):
    """Runs run-game.sh; returns (exit code, program and server output)."""
    env = dict(os.environ)
    env.update(RUN_DATA=os.path.join(work, "data"), RUN_LOG=os.path.join(work, tag + "-server.log"),
               KEEP_DATA="1" if keep_data else "0")
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    command = [os.path.join(args.source, "tools", "run", "run-game.sh"), args.build, "--headless", "--no-fill", "--unpaced",
               "--seed", RUN_SEED, "--script", script, "--shots", os.path.join(work, tag + "-shots")]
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
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise ValueError("not an 8-bit RGB(A) picture")
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("check", choices=["whole", "missing-control"])
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--script")
    parser.add_argument("--requests")
    parser.add_argument("--same-shots", nargs="*", default=[])
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    args.source = os.path.abspath(args.source)
    args.work = os.path.abspath(args.work)
    if args.check == "whole":
        if not args.script or not args.requests:
            parser.error("whole needs --script and --requests")
        check_whole(args)
    else:
        check_missing_control(args)


if __name__ == "__main__":
    main()
