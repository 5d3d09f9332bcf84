#!/usr/bin/env python3
"""Writes the timed round's page layout of the sample set, "UI/Layout/Game/Vey_GameUI.zoLayout"
(page type 2, class VeyGameUIImp), as XML (the build's guibin makes its binary twin).

It holds the places the round's layers ask the page for: the own pet "pan_Pet" and the boss or
rival pet "pan_Boss", the pet block "pan_Block" and life bar "pan_Life", the fruit areas (the
player's "pan_FruitLT" / "pan_FruitRB", in a match "pan_SelfFruitLT" / "pan_SelfFruitRB" and the
rival's "pan_OtherFruitLT" / "pan_OtherFruitRB"), the locks "pan_Lock" / "pan_BossLock" and the
guns "pan_Gun" / "pan_BossGun". The page and its panels are transparent and take no touches: the
board stands below them and is played through them.

Designed for a 640 x 960 portrait screen; positions and sizes are design pixels.

Usage: write_round_page.py <resource folder>
"""

import os
import sys

from write_common_pages import adaptor_close, adaptor_open, window, write
from write_game_layouts import Writer, place

# Name, x, y, width, height. The board covers (40, 348) to (600, 908).
PLACES = [
    ("pan_Pet", 40, 150, 120, 120),
    ("pan_Boss", 480, 150, 120, 120),
    ("pan_Block", 40, 300, 560, 40),
    ("pan_Life", 380, 110, 220, 24),
    ("pan_FruitLT", 180, 170, 40, 40),
    ("pan_FruitRB", 440, 250, 40, 40),
    ("pan_SelfFruitLT", 170, 180, 40, 40),
    ("pan_SelfFruitRB", 290, 260, 40, 40),
    ("pan_OtherFruitLT", 350, 180, 40, 40),
    ("pan_OtherFruitRB", 470, 260, 40, 40),
    ("pan_Lock", 60, 280, 40, 40),
    ("pan_BossLock", 540, 280, 40, 40),
    ("pan_Gun", 160, 210, 30, 30),
    ("pan_BossGun", 450, 210, 30, 30),
]


def round_page():
    w = Writer()
    w.line("<!-- The timed round's page: the places its layers fly to and from. Written by")
    w.line("     tools/uilayouts/write_round_page.py. -->")
    window(w, "Vey_GameUI", "VeyGameUIImp")
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    adaptor_open(w)
    for name, x, y, width, height in PLACES:
        w.open('<ZoGUIPanel Name="%s">' % name)
        place(w, x, y, width, height)
        w.line("<AcceptHits>False</AcceptHits>")
        w.close("</ZoGUIPanel>")
    adaptor_close(w)
    w.close("</Children>")
    w.close("</Window>")
    return w.text()


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: write_round_page.py <resource folder>\n")
        return 2
    write(os.path.join(argv[1], "UI", "Layout", "Game", "Vey_GameUI.zoLayout"), round_page())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
