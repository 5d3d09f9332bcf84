#!/usr/bin/env python3
"""Makes the timed battle's sample art, drawn with cairo on one sheet, and the sprite and action files
of the board effects, the pet skills, the bosses, the pets and the attack layer.

Writes under the resources folder:
- Game/Image/battle_sample.pzd (a 512 x 368 sheet of 32 cells, each drawn at the size its frame shows
  it: most 64 x 64, the missile 80 x 80, the beam 32 x 32, the bar's frame and fill 256 x 64; then the
  boss drops' coin, diamond and gift, 30 x 30) and its image file Game/Image/BattleSample.xml, image n
  cell n (and 32 to 34 the drops);
- Game/Sprite/battle_sample.zoSprite: one frame "cellN" per cell, each showing its cell 1:1;
- UI/Sprite/Game/UI_icon_Ingame.zoSprite (the boss drops "BossDrop_Item_Coin", "_Diamond", "_Pet" and
  "BossDrop_Item_Prop_N", shown 1:1 at the size they stand beside a boss);
- the action files Game/Action/effect_bomb, effect_supermode, Pet_effect, PetSkill_1, PetSkill_2,
  DirectInjury_1, peticon and tips, and UI/Action/Menu/pet, UI_icon_ingame and shou (the hint hand);
- UI/Action/Menu/PvpMatching.zoAction: the PvP page's search for a rival ("matching", looping): three
  blue dots circling the search picture's magnifying glass and a sparkle twinkling on its rim, on the
  board sheet's cells (puzzlegen.py);
- the crash effect's bursts ("crash3", which carries the key-frame event "PetDead", "smile",
  "dizziness", "timeextend"), appended to the effect file Game/Action/Effect.zoAction that veygen.py
  writes before this runs.

Actors have no lead layer: their owners place them. A boss or pet figure has three parts: its shadow,
its picture (part 1, from PET01) and, for bosses, its drop (part 2, from UI_icon_Ingame); a fruit
bullet's part 0 comes from fruit. The pet monster map's boss fall "Boss_GetDown_Anim" has its
picture as part 0; the boss box's entrance "Boss2_comeIn_Anim" is a boss figure. PET01 and fruit are the pet menus' frame files (petmenugen.py).
"""

import argparse
import math
import os

from puzzlegen import layered_actor_file, packed_sheet, rect_image_file, write_text as write
import puzzlegen  # noqa: E402
from spritegen import artkit, painter, write_pzd
import petmenugen  # noqa: E402

CELL = 32
COLUMNS = 8
ROWS = 4

# Cells of the sheet.
(DISC, RING, STAR, BAR_FRAME, BAR_FILL, MISSILE, BEAM, SLIPPER, COIN, DIAMOND, TIP, CHESS, SNAKE, WINDMILL,
 BOMB, SHADOW, POWER, GIFT) = range(18)
FRUIT_FIRST = 18  # eight fruit discs
PET_FIRST = 26    # six pet colours
# The boss drops' cells after the board's: the coin, the diamond and the gift drawn DROP x DROP pixels.
DROP_FIRST = COLUMNS * ROWS
DROP_CELLS = (COIN, DIAMOND, GIFT)
DROP = 30
SHEET_W = 512

FRUIT_COLOURS = [(230, 60, 60), (250, 150, 40), (240, 220, 50), (90, 200, 70), (60, 200, 210), (70, 110, 240),
                 (170, 90, 230), (240, 110, 190)]
PET_COLOURS = [(120, 200, 120), (200, 120, 200), (120, 160, 230), (230, 170, 90), (160, 160, 160), (90, 210, 200)]


