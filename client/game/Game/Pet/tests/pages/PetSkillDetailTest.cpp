// The pet skill page's detail panel in the whole game: the learn animation from the books to the
// cell's light (662), the upgrade (675) behind its confirmation counted in "UpgradeInformTime" with
// its result lights, skill 9 in a PvP match, and the waits that could never end.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "GameEvent.h"
#include "IconPicture.h"
#include "LevelCommon_HeartBinder.h"
#include "NewGUIActorRef.h"
#include "PetConfigTables.h"
#include "PetHomeWindowComp.h"
#include "PetPictureFrames.h"
#include "PetSkillTestSupport.h"
#include "PuzzleCommonHeadImpl.h"
#include "TextId.h"
#include "WorldLoader.h"

namespace PetPagesTest {
namespace {

using VeyGame::PanelType_PetSkillWindow;
using VeyGame::PetSkillWindowImpl;

// Drives the pet skill page inside a running game world and reads back its phase, labels, buttons
// and recorded commands. The fixture's helpers press a button, then run frames until the page
// reaches a state or a frame limit runs out, so a wait that never ends becomes a failed test and
// not a hang. Tests fill Sample() before OpenSkills, since the page is built from the sample
// server's answers. Learns are followed through mLearnPhase (0 idle, 1 first book, 2 second book,
// 4 cell light), upgrades through mBusy.
class PetSkillDetail : public PetSkillPages {
protected:
    // Presses the learn button and runs frames until the learn's answer starts the animation.
    ::testing::AssertionResult LearnAndWait() {
        if (auto r = Press(PanelType_PetSkillWindow, "btn_HaveSkill"); !r) return r;
        // The answer arrives some frames after the press, so the phase is polled for up to 60
        // frames. Stopping at the first change lets callers inspect the first book before anything
        // else happens.
        for (int i = 0; i < 60 && SkillPage()->mLearnPhase == 0; ++i) Frames(1);
        if (SkillPage()->mLearnPhase != 1) return ::testing::AssertionFailure() << "no learn animation";
        return ::testing::AssertionSuccess();
    }
    // Presses the detail's upgrade button and runs frames until the answer made the page busy or
    // a few frames went by.
    void UpgradeAndWait() {
        EXPECT_TRUE(Press(PanelType_PetSkillWindow, "btn_LvUP"));
        // A refused upgrade does not make the page busy, so the loop needs its own limit of 30
        // frames. Stopping as soon as mBusy rises leaves the result's first picture on screen for
        // the caller to check.
        for (int i = 0; i < 30 && !SkillPage()->mBusy; ++i) Frames(1);
    }
    // Opens the detail of list cell, upgrades without the question and runs frames until the answer
    // was handled.
    ::testing::AssertionResult UpgradeWithoutAsking(int cell) {
        // "0" means that no question is left to ask, so the press below goes straight to the
        // server with no box in between.
        SetInformKey("0");
        if (auto r = TapCell(cell); !r) return r;
        Frames(2);
        if (auto r = Press(PanelType_PetSkillWindow, "btn_LvUP"); !r) return r;
        for (int i = 0; i < 30 && Sent(kUpgradeCmd).empty(); ++i) Frames(1);
        // The loop above ends when the command is sent, which is before its answer is handled;
        // these frames give the answer time to reach the page.
        Frames(5);
        if (Sent(kUpgradeCmd).size() != 1) return ::testing::AssertionFailure() << "no single upgrade sent";
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult UntilNotBusy() {
        for (int i = 0; i < 300 && SkillPage()->mBusy; ++i) Frames(1);
        if (SkillPage()->mBusy) return ::testing::AssertionFailure() << "the upgrade result never ends";
        return ::testing::AssertionSuccess();
    }
    // Takes the control's animation 0 as the actor whose mFrames can be compared with the sprite
    // frames that Pet06Frame finds. The cast gives null for another kind of animation.
    static VeyGame::NewMulGUIActorRef* FrozenActor(ZoGUIControl* control) {
        return ZoDynamicCast<VeyGame::NewMulGUIActorRef>(VeyGame::FireAnim(control, 0));
    }
    // Looks a frame up by name, so the tests need no frame numbers of the sprite. It uses EXPECT
    // because GoogleTest's ASSERT macros cannot be used in a function that returns a value; the
    // name is printed when the lookup fails.
    static std::int32_t Pet06Frame(const std::string& name) {
        std::uint32_t file = 0;
        std::int32_t frame = -1;
        EXPECT_TRUE(VeyGame::PetPictureFrames::FindFrame("PET06.zoSprite", name, file, frame)) << name;
        return frame;
    }
    // The diamond button stands for the top bar's buy buttons in these tests. It is bound anew on
    // each call, and the result is null when the bar is not there or cannot be bound.
    static ZoGUIButton* TopBarDiamonds() {
        auto* top = PageOf<VeyGame::PuzzleCommonHeadImpl>(VeyGame::PanelType_PuzzleCommonHead);
        VeyGame::LevelCommon_HeartBinder bar;
        return top != nullptr && bar.Bind(top) ? bar.btn_adddiamond : nullptr;
    }
};

// ---- The learn animation ----

struct LearnCase {
    const char* what;
    // Also the index into the page's mChoice, which goes by skill id and not by cell.
    std::uint32_t skill;  // learnt by the server; skills 1, 2 and 8 are cells 0, 1 and 2
    // The state before the learn, as put into the sample.
    std::uint32_t level, exp;
    // True starts the learn through the controller's tutorial step, false through the learn
    // button.
    bool tutorial;
    // Selects the expected detail: type 3 offers btn_Choose and an inactive upgrade, types 1 and 2
    // offer btn_Comfirm.
    int type;
    // The labels right after the first book is tapped. For a skill learnt again this is still the
    // old state.
    const char* shownLevel;
    const char* shownExp;
    // After one second: the skill's real state (none: the view does not change).
    const char* laterLevel;
    const char* laterExp;
    // Number endings of the "10chouText_" frames expected on the first book and on the cell's
    // light.
    int bookText, lightText;
};
// GoogleTest finds PrintTo through the parameter's namespace, so it must stay beside the struct;
// without it a failure prints the raw bytes.
void PrintTo(const LearnCase& c, std::ostream* out) { *out << c.what; }

class PetSkillLearn : public PetSkillDetail, public ::testing::WithParamInterface<LearnCase> {};

// Walks one learn through all its phases in order: first book, tap, detail, confirmation, second
// book, cell light, idle. Each step depends on the one before, so the waits and presses are
// ASSERTs.
TEST_P(PetSkillLearn, ALearntSkillGoesFromTheBooksThroughItsDetailToTheLightOnItsCell) {
    const LearnCase c = GetParam();
    int cell = 0;
    for (std::size_t i = 0; i < Sample().petSkills.size(); ++i) {
        SamplePetSkill& skill = Sample().petSkills[i];
        if (skill.id != c.skill) continue;
        skill.level = c.level;
        skill.exp = c.exp;
        // The list shows the sample's skills in this order, so the position found is also the cell
        // whose light is checked later.
        cell = static_cast<int>(i);
    }
    Sample().skillLearnOrder = {c.skill};
    ASSERT_TRUE(OpenSkills());
    PetSkillWindowImpl* page = SkillPage();
    // Drops the events of opening the page, so that the result event heard further down belongs to
    // this learn.
    ClearEvents();
    if (c.tutorial) {
        // No button is pressed on this path, so LearnAndWait cannot be used and its wait is
        // repeated here.
        page->mController->OnTutorialActionOver(37);
        for (int i = 0; i < 60 && page->mLearnPhase == 0; ++i) Frames(1);
        ASSERT_EQ(1, page->mLearnPhase);
    } else {
        ASSERT_TRUE(LearnAndWait());
    }
    ASSERT_EQ(1u, Sent(kLearnCmd).size());
    const int display = static_cast<int>(Sample().petSkills[static_cast<std::size_t>(cell)].display);
    EXPECT_TRUE(On(SkillUi().lab_AniSkillBook1));
    EXPECT_FALSE(On(SkillUi().lab_AniSkillBook2));
    EXPECT_TRUE(On(SkillUi().lab_AniTouch));
    // The button stays inactive until the learn has ended, which keeps a second learn from
    // starting during the animation.
    EXPECT_FALSE(SkillUi().btn_HaveSkill->mEnable);
    EXPECT_FALSE(TopBarDiamonds()->mEnable) << "the top bar's buy buttons wait";
    VeyGame::NewMulGUIActorRef* book = FrozenActor(SkillUi().lab_AniSkillBook1);
    ASSERT_NE(nullptr, book);
    EXPECT_EQ(Pet06Frame("10chouText_" + std::to_string(c.bookText)), book->mFrames[36]);
    // Icon names count from 0 and display numbers from 1: skill 8 has display 3 and is drawn with
    // "skillicon2_2".
    EXPECT_EQ(Pet06Frame("skillicon2_" + std::to_string(display - 1)), book->mFrames[38]);
    if (c.type == 1) {
        Frames(3);
        EXPECT_TRUE(Snapshot("pet-skill-learn"));
    }

    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "lab_AniTouch"));
    Frames(2);
    ASSERT_TRUE(On(SkillUi().pan_Skillinfo));
    // The server has already applied the learn here. In the crossing case the detail still reads
    // Lv.1 with 99 points.
    EXPECT_EQ(c.shownLevel, SkillLabel("lab_lv"));
    EXPECT_EQ(c.shownExp, SkillLabel("lab_CurEXP"));
    if (c.type == 3) {
        EXPECT_TRUE(OnSkillPage("btn_Choose"));
        EXPECT_FALSE(OnSkillPage("btn_Comfirm"));
        EXPECT_FALSE(OnSkillPage("btn_close"));
        EXPECT_TRUE(OnSkillPage("btn_LvUP"));
        EXPECT_FALSE(SkillUi().btn_LvUP->mEnable) << "a tutorial's detail keeps the upgrade inactive";
    } else {
        EXPECT_TRUE(OnSkillPage("btn_Comfirm"));
        EXPECT_FALSE(OnSkillPage("btn_close"));
        EXPECT_FALSE(OnSkillPage("btn_LvUP"));
    }
    // The null check comes first because a std::string cannot be compared with a null pointer. The
    // 35 frames carry the detail past the second after which it changes to the real state, for
    // example from Lv.1 with 99 to Lv.2 with 0.
    if (c.laterLevel != nullptr) {
        Frames(35);
        EXPECT_EQ(c.laterLevel, SkillLabel("lab_lv")) << "one second later";
        EXPECT_EQ(c.laterExp, SkillLabel("lab_CurEXP"));
    }

