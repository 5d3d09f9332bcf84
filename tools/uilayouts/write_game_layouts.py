#!/usr/bin/env python3
"""Writes the game's common layouts of the sample set as XML (the build's guibin makes their
binary twins): "UI/Layout/Game/Vey_PopUpBox.zoLayout", the message box with its 24 message panels,
and "UI/Layout/Game/Vey_Loading.zoLayout", the network-loading indicator.

Every layout is designed for a 640 x 960 portrait screen; positions and sizes are design pixels
(offsets only), which the game's screen fitting moves onto the device screen.

Usage: write_game_layouts.py <resource folder>
"""

import os
import sys
from xml.sax.saxutils import escape

HEADER = '<?xml version="1.0" encoding="UTF-8" standalone="" ?>\n'

# The message panels by message type, with what each holds beyond the title, text and tips
# labels and the three buttons that every panel has.
PANELS = [
    ("pan_PopUpQu", {"checkbox"}),
    ("pan_PopUpHeart", {"avatar"}),
    ("pan_LBSQuery", set()),
    ("pan_LBSWrongAnd", {"title_only"}),
    ("pan_LBSWrongios", {"setting", "back"}),
    ("pan_KoShare", set()),
    ("pan_CpShare", set()),
    ("pan_Update", set()),
    ("pan_NotEnough", set()),
    ("pan_ChangeTask", set()),
    ("pan_PVPTips", {"avatar"}),
    ("pan_SysMailDetail", set()),
    ("pan_KoPVPQu", set()),
    ("pan_CpPVPQu", set()),
    ("pan_PVENews", {"boss_map"}),
    ("pan_DiamondReward", set()),
    ("pan_ActiveGiftTips_new", {"gift", "stay_open"}),
    ("pan_ActiveGiftTips", set()),
    ("pan_ActiveGiftListTips", set()),
    ("pan_BonusReceiveTip", {"one_text", "bonus"}),
    ("pan_StageRes", {"stage_res"}),
    ("pan_CpReturn", set()),
    ("pan_KoReturn", set()),
    ("pan_CollectstarDetail", {"collect_star"}),
]

BOX_W, BOX_H = 520, 400


class Writer:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def line(self, text):
        self.lines.append("    " * self.depth + text)

    def open(self, text):
        self.line(text)
        self.depth += 1

    def close(self, text):
        self.depth -= 1
        self.line(text)

    def text(self):
        return HEADER + "\n".join(self.lines) + "\n"


def place(w, x, y, width, height):
    w.line('<RenderPT xk="0" xb="%d" yk="0" yb="%d" />' % (x, y))
    w.line('<RenderSZ xk="0" xb="%d" yk="0" yb="%d" />' % (width, height))


def colour(w, r, g, b, a=1.0):
    w.line('<Color A="%g" R="%g" G="%g" B="%g" />' % (a, r, g, b))
    w.line("<DrawColor>True</DrawColor>")


def fade(w, tag, start, end, frames=6):
    w.open('<%s Soft="False" Loop="False">' % tag)
    w.line("<FrameRoot><Frame>0</Frame><Frame>%d</Frame></FrameRoot>" % frames)
    w.line("<AlphaRoot><Alpha>%g</Alpha><Alpha>%g</Alpha></AlphaRoot>" % (start, end))
    w.close("</%s>" % tag)


def font(w, size, r=1.0, g=1.0, b=1.0):
    w.line('<TextFontUnit k="%g" b="0" />' % size)
    w.open('<TextBackDraw DrawFlag="0" HorzGrap="0" VertGrap="0" ShadowOrien="0" ShadowWidth="2" StrokeWidth="1">')
    w.line('<NormalColor A="1" R="%g" G="%g" B="%g" />' % (r, g, b))
    w.line('<ShadowColor A="1" R="0" G="0" B="0" />')
    w.line('<StrokeColor A="1" R="0" G="0" B="0" />')
    w.close("</TextBackDraw>")


