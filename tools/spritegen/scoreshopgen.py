#!/usr/bin/env python3
"""Makes the score shop's reveal animations, over the pages' numbered tiles and the pet menus' art.

Writes under the resources folder:
- UI/Action/Menu/ScoreShop.zoAction: the prize reveals, each played once so that its end is heard:
  "product_birth" (0): a glow ring with a product tile of NumberTiles.zoSprite in layer 1, which the
  page freezes on the tile its picture shows; "pet_birth" (1): the same with a pet of PET01.zoSprite
  in layer 1, which the pet system sets; "prize_glow" (2): the one-draw prize's glow ring.
"""

import argparse
import os

from petmenugen import PET_GUID, layered_actor, pet_frames
from puzzlegen import write_text

# Guids of the files, as listed in the resource meta.
TILES_GUID = 2051
ACTIONS_GUID = 3960

RING = [(0, 0.6, 1.0), (3, 1.4, 0.8), (6, 1.8, 0.0)]
PRIZE = [(0, 0.4, 0.0), (3, 1.0, 1.0), (6, 1.0, 1.0)]


def actions():
    glow = len(pet_frames()) - 1
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>']
    lines += layered_actor(0, "product_birth", False, [(PET_GUID, glow, RING), (TILES_GUID, 0, PRIZE)])
    lines += layered_actor(1, "pet_birth", False, [(PET_GUID, glow, RING), (PET_GUID, 0, PRIZE)])
    lines += layered_actor(2, "prize_glow", False, [(PET_GUID, glow, RING)])
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    folder = os.path.join(args.resources, "UI", "Action", "Menu")
    os.makedirs(folder, exist_ok=True)
    write_text(os.path.join(folder, "ScoreShop.zoAction"), actions())


if __name__ == "__main__":
    main()
