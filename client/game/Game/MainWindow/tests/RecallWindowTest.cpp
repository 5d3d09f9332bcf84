// The recall-friends window opened from the lobby on the fake server's lapsed friends (their lost
// records in the rank rows), the recall reward (900) and steps (901) and the recall itself (810),
// driven through the page harness.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CallBackSystem.h"
#include "CallBackWindowImpl.h"
#include "ControlLookup.h"
#include "FakePackages.h"
#include "IconId.h"
#include "IconPicture.h"
#include "LobbyTestSupport.h"
#include "MessageInfo.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "PuzzleCommonHeadImpl.h"
#include "SignedInPlayer.h"
#include "VeyUI_ReturnBinder.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"
#include "ZoGUIRichText.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

constexpr unsigned kCmdRecallFriend = 810;

class RecallWindowTest : public LobbyScene {
protected:
    // Signs in with every sample friend lapsed (or none), steps 2, 3 and 5 and 5 diamonds a recall, and
    // opens the window.
    CallBackWindowImpl& Open(bool lapsed) {
        if (lapsed) {
            for (SampleFriend& f : Sample().friends) f.lost = 1;
        }
        Sample().recallReward = 5;
        Sample().recallSteps = {5, 2, 3};
        SignIn();
        EnterLobby();
        EXPECT_TRUE(Settle());
        // The page's own controls, read while they are all where the description puts them: once
        // shown, the arrival effect moves under the currency bar. A test asserts mBound once the
        // page is open, so that a missing control stops it by its name.
        mBound = PageTest::Binds(mShown, PanelCenter::self->GetPanel(PanelType_CallBackWindow, true));
        // As the lobby's recall button does.
        Recall().SearchCallBackCandidates();
        mLobby->EnterCallBackWnd();
        Frames(1);
        mPage = Page<CallBackWindowImpl>(PanelType_CallBackWindow);
        EXPECT_NE(nullptr, mPage);
        EXPECT_TRUE(Settle());
        return *mPage;
    }
    static CallBackSystem& Recall() { return *VeyGame::SignedInPlayer()->GetCallBackSystem(); }
    void SetSteps(const std::vector<std::uint32_t>& steps) {
        PkgCS::CSInviteLostPlayerConfigNtf ntf{};
        ntf.configCount = static_cast<std::int32_t>(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            ntf.configs[i].configId = steps[i];
            ntf.configs[i].value1 = 2;
            ntf.configs[i].value2 = 9;
            FakePackages::CopyText(ntf.configs[i].title, "Step " + std::to_string(steps[i]));
        }
        Recall().OnRewardConfRefresh(&ntf);
    }
    std::string Element(unsigned long index) const {
        const std::wstring& text = mShown.RT_PBNum->mRichElemList[index].mText;
        return std::string(text.begin(), text.end());
    }
    ZoGUIListBoxAdvItem* Row(const std::string& openId) const {
        for (unsigned long i = 0; i < mShown.ListCol_Returen->GetItemCount(); ++i) {
            ZoGUIListBoxAdvItem* row = mShown.ListCol_Returen->GetItem(i);
            if (row != nullptr && row->mUserText == openId) return row;
        }
        return nullptr;
    }

    CallBackWindowImpl* mPage = nullptr;
    VeyUI_ReturnBinder mShown;
    ::testing::AssertionResult mBound = ::testing::AssertionSuccess();
};

