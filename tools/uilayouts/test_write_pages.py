#!/usr/bin/env python3
"""Tests of write_pages.py: every fault of a description stops the writer with its file and line and
writes nothing; a good description becomes the XML the toolkit reads; the project's own descriptions
are all good and their written files are ignored by git."""

import contextlib
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import write_pages  # noqa: E402  (beside this file)

REPO = os.path.dirname(os.path.dirname(HERE))
WRITER = os.path.join(HERE, "write_pages.py")
META = os.path.join(REPO, "resources", "2DSResource.meta")

WINDOW = "window W WImpl\n  ZoGUIPanel AdaptorPanel 0 0 640 960 nohits\n"
# The theme of the fixtures that have none of their own: a page names its colours by these.
TINTS = ("ink.red textcolour=1,0,0\n"
         "ink.white textcolour=1,1,1\n"
         "ink.blue textcolour=0.2,0.4,0.6\n"
         "tint.violet colour=0.5,0.25,1\n"
         "tint.blue colour=0.2,0.4,0.6\n"
         "tint.veil colour=0,0,0,0.5\n"
         "tint.glass colour=1,1,1,0.25\n"
         "tint.white colour=1,1,1\n"
         "tint.sand.veil colour=0.9,0.8,0.7,0.6\n"
         "tint.yellow colour=1,1,0\n")

# (case, description, line of the fault, words of the message)
BAD = [
    ("unknown class", WINDOW + "    ZoGUIBogus a 0 0 10 10\n", 3, "unknown class"),
    ("unknown flag", WINDOW + "    ZoGUIPanel a 0 0 10 10 shiny\n", 3, "unknown word"),
    ("unknown value word", WINDOW + "    ZoGUIPanel a 0 0 10 10 wobble=3\n", 3, "unknown word"),
    ("window-only word on a control", WINDOW + "    ZoGUIPanel a 0 0 10 10 modal\n", 3, "unknown word"),
    ("odd indent", WINDOW + "   ZoGUIPanel a 0 0 10 10\n", 3, "bad indent"),
    ("tab indent", WINDOW + "\tZoGUIPanel a 0 0 10 10\n", 3, "bad indent"),
    ("two levels deeper", "window W WImpl\n      ZoGUIPanel a 0 0 10 10\n", 2, "bad indent"),
    ("name repeated", WINDOW + "    ZoGUIPanel a 0 0 10 10\n    ZoGUIPanel a 20 0 10 10\n", 4, "repeats"),
    ("repeat without {i}", WINDOW + "    ZoGUIPanel a 0 0 10 10 repeat=1..2 step=20,0\n", 3, "repeats"),
    ("child outside its parent",
     WINDOW + "    ZoGUIPanel p 0 0 100 100\n      ZoGUIPanel c 50 50 60 10\n", 4, "outside"),
    ("outside the window", WINDOW + "    ZoGUIPanel a 600 0 100 10\n", 3, "outside"),
    ("negative place", WINDOW + "    ZoGUIPanel a -1 0 10 10\n", 3, "outside"),
    ("negative width", WINDOW + "    ZoGUIPanel a 0 0 -10 10\n", 3, "negative"),
    ("negative height", WINDOW + "    ZoGUIPanel a 0 0 10 -10\n", 3, "negative"),
    ("negative template height", "template T 100 -1\n", 1, "negative"),
    ("scroll content beside its panel",
     WINDOW + "    ZoGUIScrollPanel s 0 0 100 100\n      ZoGUIPanel c 50 0 60 10\n", 4, "outside"),
    ("overlapping siblings", WINDOW + "    ZoGUIPanel a 0 0 100 100\n    ZoGUIPanel b 50 50 100 100\n",
     4, "overlaps"),
    ("overlap in a repeat", WINDOW + "    ZoGUIPanel a{i} 0 0 100 100 repeat=1..2 step=50,0\n", 3, "overlaps"),
    ("text id missing", WINDOW + "    ZoGUILabel a 0 0 10 10 text=999999999\n", 3, "text id"),
    ("bad align", WINDOW + "    ZoGUILabel a 0 0 10 10 align=middle\n", 3, "align"),
    ("raw colour", WINDOW + "    ZoGUIPanel a 0 0 10 10 colour=1,0.5,0\n", 3, "raw colour colour=1,0.5,0"),
    ("raw text colour", WINDOW + "    ZoGUILabel a 0 0 10 10 style=ink.red textcolour=0,0,1\n", 3,
     "raw colour textcolour=0,0,1"),
    ("raw colour on the window line", "window W WImpl colour=0,0,0,0.5\n", 1, "raw colour"),
    ("colour naming no style", WINDOW + "    ZoGUIPanel a 0 0 10 10 colour=tint.nowhere\n", 3, "names no style"),
    ("colour naming a style without one", WINDOW + "    ZoGUIPanel a 0 0 10 10 colour=ink.red\n", 3,
     "gives no colour"),
    ("unknown motion", WINDOW + "    ZoGUIPanel a 0 0 10 10 show=spin\n", 3, "fade, pop or slide"),
    ("unknown key frames", WINDOW + "    ZoGUIPanel a 0 0 10 10 keyframes=wobble\n", 3, "key frames"),
    ("unknown sprite file", WINDOW + "    ZoGUIPicture a 0 0 10 10 image=Nowhere.xml:0\n", 3, "sprite file"),
    ("image without a frame", WINDOW + "    ZoGUIPicture a 0 0 10 10 image=Sprite/Frame/Gems.xml\n", 3,
     "sprite file"),
    ("icon named on another sprite file", WINDOW + "    ZoGUIPicture a 0 0 10 10 image=Sprite/Frame/Gems.xml:kIconGold\n",
     3, "name their frames"),
    ("icon the table has no row of",
     WINDOW + "    ZoGUIPicture a 0 0 10 10 image=UI/Sprite/Menu/ThemeArt.zoSprite:kIconNowhere\n", 3, "icon table"),
    ("frame named by another sheet's table",
     WINDOW + "    ZoGUIPicture a 0 0 10 10 image=UI/Sprite/Menu/PetPages.zoSprite:kWeeklyNoScore\n", 3,
     "not a row of PetPagesFrames.csv"),
    ("unknown action file", WINDOW + "    ZoGUIPicture a 0 0 10 10 actor=Nowhere.xml:1\n", 3, "action file"),
    ("bad actor binding", WINDOW + "    ZoGUIPicture a 0 0 10 10 actor=Sprite/Actor/Gems.xml:1:later\n", 3,
     "actor wants"),
    ("actor name the action file lacks", WINDOW + "    ZoGUIPicture a 0 0 10 10 actor=Sprite/Actor/Gems.xml:GemGlow\n",
     3, "has no actor named 'GemGlow' (its actors: GemSparkle, GemStack)"),
    ("images on a picture", WINDOW + "    ZoGUIPicture a 0 0 10 10 images=Sprite/Frame/Gems.xml:0\n", 3,
     "ZoGUIPictureCondition"),
    ("row on a panel", WINDOW + "    ZoGUIPanel a 0 0 10 10 row=SampleRow\n", 3, "list"),
    ("texts on a label", WINDOW + '    ZoGUILabel a 0 0 10 10 texts="x;y"\n', 3, "ZoGUILabelCondition"),
    ("condition on a label", WINDOW + "    ZoGUILabel a 0 0 10 10 condition=0\n", 3, "ZoGUILabelCondition"),
    ("pressed face on a picture", WINDOW + "    ZoGUIPicture a 0 0 10 10 down=Sprite/Frame/Gems.xml:0\n", 3,
     "belongs to a button"),
    ("unknown pressed face file", WINDOW + "    ZoGUIButton a 0 0 10 10 down=Nowhere.xml:0\n", 3, "sprite file"),
    ("condition not whole", WINDOW + '    ZoGUILabelCondition a 0 0 10 10 texts="x" condition=one\n', 3,
     "whole number"),
    ("knob on a button", WINDOW + "    ZoGUIButton a 0 0 10 10 knob=SampleKnob\n", 3, "ZoGUISwitch or ZoGUISlider"),
    ("range on a switch", WINDOW + "    ZoGUISwitch a 0 0 10 10 range=10\n", 3, "ZoGUISlider"),
    ("range not whole", WINDOW + "    ZoGUISlider a 0 0 10 10 range=ten\n", 3, "whole number"),
    ("unknown fill file", WINDOW + "    ZoGUISlider a 0 0 10 10 fill=Nowhere.xml:0\n", 3, "sprite file"),
    ("rect not a number", WINDOW + "    ZoGUIPanel a 0 0 ten 10\n", 3, "not a number"),
    ("too few rect values", WINDOW + "    ZoGUIPanel a 0 0 10\n", 3, "wants"),
    ("quote not closed", WINDOW + '    ZoGUILabel a 0 0 10 10 caption="open\n', 3, "quote"),
    ("text and caption", WINDOW + '    ZoGUILabel a 0 0 10 10 text=100054 caption="x"\n', 3, "both"),
    ("window not first", "template T 10 10\nwindow W WImpl\n", 2, "window line comes first"),
    ("control at indent 0", "ZoGUIPanel a 0 0 10 10\n", 1, "window or template"),
    ("bad template line", WINDOW + "template T 10\n", 3, "template"),
    ("template name repeated", "template T 10 10\ntemplate T 10 10 panel\n", 2, "repeats"),
    ("child outside a template", "template T 100 40\n  ZoGUILabel a 0 0 120 40\n", 2, "outside"),
    ("bad repeat", WINDOW + "    ZoGUIPanel a{i} 0 0 10 10 repeat=3..1\n", 3, "repeat"),
    ("a list's backdrop name taken", WINDOW + "    ZoGUIListBoxCol l 0 0 100 100 colour=tint.glass\n"
     "    ZoGUIPanel l_Backdrop 200 0 10 10\n", 3, "is taken"),
    ("unknown style", WINDOW + "    ZoGUILabel a 0 0 10 10 style=nowhere\n", 3, "unknown style"),
    ("style on the window line", "window W WImpl style=title\n", 1, "unknown word"),
    ("a panel's backing name taken", WINDOW + "    ZoGUIPanel p 0 0 100 100 colour=tint.yellow\n"
     "      ZoGUIPicture pic_pBack 0 0 10 10\n", 3, "is taken"),
    ("binder name not a class name", "window W WImpl binder=3D\n", 1, "C++ class name"),
    ("group on a button", WINDOW + "    ZoGUIButton a 0 0 10 10 group=AGroup\n", 3, "only a ZoGUIPanel"),
    ("binder on a control", WINDOW + "    ZoGUIPanel a 0 0 10 10 binder=ADesign\n", 3, "unknown word"),
]