    // Confirming closes the detail and starts the second book in the same step, so phase 2 is
    // checked with no frames run in between.
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, c.type == 3 ? "btn_Choose" : "btn_Comfirm"));
    EXPECT_EQ(2, page->mLearnPhase);
    EXPECT_FALSE(On(SkillUi().pan_Skillinfo));
    EXPECT_FALSE(On(SkillUi().lab_AniSkillBook1));
    EXPECT_TRUE(On(SkillUi().lab_AniSkillBook2));
    if (c.type == 3) {
        EXPECT_TRUE(page->mChoice[static_cast<int>(c.skill)]) << "the tutorial's skill is chosen";
    }
    for (int i = 0; i < 200 && page->mLearnPhase == 2; ++i) Frames(1);
    // Phase 4 is reached only when the skill's cell is on screen; otherwise the page goes back to
    // 0 at this point.
    ASSERT_EQ(4, page->mLearnPhase);
    EXPECT_FALSE(On(SkillUi().lab_AniSkillBook2));
    auto* light = InSkillCell<ZoGUILabel>(cell, "lab_AniLight");
    EXPECT_TRUE(On(light));
    VeyGame::NewMulGUIActorRef* lit = FrozenActor(light);
    ASSERT_NE(nullptr, lit);
    EXPECT_EQ(Pet06Frame("10chouText_" + std::to_string(c.lightText)), lit->mFrames[12]);
    EXPECT_TRUE(Heard(VeyGame::GameEvent_PetSkillResultShown));

    ASSERT_TRUE(UntilLearnEnds());
    EXPECT_FALSE(On(light));
    EXPECT_FALSE(On(SkillUi().lab_AniTouch));
    EXPECT_TRUE(SkillUi().btn_HaveSkill->mEnable);
    EXPECT_TRUE(TopBarDiamonds()->mEnable);
    EXPECT_FALSE(page->mTutorialLearn);
    // The cell must end up agreeing with the model, whatever the detail showed on the way: Lv.2 in
    // the crossing case, Lv.1 for a new skill.
    EXPECT_EQ("Lv." + std::to_string(ModelSkill(static_cast<int>(c.skill))->level), CellLevel(cell, 0));
}

