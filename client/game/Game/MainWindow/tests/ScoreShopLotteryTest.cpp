// The score shop's lottery opened from the lobby on the fake server's sample player, driven through
// the page harness: the draw prices, the local score check, one request per click, the one-draw and
// ten-draw reveals on the frame clock, and the refusals.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuyShopImpl.h"
#include "ControlLookup.h"
#include "IconPicture.h"
#include "LotteryPageSupport.h"
#include "PageTouch.h"
#include "PanelCenter.h"
#include "ReplySets.h"
#include "ShoppingMallSystem.h"
#include "ZoGUIButton.h"
#include "ZoGUILabel.h"
#include "ZoGUIPanel.h"
#include "ZoGUIPicture.h"

namespace {

using namespace VeyGame;
using LotteryPage::LotteryPageFixture;

// A draw is followed here from the button to the last revealed prize. The sample or a pushed list
// sets the prices, the page checks the score itself before it sends a request, and the fake
// server's answer starts either the single reveal or the timed reveal of up to ten entries. Tests
// move the frame clock in small steps and read the page through bound controls, which keep showing
// the live state. Requests, events and message boxes add up over a test, so a check either clears
// them first or compares with an earlier count.
constexpr std::int32_t kLotteryOneDrawEvent = 758;
constexpr std::int32_t kLotteryTenDrawEvent = 759;

class ScoreShopLotteryTest : public LotteryPageFixture {
protected:
    // The draws answered with this result and, when 0, these prizes.
    void ServeDraw(std::int32_t result, std::vector<std::uint32_t> prizes) {
        // The answer is built when a request arrives, after this method has returned, so the
        // result and the prizes are captured by value. The count sent is that of the prizes, which
        // makes it 0 for a refusal with an empty list.
        Server().SetReply(kCmdLottery, [result, prizes](const PkgCS::CSPKG& request) {
            return std::vector<FakeGameServer::Step>{
                {FakePackages::Package(1226, request.head.sequence, request.head.openId, [&](PkgCS::CSPKGBody& body) {
                    body.CSStoreLotteryRes.result = result;
                    body.CSStoreLotteryRes.prizeCount = static_cast<std::int32_t>(prizes.size());
                    for (std::size_t i = 0; i < prizes.size(); ++i) body.CSStoreLotteryRes.prizeValues1[i] = prizes[i];
                })}};
        });
    }
    // The lottery costs pushed again (the shop keeps the last list).
    void PushCosts(const std::vector<SampleLotteryCost>& costs) {
        // Each entry travels as price, discount in percent and kind of draw, 1 or 10. A push
        // replaces the whole list, so a test has to send both kinds if it wants to keep both.
        Server().Send(FakeReplies::Push(1255, [&](PkgCS::CSPKGBody& body) {
            body.CSStoreLotteryCostConfigNtf.costCount = static_cast<std::uint16_t>(costs.size());
            for (std::size_t i = 0; i < costs.size(); ++i) {
                body.CSStoreLotteryCostConfigNtf.costs[i].value1 = costs[i].price;
                body.CSStoreLotteryCostConfigNtf.costs[i].value2 = costs[i].discount;
                body.CSStoreLotteryCostConfigNtf.costs[i].value3 = costs[i].kind;
            }
        }));
        // Lets the push reach the shop before the caller presses a button.
        Frames(2);
    }
    // Presses a draw button and lets the answer arrive; the reveal has not advanced beyond the
    // answer's frame.
    ::testing::AssertionResult Draw(const char* button) {
        if (auto r = Press(button); !r) return r;
        // Steps of 1 ms keep the reveal's clock near 0: ten of them add 10 ms at most, well short
        // of the 100 ms at which the second entry is due. The loop also ends without an answer and
        // still reports success, so the caller checks which reveal is up.
        for (int i = 0; i < 10 && !Mall()->mChou10Playing && !ShopShown(Mall()).pan_once->mVisible; ++i) Advance(1);
        return ::testing::AssertionSuccess();
    }
    static std::string Text(const ZoGUILabel* label) { return label != nullptr ? label->GetTextA() : std::string(); }
    // How many entries of the ten-draw panel show.
    static int ShownEntries() {
        // Counts the entries' own visible flags, whatever the panel around them does. That is how
        // a closed panel can be checked for entries left over from the last draw.
        int shown = 0;
        for (const ZoGUIPanel* entry : ShopShown(Mall()).pan_10pet_pan_product) shown += entry->mVisible ? 1 : 0;
        return shown;
    }
    std::size_t Draws() const { return Sent(kCmdLottery).size(); }
    // Frames until the last revealed entry's animation has ended and "btn_OK" shows (at most 60):
    // the reveals are fire animations, which Settle does not wait for.
    void UntilRevealed() {
        // The limit keeps a reveal that never ends from hanging the run; callers then check the
        // button themselves.
        for (int i = 0; i < 60 && !ShopShown(Mall()).btn_OK->mVisible; ++i) Frames(1);
    }
    // How often a game event was posted since the events were last cleared.
    int Heard(std::int32_t id) const {
        const std::vector<std::int32_t> ids = EventIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

TEST_F(ScoreShopLotteryTest, PricesShowTheRoundedUpCostsOfTheTwoDraws) {
    // 101 at 99 percent is 99.99, shown as 100. 12345 at 100 percent stays whole and gets its
    // thousands separator.
    Sample().lotteryCosts = {{101, 99, 1}, {12345, 100, 10}};
    ASSERT_TRUE(OpenShop());
    EXPECT_EQ("100", Label("lab_onetimesnum")) << "101 at 99 percent rounds up";
    EXPECT_EQ("12,345", Label("lab_tentimesnum"));
    EXPECT_TRUE(Snapshot("score-shop-lottery"));
}

TEST_F(ScoreShopLotteryTest, OneCostKeepsBothLayoutPricesAndADrawWithoutACostSendsNothing) {
    // Only the single draw has a cost here. The ten-draw therefore has no price to check or send,
    // while 250 is covered by the score of 500.
    Sample().lotteryCosts = {{250, 100, 1}};
    Sample().storeScore = 500;
    ASSERT_TRUE(InLobby());
    ASSERT_NE(nullptr, Mall());
    // Both texts are read before the shop opens, so they are what the layout holds and can be
    // compared with the labels afterwards.
    const std::string once = Text(FindControl<ZoGUILabel>(Mall(), "lab_onetimesnum"));
    const std::string ten = Text(FindControl<ZoGUILabel>(Mall(), "lab_tentimesnum"));
    ASSERT_TRUE(OpenFromLobby());
    EXPECT_EQ(once, Label("lab_onetimesnum"));
    EXPECT_EQ(ten, Label("lab_tentimesnum"));
    // Guards the comparison above: were the layout's text 250 itself, a label filled with the cost
    // would look untouched.
    EXPECT_NE("250", once);
    EXPECT_TRUE(Snapshot("score-shop-lottery-one-cost"));
    ASSERT_TRUE(Press("btn_tentimes"));
    Frames(3);
    EXPECT_EQ(0u, Draws());
    ASSERT_TRUE(Press("btn_onetimes"));
    Frames(3);
    EXPECT_EQ(1u, Draws());
}

TEST_F(ScoreShopLotteryTest, TheLocalCheckTruncatesTheCostAndAShortScoreOpensTheMessage) {
    Sample().storeScore = 99;
    ASSERT_TRUE(OpenShop());
    // With every draw refused no reveal opens, so the page is ready for the next row's click.
    ServeDraw(-103, {});
    struct Row {
        std::uint32_t price;
        std::uint32_t discount;
        bool sent;
    };
    // The score is 99. 100 at 99 percent costs exactly 99, and both 101 at 99 percent and 9999 at
    // 1 percent come to 99.99, which is cut to 99, so all three are sent. 100 at 100 percent costs
    // 100 and is stopped by the page. The price label rounds the same 99.99 up to 100.
    const Row rows[] = {{100, 99, true}, {101, 99, true}, {100, 100, false}, {9999, 1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.price << " at " << row.discount);
        PushCosts({{row.price, row.discount, 1}, {900, 90, 10}});
        // Requests and boxes are counted before the click, because earlier rows have already added
        // theirs.
        const std::size_t draws = Draws();
        const std::size_t boxes = Boxes().size();
        ASSERT_TRUE(Press("btn_onetimes"));
        Frames(3);
        EXPECT_EQ(draws + (row.sent ? 1 : 0), Draws());
        if (!row.sent) {
            ASSERT_EQ(boxes + 1, Boxes().size()) << "the not-enough-score message";
            const PageTest::Box box = Boxes().back();
            EXPECT_TRUE(box.kind1 == 27 || box.kind1 == 28) << box.kind1;
            ASSERT_TRUE(Settle());
            EXPECT_TRUE(Snapshot("score-shop-lottery-short"));
        }
        while (!Boxes().empty()) ASSERT_TRUE(AnswerBox(1));
    }
}

TEST_F(ScoreShopLotteryTest, TwoCostsOfOneKindSendOneDrawForOneClick) {
    // Both entries match the clicked button's kind, and the score covers two draws, so a page that
    // sent one request for each matching entry would be caught.
    Sample().lotteryCosts = {{100, 100, 1}, {100, 100, 1}};
    Sample().storeScore = 500;
    ASSERT_TRUE(OpenShop());
    ServeDraw(-103, {});
    ASSERT_TRUE(Press("btn_onetimes"));
    Frames(3);
    ASSERT_EQ(1u, Draws());
    EXPECT_EQ(1u, Sent(kCmdLottery)[0]->body.CSStoreLotteryReq.drawKind);
    EXPECT_TRUE(Snapshot("score-shop-lottery-one-request"));
}

TEST_F(ScoreShopLotteryTest, OneDrawRevealsTheItemLargeAndClosesBackToTheBar) {
    Sample().storeScore = 500;
    Sample().lotteryOnce = {13};
    ASSERT_TRUE(OpenShop());
    ZoGUIControl* bar = CurrencyBar();
    // Drops the events of opening the shop, so that the draw's own event is counted alone.
    ClearEvents();
    ASSERT_TRUE(Draw("btn_onetimes"));
    ShoppingMallUIImpl* mall = Mall();
    // The binder holds pointers to the controls, so one taken now also shows their state after the
    // panel has closed.
    const VeyGame::ScoreShopBinder shown = ShopShown(mall);
    ASSERT_TRUE(shown.pan_once->mVisible);
    EXPECT_EQ(1u, Sent(kCmdLottery)[0]->body.CSStoreLotteryReq.drawKind);
    EXPECT_EQ(1, Heard(kLotteryOneDrawEvent));
    EXPECT_EQ("Color bomb", Text(shown.pan_once_lab_productname));
    EXPECT_TRUE(shown.pan_once_picc_product->mVisible);
    EXPECT_EQ(9u, shown.pan_once_picc_product->mIndex) << "a kind-3 item 2 takes frame 9";
    EXPECT_FLOAT_EQ(2.0f, shown.pan_once_picc_product->mScale.x);
    // The colour bomb at the 160 pixels its doubled picture shows, where the reward sheet drew a wand.
    EXPECT_TRUE(PageTest::ShowsIcon(shown.pan_once_picc_product, VeyGame::kIconShopPrizeColorBomb));
    EXPECT_FALSE(shown.pan_HavePet->mVisible);
    EXPECT_TRUE(shown.lab_AniProductBirShow->mVisible);
    // The bar is checked only if the page has one; it hides during the reveal and has to come back
    // when the reveal closes.
    if (bar != nullptr) {
        EXPECT_FALSE(bar->mVisible) << "the owned page hides the currency bar";
    }
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("score-shop-one-draw"));

    ASSERT_TRUE(Press("btn_SingleBack"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(shown.pan_once->mVisible);
    EXPECT_FALSE(shown.lab_AniProductBirShow->mVisible) << "hidden with its panel";
    if (bar != nullptr) {
        EXPECT_TRUE(bar->mVisible);
    }
}

TEST_F(ScoreShopLotteryTest, OneDrawOfAPetShowsItsStarsAndAttack) {
    Sample().storeScore = 500;
    Sample().lotteryOnce = {11};
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Draw("btn_onetimes"));
    ShoppingMallUIImpl* mall = Mall();
    const VeyGame::ScoreShopBinder shown = ShopShown(mall);
    EXPECT_EQ("Tide Turtle", Text(shown.pan_once_lab_productname));
    EXPECT_TRUE(shown.pan_HavePet->mVisible);
    EXPECT_FALSE(shown.pan_once_picc_product->mVisible);
    EXPECT_TRUE(shown.lab_AniPet->mVisible);
    // The index is the number of stars less one. The large ratings start at frame 5 of the shop's
    // list, so index 2 is listed frame 7.
    EXPECT_EQ(2u, shown.pan_HavePet_picc_Star->mIndex) << "three stars";
    // Drawn at the 120 x 40 the panel shows them: the shop's ratings of that size are its frames 5 to 9.
    EXPECT_TRUE(PageTest::ShowsListedIcon(shown.pan_HavePet_picc_Star, 7));
    EXPECT_EQ("30", Text(shown.pan_HavePet_lab_Attack));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Snapshot("score-shop-one-draw-pet"));
}

TEST_F(ScoreShopLotteryTest, TenDrawsRevealAnEntryEachTenthOfASecondAndCloseAfterTheLast) {
    Sample().storeScore = 5000;
    Sample().lotteryTen = {11, 12, 13, 14, 15, 16, 12, 13, 14, 11};
    ASSERT_TRUE(OpenShop());
    ClearEvents();
    ASSERT_TRUE(Draw("btn_tentimes"));
    ShoppingMallUIImpl* mall = Mall();
    const VeyGame::ScoreShopBinder shown = ShopShown(mall);
    ASSERT_TRUE(mall->mChou10Playing);
    // The request carries the kind of the draw, 10, in one package; the ten prizes come back in
    // one answer.
    EXPECT_EQ(10u, Sent(kCmdLottery)[0]->body.CSStoreLotteryReq.drawKind);
    EXPECT_EQ(1, Heard(kLotteryTenDrawEvent));
    EXPECT_FALSE(shown.btn_OK->mVisible);

    // At 30 frames a second: entry k shows in the first frame by whose end k tenths have passed.
    std::vector<int> counts;
    for (int frame = 0; frame < 40 && mall->mChou10Playing; ++frame) {
        Advance(33);
        // The frame that ends the reveal sets the clock back to 0, so the count can no longer be
        // worked out from it and the check is skipped there.
        if (mall->mChou10Playing) {
            // One entry shows from the start and one more for each full tenth, up to ten: at 0.25
            // s the floor is 2, so three entries show.
            const int expected = std::min(static_cast<int>(std::floor(mall->mChou10Time * 10.0f)), 9) + 1;
            EXPECT_EQ(expected, ShownEntries()) << "after " << mall->mChou10Time << " s";
        }
        counts.push_back(ShownEntries());
    }
    EXPECT_FALSE(mall->mChou10Playing);
    EXPECT_FLOAT_EQ(0.0f, mall->mChou10Time);
    // The tenth entry is due at 0.9 s, and 28 frames of 33 ms make 924 ms. The upper bound below,
    // 33 frames, makes 1089 ms, just past the full second.
    ASSERT_GE(counts.size(), 28u);
    EXPECT_LE(counts[0], 2) << "the first entry at once";
    EXPECT_EQ(10, counts.back());
    EXPECT_LE(counts.size(), 33u) << "the reveal ends once a second has passed";

    // The entries' contents: a pet with its stars, items with their frames.
    EXPECT_EQ(11, mall->mChouGoods[0]);
    EXPECT_EQ("Extra time", Text(shown.pan_10pet_pan_product_lab_productname[1]));
    EXPECT_EQ(2u, shown.pan_10pet_pan_product_picc_product[1]->mIndex);
    EXPECT_EQ(9u, shown.pan_10pet_pan_product_picc_product[2]->mIndex);
    EXPECT_EQ(1u, shown.pan_10pet_pan_product_picc_product[3]->mIndex);
    EXPECT_EQ(0u, shown.pan_10pet_pan_product_picc_product[4]->mIndex);
    EXPECT_EQ(2u, shown.pan_10pet_pan_product_picc_product[5]->mIndex) << "a gift pack in a reveal";
    // Each drawn as what it is at the entries' 80 pixels, where frame 2 of the reward sheet was a heart, and
    // its reveal freezes on the same icon.
    const VeyGame::IconId kPrizes[] = {VeyGame::kIconHelpExtraTime, VeyGame::kIconColorBomb, VeyGame::kIconGold80,
                                       VeyGame::kIconDiamonds80, VeyGame::kIconGift80};
    // The list of icons leaves out the pet at entry 0, hence i - 1.
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_TRUE(PageTest::ShowsIcon(shown.pan_10pet_pan_product_picc_product[i], kPrizes[i - 1])) << i;
    }
    // Three stars again, now on the small ratings, which start at frame 0, so the index and the
    // listed frame are both 2.
    EXPECT_EQ(2u, shown.pan_product_picc_Star[0]->mIndex);
    // Drawn at the entries' 110 x 22: the shop's ratings of that size are its frames 0 to 4.
    EXPECT_TRUE(PageTest::ShowsListedIcon(shown.pan_product_picc_Star[0], 2));