def written_element(layout, name, cls):
    """The written element of that name, from its opening tag to its class's next closing tag."""
    at = layout.index('Name="%s"' % name)
    return layout[at:layout.index("</%s>" % cls, at)]


def run(pages, resources, *extra):
    return subprocess.run([sys.executable, WRITER, pages, resources, "--meta", META] + list(extra),
                          capture_output=True, text=True)


def run_here(pages, resources, *extra, meta=META):
    """The writer's run as run() gives it, in this process: the many bad descriptions would each start
    Python again and read the texts and the meta file for a line's fault."""
    command = [WRITER, pages, resources, "--meta", meta] + list(extra)
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        code = write_pages.main(command)
    return subprocess.CompletedProcess(command, code, out.getvalue(), err.getvalue())


class Folder:
    """A pages folder and a resource folder in a temporary place."""

    def __init__(self, files):
        self.root = tempfile.mkdtemp()
        self.pages = os.path.join(self.root, "pages")
        self.resources = os.path.join(self.root, "resources")
        files = dict(files)
        files.setdefault("Theme.styles", TINTS)
        for name, text in files.items():
            path = os.path.join(self.pages, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)

    def read(self, relative):
        with open(os.path.join(self.resources, relative), encoding="utf-8") as f:
            return f.read()

    def close(self):
        shutil.rmtree(self.root)


class BadDescriptions(unittest.TestCase):
    def test_each_fault_names_its_file_and_line_and_nothing_is_written(self):
        for case, text, line, words in BAD:
            with self.subTest(case=case):
                # A good description beside the bad one must not be written either.
                folder = Folder({"Bad/Page.page": text, "A/Good.page": WINDOW})
                try:
                    result = run_here(folder.pages, folder.resources)
                    self.assertEqual(1, result.returncode, result.stderr)
                    where = "%s:%d:" % (os.path.join(folder.pages, "Bad", "Page.page"), line)
                    self.assertIn(where, result.stderr)
                    self.assertIn(words, result.stderr)
                    self.assertFalse(os.path.exists(folder.resources))
                finally:
                    folder.close()