def back(w, name, width, height, r, g, b, a=1.0):
    """A back panel: the last child of a container, drawn first, carrying its colour."""
    w.open('<ZoGUIPanel Name="%s">' % name)
    place(w, 0, 0, width, height)
    colour(w, r, g, b, a)
    w.line("<AcceptHits>False</AcceptHits>")
    w.close("</ZoGUIPanel>")


def label(w, name, x, y, width, height, size, align=4, visible=True, show_fade=False):
    w.open('<ZoGUILabel Name="%s">' % name)
    place(w, x, y, width, height)
    w.line("<AcceptHits>False</AcceptHits>")
    if not visible:
        w.line("<Visible>False</Visible>")
    w.line("<TextAlign>%d</TextAlign>" % align)
    font(w, size)
    if show_fade:
        fade(w, "ShowAnimData", 0, 1, 4)
    w.close("</ZoGUILabel>")


def face(w, r, g, b, frame=6):
    """The sample set's button face, tinted; the control itself stays white so that its caption
    keeps its own colour."""
    w.open("<BackFrameRoot>")
    w.line('<BackFrame><Frame Resfile="2001" Frameid="%d" /><Color A="1" R="%g" G="%g" B="%g" /></BackFrame>'
           % (frame, r, g, b))
    w.close("</BackFrameRoot>")


def button(w, name, x, y, width, height, r, g, b, cls="ZoGUIButton", visible=True, user_text=None):
    w.open('<%s Name="%s">' % (cls, name))
    place(w, x, y, width, height)
    face(w, r, g, b)
    if not visible:
        w.line("<Visible>False</Visible>")
    if user_text is not None:
        w.line("<UserText>%s</UserText>" % escape(user_text))
    w.line("<TextAlign>4</TextAlign>")
    font(w, 0.03, 1, 1, 1)
    w.close("</%s>" % cls)


def gift_box(w, side, x):
    """One of the three gift boxes: its three variants' buttons and five animation labels."""
    w.open('<ZoGUIPanel Name="%s">' % side)
    place(w, x, 90, 150, 190)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    w.open('<ZoGUIPanel Name="pan_box">')
    place(w, 0, 0, 150, 190)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    tints = [(1, 0.5, 0.5), (0.5, 1, 0.6), (0.6, 0.7, 1)]
    for k in (1, 2, 3):
        r, g, b = tints[k - 1]
        button(w, "btn_box%d_normal" % k, 15, 20, 120, 120, r, g, b, visible=False)
    for suffix in ("normal", "start", "bomb", "bombeffect", "disappear"):
        for k in (1, 2, 3):
            label(w, "lab_box%d_anim_%s" % (k, suffix), 15, 20, 120, 120, 0.02, visible=False, show_fade=True)
    for name in ("picc_gift", "picc_gift_other"):
        w.open('<ZoGUIPictureCondition Name="%s">' % name)
        place(w, 45, 50, 60, 60)
        w.line("<Visible>False</Visible>")
        w.line("<AcceptHits>False</AcceptHits>")
        w.close("</ZoGUIPictureCondition>")
    for name in ("lab_Number_normal", "lab_Number_normal_other", "lab_Number_normal_disappear",
                 "lab_Number_normal_other_disappear"):
        label(w, name, 0, 150, 150, 30, 0.025, visible=False)
    w.open('<ZoGUILabel Name="lab_background">')
    place(w, 0, 0, 150, 190)
    colour(w, 0.1, 0.15, 0.3)
    w.line("<AcceptHits>False</AcceptHits>")
    w.close("</ZoGUILabel>")
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    w.close("</Children>")
    w.close("</ZoGUIPanel>")


def frames(w, count):
    """Alternative frames of a picture condition, taken round the sample frame file."""
    w.open("<RenderDataList>")
    for i in range(count):
        w.line('<RenderData><Frame Resfile="2001" Frameid="%d" /></RenderData>' % (i % 11))
    w.close("</RenderDataList>")


