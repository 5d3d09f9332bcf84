// The activity gift boxes opened from the lobby page on the fake server's sample boxes, driven
// through the page harness: the lobby's box button and points, the quest list of message panel 18,
// and panel 16's pick, reveal, claim (730) and its answers.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActivityReplies.h"
#include "ActivitySystem.h"
#include "ControlLookup.h"
#include "GiftController.h"
#include "IconId.h"
#include "Ledger.h"
#include "MainWindow.h"
#include "MessageBoxGUIImpl.h"
#include "PageHarness.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "Player.h"
#include "PopupGUI.h"
#include "ReplySets.h"
#include "SignedInPlayer.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIListBox.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"
#include "ZoGUIProgressBar.h"

namespace {

using namespace VeyGame;
using PageTest::PageHarness;

constexpr unsigned kCmdClaimBox = 730;

class GiftBoxTest : public PageHarness {
protected:
    void TearDown() override {
        EXPECT_TRUE(
            Snapshot(std::string("GiftBox_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        PageHarness::TearDown();
    }
    ::testing::AssertionResult InLobby() {
        if (auto r = SignIn(); !r) return r;
        if (auto r = EnterWorld(6); !r) return r;
        if (auto r = Settle(); !r) return r;
        Post(493);  // the box state changed: the lobby redraws its buttons
        Frames(2);
        return Settle();
    }
    static ActivitySystem* Activity() { return SignedInPlayer()->GetActivitySystem(); }
    static MainWindow* Lobby() {
        return ZoDynamicCast<MainWindow>(PanelCenter::self->GetPanel(PanelType_MainWindow, false));
    }
    static MessageBoxGUIImpl* Box() { return PopupGUI::self->GetMessageBox(); }
    static ZoGUIPanel* Panel(std::uint32_t type) { return Box()->GetMessagePanel(type); }
    // The main page's gift panel.
    static ZoGUIPanel* LobbyGift() { return Lobby()->mPages[0].gift; }
    // Answers a box claim with its result alone (no state push follows).
    void AnswerClaimsWith(std::int32_t result) {
        Server().SetReply(kCmdClaimBox, [result](FakeReplies::Request request) {
            return FakeReplies::Steps{FakeReplies::Answer(request, kCmdClaimBox + 1, [&](PkgCS::CSPKGBody& body) {
                body.CSReceiveActiveBoxRes.result = result;
                body.CSReceiveActiveBoxRes.value = request.body.CSReceiveActiveBoxReq.boxId;
            })};
        });
    }
    // Picks box `which` (0 left, 1 middle, 2 right) of panel 16, once the box has come in, and
    // lets the reveal run.
    ::testing::AssertionResult PickBox(int which) {
        std::vector<GiftBoxControlInfo>& boxes = Box()->GetGiftBoxes();
        if (boxes.size() != 3) return ::testing::AssertionFailure() << "panel 16 has " << boxes.size() << " boxes";
        const int style = Activity()->GetActiveBoxConfigById(Activity()->mDrawBox).kind;
        ZoGUIButton* button = boxes[size_t(which)].buttons[size_t(style)];
        if (button == nullptr || !PageTest::ShownUp(button)) return ::testing::AssertionFailure() << "box not shown";
        if (auto settled = Settle(); !settled) return settled;
        PageTest::Tap(button);
        Frames(30);
        return ::testing::AssertionSuccess();
    }
};

TEST_F(GiftBoxTest, TheLobbyShowsTheReadyBoxAndItsPoints) {
    ASSERT_TRUE(InLobby());
    GiftController* gift = Lobby()->mGifts[0].get();
    ASSERT_NE(nullptr, gift);
    // One box ready; the progress box (2, style 1) needs 60 points, the player has 40.
    EXPECT_TRUE(gift->mButtons[2]->mVisible);
    EXPECT_FALSE(gift->mButtons[3]->mVisible);
    for (int i : {0, 1, 4, 5}) {
        EXPECT_FALSE(gift->mButtons[size_t(i)]->mVisible) << i;
    }
    EXPECT_EQ("1", gift->mTips->GetTextA());
    EXPECT_EQ("40/60", gift->mPoints->GetTextA());
    EXPECT_FLOAT_EQ(40.0f / 60.0f, gift->mProgress->mProgress);
    // The figures say what they count: the box under its caption with its badge of boxes ready, and
    // the points' bar under its own.
    const ZoGUILabel* boxTip = FindControl<ZoGUILabel>(LobbyGift(), "lab_GiftTip");
    const ZoGUILabel* pointsTip = FindControl<ZoGUILabel>(LobbyGift(), "lab_PointsTip");
    ASSERT_NE(nullptr, boxTip);
    ASSERT_NE(nullptr, pointsTip);
    EXPECT_TRUE(boxTip->mVisible);
    EXPECT_TRUE(pointsTip->mVisible);
    EXPECT_EQ("Gift box", boxTip->GetTextA());
    EXPECT_EQ("Activity points", pointsTip->GetTextA());
    const ZoRect box = gift->mButtons[2]->GetOwnRealRTAbs();
    EXPECT_LE(box.bottom, boxTip->GetOwnRealRTAbs().top);
    EXPECT_TRUE(boxTip->GetOwnRealRTAbs().left < box.right && box.left < boxTip->GetOwnRealRTAbs().right);
    const ZoRect bar = gift->mProgress->GetOwnRealRTAbs();
    EXPECT_LE(pointsTip->GetOwnRealRTAbs().bottom, bar.top);
    EXPECT_LE(pointsTip->GetOwnRealRTAbs().left, bar.left);
    EXPECT_GE(pointsTip->GetOwnRealRTAbs().right, bar.right);
    // Nothing ready and every box done: the finished note in place of the points.
    Activity()->mReadyBoxes = 0;
    Activity()->mBoxFlag = true;
    gift->RefreshGiftBox();
    Frames(8);
    EXPECT_FALSE(gift->mPoints->mVisible);
    EXPECT_TRUE(gift->mFinished->mVisible);
    EXPECT_TRUE(gift->mButtons[3]->mVisible) << "the waiting look of the progress box's style";
    // Ready boxes show the points even when every box is done.
    Activity()->mReadyBoxes = 2;
    gift->RefreshGiftBox();
    Frames(8);
    EXPECT_TRUE(gift->mPoints->mVisible);
    EXPECT_FALSE(gift->mFinished->mVisible);
}

TEST_F(GiftBoxTest, NoBoxReadyShowsTheWayToTheNextAndItsQuests) {
    ASSERT_TRUE(InLobby());
    Activity()->mReadyBoxes = 0;
    // A box that needs no points shows 0 progress, not a division.
    LocalActiveBoxConfig free;
    free.boxId = 9;
    free.needPoints = 0;
    free.kind = 2;
    free.name = "Free box";
    Activity()->mBoxes.push_back(free);
    Activity()->mCurBox = 9;
    Lobby()->mGifts[0]->RefreshGiftBox();
    Frames(2);
    ASSERT_TRUE(Press("btn_giftLV3_no"));
    Frames(3);
    ASSERT_FALSE(PageHarness::Boxes().empty());
    ZoGUIPanel* panel = Panel(GiftController::kListPanel);
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(panel->mVisible);
    auto* bar = FindControl<ZoGUIProgressBar>(panel, "PB_NumberPro");
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(0.0f, bar->mProgress);
    EXPECT_EQ("40/0", bar->GetTextA());
    EXPECT_EQ("Free box", PageTest::ControlOrFail<ZoGUILabel>(panel, "lab_GiftNameKind")->GetTextA());
    EXPECT_EQ(2u, PageTest::ControlOrFail<ZoGUIPictureCondition>(panel, "picc_GiftKind")->mIndex);
    EXPECT_EQ("0" + Text(530230), PageTest::ControlOrFail<ZoGUILabel>(panel, "lab_ExplainN")->GetTextA());
    auto* list = FindControl<ZoGUIListBoxCol>(panel, "ExplainListBoxCol");
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(3u, list->GetItemCount());
    Frames(2);
    const char* texts[] = {"Clear a stage", "Send a heart", "Win a challenge"};
    const char* points[] = {"+10", "+5", "+20"};
    for (unsigned i = 0; i < 3; ++i) {
        ZoGUIListBoxAdvItem* row = list->GetItem(i);
        ASSERT_NE(nullptr, row) << i;
        EXPECT_EQ(std::to_string(i + 1) + ".", PageTest::ControlOrFail<ZoGUILabel>(row, "lab_Order")->GetTextA());
        EXPECT_EQ(texts[i], PageTest::ControlOrFail<ZoGUILabel>(row, "lab_ActiveList")->GetTextA());
        EXPECT_EQ(points[i], PageTest::ControlOrFail<ZoGUILabel>(row, "lab_ActiveNumber")->GetTextA());
    }
    EXPECT_TRUE(AnswerBox(0));
}

TEST_F(GiftBoxTest, APickedBoxRevealsItsRewardAndIsClaimed) {
    ASSERT_TRUE(InLobby());
    AnswerClaimsWith(0);
    ASSERT_TRUE(Press("btn_giftLV2"));
    Frames(3);
    ASSERT_FALSE(PageHarness::Boxes().empty());
    EXPECT_EQ(GiftController::kOpenPanel, PageHarness::Boxes().front().type);
    EXPECT_EQ(22, PageHarness::Boxes().front().kind1);
    // Each style's box, waiting and catching, is drawn at the 40 pixels of its strip.
    for (const char* style : {"1", "2", "3"}) {
        const std::string box = std::string("pic_lihe") + style;
        ZoGUIPanel* panel = Panel(GiftController::kOpenPanel);
        EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIPicture>(panel, box + "_anime_wait"), kIconGiftBoxWaiting));
        EXPECT_TRUE(PageTest::ShowsIcon(FindControl<ZoGUIPicture>(panel, box + "_anime_catch"), kIconGiftBoxCatching));
    }
    ASSERT_TRUE(PickBox(1));
    // The picked box shows the granted reward (5: 200 of kind 1), the others a random one.
    GiftBoxControlInfo& picked = Box()->GetGiftBoxes()[1];
    EXPECT_TRUE(picked.number->mVisible);
    EXPECT_EQ("x200", picked.number->GetTextA());
    EXPECT_EQ(0u, picked.gift->mIndex);
    EXPECT_TRUE(PageTest::ShowsListedIcon(picked.gift, kIconGold)) << "the gold drawn as gold, at its size";
    EXPECT_FALSE(picked.disappearNumber->mVisible);
    // A reward of one thing stands in the middle of its box.
    const ZoRect around = picked.background->GetOwnRealRTAbs();
    EXPECT_NEAR(around.left + around.right, picked.gift->GetOwnRealRTAbs().left + picked.gift->GetOwnRealRTAbs().right,
                2);
    EXPECT_NEAR(around.left + around.right,
                picked.number->GetOwnRealRTAbs().left + picked.number->GetOwnRealRTAbs().right, 2);
    for (int other : {0, 2}) {
        GiftBoxControlInfo& box = Box()->GetGiftBoxes()[size_t(other)];
        EXPECT_TRUE(box.disappearNumber->mVisible) << other;
        EXPECT_FALSE(box.number->mVisible) << other;
    }
    ASSERT_EQ(1u, Sent(kCmdClaimBox).size());
    EXPECT_EQ(1u, Sent(kCmdClaimBox)[0]->body.CSReceiveActiveBoxReq.boxId);
    EXPECT_EQ(0, picked.opened);
}

// The sample server's own claim: the picked box reveals the reward it chose (5: 200 of kind 1, gold)
// and the claim pays it to the ledger, which the currency bar then shows. A kind is drawn alike in the
// picked box and in the others: each pair of a reward picture's frames is one frame.
TEST_F(GiftBoxTest, TheClaimedRewardIsWhatThePickedBoxShowsAndTheServerPaysIt) {
    ASSERT_TRUE(InLobby());
    const std::uint32_t gold = FakeReplies::LedgerOf(Server())->gold;
    ASSERT_TRUE(Press("btn_giftLV2"));
    Frames(3);
    ASSERT_TRUE(PickBox(1));
    GiftBoxControlInfo& picked = Box()->GetGiftBoxes()[1];
    EXPECT_EQ("x200", picked.number->GetTextA());
    const std::vector<ZoGUIPictureCondition::RenderData>& frames = picked.gift->mRenderDataList;
    ASSERT_EQ(20u, frames.size());
    for (std::size_t i = 0; i < frames.size(); i += 2) EXPECT_EQ(frames[i].mFrame, frames[i + 1].mFrame) << i;
    ASSERT_TRUE(Settle());
    EXPECT_EQ(gold + 200, FakeReplies::LedgerOf(Server())->gold);
    EXPECT_EQ(gold + 200, SignedInPlayer()->GetGold()) << "the bar shows what the server paid";
}

TEST_F(GiftBoxTest, TheClaimMovesTheConfirmButtonOn) {
    const struct {
        std::int32_t readyAfter;
        const char* tag;
        std::int32_t text;
    } cases[] = {{1, "1", 530227}, {0, "2", 100021}};
    ASSERT_TRUE(InLobby());
    AnswerClaimsWith(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readyAfter);
        Activity()->mReadyBoxes = 1;
        Lobby()->mGifts[0]->RefreshGiftBox();
        Frames(2);
        ASSERT_TRUE(Press("btn_giftLV2"));
        Frames(3);
        // What the server's state push would leave before the claim's answer (event 482) comes.
        Activity()->mReadyBoxes = c.readyAfter;
        ASSERT_TRUE(PickBox(0));
        auto* confirm = FindControl<ZoGUIButton>(Panel(GiftController::kOpenPanel), "btn_ConfirmCon");
        ASSERT_NE(nullptr, confirm);
        EXPECT_EQ(c.tag, confirm->mUserText);
        EXPECT_TRUE(confirm->mVisible);
        EXPECT_EQ(Text(c.text), confirm->GetTextA());
        const std::size_t sent = Sent(kCmdClaimBox).size();
        PageTest::Tap(confirm);
        Frames(10);
        if (c.readyAfter == 1) {
            // Another box: panel 16 again, ready to pick.
            ASSERT_FALSE(PageHarness::Boxes().empty());
            EXPECT_EQ(GiftController::kOpenPanel, PageHarness::Boxes().front().type);
            PopupGUI::self->Exit();
            Frames(10);
        } else {
            EXPECT_TRUE(PageHarness::Boxes().empty()) << "done closes the box";
        }
        EXPECT_EQ(sent, Sent(kCmdClaimBox).size());
    }
    // The class operations' table.
    EXPECT_EQ(22, GiftController::UpdateGiftBoxButtonState(0));
    EXPECT_EQ(0, GiftController::UpdateGiftBoxButtonState(3));
    EXPECT_EQ(0, GiftController::UpdateGiftBoxButtonState(-1));
}

TEST_F(GiftBoxTest, ARefusedClaimClosesTheBoxWithItsMessage) {
    const struct {
        std::int32_t result;
        std::int32_t text;
    } cases[] = {{-105, 530228}, {-3, 530229}};
    ASSERT_TRUE(InLobby());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        AnswerClaimsWith(c.result);
        ASSERT_TRUE(Press("btn_giftLV2"));
        Frames(3);
        ASSERT_TRUE(PickBox(2));
        Frames(3);
        ASSERT_FALSE(PageHarness::Boxes().empty());
        EXPECT_EQ(0u, PageHarness::Boxes().front().type);
        ASSERT_FALSE(PageHarness::Boxes().front().texts.empty());
        EXPECT_EQ(Text(c.text), PageHarness::Boxes().front().texts[0]);
        EXPECT_TRUE(AnswerBox(0));
        ASSERT_TRUE(Settle());
    }
}