class GoodDescriptions(unittest.TestCase):
    def write(self, files):
        folder = Folder(files)
        self.addCleanup(folder.close)
        result = run(folder.pages, folder.resources)
        self.assertEqual(0, result.returncode, result.stderr)
        return folder

    def test_overlaps_allowed_by_over_and_stack_and_names_per_parent(self):
        text = WINDOW + ("    ZoGUIPanel a 0 0 100 100\n"
                         "      ZoGUILabel lab_Name 0 0 50 50\n"
                         "    ZoGUIPicture badge 50 50 20 20 over\n"
                         "    ZoGUIPanel b 200 0 100 100 stack\n"
                         "      ZoGUILabel lab_Name 0 0 100 100\n"
                         "      ZoGUILabel lab_Other 0 0 100 100\n")
        layout = self.write({"X/Y.page": text}).read("UI/Layout/X/Y.zoLayout")
        self.assertEqual(2, layout.count('Name="lab_Name"'))

    def test_a_scroll_panels_content_reaches_below_it(self):
        text = WINDOW + ("    ZoGUIScrollPanel s 0 0 640 960\n"
                         "      ZoGUIPicture tall 0 0 640 3000\n")
        layout = self.write({"X/S.page": text}).read("UI/Layout/X/S.zoLayout")
        self.assertIn('Name="tall"', layout)

    def test_styles_of_the_theme_resolve_and_a_line_s_own_words_win(self):
        theme = ("# the theme\n"
                 "heading font=40 textcolour=0,0,1\n"
                 "button.go colour=0.5,0.25,1 textcolour=1,1,1 image=Sprite/Frame/Gems.xml:6\n"
                 "ink.red textcolour=1,0,0\n"
                 "tint.sand colour=0.9,0.8,0.7\n")
        text = WINDOW + ('    ZoGUILabel lab_A 0 0 300 60 caption="A" style=heading\n'
                         '    ZoGUILabel lab_B 0 100 300 60 caption="B" style=heading textcolour=ink.red\n'
                         '    ZoGUIButton btn_Go 0 200 100 60 caption="Go" style=button.go\n'
                         '    ZoGUIButton btn_Sand 200 200 100 60 caption="Sand" style=button.go colour=tint.sand\n')
        layout = self.write({"X/S.page": text, "Theme.styles": theme}).read("UI/Layout/X/S.zoLayout")
        a, b = written_element(layout, "lab_A", "ZoGUILabel"), written_element(layout, "lab_B", "ZoGUILabel")
        self.assertIn('<TextFontUnit k="0.0416667" b="0" />', a)
        self.assertIn('<NormalColor A="1" R="0" G="0" B="1" />', a)
        self.assertIn('<TextFontUnit k="0.0416667" b="0" />', b, "the style's font stays")
        self.assertIn('<NormalColor A="1" R="1" G="0" B="0" />', b, "the explicit colour wins")
        self.assertIn('<BackFrame><Frame Resfile="2001" Frameid="6" /><Color A="1" R="0.5" G="0.25" B="1" />',
                      written_element(layout, "btn_Go", "ZoGUIButton"))
        # A colour named by a style takes that style's colour, and wins over its own style's.
        self.assertIn('<BackFrame><Frame Resfile="2001" Frameid="6" /><Color A="1" R="0.9" G="0.8" B="0.7" />',
                      written_element(layout, "btn_Sand", "ZoGUIButton"))

    def test_a_fault_in_the_theme_names_the_theme_s_line(self):
        for theme, words in (("heading font=40\nheading font=30\n", "defined twice"),
                             ("heading font=40\ntint.odd colour=1,2,0\n", "from 0 to 1"),
                             ("heading font=40\ntint.odd colour=1,1\n", "r,g,b[,a]"),
                             ("heading font=40\nbad wrap\n", "unknown word"),
                             ("heading font=40\nlonely\n", "wants"),
                             ("heading font=40\ntint.black.clear colour=0,0,0,0.01\n", "draws nothing")):
            with self.subTest(words=words):
                folder = Folder({"A/Good.page": WINDOW, "Theme.styles": theme})
                self.addCleanup(folder.close)
                result = run(folder.pages, folder.resources)
                self.assertEqual(1, result.returncode)
                self.assertIn(os.path.join(folder.pages, "Theme.styles") + ":2:", result.stderr)
                self.assertIn(words, result.stderr)
                self.assertFalse(os.path.exists(folder.resources))

    def test_the_written_xml(self):
        text = WINDOW + (
            '    ZoGUILabel lab_T 0 0 640 60 text=100054 font=48 align=right textcolour=ink.red\n'
            '    ZoGUIButton btn_Go{i} 10 100 100 60 repeat=1..3 step=120,10 image=Sprite/Frame/Gems.xml:6'
            ' colour=tint.violet\n'
            '    ZoGUIPanel pan_P 0 300 640 100 hidden inactive colour=tint.veil show=fade:4 hide=slide\n'
            '    ZoGUIPicture pic_A\\x1fB 0 500 10 10 nohits actor=Sprite/Actor/Gems.xml:1,Sprite/Actor/Gems.xml:0:hide'
            ' id=32\n'
            '    ZoGUIPictureCondition picc_I 100 500 10 10 images=Sprite/Frame/Gems.xml:3,4\n'
            '    ZoGUILabel lab_C 200 500 100 30 caption="Tap to start" wrap\n'
            '    ZoGUILabelCondition labc_L 300 500 100 30 texts="Mine;Last week"\n')
        layout = self.write({"X/Y.page": text}).read("UI/Layout/X/Y.zoLayout")
        expected = [
            '<Window ID="4294967295" Name="W">',
            "<ClassName>WImpl</ClassName>",
            "<Text>Turn|off</Text>",
            "<TextAlign>5</TextAlign>",
            '<TextFontUnit k="0.05" b="0" />',
            '<NormalColor A="1" R="1" G="0" B="0" />',
            # The repeat copies the line, names and places stepped.
            'Name="btn_Go3">',
            '<RenderPT xk="0" xb="250" yk="0" yb="120" />',
            # A button's colour tints its face.
            '<BackFrame><Frame Resfile="2001" Frameid="6" /><Color A="1" R="0.5" G="0.25" B="1" /></BackFrame>',
            "<Visible>False</Visible>",
            "<Enable>False</Enable>",
            '<Color A="0.5" R="0" G="0" B="0" />',
            "<Alpha>0.5</Alpha>",
            "<FrameRoot><Frame>0</Frame><Frame>4</Frame></FrameRoot>",
            '<TransRoot><Trans xk="0" xb="0" yk="0.46875" yb="0" /><Trans xk="0" xb="0" yk="0.5625" yb="0" /></TransRoot>',
            # Fixed ids keep theirs; every other control takes the next free one.
            '<ZoGUIPicture ID="32" Name="pic_A&#x1F;B">',
            '<ZoGUIPanel ID="1" Name="AdaptorPanel">',
            '<FireAnim Resfile="3001" Actorid="1" FireEvent="329" DrawFrame="True" />',
            '<FireAnim Resfile="3001" Actorid="0" FireEvent="336" DrawFrame="True" />',
            '<RenderData><Frame Resfile="2001" Frameid="4" /></RenderData>',
            "<Text>Tap|to|start</Text>",
            # A wrapping label breaks its text into lines.
            "<TextSL>False</TextSL>",
            # A label condition's texts, one entry each.
            "<RenderText><Text>Mine</Text></RenderText>",
            "<RenderText><Text>Last|week</Text></RenderText>",
        ]
        for piece in expected:
            self.assertIn(piece, layout)
        self.assertNotIn('Name="btn_Go4"', layout)
        self.assertNotIn("{i}", layout)
        self.assertEqual(1, layout.count("<TextSL>"))

    def test_the_texts_of_a_label_condition_and_the_pieces_of_a_rich_text_are_drawn_in_its_colour(self):
        # Each text has its own drawing; without the label's colour it would draw in the toolkit's white.
        colour = '<NormalColor A="1" R="0.2" G="0.4" B="0.6" />'
        for line, piece in (
            ('ZoGUILabelCondition labc_L 0 0 100 30 textcolour=ink.blue texts="Mine;Last"', "<RenderText>"),
            ('ZoGUIRichText rich_L 0 0 100 30 textcolour=ink.blue rich="Mine;Last"', "<RichElem>"),
        ):
            with self.subTest(line=line):
                layout = self.write({"X/Y.page": WINDOW + "    " + line + "\n"}).read("UI/Layout/X/Y.zoLayout")
                self.assertIn(piece + "<Text>Mine</Text><TextDraw DrawFlag=\"0\"", layout)
                self.assertEqual(3, layout.count(colour), "the control's own drawing and each text's")

    def test_an_icon_is_asked_for_by_its_name_in_the_icon_table(self):
        icons = write_pages.icon_frames()
        line = "ZoGUIPictureCondition picc_A 0 0 40 40 images=UI/Sprite/Menu/ThemeArt.zoSprite:kIconGold,kIconRewardHeart,7"
        layout = self.write({"X/Y.page": WINDOW + "    " + line + "\n"}).read("UI/Layout/X/Y.zoLayout")
        for frame in (icons["kIconGold"], icons["kIconRewardHeart"], 7):
            self.assertIn('<RenderData><Frame Resfile="2052" Frameid="%d" /></RenderData>' % frame, layout)

    def test_a_menu_sheet_frame_is_asked_for_by_its_name_in_the_sheet_frame_table(self):
        # (sprite file, names and numbers as a description lists them, the frames they are)
        cases = [("WeeklyRank2", "kWeeklyMedal1Plain,kWeeklyMedal3Plain,kWeeklyNoScore", [42, 44, 46]),
                 ("PetPages", "kPetStars1At100x20,kPetCloud40x18,3", [0, 26, 3]),
                 ("ProfileMedal", "5,kProfileCrownGold,kProfileMasterName16", [5, 124, 144])]
        sprites = write_pages.read_meta(META)["Sprite"]
        for sheet, listed, frames in cases:
            with self.subTest(sheet=sheet):
                line = "ZoGUIPictureCondition picc_A 0 0 40 40 images=UI/Sprite/Menu/%s.zoSprite:%s" % (sheet, listed)
                layout = self.write({"X/Y.page": WINDOW + "    " + line + "\n"}).read("UI/Layout/X/Y.zoLayout")
                self.assertEqual([(int(sprites["UI/Sprite/Menu/%s.zoSprite" % sheet]), frame) for frame in frames],
                                 [(int(g), int(f)) for g, f in
                                  re.findall(r'<RenderData><Frame Resfile="(\d+)" Frameid="(\d+)" />', layout)])

    def test_a_label_condition_can_start_on_one_of_its_texts(self):
        text = WINDOW + '    ZoGUILabelCondition labc_L 0 0 100 30 texts="Mine;Last" condition=1\n'
        layout = self.write({"X/Y.page": text}).read("UI/Layout/X/Y.zoLayout")
        self.assertIn("<Index>1</Index>", layout)
        plain = self.write({"X/Y.page": text.replace(" condition=1", "")}).read("UI/Layout/X/Y.zoLayout")
        self.assertNotIn("<Index>", plain)

    def test_a_picture_condition_can_start_on_one_of_its_pictures(self):
        text = WINDOW + "    ZoGUIPictureCondition picc_P 0 0 32 32 images=Sprite/Frame/Gems.xml:0,1 condition=1\n"
        self.assertIn("<Index>1</Index>", self.write({"X/Y.page": text}).read("UI/Layout/X/Y.zoLayout"))

    def test_a_button_may_draw_a_pressed_face_only(self):
        text = WINDOW + "    ZoGUIButton btn_P 0 0 64 64 down=UI/Sprite/Menu/ThemeArt.zoSprite:kIconGold\n"
        layout = self.write({"X/Y.page": text}).read("UI/Layout/X/Y.zoLayout")
        self.assertRegex(layout, r'<DownFrameRoot>\s*<DownFrame><Frame Resfile="2052" Frameid="%d" /><Color A="1" '
                         r'R="1" G="1" B="1" /></DownFrame>' % write_pages.icon_frames()["kIconGold"])
        self.assertNotIn("<BackFrameRoot>", layout)

    def test_a_slider_and_a_switch_take_their_knob_fill_and_range(self):
        text = (WINDOW + "    ZoGUISlider Sl_A 0 0 200 40 range=100 knob=SampleKnob fill=Sprite/Frame/Gems.xml:10\n"
                "    ZoGUISwitch Swi_B 0 100 120 40 knob=SampleKnob fill=Sprite/Frame/Gems.xml:10\n")
        layout = self.write({"X/Y.page": text}).read("UI/Layout/X/Y.zoLayout")
        slider = written_element(layout, "Sl_A", "ZoGUISlider")
        self.assertIn("<SliderRange>100</SliderRange>", slider)
        self.assertIn("<MidBtnTemplate>SampleKnob</MidBtnTemplate>", slider)
        self.assertIn('<StatusFrame Resfile="2001" Frameid="10" />', slider)
        switch = written_element(layout, "Swi_B", "ZoGUISwitch")
        self.assertIn('<TurnonFrame Resfile="2001" Frameid="10" />', switch)
        self.assertIn("<MidBtnTemplate>SampleKnob</MidBtnTemplate>", switch)

    def test_a_see_through_list_colour_is_drawn_beneath_the_list(self):
        # Rows added at run time would take a list's alpha: the list draws opaque, no colour of its own,
        # and a picture after it (drawn first) shows the see-through colour.
        text = WINDOW + ("    ZoGUIPanel pan_Page 0 0 600 800 nohits colour=tint.blue\n"
                         "      ZoGUIListBoxCol ListCol_A 0 0 600 400 hidden row=RowOne colour=tint.glass\n"
                         "      ZoGUIListBoxCol ListCol_B 0 400 600 400 colour=tint.white\n"
                         "template RowOne 600 80\n  ZoGUILabel lab_Row 0 0 600 80\n")
        layout = self.write({"X/Y.page": text}).read("UI/Layout/X/Y.zoLayout")
        listed = written_element(layout, "ListCol_A", "ZoGUIListBoxCol")
        self.assertNotIn("<Color ", listed)
        self.assertNotIn("<Alpha>", listed)
        self.assertIn("<ItemTemplate>RowOne</ItemTemplate>", listed)
        backdrop = written_element(layout, "ListCol_A_Backdrop", "ZoGUIPicture")
        for piece in ('<RenderPT xk="0" xb="0" yk="0" yb="0" />', '<RenderSZ xk="0" xb="600" yk="0" yb="400" />',
                      "<AcceptHits>False</AcceptHits>", "<Visible>False</Visible>",
                      '<Color A="0.25" R="1" G="1" B="1" />', "<Alpha>0.25</Alpha>"):
            self.assertIn(piece, backdrop)
        self.assertLess(layout.index('Name="ListCol_A"'), layout.index('Name="ListCol_A_Backdrop"'))
        self.assertLess(layout.index('Name="ListCol_A_Backdrop"'), layout.index('Name="ListCol_B"'))
        # An opaque colour stays the list's own.
        self.assertIn('<Color A="1" R="1" G="1" B="1" />', written_element(layout, "ListCol_B", "ZoGUIListBoxCol"))
        self.assertNotIn("ListCol_B_Backdrop", layout)

    def test_a_coloured_panel_draws_its_colour_on_a_backing_picture(self):
        # A control's colour and alpha tint all its children: a coloured panel (or window) keeps no colour
        # of its own, and its last child (drawn first) is a picture of its size in that colour.
        text = ("window W WImpl modal colour=tint.veil\n"
                "  ZoGUIPanel AdaptorPanel 0 0 640 960 nohits\n"
                "    ZoGUIPanel pan_Card 20 100 600 700 hidden show=pop:6 colour=tint.blue\n"
                "      ZoGUILabel lab_Title 0 0 600 60 caption=\"Title\" textcolour=ink.white\n"
                "      ZoGUIPanel pan_Inner 0 100 300 200 colour=tint.sand.veil stack\n"
                "        ZoGUILabel lab_In 0 0 300 200 caption=\"In\"\n"
                "    ZoGUIPanel pan_Bare 0 900 100 50 colour=tint.yellow\n")
        layout = self.write({"X/Y.page": text}).read("UI/Layout/X/Y.zoLayout")

        def own(name, cls):
            # The element's own lines, before its children.
            body = written_element(layout, name, cls)
            return body.split("<Children>")[0]
        card = own("pan_Card", "ZoGUIPanel")
        self.assertNotIn("<Color ", card)
        self.assertIn("<ShowAnimData", card)
        self.assertIn("<Visible>False</Visible>", card)
        backing = written_element(layout, "pic_pan_CardBack", "ZoGUIPicture")
        for piece in ('<RenderPT xk="0" xb="0" yk="0" yb="0" />', '<RenderSZ xk="0" xb="600" yk="0" yb="700" />',
                      "<AcceptHits>False</AcceptHits>", '<Color A="1" R="0.2" G="0.4" B="0.6" />',
                      "<DrawColor>True</DrawColor>"):
            self.assertIn(piece, backing)
        # It follows the panel's hidden state by being its child, not by a flag of its own.
        self.assertNotIn("<Visible>", backing)
        # Last among the card's children: after the inner panel's whole subtree.
        self.assertLess(layout.index('Name="pic_pan_InnerBack"'), layout.index('Name="pic_pan_CardBack"'))
        self.assertLess(layout.index('Name="lab_Title"'), layout.index('Name="pic_pan_CardBack"'))
        self.assertLess(layout.index('Name="pic_pan_CardBack"'), layout.index('Name="pan_Bare"'))
        # A see-through colour now shows through: the childless picture takes it as its alpha.
        inner = written_element(layout, "pic_pan_InnerBack", "ZoGUIPicture")
        self.assertIn('<Color A="0.6" R="0.9" G="0.8" B="0.7" />', inner)
        self.assertIn("<Alpha>0.6</Alpha>", inner)
        self.assertNotIn("<Color ", own("pan_Inner", "ZoGUIPanel"))
        # A panel without children has nothing to tint and keeps its colour.
        self.assertIn('<Color A="1" R="1" G="1" B="0" />', written_element(layout, "pan_Bare", "ZoGUIPanel"))
        self.assertNotIn("pic_pan_BareBack", layout)
        # The window's dimming colour stretches with the window over the screen, behind everything.
        window = layout.split("<Children>")[0]
        self.assertNotIn("<Color ", window)
        backing = written_element(layout, "pic_WBack", "ZoGUIPicture")
        for piece in ('<RenderSZ xk="1" xb="0" yk="1" yb="0" />', '<Color A="0.5" R="0" G="0" B="0" />',
                      "<Alpha>0.5</Alpha>"):
            self.assertIn(piece, backing)
        self.assertGreater(layout.index('Name="pic_WBack"'), layout.index('Name="pan_Bare"'))

    def test_templates_and_their_maps(self):
        text = ("template RowOne 600 80\n  ZoGUILabel lab_Row 0 0 600 80 caption=\"Row\"\n"
                "template CardOne 200 100 panel\n  ZoGUIPanel pan_In 0 0 200 100\n")
        folder = Folder({"T/Rows.page": text})
        self.addCleanup(folder.close)
        os.makedirs(os.path.join(folder.resources, "Template", "ZoGUIPanel"))
        with open(os.path.join(folder.resources, "Template", "ZoGUIPanel", "ZoGUIPanel.zoMap"), "w") as f:
            f.write('<?xml version="1.0" ?>\n<TempList>\n    <Item>Template/ZoGUIPanel/Old.zoTemplate</Item>\n'
                    '</TempList>\n')
        for _ in range(2):
            result = run(folder.pages, folder.resources)
            self.assertEqual(0, result.returncode, result.stderr)
        row = folder.read("Template/ZoGUIListBoxAdvItem/RowOne.zoTemplate")
        self.assertIn('<ZoGUIListBoxAdvItem ID="4294967295" Name="RowOne">', row)
        self.assertIn('<RenderSZ xk="0" xb="600" yk="0" yb="80" />', row)
        self.assertIn("<Item>Template/ZoGUIListBoxAdvItem/RowOne.zoTemplate</Item>",
                      folder.read("Template/ZoGUIListBoxAdvItem/ZoGUIListBoxAdvItem.zoMap"))
        panel_map = folder.read("Template/ZoGUIPanel/ZoGUIPanel.zoMap")
        self.assertIn("Old.zoTemplate", panel_map)
        self.assertEqual(1, panel_map.count("CardOne.zoTemplate"))
        self.assertNotIn("UI/Layout", "".join(os.listdir(folder.resources)))

    def test_list_names_what_the_descriptions_write(self):
        folder = Folder({"A/B.page": WINDOW + "template Cell 10 10 panel\n", "C.page": "template R 10 10\n"})
        self.addCleanup(folder.close)
        result = run(folder.pages, folder.resources, "--list")
        self.assertEqual(["UI/Layout/A/B.zoLayout", "Template/ZoGUIPanel/Cell.zoTemplate",
                          "Template/ZoGUIListBoxAdvItem/R.zoTemplate"], result.stdout.split())


