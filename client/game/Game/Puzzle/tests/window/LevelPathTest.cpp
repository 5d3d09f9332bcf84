// The whole level path against the fake server, as a player walks it: log-in, the lobby, the
// scroll map, stage 6's card and item page, the stage itself played with the rules' hint moves, the
// result scene with its report, and the way back to the map with the result page's entry value.
// Stage 6 is played from a three-step board (its score target reached by the first moves, or out of
// reach) so that the stage ends in a few hundred frames.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "IconId.h"
#include "LevelHintMoves.h"
#include "LevelResultTestSupport.h"
#include "LoadedTextures.h"
#include "PageTouch.h"
#include "PuzzleAccountImpl.h"
#include "PuzzleAccountsComp.h"
#include "PuzzleGameManager.h"
#include "PuzzleToolTipsImpl.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "SignedInPlayer.h"
#include "StartPagesTestSupport.h"
#include "WorldLoader.h"

namespace LevelModeTest {
namespace {

using VeyGame::PuzzleAccountImpl;
using VeyGame::PuzzleWindowComp;

constexpr int kPathStage = 6;

class LevelPath : public LevelResultScene {
protected:
    // Stage 6's board for this test, before signing in.
    void StageSixPlays(const char* file) { Sample().levelWorld.stageFiles[kPathStage - 1] = file; }

