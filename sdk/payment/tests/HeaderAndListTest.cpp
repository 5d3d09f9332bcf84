#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "UIListView.h"
#include "UIPayHeaderView.h"

using namespace Corvane::Tally::IAP;

namespace {

class HeaderAndListTest : public ScreenFixture {};

// A row of a fixed height whose width the list sets; taps go to its list.
class Item : public UIListItemView {
public:
    explicit Item(bool promotion) : UIListItemView(ui::Rect{0, 0, 50, 40}), mPromotion(promotion) {}
    void setFixedWidth(float width) override { setBounds(ui::Rect{0, 0, width, bounds().height}); }
    ui::Size calcViewSize() override { return ui::Size{bounds().width, bounds().height}; }
    void setExpand(bool) override {}
    bool getExpand() const override { return false; }
    bool hasPromotion() const override { return mPromotion; }

private:
    bool mPromotion;
};

class Source : public UIListViewDataSource, public UIListViewDeleate {
public:
    float seperatorMarginWidthOfListView(UIListView*) override { return 10.0f; }
    std::shared_ptr<UIListItemView> listViewCellAtIndex(UIListView*, uint32_t index) override {
        if (index == skipped) return nullptr;
        return std::make_shared<Item>(index < promoted);
    }
    uint32_t cellCountOfListView(UIListView*) override { return count; }
    void listViewOnSelectedAtIndex(UIListView*, uint32_t index) override { selected.push_back(index); }
    uint32_t count = 0;
    uint32_t promoted = 0;
    uint32_t skipped = 999;
    std::vector<uint32_t> selected;
};

}  // namespace

TEST_F(HeaderAndListTest, TheHeaderIsAsHighAsItsMessageNeeds) {
    struct Case {
        int orientation;
        std::string message;
        float height;
    } cases[] = {
        {1, "", 52.0f},
        {1, "first purchase bonus", 86.0f},                              // one line of 14-point text within 260 points
        {1, std::string(40, 'x') + " " + std::string(10, 'y'), 110.0f},  // two lines
        {3, std::string(40, 'x') + " " + std::string(10, 'y'), 52.0f},   // landscape keeps one bar
    };
    for (const Case& c : cases) {
        UIPayHeaderView header("", c.orientation);
        header.setFrame(ui::Rect{0, 0, 300, 0});
        header.setHeaderPromotionMessage(c.message);
        EXPECT_EQ(c.height, header.frame().height) << c.message;
        EXPECT_EQ(c.message.empty(), header.viewWithTag(UIPayHeaderView::kTagMessage)->isHidden());
    }
    UIPayHeaderView header("", 1);
    header.setFrame(ui::Rect{0, 0, 300, 0});
    header.setHeaderPromotionMessage("short");
    EXPECT_EQ((ui::Rect{10, 86 - 24 - 10, 280, 24}),
              header.viewWithTag(UIPayHeaderView::kTagMessageBackground)->frame());
}

TEST_F(HeaderAndListTest, HeaderButtonsShowTheirPicturesAndReachTheDelegate) {
    struct Heard : UIPayHeaderViewDelegate {
        int right = 0;
        void onRightImgBtnTaped() override { ++right; }
    } heard;
    UIPayHeaderView header("购买钻石", 1);
    header.delegate = &heard;
    header.setShowRightImgBtn("vendpay_iconclose");
    EXPECT_FALSE(header.viewWithTag(UIPayHeaderView::kTagRightImage)->isHidden());
    header.setShowRightImgBtn("");
    EXPECT_TRUE(header.viewWithTag(UIPayHeaderView::kTagRightImage)->isHidden());
    header.viewWithTag(UIPayHeaderView::kTagRightArea)->gestureRecognizers().front()->fire();
    header.onLeftBtnTapped();  // optional and not answered: nothing
    EXPECT_EQ(1, heard.right);
}

TEST_F(HeaderAndListTest, TheListShowsFiveOrFourItemsAtFirstSightWithoutTheTrailingMargin) {
    struct Case {
        int orientation;
        uint32_t count, promoted;
        ui::Size visible, content;
    } cases[] = {
        // Landscape 400 wide: k items share it with 10 between them.
        {3, 6, 0, {400, 40}, {6 * 72 + 50, 40}},
        {3, 4, 0, {400, 40}, {400, 40}},
        {3, 6, 1, {400, 40}, {6 * 92.5f + 50, 40}},  // a promotion: four at first sight
        // Portrait: 40 high rows.
        {1, 6, 0, {400, 5 * 40 + 4 * 10}, {400, 6 * 40 + 5 * 10}},
        {1, 4, 0, {400, 4 * 40 + 3 * 10}, {400, 4 * 40 + 3 * 10}},
        {1, 6, 1, {400, 4 * 40 + 3 * 10}, {400, 6 * 40 + 5 * 10}},
    };
    for (const Case& c : cases) {
        Source source;
        source.count = c.count;
        source.promoted = c.promoted;
        UIListView list(c.orientation);
        list.datasource = &source;
        list.setFrame(ui::Rect{10, 20, 400, 0});
        list.reloadData();
        const std::string which =
            std::to_string(c.orientation) + "/" + std::to_string(c.count) + "/" + std::to_string(c.promoted);
        EXPECT_NEAR(c.visible.width, list.frame().width, 1e-3) << which;
        EXPECT_NEAR(c.visible.height, list.frame().height, 1e-3) << which;
        EXPECT_NEAR(c.content.width, list.contentSize.width, 1e-3) << which;
        EXPECT_NEAR(c.content.height, list.contentSize.height, 1e-3) << which;
        EXPECT_EQ(10.0f, list.frame().x);
    }
}

TEST_F(HeaderAndListTest, AnEmptyListTakesItsPlaceholderSizeAndSkippedItemsLeaveNoGap) {
    Source source;
    for (int orientation : {3, 1}) {
        UIListView list(orientation);
        list.datasource = &source;
        list.setFrame(ui::Rect{5, 5, 100, 10});
        list.reloadData();
        EXPECT_EQ(orientation == 3 ? (ui::Rect{5, 5, 402, 200}) : (ui::Rect{5, 5, 280, 230}), list.frame());
        EXPECT_TRUE(list.shouldShowMaxItemsOnFirstSight());
    }
    source.count = 3;
    source.skipped = 1;
    UIListView list(1);
    list.datasource = &source;
    list.setFrame(ui::Rect{0, 0, 300, 0});
    list.reloadData();
    ASSERT_EQ(2u, list.cells().size());
    EXPECT_EQ(2, list.cells()[1]->tag);  // the data source's index
    EXPECT_EQ(50.0f, list.cells()[1]->frame().y);
}

TEST_F(HeaderAndListTest, TappingTheThirdItemReportsIndexTwo) {
    Source source;
    source.count = 4;
    auto list = std::make_shared<UIListView>(1);
    list->datasource = &source;
    list->listViewDelegate = &source;
    list->setFrame(ui::Rect{0, 0, 300, 0});
    list->reloadData();
    list->cells()[2]->delegate->onItemViewTapped(list->cells()[2].get());
    list->onItemViewTapped(nullptr);
    EXPECT_EQ((std::vector<uint32_t>{2}), source.selected);
}