ACTOR_PAGE = WINDOW + "    ZoGUIPicture pic 0 0 10 10 actor=Sprite/Actor/Gems.xml:1,Sprite/Actor/Gems.xml:0:hide\n"

# (case, GUI event header, fired show and hide events, or the header's faulty line and words)
EVENT_HEADERS = [
    ("hex values", "enum E : uint32_t {\n    ZoGUIEvent_Show = 0x21,\n    ZoGUIEvent_Hide = 0x2f,\n};\n",
     (33, 47), None),
    ("decimal values with comments", "    ZoGUIEvent_Hide = 8,  // hidden\n    ZoGUIEvent_Show = 7,\n",
     (7, 8), None),
    ("hide missing", "    ZoGUIEvent_Show = 0x21,\n    ZoGUIEvent_Hidden = 0x22,\n", None,
     (1, "ZoGUIEvent_Hide must have one value")),
    ("show twice", "    ZoGUIEvent_Show = 1,\n    ZoGUIEvent_Hide = 2,\n    ZoGUIEvent_Show = 3,\n", None,
     (3, "ZoGUIEvent_Show must have one value")),
]


# A page whose names repeat: btn_Back under two panels, rows by two lines of one name (1..2, 3..4)
# whose second line lacks a control, a repeat inside a repeat, and two panels of one shape (pan_c,
# pan_d) beside a third of another shape (pan_e: one more control); its template's lab_name is a
# member of the template's binder, not the window's.
BOUND = WINDOW + """    ZoGUIPanel pan_a 0 0 200 100 stack
      ZoGUIButton btn_Back 0 0 50 50
      ZoGUILabel lab_only 60 0 50 50
    ZoGUIPanel pan_b 0 100 200 100 stack
      ZoGUIButton btn_Back 0 0 50 50
    ZoGUIButton btn_Back 300 0 50 50
    ZoGUIPanel pan_row{i} 0 200 60 60 repeat=1..2 step=70,0 stack
      ZoGUILabel lab_name 0 0 60 20
      ZoGUIPicture pic_mark{i} 0 30 20 20
    ZoGUIPanel pan_row{i} 0 280 60 60 repeat=3..4 step=70,0 stack
      ZoGUILabel lab_name 0 0 60 20
    ZoGUIPage page{i} 0 400 300 100 repeat=1..2 step=0,110 stack
      ZoGUIButton btn_slot{i} 0 0 50 50 repeat=1..3 step=60,0
    ZoGUIPanel holder 0 620 600 100 stack
      ZoGUIPanel pan_c 0 0 200 100 stack
        ZoGUILabel lab_say 0 0 100 50
        ZoGUIPanel pan_inner 0 50 100 50
          ZoGUIButton btn_go 0 0 50 50
        ZoGUIPicture pic_dot{i} 100 0 20 20 repeat=1..2 step=20,0
      ZoGUIPanel pan_d 200 0 200 100 stack
        ZoGUILabel lab_say 0 0 100 50
        ZoGUIPanel pan_inner 0 50 100 50
          ZoGUIButton btn_go 0 0 50 50
        ZoGUIPicture pic_dot{i} 100 0 20 20 repeat=1..2 step=20,0
      ZoGUIPanel pan_e 400 0 200 100 stack
        ZoGUILabel lab_say 0 0 100 50
        ZoGUIPanel pan_inner 0 50 100 50
          ZoGUIButton btn_go 0 0 50 50
        ZoGUIPicture pic_dot{i} 100 0 20 20 repeat=1..2 step=20,0
        ZoGUILabel lab_more 0 0 10 10
template RowT 100 40
  ZoGUILabel lab_name 0 0 100 40
"""

