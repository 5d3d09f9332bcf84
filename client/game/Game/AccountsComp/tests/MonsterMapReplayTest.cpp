// The pet monster map's replay after a timed round: the climb to the boss the round reached, the
// bosses falling with their sounds and prizes, the snap, the reward box and the hand-over to the
// score page with the map's picture.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BossConfig.h"
#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "GameEvent.h"
#include "IconId.h"
#include "MonsterMapImpl.h"
#include "PVE_PetBinder.h"
#include "PageTouch.h"
#include "PanelFaces.h"
#include "PopupGUI.h"
#include "SignedInPlayer.h"
#include "TimedResultTestSupport.h"
#include "VeyRoundServices.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIRemotePicture.h"
#include "ZoGUIScrollable.h"

namespace TimedResultTest {
namespace {

using VeyGame::MonsterMapImpl;
using VeyGame::PanelType_MonsterMap;

// Brings a test to the moment the replay has just opened and gives it views of the map: the bosses
// fallen so far, a boss's panel, the scrolling state and the bound controls.
class MonsterMapReplay : public ResultScene {
protected:
    // Signs in, sets the round's boss count (the bosses as a round start leaves them) and enters
    // the result scene, whose flow starts with the replay.
    ::testing::AssertionResult EnterReplay(std::int32_t bosses, const std::function<void()>& before = {}) {
        LeadPetWithoutBonus();
        if (auto in = SignIn(); !in) return in;
        if (auto lobby = EnterWorld(VeyGame::LOAD_MAINWINDOW); !lobby) return lobby;
        VeyGame::ConfigCenter::self->GetBossConfig()->ResetBattleBosses();
        // A reference to the player's current round. It is filled after the lobby is up and before
        // the result scene is entered, since that scene takes the boss count for the climb from
        // it.
        VeyGame::UserGameVO& round = VeyGame::PlayerData::self->userGameVO;
        round.score = 30000;
        round.bossCount = bosses;
        // Runs after ResetBattleBosses, so a drop that a test sets up here is not wiped by the
        // reset, and before the result scene, so the replay already finds it.
        if (before) before();
        if (auto result = EnterWorld(VeyGame::LOAD_ACCOUNTS); !result) return result;
        // A replay that did not open is reported here by name, and the bindings are checked next,
        // so the tests can use MonsterMap() and MapUi() without testing for null.
        if (MonsterMap() == nullptr || !MonsterMap()->mShown) return ::testing::AssertionFailure() << "no replay";
        if (auto map = PageTest::Binds<VeyGame::PVE_PetBinder>(MonsterMap()); !map) return map;
        return ScoreBinds();
    }
    // The bosses that fell, in order, from the events 481.
    std::vector<std::int32_t> Fallen() const {
        std::vector<std::int32_t> out;
        for (const auto& seen : Events()) {
            // The event carries the boss number in its data pointer, not the address of one. It
            // goes through intptr_t because a pointer cannot be cast directly to a smaller
            // integer.
            if (seen.id == GameEvent_BossFall)
                out.push_back(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(seen.data)));
        }
        return out;
    }
    // The panels are keyed by boss number from 1, not by position. An unknown number gives null,
    // and find is used because operator[] would add an empty entry to the page's own map.
    static ZoGUIPanel* BossPanel(int n) {
        const auto found = MonsterMap()->mMonsterPanels.find(n);
        return found != MonsterMap()->mMonsterPanels.end() ? found->second->self : nullptr;
    }
    // The scroll flag alone does not mean that the map moves: the start delay must have reached
    // 1.5 as well.
    static bool Scrolling() { return MonsterMap()->mScrolling && MonsterMap()->mStartDelay >= 1.5f; }
    // The map's controls as its description names them; EnterReplay asserts that they bind.
    static VeyGame::PVE_PetBinder MapUi() {
        // Binds anew on each call. The check is an EXPECT because GoogleTest's ASSERT macros
        // return without a value and so cannot be used in a function that returns one.
        VeyGame::PVE_PetBinder shown;
        EXPECT_TRUE(PageTest::Binds(shown, MonsterMap()));
        return shown;
    }
};

// ---- The climb ----

struct ClimbCase {
    const char* what;
    std::int32_t bosses;
    float accelerationTime;            // the speed key's
    float distance;                    // in pixels (the design and the screen are one size here)
    std::vector<std::int32_t> fallen;  // in order; unchecked when check is false
    bool snapped;
    // Defaults to true, so only the case of twenty-five bosses, whose order of falling is not
    // fixed here, has to switch the check off.
    bool check = true;
};
void PrintTo(const ClimbCase& c, std::ostream* out) { *out << c.what << " bosses"; }

class MonsterMapClimb : public MonsterMapReplay, public ::testing::WithParamInterface<ClimbCase> {};

// Follows one replay from the first frame to the hand-over: first the climb's planned time and
// distance, then the falls and the snap, last the single report and the score page.
TEST_P(MonsterMapClimb, TheClimbFallsAndSnapFollowTheBossReachedAndTheRoundIsCommittedOnce) {
    const ClimbCase c = GetParam();
    ASSERT_TRUE(EnterReplay(c.bosses));
    MonsterMapImpl* map = MonsterMap();
    EXPECT_FALSE(MapUi().btn_Back->mVisible);
    // The ground: the meadow's tiles laid 1:1 over the whole map (the notice panels' frame 8).
    EXPECT_TRUE(PageTest::ShowsIcon(MapUi().BG_Picture, 8));
    EXPECT_FLOAT_EQ(c.accelerationTime, map->mAccelerationTime);
    EXPECT_NEAR(c.distance, map->mScrollDistance, 1.0f);
    // Checked before the climb has run: all bosses up to the count have the passed floor from the
    // start, and it does not wait for them to fall. With a count of 0 or -3 no floor is marked.
    for (int n = 1; n <= 31; ++n) {
        const auto* floor = PageTest::ControlOrFail<ZoGUIPictureCondition>(BossPanel(n), "Floor_PictureCondition");
        EXPECT_EQ(n <= c.bosses ? 1u : 0u, floor->mIndex) << "boss " << n;
        // The floor (frame 6 of the notice panels) or the passed boss's (7), drawn at its 160 x 40.
        EXPECT_TRUE(PageTest::ShowsListedIcon(floor, n <= c.bosses ? 7u : 6u)) << "boss " << n;
    }
    // Nothing may be sent while the replay runs; the report belongs to the hand-over after it.
    EXPECT_TRUE(Sent(PkgCS::kCmdBattleReportReq).empty());
    ASSERT_TRUE(ReplayRunsOut());
    if (c.check) {
        EXPECT_EQ(c.fallen, Fallen());
    }
    // kSnapped is a marker kept in the speed field, so it is compared for equality and not as a
    // measured speed.
    EXPECT_EQ(c.snapped, map->mScrollSpeed == MonsterMapImpl::kSnapped);
    if (c.snapped) {
        // The target is cast to int, which drops any fraction, because the scroll value it is
        // compared with is a whole number.
        EXPECT_EQ(static_cast<int>(map->mSnapTarget), MapUi().ZoGUIScrollPanel_->mVScrollValue);
    }
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdBattleReportReq).empty(); }, 30));
    // Five more frames give a second report time to show up, so the count of 1 proves that the
    // round is not committed on every frame after the end.
    Frames(5);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleReportReq).size());
    EXPECT_TRUE(ScorePage()->mVisible);
}

