#!/usr/bin/env python3
"""Writes the level stage's head-up display of the sample set,
"UI/Layout/Game/VeyUI_Puzzle.zoLayout" (page type 167, class PuzzleGameUIImpl), as XML (the
build's guibin makes its binary twin).

It holds the upper bars of a stage with steps or a clock and of the weekly contest, the top bars
(the normal one is the control with id 32), the tool bar "pan_Down" with six tool slots, the
pause panels, the tool and extra-moves buy pages, the banners, the template labels of the pieces
that fly to the HUD with their container panels, the target tip with its cards, the debug labels
and the tutorial panel with its four hollow covers. Every control carries an id of its own (so
that the automatic ids can never take 32) and one-frame show and hide key sets that leave the
control as it is; controls the page animates carry fire animations of the sample actor file
(actor 1, which does not loop, or actor 0, which does, for the one the page sets to loop): bound
to the show event (329), or to the hide event (336) where the page waits for the end of an
animated hide.

The first child of a container is drawn on top. The full-screen "pic_BlackBG" comes before the
tutorial panel, so that a window-wide lookup finds it and not the tutorial's own; the tutorial
panel is brought to the front when it is used.

Designed for a 640 x 960 portrait screen; positions and sizes are design pixels. The board lies
below y 316; the boss fight plays between the top bars and the board.

Usage: write_level_hud.py <resource folder>
"""

import os
import sys
from xml.sax.saxutils import escape

from write_common_pages import adaptor_close, adaptor_open, write
from write_game_layouts import Writer, colour, face, font, frames, place

SHOW = 329
HIDE = 336
TOP_PANEL_ID = 32
# The stars' markers along the score bar.
STAR = (1.0, 0.85, 0.2)


class Node:
    def __init__(self, cls, name, rect, children=None, visible=True, hits=False, fires=(), count=0, rgba=None,
                 text=None, size=None, button_face=None, rich=None, progress=None, fixed_id=None, looped=(),
                 face_frame=6):
        self.cls = cls
        self.name = name
        self.rect = rect
        self.children = children or []
        self.visible = visible
        self.hits = hits
        self.fires = fires
        self.count = count
        self.rgba = rgba
        self.text = text
        self.size = size
        self.button_face = button_face
        self.face_frame = face_frame
        self.rich = rich
        self.progress = progress
        self.fixed_id = fixed_id
        # Fire animations the page sets to loop: they take the looping sample actor (0), as the
        # loop flag belongs to the actor shared by every reference to it.
        self.looped = looped


def panel(name, rect, children=None, **kw):
    return Node("ZoGUIPanel", name, rect, children, **kw)


def label(name, rect, text=None, size=0.022, **kw):
    return Node("ZoGUILabel", name, rect, text=text, size=size, **kw)


def pic(name, rect, **kw):
    return Node("ZoGUIPicture", name, rect, **kw)


def picc(name, rect, count, **kw):
    return Node("ZoGUIPictureCondition", name, rect, count=count, **kw)


def btn(name, rect, text=None, tint=(1, 1, 1), **kw):
    kw.setdefault("hits", True)
    return Node("ZoGUIButton", name, rect, text=text, size=0.024, button_face=tint, **kw)


def bar(name, rect, rgba, **kw):
    # A bar draws only its back frame, clipped to the progress; the control's colour tints it.
    return Node("ZoGUIProgressBar", name, rect, rgba=rgba, size=0.018, progress=0.0, button_face=(1, 1, 1),
                face_frame=10, **kw)


def rich(name, rect, **kw):
    # Elements 0, 2 and 4 take the days, hours and minutes of a limited offer's clock.
    return Node("ZoGUIRichText", name, rect, size=0.018, rich=["0", "d ", "0", "h ", "0", "m"], **kw)


