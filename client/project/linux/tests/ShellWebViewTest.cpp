/*
 * Checks what the game hears from its in-game web view and what the view does with each address.
 * Loads go through the view to its delegate, which reports a request carrying the marker, then the
 * load's end or error, to one callback. Marker and callback are static and so shared by every
 * delegate, which is why the fixture sets them after launch and clears them before the shell is
 * torn down. The last test needs no shell and joins a bare view to its own delegate.
 */
#include <string>
#include <vector>

#include "KestrelWebViewDelegate.h"
#include "ShellTestSupport.h"
#include "WebView.h"

namespace {

struct Heard {
    KestrelWebViewDelegate::Event event;
    std::string url;
    int32_t code;
    // Comparing two vectors of these in EXPECT_EQ goes through this operator, element by element.
    bool operator==(const Heard& other) const { return event == other.event && url == other.url && code == other.code; }
};

// The launched shell with a web handler callback that writes down what it hears.
class LaunchedWebView : public LaunchedShell {
protected:
    void SetUp() override {
        LaunchedShell::SetUp();
        KestrelWebViewDelegate::SetMarker("vg-test-marker");
        KestrelWebViewDelegate::SetCallback(
            [this](KestrelWebViewDelegate::Event event, const std::string& url, int32_t code) {
                mHeard.push_back(Heard{event, url, code});
            });
    }
    // The callback captures this fixture but is held statically, so it has to be emptied here; a
    // load in a later test would otherwise call into a destroyed object.
    void TearDown() override {
        KestrelWebViewDelegate::SetCallback(KestrelWebViewDelegate::Callback());
        KestrelWebViewDelegate::SetMarker(std::string());
        LaunchedShell::TearDown();
    }

    std::vector<Heard> mHeard;
};

using Event = KestrelWebViewDelegate::Event;

}  // namespace

TEST_F(LaunchedShell, LaunchMakesTheHiddenInGameWebView) {
    WebView* web = mDelegate->GetKestrelWebView();
    ASSERT_NE(nullptr, web);
    EXPECT_TRUE(web->isHidden());
    EXPECT_TRUE(web->scalesPageToFit());
    EXPECT_EQ(120.0f, web->frame().x);
    EXPECT_EQ(180.0f, web->frame().y);
    EXPECT_EQ(400.0f, web->frame().width);
    EXPECT_EQ(600.0f, web->frame().height);
    EXPECT_EQ(&mDelegate->viewController()->view(), web->superview());
    EXPECT_NE(nullptr, dynamic_cast<KestrelWebViewDelegate*>(web->delegate()));
}

TEST_F(LaunchedWebView, MarkedRequestsLoadEndsAndErrorsReachTheWebHandler) {
    WebView* web = mDelegate->GetKestrelWebView();
    ASSERT_NE(nullptr, web);
    struct Row {
        const char* url;
        std::vector<Heard> expected;
    };
    const Row rows[] = {
        // Unmarked pages are not forwarded, but their load end or error is.
        {"https://example.org/page", {{Event::kLoadEnd, "", 0}}},
        {"HTTP://example.org/", {{Event::kLoadEnd, "", 0}}},
        {"file:///tmp/help.html", {{Event::kLoadEnd, "", 0}}},
        {"mailto:someone", {{Event::kLoadError, "", WebView::kErrorUnsupportedScheme}}},
        {"no scheme at all", {{Event::kLoadError, "", WebView::kErrorUnsupportedScheme}}},
        // The marker anywhere in the text forwards the request before the load's outcome.
        {"http://example.org/?cb=vg-test-marker&x=1",
         {{Event::kRequest, "http://example.org/?cb=vg-test-marker&x=1", 0}, {Event::kLoadEnd, "", 0}}},
        // Only web pages with a host speak to the game, wherever the marker stands.
        {"vg-test-marker:close", {{Event::kLoadError, "", WebView::kErrorUnsupportedScheme}}},
        {"about:blank#://example.org/vg-test-marker", {{Event::kLoadEnd, "", 0}}},
        {"file:///tmp/vg-test-marker.html", {{Event::kLoadEnd, "", 0}}},
        {"data:text/html,vg-test-marker", {{Event::kLoadError, "", WebView::kErrorUnsupportedScheme}}},
        // Only the marker set counts, not the default one.
        {"veygame://close", {{Event::kLoadError, "", WebView::kErrorUnsupportedScheme}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        // Events pile up across loads, so the list is emptied to compare each row's events alone,
        // their order included.
        mHeard.clear();
        web->LoadRequest(row.url);
        EXPECT_EQ(row.expected, mHeard);
        // Every load is allowed, marked or not.
        EXPECT_EQ(row.url, web->url());
    }
}

TEST_F(LaunchedWebView, MarkerFallsBackToTheEnvironmentThenTheDefault) {
    // An empty marker counts as none set. This undoes the one from SetUp, which would hide both
    // fallbacks.
    KestrelWebViewDelegate::SetMarker(std::string());
    unsetenv("VEYGAME_WEB_MARKER");
    EXPECT_EQ(std::string(KestrelWebViewDelegate::kDefaultMarker), KestrelWebViewDelegate::Marker());
    setenv("VEYGAME_WEB_MARKER", "from-env", 1);
    EXPECT_EQ("from-env", KestrelWebViewDelegate::Marker());
    mDelegate->GetKestrelWebView()->LoadRequest("http://h/from-env");
    // Comes before the fatal check below, so that a failure there cannot leave the variable set
    // for later tests.
    unsetenv("VEYGAME_WEB_MARKER");
    ASSERT_EQ(2u, mHeard.size());
    // The inner parentheses keep the commas of the braced value from being read as separate macro
    // arguments.
    EXPECT_TRUE((Heard{Event::kRequest, "http://h/from-env", 0} == mHeard[0]));
}

TEST(KestrelWebViewDelegate, WithoutACallbackEveryLoadIsStillAllowed) {
    KestrelWebViewDelegate::SetCallback(KestrelWebViewDelegate::Callback());
    KestrelWebViewDelegate delegate;
    WebView web(WebViewFrame{});
    web.setDelegate(&delegate);
    // The marker makes this the case in which a callback would be told of the request; with none
    // set, the answer must still be yes.
    EXPECT_TRUE(delegate.shouldStartLoadWithRequest(&web, std::string("a") + KestrelWebViewDelegate::Marker()));
    web.LoadRequest("ftp://x");
    EXPECT_EQ("ftp://x", web.url());
}
