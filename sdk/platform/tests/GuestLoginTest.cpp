/*
 * Drives guest log-ins against the fixture's peer and compares three things: the requests the peer
 * recorded, the records the observer received and the guest identity left in storage. Without a
 * stored guest id a log-in registers, stores the new identity and then asks for the pf update, and
 * success is reported only after that second answer. With a stored id it goes to the log-in path
 * instead. Replies are handled while the test pumps, so checks on their results follow a pump
 * call.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GuestInterface.h"
#include "JqAuthRecord.h"
#include "LoginPeerTest.h"
#include "NexoDBHelper.h"
#include "OpenApiCommon.h"

namespace {

// Adds the guest start and a filtered view of the request record; mPeer, mObserver, mNow and the
// pump calls are inherited.
class GuestLoginTest : public LoginPeerTest {
protected:
    // The cast is unchecked, so it holds only while getLoginInstance answers a GuestInterface for
    // this platform.
    GuestInterface* Guest() {
        return static_cast<GuestInterface*>(JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser));
    }
    // Starts a guest log-in as the facade does.
    void LogIn() {
        // The guest platform is current before doAuth runs; a failed registration is expected to
        // set it back to ePlatform_None.
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_GuestUser);
        Guest()->doAuth(0);
    }
    // The log-in server's paths, without the push server's records.
    std::vector<std::string> Paths() {
        // Keeps the order of the peer's record, so a test can compare the whole sequence of calls
        // and notice an extra one.
        std::vector<std::string> paths;
        for (const Json::Value& request : mPeer.Requests()) {
            if (request["path"].asString() != "/push/") paths.push_back(request["path"].asString());
        }
        return paths;
    }
};

TEST_F(GuestLoginTest, ANewDeviceRegistersThenLogsInWithTheStoredId) {
    // Push records go to the same peer as the log-in calls, which is why Paths() has to filter
    // them out.
    AppConfiguration::Get()->setValue("Nexo_PUSH_URL", mPeer.Url() + "/push/");
    LogIn();
    ASSERT_TRUE(PumpUntilLogins(1));
    // Pumping on after the first log-in lets a surplus request or a second report arrive before
    // the exact counts below are checked.
    PumpUntilQuiet();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/auth/guest_register/", "/auth/getlogin_info/"}));
    ASSERT_EQ(mObserver.logins.size(), 1u);
    const LoginRet first = mObserver.logins[0];
    EXPECT_EQ(first.flag, eFlag_Succ);
    EXPECT_EQ(first.desc, "Guest授权成功");
    EXPECT_EQ(first.platform, ePlatform_GuestUser);
    EXPECT_FALSE(first.pf.empty());
    EXPECT_FALSE(first.pf_key.empty());
    const std::string guestId = JqAuthRecord::getGuestID();
    EXPECT_EQ(first.open_id, guestId);
    // at(0) throws on an empty token list, so a missing token fails the test instead of reading
    // past the end.
    EXPECT_EQ(JqAuthRecord::getGuestToken(), first.token.at(0).value);
    EXPECT_EQ(UserDefaults::standardUserDefaults()->stringForKey("current_openid"), guestId);
    const std::vector<Json::Value> pushRecords = Bodies("/push/");
    ASSERT_EQ(pushRecords.size(), 1u);
    EXPECT_EQ(pushRecords[0]["2"].asString(), guestId);
    EXPECT_EQ(pushRecords[0]["62"].asString(), "20005");
    EXPECT_EQ(NexoJobManger::sharedInstance()->jobIds(), std::vector<std::string>{"NexoTokenJobId"})
        << "AutoRefreshToken is on when absent";

    // The next start logs in with the stored id, the token and the key's request id in the clear.
    LogIn();
    ASSERT_TRUE(PumpUntilLogins(2));
    PumpUntilQuiet();
    Json::Value requests(Json::arrayValue);
    for (const Json::Value& request : mPeer.Requests()) {
        if (request["path"].asString() != "/push/") requests.append(request);
    }
    ASSERT_EQ(requests.size(), 4u);
    // Requests 0 and 1 belong to the first log-in, so index 2 is the first request of the second
    // one.
    const Json::Value& login = requests[2u];
    EXPECT_EQ(login["path"].asString(), "/auth/guest_login/");
    EXPECT_EQ(login["query"]["appid"].asString(), "G_1007");
    EXPECT_TRUE(login["sigOk"].asBool());
    EXPECT_EQ(login["body"]["guestid"].asString(), guestId);
    EXPECT_EQ(login["body"]["accessToken"].asString(), first.token.at(0).value);
    EXPECT_EQ(login["body"]["reqid"].asString(), OpenApiHttp::GuestKeyHash(JqAuthRecord::getGuestHKey()));
    EXPECT_FALSE(login["body"].isMember("appid")) << "no common fields";
    EXPECT_EQ(mObserver.logins[1].open_id, guestId);
    // The log-in answer brings a new token, while the guest id stays the one from the
    // registration.
    EXPECT_NE(mObserver.logins[1].token.at(0).value, first.token.at(0).value);
}

TEST_F(GuestLoginTest, TwoRegistrationsSendDifferentRequestIdsOfOneKeyHash) {
    JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_GuestUser);
    // sendGuestReg is called directly because doAuth would take the log-in path once an id is
    // stored. Both registrations are sent before anything is pumped.
    for (int i = 0; i < 2; ++i) OpenApiHttp::sharedInstance()->sendGuestReg();
    ASSERT_TRUE(PumpUntilLogins(2));
    Json::Value requests(Json::arrayValue);
    for (const Json::Value& request : mPeer.Requests()) {
        if (request["path"].asString() == "/auth/guest_register/") requests.append(request);
    }
    ASSERT_EQ(requests.size(), 2u);
    const std::string hash = OpenApiHttp::GuestKeyHash(JqAuthRecord::getGuestHKey());
    // The ids must differ as sent, yet the peer's plain reading of both has to come out as the
    // same key hash.
    EXPECT_NE(requests[0u]["body"]["reqid"].asString(), requests[1u]["body"]["reqid"].asString());
    EXPECT_EQ(requests[0u]["reqidPlain"].asString(), hash);
    EXPECT_EQ(requests[1u]["reqidPlain"].asString(), hash);
    EXPECT_EQ(requests[0u]["body"].size(), 1u) << "the request id only";

    // The hash is the first 32 bits of the key's SHA-256, in decimal.
    EXPECT_EQ(OpenApiHttp::GuestKeyHash("abc"), "3128432319");  // ba7816bf
    EXPECT_EQ(OpenApiHttp::GuestKeyHash(""), "3820012610");     // e3b0c442
}

TEST_F(GuestLoginTest, AReplyWithoutExpirationGivesOneDay) {
    Json::Value reply(Json::objectValue);
    reply["guestid"] = "G42";
    reply["accessToken"] = "T42";
    // Only the registration is scripted, so the pf update that follows still gets the peer's own
    // answer and the log-in can finish.
    ASSERT_TRUE(mPeer.Script("/auth/guest_register/", "json", 200, reply));
    LogIn();
    ASSERT_TRUE(PumpUntilLogins(1));
    ASSERT_EQ(mObserver.logins[0].token.size(), 1u);
    EXPECT_EQ(mObserver.logins[0].token[0].type, eToken_GuestAccess);
    // The missing expiration counts from mNow: if mNow were 1800000000, the token would expire at
    // 1800086400.
    EXPECT_EQ(mObserver.logins[0].token[0].expiration, mNow + 86400);
    EXPECT_EQ(mObserver.logins[0].open_id, "G42");
}

TEST_F(GuestLoginTest, AReplyLackingTheIdOrTheTokenFailsAndStoresNothing) {
    Json::Value noToken(Json::objectValue);
    noToken["guestid"] = "G1";
    Json::Value noId(Json::objectValue);
    noId["accessToken"] = "T1";
    struct Row {
        const char* name;
        // Points at the replies above, which outlive the table.
        const Json::Value* reply;
        // With false the row runs without an observer, so the failure has to be cleaned up with
        // nobody to tell.
        bool observer;
    };
    const Row rows[] = {
        {"no token", &noToken, true}, {"no id", &noId, true}, {"no token, no observer", &noToken, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mObserver.logins.clear();
        JqPlatform::GetInstance()->JqSetObserver(row.observer ? &mObserver : nullptr);
        ASSERT_TRUE(mPeer.Script("/auth/guest_register/", "json", 200, *row.reply));
        LogIn();
        PumpUntilQuiet();
        // Without an observer the condition holds at once, since there is no report to wait for.
        PumpUntil([this, &row] { return !row.observer || !mObserver.logins.empty(); });
        // Half an identity must leave no trace: neither "G1" nor "T1" may reach the stored id, the
        // stored token or the guest table.
        EXPECT_TRUE(JqAuthRecord::getGuestID().empty());
        EXPECT_TRUE(JqAuthRecord::getGuestToken().empty());
        EXPECT_TRUE(GuestDBHelper::shareInstance()->query(Json::Value(Json::objectValue), Json::Value()).empty());
        EXPECT_EQ(JqPlatform::GetInstance()->GetCurrentPlatform(), ePlatform_None);
        if (row.observer) {
            ASSERT_EQ(mObserver.logins.size(), 1u);
            EXPECT_EQ(mObserver.logins[0].flag, eFlag_Guest_RegisterFailed);
        }
        EXPECT_TRUE(Bodies("/push/").empty());
    }
}

TEST_F(GuestLoginTest, TheGameHearsOfTheGuestOnlyAfterThePfUpdate) {
    ASSERT_TRUE(mPeer.Script("/auth/getlogin_info/", "json", 500, Json::Value()));
    LogIn();
    // No report is expected here, so the wait is on the peer's record instead: registration plus
    // pf update make two paths.
    PumpUntil([this] { return Paths().size() == 2; });
    PumpUntilQuiet();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/auth/guest_register/", "/auth/getlogin_info/"}));
    EXPECT_FALSE(JqAuthRecord::getGuestID().empty()) << "stored before the pf update";
    EXPECT_TRUE(mObserver.logins.empty());

    // Status 200 with a null reply brings back the path's own answer, so the next pf update
    // succeeds.
    ASSERT_TRUE(mPeer.Script("/auth/getlogin_info/", "json", 200, Json::Value()));
    // Only the pf update is sent again; the guest stored by the earlier registration is the one
    // now reported.
    OpenApiHttp::sharedInstance()->sendUpdatePfAndPfKeyQuery();
    ASSERT_TRUE(PumpUntilLogins(1));
    EXPECT_EQ(mObserver.logins[0].flag, eFlag_Succ);
    EXPECT_EQ(mObserver.logins[0].open_id, JqAuthRecord::getGuestID());
}

TEST_F(GuestLoginTest, FailedStatusesDiscardOnlyARegistration) {
    struct Row {
        const char* name;
        bool stored;  // a guest id is stored, so the log-in path is taken
        const char* path;
        int32_t flag;
        // Whether a guest id is still expected in storage after the failure.
        bool identityAfter;
    };
    const Row rows[] = {
        {"registration", false, "/auth/guest_register/", eFlag_Guest_RegisterFailed, false},
        {"log-in", true, "/auth/guest_login/", eFlag_Guest_LoginFailed, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mObserver.logins.clear();
        // The rows share one fixture, so the identity is cleared first and row.stored alone
        // decides which path doAuth takes.
        JqAuthRecord::resetGuestID();
        if (row.stored) JqAuthRecord::saveGuestID("G7");
        ASSERT_TRUE(mPeer.Script(row.path, "json", 500, Json::Value()));
        LogIn();
        ASSERT_TRUE(PumpUntilLogins(1));
        EXPECT_EQ(mObserver.logins[0].flag, row.flag);
        EXPECT_EQ(mObserver.logins[0].platform, ePlatform_GuestUser);
        // A failed registration leaves no id, while a failed log-in keeps "G7" so that the same
        // guest can try again.
        EXPECT_EQ(!JqAuthRecord::getGuestID().empty(), row.identityAfter);
    }
}

}  // namespace