// Distances grow by 150 a boss: five give 4 * 150 = 600 and six 5 * 150 = 750, while twenty-five
// give 24 * 150 + 480 = 4080. A negative count must behave like none, with 200 pixels and no
// falls. The snap starts between five and six.
INSTANTIATE_TEST_SUITE_P(Bosses, MonsterMapClimb,
                         ::testing::Values(ClimbCase{"none", 0, 0.8f, 200.0f, {}, false},
                                           ClimbCase{"five", 5, 1.1f, 600.0f, {1, 2, 3, 4, 5}, false},
                                           ClimbCase{"six", 6, 1.1f, 750.0f, {1, 2, 3, 4, 5, 6}, true},
                                           ClimbCase{"twentyfive", 25, 2.5f, 24 * 150.0f + 480.0f, {}, true, false},
                                           ClimbCase{"negative", -3, 0.8f, 200.0f, {}, false}),
                         [](const ::testing::TestParamInfo<ClimbCase>& info) { return std::string(info.param.what); });

TEST_F(MonsterMapReplay, TwentyFiveBossesFallAsTheyPassAndEachOnceWithTheirSounds) {
    ASSERT_TRUE(EnterReplay(25));
    ASSERT_TRUE(ReplayRunsOut());
    std::vector<std::int32_t> fallen = Fallen();
    // The size is asserted first because the loop indexes up to 24. With 25 entries, a sorted list
    // equal to 1 to 25 also proves that no boss is missing and none fell twice.
    ASSERT_EQ(25u, fallen.size()) << "bosses 1 to 25";
    std::sort(fallen.begin(), fallen.end());
    for (int n = 1; n <= 25; ++n) EXPECT_EQ(n, fallen[static_cast<std::size_t>(n - 1)]);
    // Held as one reference so that begin and end belong to the same list. The sound is 184 plus
    // the boss number, 185 for boss 1, and 194 is 184 + 10.
    const auto& sounds = Sounds();
    EXPECT_NE(sounds.end(), std::find(sounds.begin(), sounds.end(), 185)) << "boss 1: 184 + 1";
    EXPECT_NE(sounds.end(), std::find(sounds.begin(), sounds.end(), 194)) << "bosses past 10";
}

