#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JqAuthRecord.h"
#include "KoApi.h"
#include "KoInterface.h"
#include "LoginPeerTest.h"
#include "UrlOpener.h"

namespace {

// The IM back-end of the registry with a fresh OAuth client, the IM app installed with its
// interface, and the IM shares allowed.
class KoInterfaceTest : public LoginPeerTest {
protected:
    void SetUp() override {
        LoginPeerTest::SetUp();
        UrlOpener::Get()->reset();
        UrlOpener::Get()->setInstalledSchemes({"ko", "rvoapi"});
        KoApiInterface::ResetForTests();
        mKo = static_cast<KoInterface*>(JqInterfaceImpl::getLoginInstance(ePlatform_KoApp));
        mKo->doInit();
        JqInterfaceImpl::ResetForTests();
        Json::Value permissions(Json::objectValue);
        permissions["JqSendToKo"] = 1;
        OpenApiHttp::sharedInstance()->setPermissionWithDict(permissions);
    }
    void TearDown() override {
        KoApiInterface::ResetForTests();
        UrlOpener::Get()->reset();
        LoginPeerTest::TearDown();
    }
    std::shared_ptr<KoApiObject> LastSent() {
        const auto sent = KoApiInterface::SentRequests();
        return sent.empty() ? nullptr : sent.back()->message;
    }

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
        {"no network", [](KoInterface* ko) { ko->corvaneDidNotNetWork(); }, eFlag_Ko_NetworkError, "",
         ePlatform_None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mObserver.logins.clear();
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_KoApp);
        mKo->doAuth(KoInterface::kAllPermissions);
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

TEST_F(KoInterfaceTest, AGrantedLogInIsStoredAndCompletedByTheServer) {
    Json::Value reply(Json::objectValue);
    reply["ret"] = 0;
    reply["msg"] = "success";
    reply["pf"] = "KPF";
    reply["pfKey"] = "KPK";
    mPeer.Script("/auth/getlogin_info/", "json", 200, reply);
    mKo->doAuth(KoInterface::kAllPermissions);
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
    } codes[] = {{0, 0}, {7, 0}, {-1, eFlag_Ko_NetworkError}, {1, eFlag_Ko_NotInstalled},
                 {2, eFlag_Ko_ApiUnsupported}, {3, eFlag_Ko_ShareRefused3}, {6, eFlag_Ko_ShareRefused6}};
    const std::vector<uint8_t> preview = {1, 2, 3};
    for (const auto& row : codes) {
        SCOPED_TRACE(row.code);
        mObserver.shares.clear();
        KoApiInterface::SetSendCodeForTests(row.code);
        EXPECT_TRUE(mKo->sendAppContent(KoScene_Chat, "T", "D", "http://x.invalid/", preview.data(), 3));
        if (row.flag == 0) {
            EXPECT_TRUE(mObserver.shares.empty());
        } else {
            ASSERT_EQ(1u, mObserver.shares.size());
            EXPECT_EQ(row.flag, mObserver.shares[0].flag);
            EXPECT_EQ(ePlatform_KoApp, mObserver.shares[0].platform);
        }
    }
    auto news = std::dynamic_pointer_cast<KoApiNewsObject>(LastSent());
    ASSERT_TRUE(news);
    EXPECT_EQ(uint64_t(KoScene_Chat), news->cflag);
    EXPECT_EQ(preview, news->previewImageData);

    const struct {
        int32_t type;
        const char* result;
        int32_t flag;  // -100: no notice
    } answers[] = {{2, "0", eFlag_Succ}, {2, "-4", eFlag_Ko_Cancelled}, {2, "-1", eFlag_Ko_NetworkError},
                   {1, "0", -100}};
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
    EXPECT_EQ("", music->previewImageURL);
    EXPECT_EQ("http://m.invalid/s", music->flashURL);

    ASSERT_TRUE(mKo->sendAudioContent(KoScene_Space, "T", "D", "http://m.invalid/a", "", "http://p.invalid/p.png"));
    music = std::dynamic_pointer_cast<KoApiAudioObject>(LastSent());
    ASSERT_TRUE(music);
    EXPECT_EQ("http://p.invalid/p.png", music->previewImageURL);
    EXPECT_TRUE(music->previewImageData.empty());

    // The link form has no IM message: it answers true and sends nothing.
    const size_t sent = KoApiInterface::SentRequests().size();
    EXPECT_TRUE(mKo->sendShareUrlContent(0, "T", "D", "u", "TAG", nullptr, 0, "EXT"));
    EXPECT_EQ(sent, KoApiInterface::SentRequests().size());

    // Without the IM app a picture share and joining a group stop before anything is sent.
    UrlOpener::Get()->setInstalledSchemes({});
    mObserver.shares.clear();
    EXPECT_FALSE(mKo->sendPhotoContent(0, "TAG", reinterpret_cast<const uint8_t*>("x"), 1));
    ASSERT_EQ(1u, mObserver.shares.size());
    EXPECT_EQ(eFlag_Ko_NotInstalled, mObserver.shares[0].flag);
    EXPECT_FALSE(mKo->joinGroup("KEY"));
    EXPECT_TRUE(UrlOpener::Get()->openedURLs().empty());
    EXPECT_EQ(sent, KoApiInterface::SentRequests().size());
}
