// The score shop's score packages opened from the lobby on the fake server's sample player, driven
// through the page harness: the packages and the icons' durations, the choice of the current name
// icon among the valid ones, the purchase (1223) and the set-current request (705, keyword 31).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "ControlLookup.h"
#include "LotteryPageSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "SignedInPlayer.h"
#include "TextId.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using LotteryPage::LotteryPageFixture;

// Three days, 3 * 86400 seconds, which the days label shows as "3".
constexpr std::uint64_t kPackageIconThreeDays = 259200;

// Adds the way to the score packages and two readers to the lottery page fixture. Sample values
// are set before OpenPackages, since the shop shows the sample player as it finds him on opening.
class ScoreShopPackagesTest : public LotteryPageFixture {
protected:
    ::testing::AssertionResult OpenPackages() {
        // The first step that fails ends the opening and its result is handed back, so a test's
        // ASSERT_TRUE reports the step and not some later symptom.
        if (auto r = OpenShop(); !r) return r;
        if (auto r = Press("btn_buyscore"); !r) return r;
        return Settle();
    }
    // The name-icon requests sent so far, as the icons they make current.
    std::vector<std::uint32_t> IconRequests() const {
        std::vector<std::uint32_t> icons;
        // The set-attribute command serves more than one keyword, so the requests are filtered by
        // keyword 31 before the icon is read from the value. The icons keep the order of sending
        // and repeats stay in, which lets a test check count and order with one comparison.
        for (const auto& request : Sent(kCmdSetAttr)) {
            if (request->body.CSSetAttrByKeywordReq.attr.keyword == 31)
                icons.push_back(request->body.CSSetAttrByKeywordReq.attr.value.nameicondata.currentIconId);
        }
        return icons;
    }
    // Icons count from 1 and the pictures from 0: icon 2 reads element 1. The icon must be 1 or
    // more, as nothing checks the range here.
    static bool Marked(int icon) { return ShopShown(Mall()).pic_SelectScore[icon - 1]->mVisible; }
};

TEST_F(ScoreShopPackagesTest, ThePanelShowsBothPackagesAndTheIconsDaysOverAHiddenBar) {
    Sample().nameIconCurrent = 1;
    Sample().nameIcons = {{1, kPackageIconThreeDays}, {2, kPackageIconThreeDays}};
    ASSERT_TRUE(OpenPackages());
    ShoppingMallUIImpl* mall = Mall();
    EXPECT_TRUE(ShopShown(mall).pan_BuyScore->mVisible);
    EXPECT_EQ("3", Label("lab_On1")) << "259200 seconds";
    EXPECT_EQ("1", Label("lab_On2")) << "172799 seconds";
    // Package 1 gives 120 score for 10 diamonds, package 2 gives 400 for 30. The Lab_Score labels
    // hold the diamond price, the Lab_songjifen labels the score.
    EXPECT_EQ("120", Label("Lab_songjifen1"));
    EXPECT_EQ("10", Label("Lab_Score1"));
    EXPECT_EQ("400", Label("Lab_songjifen2"));
    EXPECT_EQ("30", Label("Lab_Score2"));
    // The name icons frame the player's own name, not a placeholder.
    const std::string name = SignedInPlayer()->GetMyRankInfo().name;
    // Checked before the two comparisons: with an empty name, two blank labels would pass them.
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name, Label("lab_IconName1"));
    EXPECT_EQ(name, Label("lab_IconName2"));
    EXPECT_EQ(1, mall->mSelectedIcon);
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2));
    EXPECT_TRUE(ShopShown(mall).lab_Actiontips[0]->mVisible);
    // The harness may have no currency bar to give, so its state is checked when there is one.
    if (ZoGUIControl* bar = CurrencyBar()) {
        EXPECT_FALSE(bar->mVisible);
    }
    EXPECT_TRUE(Snapshot("score-shop-packages"));
}

