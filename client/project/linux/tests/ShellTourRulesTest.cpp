// The tour's rules of a reached page, driven in the whole game against the fake server's sample
// player: each rule fails a step of its own and ends the script naming the step, the page and the
// rule (the program turns a failed script into exit code 3), and a known entry lets the walk go on.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PageHarness.h"
#include "PanelCenter.h"
#include "PanelType.h"
#include "Player.h"
#include "PopupGUI.h"
#include "ShellScript.h"
#include "SignedInPlayer.h"
#include "WorldLoader.h"
#include "ZoGUILabel.h"

namespace {

// The shell as the script sees it: touches reach the game at once and are kept, not delivered,
// so that a tap beside a page changes nothing a later row looks at.
class KeepingHost : public ShellScriptHost {
public:
    bool TakesTouches() const override { return true; }
    void Touch(const ShellTouch& touch) override { touches.push_back(touch); }
    bool WriteFrame(const std::string&) override { return false; }
    void ToViewPoint(float x, float y, float* viewX, float* viewY) const override {
        *viewX = x;
        *viewY = y;
    }
    std::vector<ShellTouch> touches;
};

struct ScriptOutcome {
    ShellScriptRunner::State state = ShellScriptRunner::State::kRunning;
    std::string failure;
    std::string told;
    size_t touches = 0;
};

// The script's name in its messages.
constexpr const char* kScript = "rules.script";
// Frames a script of these rows may take at most: each waits a few frames for its page.
constexpr int kMostFrames = 400;

class ShellTourRules : public PageTest::PageHarness {
protected:
    void SetUp() override {
        PageHarness::SetUp();
        ASSERT_TRUE(SignIn());
        ASSERT_TRUE(EnterWorld(VeyGame::LOAD_MAINWINDOW));
        ASSERT_TRUE(Settle());
        // The currency bar counts up to what the player holds before the lobby is still.
        const ScriptOutcome still = Run("front 6 300\n");
        ASSERT_EQ(ShellScriptRunner::State::kDone, still.state) << still.failure;
    }

    // Carries the script out frame by frame, as the program does after each frame.
    ScriptOutcome Run(const std::string& text) {
        ScriptOutcome outcome;
        std::vector<ScriptStep> steps;
        int bad = 0;
        std::string why;
        EXPECT_TRUE(ParseShellScript(text, &steps, &bad, &why)) << text << ": " << why;
        FILE* out = std::tmpfile();
        EXPECT_NE(nullptr, out);
        ShellScriptRunner runner(kScript, steps, std::string(), out);
        KeepingHost host;
        for (int frame = 0; frame < kMostFrames && runner.state() == ShellScriptRunner::State::kRunning; ++frame) {
            Frames(1);
            runner.AfterFrame(uint32_t(frame), host);
        }
        outcome.state = runner.state();
        outcome.failure = runner.failure();
        outcome.touches = host.touches.size();
        if (out != nullptr) {
            std::rewind(out);
            char buffer[512];
            for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
                outcome.told.append(buffer, read);
            std::fclose(out);
        }
        return outcome;
    }

