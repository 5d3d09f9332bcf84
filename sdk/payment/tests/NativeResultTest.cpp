/*
 * Checks the native result page: which gifts it lists after a purchase, how it words them, and
 * what its two buttons report. Helpers build goods with a first-purchase tier and a product with
 * its own extras, and the view merges both into one list of labels. Tests read that list back in
 * order through Shown. The last test goes through the controller, which rebuilds its view on
 * reload.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameProductModel.h"
#include "PayMallCommands.h"
#include "ScreenFixture.h"
#include "UIDotBorderedAttributeLabel.h"
#include "UIResultViewController.h"

using namespace Corvane::Tally::IAP;

namespace {

const std::string kResultTimes = "\xC3\x97";

class NativeResultTest : public ScreenFixture {};

// The number is kept as text, yet the view adds up the numbers of gifts that share a name.
std::shared_ptr<MpGoodsInfo> Gift(const std::string& name, const std::string& number) {
    auto gift = std::make_shared<MpGoodsInfo>();
    gift->Name = name;
    gift->GoodsNumber = number;
    return gift;
}

// Diamonds with a first-purchase tier from 30: a fixed bonus of 10 and the given gifts.
std::shared_ptr<PayGoodsResovle> Goods(std::vector<std::shared_ptr<MpGoodsInfo>> tierGifts) {
    auto goods = std::make_shared<PayGoodsResovle>();
    goods->Products = GameProductsModel::gameProductsModel(std::string("钻石"), std::string());
    goods->Products->firstChargeInfo = std::make_shared<Utpmpinfo>();
    goods->Products->firstChargeInfo->Number = "30";
    // Type "2" makes the bonus the fixed SendNumber, so it stays 10 however many coins above the
    // threshold are bought.
    goods->Products->firstChargeInfo->SendType = "2";
    goods->Products->firstChargeInfo->SendNumber = "10";
    goods->Products->firstChargeInfo->GoodsList = std::move(tierGifts);
    return goods;
}

std::shared_ptr<GameProductModel> Product(const std::string& coins, const std::string& extra) {
    return GameProductModel::gameProductModel(std::string("钻石"), std::string("p1"), std::string("600"), coins, extra,
                                              std::string());
}

// Gift labels carry consecutive tags, so walking them by index gives the display order. A missing
// label becomes "?" and fails the comparison instead of crashing. The const_cast is there for the
// tag lookup alone, and nothing is changed.
std::vector<std::string> Shown(const UIResultView& view) {
    std::vector<std::string> texts;
    for (uint32_t i = 0; i < view.propCnt(); ++i) {
        auto* label = static_cast<UIDotBorderedAttributeLabel*>(
            const_cast<UIResultView&>(view).viewWithTag(UIResultView::kTagFirstGift + int32_t(i)));
        texts.push_back(label ? label->text() : "?");
    }
    return texts;
}

}  // namespace

TEST_F(NativeResultTest, BonusCurrencyComesFirstAndSharedGiftsAreSummedOnce) {
    auto product = Product("60", "50");
    product->gamePropertiesPresented = {Gift("金币", "100"), Gift("体力", "1")};
    UIResultView view(ui::Rect{0, 0, 300, 460}, Goods({Gift("体力", "2"), Gift("宝箱", "1")}), product, 1);
    // Buying 60 coins passes the threshold of 30, so the currency entry is the product's 50 plus
    // the tier's 10. The shared gift adds up to 2 + 1 = 3 and keeps its place among the tier's
    // gifts, which come before those only the product has.
    EXPECT_EQ((std::vector<std::string>{"钻石" + kResultTimes + "60", "体力" + kResultTimes + "3",
                                        "宝箱" + kResultTimes + "1", "金币" + kResultTimes + "100"}),
              Shown(view));
    ASSERT_NE(nullptr, view.sendCoin());
    EXPECT_NE(nullptr, view.viewWithTag(UIResultView::kTagGiftHeading));
    EXPECT_NE(nullptr, view.viewWithTag(UIResultView::kTagLeftRule));
}

TEST_F(NativeResultTest, BelowTheThresholdWithoutExtrasThereIsNoCurrencyEntryNorHeading) {
    // With 6 coins the tier does not apply, so its gift is dropped along with its bonus, and the
    // product's own extra is "0". With an empty list the heading and its rules are left out too.
    UIResultView view(ui::Rect{0, 0, 300, 460}, Goods({Gift("体力", "2")}), Product("6", "0"), 1);
    EXPECT_EQ(nullptr, view.sendCoin());
    EXPECT_EQ(0u, view.propCnt());
    EXPECT_EQ(nullptr, view.viewWithTag(UIResultView::kTagGiftHeading));
    EXPECT_EQ(nullptr, view.viewWithTag(UIResultView::kTagRightRule));
    // The buttons sit at the bottom: H - R - 80 - 10 with R = 10 at the 320 x 480 design.
    EXPECT_EQ(460.0f - 10 - 80 - 10, view.viewWithTag(UIResultView::kTagReturn)->frame().y);
}

TEST_F(NativeResultTest, AtMostTwentyGiftsAndNamesShortenedOnlyInNarrowBoxes) {
    auto product = Product("6", "");
    for (int i = 0; i < 25; ++i) product->gamePropertiesPresented.push_back(Gift("g" + std::to_string(i), "1"));
    UIResultView many(ui::Rect{0, 0, 300, 460}, Goods({}), product, 1);
    EXPECT_EQ(20u, many.propCnt());
    // Gift tags start at 100, so 119 is the twentieth label and 120 would be the twenty-first.
    EXPECT_NE(nullptr, many.viewWithTag(119));
    EXPECT_EQ(nullptr, many.viewWithTag(120));

    auto named = Product("6", "");
    // The name has five characters. The 300-wide box cuts it to three plus dots, while the
    // 460-wide one shows it whole.
    named->gamePropertiesPresented = {Gift("五个字礼物", "2")};
    UIResultView portrait(ui::Rect{0, 0, 300, 460}, Goods({}), named, 1);
    UIResultView landscape(ui::Rect{0, 0, 460, 300}, Goods({}), named, 3);
    EXPECT_EQ((std::vector<std::string>{"五个字..." + kResultTimes + "2"}), Shown(portrait));
    EXPECT_EQ((std::vector<std::string>{"五个字礼物" + kResultTimes + "2"}), Shown(landscape));
}

TEST_F(NativeResultTest, ButtonsReachTheContainerAndReloadRebuildsForTheNextPurchase) {
    struct Container : UIResultViewControllerDelegate {
        void onReturnToGame() override { heard.push_back("return"); }
        void onContinueToBuy() override { heard.push_back("again"); }
        std::vector<std::string> heard;
    } container;
    auto result = UIResultViewController::resultViewControllerWithGoodsResolve(Goods({}), Product("6", ""), 1);
    result->delegate = &container;
    // The view is requested first, so that resultView has something to return.
    result->view();
    UIResultView* view = result->resultView();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(1, view->tag);
    static_cast<ui::Button*>(view->viewWithTag(UIResultView::kTagReturn))->sendActions(ui::kTouchUpInside);
    static_cast<ui::Button*>(view->viewWithTag(UIResultView::kTagBuyAgain))->sendActions(ui::kTouchUpInside);
    EXPECT_EQ((std::vector<std::string>{"return", "again"}), container.heard);
    // The new product takes effect with the reload. Its 60 coins earn the tier's 10, plus its own
    // 5, which makes 15. The result view is fetched again here, because the earlier pointer
    // belongs to the view from before the rebuild.
    result->setProduct(Product("60", "5"));
    result->reload();
    EXPECT_EQ((std::vector<std::string>{"钻石" + kResultTimes + "15"}), Shown(*result->resultView()));
}
