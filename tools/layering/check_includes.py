#!/usr/bin/env python3
"""Names every include that goes the wrong way between the layers of the source tree.

The engine (client/engine), the round logic kept apart (client/removelogiclib), the platform layer
(platform/) and the SDK stand-ins (sdk/) include no header of the game (client/game); the game's
logic (client/game/Game/Logic) includes nothing of the UI (client/game/UI) nor a feature's pages (a
Pages folder of a feature, and the log-in scene's folder): it reaches the pages, the pop-up queue and
the web view through the interfaces the UI registers. The UI framework (client/game/UI) includes
nothing of the libraries above it (FEATURES): what a page of its own needs of a feature comes in as
a value from the feature that opens it. Headers are included by name: an include counts as one of a
layer when every header of that name in the tree lies there. Tests folders may reach up (a test
drives the layers above what it tests), and so may the page harness (the UI's testsupport folder).
Prints "<source>: includes <header> (<rule>)" per fault and exits 1 when there is one.
"""
import argparse
import os
import re
import sys

SOURCE_ROOTS = ("client", "platform", "sdk", "tools", "testsupport", "bench")
SUFFIXES = (".h", ".hpp", ".inl", ".c", ".cc", ".cpp", ".mm")


def under(*prefixes):
    return lambda path: path.startswith(prefixes)


def page_of_ui(path):
    """The page framework, the log-in scene, or a feature's Pages folder below client/game."""
    return path.startswith(("client/game/UI/", "client/game/Login/")) or (
        path.startswith("client/game/") and "/Pages/" in path)


# The source places of the libraries that link the UI framework (GameUI), which it therefore may not
# include: a folder ("/" at the end) or the stem of a file's name. Where a folder is shared with a
# library below the UI, only the feature's own files are named, or the lower one's are in BELOW_UI.
FEATURES = {
    "GameApp": ("client/game/Game/App/", "client/game/Game/World/", "client/game/Game/Resource/"),
    "GameMainWindow": ("client/game/Game/MainWindow/", "client/game/Game/ServerListComp/",
                       "client/game/Game/WorldIntruduction/", "client/game/Game/WeekGame/"),
    # The rest of Pet/ is the pet model of the game's logic (GameLogic).
    "GamePet": ("client/game/Game/Pet/Pages/", "client/game/Game/Pet/PetHomeWindowComp", "client/game/Game/Pet/PetPages.",
                "client/game/Game/Pet/PetHomeJumpCtr.", "client/game/Game/Pet/PetWndInfo."),
    "GamePuzzle": ("client/game/Game/Puzzle/", "client/game/Game/PuzzleAccounts/", "client/game/Game/AccountsComp/"),
    "GameVey, GameVeyView": ("client/game/Game/Vey/",),
    "GameTutorial": ("client/game/Game/Tutorial/",),
    # The game centre's clock beside them is GameTime, below the UI.
    "GameRoundTimers": ("client/game/Game/Time/GameTimers.", "client/game/Game/Time/TimerManager."),
    "GameSharedPages": ("client/game/SharedPages/",),
    "GameLogin": ("client/game/Login/",),
    "GameShare": ("client/game/Common/ShareToHelper.", "client/game/Common/ShareUIImpl.", "client/game/Common/SharePages."),
    "GameDetector": ("client/game/Detector/",),
    "CvPay": ("client/game/CvPay/",),
    "IAP": ("client/platform/linux/IAP/",),
    "veygameshell": ("client/project/linux/",),
}
# Inside those places but below the UI: the level world's model (GameLogic) and the timed mode's
# tables (Config).
BELOW_UI = ("client/game/Game/Puzzle/PuzzleSystem.", "client/game/Game/Vey/Config/")


def of_feature(path):
    return path.startswith(tuple(p for places in FEATURES.values() for p in places)) and not path.startswith(BELOW_UI)


# (what may not include, what it may not include, the rule's words, folders below it that may)
RULES = [
    (("client/engine/", "client/removelogiclib/", "platform/", "sdk/"), under("client/game/"),
     "the engine, platform and SDK layers include nothing of the game", ()),
    (("client/game/Game/Logic/",), page_of_ui, "the game's logic includes nothing of the UI", ()),
    (("client/game/UI/",), of_feature, "the UI framework includes nothing of the features",
     ("client/game/UI/testsupport/",)),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def sources(root):
    found = []
    for top in SOURCE_ROOTS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = [d for d in dirs if not d.startswith(("build", "."))]
            for name in files:
                if name.endswith(SUFFIXES):
                    found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(found)


def faults(root):
    files = sources(root)
    by_name = {}
    for path in files:
        by_name.setdefault(os.path.basename(path), []).append(path)
    out = []
    for path in files:
        if "/tests/" in "/" + path:
            continue
        rules = [r for r in RULES if path.startswith(r[0]) and not path.startswith(r[3])]
        if not rules:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            places = by_name.get(os.path.basename(header), [])
            for _, above, words, _ in rules:
                if places and all(above(p) for p in places):
                    out.append("%s: includes %s (%s)" % (path, header, words))
    return out


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--source", required=True, help="the source tree's root")
    args = parser.parse_args(argv)
    found = faults(args.source)
    for line in found:
        print(line)
    if found:
        print("%d include(s) go the wrong way" % len(found))
        return 1
    print("no include goes the wrong way")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