    EXPECT_FALSE(shown.btn_OK->mVisible) << "the last entries still play their reveals";
    UntilRevealed();
    EXPECT_TRUE(shown.btn_OK->mVisible) << "the last entry's reveal has ended";
    // After the reveal the pet's entry shows its still picture and stars in place of the birth
    // animation, while an item's entry keeps its picture and has no stars.
    EXPECT_TRUE(shown.pan_10pet_pan_product_pic_petall[0]->mVisible);
    EXPECT_TRUE(shown.pan_product_picc_Star[0]->mVisible);
    EXPECT_FALSE(shown.lab_anim_PetBirth[0]->mVisible);
    EXPECT_TRUE(shown.pan_10pet_pan_product_picc_product[1]->mVisible);
    EXPECT_FALSE(shown.pan_product_picc_Star[1]->mVisible);
    EXPECT_TRUE(shown.pan_10pet_pan_product_lab_productname[9]->mVisible);
    EXPECT_TRUE(Snapshot("score-shop-ten-draws"));

    ASSERT_TRUE(Press("btn_OK"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(shown.pan_10pet->mVisible);
    // Closing hides the entries themselves and not just the panel, so the next draw starts its
    // count from none.
    EXPECT_EQ(0, ShownEntries()) << "ready for the next draw";
    EXPECT_FALSE(shown.pan_10pet_pan_product_picc_product[1]->mVisible);
}

TEST_F(ScoreShopLotteryTest, ALongFrameRevealsSeveralEntriesAtOnce) {
    Sample().storeScore = 5000;
    Sample().lotteryTen = {12, 13, 14, 15, 12, 13, 14, 15, 12, 13};
    ASSERT_TRUE(OpenShop());
    ASSERT_TRUE(Draw("btn_tentimes"));
    ShoppingMallUIImpl* mall = Mall();
    ASSERT_TRUE(mall->mChou10Playing);
    Advance(33);
    ASSERT_EQ(1, ShownEntries());
    // The game's frame clock caps a frame at 250 ms: a longer one reaches the page by its update.
    const float before = mall->mChou10Time;
    // With about 0.033 s on the clock the sum is 0.383 s: the floor of 3.83 is 3, and one more
    // makes four entries. A reveal that showed one entry per frame would have only two.
    mall->Update(0.35f);
    const int expected = static_cast<int>(std::floor((before + 0.35f) * 10.0f)) + 1;
    EXPECT_EQ(expected, ShownEntries()) << "three tenths and more in one frame";
    EXPECT_GE(ShownEntries(), 4);
    Advance(33);
    // The next ordinary frame goes on from the same clock, so the long one neither lost nor
    // repeated an entry.
    EXPECT_EQ(std::min(static_cast<int>(std::floor(mall->mChou10Time * 10.0f)), 9) + 1, ShownEntries());
    EXPECT_TRUE(Snapshot("score-shop-ten-draws-long-frame"));
}

TEST_F(ScoreShopLotteryTest, FourPrizesRevealFourEntriesAndTheFourthEndLetsThePanelClose) {
    Sample().storeScore = 5000;
    // A full draw goes first and fills all ten entries, so that the four-prize draw after it has
    // old prizes that could show through.
    Sample().lotteryTen = {11, 12, 13, 14, 15, 16, 12, 13, 14, 11};
    ASSERT_TRUE(OpenShop());
    ShoppingMallUIImpl* mall = Mall();
    const VeyGame::ScoreShopBinder shown = ShopShown(mall);
    ASSERT_TRUE(Draw("btn_tentimes"));
    for (int frame = 0; frame < 40 && mall->mChou10Playing; ++frame) Advance(33);
    UntilRevealed();
    ASSERT_TRUE(Press("btn_OK"));
    ASSERT_TRUE(Settle());

    // Result 0 with four prizes, in an order unlike the first draw's, so the names show which draw
    // filled the entries.
    ServeDraw(0, {15, 14, 13, 12});
    ASSERT_TRUE(Draw("btn_tentimes"));
    int frames = 0;
    for (; frames < 40 && mall->mChou10Playing; ++frames) Advance(33);
    EXPECT_FALSE(mall->mChou10Playing);
    // Twelve frames of 33 ms make 396 ms and thirteen make 429 ms, so the four tenths are over by
    // the thirteenth; one frame is left for the start.
    EXPECT_LE(frames, 14) << "the reveal ends after four tenths";
    EXPECT_EQ(4, ShownEntries()) << "earlier prizes are not shown as won";
    EXPECT_EQ(4, mall->Chou10Count());
    // Entry 4 is the first one past the new prizes and still had the earlier draw's fifth prize.
    EXPECT_FALSE(shown.pan_10pet_pan_product[4]->mVisible);
    UntilRevealed();
    EXPECT_TRUE(shown.btn_OK->mVisible) << "the fourth entry's reveal has ended";
    // Prize 15 comes first in this answer, where the earlier draw had the pet.
    EXPECT_EQ("Diamond", Text(shown.pan_10pet_pan_product_lab_productname[0]));
    EXPECT_TRUE(Snapshot("score-shop-ten-draws-four-prizes"));
}

TEST_F(ScoreShopLotteryTest, RefusalsLeadToTheNotEnoughReactionsOrToNothing) {
    Sample().storeScore = 500;
    ASSERT_TRUE(OpenShop());
    ShoppingMallUIImpl* mall = Mall();
    const VeyGame::ScoreShopBinder shown = ShopShown(mall);

    // A refusal by the server reaches the page as -103 and shows nothing.
    ServeDraw(-7, {});
    ASSERT_TRUE(Press("btn_onetimes"));
    Frames(4);
    EXPECT_EQ(1u, Draws());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(shown.pan_once->mVisible);

    // The not-enough codes of a failed draw, as the lobby hands them on.
    Post(746, -100);
    Frames(2);
    ASSERT_EQ(1u, Boxes().size()) << "the not-enough-score message";
    EXPECT_TRUE(Boxes()[0].kind1 == 27 || Boxes()[0].kind1 == 28);
    // The box has to be answered before the next code is posted, since the end of the test expects
    // none open.
    ASSERT_TRUE(AnswerBox(1));

    // -101 takes another way than -100: the buy shop opens at its diamond page, no message box
    // appears, and the score purchase's confirm button is disabled.
    Post(746, -101);
    ASSERT_TRUE(Settle());
    auto* shop = ZoDynamicCast<BuyShopImpl>(PanelCenter::self->GetPanel(PanelType_BuyShop, false));
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(BuyShopImpl::kPageDiamond, shop->mOpenPage) << "short of diamonds";
    EXPECT_FALSE(shown.pan_BuyScore_btn_Confirm->mEnable);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Snapshot("score-shop-lottery-no-diamonds"));
}

}  // namespace