def picture(w, name, x, y, width, height, cls="ZoGUIPicture", count=0, visible=True, fire_actor=None):
    w.open('<%s Name="%s">' % (cls, name))
    place(w, x, y, width, height)
    w.line("<AcceptHits>False</AcceptHits>")
    if not visible:
        w.line("<Visible>False</Visible>")
    if count:
        frames(w, count)
    if fire_actor is not None:
        w.open("<FireAnimList>")
        w.line('<FireAnim Resfile="3001" Actorid="%d" FireEvent="329" DrawFrame="True" />' % fire_actor)
        w.close("</FireAnimList>")
    w.close("</%s>" % cls)


def avatar(w, x, y, size):
    picture(w, "pic_User", x, y, size, size, cls="ZoGUIRemotePicture", visible=False)
    w.open('<ZoGUIPicture Name="pic_Defaule">')
    place(w, x, y, size, size)
    colour(w, 0.7, 0.7, 0.75)
    w.line("<AcceptHits>False</AcceptHits>")
    w.close("</ZoGUIPicture>")


def boss_map_controls(w):
    """Type 14: one boss map's title (a format of its number), boss, reward and friends. The boss's
    own name label comes before the friend panels, whose name labels share its name."""
    w.open('<ZoGUILabel Name="lab_Title">')
    place(w, 20, 16, BOX_W - 40, 44)
    w.line("<AcceptHits>False</AcceptHits>")
    w.line("<Text>Boss map %d</Text>")
    w.line("<TextAlign>4</TextAlign>")
    font(w, 0.032)
    w.close("</ZoGUILabel>")
    label(w, "lab_Name", 20, 60, 240, 36, 0.026)
    picture(w, "pic_Star", 20, 100, 40, 40, cls="ZoGUIPictureCondition", count=3)
    picture(w, "pic_Anim", 40, 100, 160, 160)
    picture(w, "picc_Anim", 40, 100, 160, 160, cls="ZoGUIPictureCondition", count=10, visible=False)
    picture(w, "pic_Prize", 280, 70, 200, 40, cls="ZoGUIPictureCondition", count=2)
    picture(w, "pic_GoldOrDiamond", 280, 120, 48, 48, cls="ZoGUIPictureCondition", count=6)
    label(w, "lab_Number", 340, 120, 140, 48, 0.026, align=3)
    label(w, "lab_Prize", 280, 170, 200, 36, 0.022)
    w.open('<ZoGUIPanel Name="pan_friend">')
    place(w, 230, 200, 270, 100)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    for i in (1, 2, 3):
        w.open('<ZoGUIPanel Name="pan_friend%d">' % i)
        place(w, (i - 1) * 90, 0, 86, 100)
        w.line("<AcceptHits>False</AcceptHits>")
        w.open("<Children>")
        picture(w, "pic_RichIcon", 56, 0, 28, 28, visible=False)
        avatar(w, 13, 4, 60)
        label(w, "lab_Name", 0, 68, 86, 28, 0.018)
        w.close("</Children>")
        w.close("</ZoGUIPanel>")
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    w.open('<ZoGUIPanel Name="pan_nofriend">')
    place(w, 230, 200, 270, 100)
    w.line("<Visible>False</Visible>")
    w.line("<AcceptHits>False</AcceptHits>")
    w.close("</ZoGUIPanel>")