TEST_F(MonsterMapReplay, ABossCountBeyondTheMapStillLeaves) {
    // The map has 31 bosses, so 35 asks for panels that do not exist. Only the way out is checked:
    // the replay must end and send its report, and it gets up to 600 frames for that.
    ASSERT_TRUE(EnterReplay(35));
    ASSERT_TRUE(ReplayRunsOut(600));
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdBattleReportReq).empty(); }, 30));
}

// ---- Touches and long frames ----

TEST_F(MonsterMapReplay, ATouchDuringTheClimbSnapsToTheBossReached) {
    ASSERT_TRUE(EnterReplay(25));
    // Waits until the map has picked up speed, so that the tap lands in the middle of the climb
    // and not in the start delay, where there would be little to cut short.
    ASSERT_TRUE(FramesUntil([] { return Scrolling() && MonsterMap()->mScrollSpeed > 5.0f; }, 200));
    PageTest::Tap(MonsterMap());
    // One frame must be enough: the speed field holds the marker and the scroll bar already stands
    // at the target, with no further gliding.
    Frames(1);
    EXPECT_EQ(MonsterMapImpl::kSnapped, MonsterMap()->mScrollSpeed);
    EXPECT_EQ(static_cast<int>(MonsterMap()->mSnapTarget), MapUi().ZoGUIScrollPanel_->mVScrollValue);
    ASSERT_TRUE(ReplayRunsOut());
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdBattleReportReq).empty(); }, 30));
}

TEST_F(MonsterMapReplay, AFrameAsLongAsTheDecelerationEndsTheClimbAndTheReplayStillLeaves) {
    ASSERT_TRUE(EnterReplay(6));
    // The long frame has to fall into the slowing-down phase, so the test first waits for its
    // flag.
    ASSERT_TRUE(FramesUntil([] { return MonsterMap()->mDecelerating; }, 300));
    // One long step takes the place of many short ones and passes the whole slowing-down phase at
    // once. The climb must still hand over to settling; if it missed that change, the replay would
    // never leave.
    Advance(400);
    EXPECT_FALSE(MonsterMap()->mScrolling);
    EXPECT_TRUE(MonsterMap()->mSettling);
    ASSERT_TRUE(ReplayRunsOut());
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdBattleReportReq).empty(); }, 30));
    Frames(5);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleReportReq).size());
}

// ---- Prizes ----