// A repeated learn adds one point. At level 2 that turns 0 into 1; at level 1 it turns 99 into
// 100, which completes the level and leaves Lv.2 with 0. New skills have no later state to wait
// for.
INSTANTIATE_TEST_SUITE_P(
    Types, PetSkillLearn,
    ::testing::Values(LearnCase{"a new skill (type 1)", 8, 0, 0, false, 1, "Lv.1", "0", nullptr, nullptr, 1, 2},
                      LearnCase{"learnt again (type 2)", 2, 2, 0, false, 2, "Lv.2", "0", "Lv.2", "1", 0, 3},
                      LearnCase{"crossing a level (type 2)", 1, 1, 99, false, 2, "Lv.1", "99", "Lv.2", "0", 0, 4},
                      LearnCase{"the tutorial's new skill (type 3)", 8, 0, 0, true, 3, "Lv.1", "0", nullptr, nullptr, 1,
                                2}),
    [](const ::testing::TestParamInfo<LearnCase>& info) { return CaseName(info.param.what); });

TEST_F(PetSkillDetail, ALearnWhoseCellIsOffScreenEndsWhenTheSecondBookStops) {
    Sample().petSkills.clear();
    // Ids 20 to 39, with display numbers running from 1 to 8 and starting over. Four cells to a
    // row put skill 39, at index 19, in the fifth row.
    for (std::uint32_t i = 0; i < 20; ++i) Sample().petSkills.push_back(MakeSkill(20 + i, 1 + i % 8, 1));
    // The sample's carried skills are no longer in the list, so the grids are emptied as well.
    Sample().skillGrids = {0, 0, 0};
    Sample().skillLearnOrder = {39};  // the last, in row 5 of a list that shows three
    ASSERT_TRUE(OpenSkills());
    PetSkillWindowImpl* page = SkillPage();
    ASSERT_TRUE(LearnAndWait());
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "lab_AniTouch"));
    Frames(2);
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_Comfirm"));
    ASSERT_EQ(2, page->mLearnPhase);
    for (int i = 0; i < 200 && page->mLearnPhase == 2; ++i) Frames(1);
    // Phase 4 waits for a light on the cell, and a cell that is scrolled away has none. The page
    // must go from 2 straight to 0, or the learn button would stay inactive.
    EXPECT_EQ(0, page->mLearnPhase) << "no cell light to wait for";
    EXPECT_EQ(nullptr, page->GetPetSkillPanByData(ModelSkill(39)));
    EXPECT_FALSE(On(SkillUi().lab_AniTouch));
    EXPECT_TRUE(SkillUi().btn_HaveSkill->mEnable);
}

