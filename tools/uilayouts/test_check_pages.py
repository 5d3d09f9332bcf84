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
     '      ZoGUILabel lab_A 0 0 32 32 caption="Hi" font=22 textcolour=1,1,1\n'
     "      ZoGUIPicture pic_Gem 0 0 32 32 nohits image=Sprite/Frame/Gems.xml:1\n", 4, "contrast"),
    ("dark text on the same picture", WINDOW + "    ZoGUIPanel p 0 0 640 200 stack\n"
     '      ZoGUILabel lab_A 0 0 32 32 caption="Hi" font=22 textcolour=0.1,0.1,0.1\n'
     "      ZoGUIPicture pic_Gem 0 0 32 32 nohits image=Sprite/Frame/Gems.xml:1\n", None, ""),
    ("a picture's tint darkens it", WINDOW + "    ZoGUIPanel p 0 0 640 200 stack\n"
     '      ZoGUILabel lab_A 0 0 32 32 caption="Hi" font=22 textcolour=1,1,1\n'
     "      ZoGUIPicture pic_Gem 0 0 32 32 nohits image=Sprite/Frame/Gems.xml:1 colour=0.3,0.3,0.3\n", None, ""),
    # A picture stretches its frames to its box: each must be of the box's size (the gem 32 x 32, the
    # pair of gems 64 x 32), but for a nine-part frame (the panel), laid out to any box.
    ("a picture stretching its frame", WINDOW + "    ZoGUIPicture pic_Gem 0 0 48 48 nohits"
     " image=Sprite/Frame/Gems.xml:1\n", 3, "'pic_Gem': its frame Gems.xml:1 (32x32) is stretched into its 48x48 box"),
    ("a condition with a frame of another size", WINDOW + "    ZoGUIPictureCondition picc_Gem 0 0 32 32 nohits"
     " images=Sprite/Frame/Gems.xml:1,3,2\n", 3, "its frame Gems.xml:3 (64x32) is stretched into its 32x32 box"),
    ("a condition's frames of its size", WINDOW + "    ZoGUIPictureCondition picc_Gems 0 0 64 32 nohits"
     " images=Sprite/Frame/Gems.xml:3,3\n", None, ""),
    ("a nine-part frame in any box", WINDOW + "    ZoGUIPicture pic_Panel 0 0 300 120 nohits"
     " image=Sprite/Frame/Gems.xml:4\n", None, ""),
    # A frame whose size cannot be read is no frame drawn at its size (FIXTURE's files, see broken_meta).
    ("a frame its file does not have", WINDOW + "    ZoGUIPicture pic_Gem 0 0 32 32 nohits"
     " image=Sprite/Frame/Gems.xml:99\n", 3, "its frame Gems.xml:99 does not read (Gems.xml has no frame 99)"),
    ("a frame file that does not read", WINDOW + "    ZoGUIPicture pic_Gem 0 0 32 32 nohits"
     " image={fixture}/Gone.xml:0\n", 3, "its frame Gone.xml:0 does not read (its frame file"),
    ("a frame of an image its image file does not have", WINDOW + "    ZoGUIPictureCondition picc_Gem 0 0 32 32"
     " nohits images=Sprite/Frame/Gems.xml:1,{fixture}/Broken.xml:1\n", 3, "Broken.xml:1 does not read (Sheet.xml has"
     " no image 7)"),
    ("a frame cut from a sheet that does not read", WINDOW + "    ZoGUIPicture pic_Gem 0 0 32 32 nohits"
     " image={fixture}/Broken.xml:0\n", 3, "Broken.xml:0 does not read (the sheet"),
    ("a nine-part frame whose sheet does not read", WINDOW + "    ZoGUIPicture pic_Panel 0 0 300 120 nohits"
     " image={fixture}/Broken.xml:2\n", 3, "Broken.xml:2 does not read (the sheet"),
    ("the broken file's frame that reads", WINDOW + "    ZoGUIPicture pic_Gem 0 0 32 32 nohits"
     " image={fixture}/Broken.xml:3\n", None, ""),
    ("an icon row shown smaller than drawn", WINDOW + "    ZoGUIPicture pic_Badge 0 0 30 30 nohits"
     " image=UI/Sprite/Menu/ThemeArt.zoSprite:kIconRankBadge\n", 3, "ThemeArt.zoSprite:kIconRankBadge (40x40)"),
    # A theme art frame named by its row of the icon table: the light face of the rank badge.
    ("white text on an icon named by its row", WINDOW + "    ZoGUIPanel p 0 0 640 200 stack\n"
     '      ZoGUILabel lab_A 0 0 40 40 caption="1" font=18 textcolour=1,1,1\n'
     "      ZoGUIPicture pic_Badge 0 0 40 40 nohits image=UI/Sprite/Menu/ThemeArt.zoSprite:kIconRankBadge\n", 4,
     "contrast"),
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
    ("the show animation named by its actor's name", WINDOW + DARK +
     '      ZoGUILabel lab_A 0 0 32 32 caption="7" font=22 textcolour=1,1,1\n'
     "      ZoGUIPicture pic_Sparkle 0 0 32 32 nohits actor=Sprite/Actor/Gems.xml:GemSparkle\n", 4, "contrast"),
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
    ("a text of the smallest size", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=16'
     " textcolour=0.3,0.2,0.1\n", None, ""),
    ("a text under the smallest size", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=12'
     " textcolour=0.3,0.2,0.1\n", 4, "smallest text size"),
    ("a text with no font is the toolkit's 12", WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 300 40 caption="Hi"'
     " textcolour=0.3,0.2,0.1\n", 4, "font 12"),
    ("a label the code fills under the smallest size", WINDOW + LIGHT + "      ZoGUILabel lab_Count 10 10 300 40"
     " font=12 textcolour=0.3,0.2,0.1\n", 4, "smallest text size"),
    ("a label with neither font nor text colour holds only an animation", WINDOW + LIGHT +
     "      ZoGUILabel lab_Ani 10 10 140 60 nohits\n", None, ""),
    ("a label the code fills with a text colour and no font", WINDOW + LIGHT + "      ZoGUILabel lab_Count 10 10 300 40"
     " textcolour=0.3,0.2,0.1\n", 4, "font 12"),
    ("a point the code places things at is no text", WINDOW + LIGHT + "      ZoGUILabel lab_Centre 10 10 2 2"
     " textcolour=0.3,0.2,0.1\n", None, ""),
    ("a plain box of a button", WINDOW + LIGHT + "      ZoGUIButton btn_Go 10 10 200 60 font=20 colour=0.6,0.8,0.6\n",
     4, "neither caption nor picture"),
    ("a see-through button over nothing drawn", WINDOW + "    ZoGUIButton btn_Go 10 10 200 60 colour=1,1,1,0.01\n",
     3, "neither caption nor picture"),
    ("a see-through hit area over the picture it presses", WINDOW + "    ZoGUIPanel p 0 0 640 200 stack\n"
     "      ZoGUIButton btn_Gem 0 0 120 60 colour=1,1,1,0.01\n"
     "      ZoGUIPanel pan_Row 0 0 120 60 nohits stack\n"
     "        ZoGUIPicture pic_Gem 44 14 32 32 nohits image=Sprite/Frame/Gems.xml:1\n", None, ""),
    ("a button with a picture", WINDOW + "    ZoGUIButton btn_Gem 0 0 120 60 image=Sprite/Frame/Gems.xml:1\n",
     None, ""),
]