class Ids:
    """Hands out control ids in document order, keeping 32 for the normal top panel."""

    def __init__(self):
        self.next = 1

    def take(self, node):
        if node.fixed_id is not None:
            return node.fixed_id
        if self.next == TOP_PANEL_ID:
            self.next += 1
        value = self.next
        self.next += 1
        return value


def keys(w):
    """One-frame show and hide key sets without tracks: they only time the animation's end."""
    for tag in ("ShowAnimData", "HideAnimData"):
        w.open('<%s Soft="False" Loop="False">' % tag)
        w.line("<FrameRoot><Frame>0</Frame><Frame>1</Frame></FrameRoot>")
        w.close("</%s>" % tag)


def backing(node):
    """A panel's colour as a picture beneath its children: a control's colour tints its children,
    so a coloured panel would dim every label and marker it holds."""
    x, y, width, height = node.rect
    return Node("ZoGUIPicture", node.name + "_back", (0, 0, width, height), rgba=node.rgba)


def emit(w, node, ids):
    w.open('<%s ID="%d" Name="%s">' % (node.cls, ids.take(node), node.name))
    place(w, *node.rect)
    if node.button_face is not None:
        face(w, *node.button_face, frame=node.face_frame)
    children = node.children
    if node.rgba is not None and children and node.cls == "ZoGUIPanel":
        children = children + [backing(node)]
    elif node.rgba is not None:
        colour(w, *node.rgba)
        # The colour's own alpha is not drawn: a see-through control takes it as its alpha.
        if len(node.rgba) == 4 and node.rgba[3] < 1:
            w.line("<Alpha>%g</Alpha>" % node.rgba[3])
    if not node.hits:
        w.line("<AcceptHits>False</AcceptHits>")
    if not node.visible:
        w.line("<Visible>False</Visible>")
    if node.count:
        frames(w, node.count)
    if node.progress is not None:
        w.line("<Progress>%g</Progress>" % node.progress)
    if node.text is not None:
        w.line("<Text>%s</Text>" % escape(node.text))
    if node.size is not None:
        w.line("<TextAlign>4</TextAlign>")
        font(w, node.size)
    if node.rich is not None:
        w.open("<RichElemList>")
        for text in node.rich:
            w.line("<RichElem><Text>%s</Text></RichElem>" % escape(text))
        w.close("</RichElemList>")
    if node.fires:
        w.open("<FireAnimList>")
        for index, event in enumerate(node.fires):
            actor = 0 if index in node.looped else 1
            w.line('<FireAnim Resfile="3001" Actorid="%d" FireEvent="%d" DrawFrame="True" />' % (actor, event))
        w.close("</FireAnimList>")
    keys(w)
    if children:
        w.open("<Children>")
        for child in children:
            emit(w, child, ids)
        w.close("</Children>")
    w.close("</%s>" % node.cls)


# ---- The normal upper bar: steps or clock, score, score bar with its stars, pass conditions ----

def pass_condition_row(r):
    """Row r holds r conditions, each an icon, its count and its tick."""
    cells = []
    for j in range(1, r + 1):
        x = (j - 1) * 80
        cells.append(label("lab_tick%d" % j, (x + 44, 44, 28, 28), "v", visible=False))
        cells.append(label("lab_ConditionNum%d" % j, (x, 52, 76, 24), "0", size=0.018))
        cells.append(picc("picc_PassCondition%d" % j, (x + 14, 0, 48, 48), 21))
    return panel("pan_PassCondition%d" % r, (390, 10, 240, 80), cells)


def star_pictures():
    # Placed along the score bar by the page; these are the places before the star scores come.
    return [pic("pic_Star%d" % k, (150 + 120 * k, 86, 28, 28), fires=(SHOW,), rgba=STAR) for k in (1, 2, 3)]