TEST_F(PetSkillDetail, AFreeLearnIsCountedDownOnTheLearnButton) {
    Sample().petFreeSkillLearns = 2;
    Sample().skillLearnOrder = {8};
    ASSERT_TRUE(OpenSkills());
    EXPECT_EQ("2", SkillLabel("lab_HaveFreeSkillNum"));
    ASSERT_TRUE(LearnAndWait());
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "lab_AniTouch"));
    Frames(2);
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_Comfirm"));
    ASSERT_TRUE(UntilLearnEnds());
    EXPECT_TRUE(OnSkillPage("lab_HaveFreeSkilltag"));
    // The number is shown from two free learns up; with one left the tag stands alone.
    EXPECT_FALSE(OnSkillPage("lab_HaveFreeSkillNum")) << "one free learn left";
    // Display 3 gives picture 8 (3 x 3 - 1) before the learn and 6 once it is learnt but not
    // chosen.
    EXPECT_EQ(6ul, CellPicture(2)) << "skill 8 learnt: 3 x 3 - 3";
    EXPECT_FALSE(On(InSkillCell<ZoGUILabel>(2, "lab_notlearn")));
}

TEST_F(PetSkillDetail, AnimationsThatCannotPlayEndTheirWaitsAtOnce) {
    Sample().skillLearnOrder = {2};
    ASSERT_TRUE(OpenSkills());
    PetSkillWindowImpl* page = SkillPage();
    // No second book and no cell lights: the learn ends with the confirmation.
    SkillUi().lab_AniSkillBook2->DelFireAnimList();
    // The sample's three skills fill one row of four cells, so this covers every cell on screen.
    for (int i = 0; i < 4; ++i) {
        if (auto* light = InSkillCell<ZoGUILabel>(i, "lab_AniLight")) light->DelFireAnimList();
    }
    ASSERT_TRUE(LearnAndWait());
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "lab_AniTouch"));
    Frames(2);
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_Comfirm"));
    // Checked without running a frame: with nothing to play, the press itself must end the learn.
    EXPECT_EQ(0, page->mLearnPhase);
    EXPECT_TRUE(SkillUi().btn_HaveSkill->mEnable);

    // No light icon: the upgrade result ends as soon as it is shown.
    SkillUi().lab_AniLightIcon->DelFireAnimList();
    ASSERT_TRUE(UpgradeWithoutAsking(1));
    EXPECT_FALSE(page->mBusy);
    EXPECT_TRUE(TopBarDiamonds()->mEnable);
    EXPECT_TRUE(On(SkillUi().btn_close)) << "the real state shows";
}

