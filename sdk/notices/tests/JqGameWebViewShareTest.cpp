/*
 * Opens the browser on a signed page, brings up its share sheet and checks what each share target
 * receives. The page is loaded while a log-in is stored, so its address carries log-in parameters,
 * and the shared address must come out without them. A choice runs through showMore,
 * DidTapOnItemAtIndex and the closing of the sheet, with Pump in between to let delayed work
 * finish. The outcome is then read from ShareAppsStandIn, from UrlOpener or from the browser's
 * tip. The fixture clears the pasteboard before and after a test and removes the view drawer at
 * the end, because these are shared between tests.
 */
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JqGameWebViewController.h"
#include "KoApiObject.h"
#include "NoticesTestBase.h"
#include "Pasteboard.h"
#include "Picture.h"
#include "ShareAppsStandIn.h"
#include "UIViewSnapshot.h"

namespace {

// The browser over a page of the signed host, opened while a chat log-in is stored, with both
// share apps installed.
class JqGameWebViewShareTest : public NoticesTestBase {
protected:
    static constexpr const char* kPage = "http://zms.example/zms/page?x=1";

    void SetUp() override {
        NoticesTestBase::SetUp();
        Pasteboard::ResetForTests();
        mApps = std::make_unique<ShareAppsStandIn>();
        StoreChatLogin("O", "T-access-token");
    }
    void TearDown() override {
        // The drawer is a global hook. Left installed, the noise drawer of the last test would
        // also paint the snapshots of later tests.
        ui::SetViewDrawer(nullptr);
        if (mBrowser) mBrowser->dismiss();  // shown browsers hold themselves until closed
        // Gives the dismissal time to finish while the browser and the share apps still exist;
        // only then are the two members released, browser first.
        Pump(0.5);
        mBrowser.reset();
        mApps.reset();
        Pasteboard::ResetForTests();
        NoticesTestBase::TearDown();
    }
    // The returned pointer is borrowed: mBrowser holds the owning reference, so a pointer from an
    // earlier Open must not be relied on after the next one.
    JqGameWebViewController* Open(const std::string& home = kPage) {
        mBrowser = JqGameWebViewController::initWithHome(home, JqPlatform::GetInstance()->GetObserver(), "");
        mBrowser->show();
        Pump(0.5);
        return mBrowser.get();
    }
    // The titles of the menu's entries, as the sheet shows them.
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (int i = 0; i < mBrowser->numberOfItemsInActionSheet(); ++i) {
            auto cell = mBrowser->cellForActionAtIndex(i);
            // A failed icon check is reported but does not end the loop, so the full list of
            // titles is still returned for comparison.
            EXPECT_TRUE(cell->iconView->image) << "icon of " << cell->titleLabel->text;
            titles.push_back(cell->titleLabel->text);
        }
        return titles;
    }
    size_t SheetsShown() const {
        size_t count = 0;
        // A sheet counts for as long as it is a subview of the window. One that has been told to
        // close may still be counted until Pump has run.
        for (const auto& view : mWindow->subviews()) count += dynamic_cast<QdActionSheet*>(view.get()) ? 1 : 0;
        return count;
    }
    // Chooses entry index of a freshly opened sheet.
    void Choose(int index) {
        // No sheet may be open when this is called, since exactly one is required after showMore.
        // A failed ASSERT leaves only this helper; the calling test carries on.
        mBrowser->showMore();
        Pump(0.5);
        ASSERT_EQ(1u, SheetsShown());
        // The choice goes straight to the browser and not through the sheet, so the sheet is still
        // up afterwards. It is closed below with -1, the cancel index, which adds no second
        // choice.
        mBrowser->DidTapOnItemAtIndex(index);
        for (const auto& view : mWindow->subviews()) {
            if (auto* sheet = dynamic_cast<QdActionSheet*>(view.get())) sheet->hideWithSelectedIndex(-1);
        }
        Pump(0.5);
        ShareAppsStandIn::settle();
    }

    std::unique_ptr<ShareAppsStandIn> mApps;
    std::shared_ptr<JqGameWebViewController> mBrowser;
};

