#!/usr/bin/env python3
"""Makes the lobby's sample background art: a sky over rolling hills, drawn in plain shapes.

Writes under the resources folder:
- UI/Texture/Menu/game_out_bg.pzd: the 160 x 240 picture.
- UI/Module/Menu/game_out_bg.zoModule: its image file, one image over the whole picture.
- UI/Sprite/Menu/game_out_bg.zoSprite: one frame of that image, four design units a pixel, so that it
  covers the 640 x 960 design area from its top left corner.
"""

import argparse
import math
import os

from puzzlegen import frame_file, write_text
from spritegen import write_pzd

WIDTH, HEIGHT = 160, 240
SCALE = 4

# Guids of the files, as listed in the resource meta.
MODULE_GUID = 1060
FRAME_GUID = 2060

SKY_TOP = (70, 120, 200)
SKY_LOW = (250, 200, 150)
HILL_FAR = (90, 160, 110)
HILL_NEAR = (60, 130, 80)
CLOUD = (250, 250, 255)
CLOUDS = [(30, 40, 14), (110, 70, 18), (70, 24, 10)]


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def pixel(x, y):
    for cx, cy, r in CLOUDS:
        if ((x - cx) / 1.8) ** 2 + (y - cy) ** 2 <= r * r / 2.5:
            return CLOUD
    if y > 170 + 10 * math.sin(x / 14.0):
        return HILL_NEAR
    if y > 150 + 14 * math.sin(x / 23.0 + 1.5):
        return HILL_FAR
    return mix(SKY_TOP, SKY_LOW, y / 170.0)


def picture():
    return [[v for x in range(WIDTH) for v in pixel(x, y) + (255,)] for y in range(HEIGHT)]


def module_file():
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8" standalone="" ?>',
        '<SCTexList SCTexAuto="True" SCTexAsyn="False" SCTexManaged="True" SCTexIndex="0">',
        '    <SCTex Path="UI/Texture/Menu/" File="game_out_bg" />',
        '</SCTexList>',
        '<ImageList>',
        f'    <Image ID="0" Name="game_out_bg" SrcX="0" SrcY="0" SrcW="{WIDTH}" SrcH="{HEIGHT}" Alphablend="False" />',
        '</ImageList>']) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    root = parser.parse_args().resources
    texture = os.path.join(root, "UI", "Texture", "Menu")
    os.makedirs(texture, exist_ok=True)
    write_pzd(texture, "game_out_bg", WIDTH, HEIGHT, picture())
    write_text(os.path.join(root, "UI", "Module", "Menu", "game_out_bg.zoModule"), module_file())
    write_text(os.path.join(root, "UI", "Sprite", "Menu", "game_out_bg.zoSprite"),
               frame_file([("game_out_bg", 0)], centred=False, image_guid=MODULE_GUID, scale=SCALE))


if __name__ == "__main__":
    main()