// ---- The upgrade result ----

struct UpgradeCase {
    // Points the server grants for the upgrade, 1 to 3.
    std::uint32_t gain;
    // Index of the one lab_AniLightIcon animation that must play, which is the gain less one.
    std::size_t animation;
    // True when the gain carries the skill into the next level.
    bool levelLight;
    const char* endLevel;
    const char* endExp;
};
void PrintTo(const UpgradeCase& c, std::ostream* out) { *out << "gain " << c.gain; }

class PetSkillUpgrade : public PetSkillDetail, public ::testing::WithParamInterface<UpgradeCase> {};

// The server's answer already holds the new state, but the detail must show the old one while the
// light plays and change to the new one when mBusy falls.
TEST_P(PetSkillUpgrade, TheResultShowsTheSkillAsItStoodBeforeAndPlaysItsLight) {
    const UpgradeCase c = GetParam();
    // Skill 2 at level 1 with 2 points; level 1 needs 4, level 2 needs 5.
    Sample().petSkills[1].level = 1;
    Sample().petSkills[1].exp = 2;
    Sample().skillLevels = {MakeSkillLevel(2, 1, 4), MakeSkillLevel(2, 2, 5)};
    Sample().skillUpgradeGains = {c.gain};
    ASSERT_TRUE(OpenSkills());
    SetInformKey("0");
    PetSkillWindowImpl* page = SkillPage();
    ASSERT_TRUE(TapCell(1));
    Frames(2);
    EXPECT_EQ("30", SkillLabel("lab_LvUPNum"));
    UpgradeAndWait();
    ASSERT_TRUE(page->mBusy);
    EXPECT_EQ("Lv.1", SkillLabel("lab_lv"));
    EXPECT_EQ("2", SkillLabel("lab_CurEXP"));
    EXPECT_EQ("4", SkillLabel("lab_AllEXP"));
    EXPECT_TRUE(On(SkillUi().lab_AniLightIcon));
    // All three animations are checked, so that a second one playing at the same time fails too.
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(n == c.animation, VeyGame::FireAnim(SkillUi().lab_AniLightIcon, n)->mPlay) << n;
    }
    EXPECT_EQ(c.levelLight, On(SkillUi().lab_AniLightLv));
    if (c.levelLight) {
        EXPECT_EQ(Pet06Frame("10chouText_4"), FrozenActor(SkillUi().lab_AniLightLv)->mFrames[12]);
    }
    EXPECT_FALSE(TopBarDiamonds()->mEnable);
    // The press itself succeeds, but a busy page does not act on it, so the detail must still be
    // open.
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_close"));
    EXPECT_TRUE(On(SkillUi().pan_Skillinfo)) << "buttons wait for the result";

    ASSERT_TRUE(UntilNotBusy());
    EXPECT_TRUE(TopBarDiamonds()->mEnable);
    EXPECT_EQ(c.endLevel, SkillLabel("lab_lv"));
    EXPECT_EQ(c.endExp, SkillLabel("lab_CurEXP"));
    EXPECT_TRUE(On(SkillUi().btn_close));
}