TEST_F(RecallWindowTest, WithoutLapsedFriendsTheListIsEmptyAndSaysSo) {
    CallBackWindowImpl& page = Open(false);
    ASSERT_TRUE(mBound);
    ASSERT_TRUE(page.mVisible);
    EXPECT_TRUE(Recall().GetCandidates().empty());
    EXPECT_TRUE(mShown.pan_noReturnFriends->mVisible);
    EXPECT_EQ(0u, mShown.ListCol_Returen->GetItemCount());
    ASSERT_TRUE(Press("btn_Closed"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(page.mVisible);
    EXPECT_TRUE(Recall().GetCandidates().empty());
}

TEST_F(RecallWindowTest, TheProgressAndTheStepList) {
    CallBackWindowImpl& page = Open(false);
    ASSERT_TRUE(mBound);
    const struct {
        std::vector<std::uint32_t> steps;
        std::int64_t total;
        float progress;
        const char* done;  // element 1 and 3, or null when every step is reached
        const char* next;
    } kCases[] = {
        {{2, 3, 5}, 0, 0.0f, "0", "2"},
        {{2, 3, 5}, 3, 0.6f, "3", "5"},  // a total equal to a step counts it reached
        {{2, 3, 5}, 5, 1.0f, nullptr, nullptr},
        {{}, 4, 1.0f, nullptr, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.total);
        SetSteps(c.steps);
        VeyGame::SignedInPlayer()->SetAchValue(CallBackSystem::kRecallTally, c.total);
        page.OnCallBackFriendSuc(nullptr);
        EXPECT_FLOAT_EQ(c.progress, mShown.PB_RetureNum->mProgress);
        EXPECT_EQ(c.done != nullptr, mShown.RT_PBNum->mVisible);
        EXPECT_EQ(c.done != nullptr, mShown.lab_BonusNum->mVisible);
        if (c.done != nullptr) {
            EXPECT_EQ(c.done, Element(1));
            EXPECT_EQ(c.next, Element(3));
            EXPECT_EQ(2u, mShown.picc_ReBonus->mIndex) << "item 9";
            EXPECT_TRUE(PageTest::ShowsIcon(mShown.picc_ReBonus, VeyGame::kIconRecallWand));
            EXPECT_EQ("Step " + std::string(c.next), mShown.lab_BonusNum->GetTextA());
        } else {
            EXPECT_EQ(unsigned(CallBackWindowImpl::kAllReachedIcon), mShown.picc_ReBonus->mIndex);
            EXPECT_TRUE(PageTest::ShowsIcon(mShown.picc_ReBonus, VeyGame::kIconRecallGift));
        }
    }

    // Nine steps: the list shows the first eight, the reached ones marked.
    SetSteps({1, 2, 3, 4, 5, 6, 7, 8, 9});
    VeyGame::SignedInPlayer()->SetAchValue(CallBackSystem::kRecallTally, 3);
    ASSERT_TRUE(Press("btn_Bonus"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(mShown.pan_Bonus->mVisible);
    for (int i = 1; i <= CallBackWindowImpl::kStepPanels; ++i) {
        SCOPED_TRACE(i);
        ZoGUIPanel* panel = FindControl<ZoGUIPanel>(&page, "pan_" + std::to_string(i));
        ASSERT_NE(nullptr, panel);
        EXPECT_EQ(std::to_string(i), PageTest::ControlOrFail<ZoGUILabel>(panel, "lab_Peoplenum")->GetTextA());
        EXPECT_EQ(i <= 3, PageTest::ControlOrFail<ZoGUIPicture>(panel, "pic_gotbonus")->mVisible);
        const auto* background = PageTest::ControlOrFail<ZoGUIPictureCondition>(panel, "picc_bonusBG");
        EXPECT_EQ(i <= 3 ? 1u : 0u, background->mIndex);
        // A notice card, a step reached on the sky card: stretched panels, neither a button's face.
        ASSERT_LT(background->mIndex, background->mRenderDataList.size());
        EXPECT_EQ(i <= 3 ? 3u : 0u, background->mRenderDataList[background->mIndex].mFrame.mFrameID);
        EXPECT_TRUE(PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPictureCondition>(panel, "picc_ReBonus"),
                                        VeyGame::kIconRecallWand));
    }
    EXPECT_EQ(nullptr, FindControl<ZoGUIPanel>(&page, "pan_9"));
    EXPECT_TRUE(Snapshot("recall-steps"));
    ASSERT_TRUE(Press("btn_Confirm"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(mShown.pan_Bonus->mVisible);

    // Each reward's icon index, and the icon the index draws.
    const struct {
        std::int32_t kind, id;
        int icon;
        VeyGame::IconId drawn;
    } kIcons[] = {{0, 8, 1, VeyGame::kIconRecallDiamonds}, {0, 7, 0, VeyGame::kIconRecallGold},
                  {2, 9, 2, VeyGame::kIconRecallWand},     {2, 23, 3, VeyGame::kIconRecallTicket},
                  {2, 22, 4, VeyGame::kIconRecallTicket},  {2, 31, 5, VeyGame::kIconRecallShopPoints},
                  {2, 24, 6, VeyGame::kIconRecallTicket},  {2, 1, 0, VeyGame::kIconRecallGold},
                  {1, 8, 0, VeyGame::kIconRecallGold}};
    for (const auto& c : kIcons) {
        EXPECT_EQ(c.icon, CallBackWindowImpl::RewardIcon(c.kind, c.id)) << c.kind << "/" << c.id;
        EXPECT_EQ(c.drawn, VeyGame::RecallRewardIcon(c.icon)) << c.kind << "/" << c.id;
    }
    EXPECT_EQ(VeyGame::kIconRecallGift, VeyGame::RecallRewardIcon(CallBackWindowImpl::kAllReachedIcon));
    EXPECT_EQ(VeyGame::kNoIcon, VeyGame::RecallRewardIcon(8));
}

TEST_F(RecallWindowTest, AConfirmedRecallMarksTheRowQueuesTheBonusAndFliesTheDiamond) {
    CallBackWindowImpl& page = Open(true);
    ASSERT_TRUE(mBound);
    ASSERT_FALSE(Recall().GetCandidates().empty()) << "the sample's lost records make candidates";
    // The diamond that pops over a recalled row and the one that flies, at rest, are drawn at their 48 pixels.
    EXPECT_TRUE(PageTest::ShowsIcon(mShown.pic_AniGotDia1, VeyGame::kIconPayDiamonds));
    EXPECT_TRUE(PageTest::ShowsIcon(mShown.pic_AniGotDia2, VeyGame::kIconPayDiamonds));
    EXPECT_FALSE(mShown.pan_noReturnFriends->mVisible);
    // Filled, the list's client size is its own width by one row's height.
    const ZoGUIListBoxCol* list = mShown.ListCol_Returen;
    const ZoVector2 client = list->mClientSZ.ToReal(list->mAcceptSZLS);
    EXPECT_NEAR(list->mRenderSZ.ToReal(list->mAcceptSZLS).x, client.x, 1.0f);
    EXPECT_NEAR(list->mItemTemplateCtrl->mRenderSZ.ToReal(list->mItemTemplateCtrl->mAcceptSZLS).y, client.y, 1.0f);
    const std::string first = Recall().GetCandidates().front();
    ZoGUIListBoxAdvItem* row = Row(first);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("5", PageTest::ControlOrFail<ZoGUILabel>(row, "label_crystal")->GetTextA());
    EXPECT_TRUE(
        PageTest::ShowsIcon(PageTest::ControlOrFail<ZoGUIPicture>(row, "pic_Defaule"), VeyGame::kIconDefaultHead80));
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIButton>(row, "btn_ReturnBtn")->mVisible);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIButton>(row, "btn_Returned")->mVisible);
    EXPECT_EQ(3u, Recall().GetRewardSteps().size());
    Frames(1);
    EXPECT_TRUE(Snapshot("recall"));

    // The second button of the confirmation sends nothing and forgets the friend.
    PageTest::Tap(FindControl<ZoGUIButton>(row, "btn_ReturnBtn"));
    Frames(1);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(VeyGame::kMessageTypeCpReturn, Boxes().front().type) << "the sample signs in with the chat app";
    EXPECT_EQ(VeyGame::kMessageButtonInvite, Boxes().front().kind1);
    EXPECT_EQ(VeyGame::kMessageButtonSkip, Boxes().front().kind2);
    // The first button invites the friend back, the second skips.
    EXPECT_EQ("Invite", Label("btn_ConfirmQu"));
    EXPECT_EQ("Skip", Label("btn_CancelQu"));
    EXPECT_EQ(first, page.SelectedOpenId());
    ASSERT_TRUE(AnswerBox(1));
    EXPECT_TRUE(page.SelectedOpenId().empty());
    EXPECT_EQ(0u, SentCount(kCmdRecallFriend));

    // Confirmed: the recall goes out; its answer comes once the tally has grown to step 2.
    Server().ClearReply(kCmdRecallFriend);
    VeyGame::SignedInPlayer()->SetAchValue(CallBackSystem::kRecallTally, 1);
    PageTest::Tap(FindControl<ZoGUIButton>(row, "btn_ReturnBtn"));
    Frames(1);
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_EQ(1u, SentCount(kCmdRecallFriend));
    EXPECT_TRUE(mShown.pic_Loading->mVisible);
    const auto sent = Sent(kCmdRecallFriend);
    EXPECT_EQ(first, std::string(sent[0]->body.CSInviteLostPlayerReq.friendOpenId));
    VeyGame::SignedInPlayer()->SetAchValue(CallBackSystem::kRecallTally, 2);
    ClearEvents();
    Server().Send(FakePackages::Package(811, sent[0]->head.sequence, sent[0]->head.openId, [&](PkgCS::CSPKGBody& body) {
        FakePackages::CopyText(body.CSInviteLostPlayerRes.friendOpenId, first);
        body.CSInviteLostPlayerRes.result = 0;
    }));
    Frames(2);
    EXPECT_EQ((std::vector<std::int32_t>{444, 442}), HeardOf({442, 443, 444}));
    EXPECT_FALSE(mShown.pic_Loading->mVisible);
    EXPECT_TRUE(PageTest::ControlOrFail<ZoGUIButton>(row, "btn_Returned")->mVisible);
    EXPECT_FALSE(PageTest::ControlOrFail<ZoGUIButton>(row, "btn_ReturnBtn")->mVisible);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(VeyGame::kMessageTypeBonusReceiveTip, Boxes().front().type);
    ASSERT_EQ(3u, Boxes().front().texts.size());
    EXPECT_EQ("20 diamonds", Boxes().front().texts[0]);
    EXPECT_EQ("1", Boxes().front().texts[1]);
    EXPECT_EQ("0", Boxes().front().texts[2]);
    EXPECT_TRUE(mShown.pic_AniGotDia1->mVisible);

    // The diamond flies from the row to the currency bar's diamond and flashes there.
    auto* head = Page<PuzzleCommonHeadImpl>(PanelType_PuzzleCommonHead);
    ZoGUIControl* crystal = FindControl<ZoGUIControl>(head, "pic_crystal");
    ASSERT_NE(nullptr, crystal);
    const ZoVector2 target = PageTest::CentreOf(crystal);
    bool arrived = false;
    for (int frame = 0; frame < 120 && !arrived; ++frame) {
        Frames(1);
        arrived = mShown.pic_AniGotDia3->mVisible;
    }
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(mShown.pic_AniGotDia2->mVisible);
    const ZoVector2& at = mShown.pic_AniGotDia3->GetRenderRealPTAbs();
    EXPECT_NEAR(target.x, at.x, 1.5f);
    EXPECT_NEAR(target.y, at.y, 1.5f);
    ASSERT_TRUE(AnswerBox(0));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(mShown.pic_AniGotDia3->mVisible);
}

}  // namespace
}  // namespace LobbyTest