def normal_upper_bar():
    step = panel("pan_Step", (10, 10, 120, 80), [
        label("lab_StepNum", (0, 30, 120, 50), "0", size=0.04),
        label("lab_StepWord", (0, 0, 120, 30), "Moves", size=0.02),
    ], rgba=(0.15, 0.3, 0.55, 0.8))
    clock = panel("pan_Time", (10, 10, 120, 80), [
        label("lab_TimeNum", (0, 30, 120, 50), "0:00", size=0.04),
        label("lab_TimeNum_1", (0, 30, 120, 50), "0:00", size=0.04, visible=False),
        label("lab_TimeNum_2", (0, 30, 120, 50), "0:00", size=0.04, visible=False),
        label("lab_Time", (0, 0, 120, 30), "Time", size=0.02, fires=(SHOW,)),
    ], rgba=(0.15, 0.3, 0.55, 0.8))
    children = [
        label("lab_Box_anim", (0, 0, 140, 100), visible=False, fires=(SHOW,)),
        label("lab_Word", (390, 92, 240, 24), size=0.018),
    ]
    children += [pass_condition_row(r) for r in (1, 2, 3)]
    children += star_pictures()
    children += [
        bar("proBar_Score", (150, 90, 220, 20), (0.95, 0.75, 0.2)),
        label("lab_Score", (150, 46, 220, 40), "0", size=0.032),
        label("lab_Num", (150, 10, 220, 32), "0", size=0.022),
        step,
        clock,
    ]
    return panel("pan_Up", (0, 0, 640, 120), children, rgba=(0.1, 0.15, 0.3, 0.85))


# ---- The weekly upper bar ----

def weekly_pass_condition_row(r):
    icons = [picc("picc_PassCondition%d" % j, ((j - 1) * 80 + 14, 0, 48, 48), 21) for j in range(1, r + 1)]
    return panel("pan_PassCondition%d" % r, (390, 10, 240, 60), icons)


def weekly_upper_bar():
    children = [weekly_pass_condition_row(r) for r in (1, 2, 3)]
    children += [pic("pic_Star%d" % k, (150 + 120 * k, 86, 28, 28), fires=(SHOW,), rgba=STAR) for k in (1, 2, 3)]
    children += [
        bar("proBar_WeeklyScore", (150, 90, 220, 20), (0.9, 0.45, 0.85)),
        label("lab_WeeklyScore", (150, 46, 220, 40), "0", size=0.032),
        label("lab_Num", (150, 10, 220, 32), "0", size=0.022),
        label("lab_StepNum", (10, 40, 120, 50), "0", size=0.04),
    ]
    return panel("pan_WeeklyRankUp", (0, 0, 640, 120), children, visible=False, rgba=(0.3, 0.12, 0.35, 0.85))


# ---- The top bars ----

def normal_top_bar():
    return panel("pan_Top", (0, 120, 640, 56), [
        btn("btn_Pause", (570, 4, 60, 48), "II", (0.9, 0.9, 0.6)),
        bar("proBar_Gas", (20, 8, 200, 16), (0.3, 0.8, 0.95)),
        bar("proBar_Gas_Red", (20, 8, 200, 16), (0.95, 0.3, 0.25), visible=False),
        # Along the top edge, clear of the boss, who stands lower in the band; hidden until the page
        # shows a boss's life, so that a stage's first frame shows no life marker.
        bar("proBar_Blood", (330, 8, 200, 16), (0.85, 0.15, 0.2), visible=False),
        pic("pic_Blood", (296, 4, 28, 24), rgba=(0.85, 0.15, 0.2), visible=False),
    ], fixed_id=TOP_PANEL_ID)


def weekly_top_bar():
    return panel("pan_WeeklyRankTop", (0, 120, 640, 56), [
        btn("btn_Pause", (570, 4, 60, 48), "II", (0.9, 0.9, 0.6)),
        label("lab_WeeklySkillCount", (20, 8, 120, 40), "0", size=0.026),
        bar("proBar_WeeklyBossBlood", (160, 16, 360, 24), (0.85, 0.15, 0.2)),
    ], visible=False)


