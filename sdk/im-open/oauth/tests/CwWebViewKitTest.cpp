#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../ui/tests/ClockStep.h"
#include "CwWebViewKit.h"
#include "DeviceSettings.h"
#include "MainQueue.h"

namespace {

class Heard : public CwWebViewKitDelegate {
public:
    void webViewKitDidFinishedWithError(CwWebViewKit*, const CwWebError* error) override {
        events.push_back(error ? "finished " + std::to_string(error->code) : "finished");
    }
    void webViewKitDidLoadWithContentError(CwWebViewKit*, const CwWebError& error) override {
        events.push_back("content " + std::to_string(error.code));
    }
    void webViewKitDidLoadWithNetworkError(CwWebViewKit*, const CwWebError& error) override {
        events.push_back("network " + std::to_string(error.code));
    }
    std::vector<std::string> events;
};

class WebWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainQueue::Get()->reset();
        MainQueue::Get()->setManualClock(true);
        DeviceSettings::Get()->setScreen(640, 960, 2.0f);  // 320 x 480 points
        app = std::make_unique<ui::Window>(ui::Rect{0, 0, 320, 480});
        app->makeKeyAndVisible();
        parked = std::make_unique<ui::Window>(ui::Rect{-400, 0, 320, 480});  // already off screen
        parked->setHidden(false);
    }
    void TearDown() override {
        parked.reset();
        app.reset();
        MainQueue::Get()->Pump();
        MainQueue::Get()->reset();
        DeviceSettings::Get()->reset();
    }
    std::unique_ptr<ui::Window> app;
    std::unique_ptr<ui::Window> parked;
};

}  // namespace

TEST_F(WebWindowTest, OpeningSlidesTheAppAsideAndClosingBringsItBack) {
    Heard heard;
    CwWebViewKit kit;
    ASSERT_TRUE(kit.openWithUrl("https://page/", "分享", &heard));
    ui::Window* sdk = kit.window();
    ASSERT_NE(nullptr, sdk);
    EXPECT_TRUE(sdk->isKeyWindow());
    EXPECT_EQ((ui::Rect{0, 0, 320, 480}), sdk->frame());
    EXPECT_FLOAT_EQ(320.0f, app->frame().x);
    EXPECT_FLOAT_EQ(-400.0f, parked->frame().x);  // off screen already: left alone
    EXPECT_EQ(2u, kit.windowsArray().size());
    EXPECT_EQ("分享", kit.navigationController()->navigationBar()->topItem.title);
    EXPECT_EQ("https://page/", kit.webViewController()->webview()->url());

    // The close button closes the screen, which reports, and slides everything back.
    ASSERT_TRUE(kit.navigationController()->navigationBar()->topItem.leftBarButtonItem->press());
    EXPECT_EQ((std::vector<std::string>{"finished"}), heard.events);
    EXPECT_TRUE(kit.isClosing());
    EXPECT_FLOAT_EQ(0.0f, app->frame().x);
    RunClock(0.3);
    EXPECT_EQ(nullptr, kit.window());
    EXPECT_FALSE(kit.isClosing());
    EXPECT_TRUE(app->isKeyWindow());
}

TEST_F(WebWindowTest, ASecondWindowClosesTheFirst) {
    CwWebViewKit kit;
    kit.openWithUrl("https://one/", "", nullptr);
    kit.openWithUrl("https://two/", "", nullptr);
    EXPECT_FLOAT_EQ(320.0f, app->frame().x);  // moved once, not twice
    EXPECT_EQ("https://two/", kit.webViewController()->webview()->url());
    kit.doCloseWithNotAnimation();
    EXPECT_FLOAT_EQ(0.0f, app->frame().x);
    EXPECT_EQ(nullptr, kit.window());
    EXPECT_TRUE(app->isKeyWindow());
}

TEST_F(WebWindowTest, LoadErrorsGoToTheirKind) {
    Heard heard;
    CwWebViewKit kit;
    kit.openWithUrl("https://page/", "t", &heard);
    WebView* web = kit.webViewController()->webview();
    web->setHoldLoads(true);
    const struct {
        int32_t code;
        const char* domain;
    } rows[] = {{-999, WebView::kURLErrorDomain},
                {102, WebView::kWebKitErrorDomain},
                {-1009, WebView::kURLErrorDomain},
                {102, WebView::kURLErrorDomain}};
    for (const auto& row : rows) {
        web->clickLink("https://page/next");
        web->failLoad(row.code, row.domain);
    }
    EXPECT_EQ((std::vector<std::string>{"content -999", "network -1009", "network 102"}), heard.events);
    kit.webViewController()->doClose();
    EXPECT_EQ("finished 102", heard.events.back());
}
