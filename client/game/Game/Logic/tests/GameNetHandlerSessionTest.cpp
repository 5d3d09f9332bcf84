// The hub's session start, heartbeat, player information, rank reply, push registration, log-out
// and the signed-in player it records.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AppHooks.h"
#include "BoardCastImpl.h"
#include "CSPKG.h"
#include "HubFixture.h"
#include "MailBoxWnd.h"
#include "SignedInPlayer.h"
#include "ZoSystemInfo.h"
#include "ubxFile.h"

namespace HubTest {
namespace {

class HubSession : public HubFixture {};

// The server answers request requestId with a package of command, its body filled by fill, which
// the session unpacks and hands on as from the network.
template <typename Fill>
void ServerAnswers(std::uint32_t requestId, unsigned command, Fill fill) {
    auto pkg = std::make_unique<PkgCS::CSPKG>();
    pkg->construct();
    pkg->head.command = command;
    pkg->head.sequence = requestId;
    pkg->head.protocolVersion = static_cast<std::uint16_t>(PkgCS::kProtocolVersion);
    ASSERT_EQ(0, pkg->body.construct(command));
    fill(pkg->body);
    std::vector<unsigned char> out(PkgCS::CSPKG::kMaxPackedSize);
    unsigned long used = 0;
    ASSERT_EQ(0, pkg->pack(reinterpret_cast<char*>(out.data()), out.size(), &used, 0));
    ZoCSSocketService::GetInstance()->HandlePacket(out.data(), static_cast<unsigned>(used));
}

// Stands in for the app's hooks while it lives, noting each ask in order.
class AppHooksProbe : public VeyGame::AppHooks {
public:
    AppHooksProbe() : mFormer(VeyGame::AppHooks::Get()) { VeyGame::AppHooks::Register(this); }
    ~AppHooksProbe() override { VeyGame::AppHooks::Register(mFormer); }
    AppHooksProbe(const AppHooksProbe&) = delete;
    AppHooksProbe& operator=(const AppHooksProbe&) = delete;

    std::string Version() const override { return "3.1.4"; }
    void SignedIn() override { mAsks.push_back("signed in"); }
    void ClearPayments() override { mAsks.push_back("payments"); }
    void ReturnToLogin() override {
        mAsks.push_back(VeyGame::SignedInPlayer() == nullptr ? "log-in" : "log-in with a player left");
    }

