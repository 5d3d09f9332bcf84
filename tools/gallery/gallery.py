#!/usr/bin/env python3
"""Gathers the pictures the page tests (BUILD/pages/*.png), the whole-game run (BUILD/run/*.png) and the
tour (BUILD/tour/*.png) left into one HTML file of thumbnails, BUILD/gallery.html, to open without a
server. Under each: its name, the pages it shows (their page type and window name, from the <name>.pages beside the picture) or
that it is a stop of the whole-game run, and its rating of the readability check
(tools/uilayouts/check_pages.py): the texts measured on it and its faults, those the check lists as
known marked so, or that it was not measured (no <name>.texts beside it).

Usage: gallery.py <build folder>
"""

import html
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(HERE, "..", "uilayouts"))
import check_pages  # noqa: E402

SOURCES = [("pages", "page test"), ("run", "whole-game run"), ("tour", "tour")]


def shown_pages(stem, kind):
    """The caption's second part: "type N WindowName" for each page the picture shows, else its kind."""
    try:
        with open(stem + ".pages", encoding="utf-8") as f:
            pages = [line.split(" ", 1) for line in f.read().splitlines() if " " in line and not line.startswith("#")]
    except OSError:
        return html.escape(kind)
    if not pages:
        return html.escape(kind)
    return "<br>".join("type %s %s" % (html.escape(t), html.escape(n)) for t, n in pages)


def rating(rated, known, stem):
    """The caption's third part: the check's rating of the picture."""
    if stem not in rated:
        return '<span class="unrated">not measured</span>'
    measured, faults = rated[stem]
    if not faults:
        return '<span class="good">readable: %d texts</span>' % measured
    listed = sum(1 for f in faults if known.lists(f) is not None)
    items = "".join("<li>%s%s</li>" % ("(known) " if known.lists(f) is not None else "", html.escape(f.split(": ", 1)[-1]))
                    for f in faults)
    return '<details class="%s"><summary>%d faults of %d texts%s</summary><ul>%s</ul></details>' % (
        "known" if listed == len(faults) else "bad", len(faults), measured,
        ", %d known" % listed if listed else "", items)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: gallery.py <build folder>\n")
        return 2
    build = argv[1]
    cells = []
    known = check_pages.read_known(check_pages.KNOWN)
    for folder, kind in SOURCES:
        path = os.path.join(build, folder)
        if not os.path.isdir(path):
            continue
        rated = check_pages.rate_pictures(path)
        for name in sorted(os.listdir(path)):
            if name.endswith(".png"):
                src = html.escape(folder + "/" + name, quote=True)
                cells.append('<figure><a href="%s"><img src="%s" loading="lazy"></a><figcaption><b>%s</b><br>%s'
                             '<br>%s</figcaption></figure>' % (src, src, html.escape(name[:-4]),
                                                               shown_pages(os.path.join(path, name[:-4]), kind),
                                                               rating(rated, known, name[:-4])))
    page = ("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Page gallery</title><style>"
            "body{font-family:sans-serif;background:#f4f1ea;margin:16px}"
            "figure{display:inline-block;width:170px;margin:8px;vertical-align:top;text-align:center}"
            "img{width:160px;border:1px solid #998}figcaption{font-size:12px}.good{color:#276}.bad{color:#a22}"
            ".known{color:#a60}.unrated{color:#777}ul{text-align:left;padding-left:14px}</style></head><body>\n"
            "<h1>Page gallery (%d pictures)</h1>\n%s\n</body></html>\n" % (len(cells), "\n".join(cells)))
    out = os.path.join(build, "gallery.html")
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)
    print(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
