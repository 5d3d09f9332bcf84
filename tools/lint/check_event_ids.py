#!/usr/bin/env python3
"""Fails when an event id means two things on one bus.

Reads the catalogues of the event buses (the enums below) and checks that every value is given
once: within each list, and across the lists that share a bus. A row may take another list's
name as its value (`kEvtUiClickSound = GameEvent_UiClickSound`): that is one id with its value
in one place. The ids that the level's and the timed round's lists give different meanings on the
game bus are listed in TWO_MEANINGS; such an id must be in exactly those two lists.
"""
import argparse
import os
import re
import sys

# bus -> [(header, enum)]: the lists that share the bus's ids.
BUSES = {
    "entity (kind 10)": [
        ("client/talum/Event/Event.h", "EntityEventID"),
        ("client/game/Common/GameEvent.h", "GameEventID"),
        ("client/game/Game/Vey/Model/VeyEvents.h", "VeyEventId"),
        ("client/game/Game/Vey/View/VeyViewEvents.h", "VeyViewEventId"),
        ("client/game/Game/Vey/Actor/BattleFxEvents.h", "EventId"),
        ("client/game/Game/Puzzle/PuzzleGameManager.h", "PuzzleGameEvent"),
        ("client/game/Game/Puzzle/PuzzleNewBieSys.h", "PuzzleNewBieEvent"),
        ("client/game/Game/Puzzle/PuzzleVisual/AnimationItem.h", "AnimationItemEvent"),
        ("client/game/Game/Puzzle/FightBoss/PuzzleFightBossEvents.h", "EventId"),
    ],
    "HUD (kind 9)": [("client/game/Game/Vey/Model/VeyEvents.h", "VeyHudEventId")],
    "GUI": [("client/engine/src/ZoGUI/ZoGUIEvent.h", "ZoGUIEventID")],
}

# Ids the level's lists (Puzzle*) and the timed round's lists (Vey*, BattleFx) each give a meaning
# of their own; the two modes never run at once. id -> the two names.
TWO_MEANINGS = {
    23: {"kEvtStageStarted", "EVENT_PUZZLE_STAGE_READY"},
    36: {"kEvtTimedRoundSlideDone", "EVENT_PUZZLE_CELL_SELECTED"},
    38: {"kEvtItemMoveBackOver", "EVENT_PUZZLE_SWAP_FAILED"},
    43: {"kEvtPatchDropsOver", "EVENT_PUZZLE_SOUND_DROP_LAND"},
    68: {"kHintPointsReplace", "EVENT_PUZZLE_TIPS_EFFECT_SHOW"},
    69: {"kEvtTipsVisible", "EVENT_PUZZLE_TIPS_EFFECT_HIDE"},
    71: {"kEvtHintShow", "EVENT_PUZZLE_HAND_TIPS_SHOW"},
    72: {"kEvtHintHide", "EVENT_PUZZLE_HAND_TIPS_HIDE"},
}

ROW = re.compile(r"^\s*(\w+)\s*=\s*([^,/]+?)\s*,?\s*(?://.*)?$")
NUMBER = re.compile(r"^(0[xX][0-9a-fA-F]+|\d+)[uU]?$")


def enum_rows(text, enum):
    """(name, value text) of each row of `enum ... : type {` in text."""
    m = re.search(r"\benum\s+" + re.escape(enum) + r"\s*:\s*[\w:]+\s*\{(.*?)\};", text, re.S)
    if not m:
        return None
    rows = []
    for line in m.group(1).split("\n"):
        line = line.strip()
        if not line or line.startswith("//"):
            continue
        r = ROW.match(line)
        if r:
            rows.append((r.group(1), r.group(2)))
    return rows


def check(root, buses=BUSES, two_meanings=TWO_MEANINGS):
    problems = []
    for bus, lists in buses.items():
        literal = {}  # value -> [(list, name)] of rows written as numbers
        names = {}
        for header, enum in lists:
            with open(os.path.join(root, header), encoding="utf-8") as f:
                rows = enum_rows(f.read(), enum)
            where = "%s %s" % (header, enum)
            if rows is None:
                problems.append("%s: no enum %s" % (header, enum))
                continue
            seen = {}
            for name, value in rows:
                names[name] = value
                if NUMBER.match(value):
                    v = int(value, 0)
                    literal.setdefault(v, []).append((where, name))
                else:
                    v = value.split("::")[-1]
                if v in seen:
                    problems.append("%s: %s and %s are both %s" % (where, seen[v], name, value))
                seen[v] = name
        for name, value in names.items():
            ref = value.split("::")[-1]
            if not NUMBER.match(value) and ref not in names:
                problems.append("%s bus: %s = %s names no id of the bus" % (bus, name, value))
        for v, uses in sorted(literal.items()):
            if len({where for where, _ in uses}) < 2:
                continue  # within one list: said above
            said = {name for _, name in uses}
            if two_meanings.get(v) == said:
                continue
            problems.append("%s bus: id %d is written in %s" % (bus, v, ", ".join("%s (%s)" % u for u in uses)))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True, help="the checkout")
    problems = check(parser.parse_args().root)
    if problems:
        print("%d event ids given twice:" % len(problems))
        print("\n".join("  " + p for p in problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