    std::vector<std::string> mAsks;

private:
    VeyGame::AppHooks* mFormer;
};

TEST_F(HubSession, OnlyTheFirstHeartbeatCountsButEveryPlayerReplyPostsProgress) {
    LogIn("PLAYER0001");
    EXPECT_FALSE(Hub().GetBaseInfoFlag(2));
    PkgCS::CSHeartBeat time = 1700000123;
    Hub().HandleHeartBeatSuccess(time, 1);
    Hub().HandleHeartBeatSuccess(time, 1);
    EXPECT_EQ((std::vector<std::int32_t>{132}), PageIds());
    EXPECT_TRUE(Hub().GetBaseInfoFlag(2));
    EXPECT_EQ(1700000123u, Hub().GetPlayer()->GetServerClock());

    auto info = std::make_unique<PkgCS::CSGetPlayerInfoRes>();
    info->construct();
    info->heartCooldown = 300;
    Hub().GetPlayerSuccess(*info, 2);
    Hub().GetPlayerSuccess(*info, 2);
    EXPECT_EQ((std::vector<std::int32_t>{132, 132}), PageIds());
    EXPECT_TRUE(Hub().GetBaseInfoFlag(1));

    // A part never set reads false and stays unset.
    EXPECT_FALSE(Hub().GetBaseInfoFlag(9));
    EXPECT_FALSE(Hub().GetBaseInfoFlag(9));

    // Failures of the log-in data tell the page.
    Hub().GetPlayerFailure(10001, 2);
    Hub().HandleHeartBeatFailure(10001, 1);
    EXPECT_EQ((std::vector<std::int32_t>{133, 133}), PageIds());
}

TEST_F(HubSession, RankReplies) {
    LogIn("PLAYER0001");
    mPages.clear();
    const std::uint32_t id = Hub().ReqRank(7, 2);
    PkgCS::CSRankGetRes reply;
    reply.construct();
    reply.result = 0;
    reply.totalCount = 12;
    Hub().RankSuccess(reply, id);
    EXPECT_FALSE(Hub().HasFailSlot(id));
    EXPECT_EQ(12u, Hub().GetPlayer()->mFriendRankTotal);
    EXPECT_EQ((std::vector<std::int32_t>{137, 132, 161, 150}), PageIds());
    Hub().RankSuccess(reply, id);
    EXPECT_EQ((std::vector<std::int32_t>{137, 161, 150}), PageIds());
    reply.result = 3;
    Hub().RankSuccess(reply, id);
    EXPECT_EQ((std::vector<std::int32_t>{133, 161, 150}), PageIds());
}

TEST_F(HubSession, PushRegistration) {
    LogIn("PLAYER0001");
    // Without a device token nothing is sent.
    ZoSystemInfo::SetDeviceTokenPn("");
    Hub().ReSendPushInfo();
    EXPECT_TRUE(SentRequests(902).empty());

    ZoSystemInfo::SetDeviceTokenPn(std::string(200, 'a'));
    Hub().ReSendPushInfo();
    const auto sent = SentRequests(902);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::CSPushInfoReq& req = sent[0].Body().CSPushInfoReq;
    EXPECT_EQ(127, req.deviceTokenLength);
    EXPECT_EQ(10, req.openIdLength);
    EXPECT_EQ(0, std::memcmp(req.openId, "PLAYER0001", 10));

    char folder[512];
    ASSERT_EQ(0, ubxGetAppDirectory("/Library/Caches/", "LocalData/", folder, sizeof folder));
    const std::string accountFile = std::string(folder) + "ios_account.txt";
    std::remove(accountFile.c_str());
    struct stat info {};
    // A refusal stores nothing; an accepted registration stores the identity readable by its owner
    // only. The answer comes off the wire under its own command, as the session decodes it.
    ServerAnswers(sent[0].requestId, PkgCS::kCmdPushInfoRes, [](PkgCS::CSPKGBody& body) { body.value903 = 1; });
    EXPECT_NE(0, stat(accountFile.c_str(), &info)) << "a refused registration is not kept";
    Hub().ReSendPushInfo();
    const auto again = SentRequests(902);
    ASSERT_EQ(2u, again.size());
    ServerAnswers(again[1].requestId, PkgCS::kCmdPushInfoRes, [](PkgCS::CSPKGBody& body) { body.value903 = 0; });
    ASSERT_EQ(0, stat(accountFile.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777u);
    std::ifstream account(accountFile);
    std::string line;
    std::getline(account, line);
    EXPECT_EQ("PLAYER0001", line);
    ZoSystemInfo::SetDeviceTokenPn("");
}

TEST_F(HubSession, LogoutClearsTheFlagsAndTellsTheBuiltPages) {
    // With no player, no avatar cache and no page registry it still clears the flags.
    delete VeyGame::PanelCenter::self;
    VeyGame::PanelCenter::self = mPanels = nullptr;
    Hub().SetGetInfoMapValue(1, 1);
    Hub().Logout();
    EXPECT_FALSE(Hub().GetBaseInfoFlag(1));

    VeyGame::PanelCenter::self = mPanels = new HeldPanels();
    auto* mail = new VeyGame::MailBoxWnd();
    mail->mLoadingCount = 2;
    auto* strip = new VeyGame::BoardCastImpl();
    strip->mRunning = true;
    mPanels->Hold(VeyGame::PanelType_MailBox, mail);
    mPanels->Hold(VeyGame::PanelType_BoardCast, strip);
    LogIn("PLAYER0001");
    for (int part = 1; part <= 5; ++part) Hub().SetGetInfoMapValue(part, 1);
    Hub().Logout();
    EXPECT_EQ(nullptr, Hub().GetPlayer());
    for (int part = 1; part <= 5; ++part) EXPECT_FALSE(Hub().GetBaseInfoFlag(part)) << part;
    EXPECT_EQ(0, mail->mLoadingCount) << "the log-out ends the mailbox's waits";
    EXPECT_FALSE(strip->mRunning) << "the log-out stops the strip";
    mPanels->Hold(VeyGame::PanelType_MailBox, nullptr);
    mPanels->Hold(VeyGame::PanelType_BoardCast, nullptr);
    mail->DeleteThis();
    strip->DeleteThis();
}

TEST_F(HubSession, TheSignedInPlayerIsTheHubsFromLogInToLogOut) {
    EXPECT_EQ(nullptr, VeyGame::SignedInPlayer()) << "nobody before the log-in";
    LogIn("PLAYER0001");
    ASSERT_NE(nullptr, Hub().GetPlayer());
    EXPECT_EQ(Hub().GetPlayer(), VeyGame::SignedInPlayer());
    // A log-in over a live one replaces the player; the record follows it.
    LogIn("PLAYER0002");
    EXPECT_EQ(Hub().GetPlayer(), VeyGame::SignedInPlayer());
    Hub().Logout();
    EXPECT_EQ(nullptr, VeyGame::SignedInPlayer()) << "nobody after the log-out";
    // The hub going with a player signed in takes the record with it: nothing dangles.
    LogIn("PLAYER0001");
    VeyGame::GameNetHandler::Release();
    EXPECT_EQ(nullptr, VeyGame::SignedInPlayer());
}

TEST_F(HubSession, TheAppOpensTheStoreAtSignInAndTakesTheLogOutBackToTheLogIn) {
    // Without the app's hooks the session still signs in and out.
    LogIn("PLAYER0001");
    Hub().Logout();
    EXPECT_EQ(nullptr, Hub().GetPlayer());
    AppHooksProbe app;
    LogIn("PLAYER0001");
    EXPECT_EQ(std::vector<std::string>{"signed in"}, app.mAsks);
    ZoSystemInfo::SetDeviceTokenPn("token");
    Hub().ReSendPushInfo();
    ZoSystemInfo::SetDeviceTokenPn("");
    const auto sent = SentRequests(902);
    ASSERT_EQ(1u, sent.size());
    const PkgCS::CSPushInfoReq& req = sent[0].Body().CSPushInfoReq;
    EXPECT_EQ("3.1.4", std::string(reinterpret_cast<const char*>(req.clientText), req.clientTextLength))
        << "the push registration names the app's version";
    Hub().Logout();
    EXPECT_EQ((std::vector<std::string>{"signed in", "payments", "log-in"}), app.mAsks);
}

TEST_F(HubSession, TheRetryOfferFetchesThePlayerAgain) {
    Hub().ReGetBaseInfofacade();
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(100058)}, Boxes()[0].texts);
    Press();
    EXPECT_EQ(1u, SentRequests(251).size());
    Hub().ReqWhetherDiamondChanged();
    const auto check = SentRequests(703);
    ASSERT_EQ(1u, check.size());
    EXPECT_EQ(8u, check[0].Body().CSGetAttrByKeywordReq);
    Hub().OnDiamondChangedReqSuccess(PkgCS::CSGetAttrByKeywordRes{}, check[0].requestId);
    EXPECT_EQ((std::vector<std::int32_t>{707}), ComponentIds());
}

}  // namespace
}  // namespace HubTest
