#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HttpTestServer.h"
#include "JqAuthRecord.h"
#include "KoApi.h"
#include "KoApiDatastore.h"
#include "KoApiObject.h"
#include "KoInterface.h"
#include "KoOpenApiUtility.h"
#include "KoStandIn.h"
#include "LoginPeerTest.h"
#include "OpenApi.h"
#include "UrlOpener.h"

namespace {

// The IM back-end of the registry with a fresh OAuth client, the IM app (a double answering its
// schemes) installed with its interface, the game registered with it, and the IM shares allowed.
class KoInterfaceTest : public LoginPeerTest {
protected:
    void SetUp() override {
        LoginPeerTest::SetUp();
        UrlOpener::Get()->reset();
        mImApp = std::make_unique<KoStandIn>();
        KoApi::registerKoConnectAppId("123");
        KoApi::registerPluginWithId("Ko0000007B");
        mKo = static_cast<KoInterface*>(JqInterfaceImpl::getLoginInstance(ePlatform_KoApp));
        mKo->doInit();
        JqInterfaceImpl::ResetForTests();
        Json::Value permissions(Json::objectValue);
        permissions["JqSendToKo"] = 1;
        OpenApiHttp::sharedInstance()->setPermissionWithDict(permissions);
    }
    void TearDown() override {
        KoApiDatastore::instance()->scheme.clear();
        KoApiDatastore::instance()->appId.clear();
        mImApp.reset();
        UrlOpener::Get()->reset();
        LoginPeerTest::TearDown();
    }
    std::shared_ptr<KoApiObject> LastSent() const { return mImApp->lastMessage(); }
    std::string LastQueryValue(const std::string& name) const { return mImApp->lastQueryValue(name); }

    std::unique_ptr<KoStandIn> mImApp;
    KoInterface* mKo = nullptr;
};

}  // namespace

TEST_F(KoInterfaceTest, PermissionMasksBecomeNamesInBitOrder) {
    const struct {
        uint32_t mask;
        std::vector<std::string> names;
    } rows[] = {
        {0x00FFFFFF, {"all"}},
        {0x800084, {"get_simple_userinfo", "add_share", "get_app_friends"}},
        {0x01000002, {"get_user_info"}},
        {0, {}},
        {1, {}},
    };
    for (const auto& row : rows) {
        mKo->doAuth(row.mask);
        EXPECT_EQ(row.names, mKo->corvaneOAuth()->permissions()) << std::hex << row.mask;
    }
}

TEST_F(KoInterfaceTest, OAuthOutcomesReachTheObserverOnce) {
    struct Row {
        const char* name;
        std::function<void(KoInterface*)> outcome;
        int32_t flag;
        const char* desc;
        int32_t platformAfter;
    };
    const Row rows[] = {
        {"no token", [](KoInterface* ko) { ko->corvaneDidLogin(); }, eFlag_Ko_NoToken, "Ko授权失败", ePlatform_KoApp},
        {"cancelled", [](KoInterface* ko) { ko->corvaneDidNotLogin(true); }, eFlag_Ko_Cancelled, "", ePlatform_None},
        {"failed", [](KoInterface* ko) { ko->corvaneDidNotLogin(false); }, eFlag_Ko_LoginFailed, "", ePlatform_None},
        {"no network", [](KoInterface* ko) { ko->corvaneDidNotNetWork(); }, eFlag_Ko_NetworkError, "", ePlatform_None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_KoApp);
        mKo->doAuth(KoInterface::kAllPermissions);
        // The web page's own ending (it cannot be shown here) is not this row's outcome.
        mObserver.logins.clear();
        row.outcome(mKo);
        ASSERT_EQ(1u, mObserver.logins.size());
        EXPECT_EQ(row.flag, mObserver.logins[0].flag);
        EXPECT_EQ(row.desc, mObserver.logins[0].desc);
        EXPECT_EQ(ePlatform_KoApp, mObserver.logins[0].platform);
        EXPECT_EQ(row.platformAfter, JqPlatform::GetInstance()->GetCurrentPlatform());
    }
    PumpUntilQuiet();
    LoginRet stored;
    EXPECT_TRUE(JqAuthRecord::loadKoLoginInfo(stored) == ePlatform_None || stored.open_id.empty());
    EXPECT_TRUE(mPeer.Requests().empty()) << "nothing goes to the server";
}

