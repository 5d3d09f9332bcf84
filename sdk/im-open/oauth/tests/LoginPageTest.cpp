#include <string>
#include <vector>

#include "CwApiTool.h"
#include "OAuthFixture.h"
#include "URLTools.h"

namespace {

class LoginPageTest : public OAuthTest {
protected:
    void SetUp() override {
        OAuthTest::SetUp();
        ui::Window::SetAppWindow(nullptr);
        MakeClient();
    }
    // Opens the page for the permissions; the page shown.
    WebView* Open() {
        oauth->authorize({"get_user_info", "add_share"}, false);
        CwWebViewController* screen = oauth->loginViewKit()->webViewController();
        return screen ? screen->webview() : nullptr;
    }
    std::string State() const { return oauth->loginViewKit()->pageState(); }
    // The page follows a link, then a frame passes.
    void Navigate(WebView* page, const std::string& url) {
        page->clickLink(url);
        MainQueue::Get()->Pump();
    }
};

}  // namespace

TEST_F(LoginPageTest, ThePageUrlCarriesAFreshStateAndTheRedirectItsToken) {
    WebView* page = Open();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(2, CorvaneOAuth::authorizeState());
    const std::string url = page->url();
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port()) + "/oauth2.0/m_authorize?";
    ASSERT_EQ(0u, url.find(base)) << url;
    const URLTools::Params query = URLTools::dictionaryByParseUrlFromSeparator(url, "?");
    EXPECT_EQ("token", query.at("response_type"));
    EXPECT_EQ("222", query.at("client_id"));
    EXPECT_EQ("auth://web.test", query.at("redirect_uri"));
    EXPECT_EQ("get_user_info,add_share", query.at("scope"));
    EXPECT_EQ("2.51", query.at("sdkv"));
    const std::string first = query.at("state");
    EXPECT_EQ(32u, first.size());
    EXPECT_EQ(0u, query.count("browser_error"));

    // The token sits in the query instead of the fragment: read from there.
    Navigate(page, "auth://web.test/?access_token=TOK&openid=OID&expires_in=3600&state=" + first + "&pf=x");
    EXPECT_EQ(std::vector<std::string>{"login"}, session.events);
    EXPECT_EQ("TOK", oauth->accessToken());
    EXPECT_EQ("OID", oauth->openId());
    EXPECT_EQ("x", oauth->passData()["pf"].asString());
    EXPECT_EQ(0, CorvaneOAuth::authorizeState());
    EXPECT_EQ(0u, oauth->waitingLogins());

    Open();
    EXPECT_NE(first, State());
}

TEST_F(LoginPageTest, ARedirectWithoutOurStateIsRefused) {
    for (const std::string& state : {std::string("&state=forged"), std::string()}) {
        session.events.clear();
        WebView* page = Open();
        Navigate(page, "auth://web.test#access_token=TOK&openid=OID&expires_in=3600" + state);
        EXPECT_EQ(std::vector<std::string>{"failed"}, session.events);
        EXPECT_EQ("", oauth->accessToken());
    }
}

