/*
 * Covers screen geometry, layer and view animations, and three small widgets on a simulated
 * device. Screen size, system version and orientation are set through DeviceSettings and
 * Orientation, and Screen and the notification centre are then asked what they make of them. Timed
 * behaviour runs on MainQueue's manual clock: advance takes microseconds, and the Pump after it
 * runs what has come due.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "DeviceSettings.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "UILayerAnimation.h"
#include "UIPageControl.h"
#include "UIScreen.h"
#include "UIThinProgressBar.h"
#include "UIToast.h"
#include "UIView.h"

namespace {

using namespace ui;

// The queue, orientation and device settings are shared by the whole process, so they are reset
// both before and after a test. The 640 x 1136 pixel screen at scale 2 measures 320 x 568 points.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::Get()->reset();
        MainQueue::Get()->setManualClock(true);
        Orientation::reset();
        DeviceSettings::Get()->reset();
        DeviceSettings::Get()->setScreen(640, 1136, 2.0f);
    }
    void TearDown() override {
        MainQueue::Get()->reset();
        Orientation::reset();
        DeviceSettings::Get()->reset();
    }
};

TEST_F(ScreenTest, BoundsTurnWithTheStatusBarFromVersionEight) {
    struct Row {
        const char* version;
        int32_t orientation;
        float width, height;
    };
    // Orientations 3 and 4 are the sideways ones: on 8.0 they swap width and height, while 7.1
    // keeps 320 x 568 whichever way the status bar is.
    const Row rows[] = {
        {"8.0", 1, 320, 568}, {"8.0", 4, 568, 320}, {"8.0", 3, 568, 320}, {"7.1", 4, 320, 568}, {"7.1", 2, 320, 568}};
    for (const Row& row : rows) {
        DeviceSettings::Get()->setSystemVersion(row.version);
        Orientation::setStatusBarOrientation(row.orientation);
        EXPECT_EQ((Rect{0, 0, row.width, row.height}), Screen::bounds()) << row.version << " " << row.orientation;
    }
    Orientation::setStatusBarOrientation(1);
    Orientation::setStatusBarFrame(Rect{0, 0, 320, 20});
    // The application frame is the bounds less the status bar: it starts at y = 20 and is 568 - 20
    // = 548 high.
    EXPECT_EQ((Rect{0, 20, 320, 548}), Screen::applicationFrame());
}

TEST_F(ScreenTest, TurningPostsTheDeviceNotification) {
    int heard = 0;
    auto* center = NamedNotificationCenter::defaultCenter();
    // The observer checks the orientation from inside the post, so the new value must be stored
    // before observers are told.
    const auto id = center->addObserver(Orientation::kDeviceOrientationDidChange, [&](const NamedNotification&) {
        ++heard;
        EXPECT_EQ(4, Orientation::statusBarOrientation());
    });
    Orientation::setStatusBarOrientation(4);
    // The observer holds a reference to the local heard, so it is removed before the test returns.
    center->removeObserver(id);
    EXPECT_EQ(1, heard);
    EXPECT_EQ(4, Orientation::deviceOrientation());
    EXPECT_FLOAT_EQ(float(-M_PI / 2), UIInterfaceOrientationAngleOfOrientation(4));
    EXPECT_FLOAT_EQ(float(M_PI), UIInterfaceOrientationAngleOfOrientation(2));
    // A value that is not one of the orientations gives no rotation.
    EXPECT_FLOAT_EQ(0.0f, UIInterfaceOrientationAngleOfOrientation(7));
}

TEST_F(ScreenTest, LayerAnimationsEndOnTheClockUnlessTheyRepeat) {
    auto view = std::make_shared<View>(Rect{0, 0, 10, 10});
    LayerAnimations::add(view.get(), LayerAnimation::Keyframe("transform.scale", {0.01f, 1.1f, 0.9f, 1.0f}, 0.3),
                         "pop");
    LayerAnimation forever = LayerAnimation::Basic("opacity", 0, 1, 0.3);
    forever.repeatCount = LayerAnimation::kRepeatForever;
    LayerAnimations::add(view.get(), forever, "fade");
    ASSERT_EQ(2u, LayerAnimations::of(view.get()).size());
    // Four keyframe values make three equal steps over 0.3 seconds, so 0.1 seconds falls exactly
    // on the second value, 1.1.
    EXPECT_NEAR(1.1f, LayerAnimations::of(view.get())[0].valueAt(0.1), 1e-4);
    // This reaches the 0.3-second end of both animations; the one that ran once is dropped, and
    // the repeating one stays until removeAll.
    MainQueue::Get()->advance(300000);
    MainQueue::Get()->Pump();
    ASSERT_EQ(1u, LayerAnimations::of(view.get()).size());
    EXPECT_EQ("opacity", LayerAnimations::of(view.get())[0].keyPath);
    LayerAnimations::removeAll(view.get());
    EXPECT_TRUE(LayerAnimations::of(view.get()).empty());
}

// The centre goes from 100 + 20 = 120 to -40 + 20 = -20. After 15 of 10 seconds the second pass is
// half done: 120 - 0.5 x 140 = 50. The end of a pass does not run the completion, and removing the
// animation leaves the view at its model value.
TEST_F(ScreenTest, ARepeatingViewAnimationWrapsUntilRemoved) {
    auto view = std::make_shared<View>(Rect{100, 0, 40, 10});
    bool completed = false;
    View::animate(
        10.0, 0.0, View::kAnimationRepeat | View::kAnimationCurveLinear,
        [&] {
            view->setFrame(Rect{-40, 0, 40, 10});
        },
        [&](bool) { completed = true; });
    MainQueue::Get()->advance(15000000);  // a pass and a half
    MainQueue::Get()->Pump();
    EXPECT_FLOAT_EQ(50.0f, view->presentationCenter().x);  // halfway from 120 to -20
    EXPECT_FALSE(completed);
    view->removeAllAnimations();
    EXPECT_FLOAT_EQ(-20.0f, view->presentationCenter().x);
    EXPECT_EQ(0u, View::RunningAnimations());
}

TEST_F(ScreenTest, ToastPageControlAndProgressBar) {
    auto host = std::make_shared<View>(Rect{0, 0, 320, 480});
    auto toast = std::make_shared<Toast>(Rect{80, 380, 160, 40});
    toast->removeFromSuperViewOnHide = true;
    host->addSubview(toast);
    toast->setText("已复制");
    toast->show(true);
    toast->hide(true, 3.0);
    MainQueue::Get()->advance(2900000);
    MainQueue::Get()->Pump();
    EXPECT_TRUE(toast->isShown());
    // At 3.0 seconds the delayed hide begins: isShown turns false at once, but the toast leaves
    // its superview only after the 0.3-second fade.
    MainQueue::Get()->advance(100000);
    MainQueue::Get()->Pump();
    EXPECT_FALSE(toast->isShown());
    EXPECT_EQ(host.get(), toast->superview()) << "still fading";
    MainQueue::Get()->advance(300000);
    MainQueue::Get()->Pump();
    EXPECT_EQ(nullptr, toast->superview());

    PageControl dots(Rect{0, 0, 30, 10});
    dots.hidesForSinglePage = true;
    dots.setNumberOfPages(1);
    EXPECT_FALSE(dots.showsDots());
    dots.setNumberOfPages(3);
    // Pages count from 0, so with three pages 7 is cut to 2. A negative page count also brings the
    // current page back to 0.
    dots.setCurrentPage(7);
    EXPECT_EQ(2, dots.currentPage());
    EXPECT_TRUE(dots.showsDots());
    dots.setNumberOfPages(-1);
    EXPECT_EQ(0, dots.currentPage());

    ThinProgressBar bar(Rect{0, 0, 320, 2.5f});
    // Progress is held between 0 and 1, and progress() gives the new value at once even when the
    // change is animated.
    bar.setProgress(1.5f, true);
    EXPECT_EQ(1.0f, bar.progress());
    bar.setProgress(-1.0f, false);
    EXPECT_EQ(0.0f, bar.progress());
}

}  // namespace