    static VeyGame::PuzzleGameManager* Level() {
        Talum::Entity* level = Talum::EntityManager::self->GetLiveEntity(VeyGame::WorldLoader::PUZZLEGAME_ENTITY);
        return level != nullptr ? static_cast<VeyGame::PuzzleGameManager*>(level->GetComponent(Talum::kFamilyAI))
                                : nullptr;
    }
    // From the item page's start to the level scene.
    ::testing::AssertionResult StartStage() {
        if (auto items = OpenItems(kPathStage); !items) return items;
        if (auto snap = Snapshot("level-path-items"); !snap) return snap;
        if (auto start = Press(VeyGame::PanelType_PuzzleProp, "btn_start"); !start) return start;
        if (!WorldUp(VeyGame::LOAD_PUZZLEGAME) || Level() == nullptr)
            return ::testing::AssertionFailure() << "the stage did not start";
        return ::testing::AssertionSuccess();
    }
    // Plays the rules' hint moves whenever the board waits for one, until the stage has ended
    // (state won, lost or the offer of more moves). Returns the moves played.
    int PlayHints(int mostFrames = 1500) {
        return PageTest::PlayLevelHints([this](int n) { Frames(n); }, mostFrames);
    }
    // The result scene, its component and its page, with the report's answer let in.
    ::testing::AssertionResult ResultWithAnswer() {
        if (!WorldUp(VeyGame::LOAD_PUZZLEACCOUNTS, 1500)) return ::testing::AssertionFailure() << "no result scene";
        PuzzleAccountImpl* page = Result();
        if (page == nullptr || page->mPuzzleAccountsComp == nullptr)
            return ::testing::AssertionFailure() << "no result page with its component";
        for (int i = 0; i < 90 && !ShowsAnswer(); ++i) Frames(1);
        if (!ShowsAnswer()) return ::testing::AssertionFailure() << "the report went unanswered";
        return Settle();
    }
    // Back in level mode: the new scene's window component.
    ::testing::AssertionResult MapAgain() {
        if (!WorldUp(VeyGame::LOAD_PUZZLEWINDOW))
            return ::testing::AssertionFailure() << "level mode did not come back";
        for (int i = 0; i < 10 && (mComp = ComponentOf<PuzzleWindowComp>("PuzzleWindow")) == nullptr; ++i) Frames(1);
        if (mComp == nullptr) return ::testing::AssertionFailure() << "no window component";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(LevelPath, AWonStageSixGoesNextAndTheMapPlaysThePassBeforeStageSevensCard) {
    StageSixPlays("three_step_stage.txt");
    ASSERT_TRUE(EnterLevelMode());
    EXPECT_TRUE(Snapshot("level-path-map"));
    ASSERT_TRUE(StartStage());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-path-stage"));
    // The stage draws its tool bar from the seventh theme sheet, without the second sheet's 1024 x 1024.
    const std::set<std::string> loaded = PageTest::LoadedTextureNames();
    EXPECT_EQ(1u, loaded.count("UI/Image/Menu/theme_art7"));
    EXPECT_EQ(0u, loaded.count("UI/Image/Menu/theme_art2"));
    EXPECT_GE(PlayHints(), 1);
    ASSERT_NE(nullptr, Level()) << "the stage's level";
    ASSERT_NE(nullptr, Level()->GetPuzzleGameAI());
    ASSERT_EQ(VeyGame::GAME_STATE_WON, Level()->GetPuzzleGameAI()->GetGameState()) << "the hint moves win it";
    const std::uint32_t score = VeyGame::PuzzleGameData::GetInstance()->GetScore();
    EXPECT_GE(score, 120u);

    ASSERT_TRUE(ResultWithAnswer());
    ASSERT_EQ(1u, Sent(PkgCS::kCmdStageReportReq).size());
    EXPECT_EQ(kPathStage, Sent(PkgCS::kCmdStageReportReq)[0]->body.CSStageReportReq.stageData.stageId);
    EXPECT_EQ(score, Sent(PkgCS::kCmdStageReportReq)[0]->body.CSStageReportReq.stageData.score);
    EXPECT_TRUE(ShowsAcceptance());
    EXPECT_TRUE(VeyGame::SignedInPlayer()->GetPuzzleSystem().IsCurStageFirstPass());
    EXPECT_TRUE(On(Ui().btn_Next));
    EXPECT_TRUE(Snapshot("level-path-result-won"));

    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Next"));
    // The score passed friends of the stage's ranking: their page comes before the map.
    ASSERT_TRUE(ContinueThroughOvertaking());
    ASSERT_TRUE(MapAgain());
    // The scroll map opens with the first pass's next: the avatar walks on to stage 7.
    ASSERT_NE(nullptr, mComp->mScrollMap);
    EXPECT_TRUE(mComp->mScrollMap->mVisible);
    EXPECT_EQ(PuzzleAccountImpl::kEntryNextFirstPass, mComp->mScrollMap->mWorldType);
    bool walked = false;
    for (int i = 0; i < 200 && mComp->mCurWndType != PuzzleWindowComp::kWndDetail; ++i) {
        // Stage 6 drawn as passed, the avatar on its way.
        if (mComp->mScrollMap->mPassAniStep >= 3 && !walked) {
            walked = true;
            EXPECT_TRUE(Snapshot("level-path-pass"));
        }
        Frames(1);
    }
    EXPECT_TRUE(walked) << "the pass animation played";
    ASSERT_EQ(PuzzleWindowComp::kWndDetail, mComp->mCurWndType) << "the next stage's card";
    EXPECT_EQ(kPathStage + 1, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
    EXPECT_TRUE(mComp->mDetail->mVisible) << "the card shows for the next stage";
    EXPECT_EQ(std::to_string(kPathStage + 1), Label("lab_titlenum"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-path-next-card"));
}

TEST_F(LevelPath, AFifthLossWithoutItemsBringsTheToolOfferAndARetryTheItemPage) {
    StageSixPlays("three_step_lost_stage.txt");
    ASSERT_TRUE(EnterLevelMode());
    VeyGame::SignedInPlayer()->SavePlayerPersistentInfo(
        VeyGame::Player::kFailedStagePrefix + std::to_string(kPathStage), "4");
    ASSERT_TRUE(StartStage());
    EXPECT_EQ(3, PlayHints());
    ASSERT_NE(nullptr, Level()) << "the stage's level";
    ASSERT_NE(nullptr, Level()->GetPuzzleGameAI());
    ASSERT_EQ(VeyGame::GAME_STATE_FAIL_OFFER, Level()->GetPuzzleGameAI()->GetGameState());
    // The offer of more moves is declined.
    for (int i = 0; i < 60 && !Shown("btn_cancel"); ++i) Frames(1);
    // Its price and the balance beside their currency, drawn at their sizes: the offer is in diamonds.
    ZoGUIControl* buyMoves = Find(VeyGame::PanelType_PuzzleGameUI, "pan_Morestep");
    ASSERT_NE(nullptr, buyMoves);
    auto* price = PageTest::ControlOrFail<ZoGUIPictureCondition>(buyMoves, "picc_Diamond");
    auto* balance = PageTest::ControlOrFail<ZoGUIPictureCondition>(buyMoves, "picc_dia");
    const bool diamonds = price->mIndex == 1;
    EXPECT_TRUE(PageTest::ShowsListedIcon(price, diamonds ? VeyGame::kIconPayDiamonds : VeyGame::kIconPayGold));
    EXPECT_TRUE(PageTest::ShowsListedIcon(balance, diamonds ? VeyGame::kIconDiamonds36 : VeyGame::kIconBalanceGold));
    // The stage ran out of moves, not into a bomb: a piece pleads for help beside its moves run out and the moves a
    // purchase gives.
    auto* moves = PageTest::ControlOrFail<ZoGUIControl>(buyMoves, "pic_Paopao");
    auto* plea = PageTest::ControlOrFail<ZoGUIControl>(buyMoves, "pic_Helpme");
    EXPECT_TRUE(moves->mVisible && plea->mVisible);
    EXPECT_TRUE(PageTest::ShowsIcon(moves, VeyGame::kIconNoMovesLeft));
    EXPECT_TRUE(PageTest::ShowsIcon(plea, VeyGame::kIconPleaForHelp));
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIControl>(buyMoves, "pic_bomb")->mVisible);
    EXPECT_EQ("+5 moves", PageTest::ControlOrFail<ZoGUILabel>(buyMoves, "lab_PopDecNum")->GetTextA())
        << "the moves a purchase gives say what they count";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-buy-moves"));
    // The offer's icons come from its own small sheet, the goals and the top bar's star from the goals' sheet:
    // the level holds neither the first nor the third theme sheet for them.
    const std::set<std::string> loaded = PageTest::LoadedTextureNames();
    EXPECT_EQ(1u, loaded.count("UI/Image/Menu/theme_offer"));
    EXPECT_EQ(1u, loaded.count("UI/Image/Menu/theme_goals"));
    EXPECT_EQ(0u, loaded.count("UI/Image/Menu/theme_art3"));
    EXPECT_EQ(0u, loaded.count("UI/Image/Menu/theme_art"));
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleGameUI, "btn_cancel"));

    ASSERT_TRUE(ResultWithAnswer());
    PuzzleAccountImpl* page = Result();
    EXPECT_TRUE(ShowsAcceptance()) << "a lost stage's report is accepted without a record";
    EXPECT_TRUE(On(Ui().pan_LevelAni.pan_failure.self));
    EXPECT_TRUE(On(Ui().pan_FailureBtn));
    EXPECT_EQ(5, page->mPuzzleAccountsComp->GetFailedCountInfo());
    EXPECT_TRUE(Snapshot("level-path-result-lost"));

    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleAccount, "btn_Restart"));
    auto* offer = Page<VeyGame::PuzzleToolTipsImpl>(VeyGame::PanelType_PuzzleToolTips);
    ASSERT_NE(nullptr, offer);
    EXPECT_TRUE(offer->mVisible) << "the tool offer instead of the map";
    EXPECT_EQ(VeyGame::LOAD_PUZZLEACCOUNTS, Loader().GetCurrentType());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("level-path-tool-offer"));

    // Declined, the retry goes on: the map opens the card, which goes straight on to the items.
    ASSERT_TRUE(Press(VeyGame::PanelType_PuzzleToolTips, "btn_CancelQu"));
    ASSERT_TRUE(MapAgain());
    for (int i = 0; i < 60 && mComp->mCurWndType != PuzzleWindowComp::kWndProp; ++i) Frames(1);
    EXPECT_EQ(PuzzleWindowComp::kWndProp, mComp->mCurWndType);
    EXPECT_EQ(kPathStage, VeyGame::SignedInPlayer()->GetPuzzleSystem().mCurStageID.stageId);
    EXPECT_FALSE(mComp->mDetail->mVisible) << "the card itself stays hidden on a retry";
}

}  // namespace
}  // namespace LevelModeTest
