#!/usr/bin/env python3
"""Writes the small common pages of the sample set as XML (the build's guibin makes their binary
twins): the start-up logo "UI/Layout/LogIn/Vey_Logo.zoLayout", the about page
"UI/Layout/Game/Vey_About.zoLayout", the log-in page "UI/Layout/LogIn/VeyUI_LogIn.zoLayout",
the application-update prompt
"UI/Layout/Game/Vey_PopUpBoxAndroid.zoLayout", the timed round's praise layer
"UI/Layout/Game/Vey_UIEffect_InGame.zoLayout", the share dialog "UI/Layout/Game/Vey_Share.zoLayout",
and the floating texts' label templates under "Template/ZoGUILabel/".

Every layout is designed for a 640 x 960 portrait screen in design pixels, like the message box of
write_game_layouts.py, whose helpers it shares.

Usage: write_common_pages.py <resource folder>
"""

import os
import sys

from write_game_layouts import HEADER, Writer, button, colour, face, fade, font, label, place

# The floating texts' label templates: name, font size (fraction of the desktop height), colour.
FLOATING_TEXTS = [
    ("EnterBombTimeLabel", 0.05, (1.0, 0.4, 0.3)),
    ("ScoreComputeLabel", 0.035, (1.0, 0.95, 0.4)),
    ("AttackHitsLabel", 0.04, (1.0, 0.6, 0.2)),
    ("AttackExHitsLabel", 0.045, (0.5, 0.8, 1.0)),
]


def window(w, name, class_name, modal=False):
    w.open('<Window ID="4294967295" Name="%s">' % name)
    w.line('<RenderSZ xk="1" xb="0" yk="1" yb="0" />')
    w.line("<AcceptPTLS>True</AcceptPTLS>")
    w.line("<AcceptSZLS>True</AcceptSZLS>")
    w.line("<Modal>%s</Modal>" % ("True" if modal else "False"))
    w.line("<ClassName>%s</ClassName>" % class_name)


def adaptor_open(w):
    w.open('<ZoGUIPanel Name="AdaptorPanel">')
    place(w, 0, 0, 640, 960)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")


def adaptor_close(w):
    w.close("</Children>")
    w.close("</ZoGUIPanel>")


def logo():
    w = Writer()
    w.line("<!-- The start-up logo: a white screen with the studio logo panel and its picture. Written by")
    w.line("     tools/uilayouts/write_common_pages.py. -->")
    window(w, "Vey_Logo", "LogoUIImpl")
    fade(w, "ShowAnimData", 0, 1, 6)
    fade(w, "HideAnimData", 1, 0, 9)
    colour(w, 1, 1, 1)
    w.open("<Children>")
    adaptor_open(w)
    w.open('<ZoGUIPanel Name="pan_OrvoLogo">')
    place(w, 120, 330, 400, 300)
    w.line("<Visible>False</Visible>")
    fade(w, "ShowAnimData", 0, 1, 6)
    w.open("<Children>")
    w.open('<ZoGUIPicture Name="pic_Orvologo">')
    place(w, 50, 50, 300, 200)
    colour(w, 0.2, 0.45, 0.85)
    w.line("<AcceptHits>False</AcceptHits>")
    fade(w, "ShowAnimData", 0, 1, 6)
    w.close("</ZoGUIPicture>")
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    adaptor_close(w)
    w.close("</Children>")
    w.close("</Window>")
    return w.text()


def caption(w, text, size=0.03):
    """A control's own text ("|" stands for a space)."""
    w.line("<Text>%s</Text>" % text)
    w.line("<TextAlign>4</TextAlign>")
    font(w, size)


def panel_open(w, name, x, y, width, height, visible=True, hits=True, rgba=None):
    w.open('<ZoGUIPanel Name="%s">' % name)
    place(w, x, y, width, height)
    if rgba is not None:
        colour(w, *rgba)
    if not hits:
        w.line("<AcceptHits>False</AcceptHits>")
    if not visible:
        w.line("<Visible>False</Visible>")
    w.open("<Children>")


def panel_close(w):
    w.close("</Children>")
    w.close("</ZoGUIPanel>")


def text_panel(w, name, label_name, rect, text, size, visible=True, hits=True, rgba=None):
    """A panel filled by one label with its own text."""
    panel_open(w, name, *rect, visible=visible, hits=hits, rgba=rgba)
    w.open('<ZoGUILabel Name="%s">' % label_name)
    place(w, 0, 0, rect[2], rect[3])
    w.line("<AcceptHits>False</AcceptHits>")
    caption(w, text, size)
    w.close("</ZoGUILabel>")
    panel_close(w)


