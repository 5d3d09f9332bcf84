/*
 * Runs the chat-app back-end through log-in, pf update, shares, links and wake-ups. A simulated
 * chat app and the game itself are registered with UrlOpener, so requests and answers travel as
 * app switches, while the scripted peer plays the log-in server. Tests start an action on mCp or
 * the chat app, call Settle to let both kinds of traffic run dry, and then read the observer, the
 * peer's requests or the stored record. Rows of a table share this state, so they clear it or
 * count from what was there before.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppCommunicateData.h"
#include "ChirpyStandIn.h"
#include "CpApi.h"
#include "CpInterface.h"
#include "JqAuthRecord.h"
#include "Keychain.h"
#include "LoginPeerTest.h"
#include "NexoDBHelper.h"
#include "Pasteboard.h"
#include "Picture.h"
#include "UrlOpener.h"

namespace {

constexpr const char kGame[] = "com.veygame.client";

// A real JPEG padded after its end marker to exactly size bytes.
std::vector<uint8_t> JpegOfSize(size_t size) {
    Picture picture(40, 40);
    std::vector<uint8_t> bytes;
    picture.EncodeJPEG(0.6f, &bytes);
    // resize would also cut, so size has to be at least the encoded length or the end marker is
    // lost.
    bytes.resize(size, 0);
    return bytes;
}

// The chat back-end of the registry, registered with the chat-app SDK under the peer's app id, and
// the game answering its own scheme through it, as the shell does.
class CpInterfaceTest : public LoginPeerTest {
protected:
    void SetUp() override {
        LoginPeerTest::SetUp();
        Pasteboard::ResetForTests();
        UrlOpener::Get()->reset();
        AppConfiguration::Get()->setValue("CFBundleIdentifier", kGame);
        mCp = static_cast<CpInterface*>(JqInterfaceImpl::getLoginInstance(ePlatform_CpApp));
        mCp->doInit();
        JqInterfaceImpl::ResetForTests();
        // The handler captures the fixture, so it must not outlive it: TearDown resets the opener
        // before anything else.
        UrlOpener::Get()->registerApp(kGame, {"cpx100"}, [this](const std::string& url, const std::string& source) {
            return mCp->doHandleOpenURL(url, source);
        });
        Json::Value permissions(Json::objectValue);
        permissions["JqSendToChirpix"] = 1;
        permissions["JqSendToChirpixWithPhoto"] = 1;
        OpenApiHttp::sharedInstance()->setPermissionWithDict(permissions);
        mPeer.Script("/auth/cpfirst_login/", "json", 200, LogInReply("OPEN1", "PF", "PFKEY"));
    }
    void TearDown() override {
        UrlOpener::Get()->reset();
        Pasteboard::ResetForTests();
        LoginPeerTest::TearDown();
    }

    static Json::Value LogInReply(const char* openId, const char* pf, const char* pfKey) {
        Json::Value reply(Json::objectValue);
        reply["ret"] = 0;
        reply["msg"] = "success";
        reply["openid"] = openId;
        reply["accessToken"] = "AT";
        reply["refreshToken"] = "RT";
        reply["expired"] = 7200;
        reply["pf"] = pf;
        reply["pfKey"] = pfKey;
        return reply;
    }
    // The peer's requests to path.
    std::vector<Json::Value> RequestsTo(const std::string& path) {
        std::vector<Json::Value> found;
        for (const Json::Value& request : mPeer.Requests()) {
            if (request["path"].asString() == path) found.push_back(request);
        }
        return found;
    }
    // Runs the app switches (and the HTTP answers they start) until all is quiet.
    void Settle() {
        // Pump reports how much it ran, and an app switch can queue another, so it repeats until
        // it reports 0. HTTP answers may queue more work on the main queue, hence the second loop
        // after the peer is quiet.
        while (MainQueue::Get()->Pump() > 0) {
        }
        PumpUntilQuiet();
        while (MainQueue::Get()->Pump() > 0) {
        }
    }
    // A successful log-in as it would be saved, with one access token that is still good for an
    // hour at the test clock; the arguments are the parts that the pf update test varies.
    LoginRet Stored(const std::string& openId, const std::string& pf, const std::string& pfKey) {
        LoginRet ret;
        ret.flag = eFlag_Succ;
        ret.platform = ePlatform_CpApp;
        ret.open_id = openId;
        ret.pf = pf;
        ret.pf_key = pfKey;
        TokenRet access;
        access.type = eToken_CpAccess;
        access.value = "AT";
        access.expiration = mNow + 3600;
        ret.token.push_back(access);
        return ret;
    }

    CpInterface* mCp = nullptr;
};

}  // namespace

TEST_F(CpInterfaceTest, ALogInEndsOnceWithItsFlagAndOnlyAGrantReachesTheServer) {
    // platformAfter shows which failures clear the current platform: a missing or too old chat app
    // leaves it set, while a refusal, cancellation or reply without a code resets it to none.
    struct Row {
        const char* name;
        bool installed;
        bool supportsApi;
        ChirpyStandIn::AuthAnswer answer;
        int32_t flag;
        int32_t platformAfter;
        size_t codesSent;
    };
    const Row rows[] = {
        {"not installed", false, false, ChirpyStandIn::kGrant, eFlag_Cp_NotInstalled, ePlatform_CpApp, 0},
        {"old version", true, false, ChirpyStandIn::kGrant, eFlag_Cp_ApiUnsupported, ePlatform_CpApp, 0},
        {"cancelled", true, true, ChirpyStandIn::kCancel, eFlag_Cp_Cancelled, ePlatform_None, 0},
        {"denied", true, true, ChirpyStandIn::kDeny, eFlag_Cp_Denied, ePlatform_None, 0},
        {"no code", true, true, ChirpyStandIn::kNoCode, eFlag_Cp_LoginFailed, ePlatform_None, 0},
        {"granted", true, true, ChirpyStandIn::kGrant, eFlag_Succ, ePlatform_CpApp, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mObserver.logins.clear();
        // The peer keeps its requests for the whole test, so each row counts from here.
        const size_t before = RequestsTo("/auth/cpfirst_login/").size();
        std::unique_ptr<ChirpyStandIn> chat;
        // Rebuilt for each row because support for the interface is fixed in the constructor.
        if (row.installed) chat = std::make_unique<ChirpyStandIn>(row.supportsApi);
        if (chat) chat->answerAuth(row.answer, "C0DE");
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_CpApp);  // as JqLogin leaves it
        mCp->doAuth(0x00FFFFFF);
        Settle();
        ASSERT_EQ(1u, mObserver.logins.size());
        EXPECT_EQ(row.flag, mObserver.logins[0].flag);
        EXPECT_EQ(ePlatform_CpApp, mObserver.logins[0].platform);
        EXPECT_EQ(row.platformAfter, JqPlatform::GetInstance()->GetCurrentPlatform());
        const std::vector<Json::Value> codes = RequestsTo("/auth/cpfirst_login/");
        ASSERT_EQ(row.codesSent, codes.size() - before);
        // Without the interface nothing reaches the chat app.
        if (chat && !row.supportsApi) {
            EXPECT_TRUE(chat->urls.empty());
        }
        if (row.codesSent == 0) continue;
        EXPECT_EQ("C0DE", codes.back()["body"]["code"].asString());
        EXPECT_EQ(CpInterface::kAuthScope, chat->scope);
        // The access token lives "expired" less half an hour; the log-in is stored.
        const LoginRet& login = mObserver.logins[0];
        ASSERT_EQ(2u, login.token.size());
        // The reply's 7200 seconds less 1800 leave 5400 after the test clock.
        EXPECT_EQ(mNow + 5400, login.token[0].expiration);
        LoginRet stored;
        EXPECT_EQ(ePlatform_CpApp, JqAuthRecord::LoadLoginRecord(stored));
        EXPECT_EQ("OPEN1", stored.open_id);
    }
}

TEST_F(CpInterfaceTest, OnlyTheReplyToTheWaitingLogInWithItsStateSendsACode) {
    ChirpyStandIn chat;
    // The chat app stays silent, so the log-in keeps waiting and the test can send replies of its
    // own making.
    chat.answerAuth(ChirpyStandIn::kSilent);
    mCp->doAuth(0);
    Settle();
    const std::string first = chat.state;
    ASSERT_FALSE(first.empty());
    // The state must be made for this attempt, not a fixed word, since it is what ties a reply to
    // its request.
    EXPECT_NE("chirpix", first);
    EXPECT_EQ(first, mCp->authState());

    const std::vector<std::string> refused = {
        "cpx100://oauth?code=EVIL&state=" + first + "x",        // another state
        "cpx100://oauth?code=EVIL",                             // no state
        "cpx100://platformId=chirpy?code=EVIL&state=" + first,  // not an authorisation reply
    };
    // These come while the log-in waits, from the chat app's own bundle id, so the source alone
    // does not get a code through. The good reply after them still works, which shows that a
    // refused one does not end the wait.
    for (const std::string& url : refused) mCp->doHandleOpenURL(url, ChirpyStandIn::kBundleId);
    Settle();
    EXPECT_TRUE(RequestsTo("/auth/cpfirst_login/").empty());

    mCp->doHandleOpenURL("cpx100://oauth?code=GOOD&state=" + first, ChirpyStandIn::kBundleId);
    Settle();
    ASSERT_EQ(1u, RequestsTo("/auth/cpfirst_login/").size());
    EXPECT_EQ("GOOD", RequestsTo("/auth/cpfirst_login/")[0]["body"]["code"].asString());
    // The log-in no longer waits: the same reply again sends nothing.
    mCp->doHandleOpenURL("cpx100://oauth?code=GOOD&state=" + first, ChirpyStandIn::kBundleId);
    Settle();
    EXPECT_EQ(1u, RequestsTo("/auth/cpfirst_login/").size());

    // Each log-in has its own state.
    mCp->doAuth(0);
    Settle();
    EXPECT_NE(first, chat.state);
}

TEST_F(CpInterfaceTest, ThePfUpdateGoesOutOnlyWhenPfOrAccountChanged) {
    struct Row {
        const char* name;
        const char* storedOpenId;  // "" for nothing stored
        const char* pf;
        const char* pfKey;
        size_t updates;
    };
    // Each row saves a log-in for OPEN1 over a stored "PF"/"KEY" one. An empty pf or pf key,
    // another stored account or no record calls for one update request; the full match sends none.
    const Row rows[] = {
        {"same account, pf and key", "OPEN1", "PF", "KEY", 0},
        {"no pf", "OPEN1", "", "KEY", 1},
        {"no pf key", "OPEN1", "PF", "", 1},
        {"another account", "OTHER", "PF", "KEY", 1},
        {"first log-in", "", "PF", "KEY", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the stored log-in so that the previous row's is not taken for this row's starting
        // point.
        CpDBHelper::shareInstance()->deleteWith(Json::Value());
        if (*row.storedOpenId != '\0') JqAuthRecord::SaveLoginRecord(Stored(row.storedOpenId, "PF", "KEY"));
        const size_t before = RequestsTo("/auth/getlogin_info/").size();
        mCp->saveLoginInfo(Stored("OPEN1", row.pf, row.pfKey));
        Settle();
        EXPECT_EQ(row.updates, RequestsTo("/auth/getlogin_info/").size() - before);
        // Storage is checked where no update went out, so the values seen come from the save
        // itself and not from a server answer.
        if (row.updates != 0) continue;
        // The pf key is kept in the keychain, not in the plain defaults.
        Keychain::Attributes attributes;
        std::vector<uint8_t> data;
        ASSERT_TRUE(Keychain::Get()->item("Jq_PfKey", &attributes, &data));
        EXPECT_EQ("KEY", std::string(data.begin(), data.end()));
        EXPECT_FALSE(UserDefaults::standardUserDefaults()->hasKey("Jq_PfKey"));
        EXPECT_EQ("PF", UserDefaults::standardUserDefaults()->stringForKey("Jq_PF"));
        EXPECT_EQ(1, UserDefaults::standardUserDefaults()->integerForKey("currentPlatformType"));
    }
}

TEST_F(CpInterfaceTest, SharesReachTheChatAppWithinItsLimitsAndItsAnswersComeBack) {
    ChirpyStandIn chat;
    const std::vector<uint8_t> picture = JpegOfSize(2000);
    // At 32768 bytes the thumbnail is left out but the message still goes; at 10485760 bytes the
    // picture is not sent at all.
    const std::vector<uint8_t> thumbTooBig = JpegOfSize(32768);
    const std::vector<uint8_t> hugePicture(10485760, 1);
    // share starts the send, answer is the code the chat app replies with, and sent, objectType
    // and thumb describe the message expected to reach it; flag is what the observer should get.
    struct Row {
        const char* name;
        std::function<bool()> share;
        int answer;
        bool sent;
        const char* objectType;
        bool thumb;
        int32_t flag;
    };
    const Row rows[] = {
        {"app message",
         [&] {
             return mCp->sendAppContent(0, "T", "D", "http://x.invalid/", "TAG", picture.data(),
                                        int32_t(picture.size()), "EXT");
         },
         0, true, "7", true, eFlag_Succ},
        {"thumbnail of 32768 left out",
         [&] {
             return mCp->sendAppContent(1, "T", "D", "u", "TAG", thumbTooBig.data(), int32_t(thumbTooBig.size()),
                                        "EXT");
         },
         -2, true, "7", false, eFlag_Cp_Cancelled},
        {"link message",
         [&] { return mCp->sendShareUrlContent(0, "T", "D", "http://x.invalid/", "TAG", nullptr, 0, "EXT"); }, -3, true,
         "5", false, eFlag_Cp_Cancelled},
        {"picture", [&] { return mCp->sendPhotoContent(0, "TAG", picture.data(), int32_t(picture.size()), "E", "A"); },
         0, true, "2", true, eFlag_Succ},
        {"picture of 10485760 sends nothing",
         [&] { return mCp->sendPhotoContent(0, "TAG", hugePicture.data(), int32_t(hugePicture.size()), "E", "A"); }, 0,
         false, "", false, 0},
        {"music", [&] { return mCp->sendAudioContent(0, "T", "D", "m", "md", nullptr, 0, "TAG", "EXT"); }, 0, true, "3",
         false, eFlag_Succ},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mObserver.shares.clear();
        // Reset so that a message left from the row before is not mistaken for this one.
        chat.lastMessage = PlistValue();
        chat.answerShares(row.answer);
        // True comes back even for the oversized picture, so the return value does not tell
        // whether a message went out.
        EXPECT_TRUE(row.share());
        Settle();
        if (!row.sent) {
            EXPECT_TRUE(chat.lastMessage.isNone());
            EXPECT_TRUE(mObserver.shares.empty());
            continue;
        }
        EXPECT_EQ(row.objectType, chat.lastMessage["objectType"].string());
        EXPECT_EQ("TAG", chat.lastMessage["mediaTagName"].string());
        EXPECT_EQ(row.thumb, chat.lastMessage.has("thumbData"));
        ASSERT_EQ(1u, mObserver.shares.size());
        // Answers -2 and -3 both reach the observer as a cancellation, and 0 as success.
        EXPECT_EQ(row.flag, mObserver.shares[0].flag);
        EXPECT_EQ(ePlatform_CpApp, mObserver.shares[0].platform);
    }

    // Without the chat app nothing is sent and the game hears 2000.
    mObserver.shares.clear();
    UrlOpener::Get()->unregisterApp(ChirpyStandIn::kBundleId);
    EXPECT_FALSE(mCp->sendShareUrlContent(0, "T", "D", "u", "TAG", nullptr, 0, "EXT"));
    // No Settle in between: this notification arrives before the call returns.
    ASSERT_EQ(1u, mObserver.shares.size());
    EXPECT_EQ(eFlag_Cp_NotInstalled, mObserver.shares[0].flag);
}

TEST(CpInterfaceLink, ALinkWithAnAccessTokenCarriesThreeTokensInOrder) {
    // A fixed clock makes the expiries exact: the access token ends at 1700000000 + 7200 - 600 =
    // 1700006600, the refresh token 2505600 seconds (29 days) on at 1702505600, and the code
    // carries 0.
    OpenApiCommon::SetClockForTests([] { return int64_t(1700000000); });
    LoginRet withToken;
    CpInterface::generateLoginInfoByUrl(
        withToken, "cpx100://platformId=chirpy?code=C&atoken=A&refreshToken=R&expired=7200&pf=P&pfkey=K");
    ASSERT_EQ(3u, withToken.token.size());
    const struct {
        int32_t type;
        const char* value;
        int64_t expiration;
    } expected[] = {{eToken_CpCode, "C", 0},
                    {eToken_CpAccess, "A", 1700000000 + 7200 - 600},
                    {eToken_CpRefresh, "R", 1700000000 + 2505600}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i].type, withToken.token[i].type);
        EXPECT_EQ(expected[i].value, withToken.token[i].value);
        EXPECT_EQ(expected[i].expiration, withToken.token[i].expiration);
    }
    EXPECT_EQ("P", withToken.pf);
    EXPECT_EQ("K", withToken.pf_key);

    // Without "atoken" the link yields the code alone, and its pf is not taken over either.
    LoginRet codeOnly;
    CpInterface::generateLoginInfoByUrl(codeOnly, "cpx100://platformId=chirpy?code=C&pf=P");
    ASSERT_EQ(1u, codeOnly.token.size());
    EXPECT_EQ(eToken_CpCode, codeOnly.token[0].type);
    EXPECT_EQ("", codeOnly.pf);
    OpenApiCommon::SetClockForTests(nullptr);
}

namespace {

// Keeps the wake-up records as well.
class WakeupObserver : public RecordingObserver {
public:
    // Keeps a copy, since the record comes by reference and the checks run after the call.
    void OnWakeupNotify(WakeupRet& ret) override { wakeups.push_back(ret); }
    std::vector<WakeupRet> wakeups;
};

// Builds a chat-app request as text fields. The open id is left out when empty, which gives a
// request without an account, and "1010" adds the object type and tag that a show-message request
// carries.
PlistValue LaunchMessage(const char* command, const char* openId) {
    PlistValue message = PlistValue::NewDictionary();
    message.set("command", command);
    message.set("returnFromApp", "0");
    message.set("result", "1");
    message.set("messageExt", "EXT");
    message.set("language", "zh");
    if (*openId != '\0') message.set("openID", openId);
    if (std::string(command) == "1010") {
        message.set("objectType", "7");
        message.set("extInfo", "TAGX");
    }
    return message;
}

}  // namespace

TEST_F(CpInterfaceTest, TheChatAppsRequestsWakeTheGameAndAdoptTheLinksLogIn) {
    WakeupObserver observer;
    // Takes the place of the fixture's observer until the Reset further down; being a local
    // object, it must stay alive for as long as the platform may call it.
    JqPlatform::GetInstance()->JqSetObserver(&observer);
    ChirpyStandIn chat;
    const std::string link = "?openid=OPEN9&atoken=AT9&refreshToken=RT9&expired=7200&code=C9&pf=P9&pfkey=K9";
    ASSERT_TRUE(chat.sendToGame("cpx100", LaunchMessage("2040", "OPEN9"), link));
    Settle();
    ASSERT_EQ(1u, observer.wakeups.size());
    const WakeupRet& launch = observer.wakeups[0];
    // The link brings a whole log-in, which is taken over and saved; the flag tells the game so.
    EXPECT_EQ(eFlag_UrlLogin_Adopted, launch.flag);
    EXPECT_EQ(ePlatform_CpApp, launch.platform);
    // The "2040" message has no tag of its own, so this fixed one is reported.
    EXPECT_EQ("jqCpGameRecommend", launch.media_tag_name);
    EXPECT_EQ("OPEN9", launch.open_id);
    EXPECT_EQ("EXT", launch.messageExt);
    EXPECT_EQ("zh", launch.lang);
    EXPECT_FALSE(launch.extInfo.empty());
    LoginRet stored;
    ASSERT_EQ(ePlatform_CpApp, JqAuthRecord::LoadLoginRecord(stored));
    EXPECT_EQ("OPEN9", stored.open_id);

    // A show-message request names its app-extend object's tag; the stored account is the same.
    ASSERT_TRUE(chat.sendToGame("cpx100", LaunchMessage("1010", "OPEN9"), ""));
    Settle();
    ASSERT_EQ(2u, observer.wakeups.size());
    EXPECT_EQ("TAGX", observer.wakeups[1].media_tag_name);
    // The message names the account just stored and the link is empty, so no log-in is adopted and
    // the flag stays 0.
    EXPECT_EQ(0, observer.wakeups[1].flag);

    // Without an observer a request is kept for later only when it names an account.
    JqPlatform::GetInstance()->Reset();
    ASSERT_TRUE(chat.sendToGame("cpx100", LaunchMessage("2040", ""), ""));
    Settle();
    // A request without an open id leaves nothing behind; the next one, for OPEN9, stores that id
    // under this default.
    EXPECT_FALSE(UserDefaults::standardUserDefaults()->hasKey("CpShareCode"));
    ASSERT_TRUE(chat.sendToGame("cpx100", LaunchMessage("2040", "OPEN9"), ""));
    Settle();
    EXPECT_EQ("OPEN9", UserDefaults::standardUserDefaults()->stringForKey("CpShareCode"));
    EXPECT_EQ(2u, observer.wakeups.size());
}
