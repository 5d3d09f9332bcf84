#include <string>
#include <vector>

#include "CwUiKit.h"
#include "OAuthFixture.h"
#include "Picture.h"

namespace {

class SessionApiTest : public OAuthTest {
protected:
    void SetUp() override {
        OAuthTest::SetUp();
        MakeClient();
    }
    void SignIn() {
        oauth->setAccessToken("TOK");
        oauth->setOpenId("OID");
        oauth->setExpirationDate(now + 3600);
    }
    // Waits until the session delegate heard count answers.
    void WaitFor(size_t count) {
        ASSERT_TRUE(ImOpenTestKit::PumpUntil([&]() { return session.responses.size() >= count; }));
    }
};

}  // namespace

TEST_F(SessionApiTest, TheSessionNeedsAFutureExpiryOrAnSkeyPair) {
    EXPECT_FALSE(oauth->isSessionValid());
    oauth->setAccessToken("TOK");
    oauth->setExpirationDate(now);  // equal to now: over
    EXPECT_FALSE(oauth->isSessionValid());
    oauth->setExpirationDate(now + 1);
    EXPECT_TRUE(oauth->isSessionValid());
    EXPECT_FALSE(oauth->isOpenIdValid());

    CorvaneOAuth pair("333", &session);
    pair.setSkey("SK");
    EXPECT_FALSE(pair.isSessionValid());
    pair.setUin("42");
    EXPECT_TRUE(pair.isSessionValid());
    EXPECT_TRUE(pair.isOpenIdValid());
}

TEST_F(SessionApiTest, AppIdsInNeitherFormLeaveTheClientUnregistered) {
    for (const char* bad : {"12345678901", "Xo0000007B", "12a"}) {
        SessionRecorder other;
        CorvaneOAuth client(bad, &other);
        EXPECT_EQ("", client.appId()) << bad;
        EXPECT_NE(&client, OpenApi::registeredClient());
    }
    EXPECT_EQ(oauth.get(), OpenApi::registeredClient());
}

TEST_F(SessionApiTest, IncrementalAuthorisationNeedsPermissionsAndAToken) {
    EXPECT_FALSE(oauth->incrAuthWithPermissions({"add_share"}));  // no token
    SignIn();
    EXPECT_FALSE(oauth->incrAuthWithPermissions({}));
    EXPECT_EQ(nullptr, oauth->loginViewKit());
    EXPECT_TRUE(UrlOpener::Get()->openedURLs().empty());

    ASSERT_TRUE(oauth->incrAuthWithPermissions({"add_share"}));
    WebView* page = oauth->loginViewKit()->webViewController()->webview();
    const URLTools::Params query = URLTools::dictionaryByParseUrlFromSeparator(page->url(), "?");
    EXPECT_EQ("1", query.at("isadd"));
    EXPECT_EQ("TOK", query.at("access_token"));
    page->clickLink("corvane222://cancel");
    EXPECT_EQ(std::vector<std::string>{"update failed 2"}, session.events);
}

TEST_F(SessionApiTest, LogoutTellsTheSessionDelegateFirst) {
    SignIn();
    SessionRecorder passed;
    oauth->logout(&passed);
    EXPECT_EQ(std::vector<std::string>{"logout"}, session.events);
    EXPECT_TRUE(passed.events.empty());
    EXPECT_EQ("", oauth->accessToken());
    EXPECT_EQ(nullptr, OpenApi::registeredClient());
}

TEST_F(SessionApiTest, CallsNeedASessionAndTakeTheSkeyRouteWithItsCookie) {
    EXPECT_FALSE(oauth->getUserInfo());
    EXPECT_FALSE(oauth->getVipInfo());
    EXPECT_EQ(0u, oauth->pendingRequests());

    oauth->setSkey("SK");
    oauth->setUin("42");
    server.Route("/api/user/get_simple_userinfo",
                 ImOpenTestKit::Answer("{\"ret\":0,\"nickname\":\"&lt;b&gt; \\\\n\"}"));
    ASSERT_TRUE(oauth->getUserInfo());
    WaitFor(1);
    const std::vector<std::string> sent = RequestsTo("/api/user/get_simple_userinfo");
    ASSERT_EQ(1u, sent.size());
    EXPECT_NE(std::string::npos, sent[0].find("skey=SK"));
    EXPECT_NE(std::string::npos, sent[0].find("uin=42"));
    EXPECT_EQ(std::string::npos, sent[0].find("access_token"));
    EXPECT_NE(std::string::npos, sent[0].find("Cookie: _uin=42;_oskey=SK;uin=42;skey=SK;"));
    EXPECT_EQ("<b> \n", oauth->userNick());
    EXPECT_EQ(0u, oauth->pendingRequests());

    // With only one of the pair the token route is taken.
    oauth->setSkey("");
    SignIn();
    server.Route("/user/get_vip_info", ImOpenTestKit::Answer("{\"ret\":100030}"));
    ASSERT_TRUE(oauth->getVipInfo());
    WaitFor(2);
    ASSERT_EQ(1u, RequestsTo("/user/get_vip_info").size());
    EXPECT_NE(std::string::npos, RequestsTo("/user/get_vip_info")[0].find("access_token=TOK"));
    EXPECT_EQ(3, session.responses[1].detailRetCode);  // converted: log in again
}