def edit_box(w, name, x, y, width, height, hint):
    w.open('<ZoGUIEditBox Name="%s">' % name)
    place(w, x, y, width, height)
    w.line('<ClientPD LT="4" TP="0" RT="4" BM="0" />')
    colour(w, 0.3, 0.3, 0.35)
    w.line('<TextFontUnit k="0.025" b="0" />')
    w.line("<MaxLength>32</MaxLength>")
    w.line("<HintText>%s</HintText>" % hint)
    w.close("</ZoGUIEditBox>")


def login():
    """The log-in page: the platform buttons low on the screen, the start panel well above them (a
    headless run taps its place until it shows), the hidden developer panel, the download bar, the
    tip, the waiting time and the two backgrounds with their characters. The first child is drawn
    on top. Nothing that takes touches lies under the message box's single button (design 220 to
    420, 590 to 655), so a headless run may tap that place to close boxes."""
    w = Writer()
    w.line("<!-- The log-in page. Written by tools/uilayouts/write_common_pages.py. -->")
    window(w, "VeyUI_LogIn", "LoginGUIImpl")
    w.open("<Children>")
    adaptor_open(w)
    panel_open(w, "pan_Login", 70, 120, 500, 300, rgba=(0.16, 0.26, 0.52))
    edit_box(w, "AccountEditBox", 30, 30, 440, 56, "Account")
    edit_box(w, "PasswordEditBox", 30, 110, 440, 56, "Password")
    w.open('<ZoGUIButton Name="LoginButton">')
    place(w, 150, 200, 200, 70)
    face(w, 0.3, 0.7, 0.4)
    caption(w, "Log|in")
    w.close("</ZoGUIButton>")
    panel_close(w)
    text_panel(w, "pan_Press", "lab_Press", (120, 300, 400, 160), "Tap|to|start", 0.04, rgba=(0.95, 0.6, 0.15))
    text_panel(w, "pan_Loading", "lab_Loading", (170, 620, 300, 50), "Logging|in...", 0.025, visible=False,
               hits=False)
    panel_open(w, "pan_PBUpdate", 70, 500, 500, 50, visible=False, hits=False)
    w.open('<ZoGUIProgressBar Name="PB_Update">')
    place(w, 0, 0, 500, 50)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<BackFrameRoot>")
    w.line('<BackFrame><Frame Resfile="2001" Frameid="10" /><Color A="1" R="1" G="1" B="1" /></BackFrame>')
    w.close("</BackFrameRoot>")
    caption(w, "0%", 0.02)
    w.line("<Type>0</Type>")
    w.line("<Mode>0</Mode>")
    w.line("<Speed>0.02</Speed>")
    w.line("<Progress>0</Progress>")
    w.close("</ZoGUIProgressBar>")
    panel_close(w)
    w.open('<ZoGUIRichText Name="RichT_waiting">')
    place(w, 120, 560, 400, 40)
    w.line("<AcceptHits>False</AcceptHits>")
    w.line("<TextAlign>4</TextAlign>")
    w.line('<TextFontUnit k="0.025" b="0" />')
    w.line('<UnitHeight k="0.04" b="0" />')
    w.open("<RichElemList>")
    w.line("<RichElem><Text>Please|wait|</Text></RichElem>")
    w.line("<RichElem><Text>5</Text></RichElem>")
    w.line("<RichElem><Text>|s</Text></RichElem>")
    w.close("</RichElemList>")
    w.close("</ZoGUIRichText>")
    label(w, "lab_LoginTips", 40, 900, 560, 40, 0.022)
    panel_open(w, "pan_platforms", 0, 680, 640, 220, hits=False)
    button(w, "btn_Lumeo", 60, 10, 240, 80, 0.3, 0.55, 0.95)
    button(w, "btn_Chirpy", 340, 10, 240, 80, 0.35, 0.8, 0.35)
    panel_open(w, "pan_Guest", 170, 110, 300, 100, hits=False)
    button(w, "btn_Guest", 30, 10, 240, 80, 0.7, 0.7, 0.7)
    panel_close(w)
    panel_close(w)
    panel_open(w, "pan_OrvoLogo", 120, 330, 400, 300, visible=False, hits=False)
    panel_close(w)
    w.open('<ZoGUIPicture Name="pic_BlackBG">')
    place(w, 0, 540, 640, 420)
    colour(w, 0, 0, 0, 0.35)
    w.line("<AcceptHits>False</AcceptHits>")
    w.close("</ZoGUIPicture>")
    for name, rgb in (("panel_AnimalChris", (0.6, 0.15, 0.15)), ("panel_Animal", (0.35, 0.65, 0.85))):
        panel_open(w, name, 0, 0, 640, 960, hits=False, visible=name == "panel_Animal", rgba=rgb)
        if name == "panel_Animal":
            for i, who in enumerate(("gouxiong", "huli", "laoshu", "mao", "tuzi", "xiaonvhai", "xiongmao")):
                panel_open(w, who, 30 + i * 85, 40 + (i % 2) * 60, 70, 70, hits=False,
                           rgba=(0.9, 0.75 - i * 0.05, 0.3 + i * 0.08))
                panel_close(w)
        panel_close(w)
    adaptor_close(w)
    w.close("</Children>")
    w.close("</Window>")
    return w.text()


