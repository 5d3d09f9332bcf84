#!/usr/bin/env python3
"""Tests of check_includes.py on small source trees of its own."""
import importlib.util
import os
import shutil
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("check_includes", os.path.join(HERE, "check_includes.py"))
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)


class Includes(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        for path, text in files.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def test_faults_named(self):
        base = {
            "client/game/Game/Player/Player.h": "",
            "client/game/UI/UIPages/ShopPage.h": "",
            "client/game/UI/PanelCenter.h": "",
            "client/game/UI/Util/Popup.h": "",
            "client/game/Game/MainWindow/Pages/LobbyPage.h": "",
            "client/game/Game/MainWindow/LobbyComp.h": "",
            "client/game/Login/LogoPage.h": "",
            "client/engine/src/ZoUtil/ZoString.h": "",
            # One name in two layers: taken as the lower one's.
            "client/engine/src/ZoUtil/Common.h": "",
            "client/game/Common/Common.h": "",
            # A feature's round data and page, and the lower libraries sharing a feature's folder.
            "client/game/Game/Vey/VeyRoundServices.h": "",
            "client/game/SharedPages/MonsterMapImpl.h": "",
            "client/game/Game/Pet/PetHomeWindowComp.h": "",
            "client/game/Game/Pet/PetSystem.h": "",
            "client/game/Game/Puzzle/PuzzleSystem.h": "",
            "client/game/Game/Vey/Config/VeyGameConfig.h": "",
        }
        rows = [
            # (what, sources added, faults)
            ("the engine on itself", {"client/engine/src/ZoGUI/A.cpp": '#include "ZoString.h"\n'}, []),
            ("the engine reaching up", {"client/engine/src/ZoGUI/A.cpp": '#include "Player.h"\n'},
             ["client/engine/src/ZoGUI/A.cpp: includes Player.h"]),
            ("an SDK by path", {"sdk/pay/B.cpp": '#  include "Game/Player/Player.h"\n'},
             ["sdk/pay/B.cpp: includes Game/Player/Player.h"]),
            ("a name in both layers", {"platform/x/C.cpp": '#include "Common.h"\n'}, []),
            ("the logic including a page", {"client/game/Game/Logic/D.cpp": '#include "ShopPage.h"\n'},
             ["client/game/Game/Logic/D.cpp: includes ShopPage.h (the game's logic includes nothing of the UI)"]),
            ("the logic including the registry", {"client/game/Game/Logic/D.cpp": '#include "PanelCenter.h"\n'},
             ["client/game/Game/Logic/D.cpp: includes PanelCenter.h"]),
            ("the logic's header on the rest of the UI", {"client/game/Game/Logic/D.h": '#include "Util/Popup.h"\n'},
             ["client/game/Game/Logic/D.h: includes Util/Popup.h"]),
            ("the logic including a feature's page", {"client/game/Game/Logic/D.cpp": '#include "LobbyPage.h"\n'},
             ["client/game/Game/Logic/D.cpp: includes LobbyPage.h (the game's logic includes nothing of the UI)"]),
            ("the logic including the log-in scene's page", {"client/game/Game/Logic/D.cpp": '#include "LogoPage.h"\n'},
             ["client/game/Game/Logic/D.cpp: includes LogoPage.h"]),
            # A feature's controller is not a page: the library graph's check sees that link.
            ("the logic including a controller", {"client/game/Game/Logic/D.cpp": '#include "LobbyComp.h"\n'}, []),
            ("a test reaching up", {"client/game/Game/Logic/tests/E.cpp": '#include "ShopPage.h"\n'}, []),
            ("the UI including a feature's round data", {"client/game/UI/Util/G.cpp": '#include "VeyRoundServices.h"\n'},
             ["client/game/UI/Util/G.cpp: includes VeyRoundServices.h (the UI framework includes nothing of the features)"]),
            ("the UI's header on a shared page", {"client/game/UI/UIPages/G.h": '#include "MonsterMapImpl.h"\n'},
             ["client/game/UI/UIPages/G.h: includes MonsterMapImpl.h"]),
            ("the UI including a feature's controller", {"client/game/UI/G.cpp": '#include "PetHomeWindowComp.h"\n'},
             ["client/game/UI/G.cpp: includes PetHomeWindowComp.h"]),
            ("the UI including the models and tables in a feature's folder",
             {"client/game/UI/G.cpp": '#include "PetSystem.h"\n#include "PuzzleSystem.h"\n#include "VeyGameConfig.h"\n'}, []),
            ("the UI on the lower layers", {"client/game/UI/G.cpp": '#include "Player.h"\n#include "PanelCenter.h"\n'}, []),
            ("the page harness reaching up", {"client/game/UI/testsupport/H.cpp": '#include "VeyRoundServices.h"\n'}, []),
            ("a UI test reaching up", {"client/game/UI/tests/H.cpp": '#include "MonsterMapImpl.h"\n'}, []),
            ("a system header", {"client/engine/src/ZoGUI/F.cpp": "#include <Player.h>\n"}, []),
        ]
        for what, added, expected in rows:
            with self.subTest(what=what):
                found = check.faults(self.tree(dict(base, **added)))
                self.assertEqual(len(expected), len(found), found)
                for want, got in zip(expected, found):
                    self.assertTrue(got.startswith(want), got)


if __name__ == "__main__":
    unittest.main()