TEST_F(SessionApiTest, CancelFindsTheCallByItsUserData) {
    SignIn();
    server.Route("/photo/list_photo", ImOpenTestKit::Answer("{\"ret\":0}"));
    CorvaneParams params;
    params["userData"] = "mine";
    ASSERT_TRUE(oauth->getListPhotoWithParams(params));
    EXPECT_EQ("mine", params["userData"].text);  // the caller's parameters stay as they were
    EXPECT_FALSE(oauth->cancel(Json::Value("other")));
    EXPECT_TRUE(oauth->cancel(Json::Value("mine")));
    EXPECT_EQ(0u, oauth->pendingRequests());
    EXPECT_FALSE(oauth->cancel(Json::Value("mine")));
    ImOpenTestKit::Settle();
    EXPECT_TRUE(session.responses.empty());  // a cancelled call answers nothing
}

TEST_F(SessionApiTest, HeadPicturesOverTheLimitAreRefusedAndSmallPngsStayPng) {
    EXPECT_FALSE(oauth->setUserHeadpic(std::make_shared<Picture>(10, 10), "f"));  // no session
    SignIn();
    EXPECT_TRUE(oauth->setUserHeadpic(std::make_shared<Picture>(3265, 2448), "f"));
    ASSERT_EQ(1u, session.responses.size());
    EXPECT_EQ(65536, session.responses[0].detailRetCode);
    EXPECT_EQ(1, session.responses[0].retCode);
    EXPECT_EQ("设置头像图片过大, 需要小于(3264 * 2448)", session.responses[0].errorMsg);
    EXPECT_EQ(nullptr, oauth->cwUiKit());

    const struct {
        size_t pngSize;
        bool png;
    } rows[] = {{102400, true}, {102401, false}};
    const Picture picture(8, 8);
    for (const auto& row : rows) {
        std::vector<uint8_t> bytes(row.pngSize, 0x89);
        ASSERT_TRUE(CorvaneOAuth::HeadPictureBytes(picture, &bytes));
        EXPECT_EQ(row.png, bytes.size() == row.pngSize) << row.pngSize;
        if (!row.png) {
            EXPECT_EQ(0xFF, bytes[0]);  // a JPEG
        }
    }
}

TEST_F(SessionApiTest, TheHeadPictureScreenUploadsItsCrop) {
    SignIn();
    server.Route("/user/get_simple_userinfo", ImOpenTestKit::Answer("{\"ret\":0,\"nickname\":\"Ann\"}"));
    server.Route("/user/set_user_face", ImOpenTestKit::Answer("{\"ret\":0}"));
    ASSERT_TRUE(oauth->setUserHeadpic(std::make_shared<Picture>(320, 320), ""));
    auto* screen = static_cast<SetHeadImageViewController*>(oauth->cwUiKit()->window()->rootViewController());
    ASSERT_TRUE(ImOpenTestKit::PumpUntil([&]() { return oauth->userNick() == "Ann" && screen->image(); }));
    EXPECT_TRUE(session.responses.empty());  // the nickname went to the page only
    EXPECT_EQ("Ann", screen->nick());
    MainQueue::Get()->setManualClock(true);
    screen->selectBtnClick();
    MainQueue::Get()->advance(10000);
    MainQueue::Get()->Pump();
    MainQueue::Get()->setManualClock(false);
    EXPECT_NE(-1, screen->seq());
    WaitFor(1);
    ASSERT_FALSE(session.events.empty());
    EXPECT_EQ("head picture", session.events.back());
    const std::vector<std::string> sent = RequestsTo("/user/set_user_face");
    ASSERT_EQ(1u, sent.size());
    EXPECT_NE(std::string::npos, sent[0].find("filename=\"koPic\""));
    EXPECT_NE(std::string::npos, sent[0].find("\x89PNG"));
    EXPECT_EQ("设置成功", screen->notify()->text());
}

TEST_F(SessionApiTest, TheStorySharePageAnswersByItsWords) {
    SignIn();
    Json::Value story(Json::objectValue);
    story["title"] = " \n";
    EXPECT_FALSE(oauth->sendStory(story, Json::Value(Json::arrayValue)));
    ASSERT_FALSE(AlertView::visibleAlerts().empty());
    EXPECT_EQ("标题不能为空", AlertView::visibleAlerts().back()->message());

    story["title"] = "  Hi ";
    Json::Value friends(Json::arrayValue);
    friends.append("F1");
    friends.append(7);
    friends.append("F2");
    ASSERT_TRUE(oauth->sendStory(story, friends));
    CwWebViewKit* kit = oauth->cwUiKit()->webViewKit();
    const URLTools::Params query =
        URLTools::dictionaryByParseUrlFromSeparator(kit->webViewController()->webview()->url(), "?");
    EXPECT_EQ("Hi", query.at("title"));
    EXPECT_EQ("F1,F2", query.at("receiver"));
    EXPECT_EQ("ioslm", query.at("platform"));
    EXPECT_EQ("4", query.at("source"));

    const struct {
        const char* url;
        int32_t code;  // -1: no answer
    } rows[] = {{"corvane222://sendStory?result=success", 0},
                {"corvane222://sendStory?r=cancel_fail", 12},
                {"corvane222://sendStory?r=cancel", 2},
                {"corvane222://sendStory?r=none", -1}};
    for (const auto& row : rows) {
        session.responses.clear();
        oauth->sendStory(story, Json::Value());
        kit = oauth->cwUiKit()->webViewKit();
        kit->webViewController()->webview()->clickLink(row.url);
        ASSERT_EQ(row.code < 0 ? 0u : 1u, session.responses.size()) << row.url;
        if (row.code < 0) continue;
        EXPECT_EQ(row.code, session.responses[0].detailRetCode) << row.url;
        EXPECT_EQ(row.code == 0 ? 0 : 1, session.responses[0].retCode);
    }
}
