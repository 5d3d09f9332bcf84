/*
 * Checks the native mall page from the whole controller down to a single product row. Controller
 * tests feed in goods and watch which product index or close event reaches the container delegate.
 * Row tests build an item view directly, set its texts, gifts or touches, and read the labels back
 * by tag. Orientation 1 is portrait and 3 is landscape, and the two lay out badges and gifts
 * differently, so several expectations hold for one of them only.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceSettings.h"
#include "GameCoinPromotionViewController.h"
#include "GameProductModel.h"
#include "MainQueue.h"
#include "PayMallCommands.h"
#include "ScreenFixture.h"
#include "UIAttributedLabel.h"
#include "UIGameCoinPromotionItemView.h"

using namespace Corvane::Tally::IAP;

namespace {

// Parts a gift's name from its number. The row looks for it when it shortens a name.
const std::string kMallTimes = "\xC3\x97";

class NativeMallTest : public ScreenFixture {};

// Products get the ids p0, p1 and so on, each with price 600, 60 coins and a bonus of "0", so no
// row carries a promotion unless a test adds one.
std::shared_ptr<PayGoodsResovle> Goods(const std::string& name, int products) {
    auto goods = std::make_shared<PayGoodsResovle>();
    goods->Products = GameProductsModel::gameProductsModel(name, std::string());
    for (int i = 0; i < products; ++i) {
        const std::string n = std::to_string(i);
        goods->Products->products.push_back(
            GameProductModel::gameProductModel(name, "p" + n, "600", "60", "0", std::string()));
    }
    return goods;
}

// Records the index after the mall has checked it, not the index that was tapped.
struct Container : GameCoinPromotionViewControllerDelegate {
    void onRequstPay(uint32_t index) override { requests.push_back(index); }
    void onGameCoinPromotionViewClosed() override { ++closed; }
    std::vector<uint32_t> requests;
    int closed = 0;
};

struct ListHears : UIGameCoinItemViewDelegate {
    void onItemViewSizeChanged(UIListItemView*) override { ++changed; }
    void onItemViewTapped(UIListItemView*) override { ++tapped; }
    int changed = 0;
    int tapped = 0;
};

// The cast is unchecked, so the tag must belong to a label. An unknown tag would give a null
// pointer that the callers dereference.
ui::Label* LabelOf(ui::View* view, int tag) { return static_cast<ui::Label*>(view->viewWithTag(tag)); }

}  // namespace

TEST_F(NativeMallTest, AChoiceOutsideTheListOrWithoutAProductIdIsNoProduct) {
    auto goods = Goods("钻石", 3);
    goods->Products->products[1]->productId.reset();
    goods->Products->products[2]->productId = std::string();
    Container container;
    auto mall = GameCoinPromotionViewController::gameCoinPromotionControllerWithOrientation(1, nullptr);
    mall->delegate = &container;
    mall->setGoodsResolve(goods);
    // Only index 0 has a usable id. Index 1 has none, 2 has an empty one, 3 is one past the end,
    // and the largest unsigned value stands far outside. Each bad choice is still reported once,
    // as kNoProduct, so the container always hears back.
    for (uint32_t index : {0u, 1u, 2u, 3u, 0xFFFFFFFFu}) mall->onRequestPay(index);
    const uint32_t none = GameCoinPromotionViewController::kNoProduct;
    EXPECT_EQ((std::vector<uint32_t>{0, none, none, none, none}), container.requests);
    mall->promotionView()->header()->onRightBtnTapped();  // the close image
    EXPECT_EQ(1, container.closed);
    EXPECT_EQ(1u << 1, mall->supportedInterfaceOrientations());
}

TEST_F(NativeMallTest, CountBonusAndPriceInTwoFonts) {
    UIGameCoinPromotionItemView item(nullptr, 1);
    struct Case {
        VqText extra;
        std::string shown;
    } bonuses[] = {{std::string("0"), ""}, {std::string(""), ""}, {VqText(), ""}, {std::string("50"), "+50"}};
    for (const Case& c : bonuses) {
        item.setCoinCount(std::string("600"), c.extra);
        EXPECT_EQ("600", LabelOf(&item, UIGameCoinPromotionItemView::kTagCount)->text);
        EXPECT_EQ(c.shown, LabelOf(&item, UIGameCoinPromotionItemView::kTagBonus)->text);
        EXPECT_EQ(!c.shown.empty(), item.hasPromotion());
    }
    // The price is given in hundredths: 600 is shown as 6.00. The sign and "6." form a run at 16
    // points, and the two decimals form a smaller one at 12.
    item.setRealCurrencyPrice(std::string("600"));
    auto* price = static_cast<ui::AttributedLabel*>(item.viewWithTag(UIGameCoinPromotionItemView::kTagPrice));
    EXPECT_EQ(
        "\xEF\xBF\xA5"
        "6.00",
        price->text());
    const auto runs = price->runs();
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ(
        "\xEF\xBF\xA5"
        "6.",
        runs[0].text);
    EXPECT_EQ(16.0f, runs[0].fontSize);
    EXPECT_EQ("00", runs[1].text);
    EXPECT_EQ(12.0f, runs[1].fontSize);
    EXPECT_EQ((ui::Color::Rgba(1, 1, 1, 1)), runs[1].color);
    // An empty price must clear the label, or a reused row would keep showing the former amount.
    item.setRealCurrencyPrice(std::string());
    EXPECT_EQ("", price->text());
}

TEST_F(NativeMallTest, TheBadgeTurnsTheBonusOrange) {
    for (int orientation : {3, 1}) {
        UIGameCoinPromotionItemView item(nullptr, orientation);
        item.setSendExt(std::string("热卖"));
        // Landscape and portrait keep the badge under different tags, so the tag has to follow the
        // orientation.
        ui::View* badge = item.viewWithTag(orientation == 3 ? UIGameCoinPromotionItemView::kTagBadge
                                                            : UIGameCoinPromotionItemView::kTagBadgeBox);
        EXPECT_FALSE(badge->isHidden()) << orientation;
        EXPECT_EQ((ui::Color::Rgba(1, 119 / 255.0f, 0, 1)),
                  LabelOf(&item, UIGameCoinPromotionItemView::kTagBonus)->textColor);
        // Clearing the text has to undo both effects: the badge hides and the bonus returns to
        // black.
        item.setSendExt(std::string());
        EXPECT_TRUE(badge->isHidden());
        EXPECT_EQ((ui::Color::Rgba(0, 0, 0, 1)), LabelOf(&item, UIGameCoinPromotionItemView::kTagBonus)->textColor);
    }
}

TEST_F(NativeMallTest, LandscapeGiftNamesAreShortenedByTheWidthFactorAndFiveShow) {
    // Landscape width factors against 480 points: the screen's width in points picks the lengths.
    struct Case {
        int widthPoints;
        uint32_t toDivide, after;
    } factors[] = {{480, 5, 3}, {540, 7, 5}, {600, 9, 7}, {700, 11, 9}};
    for (const Case& c : factors) {
        // The screen is set in pixels, twice the points at scale 2, and before the row is built.
        // Width 540 gives 540 / 480 = 1.125 and a limit of 7, while 600 gives 1.25 and a limit of
        // 9. In each case the shortened name keeps two characters fewer than the limit.
        DeviceSettings::Get()->setScreen(c.widthPoints * 2, 640, 2.0f);
        UIGameCoinPromotionItemView item(nullptr, 3);
        EXPECT_EQ(c.toDivide, item.propNameLenToDivide()) << c.widthPoints;
        EXPECT_EQ(c.after, item.propNameLenAfterDivide()) << c.widthPoints;
    }
    DeviceSettings::Get()->setScreen(960, 640, 2.0f);
    UIGameCoinPromotionItemView item(nullptr, 3);
    ListHears list;
    item.delegate = &list;
    // At 480 points a name over 5 characters is cut to 3 plus dots. The first has 7 and is cut,
    // while the second has 4 and stays, although it takes 12 bytes, so characters are counted and
    // not bytes. An empty name and a text without the separator pass unchanged, and the sixth gift
    // is not shown.
    const std::vector<std::string> gifts = {"七个字的礼物名" + kMallTimes + "2",
                                            "四字礼物" + kMallTimes + "1",
                                            kMallTimes + "3",
                                            "plain",
                                            "g5" + kMallTimes + "5",
                                            "g6" + kMallTimes + "6"};
    item.setGameProperty(&gifts);
    const std::string shown[] = {"七个字..." + kMallTimes + "2", "四字礼物" + kMallTimes + "1", kMallTimes + "3",
                                 "plain", "g5" + kMallTimes + "5"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(shown[i], LabelOf(&item, 100 + i)->text);
        EXPECT_FALSE(LabelOf(&item, 100 + i)->isHidden());
    }
    EXPECT_TRUE(item.getExpand());
    EXPECT_EQ((ui::Size{102.5f, 200}).width, item.bounds().width);  // a gift is a promotion
    // The whole gift list causes one size report, not one for each gift.
    EXPECT_EQ(1, list.changed);
    // A null list clears the gifts: labels and icon hide and the row is no longer expanded.
    item.setGameProperty(nullptr);
    EXPECT_TRUE(LabelOf(&item, 100)->isHidden());
    EXPECT_TRUE(item.viewWithTag(UIGameCoinPromotionItemView::kTagGiftIcon)->isHidden());
    EXPECT_FALSE(item.getExpand());
}

TEST_F(NativeMallTest, PortraitGiftsShareOneLabelSeparatedByCommas) {
    UIGameCoinPromotionItemView item(nullptr, 1);
    item.setFixedWidth(300);
    EXPECT_EQ(50.0f, item.bounds().height);
    // Blank entries add no text of their own, while the separator after the last named gift
    // remains in the expected text.
    const std::vector<std::string> gifts = {"a" + kMallTimes + "1", "", "b" + kMallTimes + "2", ""};
    item.setGameProperty(&gifts);
    EXPECT_EQ("a" + kMallTimes + "1" + "\xEF\xBC\x8C" + "b" + kMallTimes + "2" + "\xEF\xBC\x8C",
              LabelOf(&item, 100)->text);
    // That is 14.4 + 36 = 50.4, just above the 50 of a row without gifts. The comparison allows
    // for float rounding.
    EXPECT_NEAR(12 * 1.2f + 36, item.bounds().height, 1e-3);  // one line of 12-point text
}

TEST_F(NativeMallTest, ADoubleOrTripleTapOnARowIsOneRequest) {
    auto item = std::make_shared<UIGameCoinPromotionItemView>(nullptr, 1);
    ListHears list;
    item->delegate = &list;
    item->setFixedWidth(300);
    // Touches are dispatched through the window, so the row must be in it to receive them.
    mWindow->addSubview(item);
    for (int taps : {2, 1, 3}) {
        for (int i = 0; i < taps; ++i) {
            ui::Window::DispatchTouch(ui::kTouchBegan, 1, ui::Point{100, 20});
            ui::Window::DispatchTouch(ui::kTouchEnded, 1, ui::Point{100, 20});
            Advance(0.1);
        }
        // Taps 0.1 seconds apart count as one burst, and this longer pause ends it. Bursts of 2, 1
        // and 3 taps therefore make 3 requests, not 6.
        Advance(0.5);
    }
    EXPECT_EQ(3, list.tapped);
}

TEST_F(NativeMallTest, TheHeaderTitleNamesTheCurrencyOnlyWhenThereIsOne) {
    for (const std::string& name : {std::string("钻石"), std::string()}) {
        auto goods = Goods(name, 6);
        goods->Products->promotionMessage = std::string("promo");
        auto mall = GameCoinPromotionViewController::gameCoinPromotionControllerWithOrientation(1, nullptr);
        mall->setGoodsResolve(goods);
        mall->view()->setFrame(ui::Rect{0, 0, 320, 480});
        // The frame is set before the update, so that the sizes checked below come from a 320 x
        // 480 page.
        mall->update();
        UIGameCoinPromotionView* view = mall->promotionView();
        EXPECT_EQ(name.empty() ? "" : "购买" + name, view->header()->title());
        EXPECT_EQ(86.0f, view->header()->bounds().height);
        EXPECT_EQ(6u, view->list()->cells().size());
        EXPECT_EQ(300.0f - 20, view->list()->bounds().width);
        // Five rows of 50 with four gaps of 10 make 290. All six cells exist, so the list is
        // shorter than its content.
        EXPECT_EQ(5 * 50 + 4 * 10.0f, view->list()->bounds().height);
    }
}
