/*
 * Checks the web view's load events, history, scripts, bridge, user agent, fitting size and error
 * domains. Heard turns the delegate's calls into lines of text, so a test can compare the whole
 * order of events at once. Tests that need a load to stay open turn the hold on first, since a
 * load otherwise ends inside the call that starts it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UIControls.h"
#include "WebView.h"

namespace {

// Writes down what the page reports.
class Heard : public WebViewDelegate {
public:
    // Pure virtual in the base, so it needs a body; the web view calls the overload with the type,
    // which is overridden below and does not come through here.
    bool shouldStartLoadWithRequest(WebView*, const std::string&) override { return true; }
    // Refuses URLs that contain "blocked". The type is written as its number: 0 link, 2 back or
    // forward, 3 reload, 5 other.
    bool shouldStartLoadWithRequest(WebView*, const std::string& url, WebViewNavigationType type) override {
        events.push_back("should " + url + " " + std::to_string(type));
        return url.find("blocked") == std::string::npos;
    }
    void webViewDidStartLoad(WebView*) override { events.push_back("start"); }
    void webViewDidFinishLoad(WebView*) override { events.push_back("finish"); }
    // The web view reports errors with a domain; the base's overload drops the domain and ends up
    // here.
    void didFailLoadWithError(WebView*, int32_t code) override { events.push_back("fail " + std::to_string(code)); }
    std::vector<std::string> events;
};

}  // namespace

TEST(WebView, HistoryNavigationTypesReloadAndStop) {
    WebView web(WebViewFrame{0, 0, 300, 400});
    Heard heard;
    web.setDelegate(&heard);
    web.LoadRequest("http://a/1");
    web.clickLink("http://a/2");
    web.clickLink("http://blocked/");
    EXPECT_EQ("http://a/2", web.url());
    ASSERT_TRUE(web.canGoBack());
    web.goBack();
    EXPECT_TRUE(web.canGoForward());
    web.reload();
    web.clickLink("http://a/3");  // drops what lay ahead
    EXPECT_FALSE(web.canGoForward());
    EXPECT_EQ((std::vector<std::string>{"http://a/1", "http://a/3"}), web.history());
    // The blocked link has a "should" line and nothing after it, as a refused load neither starts
    // nor fails.
    const std::vector<std::string> expected = {"should http://a/1 5",
                                               "start",
                                               "finish",
                                               "should http://a/2 0",
                                               "start",
                                               "finish",
                                               "should http://blocked/ 0",
                                               "should http://a/1 2",
                                               "start",
                                               "finish",
                                               "should http://a/1 3",
                                               "start",
                                               "finish",
                                               "should http://a/3 0",
                                               "start",
                                               "finish"};
    EXPECT_EQ(expected, heard.events);

    heard.events.clear();
    web.setHoldLoads(true);
    web.LoadRequest("https://slow/");
    EXPECT_TRUE(web.isLoading());
    // Ends the held load with the code for a cancelled one, hence "fail -999" below.
    web.stopLoading();
    EXPECT_FALSE(web.isLoading());
    web.LoadRequest("https://slow/2");
    web.finishLoad();
    // The hold makes no difference here: an unsupported scheme fails at once, with no "start"
    // before it.
    web.LoadRequest("ftp://x");
    EXPECT_EQ((std::vector<std::string>{"should https://slow/ 5", "start", "fail -999", "should https://slow/2 5",
                                        "start", "finish", "should ftp://x 5", "fail 1"}),
              heard.events);
}

TEST(WebView, DataTitleScriptsScrollViewAndTheScriptBridge) {
    WebView web(WebViewFrame{10, 20, 300, 400});
    // With no base URL the page is shown as about:blank, a scheme that can be loaded.
    web.loadData({'<', 'p', '>'}, "text/html", "");
    EXPECT_EQ("about:blank", web.url());
    EXPECT_EQ("text/html", web.mimeType());
    EXPECT_EQ(3u, web.data().size());
    web.setDocumentTitle("活动");
    web.setScriptAnswer("window.share()", "{\"ok\":1}");
    EXPECT_EQ("活动", web.stringByEvaluatingJavaScriptFromString("document.title"));
    EXPECT_EQ("{\"ok\":1}", web.stringByEvaluatingJavaScriptFromString("window.share()"));
    // A script without an answer gives an empty text but is still written down, which makes three
    // evaluated scripts.
    EXPECT_EQ("", web.stringByEvaluatingJavaScriptFromString("other()"));
    EXPECT_EQ(3u, web.evaluatedScripts().size());
    ASSERT_NE(nullptr, web.scrollView());
    // The scroll view takes the frame's size and not its offset of 10, 20.
    EXPECT_EQ(300.0f, web.scrollView()->bounds().width);

    std::vector<std::string> native;
    web.registerHandler("getLoginInfo", [&](const std::string& data, const WebView::Respond& respond) {
        native.push_back(data);
        respond("{\"openid\":\"o\"}");
    });
    std::string answer;
    // The handler responds within the call, so answer is set by the time callFromPage returns.
    EXPECT_TRUE(web.callFromPage("getLoginInfo", "{}", [&](const std::string& data) { answer = data; }));
    EXPECT_EQ("{\"openid\":\"o\"}", answer);
    EXPECT_FALSE(web.callFromPage("missing", "", nullptr));
    web.setPageHandler("onShare",
                       [](const std::string& data, const WebView::Respond& respond) { respond(data + "!"); });
    EXPECT_TRUE(web.callHandler("onShare", "done", [&](const std::string& data) { answer = data; }));
    EXPECT_EQ("done!", answer);
    EXPECT_FALSE(web.callHandler("absent", "", nullptr));
    EXPECT_EQ((std::vector<std::string>{"{}"}), native);
}

TEST(WebView, PagesReadTheRegisteredUserAgentAndTheFittingSizeATestSet) {
    WebView web(WebViewFrame{0, 0, 300, 1});
    // The agent belongs to the process, so it is saved here and put back below for the tests that
    // follow.
    const std::string before = WebView::UserAgent();
    WebView::RegisterUserAgent("Agent/1 Extra/2");
    WebView::RegisterUserAgent("");  // keeps the current one
    EXPECT_EQ("Agent/1 Extra/2", web.stringByEvaluatingJavaScriptFromString("navigator.userAgent"));
    // The answer set on this view hides the registered agent from its scripts; UserAgent itself is
    // unchanged.
    web.setScriptAnswer("navigator.userAgent", "Set/1");
    EXPECT_EQ("Set/1", web.stringByEvaluatingJavaScriptFromString("navigator.userAgent"));
    WebView::RegisterUserAgent(before);

    EXPECT_EQ(1.0f, web.sizeThatFits().height);  // the frame until the page says otherwise
    web.setFittingSize(300, 720);
    EXPECT_EQ(720.0f, web.sizeThatFits().height);
}

TEST(WebView, LoadErrorsCarryTheirDomain) {
    // Overriding one overload hides the others of that name, so the using declaration brings the
    // inherited ones back into view. The override with the domain replaces the forwarding one, so
    // no "fail" line is written.
    struct Domains : Heard {
        using Heard::didFailLoadWithError;
        void didFailLoadWithError(WebView*, int32_t code, const std::string& domain) override {
            events.push_back(domain + " " + std::to_string(code));
        }
    } heard;
    WebView web(WebViewFrame{});
    web.setDelegate(&heard);
    // Without the hold both loads would have finished already, and failLoad does nothing when no
    // load is under way.
    web.setHoldLoads(true);
    web.LoadRequest("https://a/");
    web.failLoad(-1009);
    web.LoadRequest("https://b/");
    web.failLoad(102, WebView::kWebKitErrorDomain);
    EXPECT_EQ((std::vector<std::string>{"should https://a/ 5", "start", "URLErrorDomain -1009", "should https://b/ 5",
                                        "start", "WebKitErrorDomain 102"}),
              heard.events);
}