# (case, description, line of the fault, words of the message): faults of binding alone.
BAD_BINDERS = [
    ("rows of one name not going on", WINDOW + "    ZoGUIPanel r{i} 0 0 10 10 repeat=1..2 step=20,0\n"
     "    ZoGUIPanel r{i} 0 20 10 10 repeat=4..5 step=20,0\n", 4, "go on"),
    ("one name, two classes in merged rows", WINDOW + "    ZoGUIPanel r{i} 0 0 10 10 repeat=1..2 step=20,0\n"
     "      ZoGUILabel x 0 0 5 5\n    ZoGUIPanel r{i} 0 20 10 10 repeat=3..4 step=20,0\n"
     "      ZoGUIButton x 0 0 5 5\n", 6, "is a ZoGUILabel"),
    ("a path member taking a plain name", WINDOW + "    ZoGUIPanel p 0 0 100 10\n      ZoGUILabel x 0 0 5 5\n"
     "    ZoGUIPanel q 0 20 100 10\n      ZoGUIButton x 0 0 5 5\n    ZoGUILabel p_x 0 40 5 5\n", 7, "line 4's"),
    ("a shape's type named as a control", WINDOW + "    ZoGUIPanel p 0 0 100 10\n      ZoGUILabel x 0 0 5 5\n"
     "    ZoGUIPanel q 0 20 100 10\n      ZoGUILabel x 0 0 5 5\n    ZoGUILabel pShape 0 40 5 5\n", 3, "pShape"),
    ("a group without controls", WINDOW + "    ZoGUIPanel p 0 0 100 10 group=PGroup\n", 3, "controls below"),
    ("a repeated group", WINDOW + "    ZoGUIPanel p{i} 0 0 10 10 repeat=1..2 step=20,0 group=PGroup\n"
     "      ZoGUILabel x 0 0 5 5\n", 3, "not repeated"),
    ("a group inside panels of one shape", WINDOW + "    ZoGUIPanel p 0 0 100 40\n"
     "      ZoGUIPanel q 0 0 50 20 group=Inner\n        ZoGUILabel x 0 0 5 5\n"
     "    ZoGUIPanel r 0 50 100 40\n      ZoGUIPanel q 0 0 50 20\n        ZoGUILabel x 0 0 5 5\n", 4,
     "inside the panels of one shape of line 3"),
    ("one shape, two group names", WINDOW + "    ZoGUIPanel p 0 0 100 10 group=One\n      ZoGUILabel x 0 0 5 5\n"
     "    ZoGUIPanel q 0 20 100 10 group=Two\n      ZoGUILabel x 0 0 5 5\n", 3, "One and Two"),
    ("a group named as a control class", WINDOW + "    ZoGUIPanel p 0 0 100 10 group=ZoGUILabel\n"
     "      ZoGUILabel x 0 0 5 5\n", 3, "another type's"),
    ("the binder named as the page class", "window W WImpl binder=WImpl\n", 1, "page class"),
    ("a model inside a model", WINDOW + "    ZoGUIPanel p 0 0 100 10 model=AModel\n"
     "      ZoGUILabel x 0 0 5 5 model=BModel\n", 4, "inside the model AModel of line 3"),
    ("a repeated model line", WINDOW + "    ZoGUIPanel p 0 0 100 10\n"
     "      ZoGUILabel x{i} 0 0 5 5 repeat=1..2 step=10,0 model=AModel\n", 4, "not repeated"),
    ("a model inside a group", WINDOW + "    ZoGUIPanel p 0 0 100 10 group=PGroup\n"
     "      ZoGUILabel x 0 0 5 5 model=AModel\n", 4, "inside the group PGroup"),
    ("a model's member named as a control", WINDOW + "    ZoGUILabel aModel 0 0 5 5\n"
     "    ZoGUILabel x 0 10 5 5 model=AModel\n", 4, "'aModel'"),
    ("a builder of no group nor model", WINDOW + "    ZoGUIPanel p 0 0 100 10 builder=InitP\n"
     "      ZoGUILabel x 0 0 5 5\n", 3, "wants a group="),
    ("one builder for two groups", WINDOW + "    ZoGUIPanel p 0 0 100 10 group=One builder=InitIt\n"
     "      ZoGUILabel x 0 0 5 5\n    ZoGUIPanel q 0 20 100 10 group=Two builder=InitIt\n"
     "      ZoGUIButton y 0 0 5 5\n", 5, "line 3's too"),
    ("two builders for one model", WINDOW + "    ZoGUILabel x 0 0 5 5 model=AModel builder=InitA\n"
     "    ZoGUILabel y 0 10 5 5 model=AModel builder=InitB\n", 4, "has the builder InitA"),
]

