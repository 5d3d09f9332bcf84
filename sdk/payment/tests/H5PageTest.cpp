#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonUtility.h"
#include "FakePaymentPeer.h"
#include "HttpConnection.h"
#include "HttpTestServer.h"
#include "NamedNotificationCenter.h"
#include "ScreenFixture.h"
#include "UIH5ViewController.h"
#include "VqGlobalInfoManager.h"
#include "WebViewHost.h"

using namespace Corvane::Tally::IAP;

namespace {

// Writes down what the page asks of the container, and the notices it posts.
class Heard : public UIH5ViewControllerDelegate {
public:
    Heard() {
        for (const char* name : {kJbH5CancelNotification, kJbH5PayOkNotification}) {
            mObservers.push_back(
                NamedNotificationCenter::defaultCenter()->addObserver(name, [this](const NamedNotification& notice) {
                    std::string line = notice.name == kJbH5CancelNotification ? "cancel" : "payok";
                    for (const auto& entry : notice.userInfo) line += " " + entry.first + "=" + entry.second;
                    events.push_back(line);
                }));
        }
    }
    ~Heard() {
        for (auto id : mObservers) NamedNotificationCenter::defaultCenter()->removeObserver(id);
    }
    void onClose() override { events.push_back("close"); }
    void onH5RequestPayProduct(const std::string& productId, const std::string& zoneId, bool deposit,
                               const std::string& productType) override {
        events.push_back("pay " + productId + " " + zoneId + " " + (deposit ? "YES" : "NO") + " " + productType);
    }
    void onPageError(const std::string& page, const VqError& error) override {
        events.push_back("error " + page + " " + error.domain + " " + std::to_string(error.code));
    }
    void onPageLoadError(const std::string& page, const VqError& error) override {
        events.push_back("loaderror " + page + " " + error.domain);
    }
    void onPageRefresh(const std::string& page) override { events.push_back("refresh " + page); }
    void onPageLoadSucess(const std::string& page) override { events.push_back("loaded " + page); }
    void onRepay() override { events.push_back("repay"); }
    std::vector<std::string> events;

private:
    std::vector<NamedNotificationCenter::ObserverId> mObservers;
};

HttpTestServer::Reply Status(int status) {
    HttpTestServer::Reply reply;
    reply.chunks = {"HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"};
    return reply;
}

class H5PageTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(mServer.Started());
        for (int status : {200, 204, 302, 404}) mServer.Route("/list/" + std::to_string(status), Status(status));
        mServer.Route("/result/302", Status(302));
        mPage = UIH5ViewController::h5ViewControllerWithOrientation(1);
        mPage->setPage("list");
        mPage->delegate = &mHeard;
    }
    void TearDown() override {
        mPage.reset();
        PumpUntil([] { return HttpConnection::InFlight() == 0; });
        ScreenFixture::TearDown();
    }
    // Loads a path of the loopback server and waits for the page's answer.
    void Open(const std::string& path) {
        const size_t before = mHeard.events.size();
        mPage->loadScheme("http", "127.0.0.1:" + std::to_string(mServer.Port()), path);
        ASSERT_TRUE(PumpUntil([&] { return mHeard.events.size() > before; }));
    }

    HttpTestServer mServer;
    Heard mHeard;
    std::shared_ptr<UIH5ViewController> mPage;
};

}  // namespace

TEST_F(H5PageTest, TheStatusDecidesBetweenThePageAndTheLocalErrorPage) {
    struct Case {
        std::string path;
        bool local;
    } cases[] = {{"/list/200", false}, {"/list/204", false}, {"/list/302", true}, {"/list/404", true}};
    for (const Case& c : cases) {
        mHeard.events.clear();
        Open(c.path);
        WebView* web = mPage->webView();
        EXPECT_EQ((std::vector<std::string>{c.local ? "loaded 404" : "loaded list"}), mHeard.events) << c.path;
        if (c.local) {
            EXPECT_EQ("file://" + CommonUtility::frameworkBundle(), web->url());
            EXPECT_EQ("text/html", web->mimeType());
        } else {
            EXPECT_EQ(mServer.Url(c.path), web->url());
        }
        EXPECT_FALSE(mPage->webHost()->isHidden());
    }
}

TEST_F(H5PageTest, TheShownPageIsSizedToItsContentAndCentred) {
    mPage->view();
    mPage->webView()->setFittingSize(300, 200);
    Open("/list/200");
    // 320 x 480 screen, margins 10, status bar 20: 300 wide, the fitting height, centred.
    EXPECT_EQ((ui::Rect{10, 140, 300, 200}), mPage->webHost()->frame());
    mPage->webView()->setFittingSize(300, 2000);
    mPage->webView()->reload();
    EXPECT_EQ(480.0f - 2 * 20, mPage->webHost()->frame().height);
    const auto scripts = mPage->webView()->evaluatedScripts();
    EXPECT_NE(scripts.end(), std::find_if(scripts.begin(), scripts.end(), [](const std::string& s) {
                  return s.find("width=300.000000, initial-scale=1.0") != std::string::npos;
              }));
}