TEST_F(ScoreShopPackagesTest, OnlyAValidIconIsSelectedAndConfirmSetsItOnce) {
    Sample().nameIconCurrent = 1;
    // Icon 1 outlasts the test, while icon 2 gets a single second, which the 3000 milliseconds
    // below use up with the page open.
    Sample().nameIcons = {{1, kPackageIconThreeDays}, {2, 1}};
    ASSERT_TRUE(OpenPackages());
    ShoppingMallUIImpl* mall = Mall();
    Advance(3000);  // icon 2 has expired
    ASSERT_TRUE(Press("pic_SelectTouch2"));
    ASSERT_TRUE(Press("pic_SelectTouch1"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(1, mall->mSelectedIcon);
    EXPECT_TRUE(Marked(1));
    EXPECT_FALSE(Marked(2));
    Frames(1);
    EXPECT_TRUE(Snapshot("score-shop-packages-expired-icon"));
    ASSERT_TRUE(Press("btn_Confirm"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(ShopShown(mall).pan_BuyScore->mVisible);
    // Confirming closes the panel in any case, but a selection equal to the current icon sends no
    // request.
    EXPECT_TRUE(IconRequests().empty()) << "icon 1 is current already";
    if (ZoGUIControl* bar = CurrencyBar()) {
        EXPECT_TRUE(bar->mVisible);
    }
}

TEST_F(ScoreShopPackagesTest, SelectingTheOtherValidIconAndConfirmingMakesItCurrent) {
    Sample().nameIconCurrent = 1;
    Sample().nameIcons = {{1, kPackageIconThreeDays}, {2, kPackageIconThreeDays}};
    ASSERT_TRUE(OpenPackages());
    ShoppingMallUIImpl* mall = Mall();
    ASSERT_TRUE(Press("pic_SelectTouch2"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(2, mall->mSelectedIcon);
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(1));
    EXPECT_TRUE(ShopShown(mall).lab_Actiontips[1]->mVisible);
    Frames(1);
    EXPECT_TRUE(Snapshot("score-shop-packages-second-icon"));
    ASSERT_TRUE(Press("btn_Confirm"));
    ASSERT_TRUE(Settle());
    Frames(3);
    // Compared as a whole list: one request, for icon 2. A repeated request would make it {2, 2}
    // and fail.
    EXPECT_EQ(std::vector<std::uint32_t>{2}, IconRequests());
    EXPECT_EQ(2u, VeyGame::SignedInPlayer()->GetNameIconData().currentIconId) << "the server recorded it";

    // Open again and confirm: icon 2 is current now.
    ASSERT_TRUE(Press("btn_buyscore"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Press("btn_Confirm"));
    ASSERT_TRUE(Settle());
    Frames(3);
    // The list covers everything sent since the start, so the same single entry means that the
    // second confirm sent nothing.
    EXPECT_EQ(std::vector<std::uint32_t>{2}, IconRequests());
}

TEST_F(ScoreShopPackagesTest, APurchaseSetsItsIconEvenWhenCurrentAndThanksThePlayer) {
    // Enough for both purchases, 10 + 30 = 40 diamonds.
    Sample().diamonds = 100;
    Sample().nameIconCurrent = 1;
    Sample().nameIcons = {{1, kPackageIconThreeDays}, {2, kPackageIconThreeDays}};
    ASSERT_TRUE(OpenPackages());
    ASSERT_TRUE(Press("btn_buy1"));
    Frames(4);
    const auto bought = Sent(kCmdScorePackage);
    ASSERT_EQ(1u, bought.size());
    EXPECT_EQ(1u, bought[0]->body.CSStoreDiamondBuyReq.goodsId);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Text(kTextPurchaseComplete), Boxes()[0].texts.at(0));
    // A purchase differs from the confirm button here: it sends the icon of its package without
    // comparing it with the current one.
    EXPECT_EQ(std::vector<std::uint32_t>{1}, IconRequests()) << "sent although icon 1 is current";
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("score-shop-package-bought"));
    ASSERT_TRUE(AnswerBox(0));

    // Package 2 grants icon 2, which becomes the selected one.
    ASSERT_TRUE(Press("btn_buy2"));
    Frames(4);
    // The 1 is still the first purchase's request; the second one adds the 2.
    EXPECT_EQ((std::vector<std::uint32_t>{1, 2}), IconRequests());
    EXPECT_EQ(2, Mall()->mSelectedIcon);
    EXPECT_TRUE(Marked(2));
    EXPECT_FALSE(Marked(1));
}

TEST_F(ScoreShopPackagesTest, ARefusedPurchaseShowsItsMessageAndTooFewDiamondsOpenTheDiamondPage) {
    // 20 diamonds cover package 1 at 10 but not package 2 at 30, so one balance serves the
    // server's refusal and the shop's own check.
    Sample().diamonds = 20;
    Sample().scorePackageResult = -3;
    ASSERT_TRUE(OpenPackages());
    ASSERT_TRUE(Press("btn_buy1"));
    Frames(4);
    ASSERT_EQ(1u, Sent(kCmdScorePackage).size());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(Text(kTextBuyFailed), Boxes()[0].texts.at(0));
    // The icon request follows an accepted purchase, so a refusal leaves the icon alone.
    EXPECT_TRUE(IconRequests().empty());
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("score-shop-package-refused"));
    ASSERT_TRUE(AnswerBox(0));

    // Package 2 costs 30 diamonds: no request, the buy shop's diamond page instead.
    ASSERT_TRUE(Press("btn_buy2"));
    ASSERT_TRUE(Settle());
    // Still the one request from package 1: the shop turned the second purchase away before
    // sending.
    EXPECT_EQ(1u, Sent(kCmdScorePackage).size());
    auto* shop = ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, false));
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage);
    EXPECT_FALSE(ShopShown(Mall()).pan_BuyScore_btn_Confirm->mEnable)
        << "the confirm button waits for the next opening";
}

TEST_F(ScoreShopPackagesTest, APackageTheShopDoesNotHoldIsNotBought) {
    Sample().diamonds = 100;
    // Package 1 alone: 10 diamonds for 120 score, with icon 1.
    Sample().scorePackages = {{1, 10, 120, 1}};
    ASSERT_TRUE(InLobby());
    ASSERT_NE(nullptr, Mall());
    // Read in the lobby, before the shop has opened and could write to the label, to have the
    // layout's own text for comparison.
    const std::string price = PageTest::ControlOrFail<ZoGUILabel>(Mall(), "Lab_Score1")->GetTextA();
    ASSERT_TRUE(OpenFromLobby());
    ASSERT_TRUE(Press("btn_buyscore"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(price, Label("Lab_Score1")) << "with one package both keep their layout texts";
    // Without this the comparison above would prove nothing: a layout text of "10" would look the
    // same as package 1's price filled in.
    EXPECT_NE("10", price);
    EXPECT_TRUE(Snapshot("score-shop-packages-one-held"));
    ASSERT_TRUE(Press("btn_buy2"));
    Frames(4);
    // 100 diamonds would pay for package 2, so it is the lack of the package that stops the
    // request, and no box reports it.
    EXPECT_TRUE(Sent(kCmdScorePackage).empty());
    EXPECT_TRUE(Boxes().empty());
    ASSERT_TRUE(Press("btn_buy1"));
    Frames(4);
    // Package 1 can still be bought although its labels were left unfilled.
    EXPECT_EQ(1u, Sent(kCmdScorePackage).size());
}

}  // namespace