def broken_meta(root):
    """The resource meta with a frame file in root (its frames 0 and 2, the second nine-part, cut from a
    sheet that is not there, 1 from an image its image file does not have, 3 from the sample set's red gem)
    and one that is not there: the meta's file."""
    with open(META, encoding="utf-8") as f:
        meta = f.read()
    meta = meta.replace("</Module>", '    <Meta Guid="9901" Path="%s/" File="Sheet.xml" />\n</Module>' % root)
    meta = meta.replace("</Sprite>", '    <Meta Guid="9902" Path="%s/" File="Broken.xml" />\n'
                        '    <Meta Guid="9903" Path="%s/" File="Gone.xml" />\n</Sprite>' % (root, root))
    with open(os.path.join(root, "Sheet.xml"), "w", encoding="utf-8") as f:
        f.write('<SCTexList>\n    <SCTex Path="%s/" File="absent" />\n</SCTexList>\n<ImageList>\n'
                '    <Image ID="0" Name="A" SrcX="0" SrcY="0" SrcW="32" SrcH="32" Alphablend="True" />\n'
                "</ImageList>\n" % root)
    frame = '    <Frame ID="%d">\n        %s<ImageRefList>\n%s        </ImageRefList>\n    </Frame>\n'
    with open(os.path.join(root, "Broken.xml"), "w", encoding="utf-8") as f:
        f.write("<FrameList>\n" + frame % (0, "", '            <ImageRef Resfile="9901" Imageid="0" />\n') +
                frame % (1, "", '            <ImageRef Resfile="9901" Imageid="7" />\n') +
                frame % (2, "<AcceptScale>True</AcceptScale>\n        ",
                         "".join('            <ImageRef Resfile="9901" Imageid="0" />\n' for _ in range(9))) +
                frame % (3, "", '            <ImageRef Resfile="1001" Imageid="0" />\n') + "</FrameList>\n")
    path = os.path.join(root, "fixture.meta")
    with open(path, "w", encoding="utf-8") as f:
        f.write(meta)
    return path