# A page whose description names its binder class and groups of controls: the panel pan_More alone,
# holding the named group pan_btn and two panels of one shape, each of the two groups with its record
# builder; the two panels of one shape pan_x and pan_y (group= on the first names their type, and
# builder= their record builder); and
# the model TipsUIModel spread over two panels and a label at the window's top, one of its panels
# holding two panels of one shape, with its record builder.
NAMED = """window Named NamedImpl binder=NamedDesign
  ZoGUIPanel AdaptorPanel 0 0 640 960 nohits
    ZoGUIPanel pan_More 0 0 300 100 stack group=MoreCtrlContainer builder=InitMoreCtrlContainer
      ZoGUIButton btn_cancel 0 0 50 50
      ZoGUIPanel pan_btn 100 0 200 100 group=ButtonsModel builder=InitButtonsModel
        ZoGUIButton btn_use 0 0 50 50
      ZoGUIPanel pan_dot1 60 0 20 20
        ZoGUILabel lab_n 0 0 10 10
      ZoGUIPanel pan_dot2 60 30 20 20
        ZoGUILabel lab_n 0 0 10 10
    ZoGUIButton btn_use 400 0 50 50
    ZoGUIPanel pan_x 0 200 100 100 group=RowUIModel builder=InitRowUIModel
      ZoGUILabel lab_n 0 0 50 50
    ZoGUIPanel pan_y 200 200 100 100
      ZoGUILabel lab_n 0 0 50 50
    ZoGUIPanel pan_Cloud 0 400 100 100 model=TipsUIModel builder=InitTipsUIModel
      ZoGUILabel lab_cloud 0 0 50 50
    ZoGUILabel lab_between 0 520 50 50
    ZoGUIPanel pan_Tip 200 400 100 200 model=TipsUIModel
      ZoGUIPanel pan_card1 0 0 50 50
        ZoGUILabel lab_n 0 0 10 10
      ZoGUIPanel pan_card2 0 50 50 50
        ZoGUILabel lab_n 0 0 10 10
  ZoGUILabel lab_Warn 0 700 50 50 over model=TipsUIModel
"""

# The page framework's base as a binder class leans on it (PageDesign.h): enough of it for a probe
# to check what the written binder class gives a page.
FRAMEWORK_PROBE = """#pragma once
class ZoGUIWindow {
public:
    virtual ~ZoGUIWindow() = default;
};
namespace VeyGame {
template <class Controls, class Page>
class BoundPage : public ZoGUIWindow {
public:
    using Binding = Controls;
    static constexpr const char* kLayout = Controls::kLayout;
    static ZoGUIWindow* CreateInstance() { return Create(); }
    static ZoGUIWindow* Create() { return new Page(); }

protected:
    Controls mUi;
};
}  // namespace VeyGame
"""


