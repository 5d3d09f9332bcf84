#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JqGameWebViewController.h"
#include "NoticesTestBase.h"

namespace {

class JqPlatformNoticesTest : public NoticesTestBase {
protected:
    // The page the browser shows after the posted work has run.
    static std::string ShownPage() {
        Pump(0.5);
        JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
        return browser && browser->webView() ? browser->webView()->url() : std::string("(no browser)");
    }
    static void Close() {
        if (JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser()) browser->dismiss();
        Pump(0.5);
    }
};

TEST_F(JqPlatformNoticesTest, TheActivityCentreTakesItsParametersAfterQuestionMarkOrAmpersand) {
    JqPlatform* facade = JqPlatform::GetInstance();
    const struct {
        const char* page;
        const char* params;
        const char* opened;
    } cases[] = {
        {"http://zms.example/p?y=2", "x=1", "http://zms.example/p?y=2&x=1"},
        {"http://zms.example/p", "x=1", "http://zms.example/p?x=1"},
        {"http://zms.example/p", "", "http://zms.example/p"},
    };
    for (const auto& c : cases) {
        AppConfiguration::Get()->setValue("ZMS_URL", c.page);
        EXPECT_TRUE(facade->JqOpenZmsCenter(c.params));
        EXPECT_EQ(c.opened, ShownPage()) << c.page << " " << c.params;
        Close();
    }
    // 256 characters pass (Chinese ones too), 257 open nothing.
    std::string wide;
    for (int i = 0; i < 256; ++i) wide += "页";
    EXPECT_TRUE(facade->JqOpenZmsCenter(wide));
    Close();
    EXPECT_FALSE(facade->JqOpenZmsCenter(std::string(257, 'x')));
    EXPECT_EQ(nullptr, JqGameWebViewController::ActiveBrowser());
    EXPECT_EQ(&mGame, facade->GetObserver());
}

TEST_F(JqPlatformNoticesTest, ASecondOpenLoadsInTheOpenBrowserAndClosingGivesTheGameItsObserver) {
    JqPlatform* facade = JqPlatform::GetInstance();
    facade->JqOpenUrl("http://zms.example/first");
    facade->JqOpenUrl("http://zms.example/second");
    EXPECT_EQ("http://zms.example/second", ShownPage());
    JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ("http://zms.example/first", browser->homeUrl);
    ASSERT_NE(&mGame, facade->GetObserver());
    Close();
    EXPECT_EQ(&mGame, facade->GetObserver());
    EXPECT_EQ(nullptr, mRootController->presentedViewController());

    // Ad observers are kept, not owned.
    struct Listener : JqADObserver {
        void OnADNotify(std::string&) override {}
    } listener;
    facade->JqSetADObserver(&listener);
    EXPECT_EQ(&listener, facade->GetADObserver());
    facade->JqSetADObserver(nullptr);
    EXPECT_EQ(nullptr, facade->GetADObserver());
    // With the notice switch off there are no notices to read.
    EXPECT_TRUE(facade->JqGetNoticeData(eMSG_NOTICETYPE_BOTH, "").empty());
}

}  // namespace