# ---- The tool bar ----

def tool_slot(n):
    """One of six tool slots; the page binds those the prop table lists, in its order."""
    return panel("pan_tool%d" % n, (10 + (n - 1) * 104, 4, 100, 84), [
        panel("pan_Effect", (0, 0, 100, 84), [
            label("lab_Shinenumber", (50, 0, 50, 30), "+1", size=0.022),
            label("lab_Shineboard", (0, 0, 100, 84)),
            label("lab_Shineonce", (0, 0, 100, 84)),
        ], visible=False),
        label("lab_sales", (60, 0, 40, 24), "%", size=0.016, visible=False, rgba=(0.9, 0.2, 0.2)),
        label("lab_Onlytooltip", (0, 0, 40, 24), "free", size=0.014, visible=False),
        label("lab_Onlytoolnumber", (64, 56, 36, 28), "0", size=0.02, visible=False),
        label("lab_WeeklyToolnumber", (64, 56, 36, 28), "+", size=0.02, visible=False),
        label("lab_Toolnumber", (64, 56, 36, 28), "+", size=0.02),
        btn("btn_WeeklyTool", (0, 0, 100, 84), visible=False, tint=(0.85, 0.7, 1.0)),
        btn("btn_Tool", (0, 0, 100, 84), tint=(1.0, 1.0, 1.0)),
        pic("pic_Nouse", (0, 0, 100, 84), visible=False, rgba=(0.2, 0.2, 0.2, 0.6)),
        pic("pic_WeeklyNouse", (0, 0, 100, 84), visible=False, rgba=(0.25, 0.15, 0.3, 0.6)),
        # Frame 2k shows slot k's tool, 2k + 1 the same tool greyed.
        picc("picc_Toolicon", (20, 10, 60, 60), 12),
        label("lab_select_anim", (0, 0, 100, 84), visible=False, rgba=(1.0, 0.95, 0.5, 0.4)),
    ])


def tool_bar():
    children = [pic("pic_add3shining", (530, 0, 100, 88), rgba=(1.0, 0.9, 0.3, 0.5))]
    children += [tool_slot(n) for n in range(1, 7)]
    return panel("pan_Down", (0, 868, 640, 92), children, rgba=(0.1, 0.15, 0.3, 0.85))


# ---- Pause panels and buy pages ----

def pause_panel(name):
    return panel(name, (120, 300, 400, 360), [
        btn("btn_continue", (100, 40, 200, 70), "Continue", (0.5, 0.9, 0.5)),
        btn("btn_replay", (100, 140, 200, 70), "Replay", (0.6, 0.7, 1.0)),
        btn("btn_quit", (100, 240, 200, 70), "Quit", (1.0, 0.5, 0.5)),
    ], visible=False, rgba=(0.16, 0.26, 0.52))


def price_row(i):
    y = 240 + (i - 1) * 110
    return [
        label("lab_ToolTime%d" % i, (20, y + 70, 120, 28), "Ends in", size=0.016, visible=False),
        rich("rt_ToolTime%d" % i, (140, y + 70, 200, 28), visible=False),
        label("lab_Activityitem%d" % i, (20, y - 8, 120, 24), "Offer", size=0.016, visible=False),
        panel("pan_discount%d" % i, (200, y, 160, 64), [
            label("lab_Toolthrough%d" % i, (0, 12, 80, 4), rgba=(1, 1, 1)),
            label("lab_Toololdprice%d" % i, (0, 0, 80, 28), "0", size=0.018),
            label("lab_Toolnowprice%d" % i, (0, 32, 160, 32), "0", size=0.024),
        ], visible=False),
        label("lab_Toolnumber%d" % i, (20, y, 160, 64), "x0", size=0.028),
        label("lab_Toolprice%d" % i, (200, y, 160, 64), "0", size=0.026),
        btn("btn_Buytool%d" % i, (400, y, 120, 64), "Buy", (0.5, 0.9, 0.5)),
    ]


