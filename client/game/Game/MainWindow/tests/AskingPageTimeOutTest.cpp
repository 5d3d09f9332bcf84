// A request a page sends that never gets an answer ends in the session's time-out message: the
// message belongs to the page that asked. Left before the time-out, the page takes the message with
// it (nothing opens over the next page); still open, the page shows it and closes it when it goes.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ChallengeRankImpl.h"
#include "LobbyTestSupport.h"
#include "PVPBinder.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "ScoreShopBinder.h"
#include "ShoppingMallUIImpl.h"
#include "ZoGUIButton.h"
#include "ZoSocketService.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

class AskingPageTimeOutTest;

// A page, the way to it, the request it sends (left unanswered) and the way out of it.
struct Asker {
    const char* what;
    PanelType page;
    std::uint32_t command;
    std::function<void(AskingPageTimeOutTest&)> open;
    std::function<void(AskingPageTimeOutTest&)> ask;
    std::function<void(AskingPageTimeOutTest&)> close;
};

class AskingPageTimeOutTest : public LobbyScene {
public:
    void SetUp() override {
        LobbyScene::SetUp();
        // The finished challenges' reward prompt would open over the PvP page once its lists are in.
        std::vector<SampleChallenge>& all = Sample().challenges;
        all.erase(std::remove_if(all.begin(), all.end(), [](const SampleChallenge& c) { return c.finished; }),
                  all.end());
    }

    // The score shop from the lobby's shop button, once its goods list is in.
    using LobbyScene::OpenScoreShop;
    // The free goods on the third page: bought at once, without a question.
    void BuyFreeGoods() {
        auto* shop = Page<ShoppingMallUIImpl>(PanelType_ShoppingMall);
        ASSERT_NE(nullptr, shop);
        while (shop->mCurPage < 2) {
            ASSERT_TRUE(Press("btn_right"));
            ASSERT_TRUE(Settle());
        }
        ScoreShopBinder shown;
        ASSERT_TRUE(shown.Bind(shop));
        Tap(shown.pan_product_btn_buy[2][0], "the free goods' buy");
    }
    void LeaveShop() {
        ASSERT_TRUE(Press("btn_back"));
        ASSERT_TRUE(Settle());
    }

    // The PvP page with its lists in, as the lobby asks for them.
    void OpenPvp() {
        EnterPvpPage();
        if (HasFatalFailure()) return;
        mLobby->ReqPvpServerInfo();
        Frames(4);
        ASSERT_TRUE(Settle());
    }
    // The rank list's head (the page before) and the rank panel's back, as the page's button
    // dispatch gets them.
    void AskPvpPageBefore() {
        ASSERT_NE(nullptr, Page<ChallengeRankImpl>(PanelType_ChallengeRank));
        Click(Page<ChallengeRankImpl>(PanelType_ChallengeRank)->mBtnUp);
    }
    void LeavePvp() {
        PVPBinder shown;
        ASSERT_TRUE(shown.Bind(Page<ChallengeRankImpl>(PanelType_ChallengeRank)));
        Click(shown.pan_PVPRankList_btn_Back);
    }
    void Click(ZoGUIControl* control) {
        ASSERT_NE(nullptr, control);
        ZoGUIEventArgs args(control, 0, 0);
        ASSERT_NE(nullptr, Page<ChallengeRankImpl>(PanelType_ChallengeRank));
        Page<ChallengeRankImpl>(PanelType_ChallengeRank)->OnEventButtonClick(args);
        Frames(3);
        ASSERT_TRUE(Settle());
    }

    void Tap(ZoGUIControl* control, const std::string& what) {
        ::testing::AssertionResult touchable = PageTest::Touchable(control, what);
        ASSERT_TRUE(touchable);
        PageTest::Tap(control);
        Frames(1);
        ASSERT_TRUE(Settle());
    }

    // The session's time-out messages in the queue.
    std::size_t TimeOutBoxes() const {
        const std::string timedOut = PopupGUI::ManageErrorStr(kZoErrTimeOut);
        const std::vector<PageTest::Box> boxes = Boxes();
        return static_cast<std::size_t>(std::count_if(boxes.begin(), boxes.end(), [&](const PageTest::Box& b) {
            return !b.texts.empty() && b.texts.front() == timedOut;
        }));
    }
};

const Asker kAskers[] = {
    {"the score shop's purchase", PanelType_ShoppingMall, 1221, &AskingPageTimeOutTest::OpenScoreShop,
     &AskingPageTimeOutTest::BuyFreeGoods, &AskingPageTimeOutTest::LeaveShop},
    {"the PvP page's rank page", PanelType_ChallengeRank, 300, &AskingPageTimeOutTest::OpenPvp,
     &AskingPageTimeOutTest::AskPvpPageBefore, &AskingPageTimeOutTest::LeavePvp},
};

class AskingPageTimeOutCaseTest : public AskingPageTimeOutTest,
                                  public ::testing::WithParamInterface<std::tuple<std::size_t, bool>> {};

TEST_P(AskingPageTimeOutCaseTest, TheTimeOutMessageBelongsToThePageThatAsked) {
    const Asker& asker = kAskers[std::get<0>(GetParam())];
    const bool leaveFirst = std::get<1>(GetParam());
    SCOPED_TRACE(std::string(asker.what) + (leaveFirst ? ", the page left before the time-out" : ", the page open"));
    asker.open(*this);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PageShown(asker.page));
    while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(0));
    const std::size_t sent = Sent(asker.command).size();
    Server().ClearReply(asker.command);
    asker.ask(*this);
    if (HasFatalFailure()) return;
    ASSERT_EQ(sent + 1, Sent(asker.command).size()) << "the request went out";
    if (leaveFirst) {
        asker.close(*this);
        if (HasFatalFailure()) return;
        ASSERT_FALSE(PageShown(asker.page));
    }
    // Past the session's time-out.
    for (int i = 0; i < 25; ++i) Advance(1000);
    ASSERT_TRUE(Settle());
    if (leaveFirst) {
        EXPECT_EQ(0u, TimeOutBoxes()) << "no message over the next page";
        return;
    }
    ASSERT_EQ(1u, TimeOutBoxes()) << "the page shows its message";
    ASSERT_TRUE(
        Snapshot(std::string("asking-page-time-out-") + (asker.page == PanelType_ShoppingMall ? "shop" : "pvp")));
    // The page goes under its message (as a scene switch takes it): the message goes with it.
    ZoGUIControl* page = PanelCenter::self->GetPanel(asker.page, false);
    ASSERT_NE(nullptr, page);
    page->Hide(true);
    Frames(1);
    EXPECT_EQ(0u, TimeOutBoxes());
}

INSTANTIATE_TEST_SUITE_P(Pages, AskingPageTimeOutCaseTest,
                         ::testing::Combine(::testing::Range<std::size_t>(0, std::size(kAskers)), ::testing::Bool()));

}  // namespace
}  // namespace LobbyTest
