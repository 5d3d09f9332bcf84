#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CpApi.h"
#include "JqInterface.h"
#include "KoApiObject.h"
#include "LoginPeerTest.h"
#include "Pasteboard.h"
#include "ShareAppsStandIn.h"
#include "UrlOpener.h"

namespace {

// Both apps installed beside the game (which answers its own scheme); the player is logged in on
// the IM app.
class JqPlatformShareTest : public LoginPeerTest {
protected:
    void SetUp() override {
        LoginPeerTest::SetUp();
        Pasteboard::ResetForTests();
        UrlOpener::Get()->reset();
        // The game answers its own scheme through the SDK's URL entry, as the shell does.
        AppConfiguration::Get()->setValue("CFBundleIdentifier", "com.veygame.client");
        UrlOpener::Get()->registerApp(
            "com.veygame.client", {"cpx100"},
            [](const std::string& url, const std::string& source) { return JqInterface::HandleOpenURL(url, source); });
        mApps = std::make_unique<ShareAppsStandIn>();
        Store(ePlatform_KoApp, "KO1", {eToken_KoAccess});
    }
    void TearDown() override {
        mApps.reset();
        UrlOpener::Get()->reset();
        Pasteboard::ResetForTests();
        LoginPeerTest::TearDown();
    }
    ChirpyStandIn& Chat() { return mApps->chat(); }
    KoStandIn& Im() { return mApps->im(); }
    static void Settle() { ShareAppsStandIn::settle(); }

    std::unique_ptr<ShareAppsStandIn> mApps;
};

TEST_F(JqPlatformShareTest, ChatSharesReachTheChatAppWhoeverIsLoggedIn) {
    JqPlatform* jq = JqPlatform::GetInstance();
    const std::vector<uint8_t> thumb = {0xFF, 0xD8, 0xFF, 0xD9};
    struct Row {
        const char* name;
        std::function<bool()> share;
        const char* scene;
        const char* objectType;
        const char* messageExt;  // "" when none
    };
    const Row rows[] = {
        {"link to the feed",
         [&] {
             return jq->JqSendToChirpixWithUrl(ChirpyScene_Feed, "T", "D", "https://u/", "TAG", thumb.data(), 4, "EXT");
         },
         "1", "7", "EXT"},
        {"app message after a feed share: a chat",
         [&] { return jq->JqSendToChirpix("T", "D", "TAG", nullptr, 0, "EXT2"); }, "0", "7", "EXT2"},
        {"music: the tenth argument is the ext",
         [&] {
             return jq->JqSendToChirpixWithMusic(ChirpyScene_Feed, "T", "D", "https://m/", "https://md/", "TAG",
                                                 nullptr, 0, "NINTH", "TENTH");
         },
         "1", "3", "TENTH"},
        {"short photo form: no ext",
         [&] { return jq->JqSendToChirpixWithPhoto(ChirpyScene_Chat, "TAG", thumb.data(), 4); }, "0", "2", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Chat().lastMessage = PlistValue();
        mObserver.shares.clear();
        ASSERT_TRUE(row.share());
        Settle();
        EXPECT_EQ(row.scene, Chat().lastMessage["scene"].string());
        EXPECT_EQ(row.objectType, Chat().lastMessage["objectType"].string());
        EXPECT_EQ("TAG", Chat().lastMessage["mediaTagName"].string());
        EXPECT_EQ(row.messageExt, Chat().lastMessage["messageExt"].string());
        EXPECT_FALSE(Chat().lastMessage.has("messageAction"));
        ASSERT_EQ(1u, mObserver.shares.size()) << "the chat app's answer, once";
        EXPECT_EQ(ePlatform_CpApp, mObserver.shares[0].platform);
        EXPECT_EQ(eFlag_Succ, mObserver.shares[0].flag);
    }

    // The link share asks the permission table itself: denied, nothing goes out and nothing answers.
    ShareAppsStandIn::allow({"JqSendToKo"});
    Chat().lastMessage = PlistValue();
    mObserver.shares.clear();
    EXPECT_FALSE(jq->JqSendToChirpixWithUrl(ChirpyScene_Chat, "T", "D", "https://u/", "TAG", nullptr, 0, ""));
    Settle();
    EXPECT_TRUE(Chat().lastMessage.isNone());
    EXPECT_TRUE(mObserver.shares.empty());
}

TEST_F(JqPlatformShareTest, ImSharesReachTheImAppWithTheirScene) {
    JqPlatform* jq = JqPlatform::GetInstance();
    const std::vector<uint8_t> preview = {1, 2, 3};
    ASSERT_TRUE(jq->JqSendToKo(KoScene_Space, "T", "D", "https://u/", preview.data(), 3));
    auto news = std::dynamic_pointer_cast<KoApiNewsObject>(Im().lastMessage());
    ASSERT_TRUE(news);
    EXPECT_EQ(uint64_t(KoScene_Space), news->cflag);
    EXPECT_EQ("https://u/", news->url);
    EXPECT_EQ(preview, news->previewImageData);

    ASSERT_TRUE(jq->JqSendToKoWithPhoto(KoScene_Chat, preview.data(), 3));
    auto image = std::dynamic_pointer_cast<KoApiImageObject>(Im().lastMessage());
    ASSERT_TRUE(image);
    EXPECT_EQ(uint64_t(KoScene_Chat), image->cflag);

    ASSERT_TRUE(jq->JqSendToKoWithMusic(KoScene_Chat, "T", "D", "https://m/", "", mRoot.Path() + "/none.png"));
    ASSERT_TRUE(PumpUntil([this] { return bool(std::dynamic_pointer_cast<KoApiAudioObject>(Im().lastMessage())); }));
    EXPECT_EQ(3u, Im().sentCount());

    // A guest is told -7 and nothing reaches either app.
    Store(ePlatform_GuestUser, "G1", {eToken_GuestAccess});
    mObserver.shares.clear();
    Chat().lastMessage = PlistValue();
    EXPECT_FALSE(jq->JqSendToKo(KoScene_Chat, "T", "D", "https://u/", nullptr, 0));
    EXPECT_FALSE(jq->JqSendToChirpix("T", "D", "TAG", nullptr, 0, ""));
    Settle();
    EXPECT_EQ(3u, Im().sentCount());
    EXPECT_TRUE(Chat().lastMessage.isNone());
    ASSERT_EQ(2u, mObserver.shares.size());
    EXPECT_EQ(eFlag_Guest_ShareUnavailable, mObserver.shares[0].flag);
}

TEST_F(JqPlatformShareTest, InstalledAppsAfterRegisteringTheChatAppId) {
    JqPlatform* jq = JqPlatform::GetInstance();
    CpApi::ResetForTests();
    EXPECT_FALSE(CpApi::isCpAppInstalled()) << "not registered";
    EXPECT_TRUE(jq->JqIsPlatformInstalled(ePlatform_KoApp));
    EXPECT_EQ("cpx100", CpApi::registeredAppId()) << "asking for the IM app registers the chat app id";
    EXPECT_TRUE(jq->JqIsPlatformInstalled(ePlatform_CpApp));

    mApps.reset();
    const struct {
        int32_t platform;
        bool installed;
    } rows[] = {{ePlatform_CpApp, false},
                {ePlatform_KoApp, false},
                {ePlatform_GuestUser, true},
                {ePlatform_None, false},
                {3, false}};
    for (const auto& row : rows) {
        EXPECT_EQ(row.installed, jq->JqIsPlatformInstalled(row.platform)) << row.platform;
        EXPECT_EQ(row.installed, jq->JqIsPlatformSupportApi(row.platform)) << row.platform;
    }
}

}  // namespace