def buy_item_page():
    children = [
        btn("btn_Back", (480, 10, 60, 60), "X", (0.9, 0.4, 0.4)),
        label("lab_Diamondnumber", (300, 80, 240, 36), "0", size=0.024),
        picc("picc_Toolicon", (30, 80, 100, 100), 6),
        label("lab_Toolname", (150, 120, 390, 36), size=0.028),
        label("lab_Toolexplain", (150, 160, 390, 60), size=0.018),
        label("lab_Tooltips", (30, 560, 510, 30), size=0.016),
        label("lab_Tooltipsmore", (30, 590, 510, 30), size=0.016),
    ]
    for i in (1, 2, 3):
        children += price_row(i)
    return panel("pan_Buytool", (50, 160, 560, 640), children, visible=False, rgba=(0.16, 0.26, 0.52))


def buy_step_page():
    return panel("pan_Morestep", (70, 220, 500, 520), [
        btn("btn_cancel", (40, 420, 180, 70), "Cancel", (0.55, 0.6, 0.7)),
        btn("btn_use", (280, 420, 180, 70), "Buy", (0.5, 0.9, 0.5)),
        label("lab_Diamondexplain", (20, 20, 460, 36), size=0.022),
        label("lab_Goldexplain", (20, 60, 460, 36), size=0.022),
        label("lab_Diamondnumber", (300, 100, 180, 36), "0", size=0.022),
        picc("picc_Diamond", (40, 330, 48, 48), 2),
        picc("picc_dia", (260, 100, 36, 36), 2),
        label("lab_Pricenumber", (100, 330, 160, 48), "0", size=0.028),
        label("lab_Activityitem", (300, 300, 180, 28), "Offer", size=0.016, visible=False),
        label("lab_Pricenumberforgamepass", (100, 380, 300, 30), size=0.018),
        panel("pan_Discount", (280, 330, 200, 60), [
            label("lab_Toolthrough", (0, 14, 90, 4), rgba=(1, 1, 1)),
            label("lab_Toolnowprice", (100, 0, 100, 48), "0", size=0.026),
        ], visible=False),
        label("lab_Baofa", (20, 280, 460, 36), size=0.02),
        panel("pan_PopStep", (0, 140, 500, 140), [
            label("lab_PopDecNum", (300, 40, 160, 60), "+5", size=0.04),
            pic("pic_Paopao", (40, 20, 100, 100), visible=False, rgba=(0.5, 0.8, 1.0)),
            pic("pic_Helpme", (150, 20, 100, 100), visible=False, rgba=(1.0, 0.8, 0.5)),
            pic("pic_bomb", (40, 20, 100, 100), visible=False, rgba=(0.3, 0.3, 0.3)),
            pic("pic_Helpmebomb", (150, 20, 100, 100), visible=False, rgba=(1.0, 0.5, 0.4)),
        ]),
        panel("pan_PopTime", (0, 140, 500, 140), [
            pic("pic_Time", (40, 20, 100, 100), visible=False, rgba=(0.6, 0.9, 0.6)),
            pic("pic_HelpmeTime", (150, 20, 100, 100), visible=False, rgba=(1.0, 0.8, 0.5)),
            label("lab_TimeNumber", (300, 40, 160, 60), "0", size=0.04, visible=False),
        ]),
    ], visible=False, rgba=(0.16, 0.26, 0.52))


# ---- Banners and the pieces that fly to the HUD ----