TEST_F(GiftBoxTest, ARewardWithNoPartsIsStillClaimed) {
    ASSERT_TRUE(InLobby());
    AnswerClaimsWith(0);
    Activity()->mGrantedReward = 77;  // not in the reward table
    ASSERT_TRUE(Press("btn_giftLV2"));
    Frames(3);
    ASSERT_TRUE(PickBox(1));
    EXPECT_FALSE(Box()->GetGiftBoxes()[1].number->mVisible) << "nothing to show";
    EXPECT_EQ(1u, Sent(kCmdClaimBox).size()) << "the box is claimed all the same";
    auto* confirm = FindControl<ZoGUIButton>(Panel(GiftController::kOpenPanel), "btn_ConfirmCon");
    ASSERT_NE(nullptr, confirm);
    EXPECT_TRUE(confirm->mVisible) << "the player can go on";
}

// A box whose reward gives two things (6: five diamonds and a tool) shows both side by side, each
// picture over its own count inside the box.
TEST_F(GiftBoxTest, ATwoPartRewardShowsItsPartsSideBySide) {
    ASSERT_TRUE(InLobby());
    AnswerClaimsWith(0);
    Activity()->mGrantedReward = 6;
    ASSERT_TRUE(Press("btn_giftLV2"));
    Frames(3);
    ASSERT_TRUE(PickBox(1));
    GiftBoxControlInfo& picked = Box()->GetGiftBoxes()[1];
    ASSERT_TRUE(picked.number->mVisible);
    ASSERT_TRUE(picked.otherNumber->mVisible);
    EXPECT_EQ("x5", picked.number->GetTextA());
    EXPECT_EQ("x1", picked.otherNumber->GetTextA());
    // Each part drawn as what it is: the diamonds, and item 2 as the level's tool of that place.
    EXPECT_TRUE(PageTest::ShowsListedIcon(picked.gift, kIconRewardDiamonds));
    EXPECT_TRUE(PageTest::ShowsListedIcon(picked.otherGift, kIconToolSpecialPiece));
    // Every kind's picture, the picked box's and the others' alike: gold, diamonds, the items 0 to 4 as the
    // level's tools of those places, tickets, shop score and hearts.
    const IconId kKinds[] = {
        kIconGold,          kIconRewardDiamonds, kIconToolHammer,   kIconToolSwap,         kIconToolSpecialPiece,
        kIconToolRearrange, kIconToolRollback,   kIconRewardTicket, kIconRewardShopPoints, kIconRewardHeart};
    ZoGUIPictureCondition* other = Box()->GetGiftBoxes()[0].otherGift;
    const unsigned long shown = other->mIndex;
    for (unsigned long k = 0; k < 20; ++k) {
        other->SetIndex(k);
        EXPECT_TRUE(PageTest::ShowsListedIcon(other, kKinds[k / 2])) << k;
    }
    other->SetIndex(shown);
    ASSERT_TRUE(picked.gift->mVisible);
    ASSERT_TRUE(picked.otherGift->mVisible);
    const ZoRect box = picked.background->GetOwnRealRTAbs();
    const ZoRect firstCount = picked.number->GetOwnRealRTAbs();
    const ZoRect secondCount = picked.otherNumber->GetOwnRealRTAbs();
    const ZoRect firstPicture = picked.gift->GetOwnRealRTAbs();
    const ZoRect secondPicture = picked.otherGift->GetOwnRealRTAbs();
    EXPECT_LE(firstCount.right, secondCount.left) << "the counts side by side";
    EXPECT_LE(firstPicture.right, secondPicture.left) << "the pictures side by side";
    for (const ZoRect& part : {firstCount, secondCount, firstPicture, secondPicture}) {
        EXPECT_GE(part.left, box.left);
        EXPECT_LE(part.right, box.right);
    }
    // Each count stands under its own picture.
    EXPECT_NEAR(firstPicture.left + firstPicture.right, firstCount.left + firstCount.right, 2);
    EXPECT_NEAR(secondPicture.left + secondPicture.right, secondCount.left + secondCount.right, 2);
}

