/*
 * Drives the in-game web page handler against a WebView and checks what its listener hears.
 * RequstUrl loads an address in the view that GameWebViewHook holds; the view's delegate passes
 * marked requests, load ends and errors to the hook's events, and the handler hands them on to the
 * Page listener. A request is passed on only if its host is the one the handler accepts, while the
 * load itself goes ahead either way. Loads end within the call unless the view is told to hold
 * them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeviceSettings.h"
#include "GameWebViewHook.h"
#include "KestrelWebCallback.h"
#include "KestrelWebHandler.h"
#include "WebView.h"

namespace VeyGame {
namespace {

// What the shell's delegate does: marked requests, load ends and errors go to the hook's events.
class ShellLikeDelegate : public WebViewDelegate {
public:
    // Looks for the marker only; judging the host is left to the handler. It returns true in every
    // case, so an address that is not heard still loads.
    bool shouldStartLoadWithRequest(WebView*, const std::string& url) override {
        if (url.find(KestrelWebHandler::kMarker) != std::string::npos && GameWebViewHook::GetEvents()) {
            GameWebViewHook::GetEvents()->OnWebRequest(url);
        }
        return true;
    }
    void webViewDidFinishLoad(WebView*) override {
        if (GameWebViewHook::GetEvents()) GameWebViewHook::GetEvents()->OnWebFinish();
    }
    void didFailLoadWithError(WebView*, int32_t code) override {
        if (GameWebViewHook::GetEvents()) GameWebViewHook::GetEvents()->OnWebFail(code);
    }
};

// Records each callback. The tests clear the records between addresses, so that counts belong to
// one load.
class Page : public KestrelWebCallback {
public:
    void OnWebFailedLoaded(int code) override { failures.push_back(code); }
    void OnWebFinishLoaded() override { ++finished; }
    void OnWebAccessClient(const char* url) override { asks.push_back(url); }
    std::vector<int> failures;
    int finished = 0;
    std::vector<std::string> asks;
};

class KestrelWebHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mView.setDelegate(&mDelegate);
        // Starts hidden, so that ShowWebView(true) makes a visible difference and a call without a
        // view can be seen to do nothing.
        mView.setHidden(true);
        GameWebViewHook::SetView(&mView);
        mHandler.SetListener(&mPage);
    }
    void TearDown() override {
        // The hook holds the address of a member of this fixture, so it is cleared before the
        // fixture goes. The settings are shared as well, and the scale of 2 set by one test must
        // not reach the next.
        GameWebViewHook::SetView(nullptr);
        DeviceSettings::Get()->reset();
    }
    WebView mView{WebViewFrame()};
    ShellLikeDelegate mDelegate;
    KestrelWebHandler mHandler;
    Page mPage;
};

TEST_F(KestrelWebHandlerTest, MarkedRequestsReachTheListenerOnlyFromTheTrustedHost) {
    struct Case {
        const char* url;
        bool heard;
    };
    const Case cases[] = {
        {"http://127.0.0.1:18080/page?VeyGame=share", true},
        {"HTTP://127.0.0.1/x#VeyGame=close", true},
        {"http://evil.example/page?VeyGame=share", false},
        {"http://127.0.0.1@evil.example/?VeyGame=close", false},
        {"http://127.0.0.1.evil.example/?VeyGame=close", false},
        {"http://127.0.0.1/page?other=1", false},
    };
    for (const Case& c : cases) {
        mPage.asks.clear();
        mPage.finished = 0;
        mHandler.RequstUrl(c.url);
        EXPECT_EQ(mView.url(), c.url) << "every load goes ahead";
        EXPECT_EQ(mPage.asks.size(), c.heard ? 1u : 0u) << c.url;
        if (c.heard) {
            EXPECT_EQ(mPage.asks[0], c.url);
        }
        // The end of the load is reported for unheard addresses too, since only the marked request
        // is filtered by host.
        EXPECT_EQ(mPage.finished, 1) << c.url;
    }
    // "://" and the trusted host further on in a URL of another kind, or behind a backslash.
    const char* const hostile[] = {
        "about:blank#://127.0.0.1/?VeyGame=share",
        "data:text/html,<a href='http://127.0.0.1/'>VeyGame=close</a>",
        "javascript://127.0.0.1/%0aVeyGame=close",
        "file://127.0.0.1/tmp/x?VeyGame=share",
        "http://evil.example\\@127.0.0.1/?VeyGame=close",
        "http:\\\\127.0.0.1\\?VeyGame=close",
        "http://127.0.0.1 .evil.example/?VeyGame=close",
    };
    for (const char* url : hostile) {
        mPage.asks.clear();
        // Called directly, so the outcome rests on the handler's own check and not on the view or
        // the delegate.
        mHandler.OnWebRequest(url);
        EXPECT_TRUE(mPage.asks.empty()) << url;
    }
    // The name is set in mixed case and the address uses lower case and https: the comparison
    // ignores case, and both web schemes count.
    mHandler.SetTrustedHost("Games.Example");
    mPage.asks.clear();
    mHandler.RequstUrl("https://games.example/a?VeyGame=1");
    EXPECT_EQ(mPage.asks.size(), 1u);
}

TEST_F(KestrelWebHandlerTest, WithoutAListenerNothingIsHeard) {
    mHandler.SetListener(nullptr);
    // With a listener this address would be heard, as it has the marker and the accepted host.
    mHandler.RequstUrl("http://127.0.0.1/?VeyGame=1");
    mHandler.RequstUrl("bad:scheme");
    EXPECT_TRUE(mPage.asks.empty());
    EXPECT_EQ(mPage.finished, 0);
    EXPECT_TRUE(mPage.failures.empty());
}

TEST_F(KestrelWebHandlerTest, ShowsAndPlacesTheViewInPoints) {
    // Two pixels to a point: the 640 x 960 rectangle becomes a frame of 320 x 480, and the corner
    // (20, 40) becomes (10, 20).
    DeviceSettings::Get()->setScreen(640, 960, 2.0f);
    mHandler.SetRect(ZoRect(0, 0, 640, 960));
    mHandler.OnViewSizeChanged();
    EXPECT_FLOAT_EQ(mView.frame().x, 0.0f);
    EXPECT_FLOAT_EQ(mView.frame().width, 320.0f);
    EXPECT_FLOAT_EQ(mView.frame().height, 480.0f);
    mHandler.SetRect(ZoRect(20, 40, 120, 240));
    mHandler.OnViewSizeChanged();
    EXPECT_FLOAT_EQ(mView.frame().x, 10.0f);
    EXPECT_FLOAT_EQ(mView.frame().y, 20.0f);
    mHandler.ShowWebView(true);
    EXPECT_FALSE(mView.isHidden());
    mHandler.ShowWebView(false);
    EXPECT_TRUE(mView.isHidden());
}

TEST_F(KestrelWebHandlerTest, ANewRequestStopsTheLoadUnderWay) {
    // Keeps a load open until finishLoad; otherwise the first would be over before the second is
    // asked for.
    mView.setHoldLoads(true);
    mHandler.RequstUrl("http://127.0.0.1/first");
    EXPECT_TRUE(mView.isLoading());
    mHandler.RequstUrl("http://127.0.0.1/second");
    // The replaced load ends as a failure with the cancel code, so a listener must expect that
    // code when it asks for a new page itself.
    EXPECT_EQ(mPage.failures, std::vector<int>{WebView::kErrorCancelled});
    EXPECT_EQ(mView.url(), "http://127.0.0.1/second");
    mView.finishLoad();
    EXPECT_EQ(mPage.finished, 1);
}

TEST_F(KestrelWebHandlerTest, WithoutAViewEveryOperationDoesNothing) {
    // The view object lives on and only the hook lets go of it, so the checks below can show that
    // it kept its empty address, hidden state and zero frame.
    GameWebViewHook::SetView(nullptr);
    mHandler.SetRect(ZoRect(0, 0, 640, 960));
    mHandler.RequstUrl("http://127.0.0.1/?VeyGame=1");
    mHandler.ShowWebView(true);
    mHandler.OnViewSizeChanged();
    EXPECT_TRUE(mView.url().empty());
    EXPECT_TRUE(mView.isHidden());
    EXPECT_FLOAT_EQ(mView.frame().width, 0.0f);
}

TEST(KestrelWebHandlerHostTest, HostOfUrls) {
    const char* const cases[][2] = {
        {"http://A.B:80/x", "a.b"},   {"https://u:p@h.c/", "h.c"},
        {"http://[::1]:8/", "[::1]"}, {"no-scheme", ""},
        {"http://h?x", "h"},          {"ftp://h/", ""},
        {"about:blank#://h/", ""},    {"http:h/x", ""},
        {"http://e.x\\@h/", "e.x"},   {"http://[::1/", ""},
        {"1http://h/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KestrelWebHandler::HostOf(c[0]), c[1]) << c[0];
    }
    EXPECT_NE(KestrelWebHandler::GetIns(), nullptr);
    // Repeated calls give the same object.
    EXPECT_EQ(KestrelWebHandler::GetIns(), KestrelWebHandler::GetIns());
}

}  // namespace
}  // namespace VeyGame