def banners():
    full = (0, 0, 640, 960)
    return [
        panel("pan_PassOrNot", (70, 360, 500, 200), [
            label("lab_Win_anim", (0, 0, 500, 200), "Stage clear", size=0.05, fires=(SHOW,)),
            label("lab_Lost_anim", (0, 0, 500, 200), "Out of moves", size=0.05, fires=(SHOW,)),
        ], visible=False),
        panel("pan_TimeStageBegin", (120, 340, 400, 240), [
            pic("pic_TimeLOGO", (150, 0, 100, 100), rgba=(0.6, 0.9, 0.6)),
            label("lab_TimeWordAct", (0, 110, 400, 50), "Time limit", size=0.034),
            label("lab_TimeNumAct", (0, 170, 400, 60), "0:00", size=0.05),
        ], visible=False),
        panel("pan_Readygo", full, [
            panel("panel_ReadyAni", (120, 400, 400, 160), [
                label("lab_ReadyWord", (0, 0, 400, 160), "Ready, go!", size=0.05),
            ], fires=(SHOW,)),
        ], visible=False),
        panel("pan_WeeklyReadygo", full, [
            panel("panel_WeeklyReadyAni", (120, 400, 400, 160), [
                label("lab_WeeklyReadyWord", (0, 0, 400, 160), "Ready, go!", size=0.05),
            ], fires=(SHOW,)),
        ], visible=False),
        panel("pan_Return", (120, 400, 400, 160), [
            label("lab_Return_anim", (0, 0, 400, 160), "Undo", size=0.05, fires=(SHOW,)),
        ], visible=False),
        panel("pan_Change", (120, 400, 400, 160), [
            label("lab_Change_anim", (0, 0, 400, 160), "Shuffle", size=0.05, fires=(SHOW,)),
        ], visible=False),
        panel("pan_Stepreward", (120, 400, 400, 160), [
            # Hidden: the page shows it with its show animation, whose end reports the reward.
            label("lab_Stepreward_anim", (0, 0, 400, 160), "Bonus time", size=0.05, visible=False, fires=(SHOW,)),
        ], visible=False),
        panel("panel_Tenstep", (170, 420, 300, 120), [
            label("lab_TenstepWord", (0, 0, 300, 120), "10 moves left", size=0.036),
        ], visible=False, fires=(SHOW,)),
        panel("panel_Fivestep", (170, 420, 300, 120), [
            label("lab_FivestepWord", (0, 0, 300, 120), "5 moves left", size=0.036),
        ], visible=False, fires=(SHOW,)),
        label("lab_TimeWarn", (170, 200, 300, 60), "Hurry!", size=0.034, visible=False, fires=(SHOW,)),
        panel("pan_ShineNumberPanel", (530, 820, 100, 48), [
            label("lab_ShineNumber", (0, 0, 100, 48), "+3", size=0.03),
        ], visible=False),
    ]


def flights():
    """The flown labels' templates (hidden) in the panels their clones are appended to. A label
    whose flight ends in an animated hide carries a hide-bound fire animation, whose end lets
    the page drop the flight."""
    piece = (0, 0, 60, 60)
    return [
        panel("pan_Ballon", (0, 0, 640, 960), [
            label("lab_Ballon_anim_5", piece, visible=False, rgba=(0.95, 0.4, 0.5), fires=(SHOW, HIDE)),
            label("lab_Sugar_anim_5", piece, visible=False, rgba=(0.95, 0.85, 0.4), fires=(SHOW, HIDE)),
        ]),
        panel("pan_Sugar", (0, 0, 640, 960)),
        # Animation 1 plays in place, 0 while flying, 2 on arrival.
        panel("pan_Bubble", (0, 0, 640, 960), [
            label("lab_Bubble_anim_5", piece, visible=False, rgba=(0.5, 0.8, 1.0), fires=(SHOW, SHOW, SHOW)),
        ]),
        panel("pan_TimeBonus", (0, 0, 640, 960), [
            label("lab_TimeBonus_anim_5", piece, "+5", visible=False, fires=(SHOW, HIDE)),
        ]),
        panel("pan_StepBonus", (0, 0, 640, 960), [
            label("lab_StepBonus_anim_5", piece, "+1", visible=False, fires=(SHOW, HIDE)),
        ]),
        panel("pan_HelpBoxShine", (0, 0, 640, 960), [
            label("lab_HelpBoxShine", (0, 0, 40, 40), visible=False, rgba=(1.0, 0.95, 0.5)),
        ]),
        panel("pan_AddThreeShine", (0, 0, 640, 960), [
            label("lab_add3_anim_5", (0, 0, 60, 40), "+3", size=0.03, visible=False, fires=(SHOW, HIDE)),
        ]),
        panel("pan_Ray", (0, 0, 640, 960), [
            label("lab_Ray_anim", (320, 170, 40, 40), visible=False, fires=(SHOW,)),
            label("lab_Shine_anim", (320, 170, 40, 40), visible=False),
        ]),
    ]


