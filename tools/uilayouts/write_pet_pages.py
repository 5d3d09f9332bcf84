#!/usr/bin/env python3
"""Writes the small layouts of the pet pages, the level mode's common head and the shop page of
the sample set as XML (the build's guibin makes their binary twins). Each is one window over the
whole 640 x 960 portrait design area holding one card; the pages' own controls come with the
pages. The monster map carries its back button, the common head its three currency buttons.

Usage: write_pet_pages.py <resource folder>
"""

import os
import sys

from write_common_pages import adaptor_close, adaptor_open, caption, window, write
from write_game_layouts import Writer, button, colour, fade, place

# (folder, file, window name, class name, card colour, buttons: (name, x, y, width, height))
PAGES = [
    ("Menu", "PVE_Pet", "MonsterMap", "MonsterMapImpl", (0.2, 0.35, 0.25),
     [("btn_Back", 20, 860, 140, 70)]),
    ("Main", "Pet", "PetHome", "PetHomeWindowImpl", (0.3, 0.25, 0.45), []),
    ("Main", "Pet_Com", "PetSynthesis", "PetSynthesisImpl", (0.45, 0.3, 0.2), []),
    ("Main", "PetHandBook", "PetSpeciesHandbook", "PetSpeciesHandbookImpl", (0.25, 0.4, 0.45), []),
    ("Main", "PetExtract", "PetSummon", "PetSummonImpl", (0.5, 0.4, 0.15), []),
    ("Main", "PetOverview", "PetOverview", "PetOverviewImpl", (0.2, 0.3, 0.5), []),
    ("Main", "PetInfo", "PetDetailInfo", "PetDetailInfoImpl", (0.35, 0.35, 0.35), []),
    ("Main", "PetSkill", "PetSkillWindow", "PetSkillWindowImpl", (0.4, 0.2, 0.4), []),
    ("Main", "SheldLvUP", "ShieldDetailInfo", "ShieldDetailInfoImpl", (0.2, 0.45, 0.45), []),
    ("LevelMode", "LevelCommon_Heart", "PuzzleCommonHead", "PuzzleCommonHeadImpl", (0.1, 0.15, 0.3),
     [("btn_AddHeart", 20, 20, 180, 60), ("btn_AddGold", 230, 20, 180, 60),
      ("btn_AddDiamond", 440, 20, 180, 60)]),
    ("Menu", "buy", "BuyShop", "BuyShopImpl", (0.45, 0.2, 0.25), []),
]

# The common head is a bar across the top of the screen; the others fill it.
HEAD_CARD = (0, 0, 640, 100)
PAGE_CARD = (20, 120, 600, 820)


def page(name, class_name, rgb, buttons, card):
    w = Writer()
    w.line("<!-- The %s page's window. Written by tools/uilayouts/write_pet_pages.py. -->" % name)
    window(w, name, class_name)
    fade(w, "ShowAnimData", 0, 1, 6)
    w.open("<Children>")
    adaptor_open(w)
    for button_name, x, y, width, height in buttons:
        button(w, button_name, x, y, width, height, 0.9, 0.8, 0.4)
    w.open('<ZoGUIPanel Name="pan_%sCard">' % name)
    place(w, *card)
    colour(w, *rgb)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    w.open('<ZoGUILabel Name="lab_%sTitle">' % name)
    place(w, 0, 0, card[2], 60)
    w.line("<AcceptHits>False</AcceptHits>")
    caption(w, name)
    w.close("</ZoGUILabel>")
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    adaptor_close(w)
    w.close("</Children>")
    w.close("</Window>")
    return w.text()


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: write_pet_pages.py <resource folder>\n")
        return 2
    layouts = os.path.join(argv[1], "UI", "Layout")
    for folder, file_name, name, class_name, rgb, buttons in PAGES:
        card = HEAD_CARD if class_name == "PuzzleCommonHeadImpl" else PAGE_CARD
        write(os.path.join(layouts, folder, file_name + ".zoLayout"), page(name, class_name, rgb, buttons, card))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
