#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NoticesTestBase.h"
#include "Picture.h"
#include "QdActionSheet.h"

namespace {

// Answers n cells of 70 x 70 points and records what the sheet tells it, in order.
class SheetDelegate : public QdActionSheetDelegate {
public:
    explicit SheetDelegate(int count) : count(count) {}
    int numberOfItemsInActionSheet() override { return count; }
    std::shared_ptr<QdActionSheetCell> cellForActionAtIndex(int index) override {
        auto cell = std::make_shared<QdActionSheetCell>();
        cell->index = index;
        return cell;
    }
    void DidTapOnItemAtIndex(int index) override { heard.push_back("tap " + std::to_string(index)); }
    ui::Size cellSize() override { return ui::Size{70, 70}; }
    void sheetBeginPop() override { heard.push_back("pop"); }
    void sheetDidDismiss() override { heard.push_back("gone"); }

    int count;
    std::vector<std::string> heard;
};

class QdActionSheetTest : public NoticesTestBase {
protected:
    std::shared_ptr<QdActionSheet> Show(SheetDelegate* delegate) {
        auto sheet = QdActionSheet::initwithIconSheetDelegate(delegate, delegate->count);
        sheet->showInView(nullptr);
        Pump(0.5);
        return sheet;
    }
    bool OnWindow(const QdActionSheet* sheet) const {
        for (const auto& view : mWindow->subviews()) {
            if (view.get() == sheet) return true;
        }
        return false;
    }
};

TEST_F(QdActionSheetTest, CellsFillColumnsRowsAndPagesOfThePortraitGrid) {
    const struct {
        int count;
        int cols;
        int rows;
        float gridHeight;
        float contentWidth;
        int index;
        ui::Point centre;
    } cases[] = {
        {5, 3, 2, 210, 320, 4, {160, 157.5f}},
        {2, 3, 1, 105, 320, 1, {160 + 30, 52.5f}},           // fewer cells than columns: shifted by 30
        {10, 3, 3, 315, 640, 9, {320 + 320.0f / 6, 52.5f}},  // the tenth opens the second page
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        SheetDelegate delegate(c.count);
        auto sheet = Show(&delegate);
        EXPECT_EQ(c.cols, sheet->colCount());
        const ui::Rect grid = sheet->scrollView->frame();
        EXPECT_FLOAT_EQ(c.gridHeight, grid.height);
        EXPECT_FLOAT_EQ(568 - 60 - c.gridHeight, grid.y) << "above the footer at the screen's bottom";
        EXPECT_FLOAT_EQ(grid.y + grid.height, sheet->footerView->frame().y);
        EXPECT_FLOAT_EQ(c.contentWidth, sheet->scrollView->contentSize.width);
        ASSERT_EQ(size_t(c.count), sheet->items.size());
        const ui::Point centre = sheet->items[size_t(c.index)]->center();
        EXPECT_FLOAT_EQ(c.centre.x, centre.x);
        EXPECT_FLOAT_EQ(c.centre.y, centre.y);
        EXPECT_EQ(0.0f, sheet->frame().y) << "slid up";
        EXPECT_FLOAT_EQ(0.5f, sheet->darkScreen->alpha());
        sheet->dismiss();
        Pump(0.5);
    }
    EXPECT_FLOAT_EQ(105, QdActionSheet::InitialGridHeight(3));
    EXPECT_FLOAT_EQ(210, QdActionSheet::InitialGridHeight(6));
    EXPECT_FLOAT_EQ(315, QdActionSheet::InitialGridHeight(7));

    // Without items the sheet still slides up with its cancel button.
    SheetDelegate none(0);
    auto empty = Show(&none);
    EXPECT_TRUE(empty->items.empty());
    EXPECT_TRUE(OnWindow(empty.get()));
    EXPECT_EQ(1, empty->colCount());
}

TEST_F(QdActionSheetTest, ACellGivesItsIndexAndTheBackdropCancelAndATurnGiveMinusOneAfterTheSlide) {
    enum How { kCell, kBackdrop, kCancel, kTurn };
    const struct {
        How how;
        const char* tap;
    } cases[] = {{kCell, "tap 2"}, {kBackdrop, "tap -1"}, {kCancel, "tap -1"}, {kTurn, "tap -1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tap);
        ui::Orientation::setStatusBarOrientation(ui::kOrientationPortrait);
        SheetDelegate delegate(4);
        std::weak_ptr<QdActionSheet> weak;
        {
            auto sheet = Show(&delegate);
            weak = sheet;
            switch (c.how) {
                case kCell:
                    sheet->items[2]->gestureRecognizers()[0]->fire();
                    sheet->items[1]->gestureRecognizers()[0]->fire();  // while it slides away: no second answer
                    break;
                case kBackdrop:
                    sheet->darkScreen->sendActions(ui::kTouchDown);
                    break;
                case kCancel:
                    EXPECT_EQ("取  消", sheet->cancelButton->currentTitle());
                    for (uint32_t state : {ui::kStateNormal, ui::kStateHighlighted}) {
                        auto picture = sheet->cancelButton->backgroundImage(state);
                        ASSERT_NE(nullptr, picture);
                        EXPECT_EQ(5, picture->leftCapWidth);
                        EXPECT_EQ(0, picture->topCapHeight);
                    }
                    sheet->cancelButton->sendActions(ui::kTouchUpInside);
                    break;
                case kTurn:
                    ui::Orientation::setStatusBarOrientation(ui::kOrientationLandscapeLeft);
                    ui::Orientation::setDeviceOrientation(ui::kOrientationLandscapeLeft);
                    break;
            }
            EXPECT_EQ(std::vector<std::string>{"pop"}, delegate.heard) << "nothing before the slide-out";
        }
        Pump(0.5);
        EXPECT_EQ((std::vector<std::string>{"pop", c.tap, "gone"}), delegate.heard);
        EXPECT_TRUE(weak.expired()) << "the window let it go";
    }
}

}  // namespace
