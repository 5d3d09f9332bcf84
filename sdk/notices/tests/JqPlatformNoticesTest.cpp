/*
 * Drives the platform facade from the game's side and follows each call to the browser or the
 * pop-up it leads to. The opening calls do not hand back the browser, so the tests run the posted
 * work with Pump and then ask for ActiveBrowser. While a browser is open the platform's observer
 * is no longer the game's, and closing the browser restores it. Closing is also what lets the
 * queue of notices go on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnnouncementAlertView.h"
#include "AnnouncementManager.h"
#include "JqGameWebViewController.h"
#include "NoticesTestBase.h"
#include "PushMessageDataModel.h"
#include "YrAlertView.h"

namespace {

class JqPlatformNoticesTest : public NoticesTestBase {
protected:
    // The page the browser shows after the posted work has run.
    static std::string ShownPage() {
        // The browser appears only through posted work, so it is looked up after the pump. The
        // placeholder text turns a failed open into a readable mismatch instead of a null access.
        Pump(0.5);
        JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
        return browser && browser->webView() ? browser->webView()->url() : std::string("(no browser)");
    }
    static void Close() {
        // Does nothing but pump when no browser is open, so it can follow any call.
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
        // The page address is set anew for each row before the call. A page that already has a
        // question mark gets its parameters after "&", one without gets them after "?", and empty
        // parameters add neither sign.
        AppConfiguration::Get()->setValue("ZMS_URL", c.page);
        EXPECT_TRUE(facade->JqOpenZmsCenter(c.params));
        EXPECT_EQ(c.opened, ShownPage()) << c.page << " " << c.params;
        Close();
    }
    // 256 characters pass (Chinese ones too), 257 open nothing.
    std::string wide;
    // This character takes three bytes in UTF-8, so the string is 768 bytes long and still passes:
    // the limit counts characters, not bytes.
    for (int i = 0; i < 256; ++i) wide += "页";
    EXPECT_TRUE(facade->JqOpenZmsCenter(wide));
    Close();
    EXPECT_FALSE(facade->JqOpenZmsCenter(std::string(257, 'x')));
    // A refused call must leave no trace: no browser, and the game still the observer.
    EXPECT_EQ(nullptr, JqGameWebViewController::ActiveBrowser());
    EXPECT_EQ(&mGame, facade->GetObserver());
}

TEST_F(JqPlatformNoticesTest, ASecondOpenLoadsInTheOpenBrowserAndClosingGivesTheGameItsObserver) {
    JqPlatform* facade = JqPlatform::GetInstance();
    facade->JqOpenUrl("http://zms.example/first");
    // Comes before any pump, so two opens follow each other directly. The second must reuse the
    // first browser: the page shown changes, while homeUrl keeps the first address.
    facade->JqOpenUrl("http://zms.example/second");
    EXPECT_EQ("http://zms.example/second", ShownPage());
    JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ("http://zms.example/first", browser->homeUrl);
    // Proves that the observer was really replaced. Otherwise the check after closing would pass
    // even if nothing had been restored.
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
    // The facade outlives this test and keeps only the pointer, so the observer is cleared before
    // the local listener goes out of scope.
    facade->JqSetADObserver(nullptr);
    EXPECT_EQ(nullptr, facade->GetADObserver());
    // With the notice switch off there are no notices to read.
    EXPECT_TRUE(facade->JqGetNoticeData(eMSG_NOTICETYPE_BOTH, "").empty());
}

}  // namespace

namespace {

TEST_F(JqPlatformNoticesTest, DetailsOpensTheBrowserAndTheQueueWaitsUntilItCloses) {
    AppConfiguration::Get()->setValue("NeedNotice", true);
    JqPlatform::GetInstance()->JqShowNotice(eMSG_NOTICETYPE_POPUP, "");  // none stored: only the browser hook
    Pump(0.1);
    AnnouncementManager* manager = AnnouncementManager::sharedInstance();
    // The first notice is shown at once and the other two wait, hence a waiting count of 2.
    manager->showAlertWithModelList({Notice("n1", 0, "first", "http://zms.example/n1"),
                                     Notice("n2", 0, "second", "http://zms.example/n2"), Notice("n3", 0, "third", "")});
    ASSERT_NE(nullptr, manager->alertView());
    EXPECT_EQ("n1", manager->alertView()->model->msgID);
    EXPECT_EQ(2u, manager->waitingCount());

    // The notice has a URL, so its pop-up carries a confirm button, which serves as the details
    // button here.
    auto* details = dynamic_cast<ui::Button*>(manager->alertView()->viewWithTag(AnnouncementManager::kConfirmTag));
    ASSERT_NE(nullptr, details);
    details->sendActions(ui::kTouchUpInside);
    Pump(1.0);
    JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
    ASSERT_NE(nullptr, browser);
    EXPECT_EQ("http://zms.example/n1", browser->webView()->url());
    // The event with 1 belongs to showing a notice, the one with 2 to pressing details. Nothing is
    // recorded for n2, as it has not been on screen yet.
    EXPECT_EQ((std::vector<std::string>{"1:n1", "2:n1"}), NoticeEvents());
    EXPECT_EQ(nullptr, YrAlertView::getPopedView()) << "the queue waits while the browser is open";
    EXPECT_EQ(2u, manager->waitingCount());

    browser->dismiss();
    Pump(1.0);
    // Closing the browser moves the queue on by one: n2 is shown and only n3 is left waiting.
    ASSERT_NE(nullptr, YrAlertView::getPopedView());
    EXPECT_EQ("n2", manager->alertView()->model->msgID);
    EXPECT_EQ(1u, manager->waitingCount());
    // The manager is a shared instance that still has n2 on screen and n3 waiting; without the
    // reset both would reach into the next test.
    manager->reset();
}

TEST_F(JqPlatformNoticesTest, InLandscapeTheBarsHideWhileThePageScrollsDown) {
    JqPlatform::GetInstance()->JqOpenUrl("http://zms.example/long");
    Pump(0.5);
    JqGameWebViewController* browser = JqGameWebViewController::ActiveBrowser();
    ASSERT_NE(nullptr, browser);
    ui::ScrollView* scroll = browser->webView()->scrollView();
    // The content must be much higher than the view, or the drags below would have nothing to
    // scroll.
    scroll->contentSize = ui::Size{320, 3000};
    ui::Orientation::setStatusBarOrientation(ui::kOrientationLandscapeLeft);

    scroll->touchesBegan(ui::Point{10, 300});
    scroll->touchesMoved(ui::Point{10, 297});  // 3 points: too little
    EXPECT_EQ(0.0f, browser->titleBar->frame().y);
    // The finger is now 100 points above its start, so the page scrolls down. The 44-point title
    // bar moves to -44, just out of sight, and the web view takes over its space from 0.
    scroll->touchesMoved(ui::Point{10, 200});
    Pump(0.5);
    EXPECT_EQ(-44.0f, browser->titleBar->frame().y);
    EXPECT_EQ(0.0f, browser->webView()->frame().y);
    scroll->touchesEnded(ui::Point{10, 200}, true);

    scroll->touchesBegan(ui::Point{10, 100});
    // Dragging the finger down by 80 points scrolls the page back, which brings the bar to 0 and
    // pushes the web view below it to 44.
    scroll->touchesMoved(ui::Point{10, 180});
    Pump(0.5);
    EXPECT_EQ(0.0f, browser->titleBar->frame().y);
    EXPECT_EQ(44.0f, browser->webView()->frame().y);

    // In portrait the bars always show.
    ui::Orientation::setStatusBarOrientation(ui::kOrientationPortrait);
    // A request to hide and a long scroll down are both tried, the two things that move the bars
    // away in landscape. After both the title bar must still be at 0.
    browser->showTabBar(false, false);
    scroll->setContentOffset(ui::Point{0, 600}, false);
    Pump(0.5);
    EXPECT_EQ(0.0f, browser->titleBar->frame().y);
    Close();
}

}  // namespace
