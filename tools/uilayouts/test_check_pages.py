#!/usr/bin/env python3
"""Tests of check_pages.py: a table of small descriptions, each readable or with one kind of fault that
the check names with its file and line."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check_pages.py")
META = os.path.join(HERE, "..", "..", "resources", "2DSResource.meta")

WINDOW = "window W WImpl\n  ZoGUIPanel AdaptorPanel 0 0 640 960 nohits stack\n"
LIGHT = "    ZoGUIPanel pan_Card 0 0 640 200 colour=1,0.98,0.9\n"
DARK = "    ZoGUIPanel pan_Night 0 0 640 200 stack colour=0.1,0.1,0.2\n"

# (case, description, the line named or None for a readable page, words of the message)
CASES = [
    ("dark text on a light card", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 300 40 caption="Hello" font=22'
     " textcolour=0.3,0.2,0.1\n", None, ""),
    ("white text on a light card", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 300 40 caption="Hello" font=22'
     " textcolour=1,1,1\n", 4, "contrast"),
    ("a rich text's pieces on a light card", WINDOW + LIGHT + '      ZoGUIRichText rt_A 10 10 300 40 rich="x;0"'
     " font=22 textcolour=1,1,1\n", 4, "contrast"),
    ("yellow on orange is too faint even when large", WINDOW + "    ZoGUIPanel p 0 0 640 200 colour=1,0.55,0.1\n"
     '      ZoGUILabel lab_A 10 10 600 80 caption="Stage passed!" font=40 textcolour=1,0.85,0.2\n', 4, "3:1"),
    ("large text needs 3:1 only", WINDOW + "    ZoGUIPanel p 0 0 640 200 colour=0.35,0.55,0.9\n"
     '      ZoGUILabel lab_A 10 10 600 80 caption="Big" font=40 textcolour=1,1,1\n', None, ""),
    ("a button's own face", WINDOW + '    ZoGUIButton btn_Go 10 10 200 60 caption="Go" font=20 colour=0.6,0.8,0.6'
     " textcolour=1,1,1\n", 3, "contrast"),
    ("a translucent veil over a known ground", WINDOW + LIGHT +
     '      ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=22 textcolour=1,1,1\n'
     "      ZoGUIPanel veil 0 0 640 200 over colour=0,0,0,0.8\n", None, ""),
    ("a translucent veil over what is not known is read over black and over white", WINDOW +
     "    ZoGUIPanel p 0 0 640 200 colour=0,0,0,0.5\n"
     '      ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=22 textcolour=1,1,1\n', 4, "contrast"),
    ("a dense veil reads either way", WINDOW + "    ZoGUIPanel p 0 0 640 200 colour=0.1,0.1,0.2,0.9\n"
     '      ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=22 textcolour=1,1,1\n', None, ""),
    ("a hidden label is read as the code shows it", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 300 40 hidden'
     ' caption="Hi" font=22 textcolour=1,1,1\n', 4, "contrast"),
    ("a hidden sibling is another state, not the ground", WINDOW + LIGHT +
     '      ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=22 textcolour=0.3,0.2,0.1\n'
     "      ZoGUIPanel pan_Dark 0 0 640 200 hidden over colour=0.1,0.1,0.1\n", None, ""),
    # The sample set's green gem (frame 1) is read from the sheet the build wrote.
    ("white text on a light picture", WINDOW + "    ZoGUIPanel p 0 0 640 200 stack\n"
     '      ZoGUILabel lab_A 10 10 100 40 caption="Hi" font=22 textcolour=1,1,1\n'
     "      ZoGUIPicture pic_Gem 0 0 120 60 nohits image=Sprite/Frame/Gems.xml:1\n", 4, "contrast"),
    ("dark text on the same picture", WINDOW + "    ZoGUIPanel p 0 0 640 200 stack\n"
     '      ZoGUILabel lab_A 10 10 100 40 caption="Hi" font=22 textcolour=0.1,0.1,0.1\n'
     "      ZoGUIPicture pic_Gem 0 0 120 60 nohits image=Sprite/Frame/Gems.xml:1\n", None, ""),
    ("a picture's tint darkens it", WINDOW + "    ZoGUIPanel p 0 0 640 200 stack\n"
     '      ZoGUILabel lab_A 10 10 100 40 caption="Hi" font=22 textcolour=1,1,1\n'
     "      ZoGUIPicture pic_Gem 0 0 120 60 nohits image=Sprite/Frame/Gems.xml:1 colour=0.3,0.3,0.3\n", None, ""),
    ("caption wider than its rect", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 60 40 caption="A long caption"'
     " font=22 textcolour=0.3,0.2,0.1\n", 4, "wide"),
    ("a wrapping caption may be wider", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 60 120 wrap'
     ' caption="A long caption" font=22 textcolour=0.3,0.2,0.1\n', None, ""),
    ("a label the code fills, by its longest sample", WINDOW + LIGHT + "      ZoGUILabel lab_PlayerName 10 10 50 40"
     " font=22 textcolour=0.3,0.2,0.1\n", 4, "Sample Player"),
    ("a modal window without a veil", "window W WImpl modal\n  ZoGUIPanel box 100 300 440 300 colour=1,1,1\n",
     1, "modal"),
    ("a modal window with a veil", "window W WImpl modal\n  ZoGUIPanel veil 0 0 640 960 colour=0,0,0,0.6\n"
     "    ZoGUIPanel box 100 300 440 300 colour=1,1,1\n", None, ""),
    # The sample set's sparkle (actor 0) plays the red, the green and the blue gem, 32 wide, from its
    # control's top-left corner; white text cannot be read on the green one.
    ("white text over a sibling's show animation", WINDOW + DARK +
     '      ZoGUILabel lab_A 0 0 32 32 caption="7" font=22 textcolour=1,1,1\n'
     "      ZoGUIPicture pic_Sparkle 0 0 32 32 nohits actor=Sprite/Actor/Gems.xml:0\n", 4, "contrast"),
    ("a label's own show animation under its text", WINDOW + DARK +
     '      ZoGUILabel lab_A 0 0 32 32 caption="7" font=22 textcolour=1,1,1 actor=Sprite/Actor/Gems.xml:0\n',
     4, "contrast"),
    ("an animation drawn away from the text", WINDOW + DARK +
     '      ZoGUILabel lab_A 100 0 200 40 caption="Far" font=22 textcolour=1,1,1\n'
     "      ZoGUIPicture pic_Sparkle 0 0 320 40 nohits actor=Sprite/Actor/Gems.xml:0\n", None, ""),
    ("an animation bound to the hide is not the shown ground", WINDOW + DARK +
     '      ZoGUILabel lab_A 0 0 32 32 caption="7" font=22 textcolour=1,1,1\n'
     "      ZoGUIPicture pic_Sparkle 0 0 32 32 nohits actor=Sprite/Actor/Gems.xml:0:hide\n", None, ""),
    ("a text without a colour is the toolkit's white", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 300 40'
     ' caption="Hi" font=22\n', 4, "1.00,1.00,1.00"),
    ("the toolkit's white on a dark card", WINDOW + DARK + '      ZoGUILabel lab_A 10 10 300 40 caption="Hi"'
     " font=22\n", None, ""),
    ("a label that shows no text is not read", WINDOW + LIGHT + "      ZoGUILabel lab_Line 10 10 300 4"
     " colour=0.9,0.3,0.3\n", None, ""),
    # A label's colour is a face drawn under its text, and it tints the text.
    ("dark text on a label's own light face", WINDOW + DARK + '      ZoGUILabel lab_A 10 10 300 40 caption="Hi"'
     " font=22 colour=1,0.95,0.8 textcolour=0.3,0.2,0.1\n", None, ""),
    ("white text tinted by its label's dark face", WINDOW + DARK + '      ZoGUILabel lab_A 10 10 300 40'
     ' caption="Hi" font=22 colour=0.2,0.2,0.3 textcolour=1,1,1\n', 4, "0.20,0.20,0.30 on 0.20,0.20,0.30"),
    ("a see-through face of its own lies over the ground", WINDOW + DARK + '      ZoGUILabel lab_A 10 10 300 40'
     ' caption="Hi" font=22 colour=1,1,1,0.8 textcolour=0.1,0.1,0.1\n', None, ""),
    # A coloured panel's colour is drawn by the picture the writer gives it, under the panel's children.
    ("a veil over a sibling panel's colour", WINDOW + '    ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=22'
     " textcolour=1,1,1\n"
     "    ZoGUIPicture veil 0 0 640 200 nohits colour=0,0,0,0.35\n"
     "    ZoGUIPanel pan_Sky 0 0 640 960 nohits colour=0.2,0.35,0.6\n"
     "      ZoGUIPanel pan_Sun 500 500 60 60 nohits colour=1,0.9,0.3\n", None, ""),
    ("white straight on a light sibling panel", WINDOW + '    ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=22\n'
     "    ZoGUIPanel pan_Sky 0 0 640 960 nohits colour=0.6,0.85,1\n"
     "      ZoGUIPanel pan_Sun 500 500 60 60 nohits colour=1,0.9,0.3\n", 3, "contrast"),
    ("a style's text colour is checked", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 300 40 caption="Hi"'
     " style=caption.on-dark\n", 4, "contrast"),
]


class Check(unittest.TestCase):
    def test_each_case(self):
        for case, text, line, words in CASES:
            with self.subTest(case=case):
                with tempfile.TemporaryDirectory() as root:
                    page = os.path.join(root, "X", "Page.page")
                    os.makedirs(os.path.dirname(page))
                    with open(page, "w", encoding="utf-8") as f:
                        f.write(text)
                    with open(os.path.join(root, "Theme.styles"), "w", encoding="utf-8") as f:
                        f.write("caption.on-dark font=22 textcolour=1,1,1\n")
                    result = subprocess.run([sys.executable, CHECK, root, "--meta", META], capture_output=True,
                                            text=True)
                    if line is None:
                        self.assertEqual(0, result.returncode, result.stderr)
                    else:
                        self.assertEqual(1, result.returncode, result.stderr)
                        self.assertIn("%s:%d:" % (page, line), result.stderr)
                        self.assertIn(words, result.stderr)

    def test_the_project_s_pages_are_readable(self):
        result = subprocess.run([sys.executable, CHECK, os.path.join(HERE, "pages")], capture_output=True, text=True)
        self.assertEqual(0, result.returncode, result.stderr)


if __name__ == "__main__":
    unittest.main()