class Binders(unittest.TestCase):
    def write(self, files):
        folder = Folder(files)
        self.addCleanup(folder.close)
        self.binders = os.path.join(folder.root, "binders")
        result = run(folder.pages, folder.resources, "--binders", self.binders)
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertFalse(os.path.exists(folder.resources), "binders only: no layout is written")
        return folder

    def read(self, name):
        with open(os.path.join(self.binders, name), encoding="utf-8") as f:
            return f.read()

    def test_members_by_path_and_arrays_by_row(self):
        self.write({"A/Bound.page": BOUND})
        header, source = self.read("BoundBinder.h"), self.read("BoundBinder.cpp")
        for member in ("ZoGUIButton* pan_a_btn_Back{};", "ZoGUIButton* pan_b_btn_Back{};", "ZoGUIButton* btn_Back{};",
                       "ZoGUILabel* lab_only{};", "std::array<ZoGUIPanel*, 4> pan_row{};",
                       "std::array<ZoGUILabel*, 4> lab_name{};", "std::array<ZoGUIPicture*, 4> pic_mark{};",
                       "std::array<ZoGUIPage*, 2> page{};",
                       "std::array<std::array<ZoGUIButton*, 3>, 2> btn_slot{};",
                       'static constexpr const char* kLayout = "UI/Layout/A/Bound.zoLayout";',
                       "struct RowTBinder {", 'static constexpr const char* kTemplate = "RowT";',
                       "ZoGUILabel* lab_name{};",
                       # The panels of one shape share a type; the third, of another shape, does not.
                       "struct pan_cShape {", "ZoGUIPanel* self{};", "ZoGUILabel* lab_say{};",
                       "ZoGUIButton* btn_go{};  // pan_inner/btn_go", "std::array<ZoGUIPicture*, 2> pic_dot{};",
                       "pan_cShape pan_c{};", "pan_cShape pan_d{};", "ZoGUIPanel* pan_e{};",
                       "ZoGUILabel* pan_e_lab_say{};"):
            self.assertIn(member, header)
        self.assertEqual(1, header.count("Shape {"))
        for bind in ('binding.Bind(pan_a_btn_Back, pan_a, "btn_Back");',
                     'binding.Bind(btn_Back, AdaptorPanel, "btn_Back");',
                     'binding.Bind(pan_row[3], AdaptorPanel, "pan_row4");',
                     'binding.Bind(lab_name[2], pan_row[2], "lab_name");',
                     'binding.Bind(pic_mark[1], pan_row[1], "pic_mark2");',
                     'binding.Bind(btn_slot[1][2], page[1], "btn_slot3");',
                     'binding.Bind(lab_name, root, "lab_name");',
                     'binding.Bind(pan_d.self, holder, "pan_d");',
                     'binding.Bind(pan_d.btn_go, pan_d.pan_inner, "btn_go");',
                     'binding.Bind(pan_d.pic_dot[1], pan_d.self, "pic_dot2");',
                     'binding.Bind(pan_e_lab_say, pan_e, "lab_say");'):
            self.assertIn(bind, source)
        # The rows of the second line have no pic_mark: nothing looks for one there, and the
        # member says so.
        self.assertNotIn("pic_mark[2]", source)
        self.assertIn("pic_mark{i} (only in rows 1..2: the others are null)", header)
        self.assertIn("&BindWith<BoundBinder>", self.read("PageBinderTable.cpp"))
        self.assertIn("&BindWith<RowTBinder>", self.read("PageBinderTable.cpp"))

    def test_a_named_binder_class_and_named_groups(self):
        self.write({"A/Named.page": NAMED})
        design, header = self.read("designs/NamedDesign.h"), self.read("NamedBinder.h")
        for text in ('#include "NamedBinder.h"', '#include "PageDesign.h"', "class NamedImpl;",
                     "class NamedDesign : public BoundPage<NamedBinder, NamedImpl> {",
                     "using BoundPage<NamedBinder, NamedImpl>::CreateInstance;",
                     "using MoreCtrlContainer = NamedBinder::MoreCtrlContainer;",
                     "using RowUIModel = NamedBinder::RowUIModel;"):
            self.assertIn(text, design)
        for member in ("struct MoreCtrlContainer {", "MoreCtrlContainer pan_More{};", "ZoGUIButton* btn_cancel{};",
                       "struct ButtonsModel {", "ButtonsModel pan_btn{};  // pan_btn",
                       "ZoGUIButton* btn_use{};  // btn_use", "struct pan_dot1Shape {",
                       "pan_dot1Shape pan_dot1{};", "pan_dot1Shape pan_dot2{};", "struct RowUIModel {",
                       "RowUIModel pan_x{};", "RowUIModel pan_y{};", "ZoGUIButton* btn_use{};  // AdaptorPanel/btn_use"):
            self.assertIn(member, header)
        # The groups inside are declared before the group that holds them, and their controls are theirs alone.
        self.assertLess(header.index("struct ButtonsModel {"), header.index("struct MoreCtrlContainer {"))
        self.assertNotIn("pan_btn/btn_use", header)
        source = self.read("NamedBinder.cpp")
        for bind in ('binding.Bind(pan_More.pan_btn.btn_use, pan_More.pan_btn.self, "btn_use");',
                     'binding.Bind(pan_More.pan_dot2.lab_n, pan_More.pan_dot2.self, "lab_n");'):
            self.assertIn(bind, source)

    def test_record_builders_find_their_groups_controls(self):
        self.write({"A/Named.page": NAMED})
        header, source = self.read("NamedBinder.h"), self.read("NamedBinder.cpp")
        for builder in ("InitMoreCtrlContainer", "InitButtonsModel"):
            self.assertIn("void %s(ZoGUIBinding& binding, ZoGUIControl* root);" % builder, header)
        self.assertIn("(InitMoreCtrlContainer calls it)", header)

        def body(name):
            start = source.index("::%s(" % name)
            return source[start:source.index("\n}\n", start)]

        # Bind calls the outer group's builder where its panel comes, and that one the inner's; each
        # finds its own controls, the group's panel too, and no one else's.
        bind, outer, inner = body("Bind"), body("InitMoreCtrlContainer"), body("InitButtonsModel")
        self.assertLess(bind.index('"AdaptorPanel"'), bind.index("InitMoreCtrlContainer(binding, root);"))
        self.assertLess(bind.index("InitMoreCtrlContainer(binding, root);"), bind.index('"btn_use"'))
        self.assertNotIn("pan_More", bind)
        self.assertIn('binding.Bind(pan_More.self, AdaptorPanel, "pan_More");', outer)
        self.assertLess(outer.index('"btn_cancel"'), outer.index("InitButtonsModel(binding, root);"))
        self.assertLess(outer.index("InitButtonsModel(binding, root);"), outer.index('"pan_dot1"'))
        self.assertNotIn("pan_btn.btn_use", outer)
        self.assertIn('binding.Bind(pan_More.pan_btn.self, pan_More.self, "pan_btn");', inner)
        self.assertIn('binding.Bind(pan_More.pan_btn.btn_use, pan_More.pan_btn.self, "btn_use");', inner)
        # The builder of panels of one shape finds them all.
        rows = body("InitRowUIModel")
        for line in ('binding.Bind(pan_x.self, AdaptorPanel, "pan_x");', 'binding.Bind(pan_y.lab_n, pan_y.self, "lab_n");'):
            self.assertIn(line, rows)
        self.assertNotIn("pan_y", bind)
        # A builder that looks nothing up at the window's top and calls none leaves root unnamed.
        self.assertIn("void NamedBinder::InitButtonsModel(ZoGUIBinding& binding, ZoGUIControl*) {", source)

    def test_a_model_gathers_lines_spread_over_the_window(self):
        self.write({"A/Named.page": NAMED})
        design, header, source = self.read("designs/NamedDesign.h"), self.read("NamedBinder.h"), self.read("NamedBinder.cpp")
        self.assertIn("using TipsUIModel = NamedBinder::TipsUIModel;", design)
        for member in ("class ZoGUIBinding;", "void InitTipsUIModel(ZoGUIBinding& binding, ZoGUIControl* root);",
                       "struct TipsUIModel {", "ZoGUIPanel* pan_Cloud{};", "ZoGUILabel* lab_cloud{};",
                       "ZoGUIPanel* pan_Tip{};", "pan_card1Shape pan_card2{};", "ZoGUILabel* lab_Warn{};",
                       "TipsUIModel tipsUIModel{};  // AdaptorPanel/pan_Cloud, AdaptorPanel/pan_Tip, lab_Warn",
                       "ZoGUILabel* lab_between{};"):
            self.assertIn(member, header)
        # The model's members are its own, the panels of one shape inside it declared before it; the
        # controls between its lines stay the window's.
        model = header[header.index("struct TipsUIModel {"):header.index("TipsUIModel tipsUIModel")]
        self.assertNotIn("lab_between", model)
        self.assertLess(header.index("struct pan_card1Shape {"), header.index("struct TipsUIModel {"))
        # Bind builds the model where its first line comes; the builder finds every control of it,
        # its lines' in the window, the others below them.
        bind = source[source.index("::Bind("):source.index("::InitTipsUIModel(")]
        self.assertLess(bind.index("InitTipsUIModel(binding, root);"), bind.index('"lab_between"'))
        self.assertLess(bind.index("InitRowUIModel(binding, root);"), bind.index("InitTipsUIModel(binding, root);"))
        builder = source[source.index("void NamedBinder::InitTipsUIModel(ZoGUIBinding& binding, ZoGUIControl* root) {"):]
        for line in ('binding.Bind(tipsUIModel.pan_Cloud, AdaptorPanel, "pan_Cloud");',
                     'binding.Bind(tipsUIModel.lab_cloud, tipsUIModel.pan_Cloud, "lab_cloud");',
                     'binding.Bind(tipsUIModel.pan_card2.lab_n, tipsUIModel.pan_card2.self, "lab_n");',
                     'binding.Bind(tipsUIModel.lab_Warn, root, "lab_Warn");'):
            self.assertIn(line, builder)
        self.assertNotIn("lab_between", builder)

    def test_list_names_the_binder_files(self):
        folder = self.write({"A/Bound.page": BOUND, "B/Named.page": NAMED})
        listed = run(folder.pages, folder.resources, "--binders", self.binders, "--list")
        self.assertEqual(0, listed.returncode, listed.stderr)
        written = [os.path.relpath(os.path.join(top, name), self.binders).replace(os.sep, "/")
                   for top, _, names in os.walk(self.binders) for name in names]
        self.assertEqual(sorted(written), sorted(listed.stdout.split()))

    def test_each_fault_names_its_file_and_line_and_nothing_is_written(self):
        for case, text, line, words in BAD_BINDERS:
            with self.subTest(case=case):
                folder = Folder({"Bad/Page.page": text, "A/Good.page": WINDOW})
                try:
                    binders = os.path.join(folder.root, "binders")
                    result = run_here(folder.pages, folder.resources, "--binders", binders)
                    self.assertEqual(1, result.returncode, result.stderr)
                    self.assertIn("%s:%d:" % (os.path.join(folder.pages, "Bad", "Page.page"), line), result.stderr)
                    self.assertIn(words, result.stderr)
                    self.assertFalse(os.path.exists(binders))
                finally:
                    folder.close()

    @unittest.skipUnless(shutil.which("c++"), "no C++ compiler")
    def test_code_taking_a_control_as_another_class_does_not_compile(self):
        self.write({"A/Bound.page": BOUND})

        def compile_with(body):
            probe = os.path.join(self.binders, "Probe.cpp")
            with open(probe, "w", encoding="utf-8") as f:
                f.write('#include "BoundBinder.h"\n' + body + "\n")
            return subprocess.run(["c++", "-std=c++17", "-fsyntax-only", "-I", self.binders, probe],
                                  capture_output=True, text=True)

        right = compile_with("ZoGUIButton* Back(VeyGame::BoundBinder& ui) { return ui.pan_a_btn_Back; }")
        self.assertEqual(0, right.returncode, right.stderr)
        # Either panel of one shape is taken as one type.
        shaped = compile_with("ZoGUIButton* Go(const VeyGame::BoundBinder::pan_cShape& p) { return p.btn_go; }\n"
                              "ZoGUIButton* Both(VeyGame::BoundBinder& ui) { return Go(ui.pan_c) ? Go(ui.pan_d) : 0; }")
        self.assertEqual(0, shaped.returncode, shaped.stderr)
        wrong = compile_with("ZoGUILabel* Back(VeyGame::BoundBinder& ui) { return ui.pan_a_btn_Back; }")
        self.assertNotEqual(0, wrong.returncode)
        self.assertIn("ZoGUIButton", wrong.stderr)

    @unittest.skipUnless(shutil.which("c++"), "no C++ compiler")
    def test_a_page_derives_from_its_named_binder_class_and_takes_a_named_group_as_its_type(self):
        self.write({"A/Named.page": NAMED})
        with open(os.path.join(self.binders, "PageDesign.h"), "w", encoding="utf-8") as f:
            f.write(FRAMEWORK_PROBE)

        def compile_with(body):
            probe = os.path.join(self.binders, "Probe.cpp")
            with open(probe, "w", encoding="utf-8") as f:
                f.write('#include "NamedDesign.h"\n#include <type_traits>\n' + body + "\n")
            return subprocess.run(["c++", "-std=c++17", "-fsyntax-only", "-I", self.binders, "-I",
                                   os.path.join(self.binders, "designs"), probe], capture_output=True, text=True)

        page = ("namespace VeyGame {\nclass NamedImpl : public NamedDesign {\npublic:\n"
                "    ZoGUIButton* Cancel() { return Take(mUi.pan_More); }\n"
                "    ZoGUIButton* Use() { return mUi.pan_More.pan_btn.btn_use; }\n"
                "    static ZoGUIButton* Take(const NamedDesign::MoreCtrlContainer& c) { return c.btn_cancel; }\n"
                "};\n}  // namespace VeyGame\n")
        # The page table's maker: the binder class's CreateInstance, whose Create makes the page.
        right = compile_with(page + "ZoGUIWindow* Make() { return VeyGame::NamedDesign::CreateInstance(); }\n"
                             "static_assert(std::is_base_of_v<VeyGame::NamedDesign, VeyGame::NamedImpl>);\n"
                             "ZoGUIWindow* (*kMaker)() = &VeyGame::NamedDesign::Create;\n")
        self.assertEqual(0, right.returncode, right.stderr)
        # Two panels of one shape under their named type.
        shaped = compile_with("ZoGUILabel* N(const VeyGame::NamedBinder::RowUIModel& r) { return r.lab_n; }\n"
                              "ZoGUILabel* Y(VeyGame::NamedBinder& ui) { return N(ui.pan_x) ? N(ui.pan_y) : 0; }")
        self.assertEqual(0, shaped.returncode, shaped.stderr)
        # The group's controls are its members, no longer the binder's own.
        flat = compile_with("ZoGUIButton* C(VeyGame::NamedBinder& ui) { return ui.btn_cancel; }")
        self.assertNotEqual(0, flat.returncode)
        self.assertIn("btn_cancel", flat.stderr)
        # A model's controls from several panels and the window's top, taken as its type; its record
        # builder is the binder's; its controls are no longer the binder's own.
        model = compile_with(page + "ZoGUILabel* Warn(const VeyGame::NamedDesign::TipsUIModel& m) { return m.lab_Warn; }\n"
                             "ZoGUILabel* Card(VeyGame::NamedBinder& ui) { return Warn(ui.tipsUIModel) ? "
                             "ui.tipsUIModel.pan_card1.lab_n : ui.tipsUIModel.lab_cloud; }\n"
                             "using Builder = void (VeyGame::NamedBinder::*)(ZoGUIBinding&, ZoGUIControl*);\n"
                             "Builder kBuilders[] = {&VeyGame::NamedBinder::InitTipsUIModel, "
                             "&VeyGame::NamedBinder::InitMoreCtrlContainer, &VeyGame::NamedBinder::InitButtonsModel};\n")
        self.assertEqual(0, model.returncode, model.stderr)
        moved = compile_with("ZoGUILabel* W(VeyGame::NamedBinder& ui) { return ui.lab_Warn; }")
        self.assertNotEqual(0, moved.returncode)
        self.assertIn("lab_Warn", moved.stderr)