    static ZoGUIControl* Lobby() { return VeyGame::PanelCenter::self->GetPanel(VeyGame::PanelType_MainWindow, false); }
    std::string Gold() const { return std::to_string(VeyGame::SignedInPlayer()->GetGold()); }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The lobby as it stands passes every rule: the rows below each break one thing.
TEST_F(ShellTourRules, TheLobbyAsItStandsMeetsEveryRule) {
    const ScriptOutcome front = Run("front 6 30\nreads lobby-gold label_coin " + Gold() + "\n");
    EXPECT_EQ(ShellScriptRunner::State::kDone, front.state) << front.failure;
    EXPECT_TRUE(Contains(front.told, "tour: rules.script:1: page 6 (MainWindow): model gold " + Gold())) << front.told;
}

// Each rule a front, back or reads step checks on the page it reached, broken one at a time: the
// script fails on that step, naming the page and the rule.
TEST_F(ShellTourRules, EachRuleBrokenEndsTheScriptNamingTheStepThePageAndTheRule) {
    ZoGUIControl* lobby = Lobby();
    ASSERT_NE(nullptr, lobby);
    ZoGUILabel* gold = ZoDynamicCast<ZoGUILabel>(Find("label_coin"));
    ASSERT_NE(nullptr, gold);
    const std::string held = Gold();
    const struct {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mend;
        std::string script;
        std::string failure;
    } rows[] = {
        {"another page in front", [] {}, [] {}, "front 18 3",
         "rules.script:1: front 18 3: page 18 (VeyUI_MailBox): rule front: the front-most page is 6 (MainWindow), not "
         "18 "
         "(VeyUI_MailBox) within 3 frames"},
        {"another page returned to", [] {}, [] {}, "back 18 3",
         "rules.script:1: back 18 3: page 18 (VeyUI_MailBox): rule close: the front-most page is 6 (MainWindow), not "
         "18 "
         "(VeyUI_MailBox) within 3 frames"},
        {"nothing to press", [lobby] { lobby->mEnable = false; }, [lobby] { lobby->mEnable = true; }, "front 6 3",
         "rules.script:1: front 6 3: page 6 (MainWindow): rule dead-end: nothing on 6 (MainWindow) can be pressed "
         "within 3 frames"},
        {"a bar that tells other gold", [gold] { gold->SetTextA("1"); }, [gold, held] { gold->SetTextA(held); },
         "front 6 3",
         "rules.script:1: front 6 3: page 6 (MainWindow): rule currency: the currency bar shows gold \"1\", the "
         "player holds " +
             held + " within 3 frames"},
        {"a page left only by a tap beside it", [] {}, [] {}, "beside 6 5 5",
         "rules.script:1: beside 6 5 5: page 6 (MainWindow): rule close: it has no close or back control: only a tap "
         "beside it leaves it"},
        {"a control reading another text", [] {}, [] {}, "reads lobby-gold label_coin 1",
         "rules.script:1: reads lobby-gold label_coin 1: control label_coin: rule texts: it reads \"" + held + "\""},
        {"a control that is not shown", [] {}, [] {}, "reads lobby-gold lab_NoSuchLabel 1",
         "rules.script:1: reads lobby-gold lab_NoSuchLabel 1: control lab_NoSuchLabel: rule texts: no shown text "
         "control of that name"},
    };
    for (const auto& row : rows) {
        row.breakIt();
        const ScriptOutcome outcome = Run(row.script + "\nshot never\n");
        row.mend();
        EXPECT_EQ(ShellScriptRunner::State::kFailed, outcome.state) << row.what;
        EXPECT_EQ(row.failure, outcome.failure) << row.what;
        EXPECT_EQ(0u, outcome.touches) << row.what << ": the run stops at the failed step";
        ASSERT_TRUE(Settle());
    }
}

// The texts rules (and the overflow rule), on the shown box's text: each fault is named; the texts
// beside them that read as a player should see them pass.
TEST_F(ShellTourRules, EveryTextsRuleNamesItsFaultAndPassesTheTextsThatReadRight) {
    std::string tooLong;
    for (int i = 0; i < 60; ++i) tooLong += "a long line of text ";
    const struct {
        std::string text;
        const char* rule;  // empty: the box passes
        const char* fault;
    } rows[] = {
        {"Won @ stage 3", "texts", "a stray format mark \"@\""},
        {"Hello $s$", "texts", "a stray format mark \"$s$\""},
        {"Gift from %s", "texts", "a stray format mark \"%s\""},
        {"%d hearts left", "texts", "a stray format mark \"%d\""},
        {"Stars 3 / -1", "texts", "a negative maximum"},
        {"Stars 3 /-12", "texts", "a negative maximum"},
        {"Expires in 1 days", "texts", "a count of one with a plural noun"},
        {"1 hours to go", "texts", "a count of one with a plural noun"},
        {"Back in 1 minutes", "texts", "a count of one with a plural noun"},
        {tooLong, "overflow", "pixels high in"},
        {"Expires in 1 day", "", ""},
        {"Expires in 11 days", "", ""},
        {"Expires in 21 days", "", ""},
        {"Stars 3 / 10", "", ""},
        {"Gold - 1 / 5", "", ""},
    };
    for (const auto& row : rows) {
        VeyGame::PopupGUI::self->ShowMessage(VeyGame::kMessageTypePopUpQu, {row.text}, VeyGame::kMessageButtonBuy,
                                             VeyGame::kMessageButtonNone, nullptr);
        const ScriptOutcome outcome = Run("front box 60\n");
        const std::string rule = row.rule;
        if (rule.empty()) {
            EXPECT_EQ(ShellScriptRunner::State::kDone, outcome.state) << row.text << ": " << outcome.failure;
        } else {
            EXPECT_EQ(ShellScriptRunner::State::kFailed, outcome.state) << row.text;
            EXPECT_TRUE(Contains(outcome.failure, "rules.script:1: front box 60: page box: rule " + rule + ": "))
                << outcome.failure;
            EXPECT_TRUE(Contains(outcome.failure, " reads \"" + row.text + "\": ")) << outcome.failure;
            EXPECT_TRUE(Contains(outcome.failure, row.fault)) << outcome.failure;
        }
        ASSERT_TRUE(AnswerBox(0)) << row.text;
    }
}

// A known entry of the rule and the page (the tag for a reads step) tells the failure and lets the
// walk go on; an entry of another rule or page does not.
TEST_F(ShellTourRules, AKnownEntryTellsItsFailureAndTheWalkGoesOn) {
    const ScriptOutcome beside = Run("known close 6 the lobby is left by a tap\nbeside 6 5 5\nwait 1\n");
    EXPECT_EQ(ShellScriptRunner::State::kDone, beside.state) << beside.failure;
    EXPECT_TRUE(Contains(beside.told,
                         "tour: known failure: rules.script:2: beside 6 5 5: page 6 (MainWindow): rule close: it has "
                         "no close or back control: only a tap beside it leaves it (known: the lobby is left by a "
                         "tap)\n"))
        << beside.told;
    EXPECT_EQ(2u, beside.touches) << "the tap beside the page, down and up";

    const ScriptOutcome reads = Run("known texts lobby-gold the bar is late\nreads lobby-gold label_coin 1\nwait 1\n");
    EXPECT_EQ(ShellScriptRunner::State::kDone, reads.state) << reads.failure;
    EXPECT_TRUE(Contains(reads.told,
                         "tour: known failure: rules.script:2: reads lobby-gold label_coin 1: control "
                         "label_coin: rule texts: it reads \"" +
                             Gold() + "\" (known: the bar is late)\n"))
        << reads.told;

    // Another rule's entry, or the same rule's for another page or tag, is no excuse.
    const struct {
        const char* script;
        const char* rule;
    } others[] = {
        {"known texts 6 why\nbeside 6 5 5\n", "rule close"},
        {"known close 22 why\nbeside 6 5 5\n", "rule close"},
        {"known texts lobby-hearts why\nreads lobby-gold label_coin 1\n", "rule texts"},
        {"known close lobby-gold why\nreads lobby-gold label_coin 1\n", "rule texts"},
    };
    for (const auto& row : others) {
        const ScriptOutcome outcome = Run(row.script);
        EXPECT_EQ(ShellScriptRunner::State::kFailed, outcome.state) << row.script;
        EXPECT_TRUE(Contains(outcome.failure, row.rule)) << row.script << outcome.failure;
        EXPECT_FALSE(Contains(outcome.told, "known failure")) << row.script << outcome.told;
    }
}

}  // namespace