TEST_F(H5PageTest, CallbacksFromTheLoadedPageReachTheContainer) {
    Open("/list/200");
    const std::string marker = "https://vendpay.sdk.ios/callback?";
    struct Case {
        std::string query;
        std::vector<std::string> heard;
    } cases[] = {
        {"page=list&action=pay&saveNumber=p1&zoneId=2", {"pay p1 2 YES Consumable"}},
        {"page=list&action=close", {"close"}},
        {"page=list&action=error&detail=bad", {"error list H5ListCallBackError:bad -1"}},
        {"page=result&action=error&detail=x", {"error list H5ResultCallBackError:x -1"}},
        {"page=list&action=nohandler&offerId=o1&productId=x1", {"cancel appid=o1 productid=x1"}},
        {"page=channel&action=cancel&offerId=o1", {"cancel appid=o1"}},
        {"page=result&action=repay", {"repay"}},
        {"page=result&action=cancel&jailbreak=0", {"close"}},
        {"page=result&action=cancel&jailbreak=true&offerId=o2&productId=p2", {"payok appid=o2 productid=p2"}},
        {"page=404&action=returntogame", {"close"}},
        {"other=1", {}},  // neither page nor action
        {"", {}},
        // A piece with two equals signs keeps its middle part; one without is reported.
        {"page=list&action=pay&saveNumber=p9=x&zoneId=3&junk",
         {"error list H5ParamParseCountError:junk -1", "pay p9 3 YES Consumable"}},
    };
    for (const Case& c : cases) {
        mHeard.events.clear();
        mPage->webView()->clickLink(marker + c.query);
        EXPECT_EQ(c.heard, mHeard.events) << c.query;
        EXPECT_EQ(mServer.Url("/list/200"), mPage->webView()->url()) << "a callback is never loaded: " << c.query;
    }
}

TEST_F(H5PageTest, OnlyTheMarkerHostFromAPageOfThisScreenIsACallback) {
    Open("/list/200");
    mHeard.events.clear();
    WebView* web = mPage->webView();
    // The marker text elsewhere in a URL: an ordinary load.
    const std::string elsewhere = "https://other.example/vendpay.sdk.ios?page=list&action=pay&saveNumber=p1";
    web->clickLink(elsewhere);
    EXPECT_EQ(elsewhere, web->url());
    // From that foreign page even the marker host is no callback.
    web->clickLink("https://vendpay.sdk.ios/?page=result&action=cancel&jailbreak=1&offerId=o");
    web->clickLink("https://x.vendpay.sdk.ios/?page=list&action=close");
    EXPECT_EQ((std::vector<std::string>{"loaded list", "loaded list", "loaded list"}), mHeard.events);
}

TEST_F(H5PageTest, TheBackLinkReturnsToTheGameAndPostsNoPayment) {
    struct Row {
        const char* link;
        bool foreignPage;  // clicked on a page of another origin
        bool closes;
    };
    const Row rows[] = {
        {"objc://back", false, true},
        {"OBJC://Back/", false, true},
        {"objc://back", true, false},
        {"https://other.example/?next=objc://back", false, false},
        {"about:blank#objc://back", false, false},
        {"objc://backdoor", false, false},
        {"objc://back@other.example/", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.link);
        Open("/list/200");
        if (row.foreignPage) mPage->webView()->clickLink("https://other.example/page");
        mHeard.events.clear();
        mPage->webView()->clickLink(row.link);
        const bool closed = std::find(mHeard.events.begin(), mHeard.events.end(), "close") != mHeard.events.end();
        EXPECT_EQ(row.closes, closed) << ::testing::PrintToString(mHeard.events);
        if (row.closes) {
            EXPECT_EQ((std::vector<std::string>{"close"}), mHeard.events);
        }
    }
}

TEST_F(H5PageTest, TheLocalErrorPagesControlsRefreshOrReturn) {
    Open("/list/302");
    std::ifstream file(CommonUtility::frameworkBundle() + "404.html");
    const std::string html((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Each control: <a id="NAME" href="URL">, the URL's "&amp;" read as "&".
    std::map<std::string, std::string> links;
    for (std::string::size_type at = html.find("<a id=\""); at != std::string::npos;
         at = html.find("<a id=\"", at + 1)) {
        const std::string::size_type idEnd = html.find('"', at + 7);
        const std::string::size_type href = html.find("href=\"", idEnd);
        const std::string::size_type hrefEnd = html.find('"', href + 6);
        std::string url = html.substr(href + 6, hrefEnd - href - 6);
        for (std::string::size_type amp = url.find("&amp;"); amp != std::string::npos; amp = url.find("&amp;")) {
            url.replace(amp, 5, "&");
        }
        links[html.substr(at + 7, idEnd - at - 7)] = url;
    }
    ASSERT_EQ(2u, links.size());
    mHeard.events.clear();
    mPage->webView()->clickLink(links["returntogame"]);
    EXPECT_EQ((std::vector<std::string>{"close"}), mHeard.events);
    mHeard.events.clear();
    mPage->webView()->clickLink(links["refresh"]);
    EXPECT_EQ((std::vector<std::string>{"refresh list"}), mHeard.events);
    ASSERT_TRUE(PumpUntil([&] { return mHeard.events.size() > 1; }));  // checked again: still 302
    EXPECT_EQ("loaded 404", mHeard.events[1]);
}

TEST_F(H5PageTest, TheUserAgentCarriesTheSdkWhileScreensLiveAndIsRestoredAfter) {
    const std::string before = CommonUtility::registeredUserAgent();
    auto second = UIH5ViewController::h5ViewControllerWithOrientation(1);
    mPage->view();
    second->view();
    const std::string marked = before + " TallyIAPSDK/" + VqGlobalInfoManager::singleton()->Version;
    EXPECT_EQ(marked, CommonUtility::registeredUserAgent());
    EXPECT_EQ(before, second->rawUserAgent());
    mPage.reset();
    EXPECT_EQ(marked, CommonUtility::registeredUserAgent());
    second.reset();
    EXPECT_EQ(before, CommonUtility::registeredUserAgent());
}