TEST_F(MonsterMapReplay, TheReportsDropsShowAsPrizesByFlagWhenTheMapIsVisitedAgain) {
    ASSERT_TRUE(EnterReplay(5));
    // The first replay has to be finished before the prizes can be checked, since the drops come
    // with the answer to the report that leaving the map sends.
    ASSERT_TRUE(LeaveTheMap());
    ASSERT_FALSE(VeyGame::SignedInPlayer()->GetBossDrops().empty()) << "the report's answer carries the drops";
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press(VeyGame::PanelType_ScoreAccounts, "PVEMap_Button"));
    // Five frames are allowed for the scroll flag to rise; a replay that waited for the server's
    // answer again would miss that limit.
    ASSERT_TRUE(FramesUntil([] { return MonsterMap()->mScrolling; }, 5)) << "the drops are here: no wait";
    ASSERT_TRUE(FramesUntil([] { return MonsterMap()->mSettling; }, 200));
    Frames(10);
    ASSERT_TRUE(Snapshot("pet-monster-map-replay"));
    ASSERT_TRUE(ReplayRunsOut());
    // One row for each boss of the round. Picture 1 is gold and 0 diamonds; boss 3 dropped
    // nothing, so its plate is hidden.
    struct Prize {
        int boss;
        bool shown;
        unsigned picture;
        const char* amount;
    } prizes[] = {{1, true, 1, "120"}, {2, true, 0, "3"}, {3, false, 0, ""}, {4, true, 1, "60"}, {5, true, 1, "2"}};
    for (const Prize& p : prizes) {
        SCOPED_TRACE(p.boss);
        auto* plate = VeyGame::FindControl<ZoGUIPanel>(BossPanel(p.boss), "pan_Prize");
        ASSERT_NE(nullptr, plate);
        EXPECT_EQ(p.shown, plate->mVisible);
        // A hidden plate's picture and amount are not looked at, so the 0 and the empty text in
        // that row are only fillers.
        if (!p.shown) continue;
        const auto* prize = PageTest::ControlOrFail<ZoGUIPictureCondition>(plate, "picc_prize");
        EXPECT_EQ(p.picture, prize->mIndex);
        // The diamonds or the gold, drawn at the 48 pixels of the plate's icon.
        EXPECT_TRUE(
            PageTest::ShowsListedIcon(prize, p.picture == 1 ? VeyGame::kIconPayGold : VeyGame::kIconPayDiamonds));
        EXPECT_EQ(p.amount, PageTest::ControlOrFail<ZoGUILabel>(plate, "lab_prizenumber")->GetTextA());
    }
    // A friend's default head and landlord's crown on a boss's side are drawn at the 80 and 30 pixels of
    // their places.
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(BossPanel(1), "pic_Defaule"),
                                    VeyGame::kIconDefaultHead80));
    EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(BossPanel(1), "pic_RichIcon"),
                                    VeyGame::kIconPvpCrownStage));
    // Still 1 after two replays: the one report is from the first, and a map opened from the score
    // page only shows the bosses.
    Frames(5);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleReportReq).size()) << "the trip back does not commit again";
}

// ---- The reward box ----

TEST_F(MonsterMapReplay, ARewardBoxComesBeforeTheHandOverWhichHappensOnce) {
    // The drop is set through the hook, after the bosses were reset, and it makes the replay end
    // with a reward box.
    ASSERT_TRUE(EnterReplay(3, [] { VeyGame::ConfigCenter::self->GetBossConfig()->RefreshBossCurDrop(1, 1, 5); }));
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 400));
    EXPECT_EQ(20u, Boxes().front().type);
    ASSERT_FALSE(Boxes().front().texts.empty());
    EXPECT_EQ("3", Boxes().front().texts[0]);
    // With the box open nothing may go on: no report is sent and the map stays up until the player
    // answers.
    Frames(5);
    EXPECT_TRUE(Sent(PkgCS::kCmdBattleReportReq).empty());
    EXPECT_TRUE(MonsterMap()->mShown);
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(FramesUntil([this] { return !Sent(PkgCS::kCmdBattleReportReq).empty(); }, 30));
    // Sixty frames leave ample time for a second hand-over, both from the answered box and from
    // the replay's own end; the count must stay at 1 and the map be gone.
    Frames(60);
    EXPECT_EQ(1u, Sent(PkgCS::kCmdBattleReportReq).size());
    EXPECT_FALSE(MonsterMap()->mShown);
}