READABLE = WINDOW + LIGHT + '      ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=22 textcolour=0.3,0.2,0.1\n'


def picture(path, ground, ink, text, size=24, band=None):
    """A page test's picture of 200 x 80: a ground colour (with band, a second colour below y 30) and a text
    drawn on it at 10, 50 (in the ground's colour where ink is None: nothing of it shows)."""
    ink = ground if ink is None else ink
    import cairo
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 200, 80)
    context = cairo.Context(surface)
    context.set_source_rgb(*ground)
    context.paint()
    if band:
        context.set_source_rgb(*band)
        context.rectangle(0, 30, 200, 50)
        context.fill()
    context.set_source_rgb(*ink)
    context.select_font_face("DejaVu Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(size)
    context.move_to(10, 50)
    context.show_text(text)
    surface.write_to_png(path)


def side_file(path, rows):
    """A picture's side file: a row (name, box, size, ink, text[, window[, enabled]]) a text; without the
    last column where no row gives it, as older side files are."""
    with open(path, "w", encoding="utf-8") as f:
        f.write("# name\tx\ty\tw\th\tsize\tdrawn size\tr,g,b,a\ttext\twindow\tenabled\n")
        for row in rows:
            name, box, size, ink, text = row[:5]
            window = row[5] if len(row) > 5 else "W"
            enabled = "\t" + row[6] if len(row) > 6 else ""
            f.write("%s\t%s\t%g\t%g\t%s\t%s\t%s%s\n" % (name, "\t".join(str(v) for v in box), size, size * 0.68,
                                                      ",".join(str(v) for v in ink), text, window, enabled))


BOX = (0, 20, 200, 44)
# The box of a text drawn at 12 (see picture), close round it.
SMALL = (8, 36, 60, 18)
# (case, pictures as (stem, ground, ink drawn, [(name, box, size, ink reported, text[, window[, enabled]])], pages
# [, band[, size drawn]]), words or None)
PICTURE_CASES = [
    ("dark text on a light ground", [("a", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1),
                                                                               "Hello")], "1 P\n")], None),
    ("white text on a white ground", [("a", (1, 1, 1), (1, 1, 1), [("lab_A", BOX, 22, (1, 1, 1, 1), "Hello")],
                                       "1 P\n")], "'lab_A' 'Hello' at 0,20 200x44: text 1.00,1.00,1.00 reads at 1.00:1"),
    ("pale text on a light ground", [("a", (1, 0.95, 0.8), (0.85, 0.75, 0.6),
                                      [("lab_A", BOX, 22, (0.85, 0.75, 0.6, 1), "Hello")], "1 P\n")], "under 4.5:1"),
    # A text is large by the size it is drawn at: the side file's drawn size, 0.68 of its described one here.
    ("large text needs 3:1 on the picture too", [("a", (0.35, 0.55, 0.9), (1, 1, 1),
                                                  [("lab_A", BOX, 36, (1, 1, 1, 1), "Big")], "1 P\n")], None),
    ("a text described large but drawn small needs 4.5:1", [("a", (0.35, 0.55, 0.9), (1, 1, 1),
                                                             [("lab_A", BOX, 30, (1, 1, 1, 1), "Big")], "1 P\n")],
     "under 4.5:1"),
    ("a text off the picture is not measured", [("a", (1, 1, 1), (1, 1, 1),
                                                 [("lab_A", (300, 20, 100, 40), 22, (1, 1, 1, 1), "Hi")], "1 P\n")],
     None),
    ("a faded-out text is not measured", [("a", (1, 1, 1), (1, 1, 1), [("lab_A", BOX, 22, (1, 1, 1, 0), "Hi")],
                                           "1 P\n")], None),
    # Pop (see write_readable) veils what lies under it; W does not.
    ("a text under a veiling window is not read", [("a", (1, 1, 1), (1, 1, 1), [
        ("lab_A", BOX, 22, (1, 1, 1, 1), "Hi", "Under"), ("lab_B", (300, 0, 10, 10), 22, (0, 0, 0, 1), "Off", "Pop")],
        "1 P\n")], None),
    # The program names a window by its description's file: Shade.page's window is Sheet.
    ("a text under a veiling window named by its file is not read", [("a", (1, 1, 1), (1, 1, 1), [
        ("lab_A", BOX, 22, (1, 1, 1, 1), "Hi", "Under"), ("lab_B", (300, 0, 10, 10), 22, (0, 0, 0, 1), "Off", "Shade")],
        "1 P\n")], None),
    ("a text under a window that does not veil is read", [("a", (1, 1, 1), (1, 1, 1), [
        ("lab_A", BOX, 22, (1, 1, 1, 1), "Hi", "Under"), ("lab_B", (300, 0, 10, 10), 22, (0, 0, 0, 1), "Off", "W")],
        "1 P\n")], "'lab_A' 'Hi'"),
    # Top.page's bar lies over the top of the picture: a text under it is hidden by another window.
    ("a text under another window's face that does not read is hidden by it", [("a", (1, 1, 1), (1, 1, 1), [
        ("lab_A", BOX, 22, (1, 1, 1, 1), "Hi", "Low"), ("lab_B", (300, 0, 10, 10), 22, (0, 0, 0, 1), "Off", "Top")],
        "1 P\n")], "'lab_A' 'Hi' at 0,20 200x44: text hidden under window 'Top' ('pan_Bar' drawn over it)"),
    ("a text under another window's face that reads is read", [("a", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [
        ("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "Hi", "Low"), ("lab_B", (300, 0, 10, 10), 22, (0, 0, 0, 1), "Off", "Top")],
        "1 P\n")], None),
    ("two states of a page drawn differently", [
        ("a", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "One")], "1 P\n"),
        ("b", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "Two")], "1 P\n")], None),
    ("two states of a page drawn the same", [
        ("a", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "One")], "1 P\n"),
        ("b", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "One")], "1 P\n")],
     "b.png: draws the same picture as a.png"),
    ("one state reached by two tests", [
        ("a", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "One")], "# T.One\n1 P\n"),
        ("b", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "One")], "# T.Two\n1 P\n")],
     None),
    ("two states of one test drawn the same", [
        ("a", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "One")], "# T.One\n1 P\n"),
        ("b", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "One")], "# T.One\n1 P\n")],
     "b.png: draws the same picture as a.png"),
    # A disabled control's text is drawn greyed on purpose.
    ("a disabled control's greyed text is not read", [("a", (1, 0.95, 0.8), (0.85, 0.75, 0.6), [
        ("lab_A", BOX, 22, (0.85, 0.75, 0.6, 1), "Hello", "W", "disabled")], "1 P\n")], None),
    ("a passing effect's faint text is not read", [("a", (1, 0.95, 0.8), (0.85, 0.75, 0.6), [
        ("lab_A", BOX, 22, (0.85, 0.75, 0.6, 1), "1900", "W", "passing")], "1 P\n")], None),
    ("an enabled control's faint text is read", [("a", (1, 0.95, 0.8), (0.85, 0.75, 0.6), [
        ("lab_A", BOX, 22, (0.85, 0.75, 0.6, 1), "Hello", "W", "enabled")], "1 P\n")], "under 4.5:1"),
    # Card.page draws its card (hidden there: the code shows it) over its label lab_Under, its veil over
    # lab_Glass on its light card and over the list whose rows hold lab_Row; lab_Bare has nothing over it.
    ("a text its own page's card covers is not read", [("a", (1, 1, 1), None,
                                                        [("lab_Under", BOX, 22, (1, 1, 1, 1), "Hi", "Card")],
                                                        "1 Card\n")], None),
    # A white field and a sand card, where the page's card covers a white text: the field (a quarter of the
    # text's box) is no glyph, though of the text's colour.
    ("a text its own page covers, over a field of its ink's colour, is not read", [
        ("a", (1, 1, 1), None, [("lab_Under", BOX, 22, (1, 1, 1, 1), "Hi", "Card")], "1 Card\n", (0.96, 0.93, 0.86))],
     None),
    ("a text its page draws nothing over, there, reads on the card", [
        ("a", (1, 1, 1), None, [("lab_Bare", BOX, 22, (1, 1, 1, 1), "Hi", "Card")], "1 Card\n", (0.96, 0.93, 0.86))],
     "'lab_Bare' 'Hi'"),
    ("a list row's text its page veils is not read", [("a", (1, 1, 1), None,
                                                        [("lab_Row", BOX, 22, (1, 1, 1, 1), "Hi", "Card")],
                                                        "1 Card\n")], None),
    # A row's cell two templates deep: tpl_Cell in tpl_Row's list, under the veil over list_Rows; tpl_PlainCell
    # in tpl_Plain's list, whose list_Plain has nothing over it.
    ("a cell of a list row's list its page veils is not read", [("a", (1, 1, 1), None,
                                                                 [("lab_Cell", BOX, 22, (1, 1, 1, 1), "Hi", "Card")],
                                                                 "1 Card\n")], None),
    ("a cell of a list row's list its page leaves bare is read", [
        ("a", (1, 1, 1), None, [("lab_PlainCell", BOX, 22, (1, 1, 1, 1), "Hi", "Card")], "1 Card\n")],
     "'lab_PlainCell' 'Hi' at 0,20 200x44: text 1.00,1.00,1.00 reads at 1.00:1"),
    ("a text its page draws nothing over, hidden in its ground, reads at 1:1", [
        ("a", (1, 1, 1), None, [("lab_Bare", BOX, 22, (1, 1, 1, 1), "Hi", "Card")], "1 Card\n")],
     "'lab_Bare' 'Hi' at 0,20 200x44: text 1.00,1.00,1.00 reads at 1.00:1"),
    ("a text dimmed by its own page's veil is not read", [("a", (0.4, 0.38, 0.35), (0.16, 0.12, 0.08),
                                                           [("lab_Glass", BOX, 22, (0.4, 0.3, 0.2, 1), "Hi", "Card")],
                                                           "1 Card\n")], None),
    # A dark text keeps its ink under a black veil: its ground is the page's card seen through the veil.
    ("a dark text on its card under its own page's veil is not read", [
        ("a", (0.4, 0.392, 0.36), (0.02, 0.016, 0.012), [("lab_Glass", BOX, 22, (0.05, 0.04, 0.03, 1), "Hi", "Card")],
         "1 Card\n")], None),
    ("a dark text on a dark ground its page's veil does not make is read", [
        ("a", (0.25, 0.3, 0.45), (0.05, 0.04, 0.03), [("lab_Glass", BOX, 22, (0.05, 0.04, 0.03, 1), "Hi", "Card")],
         "1 Card\n")], "'lab_Glass' 'Hi'"),
    # A small text drawn under its page's black veil on a ground near its ink: its glyphs are its ink seen
    # through the veil (0.4 of it), their soft edges passing through the ink's very colour.
    ("a text whose glyphs its own page's veil darkens is not read", [
        ("a", (0.48, 0.48, 0.6), (0.16, 0.16, 0.2), [("lab_Glass", SMALL, 22, (0.4, 0.4, 0.5, 1), "Lead pet", "Card")],
         "1 Card\n", None, 12)], None),
    ("a text whose glyphs are not as its page's veil darkens them is read", [
        ("a", (0.48, 0.48, 0.6), (0.28, 0.28, 0.35), [("lab_Glass", SMALL, 22, (0.4, 0.4, 0.5, 1), "Lead pet", "Card")],
         "1 Card\n", None, 12)], "'lab_Glass' 'Lead pet'"),
    ("a faint text its page could veil but draws in its ink is read", [
        ("a", (1, 0.95, 0.8), (0.85, 0.75, 0.6), [("lab_Glass", BOX, 22, (0.85, 0.75, 0.6, 1), "Hi", "Card")],
         "1 Card\n")], "'lab_Glass' 'Hi'"),
    ("the same picture of other pages", [
        ("a", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "One")], "1 P\n"),
        ("b", (1, 0.97, 0.9), (0.2, 0.1, 0.05), [("lab_A", BOX, 22, (0.2, 0.1, 0.05, 1), "One")], "2 Q\n")], None),
]