# ---- The target tip ----

def cloud_card(r):
    """Card 1 holds one target, 4 two, 5 three; 2 shows only the boss, 3 only the score."""
    targets = {1: 1, 2: 0, 3: 0, 4: 2, 5: 3}[r]
    children = []
    for j in range(1, targets + 1):
        x = 20 + (j - 1) * 110
        children.append(picc("picc_Target_%d" % j, (x, 20, 60, 60), 21))
        children.append(label("lab_Targetnumber_%d" % j, (x, 84, 90, 28), "x0", size=0.02))
    if r != 3:
        children.append(pic("pic_Boss_1", (350, 10, 90, 90), rgba=(0.8, 0.4, 0.3)))
    children.append(label("lab_Scorenumber_1", (20, 120, 420, 36), "0", size=0.026))
    return panel("pan_Passcondition%d" % r, (70, 80, 460, 170), children)


def weekly_cloud_card(r):
    icons = [picc("picc_WeeklyTarget%d" % j, (40 + (j - 1) * 130, 40, 80, 80), 21) for j in range(1, r + 1)]
    return panel("pan_WeeklyPasscondition%d" % r, (70, 80, 460, 170), icons)


def target_tip():
    children = [
        label("lab_Target", (0, 20, 600, 50), "Targets", size=0.032),
        label("lab_TimeTarget", (0, 20, 600, 50), "Targets in time", size=0.032),
        label("lab_WeeklyTarget", (0, 20, 600, 50), "This week", size=0.032),
    ]
    children += [cloud_card(r) for r in (1, 2, 3, 4, 5)]
    children += [weekly_cloud_card(r) for r in (1, 2, 3)]
    # The cloud's animations draw from their control's top-left corner: it sits at the middle of the
    # tip's upper edge, not at the screen's left edge. The tip is dark so that its white texts read.
    return [
        panel("pan_Cloud", (0, 260, 640, 420), [
            label("lab_Cloud_anim", (310, 20, 20, 20), fires=(SHOW,) * 6, looped=(0,)),
        ]),
        panel("pan_TargetTip", (20, 300, 600, 280), children, rgba=(0.1, 0.14, 0.3, 0.92)),
    ]


# ---- The tutorial panel ----

# Holes of the four covers: tool slot 1, the pause button, three cells of the board, the score.
HOLES = [(10, 872, 100, 84), (570, 124, 60, 48), (121, 390, 222, 74), (150, 46, 220, 64)]


def guide_cover(n, hole):
    x, y, w, h = hole
    shade = (0, 0, 0, 0.6)
    return panel("pan_GuideCover%d" % n, (0, 0, 640, 960), [
        pic("pic_Cover1", (0, 0, 640, y), rgba=shade),
        pic("pic_Cover2", (0, y, x, h), rgba=shade),
        pic("pic_Cover3", (0, y + h, 640, 960 - y - h), rgba=shade),
        pic("pic_Cover4", (x + w, y, 640 - x - w, h), rgba=shade),
    ], visible=False)


