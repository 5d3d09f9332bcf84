#!/usr/bin/env python3
"""gallery.py gathers the page tests' and the run's pictures, each captioned with its name, the pages
it shows and its rating of the readability check."""

import os
import subprocess
import sys
import tempfile
import unittest

GALLERY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gallery.py")


class Gallery(unittest.TestCase):
    def test_pictures_are_captioned_with_their_pages(self):
        with tempfile.TemporaryDirectory() as build:
            os.makedirs(os.path.join(build, "pages"))
            os.makedirs(os.path.join(build, "run"))
            os.makedirs(os.path.join(build, "tour"))
            for path in ("pages/mailbox-system.png", "pages/a<b.png", "run/01-login.png", "tour/30-shop.png"):
                open(os.path.join(build, path), "wb").close()
            with open(os.path.join(build, "pages", "mailbox-system.pages"), "w") as f:
                f.write("# MailBoxTest.System\n27 VeyUI_MailBox\n6 MainWindow\n")
            # Two measured pictures: a dark text on a light ground, and a white one on white.
            import cairo
            for stem, ground, ink in (("readable", (1, 0.97, 0.9), (0.2, 0.1, 0.05)), ("faint", (1, 1, 1), (1, 1, 1))):
                surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, 200, 80)
                context = cairo.Context(surface)
                context.set_source_rgb(*ground)
                context.paint()
                context.set_source_rgb(*ink)
                context.set_font_size(24)
                context.move_to(10, 50)
                context.show_text("Hello")
                surface.write_to_png(os.path.join(build, "pages", stem + ".png"))
                with open(os.path.join(build, "pages", stem + ".texts"), "w", encoding="utf-8") as f:
                    f.write("lab_A\t0\t20\t200\t44\t22\t15\t%s,1\tHello\tW\n" % ",".join(str(v) for v in ink))
            subprocess.run([sys.executable, GALLERY, build], check=True, capture_output=True)
            with open(os.path.join(build, "gallery.html"), encoding="utf-8") as f:
                page = f.read()
        self.assertIn('src="pages/mailbox-system.png"', page)
        self.assertIn("<b>mailbox-system</b><br>type 27 VeyUI_MailBox<br>type 6 MainWindow", page)
        self.assertIn("<b>01-login</b><br>whole-game run", page)
        self.assertIn("<b>30-shop</b><br>tour", page)
        self.assertIn("<b>a&lt;b</b><br>page test", page, "names are escaped; no sidecar, its kind")
        self.assertIn('<span class="good">readable: 1 texts</span>', page)
        self.assertIn('<summary>1 faults of 1 texts</summary>', page)
        self.assertIn("&#x27;lab_A&#x27; &#x27;Hello&#x27; at 0,20", page, "the fault is named")
        self.assertIn('<b>mailbox-system</b><br>type 27 VeyUI_MailBox<br>type 6 MainWindow<br>'
                      '<span class="unrated">not measured</span>', page)
        self.assertIn("(6 pictures)", page)


if __name__ == "__main__":
    unittest.main()