TEST_F(MonsterMapReplay, TheGoldSkillAloneAsksForTheRewardBoxWithItsGoldPerBoss) {
    ASSERT_TRUE(EnterReplay(2));
    // Set while the replay is already running and with no drop in place, so the skill alone must
    // be what brings up the box, and it is read at the end of the climb.
    VeyGame::SkillGlabolData::self->goldIncreaseOn = true;
    VeyGame::SkillGlabolData::self->mGoldIncrease = 7;
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 400));
    EXPECT_EQ(20u, Boxes().front().type);
    // The gold per boss is read from the pop-up queue's own entry, so this checks the number
    // handed over with the request.
    EXPECT_EQ(7, VeyGame::PopupGUI::self->GetQueue().front().goldIncrease);
    // The skill data is global, so it is switched off again; otherwise later replays would also
    // end with a reward box.
    VeyGame::SkillGlabolData::self->goldIncreaseOn = false;
    VeyGame::SkillGlabolData::self->mGoldIncrease = 0;
}

TEST_F(MonsterMapReplay, ARewardBoxAnsweredAfterThePageWentTouchesNothingFreed) {
    ASSERT_TRUE(EnterReplay(3, [] { VeyGame::ConfigCenter::self->GetBossConfig()->RefreshBossCurDrop(1, 1, 5); }));
    ASSERT_TRUE(FramesUntil([this] { return !Boxes().empty(); }, 400));
    // Deletes the page while its box is still open. The box outlives it and can still be answered,
    // but the answer must not reach the deleted page, so no hand-over and no report follow.
    VeyGame::PanelCenter::self->DelPanel(PanelType_MonsterMap);
    ASSERT_TRUE(AnswerBox(0));
    Frames(5);
    EXPECT_TRUE(Sent(PkgCS::kCmdBattleReportReq).empty()) << "the page's callback went with it";
}

// ---- The screenshot ----

struct BandCase {
    const char* what;
    int bossY;
    int top;
};
void PrintTo(const BandCase& c, std::ostream* out) { *out << "boss at " << c.bossY; }

// Needs no scene: ScreenshotTop is static and works from its three numbers alone, so the plain
// parameter fixture is enough.
class MonsterMapBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(MonsterMapBand, TheBandLiesAroundTheNextBossWithinTheScreen) {
    const BandCase c = GetParam();
    // With a screen of 960 and a band of 400, a boss at 500 gives 500 - 200 = 300. One at 100
    // would give -100 and is held at 0, one at 900 would give 700 and is held at 960 - 400 = 560.
    // A boss off the screen gets the middle, (960 - 400) / 2 = 280.
    EXPECT_EQ(c.top, MonsterMapImpl::ScreenshotTop(960, c.bossY, 400));
}

INSTANTIATE_TEST_SUITE_P(Places, MonsterMapBand,
                         ::testing::Values(BandCase{"off_screen_above", -50, 280},
                                           BandCase{"off_screen_below", 1200, 280}, BandCase{"near_the_top", 100, 0},
                                           BandCase{"middle", 500, 300}, BandCase{"near_the_bottom", 900, 560}),
                         [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.what); });

