#!/usr/bin/env python3
"""The art generators drawn with cairo: each writes its sheets into a fresh folder, and the sheets read
back at their size, with their frames, and with paint where every frame is."""

import io
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOLS = os.path.dirname(HERE)
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import artkit  # noqa: E402
import pngdata  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(HERE), "spritegen"))
import themegen  # noqa: E402

# The icon table: its icons follow the theme art's 76 frames of pictures, one a row, at the row's size.
with open(os.path.join(TOOLS, "gen_tables", "icons", "IconKinds.csv"), encoding="utf-8") as _table:
    ICON_KINDS = [line.split(",") for line in _table if not line.startswith(("#", "iconId"))]
THEME_FRAMES = 76 + len(ICON_KINDS)


# The board's cells, drawn at the size they are shown.
BOARD_CELL = 74


def run(script, *args):
    subprocess.run([sys.executable, os.path.join(TOOLS, script), *args], check=True)


def pzd(path):
    with open(path, "rb") as f:
        data = f.read()
    assert data[:3] == b"PZD", path
    return artkit.read_png(data[32:])


def png(path):
    with open(path, "rb") as f:
        return artkit.read_png(f.read())


def painted(surface, left, top, width, height):
    """How many pixels of the rect are not wholly transparent."""
    return sum(1 for y in range(top, top + height) for x in range(left, left + width)
               if artkit.alpha_at(surface, x, y) > 0)


def texture_side(value):
    """The side of the texture the renderer makes for a picture side of value: the next power of two."""
    return 1 << max(0, value - 1).bit_length()


def frame_count(path):
    with open(path, encoding="utf-8") as f:
        return len(re.findall(r"<Frame ID=", f.read()))