def card_page(comment, name, class_name, modal, card, rect, fill):
    """A page of one card over a dimmed screen; fill(w) writes the card's children."""
    w = Writer()
    for line in comment:
        w.line(line)
    window(w, name, class_name, modal=modal)
    colour(w, 0, 0, 0, 0.6)
    w.open("<Children>")
    adaptor_open(w)
    w.open('<ZoGUIPanel Name="%s">' % card)
    place(w, *rect)
    colour(w, 0.16, 0.26, 0.52)
    w.open("<Children>")
    fill(w)
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    adaptor_close(w)
    w.close("</Children>")
    w.close("</Window>")
    return w.text()


def about():
    def fill(w):
        label(w, "lab_playername", 30, 60, 440, 50, 0.035)
        label(w, "lab_highscore", 30, 140, 440, 50, 0.03)
        button(w, "btn_link", 150, 300, 200, 64, 0.5, 0.9, 0.8)

    return card_page(["<!-- The about page: the player's name, the best score and the web link; a tap on the",
                      "     background closes it. Written by tools/uilayouts/write_common_pages.py. -->"],
                     "Vey_About", "AboutUIImpl", False, "pan_AboutCard", (70, 260, 500, 420), fill)


def update_prompt():
    def fill(w):
        label(w, "lab_PopQu", 30, 40, 460, 150, 0.028)
        for name, buttons in (("pan_button2", ("btn_nowUpdate", "btn_saveUpdate")),
                              ("pan_button1", ("btn_nowUpdate", "btn_saveUpdate", "btn_noUpdate"))):
            w.open('<ZoGUIPanel Name="%s">' % name)
            place(w, 0, 220, 520, 180)
            w.line("<AcceptHits>False</AcceptHits>")
            fade(w, "ShowAnimData", 0, 1, 4)
            fade(w, "HideAnimData", 1, 0, 4)
            w.open("<Children>")
            width = 520 // len(buttons)
            for i, btn in enumerate(buttons):
                button(w, btn, i * width + 10, 60, width - 20, 64, 1, 1, 1)
            w.close("</Children>")
            w.close("</ZoGUIPanel>")
        w.open('<ZoGUIPanel Name="pan_button3">')
        place(w, 0, 220, 520, 180)
        w.line("<Visible>False</Visible>")
        w.line("<AcceptHits>False</AcceptHits>")
        w.open("<Children>")
        w.open('<ZoGUIProgressBar Name="ProgressBar_task">')
        place(w, 30, 70, 460, 40)
        colour(w, 0.3, 0.8, 0.4)
        w.line("<TextAlign>4</TextAlign>")
        font(w, 0.025)
        w.close("</ZoGUIProgressBar>")
        w.close("</Children>")
        w.close("</ZoGUIPanel>")

    return card_page(["<!-- The application-update prompt: the forced variant (pan_button2), the optional one",
                      "     (pan_button1) and the download progress (pan_button3). Written by",
                      "     tools/uilayouts/write_common_pages.py. -->"],
                     "Vey_PopUpBoxAndroid", "AndroidAppDownImpl", True, "pan_UpdateBox", (60, 280, 520, 400), fill)


def praise(w, panel, lab, y, rgb):
    w.open('<ZoGUIPanel Name="%s">' % panel)
    place(w, 120, y, 400, 120)
    w.line("<Visible>False</Visible>")
    w.line("<AcceptHits>False</AcceptHits>")
    fade(w, "ShowAnimData", 0, 1, 4)
    fade(w, "HideAnimData", 1, 0, 4)
    w.open("<Children>")
    w.open('<ZoGUILabel Name="%s">' % lab)
    place(w, 0, 0, 400, 120)
    w.line("<AcceptHits>False</AcceptHits>")
    w.line("<TextAlign>4</TextAlign>")
    font(w, 0.06, *rgb)
    w.close("</ZoGUILabel>")
    w.close("</Children>")
    w.close("</ZoGUIPanel>")