TEST_F(MonsterMapReplay, TheScoreTakesTheBandOfThePolaroidsProportions) {
    ASSERT_TRUE(EnterReplay(5));
    ASSERT_TRUE(LeaveTheMap());
    const ZoRect frame = ScorePage()->GetMonsterPhotoFrameRect();
    // The width is the divisor in the height check below, so a frame without width has to stop the
    // test here.
    ASSERT_GT(frame.Width(), 0);
    const ZoRect band = MonsterMap()->mLastShotRect;
    // The band has the frame's proportions at a width of 640. The product is formed before the
    // division because whole numbers would lose the ratio: a frame of 600 by 300 would give 300 *
    // 640 / 600 = 320, but 300 / 600 is 0.
    EXPECT_EQ(frame.Height() * 640 / frame.Width(), band.Height());
    // With this width, the size check further down asks for a frame at least 640 * 9 / 10 = 576
    // pixels wide.
    EXPECT_EQ(640, band.Width());
    EXPECT_NE(ZoGUIRemotePicture::kNoTexture, ScoreUi().remotepic_Polaroid->mTextureID) << "the capture shows";
    // The strip shows the map near its own size, so that the bosses' names read as on the map, over
    // the caption that says what it is and the button to the whole map.
    EXPECT_GE(frame.Width() * 10, band.Width() * 9);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Shown("remotepic_Polaroid"));
    EXPECT_TRUE(Shown("lab_MapTip"));
    EXPECT_EQ("Your pets on the map", Label("lab_MapTip"));
    // Positions are read after the page has settled. Y grows downwards, so picture, caption and
    // button stand in this order without overlapping when each bottom is at or above the next top.
    const ZoRect strip = ScoreUi().remotepic_Polaroid->GetOwnRealRTAbs();
    EXPECT_LE(strip.bottom, ScoreUi().lab_MapTip->GetOwnRealRTAbs().top);
    EXPECT_LE(ScoreUi().lab_MapTip->GetOwnRealRTAbs().bottom, ScoreUi().PVEMap_Button->GetOwnRealRTAbs().top);
    // The picture shows the map in its own colours, untinted, framed by a mat that goes with it.
    EXPECT_TRUE(ScoreUi().remotepic_Polaroid->GetRenderRealColor() == ZoColor::White);
    EXPECT_TRUE(
        PageTest::ShowsFace(PageTest::ControlOrFail<ZoGUIPicture>(ScoreUi().remotepic_Polaroid, "pic_PolaroidMat"),
                            PageTest::kNoticePanels, "mat"));
    ASSERT_TRUE(Snapshot("timed_result_monster_polaroid"));
}

// Boss numbers start at 1 and list entries at 0, so boss 31 is entry 30. Numbers 0 and 32 lie just
// outside the list, and show type 2 is neither replay nor browse; these give id -1 and an empty
// name.
TEST_F(MonsterMapReplay, BossNReadsEntryNMinusOneOnlyWhenTheListHoldsIt) {
    ASSERT_TRUE(EnterReplay(5));
    struct Case {
        int n;
        int type;
        int id;
        const char* name;
    } cases[] = {{1, VeyGame::kMonsterMapReplay, 1, "Boss 1"},
                 {31, VeyGame::kMonsterMapBrowse, 7, "Boss 31"},
                 {0, VeyGame::kMonsterMapBrowse, -1, ""},
                 {32, VeyGame::kMonsterMapReplay, -1, ""},
                 {3, 2, -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        // Both outputs start with values that no row expects, 0 and "x", so a call that left them
        // untouched would fail instead of passing by chance.
        int id = 0;
        std::string name = "x";
        MonsterMapImpl::BossRecord(c.n, static_cast<VeyGame::MonsterMapShowType>(c.type), id, name);
        EXPECT_EQ(c.id, id);
        EXPECT_EQ(c.name, name);
    }
}

TEST_F(MonsterMapReplay, APolaroidWithoutWidthGivesTheDefaultBand) {
    ASSERT_TRUE(EnterReplay(5));
    ZoGUIRemotePicture* polaroid = ScoreUi().remotepic_Polaroid;
    const ZoGUIUnitVec2 size = polaroid->mClientSZ;
    // A default size has no width, which the next assertion confirms. The band's height is worked
    // out by dividing by that width, so this is the case where the division must not happen.
    polaroid->mClientSZ = ZoGUIUnitVec2();
    ASSERT_EQ(0, ScorePage()->GetMonsterPhotoFrameRect().Width());
    MonsterMap()->Screenshot(ScorePage()->GetMonsterPhotoFrameRect());
    // The size is put back as soon as the shot is taken, before the check, so the page does not
    // keep the empty picture frame.
    polaroid->mClientSZ = size;
    EXPECT_EQ(469, MonsterMap()->mLastShotRect.Height());
}

}  // namespace
}  // namespace TimedResultTest