def tutorial_panel():
    children = [
        pic("pic_Passuntouch", (0, 0, 640, 960), visible=False, hits=True, rgba=(0, 0, 0, 0.01)),
        panel("pan_NewGuideText", (40, 600, 560, 160), [
            picc("picc_NewGuideicon", (10, 20, 120, 120), 4),
            label("lab_NewGuide", (140, 10, 410, 140), size=0.022),
        ], rgba=(1.0, 0.97, 0.85)),
    ]
    children += [label("lab_AniGuide%d" % n, (0, 0, 80, 80), rgba=(1.0, 1.0, 1.0, 0.5)) for n in range(5)]
    children += [guide_cover(n, hole) for n, hole in enumerate(HOLES, 1)]
    children.append(pic("pic_BlackBG", (0, 0, 640, 960), rgba=(0, 0, 0, 0.6)))
    return panel("pan_NewGuide", (0, 0, 640, 960), children)


def fight_places():
    """Places the level boss fight asks the page for: the pet on the left and the boss on the right
    of the band between the top bars and the board, the bullets' landing area around the boss, the
    boss's life and the board. Nothing is drawn for them."""
    return [
        panel("lab_Pet_Pos", (100, 205, 1, 1)),
        panel("lab_Boss_Pos", (540, 205, 1, 1)),
        panel("pan_FruitLT", (450, 180, 1, 1)),
        panel("pan_FruitRB", (600, 232, 1, 1)),
        panel("pan_Life", (430, 150, 1, 1)),
        panel("pan_Block", (0, 240, 640, 600)),
    ]


def level_hud():
    w = Writer()
    w.line("<!-- The level stage's head-up display: bars, tool bar, buy pages, pause, banners, flights,")
    w.line("     target tip and tutorial panel. Written by tools/uilayouts/write_level_hud.py. -->")
    w.open('<Window ID="4294967295" Name="VeyUI_Puzzle">')
    w.line('<RenderSZ xk="1" xb="0" yk="1" yb="0" />')
    w.line("<AcceptPTLS>True</AcceptPTLS>")
    w.line("<AcceptSZLS>True</AcceptSZLS>")
    w.line("<AcceptHits>False</AcceptHits>")
    w.line("<Modal>False</Modal>")
    w.line("<ClassName>PuzzleGameUIImpl</ClassName>")
    w.open("<Children>")
    adaptor_open(w)
    ids = Ids()
    top = [
        panel("pan_Debug", (10, 190, 300, 100), [
            label("lab_Debug1", (0, 0, 300, 30), "0", size=0.018),
            label("lab_Debug2", (0, 34, 300, 30), "0", size=0.018),
            label("lab_Debugssss", (0, 68, 300, 30), "0", size=0.018),
        ], visible=False),
        buy_item_page(),
        buy_step_page(),
        pause_panel("panel_Pause"),
        pause_panel("panel_WeeklyPause"),
    ]
    top += banners()
    top += flights()
    top += target_tip()
    top += [
        # The backdrop of pages, banners and the target tip, beneath them (a window's first child is
        # drawn on top); its own panel, which the banners show and hide with it.
        panel("pan_PauseBG", (0, 0, 640, 960), [
            pic("pic_PauseBG", (0, 0, 640, 960), visible=False, rgba=(0, 0, 0, 0.55)),
        ]),
        tool_bar(),
        weekly_top_bar(),
        normal_top_bar(),
        weekly_upper_bar(),
        normal_upper_bar(),
        pic("pic_BlackBG", (0, 0, 640, 960), visible=False, rgba=(0, 0, 0, 0.6)),
        tutorial_panel(),
    ]
    top += fight_places()
    for node in top:
        emit(w, node, ids)
    adaptor_close(w)
    w.close("</Children>")
    w.close("</Window>")
    return w.text()


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: write_level_hud.py <resource folder>\n")
        return 2
    write(os.path.join(argv[1], "UI", "Layout", "Game", "VeyUI_Puzzle.zoLayout"), level_hud())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