class Check(unittest.TestCase):
    def test_each_case(self):
        for case, text, line, words in CASES:
            with self.subTest(case=case):
                with tempfile.TemporaryDirectory() as root:
                    fixture = os.path.join(root, "fixture")
                    os.makedirs(fixture)
                    meta = broken_meta(fixture)
                    page = os.path.join(root, "X", "Page.page")
                    os.makedirs(os.path.dirname(page))
                    with open(page, "w", encoding="utf-8") as f:
                        f.write(text.replace("{fixture}", fixture))
                    with open(os.path.join(root, "Theme.styles"), "w", encoding="utf-8") as f:
                        f.write("caption.on-dark font=22 textcolour=1,1,1\n")
                    result = subprocess.run([sys.executable, CHECK, root, "--meta", meta], capture_output=True,
                                            text=True)
                    if line is None:
                        self.assertEqual(0, result.returncode, result.stderr)
                    else:
                        self.assertEqual(1, result.returncode, result.stderr)
                        self.assertIn("%s:%d:" % (page, line), result.stderr)
                        self.assertIn(words, result.stderr)

    def test_each_picture_case(self):
        for case, shots, words in PICTURE_CASES:
            with self.subTest(case=case):
                with tempfile.TemporaryDirectory() as root:
                    self.write_readable(root)
                    folder = os.path.join(root, "shots")
                    os.makedirs(folder)
                    for stem, ground, ink, rows, pages, *more in shots:
                        picture(os.path.join(folder, stem + ".png"), ground, ink, rows[0][4],
                                size=more[1] if len(more) > 1 else 24, band=more and more[0])
                        side_file(os.path.join(folder, stem + ".texts"), rows)
                        with open(os.path.join(folder, stem + ".pages"), "w", encoding="utf-8") as f:
                            f.write(pages)
                    result = subprocess.run([sys.executable, CHECK, os.path.join(root, "pages"), "--meta", META,
                                             "--pictures", folder], capture_output=True, text=True)
                    if words is None:
                        self.assertEqual(0, result.returncode, result.stderr)
                        self.assertIn("%d texts measured" % sum(
                            1 for s in shots for r in s[3] if r[1][0] < 200 and r[3][3] > 0 and r[5:6] != ("Under",)
                            and r[5:6] != ("Card",) and r[6:] not in (("disabled",), ("passing",))), result.stderr)
                    else:
                        self.assertEqual(1, result.returncode, result.stderr)
                        self.assertIn(words, result.stderr)

    def test_a_known_fault_passes_and_is_counted(self):
        with tempfile.TemporaryDirectory() as root:
            self.write_readable(root)
            folder = os.path.join(root, "shots")
            os.makedirs(folder)
            picture(os.path.join(folder, "a.png"), (1, 1, 1), (1, 1, 1), "Hello")
            side_file(os.path.join(folder, "a.texts"), [("lab_A", BOX, 22, (1, 1, 1, 1), "Hello")])
            known = os.path.join(root, "known.txt")
            run = [sys.executable, CHECK, os.path.join(root, "pages"), "--meta", META, "--pictures", folder]
            listed = subprocess.run(run + ["--list-known", known], capture_output=True, text=True)
            self.assertEqual(1, listed.returncode, listed.stderr)
            with open(known, encoding="utf-8") as f:
                self.assertEqual("contrast a lab_A | ", f.read()[:len("contrast a lab_A | ")])
            result = subprocess.run(run + ["--known", known], capture_output=True, text=True)
            self.assertEqual(0, result.returncode, result.stderr)
            self.assertIn("1 faults, 1 of them known", result.stderr)
            # A picture's line lists nothing when its picture was read without that fault; one of a picture
            # this run did not read (the tour's) is not judged.
            with open(known, "a", encoding="utf-8") as f:
                f.write("contrast a lab_Gone | mended\ncontrast tour_shot lab_A | another run's picture\n")
            result = subprocess.run(run + ["--known", known], capture_output=True, text=True)
            self.assertEqual(1, result.returncode, result.stderr)
            self.assertIn("known.txt:2: the known fault 'contrast a lab_Gone' lists no fault found", result.stderr)
            self.assertNotIn("known.txt:3:", result.stderr)

    def test_each_known_list(self):
        # Two controls of one name stretch the gem otherwise: each fault is listed by what it stretches.
        page = ("template tpl_Big 200 60\n  ZoGUIPicture pic_Gem 0 0 48 48 nohits image=Sprite/Frame/Gems.xml:1\n"
                "template tpl_Small 200 60\n  ZoGUIPicture pic_Gem 0 0 40 40 nohits image=Sprite/Frame/Gems.xml:1\n")
        key = "scale X/Page.page pic_Gem | its frame Gems.xml:1 (32x32) is stretched into its %s box"
        big, small = key % "48x48", key % "40x40"
        # (case, the known lines, a comment between each two, the words of a fault or None, words not said)
        for case, lines, words, unsaid in [
                ("each fault listed", [big, small], None, None),
                ("a reason with words of its own after the fault's", [big + ", the row grows it", small], None, None),
                ("a second control of the name stretched otherwise is not hidden", [big],
                 "Page.page:4: 'pic_Gem': its frame Gems.xml:1 (32x32) is stretched into its 40x40 box", "Page.page:2:"),
                ("a box of another size is another fault", [big.replace("48x48", "48x480"), small],
                 "known.txt:1: the known fault 'scale X/Page.page pic_Gem' lists no fault found (its control's faults "
                 "now read: its frame Gems.xml:1 (32x32) is stretched into its 48x48 box; its frame", "known.txt:3:"),
                ("a mended control's line", [big, small, "scale X/Page.page pic_Mended | its frame Gems.xml:1"],
                 "known.txt:5: the known fault 'scale X/Page.page pic_Mended' lists no fault found (no fault of that "
                 "key is found)", None),
                ("a line repeated", [big, small, big], "known.txt:5: the known fault 'scale X/Page.page pic_Gem' lists "
                 "no fault found (it repeats a line before it)", None),
                ("a picture's line, no picture read", [big, small, "contrast a lab_A | pale"], None, None)]:
            with self.subTest(case=case):
                with tempfile.TemporaryDirectory() as root:
                    self.write_readable(root, page)
                    known = os.path.join(root, "known.txt")
                    with open(known, "w", encoding="utf-8") as f:
                        f.write("# a comment\n".join(line + "\n" for line in lines))
                    result = subprocess.run([sys.executable, CHECK, os.path.join(root, "pages"), "--meta", META,
                                             "--known", known], capture_output=True, text=True)
                    self.assertEqual(0 if words is None else 1, result.returncode, result.stderr)
                    if words:
                        self.assertIn(words, result.stderr)
                    if unsaid:
                        self.assertNotIn(unsaid, result.stderr)
        # The list written names both.
        with tempfile.TemporaryDirectory() as root:
            self.write_readable(root, page)
            known = os.path.join(root, "known.txt")
            run = [sys.executable, CHECK, os.path.join(root, "pages"), "--meta", META]
            subprocess.run(run + ["--list-known", known], capture_output=True, text=True)
            with open(known, encoding="utf-8") as f:
                self.assertEqual([small, big], f.read().splitlines())

    def test_each_cover_case(self):
        translucent = ("window W WImpl\n  ZoGUIPanel pan_Sheet 0 100 640 700 colour=0.1,0.1,0.2,0.6\n"
                       '    ZoGUILabel lab_A 10 10 300 40 caption="Hi" font=22 textcolour=1,1,1\n')
        veiled = ("window W WImpl\n  ZoGUIPanel veil 0 0 640 960 colour=0,0,0,0.5\n" +
                  translucent.split("\n", 1)[1].replace("700 colour", "700 over colour"))
        opaque = translucent.replace("0.1,0.1,0.2,0.6", "0.1,0.1,0.2")
        # (case, description, the pages a picture shows, words or None)
        for case, text, pages, words in [
                ("a see-through panel over another window", translucent, "1 W\n2 Other\n", "see-through"),
                ("a see-through panel over the lobby's backdrop only", translucent, "1 W\n2 MainWindowBG\n", None),
                ("a see-through panel shown alone", translucent, "1 W\n", None),
                ("a see-through panel over a veil", veiled, "1 W\n2 Other\n", None),
                ("an opaque panel over another window", opaque, "1 W\n2 Other\n", None)]:
            with self.subTest(case=case):
                with tempfile.TemporaryDirectory() as root:
                    self.write_readable(root, text)
                    folder = os.path.join(root, "shots")
                    os.makedirs(folder)
                    with open(os.path.join(folder, "a.pages"), "w", encoding="utf-8") as f:
                        f.write(pages)
                    result = subprocess.run([sys.executable, CHECK, os.path.join(root, "pages"), "--meta", META,
                                             "--pictures", folder], capture_output=True, text=True)
                    if words is None:
                        self.assertEqual(0, result.returncode, result.stderr)
                    else:
                        self.assertEqual(1, result.returncode, result.stderr)
                        self.assertIn("Page.page:2: 'pan_Sheet' of window 'W' is see-through over another window "
                                      "(a.png)", result.stderr)

    @staticmethod
    def write_readable(root, text=READABLE):
        page = os.path.join(root, "pages", "X", "Page.page")
        os.makedirs(os.path.dirname(page))
        with open(page, "w", encoding="utf-8") as f:
            f.write(text)
        os.makedirs(os.path.join(root, "pages", "Y"))
        with open(os.path.join(root, "pages", "Y", "Pop.page"), "w", encoding="utf-8") as f:
            f.write("window Pop PopImpl\n  ZoGUIPanel veil 0 0 640 960 colour=0,0,0,0.6\n")
        with open(os.path.join(root, "pages", "Y", "Shade.page"), "w", encoding="utf-8") as f:
            f.write("window Sheet SheetImpl\n  ZoGUIPanel veil 0 0 640 960 colour=0,0,0,0.6\n")
        with open(os.path.join(root, "pages", "Y", "Top.page"), "w", encoding="utf-8") as f:
            f.write("window Top TopImpl\n  ZoGUIPanel pan_Bar 0 0 200 50 colour=0.2,0.2,0.3\n")
        with open(os.path.join(root, "pages", "Y", "Card.page"), "w", encoding="utf-8") as f:
            f.write("window Cards CardsImpl\n  ZoGUIPanel AdaptorPanel 0 0 640 960 nohits stack\n"
                    "    ZoGUIPanel pan_Card 0 0 640 200 hidden colour=1,0.98,0.9\n"
                    '    ZoGUILabel lab_Under 0 0 640 200 nohits caption="Hi" font=22 textcolour=0.3,0.2,0.1\n'
                    "    ZoGUIPanel pan_Glass 0 300 640 200 stack colour=1,0.98,0.9\n"
                    "      ZoGUIPicture pic_Veil 0 0 640 200 nohits hidden colour=0,0,0,0.6\n"
                    '      ZoGUILabel lab_Glass 0 0 640 200 nohits caption="Hi" font=22 textcolour=0.3,0.2,0.1\n'
                    '    ZoGUILabel lab_Bare 0 600 640 200 nohits caption="Hi" font=22 textcolour=0.3,0.2,0.1\n'
                    "    ZoGUIPicture pic_ListVeil 0 800 640 100 nohits hidden colour=0,0,0,0.6\n"
                    "    ZoGUIListBoxCol list_Rows 0 800 640 100 row=tpl_Row\n"
                    "    ZoGUIListBoxCol list_Plain 0 900 640 60 row=tpl_Plain\n"
                    "template tpl_Row 640 50\n"
                    '  ZoGUILabel lab_Row 0 0 640 50 nohits caption="Hi" font=22 textcolour=0.3,0.2,0.1\n'
                    "  ZoGUIListBoxCol list_Cells 0 0 640 50 over row=tpl_Cell\n"
                    "template tpl_Cell 100 50\n"
                    '  ZoGUILabel lab_Cell 0 0 100 50 nohits caption="Hi" font=22 textcolour=0.3,0.2,0.1\n'
                    "template tpl_Plain 640 60\n"
                    "  ZoGUIListBoxCol list_PlainCells 0 0 640 60 row=tpl_PlainCell\n"
                    "template tpl_PlainCell 100 60\n"
                    '  ZoGUILabel lab_PlainCell 0 0 100 60 nohits caption="Hi" font=22 textcolour=0.3,0.2,0.1\n')
        with open(os.path.join(root, "pages", "Theme.styles"), "w", encoding="utf-8") as f:
            f.write("caption.on-dark font=22 textcolour=1,1,1\n")

    def test_the_project_s_pages_are_readable(self):
        # The pictures the page tests left (none yet in a fresh build), their known faults listed.
        run = [sys.executable, CHECK, os.path.join(HERE, "pages"), "--known", os.path.join(HERE, "known_faults.txt")]
        pictures = os.environ.get("VEYGAME_PAGE_PICTURES")
        if pictures:
            run += ["--pictures", pictures]
        result = subprocess.run(run, capture_output=True, text=True)
        self.assertEqual(0, result.returncode, result.stderr)
        sys.stderr.write(result.stderr.splitlines()[-1] + "\n")


if __name__ == "__main__":
    unittest.main()
