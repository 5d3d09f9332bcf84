#!/usr/bin/env python3
"""Tests of check_event_literals.py: small sources that pass or fail, and a small checkout."""
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, "check_event_literals.py")
spec = importlib.util.spec_from_file_location("check_event_literals", CHECKER)
check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check)

SWITCH_ON_ID = """
void C::OnEvent(Talum::Event* event) {
    switch (event->mID) {
        case GameEvent_FriendRanksReady:
            Refresh();
            break;
        case 610:
            Load();
            break;
    }
}
"""
SWITCH_ON_COPY = """
void C::OnEvent(Talum::Event* event) {
    const std::int32_t id = event->mID;
    switch (id) {
        case 137: Refresh(); break;
    }
}
"""
SWITCH_ON_PARAMETER = """
bool C::OnPvpEvent(std::int32_t id) {
    switch (id) {
        case GameEvent_ChallengeStarted:
        case 180:
            return true;
    }
    return false;
}
"""
SWITCH_ON_KIND = """
int Sound(int kind) {
    switch (kind) {
        case 2: return 117;
        case 3: return 116;
    }
    return 0;
}
"""
NESTED_SWITCH_ON_KIND = """
void C::OnEvent(Talum::Event* event) {
    switch (event->mID) {
        case kEvtPatchErased:
            switch (patch->kind) {
                case 2: Play(117); return;
            }
            break;
    }
}
"""
NAMED = """
void C::OnEvent(Talum::Event* event) {
    switch (event->mID) {
        case GameEvent_FriendRanksReady: break;
        case Talum::kEntityEventAnimDone: break;
    }
    if (event->mID == GameEvent_MessageSent) Sent();
    PostGuiEvent(GameEvent_MatchRivalChanged);
    PostGuiEventWith(GameEvent_SentChallengesLoaded, {0});
    Talum::Event done(Talum::kEventTypeEntity, GameEvent_LevelStepsBought, nullptr);
}
"""
IN_COMMENTS_AND_TEXTS = """
// case 137: was the friend ranks; PostGuiEvent(137) is gone.
/* if (event->mID == 243) */
const char* kText = "case 12: PostEntityEvent(660)";
"""


class CheckText(unittest.TestCase):
    def test_sources_pass_or_fail(self):
        rows = [
            # (what, source, lines said)
            ("a literal case among named ones", SWITCH_ON_ID, [7]),
            ("a switch on a copy of the id", SWITCH_ON_COPY, [5]),
            ("a switch on a parameter with a named case", SWITCH_ON_PARAMETER, [5]),
            ("a switch on something else", SWITCH_ON_KIND, []),
            ("a nested switch on something else", NESTED_SWITCH_ON_KIND, []),
            ("names everywhere", NAMED, []),
            ("numbers in comments and texts", IN_COMMENTS_AND_TEXTS, []),
            ("a literal post", "void F() { PostGuiEvent(204); }\n", [1]),
            ("a literal post after the target", "void F() { PostToEntity(mOwner, 0); PostPetEntityEvent(\n    450, &r); }\n", [1]),
            ("a literal post in a choice", "void F(bool a) { PostEntityEvent(a ? 654 : GameEvent_StageSummaryArrived); }\n", [1]),
            ("a post choosing between names", "void F(bool a) { PostEntityEvent(a ? GameEvent_ActivityInfoAsked : GameEvent_StageSummaryArrived); }\n", []),
            ("a post whose data is a choice of numbers", "void F(bool a) { PostGuiEventWith(GameEvent_SentChallengesLoaded, {a ? 1 : 0}); PostPetGuiEventValue(GameEvent_NewPetShown, s ? s->voice : 0); }\n", []),
            ("a post whose later argument is a number", "void F() { PostGuiEventWith(GameEvent_ChallengeRewarded, rival, 1); }\n", []),
            ("an event made with a number", "void F() { CommonEvent found(Talum::kEventTypeEntity, 201, nullptr, false); }\n", [1]),
            ("an event braced with a number", "void F() { Talum::Event e{Talum::kEventTypeEntity, 462}; }\n", [1]),
            ("an id compared with a number", "bool F(Talum::Event* e) { return e->mID == 649; }\n", [1]),
            ("a number compared with an id", "bool F(Talum::Event& e) { return 397 != e.mID; }\n", [1]),
            ("an id offset by a number", "int F(const Talum::Event& e) { return kSounds[e.mID - 392]; }\n", [1]),
            ("an id offset by a name", "int F(const Talum::Event& e) { return kSounds[e.mID - GameEvent_PvpResultWin]; }\n", []),
            ("a GUI event id compared with a number", "bool F(Anim* a) { return a->mEventID == 0x150; }\n", [1]),
            ("a GUI event id compared with its name", "bool F(Anim* a) { return a->mEventID == ZoGUIEvent_Hide; }\n", []),
        ]
        for what, source, lines in rows:
            with self.subTest(what):
                self.assertEqual([line for line, _ in check.check_text(source)], lines)

    def test_message_names_the_number(self):
        self.assertEqual(check.check_text(SWITCH_ON_ID), [(7, "case 610: in a switch on an event id")])


class CheckCheckout(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, name, text):
        path = os.path.join(self.root, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def test_product_code_is_checked_and_tests_are_not(self):
        self.write("client/game/Lobby.cpp", SWITCH_ON_COPY)
        self.write("client/game/tests/LobbyTest.cpp", SWITCH_ON_COPY)
        self.write("client/game/UI/testsupport/Ear.cpp", SWITCH_ON_COPY)
        self.write("tools/fakeserver/Replies.cpp", SWITCH_ON_COPY)
        done = subprocess.run([sys.executable, CHECKER, "--root", self.root], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT)
        out = done.stdout.decode()
        self.assertEqual(done.returncode, 1)
        self.assertIn("client/game/Lobby.cpp:5: case 137:", out)
        self.assertNotIn("tests", out)
        self.assertNotIn("Ear.cpp", out)
        self.assertNotIn("fakeserver", out)

    def test_named_checkout_passes(self):
        self.write("client/game/Lobby.cpp", NAMED)
        done = subprocess.run([sys.executable, CHECKER, "--root", self.root], stdout=subprocess.PIPE)
        self.assertEqual(done.returncode, 0)


if __name__ == "__main__":
    unittest.main()
