#!/usr/bin/env python3
"""gallery.py gathers the page tests' and the run's pictures, each captioned with its name and the pages
it shows."""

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
            for path in ("pages/mailbox-system.png", "pages/a<b.png", "run/01-login.png"):
                open(os.path.join(build, path), "wb").close()
            with open(os.path.join(build, "pages", "mailbox-system.pages"), "w") as f:
                f.write("27 VeyUI_MailBox\n6 MainWindow\n")
            subprocess.run([sys.executable, GALLERY, build], check=True, capture_output=True)
            with open(os.path.join(build, "gallery.html"), encoding="utf-8") as f:
                page = f.read()
        self.assertIn('src="pages/mailbox-system.png"', page)
        self.assertIn("<b>mailbox-system</b><br>type 27 VeyUI_MailBox<br>type 6 MainWindow", page)
        self.assertIn("<b>01-login</b><br>whole-game run", page)
        self.assertIn("<b>a&lt;b</b><br>page test", page, "names are escaped; no sidecar, its kind")
        self.assertIn("(3 pictures)", page)


if __name__ == "__main__":
    unittest.main()
