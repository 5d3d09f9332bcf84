#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameAlertView.h"
#include "NamedNotificationCenter.h"
#include "NoticeTestSupport.h"
#include "YrAlertView.h"

namespace {

// A pop-up that counts its rebuilds; a rebuild asks for a layout, as adding sub-views would.
class CountingAlert : public YrAlertView {
public:
    CountingAlert() : YrAlertView("标题", "内容", 0) {}
    void resizeAlertView() override {
        ++rebuilds;
        setNeedsLayout();
    }
    int rebuilds = 0;
};

class YrAlertViewTest : public NoticeTest {
protected:
    void SetUp() override {
        NoticeTest::SetUp();
        mObserver = NamedNotificationCenter::defaultCenter()->addObserver(
            YrAlertView::kDismissed, [this](const NamedNotification&) { ++dismissed; });
    }
    void TearDown() override {
        NamedNotificationCenter::defaultCenter()->removeObserver(mObserver);
        NoticeTest::TearDown();
    }
    int dismissed = 0;
    NamedNotificationCenter::ObserverId mObserver = 0;
};

TEST_F(YrAlertViewTest, OnePopUpAtATime) {
    auto first = std::make_shared<YrAlertView>("A", "a", 0);
    auto second = std::make_shared<GameAlertView>("b", "B", "关闭", nullptr, "", nullptr);
    EXPECT_FALSE(YrAlertView::alreadyPopover());
    first->show();
    ASSERT_EQ(first.get(), YrAlertView::getPopedView());
    ASSERT_NE(nullptr, first->backdrop());
    EXPECT_EQ(mWindow.get(), first->backdrop()->superview());
    EXPECT_EQ((ui::Rect{0, 0, 276, 132}), first->bounds());
    second->show();
    EXPECT_EQ(nullptr, second->superview()) << "a second show does nothing";
    EXPECT_EQ(nullptr, GameAlertView::hxnoticeWithMsg("m", "t", "好", "关闭"));
}

TEST_F(YrAlertViewTest, ButtonsAnnounceTheirDismissalAndCodeDoesNot) {
    auto alert = std::make_shared<YrAlertView>("A", "a", 0);
    int pressed = 0;
    alert->setCancelButtonTitle("关闭", [&] { ++pressed; });
    alert->show();
    alert->cancelButton->sendActions(ui::kTouchUpInside);
    EXPECT_EQ(1, pressed);
    EXPECT_EQ(0, dismissed) << "not before the fade";
    alert->cancelButton->sendActions(ui::kTouchUpInside);
    EXPECT_EQ(1, pressed) << "a second tap during the fade does nothing";
    Pass(0.25);
    EXPECT_EQ(1, dismissed);
    EXPECT_FALSE(YrAlertView::alreadyPopover());
    EXPECT_EQ(nullptr, alert->superview());

    alert->show();
    alert->dismiss();
    Pass(1.0);
    EXPECT_EQ(1, dismissed) << "dismiss from code posts nothing";
    EXPECT_FALSE(YrAlertView::alreadyPopover());

    // Style 0 goes at once, and still announces when asked.
    alert->show();
    alert->dismissWithStyle(YrAlertView::kDismissalNone, true);
    EXPECT_EQ(2, dismissed);
    EXPECT_FALSE(YrAlertView::alreadyPopover());
}

TEST_F(YrAlertViewTest, ThePagesCloseAlertActsAsCancel) {
    auto alert = std::make_shared<YrAlertView>(ui::Rect{0, 0, 280, 300});
    int pressed = 0;
    alert->setCancelButtonTitle("关闭", [&] { ++pressed; });
    alert->contentWebView = std::make_shared<WebViewHost>(ui::Rect{0, 0, 280, 300});
    alert->addSubview(alert->contentWebView);
    alert->show();
    WebView* web = alert->contentWebView->webView();
    std::string answer;
    EXPECT_TRUE(web->callFromPage("", "hello", [&](const std::string& data) { answer = data; }));
    EXPECT_EQ("Right back atcha", answer);
    EXPECT_TRUE(web->callFromPage("closeAlert", "", nullptr));
    EXPECT_EQ(1, pressed);
    Pass(0.25);
    EXPECT_EQ(1, dismissed);
}

TEST_F(YrAlertViewTest, TurnRulesBeforeVersionEight) {
    DeviceSettings::Get()->setSystemVersion("7.1");
    auto alert = std::make_shared<CountingAlert>();
    alert->verticalViewFrame = ui::Rect{0, 0, 276, 132};
    alert->show();
    Pass(0.1);
    ASSERT_EQ(0, alert->rebuilds);

    ui::Orientation::setStatusBarOrientation(ui::kOrientationLandscapeLeft);
    EXPECT_EQ(1, alert->rebuilds) << "portrait to landscape rebuilds at once";
    Pass(0.3);
    EXPECT_EQ(1, alert->rebuilds);
    EXPECT_NEAR(float(M_PI / 2), std::atan2(alert->transform().b, alert->transform().a), 1e-5);

    ui::Orientation::setStatusBarOrientation(ui::kOrientationLandscapeRight);
    EXPECT_EQ(1, alert->rebuilds) << "one landscape side to the other only repositions";
    Pass(0.45);
    EXPECT_NE(alert->transform(), alert->presentationTransform()) << "a half turn takes twice the turn time";
    Pass(0.15);
    EXPECT_EQ(alert->transform(), alert->presentationTransform());

    ui::Orientation::setStatusBarOrientation(ui::kOrientationPortrait);
    EXPECT_EQ(1, alert->rebuilds) << "back to portrait rebuilds after the turn";
    Pass(0.3);
    EXPECT_EQ(2, alert->rebuilds);
    EXPECT_TRUE(alert->transform().isIdentity());
}

TEST_F(YrAlertViewTest, LayoutSettlesWhenARebuildAsksForOne) {
    auto alert = std::make_shared<CountingAlert>();
    alert->show();
    for (int i = 0; i < 5; ++i) Pass(0.1);
    EXPECT_EQ(1u, alert->layoutCount());
    EXPECT_EQ(1, alert->rebuilds);
    // Centred in the application frame, on whole pixels.
    EXPECT_FLOAT_EQ(160.0f, alert->center().x);
    EXPECT_FLOAT_EQ(284.0f, alert->center().y);
}

}  // namespace