@painter
def battle_cell(ctx, cell):
    """Cell cell of the battle sheet, drawn with cairo in a CELL x CELL box at the origin."""
    c = CELL / 2
    white = (250, 250, 250)
    if cell == DISC:
        artkit.disc(ctx, c, c, 13.5)
        artkit.rgb(ctx, white)
        ctx.fill()
    elif cell == RING:
        artkit.disc(ctx, c, c, 11)
        artkit.stroke_path(ctx, (255, 200, 80), 5)
    elif cell == STAR:
        artkit.star(ctx, c, c, 12.5, 0.3, 8)
        artkit.rgb(ctx, (255, 230, 60))
        ctx.fill()
    elif cell == BAR_FRAME:
        # A bar's outline over rows 10 to 21, cut on pixel edges for stretching.
        ctx.set_fill_rule(artkit.cairo.FILL_RULE_EVEN_ODD)
        ctx.rectangle(0, 10, CELL, 12)
        ctx.rectangle(2, 12, CELL - 4, 8)
        artkit.rgb(ctx, (240, 240, 240))
        ctx.fill()
    elif cell == BAR_FILL:
        ctx.rectangle(0, 12, CELL, 8)
        artkit.rgb(ctx, (220, 40, 40))
        ctx.fill()
    elif cell == MISSILE:
        artkit.shaded(ctx, lambda k: artkit.droplet(k, c, c, 13), (250, 120, 30), c, c, 13, gloss=False)
    elif cell == BEAM:
        ctx.rectangle(0, c - 3.5, CELL, 7)
        beam = artkit.cairo.LinearGradient(0, c - 3.5, 0, c + 3.5)
        beam.add_color_stop_rgba(0, 120 / 255, 240 / 255, 1, 0.6)
        beam.add_color_stop_rgba(0.5, 0.9, 1, 1, 0.95)
        beam.add_color_stop_rgba(1, 120 / 255, 240 / 255, 1, 0.6)
        ctx.set_source(beam)
        ctx.fill()
    elif cell == SLIPPER:
        ctx.save()
        ctx.translate(c, c)
        ctx.scale(9, 14)
        artkit.disc(ctx, 0, 0, 1)
        ctx.restore()
        artkit.rgb(ctx, (150, 90, 40))
        ctx.fill()
    elif cell == COIN:
        artkit.coin(ctx, c, c, 10.5)
    elif cell == DIAMOND:
        artkit.diamond_icon(ctx, c, c, 11.5)
    elif cell == TIP:
        artkit.disc(ctx, c, c, 13)
        artkit.stroke_path(ctx, (255, 255, 255), 3, 220 / 255)
    elif cell == CHESS:
        for y in range(0, CELL, 8):
            for x in range(0, CELL, 8):
                ctx.rectangle(x, y, 8, 8)
                artkit.rgb(ctx, (40, 40, 40) if (x // 8 + y // 8) % 2 == 0 else (240, 240, 240), 200 / 255)
                ctx.fill()
    elif cell == SNAKE:
        ctx.move_to(1, c + 2)
        ctx.curve_to(8, c - 10, 12, c - 10, c, c)
        ctx.curve_to(20, c + 10, 24, c + 10, CELL - 1, c - 2)
        artkit.stroke_path(ctx, (60, 180, 60), 7)
    elif cell == WINDMILL:
        for k in range(4):
            ctx.move_to(c, c)
            ctx.arc(c, c, 14, k * 1.5708 - 0.25, k * 1.5708 + 0.25)
            ctx.close_path()
        artkit.rgb(ctx, (200, 230, 255))
        ctx.fill()
    elif cell == BOMB:
        artkit.shaded(ctx, lambda k: artkit.disc(k, c, c + 1, 11), (40, 40, 45), c, c + 1, 11)
        ctx.move_to(c, c - 10)
        ctx.line_to(c, c - 14.5)
        artkit.stroke_path(ctx, (255, 90, 0), 3)
    elif cell == SHADOW:
        ctx.save()
        ctx.translate(c, c)
        ctx.scale(14, 5)
        artkit.disc(ctx, 0, 0, 1)
        ctx.restore()
        ctx.set_source_rgba(0, 0, 0, 90 / 255)
        ctx.fill()
    elif cell == POWER:
        artkit.disc(ctx, c, c, 13.5)
        artkit.stroke_path(ctx, (255, 120, 200), 3, 200 / 255)
    elif cell == GIFT:
        artkit.gift_icon(ctx, c, c, 11, (200, 60, 200))
    elif FRUIT_FIRST <= cell < FRUIT_FIRST + 8:
        colour = FRUIT_COLOURS[cell - FRUIT_FIRST]
        artkit.shaded(ctx, lambda k: artkit.disc(k, c, c, 9.5), colour, c, c, 9.5)
    elif PET_FIRST <= cell < PET_FIRST + 6:
        petmenugen.pet(ctx, PET_COLOURS[cell - PET_FIRST], c, c + 1.5, 12.5)
    elif DROP_FIRST <= cell < DROP_FIRST + len(DROP_CELLS):
        return battle_cell(ctx, DROP_CELLS[cell - DROP_FIRST])
    else:
        return False
    return True


# The size (w, h) in pixels each cell is shown at by its frame: twice its cell unless listed.
SHOWN = {MISSILE: (80, 80), BEAM: (32, 32), BAR_FRAME: (256, 64), BAR_FILL: (256, 64)}


def drawn_size(cell):
    if cell >= DROP_FIRST:
        return DROP, DROP
    return SHOWN.get(cell, (2 * CELL, 2 * CELL))


_sheet = []


def sheet():
    """(surface, {cell: (x, y, w, h)}) of the battle sheet, drawn once."""
    if not _sheet:
        cells = range(DROP_FIRST + len(DROP_CELLS))
        _sheet.append(packed_sheet(battle_cell, [(n, *drawn_size(n)) for n in cells], SHEET_W))
    return _sheet[0]


def sheet_image_file():
    places = sheet()[1]
    return rect_image_file("Game/Image/", "battle_sample", [(f"cell{n}", *places[n]) for n in sorted(places)])


def frame_file(frames):
    """frames: list of (name, cell); each frame shows its cell 1:1, centred on its origin."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<FrameList>']
    for index, (name, cell) in enumerate(frames):
        w, h = drawn_size(cell)
        lines += [f'    <Frame ID="{index}" Name="{name}">', '        <ImageRefList>',
                  f'            <ImageRef Path="Game/Image/" File="BattleSample.xml" ID="{cell}">',
                  '                <LocalScale>1,1,1</LocalScale>',
                  f'                <LocalTrans>{-w / 2:.1f},{-h / 2:.1f},0</LocalTrans>',
                  '            </ImageRef>', '        </ImageRefList>', '    </Frame>']
    lines.append('</FrameList>')
    return "\n".join(lines) + "\n"


SHEET_FRAMES = ("Game/Sprite/", "battle_sample.zoSprite")
FRUIT_FRAMES = ("UI/Sprite/Menu/", "fruit.zoSprite")
PET_FRAMES = ("UI/Sprite/Menu/", "PET01.zoSprite")
HEAD_FRAMES = ("UI/Sprite/Menu/", "pet07.zoSprite")
DROP_FRAMES = ("UI/Sprite/Game/", "UI_icon_Ingame.zoSprite")

# One key of a part: (time in frames, frame index, x, y, scale, alpha).
GROW = [(0, 0.6, 1.0), (1, 1.0, 1.0), (2, 1.3, 0.6), (3, 1.5, 0.0)]
REST = [(0, 1.0, 1.0), (2, 1.1, 1.0)]


def part(files, frame, keys, x=0.0, y=0.0, event=None):
    """keys: (time, scale, alpha); the event rides on the last key."""
    return (files, frame, [(t, x, y, s, a) for t, s, a in keys], event)


def part_moving(files, frame, keys):
    """keys: (time, x, y, scale, alpha)."""
    return (files, frame, keys, None)


def actor_file(actors):
    """actors: list of (name, loop, parts)."""
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="" ?>', '<ActorList>']
    for index, (name, loop, parts) in enumerate(actors):
        lines += [f'    <Actor ID="{index}" Name="{name}">', f'        <Loop>{"True" if loop else "False"}</Loop>',
                  '        <LayerList>']
        for p, ((folder, file), frame, keys, event) in enumerate(parts):
            lines.append(f'            <Layer Name="Part{p}" Lead="False">')
            for k, (time, x, y, scale, alpha) in enumerate(keys):
                lines += [f'                <FrameRef Path="{folder}" File="{file}" Frameid="{frame}">',
                          f'                    <Time>{time}</Time>', '                    <Smooth>True</Smooth>',
                          f'                    <LocalTrans>{x},{y},0</LocalTrans>',
                          f'                    <LocalScale>{scale},{scale},1</LocalScale>',
                          f'                    <BColor R="1" G="1" B="1" A="{alpha}" />']
                if event and k == len(keys) - 1:
                    lines.append(f'                    <Event>{event}</Event>')
                lines.append('                </FrameRef>')
            lines.append('            </Layer>')
        lines += ['        </LayerList>', '    </Actor>']
    lines.append('</ActorList>')
    return "\n".join(lines) + "\n"


def sheet_frames():
    return [(f"cell{cell}", cell) for cell in range(COLUMNS * ROWS)]


def once(name, cell, keys=GROW, event=None):
    return (name, False, [part(SHEET_FRAMES, cell, keys, event=event)])


def looping(name, cell, keys=REST):
    return (name, True, [part(SHEET_FRAMES, cell, keys)])


def figure(name, loop, keys, drop=False):
    """A boss or pet: shadow, picture (PET01 frame 0) and, for bosses, the drop (frame 0), drawn at the
    size it stands beside the boss."""
    parts = [part(SHEET_FRAMES, SHADOW, [(t, s, a) for t, s, a in keys], y=30.0),
             part(PET_FRAMES, 0, keys)]
    if drop:
        parts.append(part(DROP_FRAMES, 0, keys, x=40.0, y=-40.0))
    return (name, loop, parts)


def append_actors(path, actors):
    """Adds the actors that an existing actor file lacks, numbered after its own; a missing file
    gets only these."""
    if not os.path.exists(path):
        write(path, actor_file(actors))
        return
    with open(path, encoding="utf-8") as f:
        text = f.read()
    count = text.count("<Actor ID=")
    missing = [a for a in actors if f'Name="{a[0]}"' not in text]
    if not missing:
        return
    added = actor_file(missing).split("<ActorList>", 1)[1].rsplit("</ActorList>", 1)[0]
    for k in range(len(missing)):
        added = added.replace(f'<Actor ID="{k}" ', f'<Actor ID="#{count + k}" ', 1)
    added = added.replace('<Actor ID="#', '<Actor ID="')
    head, tail = text.rsplit("</ActorList>", 1)
    write(path, head.rstrip("\n") + "\n" + added.strip("\n") + "\n</ActorList>" + tail)


# The search for a rival: the glass of the PvP marks' search picture (200 x 120, drawn by pvpgen.py)
# stands at MATCH_GLASS; the dots circle it once a loop of MATCH_LOOP frames.
MATCH_GLASS = (110, 50)
MATCH_ORBIT = 46
MATCH_LOOP = 36
MATCH_STEPS = 12


def matching_actor():
    gx, gy = MATCH_GLASS
    layers = []
    # Three dots one after another, the first the largest, as a spinner turns.
    for dot, scale in enumerate((0.26, 0.21, 0.16)):
        keys = []
        for step in range(MATCH_STEPS + 1):
            a = 2 * math.pi * (step / MATCH_STEPS - dot / 10)
            keys.append((MATCH_LOOP * step // MATCH_STEPS, puzzlegen.SEEK_DOT, round(gx + MATCH_ORBIT * math.cos(a), 1),
                         round(gy + MATCH_ORBIT * math.sin(a), 1), scale, 1.0))
        layers.append(keys)
    rim = (gx - 25, gy - 25)
    layers.append([(0, puzzlegen.SPARKLE, rim[0], rim[1], 0.15, 0.4), (MATCH_LOOP // 2, puzzlegen.SPARKLE, rim[0], rim[1],
                                                                       0.4, 1.0),
                   (MATCH_LOOP, puzzlegen.SPARKLE, rim[0], rim[1], 0.15, 0.4)])
    return ("matching", True, layers)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("resources", help="the resources folder")
    root = parser.parse_args().resources
    image = os.path.join(root, "Game", "Image")
    os.makedirs(image, exist_ok=True)
    surface = sheet()[0]
    write_pzd(image, "battle_sample", surface.get_width(), surface.get_height(), surface)
    write(os.path.join(image, "BattleSample.xml"), sheet_image_file())
    write(os.path.join(root, "Game", "Sprite", "battle_sample.zoSprite"), frame_file(sheet_frames()))
    coin, diamond, gift = (DROP_FIRST + DROP_CELLS.index(c) for c in DROP_CELLS)
    drops = [("BossDrop_Item_Coin", coin), ("BossDrop_Item_Diamond", diamond), ("BossDrop_Item_Pet", gift)]
    drops += [(f"BossDrop_Item_Prop_{n}", gift) for n in range(1, 9)]
    write(os.path.join(root, "UI", "Sprite", "Game", "UI_icon_Ingame.zoSprite"), frame_file(drops))

    action = os.path.join(root, "Game", "Action")
    menu = os.path.join(root, "UI", "Action", "Menu")
    write(os.path.join(action, "tips.zoAction"), actor_file([looping("tip", TIP)]))
    write(os.path.join(action, "effect_bomb.zoAction"), actor_file([
        ("missile_fire_down", False, [part_moving(SHEET_FRAMES, MISSILE, [(0, 0, 0, 1.0, 1.0), (6, 0, 600, 1.0, 1.0)])]),
        looping("missile_fire_left", MISSILE), looping("missile_fire_right", MISSILE),
        once("bomb_explode", RING, [(0, 1.0, 1.0), (2, 3.0, 0.8), (4, 4.0, 0.0)]),
        ("windmill_fly", False, [part_moving(SHEET_FRAMES, WINDMILL, [(0, 0, 0, 2.0, 1.0), (8, 600, 0, 2.0, 1.0)])]),
        # The cross bomb's flights from its button to a cell (the head-up display moves them).
        looping("missile_fly", MISSILE, [(0, 1.2, 1.0), (2, 1.4, 1.0)]), looping("ghost_fly", STAR)]))
    write(os.path.join(action, "effect_supermode.zoAction"), actor_file([looping("superEffect", RING,
                                                                                 [(0, 8.0, 0.4), (4, 9.0, 0.2)])]))
    append_actors(os.path.join(action, "Effect.zoAction"),
                  [once("crash3", RING, event="PetDead"), once("smile", STAR), once("dizziness", STAR),
                   once("timeextend", COIN), looping("gold2", COIN, [(0, 1.0, 1.0), (2, 1.2, 1.0)])])
    write(os.path.join(action, "peticon.zoAction"), actor_file(
        [looping("Pet_Block_Normal_Anim", GIFT), once("Pet_Block_Crush_Anim", RING),
         once("peticon_pow1", POWER), looping("peticon_pow2", POWER), once("peticon_pow3", RING)]))
    write(os.path.join(action, "Pet_effect.zoAction"), actor_file(
        [("Bullet_Spawn_Anim", False, [part(FRUIT_FRAMES, 0, [(0, 0.3, 1.0), (2, 1.0, 1.0)])]),
         ("Bullet_Fly_Anim", True, [part(FRUIT_FRAMES, 0, [(0, 1.0, 1.0), (2, 0.9, 1.0)])]),
         ("Bullet_Hit_Anim", False, [part(FRUIT_FRAMES, 0, GROW)]),
         once("petBlow", RING), looping("Pet_Stand_BG_1_Anim", SHADOW), looping("Pet_Stand_BG_2_Anim", POWER),
         ("Pet_Skill_3_BG_Anim", True, [part(SHEET_FRAMES, RING, REST), part(PET_FRAMES, 0, REST)]),
         once("Pet_Skill_3_Anim", STAR, [(0, 1.0, 1.0), (3, 2.0, 1.0), (6, 1.0, 1.0)])]))
    write(os.path.join(action, "PetSkill_1.zoAction"), actor_file(
        [looping("snake", SNAKE), once("qipan_01", CHESS, [(0, 2.0, 0.8), (6, 2.0, 0.8)])]))
    write(os.path.join(action, "PetSkill_2.zoAction"), actor_file(
        [once("XiaoLian01", STAR), ("XiaoLian-changtiao", False, [part(SHEET_FRAMES, BEAM, [(0, 1.0, 1.0), (8, 1.0, 1.0)])])]))
    write(os.path.join(action, "DirectInjury_1.zoAction"), actor_file(
        [looping("Zha_1", SLIPPER), once("ShouJi_1", RING)]))
    stand = [(0, 1.0, 1.0), (3, 1.05, 1.0)]
    act = [(0, 1.0, 1.0), (2, 1.15, 1.0), (4, 1.0, 1.0)]
    fade = [(0, 1.0, 1.0), (2, 1.0, 0.6), (4, 1.0, 0.0)]
    write(os.path.join(menu, "pet.zoAction"), actor_file(
        [figure("Pet_Enter_Anim", False, act), figure("Pet_Stand_Anim", True, stand),
         figure("Pet_Attack_Anim", True, act), figure("Pet_Exit_Anim", False, fade),
         figure("Boss_Run_Anim", True, act, drop=True), figure("Boss_Stand_Anim", True, stand, drop=True),
         figure("Boss_Exit_Anim", False, fade, drop=True)]
        + [figure(f"Boss_Hurt_Anim0{k}", False, [(0, 1.0, 1.0), (1, 0.9, 0.7), (3, 1.0, 1.0)], drop=True)
           for k in (1, 2, 3)]))
    # The level boss: the same figure without a drop, lying down (a flat, faint figure) when beaten.
    down = [(0, 1.0, 0.5), (4, 1.0, 0.4)]
    append_actors(os.path.join(menu, "pet.zoAction"),
                  [figure("puzzleBoss_Run_Anim", False, act), figure("puzzleBoss_Stand_Anim", True, stand),
                   figure("puzzleBoos_DieMubei", True, down)]
                  + [figure(f"puzzleBoss_Hurt_Anim0{k}", False, [(0, 1.0, 1.0), (1, 0.9, 0.7), (3, 1.0, 1.0)])
                     for k in (1, 2, 3)])
    # The pet monster map's bosses: the fall, whose boss picture is layer 0 (it sinks and fades over
    # two seconds, longer than the map's pause before it snaps, and stays down on its last frame),
    # and the boss box's entrance, whose boss is layer 1 as standing.
    sink = [(0, 0, 0, 1.0, 1.0), (20, 0, 12, 0.95, 0.9), (60, 0, 30, 0.85, 0.55)]
    append_actors(os.path.join(menu, "pet.zoAction"),
                  [("Boss_GetDown_Anim", False, [part_moving(PET_FRAMES, 0, sink),
                                                 part(SHEET_FRAMES, SHADOW, [(0, 1.0, 1.0), (60, 0.8, 0.4)], y=30.0)]),
                   figure("Boss2_comeIn_Anim", False, [(0, 0.2, 0.0), (3, 1.15, 1.0), (6, 1.0, 1.0)])])
    # A pet's head standing still (the pages put the pet's own head frame in its layer 0).
    append_actors(os.path.join(menu, "pet.zoAction"),
                  [("Pet_Head_Anim", True, [part(HEAD_FRAMES, 0, [(0, 1.0, 1.0), (1, 1.0, 1.0)], x=32.0, y=32.0)])])
    write(os.path.join(menu, "UI_icon_ingame.zoAction"), actor_file(
        [looping("Life_Bar_Anim", BAR_FRAME, [(0, 1.0, 1.0), (1, 1.0, 1.0)]),
         looping("Life_Anim", BAR_FILL, [(0, 1.0, 1.0), (1, 1.0, 1.0)]),
         # The head-up display's last-five-seconds light.
         looping("timeoverlight", RING, [(0, 6.0, 0.8), (4, 7.0, 0.3), (8, 6.0, 0.8)])]))
    write(os.path.join(menu, "PvpMatching.zoAction"), layered_actor_file([matching_actor()]))
    # The hint hand: a disc nodding towards the move's direction (left, right, up, down).
    hand = [("left", -1, 0), ("right", 1, 0), ("top", 0, -1), ("down", 0, 1)]
    write(os.path.join(menu, "shou.zoAction"), actor_file(
        [(name, True, [part_moving(SHEET_FRAMES, DISC, [(0, 0, 0, 1.0, 0.9), (4, 24 * dx, 24 * dy, 0.9, 0.9),
                                                        (8, 0, 0, 1.0, 0.9)])])
         for name, dx, dy in hand]))


if __name__ == "__main__":
    main()
