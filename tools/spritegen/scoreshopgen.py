#!/usr/bin/env python3
"""Makes the score shop's reveal animations, over the icon table's icons and the pet menus' art, and its ratings.

Writes under the resources folder:
- UI/Action/Menu/ScoreShop.zoAction: the prize reveals, each played once so that its end is heard:
  "product_birth" (0): a glow ring with a prize of the theme art's icons (ThemeArt.zoSprite) in layer 1,
  drawn at the 80 pixels of the ten-draw's entries, which the page freezes on the icon its picture shows; "pet_birth" (1): the same with a pet of PET01.zoSprite
  in layer 1, which the pet system sets; "prize_glow" (2): the one-draw prize's glow ring.
- UI/Image/Menu/score_shop.pzd, ScoreShopArt.xml and UI/Sprite/Menu/ScoreShopArt.zoSprite: the ratings of
  one to five stars at each size the shop's draws show a pet's rating (frame 5 k + n - 1 the n stars of
  the k-th size of RATING_SIZES: the ten-draw's entries' 110 x 22, the one-draw's 120 x 40), one frame a
  picture, 1:1, on a sheet of the shop's own, which only the shop loads.
"""

import argparse
import os

from petmenugen import PET_GUID, STARS, layered_actor, pet_frames, pictures_frame_file, pictures_sheet, shelf_images
from puzzlegen import write_menu_sheet, write_text
from themegen import FRAMES_GUID as THEME_GUID, read_kinds

# Guids of the files, as listed in the resource meta.
ACTIONS_GUID = 3960
SHEET_IMAGE_GUID = 1842
# The sizes the shop's draws show a rating at, and its sheet's.
RATING_SIZES = [(110, 22), (120, 40)]
SHEET_W = 512
SHEET_H = 128
# The icon a product reveal starts on before the page sets the prize's: the ten-draw's gift pack.
PRODUCT_ICON = "kIconGift80"


def product_frame():
    """The theme art's frame of PRODUCT_ICON, its row in the icon table."""
    return next(icon for icon, _size, _art, name in read_kinds() if name == PRODUCT_ICON)

RING = [(0, 0.6, 1.0), (3, 1.4, 0.8), (6, 1.8, 0.0)]
PRIZE = [(0, 0.4, 0.0), (3, 1.0, 1.0), (6, 1.0, 1.0)]


def actions():
    glow = len(pet_frames()) - 1
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>']
    lines += layered_actor(0, "product_birth", False, [(PET_GUID, glow, RING), (THEME_GUID, product_frame(), PRIZE)])
    lines += layered_actor(1, "pet_birth", False, [(PET_GUID, glow, RING), (PET_GUID, 0, PRIZE)])
    lines += layered_actor(2, "prize_glow", False, [(PET_GUID, glow, RING)])
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


def pictures():
    """(name, w, h) of the sheet's pictures, in frame order."""
    return [(f"stars{n}_{w}x{h}", w, h) for w, h in RATING_SIZES for n in STARS]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    args = parser.parse_args()
    folder = os.path.join(args.resources, "UI", "Action", "Menu")
    os.makedirs(folder, exist_ok=True)
    write_text(os.path.join(folder, "ScoreShop.zoAction"), actions())
    images = shelf_images(pictures(), SHEET_W, SHEET_H)
    write_menu_sheet(args.resources, "score_shop", "ScoreShopArt", SHEET_W, SHEET_H,
                     pictures_sheet(images, SHEET_W, SHEET_H), images,
                     pictures_frame_file(pictures(), SHEET_IMAGE_GUID))


if __name__ == "__main__":
    main()