class Sheets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.root = cls.folder.name
        run("spritegen/spritegen.py", os.path.join(cls.root, "Sprite", "Image"), "--effects",
            os.path.join(cls.root, "Effect"))
        for script in ("puzzlegen.py", "appicongen.py", "levelmodegen.py", "weekgen.py", "veygen.py",
                       "themegen.py", "lobbyitemgen.py", "petmenugen.py", "lobbygen.py", "levelmapgen.py",
                       "levelstartgen.py", "levelresultgen.py", "medalgen.py", "specialshowgen.py", "profilegen.py",
                       "battlegen.py", "pvpgen.py", "progressgen.py", "panelgen.py", "logingen.py", "scoreshopgen.py"):
            run("spritegen/" + script, cls.root)
        for script, sub in (("imopenicons/imopenicons.py", "im"), ("paymentart/paymentart.py", "pay"),
                            ("noticeart/noticeart.py", "notice")):
            run(script, os.path.join(cls.root, sub))
        run("webviewart/webviewart.py", os.path.join(cls.root, "web"), os.path.join(cls.root, "app"))
        run("artkit/headgen.py", os.path.join(TOOLS, "fakeserver", "sample"), os.path.join(cls.root, "heads"))
        run("sharepics/sharepics.py", os.path.join(cls.root, "share"))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def test_sheets_read_back_at_their_size_with_paint_in_every_drawn_cell(self):
        # (file, size, cell size, the cells that must be painted)
        cases = [
            # The board's cells, 13 x 6 and 3 x 6 of them filling textures of 1024 x 512 and 256 x 512; the
            # second sheet's last five are the empty cells.
            (("Game", "Image", "puzzle_sample.pzd"), (962, 444), 74, list(range(78))),
            (("Game", "Image", "puzzle_sample2.pzd"), (222, 444), 74, list(range(13))),
            (("Sprite", "Image", "gems_day.pzd"), (64, 64), 32, [0, 1, 2, 3]),
            (("Sprite", "Image", "controls.pzd"), (64, 64), 32, [0, 1, 2]),
            (("Effect", "flipbook.pzd"), (128, 64), 32, list(range(8))),
            (("UI", "Image", "Menu", "level_mode.pzd"), (512, 384), 64, list(range(40))),
                        (("UI", "Image", "Menu", "pet_skill.pzd"), (500, 500), 100, list(range(16, 21)) + [22]),
            (("UI", "Image", "Menu", "adventure_map.pzd"), (384, 64), 64, list(range(6))),
            (("UI", "Image", "Menu", "level_start.pzd"), (256, 104), 64, list(range(4))),
            (("UI", "Image", "Menu", "adventure_special.pzd"), (576, 192), 64, list(range(27))),
            (("UI", "Image", "Menu", "medal_show.pzd"), (512, 128), 64, list(range(13))),
            (("UI", "Image", "Menu", "special_show.pzd"), (1152, 384), 64, list(range(92))),
            (("UI", "Texture", "Special", "special_big_3.pzd"), (64, 64), 64, [0]),
            (("UI", "Image", "Menu", "special_medal.pzd"), (1920, 960), 320, list(range(18))),
            (("UI", "Image", "Menu", "profile_medal.pzd"), (1020, 504), 60, list(range(135))),
            (("Game", "Image", "puzzle_backdrop.pzd"), (60, 960), 20, list(range(3 * 48))),
        ]
        for parts, size, cell, cells in cases:
            with self.subTest(file=parts[-1]):
                sheet = pzd(self.path(*parts))
                if size is not None:
                    self.assertEqual(size, (sheet.get_width(), sheet.get_height()))
                columns = sheet.get_width() // cell
                for n in cells:
                    left, top = (n % columns) * cell, (n // columns) * cell
                    self.assertGreater(painted(sheet, left, top, cell, cell), 20, f"cell {n}")

    def test_every_image_of_the_drawn_sheets_holds_paint(self):
        # (image file, texture, the images that may be empty, the sheet's size where it is fixed)
        cases = [(("Game", "Image", "VeySample.xml"), ("Game", "Image", "vey_sample.pzd"), {22, 23},
                  (480, 480)),
                 (("UI", "Image", "Menu", "ThemeArt.xml"), ("UI", "Image", "Menu", "theme_art.pzd"), set(), (1024, 512)),
                 (("UI", "Image", "Menu", "ThemeArt2.xml"), ("UI", "Image", "Menu", "theme_art2.pzd"), set(), (1024, 1024)),
                 (("UI", "Image", "Menu", "ThemeArt3.xml"), ("UI", "Image", "Menu", "theme_art3.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemeArt4.xml"), ("UI", "Image", "Menu", "theme_art4.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemeArt5.xml"), ("UI", "Image", "Menu", "theme_art5.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemeArt6.xml"), ("UI", "Image", "Menu", "theme_art6.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemeArt7.xml"), ("UI", "Image", "Menu", "theme_art7.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemeOffer.xml"), ("UI", "Image", "Menu", "theme_offer.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemeItem.xml"), ("UI", "Image", "Menu", "theme_item.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemeLobby.xml"), ("UI", "Image", "Menu", "theme_lobby.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemeMap.xml"), ("UI", "Image", "Menu", "theme_map.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemeGoals.xml"), ("UI", "Image", "Menu", "theme_goals.pzd"), set(), None),
                 (("UI", "Image", "Menu", "ThemePassed.xml"), ("UI", "Image", "Menu", "theme_passed.pzd"), set(),
                  None),
                 (("UI", "Image", "Menu", "LevelMode.xml"), ("UI", "Image", "Menu", "level_mode.pzd"),
                  {40 + 9 * k + 4 for k in range(3)}, None),
                 (("UI", "Image", "Menu", "LobbyItems.xml"), ("UI", "Image", "Menu", "lobby_items.pzd"),
                  # The free cells, and the rank row plates' one-pixel middle column and row.
                  set(range(66, 72)) | {72 + 9 * k + n for k in range(2) for n in (1, 3, 4, 5, 7)},
                  None),
                 (("UI", "Image", "Menu", "WeeklyRank.xml"), ("UI", "Image", "Menu", "weekly_rank.pzd"), set(), None),
                 (("UI", "Image", "Menu", "WeeklyRank2.xml"), ("UI", "Image", "Menu", "weekly_rank2.pzd"), set(),
                  (640, 854)),
                 (("UI", "Image", "Menu", "MedalShow2.xml"), ("UI", "Image", "Menu", "medal_show2.pzd"), set(),
                  (780, 172)),
                 (("UI", "Image", "Menu", "MedalReveal.xml"), ("UI", "Image", "Menu", "medal_reveal.pzd"), set(),
                  (512, 256)),
                 (("UI", "Image", "Menu", "SpecialShow2.xml"), ("UI", "Image", "Menu", "special_show2.pzd"),
                  {72 + 9 * k + 4 for k in range(18)}, (1024, 640)),
                 (("UI", "Image", "Menu", "AdventureRoad.xml"), ("UI", "Image", "Menu", "adventure_road.pzd"), set(),
                  None),
                 (("UI", "Image", "Menu", "ProfileMedal.xml"), ("UI", "Image", "Menu", "profile_medal.pzd"),
                  {135}, (1020, 504)),
                 (("UI", "Image", "Menu", "ProfileMedalLarge.xml"), ("UI", "Image", "Menu", "profile_medal_large.pzd"),
                  set(), (1920, 960)),
                 (("UI", "Image", "Menu", "ProfileMedalNearby.xml"),
                  ("UI", "Image", "Menu", "profile_medal_nearby.pzd"), set(), (2000, 500)),
                 (("UI", "Image", "Menu", "ProfileMedalNearby2.xml"),
                  ("UI", "Image", "Menu", "profile_medal_nearby2.pzd"), set(), (500, 500)),
                 (("UI", "Image", "Menu", "ProfileMedalMasters.xml"),
                  ("UI", "Image", "Menu", "profile_medal_masters.pzd"), set(), (440, 220)),
                 (("UI", "Image", "Menu", "ProfileFace.xml"), ("UI", "Image", "Menu", "profile_face.pzd"), set(),
                  (884, 480)),
                 (("UI", "Image", "Menu", "PetMenu.xml"), ("UI", "Image", "Menu", "pet_menu.pzd"), set(), (512, 512)),
                 (("UI", "Image", "Menu", "PetPages.xml"), ("UI", "Image", "Menu", "pet_pages.pzd"), set(), (512, 256)),
                 (("UI", "Image", "Menu", "ScoreShopArt.xml"), ("UI", "Image", "Menu", "score_shop.pzd"), set(),
                  (512, 128)),
                 (("UI", "Image", "Menu", "PvpMarks.xml"), ("UI", "Image", "Menu", "pvp_marks.pzd"), set(), (800, 684)),
                 (("UI", "Image", "Menu", "ActivityMarks.xml"), ("UI", "Image", "Menu", "activity_marks.pzd"),
                  set(), (128, 64)),
                 (("UI", "Image", "Menu", "ProgressFill.xml"), ("UI", "Image", "Menu", "progress_fill.pzd"), set(),
                  (64, 64)),
                 (("UI", "Image", "Menu", "SignInDays.xml"), ("UI", "Image", "Menu", "sign_in_days.pzd"), set(),
                  (512, 128)),
                 (("UI", "Image", "Menu", "LoadingRing.xml"), ("UI", "Image", "Menu", "loading_ring.pzd"), set(),
                  (64, 64)),
                 (("UI", "Image", "Menu", "NoticePanels.xml"), ("UI", "Image", "Menu", "notice_panels.pzd"),
                  # The faces' one-pixel middle columns and rows (the mat's middle is clear), and the result
                  # grounds' one-pixel middle columns between their corners.
                  {9 * k + n for k in range(4) for n in (1, 3, 4, 5, 7)} |
                  {51 + 9 * k + n for k in range(2) for n in (1, 7)}, (128, 1024)),
                 (("UI", "Image", "Menu", "LoginCast.xml"), ("UI", "Image", "Menu", "login_cast.pzd"), set(),
                  (490, 70)),
                 (("Game", "Image", "BattleSample.xml"), ("Game", "Image", "battle_sample.pzd"), set(), (512, 368))]
        for xml, texture, empty, size in cases:
            with self.subTest(file=xml[-1]):
                sheet = pzd(self.path(*texture))
                if size is not None:
                    self.assertEqual(size, (sheet.get_width(), sheet.get_height()))
                with open(self.path(*xml), encoding="utf-8") as f:
                    images = re.findall(r'<Image ID="(\d+)"[^>]*SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)"'
                                        r' Alphablend="(\w+)"', f.read())
                self.assertTrue(images)
                for image, x, y, w, h, blended in images:
                    x, y, w, h = int(x), int(y), int(w), int(h)
                    self.assertLessEqual(x + w, sheet.get_width())
                    self.assertLessEqual(y + h, sheet.get_height())
                    if int(image) not in empty:
                        self.assertGreater(painted(sheet, x, y, w, h), 20, f"image {image}")
                    if blended == "False":
                        # Drawn unblended, a texel that is not opaque would show its colour as if it were.
                        self.assertEqual({255}, {artkit.alpha_at(sheet, u, v) for v in range(y, y + h)
                                                 for u in range(x, x + w)}, f"image {image}")

    def board_images(self):
        """{(image file guid, image id): (sheet's texture, (x, y, w, h))} of the board's two image files."""
        images = {}
        for guid, texture, name in ((1005, "puzzle_sample", "PuzzleSample.xml"), (1006, "puzzle_sample2", "PuzzleSample2.xml")):
            with open(self.path("Game", "Image", name), encoding="utf-8") as f:
                text = f.read()
            self.assertIn(f'File="{texture}"', text)
            images.update({(guid, int(n)): (texture, tuple(int(v) for v in box)) for n, *box in
                           re.findall(r'<Image ID="(\d+)"[^>]*SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)"', text)})
        return images

    def board_cells(self):
        """{cell: (sheet's texture, left, top)}: where each board cell stands, by its image "cell<n>"."""
        cells = {}
        for name in ("PuzzleSample.xml", "PuzzleSample2.xml"):
            with open(self.path("Game", "Image", name), encoding="utf-8") as f:
                text = f.read()
            texture = re.search(r'File="(\w+)"', text).group(1)
            for n, x, y in re.findall(r'Name="cell(\d+)" SrcX="(\d+)" SrcY="(\d+)" SrcW="74" SrcH="74"', text):
                self.assertNotIn(int(n), cells, "a cell stands on one sheet")
                cells[int(n)] = (texture, int(x), int(y))
        self.assertEqual(set(range(96)), set(cells))
        return cells

    def board_sheet(self, texture):
        return pzd(self.path("Game", "Image", texture + ".pzd"))

    def test_the_board_frames_draw_the_paint_of_their_cell_where_the_cell_stood(self):
        images = self.board_images()
        cells = self.board_cells()
        with open(self.path("Game", "Sprite", "puzzle_sample.zoSprite"), encoding="utf-8") as f:
            frames = [(int(m.group(1)), m.group(0)) for m in re.finditer(r'<Frame ID="(\d+)".*?</Frame>', f.read(), re.S)]
        self.assertEqual(96, len(frames))
        sheets = {}
        for texture in ("puzzle_sample", "puzzle_sample2"):
            sheet = self.board_sheet(texture)
            sheet.flush()
            sheets[texture] = (bytes(sheet.get_data()), sheet.get_stride())
        drawn = 0
        flat = 0
        for n, block in frames:
            with self.subTest(cell=n):
                texture, left, top = cells[n]
                data, stride = sheets[texture]
                covered = set()
                for guid, image, scale, trans_x, trans_y in re.findall(
                        r'Resfile="(\d+)" Imageid="(\d+)".*?<LocalScale>([-\d.]+),.*?<LocalTrans>([-\d.]+),([-\d.]+),',
                        block, re.S):
                    part_texture, (x, y, w, h) = images[(int(guid), int(image))]
                    self.assertEqual(texture, part_texture, "a frame's parts stand on its cell's sheet")
                    if float(scale) != 1.0:
                        # A flat cell: one texel of it stretched over the whole cell, every texel of which
                        # is that texel's colour.
                        self.assertEqual((1, 1, float(BOARD_CELL)), (w, h, float(scale)))
                        self.assertTrue(left <= x < left + BOARD_CELL and top <= y < top + BOARD_CELL)
                        self.assertEqual((-BOARD_CELL / 2, -BOARD_CELL / 2), (float(trans_x), float(trans_y)))
                        cell = {(u, v) for v in range(top, top + BOARD_CELL) for u in range(left, left + BOARD_CELL)}
                        texel = data[y * stride + x * 4:y * stride + x * 4 + 4]
                        self.assertTrue(all(data[v * stride + u * 4:v * stride + u * 4 + 4] == texel for u, v in cell))
                        covered |= cell
                        flat += 1
                        continue
                    # Inside its cell, standing where its texels stood in the cell centred on the frame's origin.
                    self.assertTrue(left <= x and x + w <= left + BOARD_CELL and top <= y and y + h <= top + BOARD_CELL)
                    self.assertEqual((x - left - BOARD_CELL / 2, y - top - BOARD_CELL / 2), (float(trans_x), float(trans_y)))
                    texels = {(u, v) for v in range(y, y + h) for u in range(x, x + w)}
                    self.assertFalse(covered & texels, "the parts of a frame do not overlap")
                    covered |= texels
                drawn += len(covered)
                if n == 14:
                    self.assertLess(len(covered), BOARD_CELL * BOARD_CELL / 2, "the tile border leaves its clear middle out")
                # Every painted texel is drawn, and the texels around it within the cell, which a filtered
                # edge reads.
                for v in range(top, top + BOARD_CELL):
                    for u in range(left, left + BOARD_CELL):
                        if data[v * stride + u * 4 + 3]:
                            around = {(u + du, v + dv) for du in (-1, 0, 1) for dv in (-1, 0, 1)
                                      if left <= u + du < left + BOARD_CELL and top <= v + dv < top + BOARD_CELL}
                            self.assertLessEqual(around, covered, (u - left, v - top))
        # The pieces, rings and flights leave about a third of their cells clear, which their frames leave out.
        self.assertLess(drawn, 0.8 * 96 * BOARD_CELL * BOARD_CELL)
        # The tiles' two shades, the hole filler, the water and the veil are flat.
        self.assertEqual(5, flat)

    def test_the_level_cards_placeholder_is_the_weekly_sheets_drawn_on_the_level_mode_sheet(self):
        # The level card's friends show the avatar placeholder from the level mode's sheet, which the level
        # map holds, where they loaded the weekly contest's sheet for it: the same picture, texel for texel.
        with open(self.path("UI", "Image", "Menu", "LevelMode.xml"), encoding="utf-8") as f:
            images = {int(n): tuple(int(v) for v in box) for n, *box in
                      re.findall(r'<Image ID="(\d+)"[^>]*SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)"', f.read())}
        with open(self.path("UI", "Sprite", "Menu", "LevelMode.zoSprite"), encoding="utf-8") as f:
            frames = dict(re.findall(r'<Frame ID="(\d+)"[^>]*>(.*?)</Frame>', f.read(), re.S))
        self.assertIn('Imageid="67"', frames["40"])
        self.assertEqual((0, 320, 64, 64), images[67])
        level = pzd(self.path("UI", "Image", "Menu", "level_mode.pzd"))
        weekly = pzd(self.path("UI", "Image", "Menu", "weekly_rank.pzd"))
        # The weekly sheet's cell 33: column 3, row 3 of its 64-pixel cells.
        for y in range(64):
            self.assertEqual([artkit.rgba_at(weekly, 192 + x, 192 + y) for x in range(64)],
                             [artkit.rgba_at(level, x, 320 + y) for x in range(64)], f"row {y}")

    def test_the_avatar_rims_stretch_to_any_head_with_their_rounding_in_the_corners(self):
        # The level mode's rims (a friend's, a landlord's, the player's own) frame heads of 76 to 130
        # pixels: nine parts, whose straight edges are the same texels along their length (stretched, they
        # read as at their size), whose corners hold the rounding and whose middle is clear for the head.
        sheet = pzd(self.path("UI", "Image", "Menu", "level_mode.pzd"))
        with open(self.path("UI", "Image", "Menu", "LevelMode.xml"), encoding="utf-8") as f:
            images = {int(n): tuple(int(v) for v in box) for n, *box in
                      re.findall(r'<Image ID="(\d+)"[^>]*SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)"', f.read())}
        with open(self.path("UI", "Sprite", "Menu", "LevelMode.zoSprite"), encoding="utf-8") as f:
            frames = dict(re.findall(r'<Frame ID="(\d+)"[^>]*>(.*?)</Frame>', f.read(), re.S))

        def column(x, y, h):
            return [artkit.rgba_at(sheet, x, y + k) for k in range(h)]

        def row(x, y, w):
            return [artkit.rgba_at(sheet, x + k, y) for k in range(w)]

        for frame in (33, 34, 35):
            with self.subTest(frame=frame):
                self.assertIn("<AcceptScale>True</AcceptScale>", frames[str(frame)])
                parts = [images[int(n)] for n in re.findall(r'Imageid="(\d+)"', frames[str(frame)])]
                self.assertEqual(9, len(parts))
                for x, y, w, h in (parts[1], parts[7]):
                    self.assertTrue(all(column(x + k, y, h) == column(x, y, h) for k in range(w)))
                for x, y, w, h in (parts[3], parts[5]):
                    self.assertTrue(all(row(x, y + k, w) == row(x, y, w) for k in range(h)))
                x, y, w, h = parts[0]
                # The rounding: the corner's outermost texel is clear where the edge beside it is drawn.
                self.assertEqual(0, artkit.alpha_at(sheet, x + 2, y + 2))
                self.assertGreater(max(a for *_, a in column(x + w - 1, y, h)), 200)
                self.assertEqual(0, painted(sheet, *parts[4]))

    def test_a_pet_rating_shows_its_number_of_stars(self):
        with open(self.path("UI", "Sprite", "Menu", "PET.zoSprite"), encoding="utf-8") as f:
            text = f.read()
        for n in range(1, 6):
            with self.subTest(stars=n):
                frame = re.search(r'Name="xing%d">.*?Imageid="(\d+)"' % n, text, re.S)
                self.assertEqual(str(1 + n), frame.group(1), "the theme art's rating of %d stars" % n)

    def test_a_pets_shadow_picture_is_a_silhouette_of_its_size(self):
        # The handbook shows a species not yet owned, the monster map a boss not yet reached, by its
        # shadow picture: a pet's dark shape as large as the pet, not a shadow on the ground.
        with open(self.path("UI", "Sprite", "Menu", "PET01.zoSprite"), encoding="utf-8") as f:
            text = f.read()
        sheet, images = pzd(self.path("UI", "Image", "Menu", "pet_menu.pzd")), {}
        with open(self.path("UI", "Image", "Menu", "PetMenu.xml"), encoding="utf-8") as f:
            for n, x, y, w, h in re.findall(r'<Image ID="(\d+)"[^>]*SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)"',
                                            f.read()):
                images[n] = tuple(int(v) for v in (x, y, w, h))

        def drawn(frame):
            found = re.search(r'Name="%s">.*?Imageid="(\d+)">.*?<LocalScale>([\d.]+),' % frame, text, re.S)
            return images[found.group(1)], float(found.group(2))
        for n in (1, 9, 24):
            with self.subTest(pet=n):
                (x, y, w, h), scale = drawn(f"Pet_{n}_Shadow_Frame")
                (_, _, pw, ph), pet_scale = drawn(f"Pet_{n}_Normal_Frame")
                self.assertEqual((pw * pet_scale, ph * pet_scale), (w * scale, h * scale))
                r, g, b, a = artkit.rgba_at(sheet, x + w // 2, y + h * 3 // 4)
                self.assertEqual(255, a)
                self.assertLess(max(r, g, b), 110, "dark")

    def theme_images(self, xml):
        """The texture and the images, by id, of one of the theme art's image files: {id: (name, x, y, w, h)}."""
        with open(self.path("UI", "Image", "Menu", xml), encoding="utf-8") as f:
            text = f.read()
        texture = re.search(r'<SCTex Path="[^"]*" File="([^"]*)"', text).group(1)
        images = {int(n): (name, *(int(v) for v in box)) for n, name, *box in re.findall(
            r'<Image ID="(\d+)" Name="(\w+)" SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)"', text)}
        return pzd(self.path("UI", "Image", "Menu", texture + ".pzd")), images

    def test_the_theme_arts_controls_show_their_state_and_read_under_white(self):
        images = {}
        for xml in ("ThemeArt.xml", "ThemeArt2.xml"):
            sheet, found = self.theme_images(xml)
            images.update({name: (sheet, *box) for name, *box in found.values()})

        def at(name, fx, fy):
            sheet, x, y, w, h = images[name]
            return artkit.rgba_at(sheet, x + int(w * fx), y + int(h * fy))

        def contrast(a, b):
            def lum(c):
                lin = [v / 3294 if v <= 10 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in c[:3]]
                return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
            high, low = sorted((lum(a), lum(b)), reverse=True)
            return (high + 0.05) / (low + 0.05)

        def greenish(c):
            return c[1] > c[0] + 40 and c[1] > c[2] + 40

        # A switch's track off and on, and a slider's empty and full: the "on" side is green, the other
        # grey; the knob between them is light and round (clear at its corners).
        for off, on in (("switch_off", "switch_on"), ("slider_empty", "slider_full")):
            with self.subTest(track=on):
                self.assertTrue(greenish(at(on, 0.5, 0.5)), at(on, 0.5, 0.5))
                self.assertFalse(greenish(at(off, 0.5, 0.5)), at(off, 0.5, 0.5))
        self.assertGreater(min(at("knob", 0.5, 0.5)[:3]), 200)
        self.assertEqual(0, at("knob", 0.02, 0.02)[3])
        # The tab's white caption reads on both faces.
        white = (255, 255, 255)
        for name in ("tab_off", "tab_on"):
            sheet, x, y, w, h = images[name]
            worst = min(contrast(white, artkit.rgba_at(sheet, x + dx, y + dy))
                        for dx in range(w // 5, w - w // 5) for dy in range(h // 3, h - h // 4))
            self.assertGreaterEqual(worst, 4.5, name)
        # The chosen tab is a bright colour, the others a dull grey.
        chroma = {name: max(at(name, 0.5, 0.5)[:3]) - min(at(name, 0.5, 0.5)[:3]) for name in ("tab_on", "tab_off")}
        self.assertGreater(chroma["tab_on"], chroma["tab_off"] + 100, chroma)

    def test_the_profiles_medals_stand_on_sheets_no_larger_than_they_need(self):
        # (frame file, the medal of frame 0, medals, side, the textures its sheets take: sides rounded up to
        # powers of two as the renderer pads them)
        with open(os.path.join(TOOLS, os.pardir, "resources", "2DSResource.meta"), encoding="utf-8") as f:
            files = {g: name for g, name in re.findall(r'<Meta Guid="(\d+)" Path="UI/Image/Menu/" File="([^"]+)"',
                                                         f.read())}
        cases = [("ProfileMedalLarge.zoSprite", 0, 124, 120, [(2048, 1024)]),
                 ("ProfileMedalNearby.zoSprite", 0, 124, 100, [(2048, 512), (512, 512)]),
                 ("ProfileMedalMasters.zoSprite", 3, 50, 44, [(512, 256)])]
        for sprite, first, count, side, textures in cases:
            with self.subTest(file=sprite):
                with open(self.path("UI", "Sprite", "Menu", sprite), encoding="utf-8") as f:
                    frames = re.findall(r'<Frame ID="(\d+)" Name="(\w+)">.*?<ImageRef Resfile="(\d+)" Imageid="(\d+)">',
                                        f.read(), re.S)
                self.assertEqual([str(n) for n in range(count)], [n for n, *_ in frames])
                images, sheets = {}, []
                for guid in dict.fromkeys(g for _n, _name, g, _i in frames):
                    with open(self.path("UI", "Image", "Menu", files[guid]), encoding="utf-8") as f:
                        text = f.read()
                    sheet = pzd(self.path("UI", "Image", "Menu", re.search(r'File="([^"]+)"', text).group(1) + ".pzd"))
                    sheets.append(tuple(texture_side(v) for v in (sheet.get_width(), sheet.get_height())))
                    for image, name, *box in re.findall(
                            r'<Image ID="(\d+)" Name="(\w+)" SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)"', text):
                        images[(guid, image)] = (name, tuple(int(v) for v in box[2:]))
                self.assertEqual(textures, sheets)
                for n, name, guid, image in frames:
                    # Frame n keeps its medal, whichever sheet it stands on.
                    self.assertEqual((f"medal{first + int(n)}", f"medal{first + int(n)}", (side, side)),
                                     (name, *images[(guid, image)]))

    def test_every_theme_frame_draws_its_picture_at_its_size_from_an_unpadded_sheet(self):
        # The renderer's textures have sides that are powers of two: a sheet of other sides is padded.
        with open(os.path.join(TOOLS, os.pardir, "resources", "2DSResource.meta"), encoding="utf-8") as f:
            files = {int(g): name for g, name in re.findall(r'<Meta Guid="(\d+)" Path="UI/Image/Menu/" File="([^"]+)"',
                                                             f.read())}
        with open(self.path("UI", "Sprite", "Menu", "ThemeArt.zoSprite"), encoding="utf-8") as f:
            frames = [(int(n), name, int(g), int(i)) for n, name, g, i in re.findall(
                r'<Frame ID="(\d+)" Name="(\w+)">.*?<ImageRef Resfile="(\d+)" Imageid="(\d+)">', f.read(), re.S)]
        sizes = {"title": (400, 125), "face": (96, 96), "star": (48, 48), "star_dim": (48, 48),
                 "title_week_best": (300, 60), "title_record": (300, 60), "cloud": (120, 60), "waiting": (200, 40),
                 "talk": (240, 40), "row": (580, 100), "row_own": (580, 100), "match_glow": (308, 112),
                 "match_glow_holiday": (308, 112), "switch_off": (120, 40), "switch_on": (120, 40),
                 "tab_off": (200, 56), "tab_on": (200, 56), "slider_empty": (280, 40), "slider_full": (280, 40),
                 "nameplate1": (126, 32), "nameplate2": (126, 32)}
        sizes.update({f"stars{n}": (160, 32) for n in range(1, 6)})
        sizes.update({f"kind_{art}_{size}": (int(size), int(size)) for _icon, size, art, _name in ICON_KINDS})
        # The pages ask for frames by number: the split keeps every number's picture.
        numbers = {0: "title", 2: "stars1", 14: "arrow_up", 33: "goal_jelly", 54: "title_week_best", 59: "row",
                   63: "switch_off", 67: "tab_on", 70: "past30_1", 75: "tick"}
        numbers.update({int(icon): f"kind_{art}_{size}" for icon, size, art, _name in ICON_KINDS})
        self.assertEqual(THEME_FRAMES, len(frames))
        sheets = {}
        for n, name, guid, image in frames:
            with self.subTest(frame=n, name=name):
                self.assertIn(guid, files)
                if guid not in sheets:
                    sheets[guid] = self.theme_images(files[guid])
                sheet, images = sheets[guid]
                self.assertEqual(name, images[image][0])
                self.assertEqual(sizes.get(name, (40, 40)), images[image][3:])
                if n in numbers:
                    self.assertEqual(numbers[n], name)
        for guid, (sheet, images) in sheets.items():
            with self.subTest(sheet=files[guid]):
                for side in (sheet.get_width(), sheet.get_height()):
                    self.assertEqual(0, side & (side - 1), side)
                boxes = list(images.values())
                for k, (a, ax, ay, aw, ah) in enumerate(boxes):
                    for b, bx, by, bw, bh in boxes[k + 1:]:
                        self.assertFalse(ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah, (a, b))

    def test_the_score_shops_goods_and_the_large_padlocks_and_gift_boxes_lie_on_sheets_of_their_own(self):
        # The pages that draw an icon of the third sheet (the lobby's, the level map's) do not load the
        # score shop's large goods with it: those lie on the fourth sheet, which holds nothing else; nor
        # the start-up screen's logo, the unlock page's padlocks, the 120-pixel gift boxes, the board-style
        # page's previews, the share dialog's logos, the profile's sex and membership marks and the PvP
        # pages' landlord crowns, which lie on the fifth alone; nor the sign-in calendar's rewards, which
        # lie on the sixth alone, so that the calendar over the lobby loads no sheet of 1024 x 1024 for them;
        # nor the rank-up cards' faces, frames and marks, which lie on a small sheet alone, so that a round's
        # result does not load the fifth for them; nor the level's offer of more moves, whose icons lie on a
        # small sheet alone, so that the level does not hold the third for it; nor the timed items and the pet
        # skills that the timed item page and the timed round show, which lie on a small sheet alone, so that
        # the item page does not load the seventh over the lobby. The stage's icons and the item page's help
        # rows' and random draw's lie on the seventh alone, and the 50-pixel gold of the round's flying coin
        # and of the results on the first: none of those worlds loads the second sheet's 1024 x 1024.
        with open(self.path("UI", "Sprite", "Menu", "ThemeArt.zoSprite"), encoding="utf-8") as f:
            guids = {int(n): int(g) for n, g in re.findall(
                r'<Frame ID="(\d+)" Name="\w+">.*?<ImageRef Resfile="(\d+)"', f.read(), re.S)}
        guid_of = {sheet[0]: sheet[4] for sheet in themegen.SHEETS}
        on_sheet = {1048: set(), 1050: set(), 1051: set(), 1052: set(), 1053: set(), 1054: set()}
        on_sheet.update({guid_of[texture]: set() for texture, _names in themegen.OWN_SHEETS})
        for icon, _size, _art, name in ICON_KINDS:
            if guids[int(icon)] in on_sheet:
                on_sheet[guids[int(icon)]].add(name.strip())
        self.assertTrue(on_sheet[1051])
        self.assertEqual(set(), {name for name in on_sheet[1051] if not name.startswith("kIconShop")})
        self.assertEqual(set(), {name for name in on_sheet[1050] if name.startswith("kIconShop")})
        self.assertEqual(themegen.OWN_SHEET, on_sheet[1052])
        for texture, names in themegen.OWN_SHEETS:
            with self.subTest(sheet=texture):
                self.assertEqual(names, on_sheet[guid_of[texture]])
        # The stage goals' pictures keep their frames and lie on the goals' sheet with the top bar's star.
        for frame in range(themegen.GOAL_FIRST, themegen.GOAL_FIRST + len(themegen.GOALS)):
            self.assertEqual(guid_of["theme_goals"], guids[frame], frame)
        sign_in = {name.strip() for _icon, _size, _art, name in ICON_KINDS}
        self.assertEqual({name for name in sign_in if name.startswith("kIconSignIn")}, on_sheet[1053])
        self.assertEqual(themegen.PLAY_SHEET, on_sheet[1054])
        self.assertIn("kIconGold50", on_sheet[1048])

    def test_the_packed_sheets_keep_their_icons_apart_within_a_sheet_no_taller_than_they_need(self):
        # The third to seventh sheets, the rank-up cards', the offer's and the item page's pack their icons: each keeps four clear pixels from
        # the others and from the sheet's edges, which the texture's filtering would blend into it, and the
        # sheet is the smallest power of two tall that holds them (the lobby and the level map load the third
        # whole).
        gap = 4
        for xml, size in (("ThemeArt3.xml", (1024, 512)), ("ThemeArt4.xml", None), ("ThemeArt5.xml", (1024, 512)),
                          ("ThemeArt6.xml", (1024, 64)), ("ThemeArt7.xml", (1024, 256)),
                          ("ThemePassed.xml", (512, 128)), ("ThemeOffer.xml", (512, 128)),
                          ("ThemeItem.xml", (512, 128)), ("ThemeLobby.xml", (512, 128)),
                          ("ThemeMap.xml", (512, 128)), ("ThemeGoals.xml", None)):
            with self.subTest(sheet=xml):
                sheet, images = self.theme_images(xml)
                boxes = list(images.values())
                bottom = max(y + h for _name, _x, y, _w, h in boxes) + gap
                self.assertTrue(sheet.get_height() // 2 < bottom <= sheet.get_height(), bottom)
                if size is not None:
                    self.assertEqual(size, (sheet.get_width(), sheet.get_height()))
                for k, (a, ax, ay, aw, ah) in enumerate(boxes):
                    self.assertTrue(ax >= gap and ay >= gap and ax + aw + gap <= sheet.get_width(), a)
                    for b, bx, by, bw, bh in boxes[k + 1:]:
                        self.assertFalse(ax < bx + bw + gap and bx < ax + aw + gap and ay < by + bh + gap and
                                         by < ay + ah + gap, (a, b))

    def test_the_skill_pages_books_show_the_skills_icons_of_the_icon_table(self):
        # A learnt skill rises from the book as the icon the pages show it by: skill icon n is the
        # 60-pixel icon of the skill of picture number n + 1, of the theme art's item sheet.
        _sheet, images = self.theme_images("ThemeItem.xml")
        with open(self.path("UI", "Sprite", "Menu", "PET06.zoSprite"), encoding="utf-8") as f:
            refs = {name: (int(guid), int(image)) for name, guid, image in re.findall(
                r'<Frame ID="\d+" Name="(\w+)">\s*<ImageRefList>\s*<ImageRef Resfile="(\d+)" Imageid="(\d+)"', f.read())}
        # The slots' sockets and a learnt skill's shine at that size are no skill's.
        arts = [art for _icon, size, art, name in ICON_KINDS
                if name.startswith("kIconSkill") and size == "60" and not art.startswith("skill_")]
        self.assertEqual(5, len(arts))
        for n, art in enumerate(arts):
            with self.subTest(skill=art):
                guid, image = refs[f"skillicon2_{n}"]
                self.assertEqual(1055, guid)
                self.assertEqual(f"kind_{art}_60", images[image][0])

    def test_the_pages_icon_animations_come_to_rest_where_their_page_draws_the_icon(self):
        # Every control playing an animation of the theme's icons ends it with the icon 1:1 over the picture
        # the page leaves after it: the control's own picture, or the picture beside it that takes over.
        frames = {name.strip(): (int(icon), int(size)) for icon, size, _art, name in ICON_KINDS}
        icon_of = {icon: name for name, (icon, _size) in frames.items()}
        with open(self.path("UI", "Action", "Menu", "ThemeArt.zoAction"), encoding="utf-8") as f:
            actors = re.findall(r'<Actor ID="(\d+)" Name="([^"]*)"[^>]*>(.*?)</Actor>', f.read(), re.S)
        # A looping actor turns its icon, unscaled, for as long as the control shows: the control draws no
        # picture under it, and each whole turn brings the icon back to rest.
        rests, numbers, turning = {}, {}, set()
        for number, actor, body in actors:
            numbers[actor] = int(number)
            keys = re.findall(
                r'Resfile="(\d+)" Frameid="(\d+)">.*?<LocalTrans>([-\d.]+),([-\d.]+),0</LocalTrans>\s*'
                r'<LocalScale>([\d.]+),', body, re.S)
            guid, frame, x, y, scale = keys[-1]
            self.assertEqual(("2052", 1.0), (guid, float(scale)), f"actor {number} rests unscaled")
            if "<Loop>True</Loop>" in body:
                turning.add(int(number))
                self.assertEqual({1.0}, {float(key[4]) for key in keys}, f"actor {number} turns unscaled")
                self.assertEqual(0.0, float(re.findall(r"<LocalAngle>([-\d.]+)<", body)[-1]) % 360)
            else:
                self.assertIn("<Loop>False</Loop>", body)
            rests[int(number)] = (icon_of[int(frame)], float(x), float(y))
        control = re.compile(r"^(\s*)ZoGUI\w+ (\w+) (-?\d+) (-?\d+) (\d+) (\d+) (.*)$")
        played = set()
        pages = os.path.join(TOOLS, "uilayouts", "pages")
        for folder, _dirs, files in os.walk(pages):
            for page in (f for f in files if f.endswith(".page")):
                with open(os.path.join(folder, page), encoding="utf-8") as f:
                    lines = [m.groups() for m in map(control.match, f.read().splitlines()) if m]
                for indent, name, left, top, width, height, rest in lines:
                    found = re.search(r"actor=UI/Action/Menu/ThemeArt\.zoAction:(\w+)", rest)
                    if not found:
                        continue
                    with self.subTest(page=page, control=name):
                        actor = found.group(1)
                        number = int(actor) if actor.isdigit() else numbers[actor]
                        played.add(number)
                        icon, x, y = rests[number]
                        size = frames[icon][1]
                        self.assertTrue(0 <= x and x + size <= int(width) and 0 <= y and y + size <= int(height))
                        if number in turning:
                            self.assertNotIn("image=", rest, f"{icon} turns over a picture of its control")
                            continue
                        at = (int(left) + x, int(top) + y, size, size)
                        shows = [(int(l), int(t), int(w), int(h)) for i, n, l, t, w, h, r in lines
                                 if i == indent and re.search(r"image=UI/Sprite/Menu/ThemeArt\.zoSprite:%s\b" % icon, r)]
                        self.assertIn(at, shows, f"{icon} rests where no picture of the page shows it")
        self.assertEqual(set(rests), played, "every animation is played by a page")

    def test_the_pvp_results_own_actors_rest_unscaled_inside_the_controls_that_play_them(self):
        # The result page's actors draw pictures of the PvP marks' sheet (frame n its image n): each comes to
        # rest 1:1 wholly inside every control that plays it, and each is played.
        _sheet, images = self.theme_images("PvpMarks.xml")
        with open(self.path("UI", "Action", "Menu", "PvpResult.zoAction"), encoding="utf-8") as f:
            actors = re.findall(r'<Actor ID="\d+" Name="(\w+)"[^>]*>(.*?)</Actor>', f.read(), re.S)
        rests = {}
        for name, body in actors:
            guid, frame, x, y, scale = re.findall(
                r'Resfile="(\d+)" Frameid="(\d+)">.*?<LocalTrans>([-\d.]+),([-\d.]+),0</LocalTrans>\s*'
                r'<LocalScale>([\d.]+),', body, re.S)[-1]
            self.assertEqual(("2870", 1.0), (guid, float(scale)), f"actor {name} rests unscaled")
            _image, _sx, _sy, w, h = images[int(frame)]
            rests[name] = (float(x), float(y), w, h)
        with open(os.path.join(TOOLS, "uilayouts", "pages", "Main", "PVPResult.page"), encoding="utf-8") as f:
            played = re.findall(r"ZoGUI\w+ (\w+) -?\d+ -?\d+ (\d+) (\d+) .*actor=UI/Action/Menu/PvpResult\.zoAction:(\w+)",
                                f.read())
        for control, width, height, name in played:
            with self.subTest(control=control):
                x, y, w, h = rests[name]
                self.assertTrue(0 <= x and x + w <= int(width) and 0 <= y and y + h <= int(height))
        self.assertEqual(set(rests), {name for *_rest, name in played}, "every actor is played")

    def test_the_start_bursts_grow_about_their_boxes_centre_and_rest_1_to_1(self):
        # The frame is drawn from its top-left corner: each key moves it so that its centre stays on the centre
        # of the box of every picture playing it as it scales, and the last key lays it there 1:1: over the
        # heart's large ring, which fills its box, and inside the flower's ring.
        pages = {}
        for page in (os.path.join("Main", "MainWindow.page"), os.path.join("LevelMode", "Leveltools.page")):
            with open(os.path.join(TOOLS, "uilayouts", "pages", page), encoding="utf-8") as f:
                pages[page] = f.read()
        # (frame and actor files, actor, the pages playing it, whether its frame is the picture's own)
        cases = [("LobbyItems", "heart_burst", 2, True), ("LevelStart", "flower_burst", 1, False)]
        for name, actor, playing, own in cases:
            with self.subTest(actor=actor):
                with open(self.path("UI", "Sprite", "Menu", name + ".zoSprite"), encoding="utf-8") as f:
                    frames = dict(re.findall(r'<Frame ID="(\d+)"[^>]*>\s*<ImageRefList>\s*<ImageRef Resfile="\d+" '
                                             r'Imageid="(\d+)"(?: />|>\s*<LocalScale>1\.0+,1\.0+,1</LocalScale>\s*'
                                             r'<LocalTrans>0\.0,0\.0,0</LocalTrans>\s*</ImageRef>)\s*</ImageRefList>',
                                             f.read()))
                _sheet, images = self.theme_images(name + ".xml")
                with open(self.path("UI", "Action", "Menu", name + ".zoAction"), encoding="utf-8") as f:
                    body = re.search(r'<Actor ID="\d+" Name="%s">(.*?)</Actor>' % actor, f.read(), re.S).group(1)
                keys = re.findall(r'Frameid="(\d+)">.*?(?:<WorldTrans>([-\d.e]+),([-\d.e]+),0</WorldTrans>\s*)?'
                                  r'<WorldScale>([\d.]+),([\d.]+),1</WorldScale>', body, re.S)
                self.assertGreater(len(keys), 1)
                frame = keys[0][0]
                self.assertIn(frame, frames, "it draws a picture of the sheet drawn 1:1")
                _name, _x, _y, w, h = images[int(frames[frame])]
                self.assertEqual((1.0, 1.0), (float(keys[-1][3]), float(keys[-1][4])), "it rests 1:1")
                played = [found for text in pages.values() for found in re.findall(
                    r"ZoGUIPicture (\w+) -?\d+ -?\d+ (\d+) (\d+) .*image=(\S+) "
                    r"actor=UI/Action/Menu/%s\.zoAction:%s" % (name, actor), text)]
                self.assertEqual(playing, len(played))
                for control, width, height, shown in played:
                    box_w, box_h = int(width), int(height)
                    self.assertTrue(w <= box_w and h <= box_h, control)
                    if own:
                        self.assertEqual((w, h, f"UI/Sprite/Menu/{name}.zoSprite:{frame}"), (box_w, box_h, shown))
                    for at, (key_frame, x, y, sx, sy) in enumerate(keys):
                        self.assertEqual(frame, key_frame)
                        self.assertAlmostEqual(box_w / 2, float(x or 0) + float(sx) * w / 2, places=1, msg=(control, at))
                        self.assertAlmostEqual(box_h / 2, float(y or 0) + float(sy) * h / 2, places=1, msg=(control, at))

    def test_the_level_maps_stage_template_shows_icons_of_the_icon_table_at_their_size(self):
        # The stage point's template is written from the level map's description, which names its pictures
        # by the icon table's rows: the frames of those rows, at the size of their boxes.
        frames = {name.strip(): (int(icon), int(size)) for icon, size, _art, name in ICON_KINDS}
        with open(os.path.join(os.path.dirname(TOOLS), "resources", "Template", "ZoGUIPanel",
                               "tpl_stage_point.zoTemplate"), encoding="utf-8") as f:
            template = f.read()
        for control, names in (("PicCon_giveheart", ["kIconMapHeartSend", "kIconMapHeartWait", "kIconMapHeartOn",
                                                     "kIconMapHeartOff", "kIconMapHeartNone", "kIconMapHeartNone"]),
                               ("picc_passstar", ["kIconStarsNoneSmall", "kIconStarsOneSmall", "kIconStarsTwoSmall",
                                                  "kIconStarsThreeSmall"])):
            with self.subTest(control=control):
                block = re.search(r'Name="%s">(.*?)</ZoGUIPictureCondition>' % control, template, re.S).group(1)
                side = int(re.search(r'<RenderSZ xk="0" xb="(\d+)"', block).group(1))
                shown = [(int(guid), int(frame)) for guid, frame in
                         re.findall(r'<Frame Resfile="(\d+)" Frameid="(\d+)" />', block)]
                self.assertEqual([(2052, frames[name][0]) for name in names], shown)
                self.assertEqual({side}, {frames[name][1] for name in names})
        # The current stage's shine is drawn behind the stage's face: the last child, drawn first.
        shine = re.search(r'<ZoGUILabel Name="lab_AniMyShine">(.*?)</ZoGUILabel>\s*</Children>', template, re.S)
        self.assertIsNotNone(shine, "the shine is the template's last child")
        side = int(re.search(r'<RenderSZ xk="0" xb="(\d+)"', shine.group(1)).group(1))
        self.assertEqual([(2052, frames["kIconStageShine"][0])],
                         [(int(g), int(f)) for g, f in re.findall(r'<Frame Resfile="(\d+)" Frameid="(\d+)" />',
                                                                  shine.group(1))])
        self.assertEqual(side, frames["kIconStageShine"][1])
        self.assertNotIn("<DrawColor>True</DrawColor>", shine.group(1), "no plain square under the shine")

    def test_frame_files_name_every_cell(self):
        for parts, frames in ((("Game", "Sprite", "puzzle_sample.zoSprite"), 96),
                              (("UI", "Sprite", "Menu", "ThemeArt.zoSprite"), THEME_FRAMES),
                              (("UI", "Sprite", "Menu", "PvpMarks.zoSprite"), 27),
                              (("UI", "Sprite", "Menu", "ProgressFill.zoSprite"), 3),
                              (("UI", "Sprite", "Menu", "SignInDays.zoSprite"), 4),
                              (("UI", "Sprite", "Menu", "LoadingRing.zoSprite"), 1),
                              (("UI", "Sprite", "Menu", "NoticePanels.zoSprite"), 12),
                              (("UI", "Sprite", "Menu", "LoginCast.zoSprite"), 7),
                              (("Game", "Sprite", "vey_sample.zoSprite"), 32),
                              (("UI", "Sprite", "Menu", "game_out_bg.zoSprite"), 1),
                              (("UI", "Sprite", "Menu", "PET01.zoSprite"), 54),
                              (("UI", "Sprite", "Menu", "PetSkillArt.zoSprite"), 30),
                              (("UI", "Sprite", "Menu", "PetPages.zoSprite"), 27),
                              (("UI", "Sprite", "Menu", "ScoreShopArt.zoSprite"), 10),
                              (("UI", "Sprite", "Menu", "adventure_map.zoSprite"), 4),
                              (("UI", "Sprite", "Menu", "adventure_huodong.zoSprite"), 2),
                              (("UI", "Sprite", "Menu", "adventure_road.zoSprite"), 6),
                              (("UI", "Sprite", "Menu", "small_map.zoSprite"), 19),
                              (("UI", "Sprite", "Menu", "LevelStart.zoSprite"), 5),
                              (("UI", "Sprite", "Menu", "adventure_special.zoSprite"), 27),
                              (("UI", "Sprite", "Menu", "MedalShow.zoSprite"), 16),
                              (("UI", "Sprite", "Menu", "SpecialShow.zoSprite"), 108),
                              (("UI", "Sprite", "Menu", "ProfileMedal.zoSprite"), 145),
                              (("Game", "Sprite", "battle_sample.zoSprite"), 32),
                              (("UI", "Sprite", "Menu", "activity_bg.zoSprite"), 1),
                              (("UI", "Sprite", "Menu", "small_map_bg.zoSprite"), 1)):
            with self.subTest(file=parts[-1]):
                self.assertEqual(frames, frame_count(self.path(*parts)))

    def test_the_frame_tables_name_the_frames_their_sheets_draw(self):
        # The pages and the code ask for these sheets' frames by the tables' names: each row's frame is the
        # one its generator writes under the row's frame name.
        for sheet in ("WeeklyRank2", "PetPages", "ProfileMedal", "MedalReveal"):
            with self.subTest(sheet=sheet):
                with open(os.path.join(TOOLS, "gen_tables", "frames", sheet + "Frames.csv"), encoding="utf-8") as f:
                    rows = [line.strip().split(",") for line in f if not line.startswith(("#", "frameId"))]
                with open(self.path("UI", "Sprite", "Menu", sheet + ".zoSprite"), encoding="utf-8") as f:
                    written = dict(re.findall(r'<Frame ID="(\d+)" Name="(\w+)"', f.read()))
                self.assertTrue(rows)
                self.assertEqual([(number, frame) for number, frame, _name in rows],
                                 [(number, written.get(number)) for number, _frame, _name in rows])

    def test_frames_added_last_keep_the_numbers_before_them(self):
        # (frame file, its image file, frame, the image it draws): the pages ask for frames by number.
        cases = [("PvpMarks.zoSprite", "PvpMarks.xml", 17, "versus"),
                 ("PvpMarks.zoSprite", "PvpMarks.xml", 18, "lose_narrow"),
                 ("PvpMarks.zoSprite", "PvpMarks.xml", 19, "lose_clear"),
                 ("PvpMarks.zoSprite", "PvpMarks.xml", 26, "versus_flash"),
                 ("PET01.zoSprite", "PetMenu.xml", 48, "cell15"),
                 ("PET01.zoSprite", "PetMenu.xml", 49, "egg"),
                 ("PET01.zoSprite", "PetMenu.xml", 51, "egg_bottom"),
                 ("PET01.zoSprite", "PetMenu.xml", 52, "cell8"),
                 ("PET01.zoSprite", "PetMenu.xml", 53, "cell0"),
                 ("ProfileMedal.zoSprite", "ProfileMedal.xml", 134, "cell134"),
                 ("ProfileMedal.zoSprite", "ProfileMedal.xml", 135, "master_name7"),
                 ("ProfileMedal.zoSprite", "ProfileMedal.xml", 144, "master_name16")]
        for frames, images, frame, name in cases:
            with self.subTest(file=frames, frame=frame):
                with open(self.path("UI", "Sprite", "Menu", frames), encoding="utf-8") as f:
                    found = re.search(r'<Frame ID="%d"[^>]*>.*?Imageid="(\d+)"' % frame, f.read(), re.S)
                with open(self.path("UI", "Image", "Menu", images), encoding="utf-8") as f:
                    named = dict(re.findall(r'<Image ID="(\d+)" Name="([^"]+)"', f.read()))
                self.assertIsNotNone(found)
                self.assertEqual(name, named[found.group(1)])

    def test_every_frame_is_shown_at_the_size_it_is_drawn(self):
        # A frame's picture stands 1:1 on the page, taking the nearest pixel; only the frames listed
        # here are shown enlarged, each for its reason.
        stretched = {
            # The pets and their heads, which the pages and the pet animations show from one to two and a
            # half times their frames' size: drawn twice as large and reduced, filtered smoothly.
            "PET01.zoSprite", "pet07.zoSprite",
        }
        # A flat board cell's frame stretches one texel over the cell: it shows flat at any size.
        board = self.board_images()
        checked = 0
        for folder, _, files in os.walk(self.root):
            for name in sorted(f for f in files if f.endswith(".zoSprite") and f not in stretched):
                with open(os.path.join(folder, name), encoding="utf-8") as f:
                    refs = re.findall(r"<ImageRef .*?</ImageRef>", f.read(), re.S)
                for ref in refs:
                    with self.subTest(file=name):
                        scale = re.search(r"<LocalScale>([-\d.]+),([-\d.]+),", ref)
                        image = re.search(r'Resfile="(\d+)" Imageid="(\d+)"', ref)
                        box = board.get((int(image.group(1)), int(image.group(2)))) if image else None
                        if scale and not (box and box[1][2:] == (1, 1)):
                            self.assertEqual((1.0, 1.0), (float(scale.group(1)), float(scale.group(2))))
                        self.assertNotIn("<Filter>1</Filter>", ref, "a frame shown 1:1 takes the nearest pixel")
                checked += 1
        self.assertGreater(checked, 10)

    def test_backdrops_are_opaque_and_cover_the_design_screen(self):
        # Each backdrop is two opaque textures whose widths are powers of two (its left part and its
        # edge), drawn side by side at their size over the 640 x 960 design screen.
        for name in ("game_out_bg", "activity_bg", "small_map_bg"):
            with self.subTest(backdrop=name):
                with open(self.path("UI", "Sprite", "Menu", name + ".zoSprite"), encoding="utf-8") as f:
                    refs = re.findall(r'<ImageRef Resfile="\d+" Imageid="0">\s*<LocalScale>([\d.]+),([\d.]+),1'
                                      r'</LocalScale>\s*<LocalTrans>([\d.]+),([\d.]+),0</LocalTrans>', f.read())
                self.assertEqual(2, len(refs))
                left = 0
                for (sx, sy, x, y), part in zip(refs, (name, name + "_edge")):
                    sheet = pzd(self.path("UI", "Texture", "Menu", part + ".pzd"))
                    w, h = sheet.get_width(), sheet.get_height()
                    self.assertEqual((1.0, 1.0, float(left), 0.0), (float(sx), float(sy), float(x), float(y)))
                    self.assertEqual(0, w & (w - 1), f"{part} is {w} wide")
                    self.assertEqual(960, h)
                    self.assertEqual(w * h, sum(1 for y_ in range(h) for x_ in range(w)
                                                if artkit.alpha_at(sheet, x_, y_) == 255))
                    left += w
                self.assertEqual(640, left)

    def test_the_scroll_maps_sky_fades_out_of_the_ground_at_the_foot_of_the_map_above(self):
        # Each map's sky, stretched from its top left image (drawn at its size down the side), meets the
        # bottom edge of the lobby picture at the foot of the next map up: its top row is that edge's
        # colour, and it turns to the sky's blue in small steps, with no line where the two maps meet.
        def colour(surface, x, y):
            surface.flush()
            at = y * surface.get_stride() + x * 4
            return tuple(surface.get_data()[at + k] for k in (2, 1, 0))

        parts = [pzd(self.path("UI", "Texture", "Menu", name + ".pzd")) for name in ("game_out_bg", "game_out_bg_edge")]
        sheet = pzd(self.path("UI", "Image", "Menu", "adventure_road.pzd"))
        with open(self.path("UI", "Image", "Menu", "AdventureRoad.xml"), encoding="utf-8") as f:
            x, y, w, h = (int(v) for v in re.search(r'Name="Sky0" SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)"',
                                                    f.read()).groups())
        foot = {colour(part, x_, part.get_height() - 1) for part in parts for x_ in range(0, part.get_width(), 40)}
        self.assertEqual(1, len(foot), "the picture's bottom edge is one colour")
        self.assertEqual(foot.pop(), colour(sheet, x, y))
        rows = [colour(sheet, x, y + k) for k in range(h)]
        self.assertGreater(abs(rows[-1][2] - rows[0][2]), 60, "the fade reaches the sky's blue")
        self.assertLessEqual(max(abs(a - b) for r, q in zip(rows, rows[1:]) for a, b in zip(r, q)), 4)

    def test_the_timed_boards_backgrounds_checker_its_cells_with_opaque_tiles(self):
        # Each background lays one 80-pixel tile on each of the 7 x 7 cells (the board's top-left corner
        # 280 left of and 132 below the design's centre), 1:1, its dark and light tiles in turn; the
        # tiles are opaque, drawn without blending, and their colour goes on a texel past each edge.
        sheet = pzd(self.path("Game", "Image", "vey_sample.pzd"))
        with open(self.path("Game", "Image", "VeySample.xml"), encoding="utf-8") as f:
            images = {int(i): (int(x), int(y), int(w), int(h), blend) for i, x, y, w, h, blend in re.findall(
                r'<Image ID="(\d+)"[^>]*SrcX="(\d+)" SrcY="(\d+)" SrcW="(\d+)" SrcH="(\d+)" Alphablend="(\w+)"',
                f.read())}
        with open(self.path("Game", "Sprite", "vg_board_bg.zoSprite"), encoding="utf-8") as f:
            frames = re.findall(r'<Frame ID="\d+" Name="(\w+)">(.*?)</Frame>', f.read(), re.S)
        self.assertEqual(["board_bg0", "board_bg", "board_bg1"], [name for name, _ in frames])
        colours = {}
        for name, block in frames:
            with self.subTest(frame=name):
                refs = re.findall(r'Imageid="(\d+)">\s*<LocalScale>([\d.]+),([\d.]+),1</LocalScale>\s*'
                                  r'<LocalTrans>([-\d.]+),([-\d.]+),0</LocalTrans>', block)
                self.assertEqual({(float(x), float(y)) for x in range(-280, 280, 80) for y in range(-132, 428, 80)},
                                 {(float(x), float(y)) for _, _, _, x, y in refs})
                self.assertEqual(49, len(refs))
                tiles = {}
                for image, sx, sy, x, y in refs:
                    self.assertEqual((1.0, 1.0), (float(sx), float(sy)))
                    tiles.setdefault(round((float(x) + 280) / 80 + (float(y) + 132) / 80) % 2, set()).add(int(image))
                self.assertEqual([1, 1], [len(tiles[0]), len(tiles[1])], "one tile for the dark cells, one for the light")
                for image in (*tiles[0], *tiles[1]):
                    left, top, w, h, blend = images[image]
                    self.assertEqual((80, 80, "False"), (w, h, blend))
                    self.assertEqual(80 * 80, sum(1 for y in range(top, top + h) for x in range(left, left + w)
                                                  if artkit.alpha_at(sheet, x, y) == 255))
                    self.assertEqual({artkit.rgba_at(sheet, left, top)},
                                     {artkit.rgba_at(sheet, x, y) for x, y in ((left - 1, top - 1), (left + w, top - 1),
                                                                               (left - 1, top + h), (left + w, top + h))})
                colours[name] = [artkit.rgba_at(sheet, images[min(tiles[k])][0], images[min(tiles[k])][1])
                                 for k in (0, 1)]
                self.assertNotEqual(*colours[name])
        self.assertEqual(colours["board_bg0"], colours["board_bg"])
        self.assertNotEqual(colours["board_bg"], colours["board_bg1"])

    def test_animations_show_painted_frames_of_their_sheet(self):
        # (action file, actors): every key frame of every actor shows a board cell that holds paint.
        cells = self.board_cells()
        sheets = {texture: self.board_sheet(texture) for texture in ("puzzle_sample", "puzzle_sample2")}
        for action, count in ((("Game", "Action", "puzzle_hud.zoAction"), 23), (("UI", "Action", "Menu", "PvpMatching.zoAction"), 1)):
            with self.subTest(file=action[-1]):
                with open(self.path(*action), encoding="utf-8") as f:
                    text = f.read()
                self.assertEqual(count, len(re.findall(r"<Actor ID=", text)))
                frames = {int(n) for n in re.findall(r'Frameid="(\d+)"', text)}
                self.assertTrue(frames)
                for n in sorted(frames):
                    texture, left, top = cells[n]
                    self.assertGreater(painted(sheets[texture], left, top, BOARD_CELL, BOARD_CELL), 20, f"frame {n}")

    def test_a_special_piece_differs_from_its_plain_piece(self):
        cells = self.board_cells()
        sheets = {texture: self.board_sheet(texture) for texture in ("puzzle_sample", "puzzle_sample2")}

        def shown(n):
            texture, left, top = cells[n]
            return [artkit.rgba_at(sheets[texture], left + x, top + y) for y in range(BOARD_CELL) for x in range(BOARD_CELL)]
        plain = shown(1)  # kind 1
        for special in range(7):
            self.assertGreater(sum(1 for a, b in zip(plain, shown(32 + special)) if a != b), 40, f"special {special}")

    def test_pieces_are_smooth_shapes_of_their_own(self):
        cells = self.board_cells()
        outlines = set()
        for kind in range(8):
            texture, left, top = cells[kind]
            sheet = self.board_sheet(texture)
            alphas = [artkit.alpha_at(sheet, left + x, top + y) for y in range(BOARD_CELL) for x in range(BOARD_CELL)]
            # Anti-aliased: the outline has partly covered pixels.
            self.assertTrue(any(0 < a < 255 for a in alphas), f"kind {kind}")
            outlines.add(tuple(a > 127 for a in alphas))
        self.assertEqual(8, len(outlines), "every kind has its own shape")

    def test_pictures_written_as_png(self):
        for parts, size in ((("Icon", "VeyGame_APP_140.png"), (140, 140)), (("Icon", "VeyGameWebIcon.png"), (64, 64)),
                            (("im", "success.png"), (40, 40)), (("pay", "vendpay_iconsuc.png"), (60, 60)),
                            (("notice", "BlueAlertImages", "btn_normal.png"), (32, 44))):
            with self.subTest(file=parts[-1]):
                picture = png(self.path(*parts))
                if size is not None:
                    self.assertEqual(size, (picture.get_width(), picture.get_height()))
                self.assertGreater(painted(picture, 0, 0, picture.get_width(), picture.get_height()), 0)

    def test_the_bundle_generators_write_their_whole_set_drawn_smooth(self):
        # (folder, {file: size}); every picture holds paint, and those with a curve or a slant have
        # partly covered pixels along it.
        notice = {"%s_%s.png" % (side, part): (width, height) for side, width in (("left", 64), ("mid", 32),
                                                                                ("right", 64))
                  for part, height in (("top", 40), ("mid", 150), ("bottom", 44))}
        notice.update({"btn_normal.png": (32, 44), "btn_pressed.png": (32, 44), "notice_icon.png": (20, 20),
                       "refresh.png": (24, 24)})
        share = {name: (114, 114) for name in ("share_lunaring.png", "share_lumeo.png", "share_chirpix.png",
                                               "share_ko.png", "share_safari.png")}
        cases = [(("im",), {"koicon.png": (36, 40), "error.png": (40, 40), "success.png": (40, 40)}),
                 (("pay",), {"vendpay_load.png": (32, 32), "vendpay_iconclose.png": (24, 24),
                             "vendpay_iconsend.png": (16, 16), "vendpay_iconsuc.png": (60, 60),
                             "vendpay_line.png": (100, 1), "vendpay_dashbox.png": (20, 20),
                             "vendpay_iconhint.png": (37, 37)}),
                 (("web",), dict(share, **{"webview_stop.png": (40, 40), "refresh.png": (40, 40),
                                           "webview_toolbg.png": (16, 88), "btn_cancel.png": (24, 90),
                                           "btn_cancel_hover.png": (24, 90)})),
                 (("app",), {"defalut.png": (560, 280)})]
        cases += [(("notice", style), notice) for style in ("WhiteAlertImages", "BlueAlertImages", "BlackAlertImages",
                                                           "CustomImages")]
        flat = {"vendpay_line.png", "vendpay_dashbox.png", "webview_toolbg.png", "defalut.png", "btn_normal.png",
                "btn_pressed.png", "mid_top.png", "mid_mid.png", "mid_bottom.png", "left_mid.png", "right_mid.png"}
        for folder, files in cases:
            self.assertEqual(sorted(files), sorted(os.listdir(self.path(*folder))), folder)
            for name, size in files.items():
                with self.subTest(file="/".join(folder + (name,))):
                    picture = png(self.path(*folder, name))
                    self.assertEqual(size, (picture.get_width(), picture.get_height()))
                    alphas = [artkit.alpha_at(picture, x, y) for y in range(size[1]) for x in range(size[0])]
                    self.assertGreater(sum(1 for a in alphas if a > 0), 0)
                    if name not in flat:
                        self.assertTrue(any(0 < a < 255 for a in alphas), "anti-aliased")

    def test_a_notice_side_slice_is_rounded_only_at_its_shown_outer_corner(self):
        for name, clear, filled in (("left_top.png", (0, 0), (63, 0)), ("right_top.png", (49, 0), (50, 0)),
                                    ("left_bottom.png", (0, 43), (63, 43)), ("right_bottom.png", (49, 43), (0, 43)),
                                    ("left_mid.png", None, (0, 0))):
            with self.subTest(file=name):
                picture = png(self.path("notice", "BlueAlertImages", name))
                if clear is not None:
                    self.assertEqual(0, artkit.alpha_at(picture, *clear))
                self.assertEqual(255, artkit.alpha_at(picture, *filled))

    def test_the_share_pictures_are_drawn_opaque_and_smooth_each_its_own(self):
        pictures = set()
        for name in ("pass.png", "medal.png", "invite.png"):
            with self.subTest(file=name):
                picture = png(self.path("share", name))
                self.assertEqual((200, 150), (picture.get_width(), picture.get_height()))
                self.assertEqual(0, painted(picture, 0, 0, 200, 150) - 200 * 150, "opaque")
                # Drawn with gradients and anti-aliased outlines, not a few flat colours.
                colours = {artkit.rgba_at(picture, x, y) for y in range(0, 150, 2) for x in range(0, 200, 2)}
                self.assertGreater(len(colours), 200)
                pictures.add(bytes(picture.get_data()))
        self.assertEqual(3, len(pictures))

    def test_every_head_of_the_sample_has_a_face_of_its_own(self):
        with open(self.path("heads", "index.txt"), encoding="utf-8") as f:
            index = [line.split() for line in f.read().splitlines()]
        with open(os.path.join(TOOLS, "fakeserver", "sample", "friends.json"), encoding="utf-8") as f:
            friend_heads = set(re.findall(r'"head": *"([^"]+)"', f.read()))
        self.assertLessEqual(friend_heads, {path for _, path in index})
        pictures = set()
        for file, _ in index + [["other.png", ""]]:
            picture = png(self.path("heads", file))
            self.assertEqual((64, 64), (picture.get_width(), picture.get_height()))
            pictures.add(bytes(picture.get_data()))
        self.assertEqual(len(index) + 1, len(pictures), "every head looks different")


def row_filters(data):
    """The filter type of every row of an 8-bit, non-interlaced PNG."""
    (width, height, depth, colour, _), rows = pngdata.header_and_rows(data)
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    stride = 1 + width * channels * depth // 8
    return {rows[y * stride] for y in range(height)}


class StoredPictures(unittest.TestCase):
    def test_a_picture_is_stored_with_the_pixels_and_kind_cairo_writes_and_unfiltered_rows(self):
        import cairo
        for kind in (cairo.FORMAT_ARGB32, cairo.FORMAT_RGB24, cairo.FORMAT_A8):
            surface = cairo.ImageSurface(kind, 96, 40)
            context = cairo.Context(surface)
            gradient = cairo.LinearGradient(0, 0, 96, 40)
            gradient.add_color_stop_rgba(0, 0.9, 0.2, 0.1, 0.3)
            gradient.add_color_stop_rgba(1, 0.1, 0.5, 0.9, 1.0)
            context.set_source(gradient)
            context.arc(48, 20, 18, 0, 6.3)
            context.fill()
            data = artkit.png_bytes(surface)
            plain = io.BytesIO()
            surface.write_to_png(plain)
            back, cairos = artkit.read_png(data), artkit.read_png(plain.getvalue())
            self.assertEqual(cairos.get_format(), back.get_format())
            self.assertEqual(bytes(cairos.get_data()), bytes(back.get_data()))
            # Unfiltered rows are what makes the game's decode fast.
            self.assertEqual({0}, row_filters(data))


if __name__ == "__main__":
    unittest.main()