TEST_F(LoginPageTest, AWebLogInWithoutOpenIdWaitsForTheWrappedLookup) {
    server.Route("/oauth2.0/m_me", ImOpenTestKit::Answer("callback( {\"client_id\":\"222\",\"openid\":\"LOOKED\"} );"));
    WebView* page = Open();
    Navigate(page, "auth://web.test#access_token=TOK&expires_in=3600&state=" + State());
    EXPECT_TRUE(session.events.empty());
    EXPECT_EQ(1u, oauth->waitingLogins());
    ASSERT_TRUE(ImOpenTestKit::PumpUntil([this]() { return !session.events.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"login"}, session.events);
    EXPECT_EQ("LOOKED", oauth->openId());
    const std::vector<std::string> asked = RequestsTo("/oauth2.0/m_me");
    ASSERT_EQ(1u, asked.size());
    EXPECT_NE(std::string::npos, asked[0].find("access_token=TOK"));
    EXPECT_NE(std::string::npos, asked[0].find("oauth_consumer_key=222"));

    // The wrapper's cut never reads outside a short text.
    const struct {
        const char* in;
        const char* out;
    } rows[] = {{"callback( {} );", "{}"}, {"callback(1);", ""}, {"callback", ""}, {"callback( x );", "x"}};
    for (const auto& row : rows) EXPECT_EQ(row.out, CorvaneOAuth::UnwrapCallback(row.in)) << row.in;
}

TEST_F(LoginPageTest, CancelNetworkErrorsAndClosingReportOnce) {
    WebView* page = Open();
    Navigate(page, "corvane222://cancel");
    EXPECT_EQ(std::vector<std::string>{"cancelled"}, session.events);

    session.events.clear();
    page = Open();
    page->setHoldLoads(true);
    page->clickLink("https://elsewhere/");
    page->failLoad(-1009);
    EXPECT_EQ(std::vector<std::string>{"no network"}, session.events);
    ASSERT_FALSE(AlertView::visibleAlerts().empty());
    EXPECT_EQ("网络错误", AlertView::visibleAlerts().back()->title());

    // No network before the page: it is not opened.
    session.events.clear();
    Reachability::SetHostReachability("web.test", DeviceSettings::kNotReachable);
    oauth->authorize({"all"}, false);
    EXPECT_EQ(std::vector<std::string>{"no network"}, session.events);
}

TEST_F(LoginPageTest, TheBrowserWayReturnsAMaskedTokenOncePerSerial) {
    WebView* page = Open();
    Navigate(page, "auth://browser?redir=https%3A%2F%2Ferr.test%2F");
    const std::vector<std::string>& opened = UrlOpener::Get()->openedURLs();
    ASSERT_FALSE(opened.empty());
    const URLTools::Params asked = URLTools::dictionaryByParseUrlFromSeparator(opened.back(), "?");
    EXPECT_EQ("corvane222://web.test", asked.at("redirect_uri"));
    EXPECT_EQ("1", asked.at("browser"));
    const std::string key = asked.at("token_key");
    const std::string serial = asked.at("serial");
    const std::string state = asked.at("state");
    ASSERT_FALSE(key.empty());

    // The page closing meanwhile reports nothing: the browser answers.
    oauth->loginViewKit()->doCloseWithNotAnimation();
    EXPECT_TRUE(session.events.empty());

    const std::string masked = CwApiTool::encryAccessToken("TOKEN", key);
    const std::string back = "corvane222://cb.test/#access_token=" + masked +
                             "&openid=OID&expires_in=60&serial=" + serial + "&state=" + state;
    EXPECT_TRUE(CorvaneOAuth::HandleOpenURL(back));
    EXPECT_EQ(std::vector<std::string>{"login"}, session.events);
    EXPECT_EQ("TOKEN", oauth->accessToken());
    EXPECT_FALSE(CorvaneOAuth::HandleOpenURL(back));  // the serial's return counts once
}

TEST_F(LoginPageTest, BrowserReturnsTellCancelsFailuresAndRefusals) {
    const struct {
        const char* name;
        std::string tail;  // after serial and state
        bool keepState;
        const char* heard;  // null: nothing
    } rows[] = {
        {"denied", "&error=access_denied", true, "cancelled"},
        {"error code", "&error=access_denied&error_code=100", true, "failed"},
        {"other error", "&error=server", true, "failed"},
        {"odd mask", "&access_token=abc&openid=O&expires_in=60", true, nullptr},
        {"forged state", "&access_token=00&openid=O&expires_in=60", false, "failed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        session.events.clear();
        WebView* page = Open();
        Navigate(page, "auth://browser");
        const URLTools::Params asked =
            URLTools::dictionaryByParseUrlFromSeparator(UrlOpener::Get()->openedURLs().back(), "?");
        const std::string state = row.keepState ? asked.at("state") : "forged";
        EXPECT_TRUE(CorvaneOAuth::HandleOpenURL("corvane222://web.test?serial=" + asked.at("serial") +
                                                "&state=" + state + row.tail));
        EXPECT_EQ(row.heard ? std::vector<std::string>{row.heard} : std::vector<std::string>(), session.events);
        EXPECT_EQ("", oauth->accessToken());
    }
}

TEST_F(LoginPageTest, AFailedBrowserHandOverFallsBackToThePage) {
    AppConfiguration::Get()->setValue("CFBundleURLTypes", Json::Value());  // our scheme is not registered
    WebView* page = Open();
    Navigate(page, "auth://browser?fall_to_wv=1");
    MainQueue::Get()->Pump();
    WebView* again = oauth->loginViewKit()->webViewController()->webview();
    const URLTools::Params query = URLTools::dictionaryByParseUrlFromSeparator(again->url(), "?");
    EXPECT_EQ("1", query.at("browser_error"));

    Navigate(again, "auth://browser?redir=https%3A%2F%2Ferr.test%2Fpage");
    MainQueue::Get()->Pump();
    CwWebViewController* shown = oauth->loginViewKit()->webViewController();
    EXPECT_EQ("https://err.test/page", shown->webview()->url());
    EXPECT_EQ("错误", shown->webTitle());
}

TEST_F(LoginPageTest, AnOutsideTokenLooksItsOpenIdUp) {
    server.Route("/oauth2.0/m_me", ImOpenTestKit::Answer("{\"openid\":\"OUT\"}"));
    oauth->corvaneDialogLogin("EXT", now + 60);
    ASSERT_TRUE(ImOpenTestKit::PumpUntil([this]() { return !session.events.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"login"}, session.events);
    EXPECT_EQ("OUT", oauth->openId());
    const std::vector<std::string> asked = RequestsTo("/oauth2.0/m_me");
    ASSERT_EQ(1u, asked.size());
    EXPECT_NE(std::string::npos, asked[0].find("access_token=EXT"));
}

TEST_F(LoginPageTest, LosingTheNetworkWhileThePageIsOpenShowsTheAlert) {
    MainQueue::Get()->setManualClock(true);
    ASSERT_NE(nullptr, Open());
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
    Reachability::SetHostReachability("web.test", DeviceSettings::kNotReachable);
    ASSERT_EQ(1u, AlertView::visibleAlerts().size());
    EXPECT_EQ("网络连接不可用。", AlertView::visibleAlerts()[0]->message());
    EXPECT_TRUE(session.events.empty());  // the sign-in itself goes on
    // The watch stopped with the notice: no alert every second after it.
    MainQueue::Get()->advance(3000000);
    MainQueue::Get()->Pump();
    EXPECT_EQ(1u, AlertView::visibleAlerts().size());
}