def stage_res_controls(w):
    """Type 20: eight result slots (picture frames 0 to 9 by reward kind, 10 for an empty slot)."""
    for k in range(1, 9):
        w.open('<ZoGUIPanel Name="pan_Res%d">' % k)
        place(w, 30 + ((k - 1) % 4) * 118, 90 + ((k - 1) // 4) * 100, 110, 90)
        w.line("<AcceptHits>False</AcceptHits>")
        w.open("<Children>")
        picture(w, "picc_Res", 25, 0, 60, 60, cls="ZoGUIPictureCondition", count=11)
        label(w, "lab_ResNumber", 0, 60, 110, 28, 0.02, visible=False)
        w.close("</Children>")
        w.close("</ZoGUIPanel>")
    label(w, "lab_StageNumber", 30, 60, 200, 30, 0.022)
    label(w, "lab_blackboard", 240, 60, 250, 30, 0.02, visible=False)
    label(w, "lab_tips", 30, 290, BOX_W - 60, 24, 0.018, visible=False)


def bonus_controls(w):
    """Type 19: one of seven bonus pictures and the pet note."""
    picture(w, "picc_ReBonus", 200, 180, 120, 80, cls="ZoGUIPictureCondition", count=7)
    label(w, "lab_PetDescribe", 30, 262, BOX_W - 60, 36, 0.02, visible=False)


def collect_star_controls(w):
    """Type 23: the star bar of a small map, the stars still missing and the no-stage note."""
    w.open('<ZoGUIProgressBar Name="PB_Star">')
    place(w, 40, 150, BOX_W - 80, 36)
    w.line("<AcceptHits>False</AcceptHits>")
    w.line("<TextAlign>4</TextAlign>")
    font(w, 0.02)
    w.close("</ZoGUIProgressBar>")
    w.open('<ZoGUIPanel Name="pan_Popcontend">')
    place(w, 40, 190, BOX_W - 80, 40)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    label(w, "lab_Leftstar", 0, 0, 120, 40, 0.022)
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    label(w, "lab_nostar", 40, 230, BOX_W - 80, 36, 0.02, visible=False)
    label(w, "lab_instruction", 40, 230, BOX_W - 80, 36, 0.02, visible=False)
    picture(w, "pic_Aninostar", 200, 240, 100, 60, visible=False, fire_actor=0)


def message_panel(w, name, traits):
    w.open('<ZoGUIPanel Name="%s">' % name)
    place(w, 0, 0, BOX_W, BOX_H)
    w.line("<Visible>False</Visible>")
    w.line("<AcceptHits>False</AcceptHits>")
    if "stay_open" in traits:
        w.line("<UserText>1</UserText>")
    fade(w, "ShowAnimData", 0, 1, 4)
    fade(w, "HideAnimData", 1, 0, 4)
    w.open("<Children>")
    if "boss_map" in traits:
        boss_map_controls(w)
    if "stage_res" in traits:
        stage_res_controls(w)
    if "bonus" in traits:
        bonus_controls(w)
    if "collect_star" in traits:
        collect_star_controls(w)
    # A one-text panel takes its texts beyond the first as values, not as labels.
    if "one_text" not in traits:
        label(w, "lab_PopTitle", 20, 16, BOX_W - 40, 50, 0.035)
    if "title_only" not in traits:
        text_y = 300 if "gift" in traits else 90
        label(w, "lab_PopQu", 30, text_y, BOX_W - 60, 150 if "gift" not in traits else 30, 0.028)
        if "one_text" not in traits:
            label(w, "lab_PopQuTips", 30, 250, BOX_W - 60, 40, 0.02)
        button(w, "btn_ConfirmQu", 40, 310, 200, 64, 1, 1, 1)
        button(w, "btn_CancelQu", 280, 310, 200, 64, 0.55, 0.6, 0.7)
    button(w, "btn_ConfirmCon", 160, 310, 200, 64, 1, 1, 1)
    if "setting" in traits:
        button(w, "btn_Setting", 20, 240, 140, 50, 0.5, 0.9, 0.8)
    if "back" in traits:
        button(w, "btn_Back", BOX_W - 70, 10, 56, 56, 0.9, 0.4, 0.4)
    if "checkbox" in traits:
        w.open('<ZoGUICheckBox Name="cb_checkbox">')
        place(w, 40, 250, 40, 40)
        face(w, 1, 1, 1)
        w.line("<Visible>False</Visible>")
        w.line('<CheckFrame Resfile="2001" Frameid="8" />')
        w.close("</ZoGUICheckBox>")
    if "avatar" in traits:
        w.open('<ZoGUIRemotePicture Name="pic_User">')
        place(w, 30, 90, 96, 96)
        w.line("<Visible>False</Visible>")
        w.line("<AcceptHits>False</AcceptHits>")
        w.close("</ZoGUIRemotePicture>")
        w.open('<ZoGUIPicture Name="pic_Defaule">')
        place(w, 30, 90, 96, 96)
        colour(w, 0.7, 0.7, 0.75)
        w.line("<AcceptHits>False</AcceptHits>")
        w.close("</ZoGUIPicture>")
    if "gift" in traits:
        for side, x in (("pan_box_left", 15), ("pan_box_middle", 185), ("pan_box_right", 355)):
            gift_box(w, side, x)
    w.close("</Children>")
    w.close("</ZoGUIPanel>")


def pop_up_box():
    w = Writer()
    w.line("<!-- The message box: a dimmed screen and one box (DerivedPanel) holding a panel per message")
    w.line("     type; the shown panel's hide animation ends a request. Written by")
    w.line("     tools/uilayouts/write_game_layouts.py. -->")
    w.open('<Window ID="4294967295" Name="Vey_PopUpBox">')
    w.line('<RenderSZ xk="1" xb="0" yk="1" yb="0" />')
    w.line("<AcceptPTLS>True</AcceptPTLS>")
    w.line("<AcceptSZLS>True</AcceptSZLS>")
    w.line("<Modal>False</Modal>")
    w.line("<ClassName>MessageBoxGUIImpl</ClassName>")
    w.open("<Children>")
    w.open('<ZoGUIPanel Name="AdaptorPanel">')
    place(w, 0, 0, 640, 960)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    w.open('<ZoGUIPanel Name="DerivedPanel">')
    place(w, (640 - BOX_W) // 2, (960 - BOX_H) // 2, BOX_W, BOX_H)
    fade(w, "ShowAnimData", 0, 1, 6)
    fade(w, "HideAnimData", 1, 0, 6)
    w.open("<Children>")
    for name, traits in PANELS:
        message_panel(w, name, traits)
    back(w, "pan_BoxBack", BOX_W, BOX_H, 0.16, 0.26, 0.52)
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    w.open('<ZoGUIPanel Name="pan_Dim">')
    w.line('<RenderSZ xk="1" xb="0" yk="1" yb="0" />')
    w.line("<AcceptSZLS>True</AcceptSZLS>")
    colour(w, 0, 0, 0, 0.6)
    w.close("</ZoGUIPanel>")
    w.close("</Children>")
    w.close("</Window>")
    return w.text()


def loading():
    w = Writer()
    w.line("<!-- The network-loading indicator: a dimmed screen, a spinner, the loading label and a")
    w.line("     line of tips. Written by tools/uilayouts/write_game_layouts.py. -->")
    w.open('<Window ID="4294967295" Name="Vey_Loading">')
    w.line('<RenderSZ xk="1" xb="0" yk="1" yb="0" />')
    w.line("<AcceptPTLS>True</AcceptPTLS>")
    w.line("<AcceptSZLS>True</AcceptSZLS>")
    w.line("<ClassName>NetworkLoadGUIImpl</ClassName>")
    w.open("<Children>")
    w.open('<ZoGUIPanel Name="AdaptorPanel">')
    place(w, 0, 0, 640, 960)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    w.open('<ZoGUIPanel Name="pan_Spinner">')
    place(w, 280, 400, 80, 80)
    colour(w, 0.95, 0.75, 0.2)
    w.line("<AcceptHits>False</AcceptHits>")
    w.close("</ZoGUIPanel>")
    label(w, "lab_Loadingtip", 120, 500, 400, 40, 0.03)
    label(w, "lab_LoginTips", 60, 820, 520, 40, 0.022)
    label(w, "lab_Debug", 20, 20, 300, 30, 0.018)
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    w.open('<ZoGUIPicture Name="pic_LoadingBG">')
    w.line('<RenderSZ xk="1" xb="0" yk="1" yb="0" />')
    w.line("<AcceptSZLS>True</AcceptSZLS>")
    w.line("<Alpha>0.7</Alpha>")
    colour(w, 0, 0, 0)
    w.close("</ZoGUIPicture>")
    w.close("</Children>")
    w.close("</Window>")
    return w.text()


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: write_game_layouts.py <resource folder>\n")
        return 2
    folder = os.path.join(argv[1], "UI", "Layout", "Game")
    os.makedirs(folder, exist_ok=True)
    for name, text in (("Vey_PopUpBox.zoLayout", pop_up_box()), ("Vey_Loading.zoLayout", loading())):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
            out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
