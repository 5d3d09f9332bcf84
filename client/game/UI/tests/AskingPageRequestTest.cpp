// The requests of the friends' rank strip and of the level maps' heart buttons belong to the page
// that sent them: when one fails (the session's time-out), its message is the page's, shown while
// the page is, and dropped once the page is gone, so that it never opens over another page.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "HubTestSupport.h"
#include "LevelMapStages.h"
#include "LevelWorldFill.h"
#include "PanelCenter.h"
#include "PopupGUI.h"
#include "PuzzleRankHelper.h"
#include "RankTestSupport.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "ZoGUIButton.h"
#include "ZoSocketService.h"

namespace {

using VeyGame::PanelType;
using VeyGame::PuzzleRankHelper;

// The page registry with the strip's window held as the page of one type.
class AskingPanels : public VeyGame::PanelCenter {
public:
    void Hold(PanelType type, ZoGUIControl* page) { mPanels[type] = page; }
};

class AskingPageRequestTest;

// A page type, the request it sends and how the test makes it send it.
struct Asker {
    const char* what;
    PanelType page;
    std::uint32_t command;
    std::function<void(AskingPageRequestTest&)> ask;
};

class AskingPageRequestTest : public RankStripScene,
                              public ::testing::WithParamInterface<std::tuple<std::size_t, bool>> {
protected:
    static constexpr int kStage = 14;

    void SetUp() override {
        RankStripScene::SetUp();
        delete VeyGame::PanelCenter::self;
        VeyGame::PanelCenter::self = mPanels = new AskingPanels();
        PuzzleRankHelper::ClearFetchRankTime();
        mHelper = std::make_unique<PuzzleRankHelper>();
        mPlayer->GetPuzzleSystem().mCurStageID = {0, kStage};
        mPlayer->SetNewPlayerFlag(PuzzleRankHelper::kHeartTutorialFlag, true);
        VeyGame::PuzzleGameData::GetInstance()->Reset();
        // Two ranked friends and the player, all known to the player model.
        std::vector<PkgCS::StageRank> ranks;
        for (const char* id : {"me000001", "pal00001", "pal00002"}) {
            mPlayer->AddFriend(Friend(id));
            ranks.push_back(Rank(id, std::uint32_t(1000 - 100 * ranks.size()), std::uint32_t(ranks.size() + 1)));
        }
        LevelWorldFill::StageRank(mPlayer->GetPuzzleSystem(), VeyGame::StageIDStruct{0, kStage}, ranks);
    }
    void TearDown() override {
        mHelper.reset();
        VeyGame::PuzzleGameData::Release();
        RankStripScene::TearDown();
    }

public:
    // The strip bound for its page, as the page binds it.
    void BindStrip(PanelType page) { mHelper->Bind(mCard, page); }
    static void AskStageRanking(AskingPageRequestTest& t) {
        t.BindStrip(VeyGame::PanelType_PuzzleDetail);
        // No ranking fetched yet: the strip asks the server.
        t.mHelper->Refresh(false, false, false);
    }
    static void AskUnknownFriend(AskingPageRequestTest& t) {
        t.BindStrip(VeyGame::PanelType_PuzzleAccount);
        LevelWorldFill::StageRank(t.mPlayer->GetPuzzleSystem(), VeyGame::StageIDStruct{0, kStage},
                                  {Rank("me000001", 10, 1), Rank("stranger", 5, 2)});
        t.mHelper->InitBaseRank();
    }
    static void SendStripHeart(AskingPageRequestTest& t) {
        t.BindStrip(VeyGame::PanelType_PuzzleDetail);
        t.mHelper->InitBaseRank();
        ZoGUIEventArgs args(RowControls(t.mHelper->GetItemByUin("pal00001")).btn_giveheart, 0, 0);
        t.mHelper->HandleButtonClick(args);
    }
    static void SendMapHeart(AskingPageRequestTest& t) {
        VeyGame::LevelMapStages::HeartAction(t.mPlayer->GetPlayerBaseInfoByUin("pal00002"), nullptr,
                                             VeyGame::LevelMapPanelType(3),
                                             []() -> ZoSlotBase2<int, void*>* { return nullptr; });
    }
    static void AnswerMapHeartOption(AskingPageRequestTest& t) {
        (void)t;
        VeyGame::LevelMapStages::AnswerHeartOption(0, VeyGame::PanelType_PuzzleScrollMap);
    }

    AskingPanels* mPanels = nullptr;
    std::unique_ptr<PuzzleRankHelper> mHelper;
};

const Asker kAskers[] = {
    {"the start card strip's stage ranking", VeyGame::PanelType_PuzzleDetail, 685,
     &AskingPageRequestTest::AskStageRanking},
    {"the level result strip's unknown friends", VeyGame::PanelType_PuzzleAccount, 325,
     &AskingPageRequestTest::AskUnknownFriend},
    {"the start card strip's heart", VeyGame::PanelType_PuzzleDetail, 171, &AskingPageRequestTest::SendStripHeart},
    {"the level map's heart", VeyGame::LevelMapPanelType(3), 171, &AskingPageRequestTest::SendMapHeart},
    {"the activity map's heart switch", VeyGame::PanelType_PuzzleScrollMap, 705,
     &AskingPageRequestTest::AnswerMapHeartOption},
};

TEST_P(AskingPageRequestTest, TheTimeOutMessageBelongsToThePageThatAsked) {
    const Asker& asker = kAskers[std::get<0>(GetParam())];
    const bool leftFirst = std::get<1>(GetParam());
    SCOPED_TRACE(std::string(asker.what) + (leftFirst ? ", the page left before the time-out" : ", the page open"));
    mPage->Show(false);
    mPanels->Hold(asker.page, mPage);
    asker.ask(*this);
    const std::vector<HubTest::Sent> sent = HubTest::SentRequests(asker.command);
    ASSERT_EQ(1u, sent.size()) << "the request went out";
    ASSERT_TRUE(VeyGame::PopupGUI::self->GetQueue().empty());
    if (leftFirst) mPage->Hide(false);

    // The session gives the request up.
    Hub()->HandleCommonFailure(kZoErrTimeOut, sent[0].requestId);
    const std::vector<VeyGame::MessageInfo>& boxes = VeyGame::PopupGUI::self->GetQueue();
    if (leftFirst) {
        EXPECT_TRUE(boxes.empty()) << "no message over the next page";
        return;
    }
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(asker.page, boxes[0].ownerPage);
    // The page goes: its message goes with it at the queue's next look.
    mPage->Hide(false);
    VeyGame::PopupGUI::self->ShowNextMessage();
    EXPECT_TRUE(VeyGame::PopupGUI::self->GetQueue().empty());
}

INSTANTIATE_TEST_SUITE_P(Pages, AskingPageRequestTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(kAskers)), ::testing::Bool()));

}  // namespace