TEST(GiftBoxRewards, PartsAndTheirPictures) {
    LocalActiveBoxReward reward;
    reward.value1 = 5;
    reward.extra[1] = 3;
    reward.extra[2] = 2;
    reward.extra[3] = 1;
    reward.value7 = 4;
    reward.value8 = 1;
    std::vector<int> kinds{9};
    std::vector<int> ids;
    std::vector<int> counts;
    EXPECT_TRUE(reward.GetRewardDataList(kinds, ids, counts));
    EXPECT_EQ((std::vector<int>{0, 3, 4, 5}), kinds);
    EXPECT_EQ((std::vector<int>{0, 0, 2, 0}), ids);
    EXPECT_EQ((std::vector<int>{5, 3, 1, 4}), counts);
    EXPECT_TRUE(LocalActiveBoxReward::NullInfo.GetRewardDataList(kinds, ids, counts));
    EXPECT_TRUE(kinds.empty());
    const struct {
        int kind;
        int id;
        int picked;
        int other;
    } pictures[] = {{0, 0, 2, 3},   {1, 0, 0, 1},   {2, 0, 18, 19}, {3, 0, 16, 17}, {4, 0, 4, 5},
                    {4, 4, 12, 13}, {4, 5, 99, 99}, {5, 0, 14, 15}, {6, 0, 99, 99}};
    for (const auto& p : pictures) {
        EXPECT_EQ(p.picked, GiftController::RewardPictureIndex(p.kind, p.id, true, 99)) << p.kind << "/" << p.id;
        EXPECT_EQ(p.other, GiftController::RewardPictureIndex(p.kind, p.id, false, 99)) << p.kind << "/" << p.id;
    }
}

