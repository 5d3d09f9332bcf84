#!/usr/bin/env python3
"""Makes the sample actor files of the timed round's attack layers, on the timed board's sample frames
(veygen.py, which must run first):

- Game/Action/PVP_blik_eff.zoAction gains the PvP direct attacks: the dye's flight, stay and end
  ("dark_fly1", "dark_fly2", "dark_fly3") and the lock's flight, stay, end and the rival's lock
  appearing on the player's board ("lock_ani1" to "lock_ani4").

The pet block's icon ("peticon.zoAction") and the life bar ("UI_icon_ingame.zoAction") the layers also
play come from battlegen.py.

Flights and stays loop over two key frames; arrivals and ends grow and fade once. Their layers do not
lead: the layers place and scale these actors themselves, which a leading layer would overwrite at every
update.
"""

import argparse
import os
import re

import veygen

DARK, LOCK, LOCK_BROKEN = veygen.DARK, veygen.LOCK, veygen.LOCK_BROKEN

PVP_ATTACKS = [("dark_fly1", DARK, True, False), ("dark_fly2", DARK, True, False), ("dark_fly3", DARK, False, True),
               ("lock_ani1", LOCK, True, False), ("lock_ani2", LOCK, True, False),
               ("lock_ani3", LOCK_BROKEN, False, True), ("lock_ani4", LOCK, False, True)]


def extended(path, actors):
    """The actor file at path with actors appended after its own, numbered on; actors already in it
    (by name) are left out, so a second run changes nothing."""
    with open(path, encoding="utf-8") as f:
        body, count = actors_of_text(f.read())
    names = set(re.findall(r'<Actor ID="\d+" Name="([^"]+)"', body))
    extra, _ = actors_of_text(actor_file([a for a in actors if a[0] not in names]))
    extra = re.sub(r'<Actor ID="(\d+)"', lambda m: f'<Actor ID="{int(m.group(1)) + count}"', extra)
    return ('<?xml version="1.0" encoding="UTF-8" standalone="" ?>\n<ActorList>' + body.rstrip("\n") + extra
            + "</ActorList>\n")


def actor_file(actors):
    """veygen's actor file of the actors, with layers that do not lead."""
    return veygen.actor_file(actors).replace('Lead="True"', 'Lead="False"')


def actors_of_text(text):
    """The actor elements of an actor file's text, and their count."""
    body = text[text.index("<ActorList>") + len("<ActorList>"):text.index("</ActorList>")]
    return body, len(re.findall(r"<Actor ID=", body))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    root = args.resources
    blik = os.path.join(root, "Game", "Action", "PVP_blik_eff.zoAction")
    veygen.write_text(blik, extended(blik, PVP_ATTACKS))


if __name__ == "__main__":
    main()