// Starting from 2 of 4 points at level 1: a gain of 1 makes 3 and stays at Lv.1; 2 makes 4, which
// is Lv.2 with 0; 3 makes 5, which is Lv.2 with 1.
INSTANTIATE_TEST_SUITE_P(Gains, PetSkillUpgrade,
                         ::testing::Values(UpgradeCase{1, 0, false, "Lv.1", "3"}, UpgradeCase{2, 1, true, "Lv.2", "0"},
                                           UpgradeCase{3, 2, true, "Lv.2", "1"}),
                         [](const ::testing::TestParamInfo<UpgradeCase>& info) {
                             return "Gain" + std::to_string(info.param.gain);
                         });

TEST_F(PetSkillDetail, ARefusedUpgradeLeavesTheDetailAsItWas) {
    Sample().skillUpgrade = "refuse";
    ASSERT_TRUE(OpenSkills());
    PetSkillWindowImpl* page = SkillPage();
    ASSERT_TRUE(UpgradeWithoutAsking(1));
    // A page left busy after a refusal would have no light whose end could free it.
    EXPECT_FALSE(page->mBusy);
    EXPECT_EQ("Lv.2", SkillLabel("lab_lv"));
    EXPECT_TRUE(SkillUi().btn_LvUP->mEnable);
    EXPECT_TRUE(OnSkillPage("pan_HaveSkillBtn"));
    EXPECT_EQ(2, ModelSkill(2)->level);
}

TEST_F(PetSkillDetail, ARewindStopsAtLevelOneWithNoExperienceAndANeedOfZeroShowsAnEmptyBar) {
    // Level 2 of skill 2 needs nothing in this table.
    Sample().skillLevels = {MakeSkillLevel(2, 1, 4), MakeSkillLevel(2, 2, 0)};
    ASSERT_TRUE(OpenSkills());
    PetSkillWindowImpl* page = SkillPage();
    ASSERT_TRUE(TapCell(1));  // skill 2 at level 2 with no experience
    Frames(2);
    EXPECT_EQ("0", SkillLabel("lab_AllEXP"));
    // With a need of 0 the bar's share cannot be worked out by division, so the page has to fall
    // back to 0.
    EXPECT_EQ(0.0f, SkillUi().ProgressBar_level->mProgress);
    // A gain far beyond what the skill holds.
    page->UpgradePetSkillSuccess(2, 1000);
    // The state before is found by taking the gain back from the present one. From level 2 with 0
    // points, 1000 goes far below the start of level 1, so the result is held at Lv.1 with 0 of 4
    // and neither the level nor the points go negative.
    EXPECT_EQ("Lv.1", SkillLabel("lab_lv"));
    EXPECT_EQ("0", SkillLabel("lab_CurEXP"));
    EXPECT_EQ("4", SkillLabel("lab_AllEXP"));
    EXPECT_EQ(0.0f, SkillUi().ProgressBar_level->mProgress);
    ASSERT_TRUE(UntilNotBusy());
    // The page was called directly and the server granted nothing, so the model still stands at
    // level 2 and that returns once the light ends.
    EXPECT_EQ("Lv.2", SkillLabel("lab_lv"));
}

// ---- The confirmation ----

TEST_F(PetSkillDetail, TheFirstThreeUpgradesAskAndACancelledQuestionCountsNothing) {
    ASSERT_TRUE(OpenSkills());
    // An empty key means that no upgrade has been confirmed yet, and so all three questions are
    // still to come.
    EXPECT_EQ("", InformKey());
    ASSERT_TRUE(TapCell(1));
    Frames(2);
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_LvUP"));
    Frames(2);
    const std::vector<PageTest::Box> boxes = Boxes();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ((std::vector<std::string>{"Upgrade this skill for 30 diamonds? Each upgrade adds 1 to 3 points."}),
              boxes[0].texts);
    EXPECT_EQ(0, boxes[0].kind1);
    EXPECT_EQ(3, boxes[0].kind2);
    // Answer 1 cancels and answer 0 confirms.
    ASSERT_TRUE(AnswerBox(1));
    Frames(3);
    EXPECT_TRUE(Sent(kUpgradeCmd).empty());
    EXPECT_EQ("", InformKey()) << "a cancel keeps the key empty";

    // The key after each confirmed question. It counts down the questions left, and "0" turns them
    // off.
    const char* keys[] = {"2", "1", "0"};
    for (std::size_t n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_LvUP"));
        Frames(2);
        if (n < 3) {
            ASSERT_EQ(1u, Boxes().size());
            ASSERT_TRUE(AnswerBox(0));
            EXPECT_EQ(keys[n], InformKey());
        } else {
            EXPECT_TRUE(Boxes().empty()) << "the fourth upgrade goes straight to the controller";
        }
        // Sent commands add up over the test, so round n waits for n + 1 of them.
        for (int i = 0; i < 30 && Sent(kUpgradeCmd).size() < n + 1; ++i) Frames(1);
        EXPECT_EQ(n + 1, Sent(kUpgradeCmd).size());
        Frames(3);
        // A busy page ignores its buttons, so the next round's press would be lost without this
        // wait.
        ASSERT_TRUE(UntilNotBusy());
        ASSERT_TRUE(On(SkillUi().pan_Skillinfo));
    }
}