TEST_F(GiftBoxTest, TheCompactFormTakesItsOneButtonForAll) {
    ASSERT_TRUE(InLobby());
    // The item-selection page's form: one button for all six and the ready count.
    ZoGUIPanel* panel = FindControl<ZoGUIPanel>(Lobby(), "pan_gift");
    ASSERT_NE(nullptr, panel);
    auto* button = static_cast<ZoGUIButton*>(ZoGUIControl::NewControl("ZoGUIButton"));
    auto* count = static_cast<ZoGUILabel*>(ZoGUIControl::NewControl("ZoGUILabel"));
    ASSERT_NE(nullptr, button);
    ASSERT_NE(nullptr, count);
    button->mName = "btn_frombox";
    count->mName = "lab_ItemNum";
    panel->AddChild(button);
    panel->AddChild(count);
    GiftController compact(panel, 1);
    for (ZoGUIButton* each : compact.mButtons) EXPECT_EQ(button, each);
    EXPECT_TRUE(compact.CheckGiftBoxClicked(button));
    EXPECT_EQ(count, compact.mTips);
    EXPECT_EQ(nullptr, compact.mPoints);
    EXPECT_EQ(nullptr, compact.mProgress);
    compact.RefreshGiftBox();
    EXPECT_EQ("1", count->GetTextA());
    EXPECT_TRUE(button->mVisible) << "the one button stays shown";
    // Any other mode binds nothing.
    GiftController none(panel, 7);
    EXPECT_EQ(nullptr, none.mButtons[0]);
    EXPECT_EQ(nullptr, none.mTips);
    EXPECT_FALSE(none.CheckGiftBoxClicked(nullptr));
}

}  // namespace
