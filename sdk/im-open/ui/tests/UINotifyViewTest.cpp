#include <memory>

#include <gtest/gtest.h>

#include "ClockStep.h"
#include "MainQueue.h"
#include "Picture.h"
#include "UINotifyView.h"
#include "UIRenderer.h"

namespace {

class NotifyViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::Get()->reset();
        MainQueue::Get()->setManualClock(true);
        // Every text is 100 points wide and 17 high.
        ui::SetTextMeasurer([](const std::string&, float, float) { return ui::Size{100, 17}; });
    }
    void TearDown() override {
        ui::SetTextMeasurer(nullptr);
        MainQueue::Get()->reset();
    }
};

}  // namespace

TEST_F(NotifyViewTest, LaysPictureAndTextOutCentredTogether) {
    auto view = UINotifyView::notifyViewWithImage(std::make_shared<Picture>(40, 40), "done");
    const ui::Rect picture = view->imageView()->frame();
    EXPECT_EQ((ui::Rect{80, 12.5f, 20, 20}), picture);
    EXPECT_EQ((ui::Rect{100, 0, 100, 45}), view->textLabel()->frame());
    EXPECT_FLOAT_EQ(0.75f, view->destinationOpacity());
    EXPECT_FLOAT_EQ(0.0f, view->imageView()->alpha());

    // A new picture of another size keeps the image view's size but lays out again.
    ui::SetTextMeasurer([](const std::string&, float, float) { return ui::Size{60, 17}; });
    view->setImage(std::make_shared<Picture>(100, 10));
    EXPECT_EQ((ui::Rect{100, 12.5f, 20, 20}), view->imageView()->frame());
    EXPECT_FLOAT_EQ(120.0f, view->textLabel()->frame().x);
}

TEST_F(NotifyViewTest, FadesInStaysFadesOutThenCompletes) {
    auto view = UINotifyView::notifyViewWithImage(std::make_shared<Picture>(4, 4), "x");
    int completions = 0;
    view->presentWithDuration(1.0, 0.5, nullptr, [&completions]() { ++completions; });
    EXPECT_TRUE(view->isAnimating());
    RunClock(0.5);
    EXPECT_FLOAT_EQ(0.75f, view->currentOpacity());
    EXPECT_FLOAT_EQ(1.0f, view->textLabel()->alpha());
    EXPECT_FLOAT_EQ(0.75f, view->backgroundView()->backgroundColor.a);
    RunClock(1.0);
    EXPECT_TRUE(view->isAnimating());
    RunClock(0.5);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_FLOAT_EQ(0.0f, view->currentOpacity());
    EXPECT_FLOAT_EQ(0.0f, view->imageView()->alpha());
    EXPECT_EQ(1, completions);
}

TEST_F(NotifyViewTest, AnInterruptedFadeCallsNothing) {
    auto view = UINotifyView::notifyViewWithImage(std::make_shared<Picture>(4, 4), "x");
    int completions = 0;
    view->presentWithDuration(1.0, 0.5, nullptr, [&completions]() { ++completions; });
    RunClock(0.2);
    view->removeAllAnimations();
    RunClock(5.0);
    EXPECT_TRUE(view->isAnimating());
    EXPECT_EQ(0, completions);

    // A view dropped while its fade runs leaves nothing behind to fire.
    view->presentWithDuration(1.0, 0.5, nullptr, [&completions]() { ++completions; });
    view.reset();
    RunClock(5.0);
    EXPECT_EQ(0, completions);
}