TEST(JqGameWebViewAddress, TheLogInParametersAndAllAfterThemGo) {
    const std::vector<std::string> keys = JqGameWebViewController::paramKeyList();
    ASSERT_EQ((std::vector<std::string>{"version", "appid", "openid", "timestamp", "sig", "encode", "algorithm",
                                        "nexoEncodeParam"}),
              keys);
    // The address is cut at the earliest key in it, whatever the order of the key list: in the
    // first row appid comes before version, and the cut falls at appid. A question mark left at
    // the end goes too, but an ampersand stays, as in "?x=1&". Keys match whole words, also in the
    // path: "/a/sig/page" is cut after "/a/", while "signature" and "opened" are left alone.
    const struct {
        const char* url;
        const char* shared;
    } cases[] = {
        {"http://g.example/page?appid=cpx100&version=2.3.4i&timestamp=1&sig=ab&encode=1&algorithm=v2&openid=O"
         "&nexoEncodeParam=FF",
         "http://g.example/page"},
        {"http://g.example/page?x=1&appid=cpx100&sig=ab", "http://g.example/page?x=1&"},
        {"http://g.example/a/sig/page?x=1", "http://g.example/a/"},
        {"http://g.example/signature?x=1&opened=2", "http://g.example/signature?x=1&opened=2"},
        {"http://g.example/page?", "http://g.example/page"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shared, JqGameWebViewController::removeParamsFromUrl(c.url, keys)) << c.url;
    EXPECT_EQ("page?", JqGameWebViewController::removeParamsFromUrl("page?", {})) << "no keys: unchanged";
    // An empty key is skipped. If it matched, it would do so at the very start and leave nothing
    // of the address.
    EXPECT_EQ("page", JqGameWebViewController::removeParamsFromUrl("page?appid=1", {"", "appid"}));
}

TEST_F(JqGameWebViewShareTest, TheEntriesFollowThePermissionTable) {
    // Each permission brings two entries, one for a feed and one for friends, and the browser
    // entry needs none. Feeds come first, then friends, then the browser, so an entry's index
    // depends on the permissions: the browser is at 4, 2 or 0 in these rows.
    const struct {
        std::vector<const char*> allowed;
        std::vector<std::string> titles;
    } cases[] = {
        {{"JqSendToChirpix", "JqSendToKo"}, {"分享lunaring", "分享Lumeo", "Chirpix好友", "Ko好友", "浏览器打开"}},
        {{"JqSendToKo"}, {"分享Lumeo", "Ko好友", "浏览器打开"}},
        {{}, {"浏览器打开"}},
    };
    for (const auto& c : cases) {
        // The number of titles, 5, 3 or 1, tells which row failed.
        SCOPED_TRACE(c.titles.size());
        ShareAppsStandIn::allow(c.allowed);
        Open()->showMore();
        Pump(0.5);
        EXPECT_EQ(c.titles, Titles());
        EXPECT_EQ(70.0f, mBrowser->cellSize().width);
        mBrowser->dismiss();
        Pump(0.5);
    }
}

TEST_F(JqGameWebViewShareTest, TwoTapsWithinTheDebounceOpenOneSheetAndItsToolBarStepsAside) {
    JqGameWebViewController* browser = Open();
    // Taken before any sheet opens, so that the last check compares with the bar's resting place.
    const float barTop = browser->toolBar->frame().y;
    browser->moreBtn->press();
    Pump(0.1);
    browser->moreBtn->press();
    Pump(0.1);
    EXPECT_EQ(1u, SheetsShown());
    // A top equal to the height of the view puts the whole bar just below the visible area.
    EXPECT_FLOAT_EQ(browser->view()->bounds().height, browser->toolBar->frame().y) << "out while the sheet is up";
    Pump(0.3);
    // By now 0.4 s have passed since the second press and 0.5 s since the first. The first sheet
    // is still open, so the count goes to two: the limit is one of time, not of one sheet at once.
    browser->showMore();
    Pump(0.5);
    EXPECT_EQ(2u, SheetsShown()) << "after 0.3 s the button opens another";
    for (const auto& view : mWindow->subviews()) {
        if (auto* sheet = dynamic_cast<QdActionSheet*>(view.get())) sheet->dismiss();
    }
    Pump(0.5);
    EXPECT_EQ(0u, SheetsShown());
    EXPECT_FLOAT_EQ(barTop, browser->toolBar->frame().y);
}

TEST_F(JqGameWebViewShareTest, ATargetGetsTheTitleTheBareAddressAndASmallSnapshot) {
    JqGameWebViewController* browser = Open();
    // Without the signature in the loaded address, the checks on the shared address below would
    // prove nothing about removing it.
    ASSERT_NE(std::string::npos, browser->webView()->url().find("nexoEncodeParam=")) << "a signed page";
    // With no document title, the fallback text has to fill both the title and the description.
    browser->webView()->setDocumentTitle("");

    Choose(0);  // the chat app's friends feed
    const PlistValue& chat = mApps->chat().lastMessage;
    EXPECT_EQ("1", chat["scene"].string());
    EXPECT_EQ("5", chat["objectType"].string()) << "a web page";
    EXPECT_EQ("分享链接", chat["title"].string());
    EXPECT_EQ("分享链接", chat["description"].string());
    // The cut starts at the first log-in parameter, so the ampersand that joined it to x=1
    // remains.
    EXPECT_EQ("http://zms.example/zms/page?x=1&", chat["mediaUrl"].string());
    EXPECT_EQ("MSG_INVITE", chat["mediaTagName"].string());
    EXPECT_TRUE(chat.has("thumbData"));

    browser->webView()->setDocumentTitle("Event");
    Choose(3);  // an IM friend
    auto link = std::dynamic_pointer_cast<KoApiNewsObject>(mApps->im().lastMessage());
    ASSERT_TRUE(link);
    EXPECT_EQ(uint64_t(KoScene_Chat), link->cflag);
    EXPECT_EQ("Event", link->title);
    EXPECT_EQ("http://zms.example/zms/page?x=1&", link->url);
    Picture snapshot;
    ASSERT_TRUE(Picture::DecodeJPEG(link->previewImageData, &snapshot));
    // An unchanged width shows that the JPEG was within the size limit without any scaling down.
    EXPECT_EQ(int32_t(browser->webView()->frame().width), snapshot.width()) << "a plain page fits at full size";

    // The system browser; cancelling shares nothing.
    const size_t opened = UrlOpener::Get()->openedURLs().size();
    Choose(4);
    ASSERT_EQ(opened + 1, UrlOpener::Get()->openedURLs().size());
    EXPECT_EQ("http://zms.example/zms/page?x=1&", UrlOpener::Get()->openedURLs().back());
    const size_t sent = mApps->im().sentCount();
    Choose(-1);
    // With five entries the last index is 4, so 5 is just past the end. It must act like the
    // cancel index before it: no address opened and nothing sent.
    Choose(5);
    EXPECT_EQ(opened + 1, UrlOpener::Get()->openedURLs().size());
    EXPECT_EQ(sent, mApps->im().sentCount());
}

TEST_F(JqGameWebViewShareTest, AMalformedAddressShowsTheTipAndABusyPageShrinks) {
    // The space makes the address impossible to parse, so choosing the browser entry ends in a tip
    // on the page.
    JqGameWebViewController* browser = Open("http://other.example/a b");
    Choose(4);
    ASSERT_TRUE(browser->tipsView);
    EXPECT_EQ("网址解析失败，无法使用外部浏览器打开", browser->tipsView->text());

    // A page of noise is too big at full size: a smaller factor brings it within 32768 bytes.
    ui::SetViewDrawer([](ui::View& view, float scale, Picture* picture) {
        Picture noise(int32_t(view.frame().width * scale), int32_t(view.frame().height * scale));
        // Random bytes compress badly, which pushes the JPEG over the limit. The fixed seed is set
        // anew on each call, so the same size gives the same picture on every run.
        std::mt19937 random(7);
        for (uint8_t& byte : noise.pixels()) byte = uint8_t(random());
        *picture = noise;
        return true;
    });
    const std::string data = browser->shareContent()["data"];
    EXPECT_LE(data.size(), JqGameWebViewController::kMaxSnapshotBytes);
    Picture snapshot;
    ASSERT_TRUE(Picture::DecodeJPEG(std::vector<uint8_t>(data.begin(), data.end()), &snapshot));
    // A width under 0.6 of the frame shows that the page was really scaled down, and not just
    // encoded again at nearly full size.
    EXPECT_LT(snapshot.width(), int32_t(browser->webView()->frame().width * 0.6f));
    Picture page(int32_t(browser->webView()->frame().width), int32_t(browser->webView()->frame().height));
    EXPECT_FALSE(JqGameWebViewController::resizeWithImage(page, 0.5f, 0.5f).empty());
    // An empty picture gives empty data, which callers can test for.
    EXPECT_TRUE(JqGameWebViewController::resizeWithImage(Picture(), 0.5f, 0.5f).empty());
}

}  // namespace