def effect_in_game():
    w = Writer()
    w.line("<!-- The timed round's praise layer: combo, cool, perfect and good animations and the")
    w.line("     super-mode panel. Touches pass through. Written by tools/uilayouts/write_common_pages.py. -->")
    window(w, "Vey_UIEffect_InGame", "InGameEffectImp")
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    adaptor_open(w)
    praise(w, "pan_Ani_Combo", "lab_Combo", 300, (1, 1, 1))
    w.open('<ZoGUIPanel Name="pan_effect_supermode">')
    place(w, 0, 0, 640, 960)
    w.line("<AcceptHits>False</AcceptHits>")
    w.open("<Children>")
    w.open('<ZoGUIPicture Name="pic_supermodeBG">')
    place(w, 0, 0, 640, 960)
    colour(w, 1, 0.8, 0.2, 0.3)
    w.line("<AcceptHits>False</AcceptHits>")
    w.close("</ZoGUIPicture>")
    w.close("</Children>")
    w.close("</ZoGUIPanel>")
    praise(w, "pan_Ani_Cool", "lab_Cool", 380, (0.4, 0.9, 1))
    praise(w, "pan_Ani_Perfect", "lab_Perfect", 380, (1, 0.85, 0.3))
    praise(w, "pan_Ani_Good", "lab_Good", 380, (0.5, 1, 0.5))
    adaptor_close(w)
    w.close("</Children>")
    w.close("</Window>")
    return w.text()


def share():
    def fill(w):
        label(w, "lab_ShareTitle", 30, 30, 440, 50, 0.035)

    return card_page(["<!-- The share dialog: a card with its title over a dimmed screen. Written by",
                      "     tools/uilayouts/write_common_pages.py. -->"],
                     "Vey_Share", "ShareUIImpl", True, "pan_ShareCard", (70, 300, 500, 360), fill)


def floating_label(name, size, rgb):
    """A floating text's label: centred text that rises by 60 design pixels and fades out."""
    w = Writer()
    w.line("<!-- A floating text's label. Written by tools/uilayouts/write_common_pages.py. -->")
    w.open('<ZoGUILabel ID="4294967295" Name="%s">' % name)
    place(w, 0, 0, 200, 60)
    w.line("<TextAlign>4</TextAlign>")
    font(w, size, *rgb)
    w.open('<ShowAnimData Soft="False" Loop="False">')
    w.line("<FrameRoot><Frame>0</Frame><Frame>20</Frame><Frame>40</Frame></FrameRoot>")
    # Positions are fractions of the 640-pixel design width; the floating text moves the first
    # key onto its point and the others with it.
    w.line('<TransRoot><Trans xk="0.5" xb="0" yk="0.75" yb="0" /><Trans xk="0.5" xb="0" yk="0.70625" yb="0" />'
           '<Trans xk="0.5" xb="0" yk="0.65625" yb="0" /></TransRoot>')
    w.line("<AlphaRoot><Alpha>1</Alpha><Alpha>1</Alpha><Alpha>0</Alpha></AlphaRoot>")
    w.close("</ShowAnimData>")
    w.close("</ZoGUILabel>")
    return w.text()


def label_template_list():
    lines = [HEADER.rstrip("\n"), "<TempList>"]
    for name, _, _ in FLOATING_TEXTS:
        lines.append("    <Item>Template/ZoGUILabel/%s.zoTemplate</Item>" % name)
    lines.append("</TempList>")
    return "\n".join(lines) + "\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: write_common_pages.py <resource folder>\n")
        return 2
    root = argv[1]
    layouts = os.path.join(root, "UI", "Layout")
    write(os.path.join(layouts, "LogIn", "Vey_Logo.zoLayout"), logo())
    write(os.path.join(layouts, "LogIn", "VeyUI_LogIn.zoLayout"), login())
    write(os.path.join(layouts, "Game", "Vey_About.zoLayout"), about())
    write(os.path.join(layouts, "Game", "Vey_PopUpBoxAndroid.zoLayout"), update_prompt())
    write(os.path.join(layouts, "Game", "Vey_UIEffect_InGame.zoLayout"), effect_in_game())
    write(os.path.join(layouts, "Game", "Vey_Share.zoLayout"), share())
    templates = os.path.join(root, "Template", "ZoGUILabel")
    for name, size, rgb in FLOATING_TEXTS:
        write(os.path.join(templates, name + ".zoTemplate"), floating_label(name, size, rgb))
    write(os.path.join(templates, "ZoGUILabel.zoMap"), label_template_list())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