// Without the IM app the log-in goes to the web page, which this build cannot show: the page is
// closed as its close button closes it, and the log-in ends once, as cancelled, instead of waiting
// for ever. A second try ends the same way.
TEST_F(KoInterfaceTest, TheWebPageWayEndsAsCancelledAtOnce) {
    UrlOpener::Get()->reset();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        mObserver.logins.clear();
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_KoApp);
        mKo->doAuth(KoInterface::kAllPermissions);
        CwLoginViewKit* page = mKo->corvaneOAuth()->loginViewKit();
        ASSERT_NE(nullptr, page);
        EXPECT_NE(std::string::npos, page->requestUrl().find("m_authorize?")) << page->requestUrl();
        EXPECT_TRUE(page->window() == nullptr || page->isClosing()) << "the page is closing";
        ASSERT_EQ(1u, mObserver.logins.size());
        EXPECT_EQ(eFlag_Ko_Cancelled, mObserver.logins[0].flag);
        EXPECT_EQ(ePlatform_KoApp, mObserver.logins[0].platform);
        EXPECT_EQ(ePlatform_None, JqPlatform::GetInstance()->GetCurrentPlatform());
        EXPECT_EQ(OpenApi::kStateIdle, CorvaneOAuth::authorizeState());
    }
    PumpUntilQuiet();
    EXPECT_EQ(1u, mObserver.logins.size()) << "nothing more arrives later";
    EXPECT_TRUE(mPeer.Requests().empty()) << "nothing goes to the server";
}

TEST_F(KoInterfaceTest, AGrantedLogInIsStoredAndCompletedByTheServer) {
    Json::Value reply(Json::objectValue);
    reply["ret"] = 0;
    reply["msg"] = "success";
    reply["pf"] = "KPF";
    reply["pfKey"] = "KPK";
    mPeer.Script("/auth/getlogin_info/", "json", 200, reply);
    mKo->doAuth(KoInterface::kAllPermissions);
    mObserver.logins.clear();
    CorvaneOAuth* oauth = mKo->corvaneOAuth();
    oauth->setOpenId("KOPEN");
    oauth->setAccessToken("KACCESS");
    oauth->setPayToken("KPAY");
    oauth->delegate()->corvaneDidLogin();
    ASSERT_TRUE(PumpUntilLogins(1));
    EXPECT_EQ(eFlag_Succ, mObserver.logins[0].flag);
    EXPECT_EQ("Ko授权成功", mObserver.logins[0].desc);
    EXPECT_EQ("KOPEN", mObserver.logins[0].open_id);

    LoginRet stored;
    ASSERT_EQ(ePlatform_KoApp, JqAuthRecord::LoadLoginRecord(stored));
    ASSERT_EQ(2u, stored.token.size());
    EXPECT_EQ(eToken_KoAccess, stored.token[0].type);
    EXPECT_EQ(mNow + KoInterface::kAccessSeconds, stored.token[0].expiration);
    EXPECT_EQ("KPAY", stored.token[1].value);
    const Json::Value requests = mPeer.Requests();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ("/auth/getlogin_info/", requests[0]["path"].asString());
    EXPECT_EQ("KPAY", requests[0]["body"]["accessToken"].asString());
    EXPECT_EQ("KACCESS", oauth->accessToken());
}