class GuiEvents(unittest.TestCase):
    """An actor binding fires the engine's show or hide event, read from the engine's own header."""

    def write(self, header):
        folder = Folder({"X/Y.page": ACTOR_PAGE, "events.h": header})
        self.addCleanup(folder.close)
        events = os.path.join(folder.pages, "events.h")
        return folder, events, run(folder.pages, folder.resources, "--gui-events", events)

    def test_the_fired_events_follow_the_header(self):
        for case, header, fired, fault in EVENT_HEADERS:
            with self.subTest(case=case):
                folder, events, result = self.write(header)
                if fired is None:
                    self.assertEqual(1, result.returncode, result.stderr)
                    self.assertIn("%s:%d: %s" % (events, fault[0], fault[1]), result.stderr)
                    self.assertFalse(os.path.exists(folder.resources))
                    continue
                self.assertEqual(0, result.returncode, result.stderr)
                layout = folder.read("UI/Layout/X/Y.zoLayout")
                for actor, event in zip((1, 0), fired):
                    self.assertIn('Actorid="%d" FireEvent="%d"' % (actor, event), layout)


# A resource folder of the fixtures' own: its meta lists an action file whose actor 1 has no name and whose
# "twice" names two, and one not written.
OWN_META = ('<Action>\n    <Meta Guid="7001" Path="UI/Action/" File="Own.zoAction" />\n'
            '    <Meta Guid="7002" Path="UI/Action/" File="Gone.zoAction" />\n</Action>\n')
OWN_ACTIONS = ('<?xml version="1.0" encoding="UTF-8" standalone="" ?>\n<ActorList>\n'
               + "".join('    <Actor ID="%d"%s>\n        <Loop>False</Loop>\n    </Actor>\n'
                         % (n, ' Name="%s"' % name if name else "")
                         for n, name in enumerate(("glow", None, "twice", "twice", "spin")))
               + "</ActorList>\n")
OWN = "UI/Action/Own.zoAction"

# (case, actor= value, the written (actor, event) bindings or the words of the fault on the page's line 3)
NAMED_ACTORS = [
    ("names beside numbers", "%s:glow,%s:spin:hide,%s:1" % (OWN, OWN, OWN), [(0, "show"), (4, "hide"), (1, "show")]),
    ("a name the file lacks", OWN + ":sparkle",
     "action file %r has no actor named 'sparkle' (its actors: glow, spin, twice)" % OWN),
    ("a name of two actors", OWN + ":twice", "action file %r names 2 actors 'twice' (2, 3): name it by its number" % OWN),
    ("an action file not written", "UI/Action/Gone.zoAction:glow",
     "action file 'UI/Action/Gone.zoAction' cannot be read for its actor 'glow'"),
]


class NamedActors(unittest.TestCase):
    """A page names an actor by its name in the action file, read beside the meta, as well as by its number."""

    def setUp(self):
        self.own = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.own)
        self.meta = os.path.join(self.own, "2DSResource.meta")
        for relative, text in (("2DSResource.meta", OWN_META), (OWN, OWN_ACTIONS)):
            os.makedirs(os.path.dirname(os.path.join(self.own, relative)), exist_ok=True)
            with open(os.path.join(self.own, relative), "w", encoding="utf-8") as f:
                f.write(text)

    def test_names_resolve_to_their_actors_and_a_wrong_one_stops_the_writer_at_its_line(self):
        events = write_pages.read_gui_events(write_pages.GUI_EVENT_HEADER)
        for case, actors, expected in NAMED_ACTORS:
            with self.subTest(case=case):
                folder = Folder({"X/Y.page": WINDOW + "    ZoGUIPicture pic 0 0 10 10 actor=%s\n" % actors})
                self.addCleanup(folder.close)
                result = run_here(folder.pages, folder.resources, meta=self.meta)
                if isinstance(expected, str):
                    self.assertEqual(1, result.returncode, result.stderr)
                    self.assertIn("%s:3: %s" % (os.path.join(folder.pages, "X", "Y.page"), expected), result.stderr)
                    self.assertFalse(os.path.exists(folder.resources))
                    continue
                self.assertEqual(0, result.returncode, result.stderr)
                fired = re.findall(r'<FireAnim Resfile="7001" Actorid="(\d+)" FireEvent="(\d+)"',
                                   folder.read("UI/Layout/X/Y.zoLayout"))
                self.assertEqual([(str(actor), str(events[event])) for actor, event in expected], fired)

    def test_the_binders_look_no_name_up(self):
        # The build writes the binders before the art's generators have written the action files.
        folder = Folder({"X/Y.page": WINDOW + "    ZoGUIPicture pic 0 0 10 10 actor=UI/Action/Gone.zoAction:glow\n"})
        self.addCleanup(folder.close)
        binders = os.path.join(folder.root, "binders")
        result = run_here(folder.pages, folder.resources, "--binders", binders, meta=self.meta)
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertTrue(os.path.exists(os.path.join(binders, "YBinder.h")))


class ProjectDescriptions(unittest.TestCase):
    def test_they_are_good_and_git_ignores_what_they_write(self):
        out = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, out)
        for pages in (os.path.join(HERE, "pages"), os.path.join(REPO, "testdata", "pages")):
            result = run(pages, out)
            self.assertEqual(0, result.returncode, result.stderr)
        listed = run(os.path.join(HERE, "pages"), out, "--list").stdout.split()
        self.assertTrue(listed)
        if shutil.which("git") and os.path.isdir(os.path.join(REPO, ".git")) or \
                os.path.isfile(os.path.join(REPO, ".git")):
            for written in listed:
                check = subprocess.run(["git", "-C", REPO, "check-ignore", "-q", "resources/" + written])
                self.assertEqual(0, check.returncode, "git does not ignore resources/" + written)


if __name__ == "__main__":
    unittest.main()
