#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "KoVipUIImpl.h"
#include "LobbyTestSupport.h"
#include "MailBoxWnd.h"
#include "MainWindowLBSRank.h"
#include "PlayerData.h"
#include "PopupGUI.h"
#include "ScoreShopBinder.h"
#include "ShoppingMallUIImpl.h"

namespace {

using namespace VeyGame;
using LobbyTest::LobbyScene;

// What an event carries: nothing, a pointer to an int, a pointer to a text, or common-event values.
struct Data {
    enum Kind { kNone, kInt, kText, kValues } kind = kNone;
    std::int32_t number = 0;
    std::string text;
    std::vector<std::int32_t> values;
};
Data None() { return {}; }
Data Int(std::int32_t n) { return {Data::kInt, n, {}, {}}; }
Data TextData(const std::string& text) { return {Data::kText, 0, text, {}}; }
Data Values(std::vector<std::int32_t> values, const std::string& first = "") {
    return {Data::kValues, 0, first, std::move(values)};
}

// One row: an event in, the calls a page got and the message boxes queued out.
struct Row {
    std::int32_t id;
    Data data;
    PanelType page;
    std::vector<std::string> calls;
    int boxes = 0;
};

class LobbyEventTableTest : public LobbyScene {
protected:
    static void PostData(std::int32_t id, const Data& data) {
        std::int32_t number = data.number;
        std::string text = data.text;
        void* pointer = data.kind == Data::kInt    ? static_cast<void*>(&number)
                        : data.kind == Data::kText ? static_cast<void*>(&text)
                                                   : nullptr;
        if (data.kind != Data::kValues) {
            Talum::Event event(Talum::kEventTypeEntity, id, pointer);
            Talum::GUIManager::self->OnEvent(&event);
            return;
        }
        CommonEvent event(Talum::kEventTypeEntity, id, nullptr, false);
        if (!data.text.empty()) event.Add(data.text);
        for (std::int32_t value : data.values) event.Add(value);
        Talum::GUIManager::self->OnEvent(&event);
    }
    static PageCallLog* LogOf(PanelType type) {
        return dynamic_cast<PageCallLog*>(PanelCenter::self->GetPanel(type, true));
    }
};

TEST_F(LobbyEventTableTest, EachRowCallsItsPageAndQueuesItsBoxes) {
    SignIn();
    EnterLobby();
    const Row kRows[] = {
        {108, Int(3), PanelType_MainWindow, {"UnlockProp(3)"}},
        {109, None(), PanelType_MainWindow, {"UnlockRandomProp", "SetSwiperCanMove(0)"}},
        {136, Values({4, 9}), PanelType_MainWindow, {"AddRankList(4,9)"}},
        {136, None(), PanelType_MainWindow, {}},
        {150, None(), PanelType_MainWindow, {"SetRankLoad(0,0)", "SetRankLoad(1,0)"}},
        {152, None(), PanelType_MainWindow, {"ClearRankList"}},
        {157, Values({1}, "friend7"), PanelType_MainWindow, {"UpdateRankStatus(friend7,1)"}},
        {158, Values({}, "friend7"), PanelType_MainWindow, {"UpdateRankStatusError(friend7)"}},
        {230, None(), PanelType_MainWindow, {"StartRandomItemRoll", "SetSwiperCanMove(0)"}},
        {232, Int(12), PanelType_MainWindow, {"SetRandomProp(12)"}},
        {233, None(), PanelType_MainWindow, {"CloseRandomItemPanel", "SetSwiperCanMove(1)", "SetRandomItem"}},
        {234, Values({0, 5}), PanelType_LBSRank, {"HideLoading", "AddRankList(0,5)"}},
        {236, None(), PanelType_MainWindow, {}, 1},
        {237, None(), PanelType_MainWindow, {}, 1},
        {240, None(), PanelType_LBSRank, {"SetCanTouch"}},
        {242, None(), PanelType_LBSRank, {"HideLoading"}},
        {247, Int(0), PanelType_MainWindow, {}, 1},
        {247, Int(1), PanelType_MainWindow, {}, 0},
        {253, None(), PanelType_MainWindow, {}, 1},
        {256, Int(0), PanelType_LBSRank, {"HideLoading"}, 1},
        {256, Int(1), PanelType_LBSRank, {"HideLoading"}, 1},
        {256, Int(2), PanelType_LBSRank, {"HideLoading"}, 0},
        {287, None(), PanelType_MainWindow, {}, 1},
        {407, None(), PanelType_MainWindow, {"OnPlayerPetChanged"}},
        {493, None(), PanelType_MainWindow, {"RefreshGiftBoxInMainWindow"}},
        {771,
         None(),
         PanelType_MainWindow,
         {"SetPetButtonShow(1)", "ResetFruitShow", "RefreshRankList", "CheckActivityDot"}},
        {788, None(), PanelType_MainWindow, {"OnPlayerVipInfoChanged"}},
        {789, None(), PanelType_MainWindow, {"RefreshPetSkill"}},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(testing::Message() << "event " << row.id << " page " << row.page);
        PageCallLog* log = LogOf(row.page);
        ASSERT_NE(nullptr, log);
        log->ClearCalls();
        const std::size_t boxes = PopupGUI::self->GetQueue().size();
        PostData(row.id, row.data);
        EXPECT_EQ(row.calls, log->mCalls);
        EXPECT_EQ(boxes + std::size_t(row.boxes), PopupGUI::self->GetQueue().size());
    }
}

TEST_F(LobbyEventTableTest, MembershipAndScoreShopRepliesShowTheirOutcome) {
    SignIn();
    EnterLobby();
    auto* mall = ZoDynamicCast<ShoppingMallUIImpl>(PanelCenter::self->GetPanel(PanelType_ShoppingMall, true));
    ASSERT_NE(nullptr, mall);
    ScoreShopBinder mallShown;
    ASSERT_TRUE(mallShown.Bind(mall));
    const struct {
        std::int32_t id;
        Data data;
        std::int32_t text;  // the message box's text, 0 for none
    } kCases[] = {
        {376, TextData("4"), KoVipUIImpl::kTextSuccess},
        {376, TextData("5"), 0},
        {376, None(), 0},
        {377, TextData("6"), KoVipUIImpl::kTextFailure},
        // A draw reply without its prizes reveals nothing.
        {745, None(), 0},
        {750, None(), ShoppingMallUIImpl::kTextBuyFailed},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "event " << c.id);
        const std::size_t boxes = PopupGUI::self->GetQueue().size();
        PostData(c.id, c.data);
        EXPECT_FALSE(mallShown.pan_once->mVisible);
        EXPECT_FALSE(mallShown.pan_10pet->mVisible);
        if (c.text == 0) {
            EXPECT_EQ(boxes, PopupGUI::self->GetQueue().size());
            continue;
        }
        ASSERT_EQ(boxes + 1, PopupGUI::self->GetQueue().size());
        EXPECT_EQ(Text(c.text), Boxes().back().texts.at(0));
    }
}

TEST_F(LobbyEventTableTest, TheFirst159OnlySetsTheMarkAndLaterOnesPositionTheList) {
    SignIn();
    GameNetHandler::GetInstance()->mLobbyMark = false;
    EnterLobby();
    Lobby().ClearCalls();
    Post(159);
    PostPlain(159);
    EXPECT_EQ(1, Lobby().Count("PositionMyItem")) << "only the common event positions the list";
}

TEST_F(LobbyEventTableTest, TheStartReplyEntersTheRoundThroughTheHeartAnimation) {
    SignIn();
    EnterLobby();
    mLobby->mBattleRequested = true;
    PostInt(262, 41);
    EXPECT_FALSE(mLobby->mBattleRequested);
    EXPECT_TRUE(mLobby->mLaterCalls.Has("ReturnItemCost"));
    EXPECT_TRUE(Lobby().Has("PlaySubHeartAct"));
    ASSERT_NE(nullptr, PlayerData::self);
    EXPECT_EQ(41, PlayerData::self->userGameVO.battleId);
}

}  // namespace