TEST_F(PetSkillDetail, AQuestionAnsweredAfterTheWorldSwitchedTouchesNothing) {
    ASSERT_TRUE(OpenSkills());
    PetSkillWindowImpl* page = SkillPage();
    ASSERT_TRUE(TapCell(1));
    Frames(2);
    ASSERT_TRUE(Press(PanelType_PetSkillWindow, "btn_LvUP"));
    Frames(2);
    ASSERT_EQ(1u, Boxes().size());
    // The level world's entry deletes the lobby's pages, this one with them.
    ASSERT_TRUE(EnterWorld(VeyGame::LOAD_PUZZLEWINDOW));
    // The old page is deleted by now, so the pointer is only compared and must not be read
    // through.
    EXPECT_NE(page, SkillPage());
    ASSERT_EQ(1u, Boxes().size()) << "the question outlives the page";
    // The level map's requests may have the network wait up over the box by now.
    for (int i = 0; i < 300 && Shown("pic_LoadingBG"); ++i) Frames(1);
    // Confirming is the answer that would count the key down and send the upgrade, so it is the
    // one that must find the page gone.
    ASSERT_TRUE(AnswerBox(0));
    Frames(3);
    EXPECT_TRUE(Sent(kUpgradeCmd).empty());
    EXPECT_EQ("", InformKey());
}

// ---- Skill 9, names ----

struct PvpCase {
    bool pvp;
    // Whether the detail offers to carry skill 9; if not, btn_UnableChoose takes the place of
    // btn_Choose.
    bool choose;
};
void PrintTo(const PvpCase& c, std::ostream* out) { *out << (c.pvp ? "in a PvP match" : "outside PvP"); }

class PetSkillPvp : public PetSkillDetail, public ::testing::WithParamInterface<PvpCase> {};

TEST_P(PetSkillPvp, SkillNineIsMarkedAndCannotBeChosenInAPvpMatch) {
    const PvpCase c = GetParam();
    Sample().petSkills.push_back(MakeSkill(9, 4, 1));
    ASSERT_TRUE(OpenSkills());
    // The sample sells no skill 9: the rule holds for the id, whatever the skill is called.
    VeyGame::SkillCfg& nine = VeyGame::ConfigCenter::self->GetPetSkillConfig()->Skills()[9];
    std::strncpy(nine.name, "Shadow Step", sizeof nine.name - 1);
    // Event 422 puts the page into its match state and 423 takes it out; the check of mMatch
    // confirms that the event arrived before the detail is opened.
    VeyGame::PostPetEntityEvent(c.pvp ? 422 : 423);
    EXPECT_EQ(c.pvp, SkillPage()->mMatch);
    ASSERT_TRUE(TapCell(3));  // skills 1, 2, 8, 9
    Frames(2);
    // The mark belongs to the skill and is shown in both cases; only the choice depends on the
    // match.
    EXPECT_EQ("Shadow Step" + Text(VeyGame::kTextPvpSkillMark), SkillLabel("lab_Title"));
    EXPECT_EQ(c.choose, OnSkillPage("btn_Choose"));
    EXPECT_EQ(!c.choose, OnSkillPage("btn_UnableChoose"));
}