TEST_F(KoInterfaceTest, SendCodesAndAnswersOfTheImAppBecomeShareResults) {
    const struct {
        int32_t code;
        int32_t flag;  // 0: no notice
    } codes[] = {{0, 0},
                 {7, 0},
                 {-1, eFlag_Ko_NetworkError},
                 {1, eFlag_Ko_NotInstalled},
                 {2, eFlag_Ko_ApiUnsupported},
                 {3, eFlag_Ko_ShareRefused3},
                 {6, eFlag_Ko_ShareRefused6}};
    for (const auto& row : codes) {
        SCOPED_TRACE(row.code);
        mObserver.shares.clear();
        mKo->handleSendResult(row.code);
        if (row.flag == 0) {
            EXPECT_TRUE(mObserver.shares.empty());
        } else {
            ASSERT_EQ(1u, mObserver.shares.size());
            EXPECT_EQ(row.flag, mObserver.shares[0].flag);
            EXPECT_EQ(ePlatform_KoApp, mObserver.shares[0].platform);
        }
    }
    // A real send: the IM app is opened with the news link, its scene and its preview.
    const std::vector<uint8_t> preview = {1, 2, 3};
    mObserver.shares.clear();
    EXPECT_TRUE(mKo->sendAppContent(KoScene_Chat, "T", "D", "http://x.invalid/", preview.data(), 3));
    EXPECT_TRUE(mObserver.shares.empty());
    auto news = std::dynamic_pointer_cast<KoApiNewsObject>(LastSent());
    ASSERT_TRUE(news);
    EXPECT_EQ(uint64_t(KoScene_Chat), news->cflag);
    EXPECT_EQ(preview, news->previewImageData);
    EXPECT_EQ("http://x.invalid/", news->url);

    const struct {
        int32_t type;
        const char* result;
        int32_t flag;  // -100: no notice
    } answers[] = {
        {2, "0", eFlag_Succ}, {2, "-4", eFlag_Ko_Cancelled}, {2, "-1", eFlag_Ko_NetworkError}, {1, "0", -100}};
    for (const auto& row : answers) {
        mObserver.shares.clear();
        SendMessageToKoResp response;
        response.type = row.type;
        response.result = row.result;
        mKo->onResp(response);
        if (row.flag == -100) {
            EXPECT_TRUE(mObserver.shares.empty());
            continue;
        }
        ASSERT_EQ(1u, mObserver.shares.size()) << row.result;
        EXPECT_EQ(row.flag, mObserver.shares[0].flag) << row.result;
    }
}

TEST_F(KoInterfaceTest, AMusicPreviewIsAFilesBytesOrElseAUrl) {
    const std::string path = mRoot.Path() + "/preview.png";
    std::ofstream(path, std::ios::binary) << "PNGBYTES";
    ASSERT_TRUE(mKo->sendAudioContent(KoScene_Space, "T", "D", "http://m.invalid/a", "http://m.invalid/s", path));
    auto music = std::dynamic_pointer_cast<KoApiAudioObject>(LastSent());
    ASSERT_TRUE(music);
    EXPECT_EQ("PNGBYTES", std::string(music->previewImageData.begin(), music->previewImageData.end()));
    EXPECT_EQ("", LastQueryValue("previewimageUrl"));
    EXPECT_EQ(KoOpenApiUtility::base64EncodedStringWithUTF8String("http://m.invalid/s"), LastQueryValue("flashurl"));

    // A preview by URL is fetched first (here from a closed port): the link goes out after it, with the URL.
    const size_t before = UrlOpener::Get()->openedURLs().size();
    const std::string previewUrl = "http://127.0.0.1:" + std::to_string(HttpTestServer::ClosedPort()) + "/p.png";
    ASSERT_TRUE(mKo->sendAudioContent(KoScene_Space, "T", "D", "http://m.invalid/a", "", previewUrl));
    ASSERT_TRUE(PumpUntil([&] { return UrlOpener::Get()->openedURLs().size() == before + 1; }));
    music = std::dynamic_pointer_cast<KoApiAudioObject>(LastSent());
    ASSERT_TRUE(music);
    EXPECT_EQ(KoOpenApiUtility::base64EncodedStringWithUTF8String(previewUrl), LastQueryValue("previewimageUrl"));
    EXPECT_TRUE(music->previewImageData.empty());

    // The link form has no IM message: it answers true and sends nothing.
    const size_t sent = UrlOpener::Get()->openedURLs().size();
    EXPECT_TRUE(mKo->sendShareUrlContent(0, "T", "D", "u", "TAG", nullptr, 0, "EXT"));
    EXPECT_EQ(sent, UrlOpener::Get()->openedURLs().size());

    // Without the IM app a picture share and joining a group stop before anything is sent.
    UrlOpener::Get()->unregisterApp(KoStandIn::kBundleId);
    mObserver.shares.clear();
    EXPECT_FALSE(mKo->sendPhotoContent(0, "TAG", reinterpret_cast<const uint8_t*>("x"), 1));
    ASSERT_EQ(1u, mObserver.shares.size());
    EXPECT_EQ(eFlag_Ko_NotInstalled, mObserver.shares[0].flag);
    EXPECT_FALSE(mKo->joinGroup("KEY"));
    EXPECT_EQ(sent, UrlOpener::Get()->openedURLs().size());
}
