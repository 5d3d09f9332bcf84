#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <json/value.h>

#include "AnnouncementManager.h"
#include "AnnouncementViewConfig.h"
#include "HxGameScrollTextView.h"
#include "NamedNotificationCenter.h"
#include "NoticeTestSupport.h"

namespace {

class ScrollTextViewTest : public NoticeTest {
protected:
    void SetUp() override {
        NoticeTest::SetUp();
        // Ten points per character, one line 20 high.
        ui::SetTextMeasurer([](const std::string& text, float, float) {
            return ui::Size{10.0f * float(text.size()), 20.0f};
        });
    }
    void TearDown() override {
        ui::SetTextMeasurer(nullptr);
        NoticeTest::TearDown();
    }
    static std::shared_ptr<HxGameScrollTextView> Line(float portraitHeight) {
        Json::Value dict;
        dict["view"]["viewWidth"] = 320;
        dict["view"]["viewHeight"] = portraitHeight;
        dict["font"]["font"] = 14;
        return std::make_shared<HxGameScrollTextView>(std::make_shared<AnnouncementViewConfig>(dict, 0));
    }
};

TEST_F(ScrollTextViewTest, ThicknessAndFrames) {
    EXPECT_EQ(30.0f, Line(0)->viewHeight);
    EXPECT_EQ(24.0f, Line(24)->viewHeight);
    EXPECT_EQ((ui::Rect{0, 0, 320, 30}), HxGameScrollTextView::getCurrentFrameWithViewHeight(30, 1));
    EXPECT_EQ((ui::Rect{0, 538, 320, 30}), HxGameScrollTextView::getCurrentFrameWithViewHeight(30, 2));
    for (const char* version : {"8.0", "7.1"}) {
        DeviceSettings::Get()->setSystemVersion(version);
        ui::Orientation::setStatusBarOrientation(ui::kOrientationLandscapeRight);
        EXPECT_EQ((ui::Rect{-269, 269, 568, 30}), HxGameScrollTextView::getCurrentFrameWithViewHeight(30, 4))
            << version;
        EXPECT_EQ((ui::Rect{21, 269, 568, 30}), HxGameScrollTextView::getCurrentFrameWithViewHeight(30, 3)) << version;
        ui::Orientation::setStatusBarOrientation(ui::kOrientationPortrait);
    }
    // Turned by -pi/2 the landscape-right strip lies along the left edge of the portrait screen,
    // the top of the user's landscape view.
    DeviceSettings::Get()->setSystemVersion("7.1");
    ui::Orientation::setStatusBarOrientation(ui::kOrientationLandscapeRight);
    auto line = Line(30);
    line->show();
    const ui::Rect turned = line->frame();
    EXPECT_NEAR(0.0f, turned.x, 1e-3);
    EXPECT_NEAR(0.0f, turned.y, 1e-3);
    EXPECT_NEAR(30.0f, turned.width, 1e-3);
    EXPECT_NEAR(568.0f, turned.height, 1e-3);
}

TEST_F(ScrollTextViewTest, TextRunsOneSecondPer40PointsOnOneLine) {
    auto line = Line(30);
    line->setText(std::string(40, 'a'));
    EXPECT_FLOAT_EQ(10.0f, line->animationInternal);
    line->setText("ab\ncd\r\n");
    EXPECT_EQ("abcd", line->textLbl->text);
    EXPECT_FLOAT_EQ(1.0f, line->animationInternal);
    line->setText("");
    EXPECT_FLOAT_EQ(1.0f, line->animationInternal) << "an empty text keeps the pass time";
    line->setText("xyz", 0.0f);
    EXPECT_FLOAT_EQ(1.0f, line->animationInternal);
}

TEST_F(ScrollTextViewTest, RunsInItsOwnWindowAndStopsInTheBackground) {
    auto line = Line(30);
    line->setText(std::string(40, 'a'));
    line->show();
    ASSERT_TRUE(line->splashWindow);
    ui::Window* window = line->splashWindow.get();
    EXPECT_EQ(window, line->superview());
    EXPECT_EQ(ui::Window::kLevelStatusBar + 1, window->windowLevel);
    ui::Label* label = line->textLbl.get();
    // The left edge of the text as shown (it is 400 wide).
    auto shownX = [label] { return label->presentationCenter().x - 200.0f; };
    EXPECT_EQ(320.0f, shownX()) << "the text enters at the right edge";
    EXPECT_EQ(-400.0f, label->frame().x) << "and runs until it has left at the left";
    Pass(5.0);
    EXPECT_NEAR(-40.0f, shownX(), 1e-2) << "halfway after 5 of 10 s";
    Pass(10.0);
    EXPECT_NEAR(-40.0f, shownX(), 1e-2) << "it repeats";

    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kDidEnterBackground);
    EXPECT_EQ(320.0f, shownX()) << "back beyond the right edge";
    Pass(3.0);
    EXPECT_EQ(320.0f, shownX());
    NamedNotificationCenter::defaultCenter()->postNotification(NamedNotificationCenter::kWillEnterForeground);
    Pass(5.0);
    EXPECT_NEAR(-40.0f, shownX(), 1e-2) << "running again from the right";

    line->hide();
    EXPECT_EQ(nullptr, line->superview());
    EXPECT_EQ(ui::Window::kLevelNormal - 1, window->windowLevel);
    line->show();
    EXPECT_EQ(window, line->splashWindow.get()) << "the same window and label again";
    EXPECT_EQ(label, line->textLbl.get());
    EXPECT_EQ(320.0f, shownX());
}

TEST_F(ScrollTextViewTest, TheIconStartsTheStrip) {
    Json::Value layout;
    AnnouncementManager::getConfigData(0, &layout);
    auto line = AnnouncementManager::constructBannerView(layout["BannerView"], "公告", 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(AnnouncementManager::kBannerTag, line->tag);
    ASSERT_TRUE(line->iconView && line->sub_iconView);
    EXPECT_TRUE(line->sub_iconView->image);
    EXPECT_EQ(line.get(), line->iconView->superview());
    EXPECT_EQ(nullptr, AnnouncementManager::constructBannerView(Json::Value("no"), "公告", 0));
}

}  // namespace
