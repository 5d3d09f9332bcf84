#!/usr/bin/env python3
"""Gathers the pictures the page tests (BUILD/pages/*.png) and the whole-game run (BUILD/run/*.png) left
into one HTML file of thumbnails, BUILD/gallery.html, to open without a server. Under each: its name,
and the pages it shows (their page type and window name, from the page test's <name>.pages beside
the picture) or that it is a stop of the whole-game run.

Usage: gallery.py <build folder>
"""

import html
import os
import sys

SOURCES = [("pages", "page test"), ("run", "whole-game run")]


def shown_pages(stem, kind):
    """The caption's second part: "type N WindowName" for each page the picture shows, else its kind."""
    try:
        with open(stem + ".pages", encoding="utf-8") as f:
            pages = [line.split(" ", 1) for line in f.read().splitlines() if " " in line]
    except OSError:
        return html.escape(kind)
    if not pages:
        return html.escape(kind)
    return "<br>".join("type %s %s" % (html.escape(t), html.escape(n)) for t, n in pages)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: gallery.py <build folder>\n")
        return 2
    build = argv[1]
    cells = []
    for folder, kind in SOURCES:
        path = os.path.join(build, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith(".png"):
                src = html.escape(folder + "/" + name, quote=True)
                cells.append('<figure><a href="%s"><img src="%s" loading="lazy"></a><figcaption><b>%s</b><br>%s'
                             '</figcaption></figure>' % (src, src, html.escape(name[:-4]),
                                                         shown_pages(os.path.join(path, name[:-4]), kind)))
    page = ("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Page gallery</title><style>"
            "body{font-family:sans-serif;background:#f4f1ea;margin:16px}"
            "figure{display:inline-block;width:170px;margin:8px;vertical-align:top;text-align:center}"
            "img{width:160px;border:1px solid #998}figcaption{font-size:12px}</style></head><body>\n"
            "<h1>Page gallery (%d pictures)</h1>\n%s\n</body></html>\n" % (len(cells), "\n".join(cells)))
    out = os.path.join(build, "gallery.html")
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