INSTANTIATE_TEST_SUITE_P(Contexts, PetSkillPvp, ::testing::Values(PvpCase{true, false}, PvpCase{false, true}),
                         [](const ::testing::TestParamInfo<PvpCase>& info) {
                             return std::string(info.param.pvp ? "Pvp" : "NoPvp");
                         });

TEST_F(PetSkillDetail, EverySkillOfTheSampleBelowItsTopShowsWhatItsNextLevelNeeds) {
    ASSERT_TRUE(OpenSkills());
    for (std::size_t cell = 0; cell < Sample().petSkills.size(); ++cell) {
        const SamplePetSkill& skill = Sample().petSkills[cell];
        // A skill not learnt and a skill at its top level have no next level to show a need for.
        if (skill.level == 0 || skill.level >= skill.maxLevel) continue;
        SCOPED_TRACE(skill.id);
        ASSERT_TRUE(TapCell(static_cast<int>(cell)));
        Frames(2);
        ASSERT_TRUE(OnSkillPage("lab_AllEXP"));
        EXPECT_GT(std::stoi(SkillLabel("lab_AllEXP")), 0) << "level " << skill.level << " has a need";
        ASSERT_TRUE(Press("btn_close"));
        // The closing detail must be gone before the next cell is tapped.
        ASSERT_TRUE(Settle());
    }
}

// Covers a name that looks like a format and markup, the full bar of a top level skill, and the
// tint of learnt and unlearnt icons.
TEST_F(PetSkillDetail, NamesAndTheTopLevelAreShownAsTheyStand) {
    Sample().petSkills[1].level = Sample().petSkills[1].maxLevel;
    ASSERT_TRUE(OpenSkills());
    VeyGame::PetSkillConfig* tables = VeyGame::ConfigCenter::self->GetPetSkillConfig();
    // Skills() goes by skill id while petSkills goes by position, so skill 2 is entry 2 here and
    // entry 1 above. The "%s" and the tags would be lost or changed if the title passed through a
    // formatter or a markup reader.
    std::strncpy(tables->Skills()[2].name, "%s<b>Gold</b>", sizeof tables->Skills()[2].name - 1);
    ASSERT_TRUE(TapCell(1));
    Frames(2);
    EXPECT_EQ("%s<b>Gold</b>", SkillLabel("lab_Title"));
    EXPECT_EQ("Lv.5", SkillLabel("lab_lv"));
    EXPECT_TRUE(OnSkillPage("lab_MAXEXP"));
    EXPECT_FALSE(OnSkillPage("lab_CurEXP"));
    // At the top level the upgrade gives way to btn_FullLvTips, which is shown but inactive, and
    // lab_MAXEXP replaces the points.
    EXPECT_FALSE(OnSkillPage("btn_LvUP"));
    EXPECT_TRUE(OnSkillPage("btn_FullLvTips"));
    EXPECT_FALSE(SkillUi().btn_FullLvTips->mEnable);
    EXPECT_EQ(1.0f, SkillUi().ProgressBar_level->mProgress);
    ASSERT_TRUE(Settle());
    // The skill drawn as what it is, by its picture number, once the panel's pop is over.
    EXPECT_TRUE(PageTest::ShowsIcon(SkillUi().pan_Skillinfo_picc_Skill, VeyGame::kIconSkillInfoGoldRush));
    // White leaves the icon's own colours as they are, which marks a learnt skill.
    EXPECT_EQ(ZoColor::White, SkillUi().pan_Skillinfo_picc_Skill->mBackFrames[0].mColor);
    EXPECT_TRUE(Snapshot("pet-skill-detail"));

    // A skill not learnt yet is drawn greyed.
    ASSERT_TRUE(Press("btn_close"));
    ASSERT_TRUE(Settle());
    // Cell 2 is skill 8, which the sample leaves at level 0. The same picture control is used
    // again, so the grey also shows that the tint follows the skill now open.
    ASSERT_TRUE(TapCell(2));
    ASSERT_TRUE(Settle());
    const ZoGUIControl* slowTime = SkillUi().pan_Skillinfo_picc_Skill;
    ASSERT_TRUE(PageTest::ShowsIcon(slowTime, VeyGame::kIconSkillInfoSlowTime));
    EXPECT_EQ(VeyGame::kIconGreyed, slowTime->mBackFrames[0].mColor);
}

}  // namespace
}  // namespace PetPagesTest
