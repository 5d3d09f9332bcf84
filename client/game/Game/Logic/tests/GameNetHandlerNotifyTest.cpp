// The hub's notification table and account notifications, and the log-in sequence against the
// fake game server.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "FakeGameServer.h"
#include "HubFixture.h"
#include "HubServerSupport.h"
#include "PackageProxy.h"
#include "PageHooksProbe.h"
#include "VeyGameConfig.h"
#include "WorldData.h"
#include "ZoSocketManager.h"

namespace HubTest {
namespace {

class HubNotify : public HubFixture {
protected:
    static void Row(PkgCS::PlayerBaseInfo& row, const std::string& openId) {
        row.construct();
        std::strncpy(row.base.openId, openId.c_str(), sizeof row.base.openId - 1);
    }
};

TEST_F(HubNotify, TheLogInSequenceSetsItsFlagsFromTheFakeServer) {
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    FakeGameServer::LoginSequence sequence;
    sequence.gold = 250;
    sequence.seqFloor = 3000;
    sequence.rankOpenIds = {"FRIEND0001", "FRIEND0002"};
    server.UseLoginSequence(sequence);
    LoginFlow flow;
    Session().mCallBack = &flow;
    Session().SetHostInfoVec({ZoHostInfo("127.0.0.1", server.Port(), 20)});
    Session().mOpenId = "PLAYER0001";
    Session().Login();

    ASSERT_TRUE(PumpUntil([&] {
        return Hub().GetBaseInfoFlag(1) && Hub().GetBaseInfoFlag(2) && Hub().GetBaseInfoFlag(3) &&
               Hub().GetBaseInfoFlag(5);
    }));
    EXPECT_FALSE(Hub().GetBaseInfoFlag(4));  // the notices come with their own request
    ASSERT_NE(nullptr, Hub().GetPlayer());
    EXPECT_EQ(250u, Hub().GetPlayer()->GetGold());
    EXPECT_EQ(1700000000u, Hub().GetPlayer()->GetServerClock());
    ASSERT_TRUE(PumpUntil([&] { return Hub().GetPlayer()->GetRankCount() == 2; }));
    EXPECT_LE(0, Hub().GetPlayer()->GetIndexByOpenId("FRIEND0001"));
    // The player information raised the session's sequence past the server's floor.
    EXPECT_GT(Hub().ReqHeartBeat(), 3000u);
    const auto commands = server.ReceivedCommands();
    for (std::uint32_t cmd : {100u, 1u, 251u, 173u, 300u}) {
        EXPECT_NE(commands.end(), std::find(commands.begin(), commands.end(), cmd)) << cmd;
    }
    Session().mCallBack = nullptr;
    Session().Close(true);
}

// An activity announcement as it comes off the wire: the session decodes it once and the activity
// model reads that record (decoding it a second time read garbage and dropped the announcement).
TEST_F(HubNotify, AnAnnouncedItemDiscountReachesTheActivityModel) {
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    server.UseLoginSequence(FakeGameServer::LoginSequence());
    server.AddLoginPush(FakeGameServer::Step{FakePackages::Package(762, 0, "", [](PkgCS::CSPKGBody& body) {
        PkgCS::CSActivityCenterAddOldActNtf& ntf = body.CSActivityCenterAddOldActNtf;
        ntf.activityCount = 1;
        PkgCS::CSActivityData& entry = ntf.activities[0];
        entry.elem.activityType = 0;
        entry.elem.activity.construct(0);
        entry.elem.activity.VeyPurchaseDiscount.value2 = 80;
        entry.longValue1 = 1700000000u - 60;
        entry.longValue2 = 1700000000u + 3600;
        entry.longValue3 = 42;
        entry.value1 = 1;
        entry.value2 = 99;
    })});
    LoginFlow flow;
    Session().mCallBack = &flow;
    Session().SetHostInfoVec({ZoHostInfo("127.0.0.1", server.Port(), 20)});
    Session().mOpenId = "PLAYER0001";
    Session().Login();
    int value = 0;
    std::uint64_t id = 0;
    ASSERT_TRUE(PumpUntil([&] { return Hub().GetActivityData().GetItemActivity(1700000000u, 5, value, id); }));
    EXPECT_EQ(80, value);
    EXPECT_EQ(42u, id);
    Session().mCallBack = nullptr;
    Session().Close(true);
}

// Announcements and marks without a body are dropped before they reach the activity model or
// mark the base information.
TEST_F(HubNotify, ActivityNotificationsWithoutABodyChangeNothing) {
    LogInQuietly("PLAYER0001");
    Session().PostNotification(PkgCS::kCmdActivityCenterAddOldActNtf, nullptr, 0);
    Session().PostNotification(PkgCS::kCmdActivityMarkNtf, nullptr, 0);
    EXPECT_FALSE(Hub().GetBaseInfoFlag(5));
    EXPECT_TRUE(PageIds().empty());
}

// Occurrences of what in text.
std::size_t CountOf(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

// A server (through a hostile relay) that follows its one activity announcement with 40,000
// copies: the session handles a bounded number of packets per frame and leaves the rest to later
// frames; the hub marks the base information once and logs the burst once, with its count.
TEST_F(HubNotify, AFloodOfAnnouncementsIsSpreadOverFramesAndLoggedOnce) {
    constexpr std::size_t kCopies = 40000;
    FakeGameServer server;
    ASSERT_TRUE(server.Started());
    server.UseLoginSequence(FakeGameServer::LoginSequence());
    // Each copy is a later announcement, told apart by its last word (the record's longValue, a
    // u64 that ends the package): the same package again at once would be a repeat, dropped.
    PackageProxy proxy(server.Port(), [](const std::string& package) {
        std::vector<std::string> out{package};
        if (PackageProxy::CommandOf(package) != 762 || package.size() < 8) return out;
        for (std::size_t copy = 1; copy <= kCopies; ++copy) {
            std::string later = package;
            for (std::size_t i = 0; i < 8; ++i) later[later.size() - 1 - i] = static_cast<char>(copy >> (8 * i));
            out.push_back(std::move(later));
        }
        return out;
    });
    ASSERT_TRUE(proxy.Started());
    struct Counter {
        std::size_t frame = 0;
        std::size_t total = 0;
        void On(unsigned, unsigned char*, unsigned) {
            ++frame;
            ++total;
        }
    } counter;
    Session().AddNotification(762,
                              new ZoMemberSlot3<Counter, unsigned, unsigned char*, unsigned>(&counter, &Counter::On));
    LoginFlow flow;
    Session().mCallBack = &flow;
    Session().SetHostInfoVec({ZoHostInfo("127.0.0.1", proxy.Port(), 20)});
    Session().mOpenId = "PLAYER0001";

    ::testing::internal::CaptureStderr();
    Session().Login();
    std::size_t most = 0;
    std::size_t frames = 0;
    // Work is counted per frame; the wall clock only guards against a test that never ends, below the
    // test runner's own 300 s (a sanitizer build on a loaded machine took over 120 s for the flood).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(270);
    while (counter.total < kCopies + 1 && std::chrono::steady_clock::now() < deadline) {
        counter.frame = 0;
        ZoSocketManager::Update(0.0f);
        Hub().Update(0.0f);
        most = std::max(most, counter.frame);
        if (counter.frame > 0) ++frames;
        if (counter.frame == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Two quiet frames end the burst.
    Hub().Update(0.0f);
    Hub().Update(0.0f);
    const std::string log = ::testing::internal::GetCapturedStderr();
    Session().mCallBack = nullptr;
    Session().Close(true);

    EXPECT_EQ(kCopies + 1, counter.total);
    EXPECT_LE(most, std::size_t(ZoSocketService::kMaxPacketsPerFrame));
    EXPECT_GE(frames, (kCopies + 1) / ZoSocketService::kMaxPacketsPerFrame);
    EXPECT_TRUE(Hub().GetBaseInfoFlag(5));
    EXPECT_EQ(1u, CountOf(log, "GetActivity = 1"));
    EXPECT_EQ(1u, CountOf(log, "a burst of " + std::to_string(kCopies + 1) + " activity announcements"));
}

TEST_F(HubNotify, BaseInformationSkipsUnknownKindsAndKeepsLocalChanges) {
    LogIn("PLAYER0001");
    auto ntf = Make<PkgCS::CSAttributeNtf>();
    PkgCS::attribute& list = ntf->attribute;
    list.attrCount = 3;
    list.attrs[0].keyword = 8;
    list.attrs[0].value.diamonddata.values[0] = 100;
    list.attrs[1].keyword = 99;  // a kind the client does not know
    list.attrs[2].keyword = 2;
    list.attrs[2].value.leveldata.level = 12;
    Post(253, *ntf);
    VeyGame::Player& me = *Hub().GetPlayer();
    EXPECT_EQ(100, me.GetDiamond());
    EXPECT_EQ(12u, me.GetLevel());

    // A purchase not yet confirmed (+20) survives the server's next balance.
    me.SetDiamond(120);
    list.attrCount = 1;
    list.attrs[0].value.diamonddata.values[0] = 150;
    Post(253, *ntf);
    EXPECT_EQ(170, me.GetDiamond());
    EXPECT_EQ(150, me.GetServerDiamond());

    // Status words: the new-player word, then GameEvent_NewPlayerFlags.
    mPages.clear();
    list.attrs[0].keyword = 10;
    list.attrs[0].value.statusmark.statusWordsCount = 7;
    list.attrs[0].value.statusmark.statusWords[1] = 0x21;
    Post(253, *ntf);
    EXPECT_EQ(0x21u, me.GetNewPlayer());
    EXPECT_EQ((std::vector<std::int32_t>{277}), PageIds());
}

TEST_F(HubNotify, TheContestRecordKeepsItsStagesStarBoxesAndSkills) {
    LogIn("PLAYER0001");
    auto ntf = Make<PkgCS::CSAttributeNtf>();
    ntf->attribute.attrCount = 1;
    PkgCS::attrdata& attr = ntf->attribute.attrs[0];
    attr.keyword = 42;
    PkgCS::weeklymatchdata& week = attr.value.weeklymatchdata;
    week.ticketCount = 4;
    week.finishedStageId = 17;
    week.skillIdsCount = 2;
    week.skillIds[0] = 5;
    week.skillIds[1] = 9;
    week.stageRecordsCount = 3;
    for (std::uint32_t i = 0; i < 3; ++i) week.stageRecords[i] = 100 + i;
    week.collectStarsCount = 8;  // only the first six boxes are kept
    for (std::uint32_t i = 0; i < 8; ++i) week.collectStars[i] = {i + 1, 10 * (i + 1), i % 2};
    Post(253, *ntf);
    VeyGame::WeekGameSystem& contest = Hub().GetPlayer()->GetWeekGameSystem();
    EXPECT_EQ(4, contest.mTicketCount);
    EXPECT_EQ(17u, contest.mFinishedStageId);
    EXPECT_EQ((std::vector<std::int32_t>{5, 9}), contest.mSkillIds);
    EXPECT_EQ((std::vector<std::uint32_t>{100, 101, 102}), contest.mStagePassValues);
    EXPECT_EQ(3, contest.mCompletedLevels);
    ASSERT_EQ(6u, contest.mStarBoxes.size());
    EXPECT_EQ(60u, contest.mStarBoxes[5].starThreshold);

    // A newer record replaces the stages; a count past the array is bounded.
    week.stageRecordsCount = 1000;
    Post(253, *ntf);
    EXPECT_EQ(10u, contest.mStagePassValues.size());
    week.stageRecordsCount = 0;
    Post(253, *ntf);
    EXPECT_TRUE(contest.mStagePassValues.empty());
    EXPECT_EQ(0, contest.mCompletedLevels);
}

TEST_F(HubNotify, TheBestNewlyUnlockedAchievementGoesByPriority) {
    struct Case {
        std::uint32_t first;
        std::uint32_t second;
        std::int32_t kept;
    };
    for (const Case& c : {Case{9, 12, 12}, Case{3, 9, 9}, Case{3, 5, 3}, Case{12, 9, 12}}) {
        SCOPED_TRACE(c.kept);
        LogIn("PLAYER0001");
        Hub().mBestAchievementIndex = -1;
        auto ntf = Make<PkgCS::achievement>();
        ntf->achievementsCount = 2;
        ntf->achievements[0].achievementId = c.first;
        ntf->achievements[1].achievementId = c.second;
        for (auto& entry : ntf->achievements) entry.valuesCount = 1;
        Post(254, *ntf);  // known, nothing reached
        EXPECT_EQ(-1, Hub().mBestAchievementIndex);
        ntf->achievements[0].values[0] = 1;
        ntf->achievements[1].values[0] = 1;
        Post(257, *ntf);
        EXPECT_EQ(c.kept, Hub().mBestAchievementIndex);
        EXPECT_EQ(0, Hub().mBestAchievementValue);
    }
}

TEST_F(HubNotify, RankPagesWithTheReloadFlag) {
    LogIn("PLAYER0001");
    auto ntf = Make<PkgCS::CSRankGetNtf>();
    ntf->page.rowCount = 1;
    Row(ntf->page.rows[0], "FRIEND0001");
    Post(312, *ntf);
    ASSERT_EQ(1u, Hub().GetPlayer()->GetRankCount());

    // The server announces a reload: an empty page clears nothing and keeps the flag.
    auto reload = Make<PkgCS::CSReloadNtf>();
    Post(316, *reload);
    auto empty = Make<PkgCS::CSRankGetNtf>();
    mPages.clear();
    Post(312, *empty);
    EXPECT_TRUE(Hub().GetRankReloadFlag());
    EXPECT_EQ(1u, Hub().GetPlayer()->GetRankCount());
    EXPECT_TRUE(PageIds().empty());

    // The next page with rows replaces every entry.
    Row(ntf->page.rows[0], "FRIEND0002");
    Post(312, *ntf);
    EXPECT_FALSE(Hub().GetRankReloadFlag());
    EXPECT_EQ(1u, Hub().GetPlayer()->GetRankCount());
    EXPECT_LE(0, Hub().GetPlayer()->GetIndexByOpenId("FRIEND0002"));
    EXPECT_GT(0, Hub().GetPlayer()->GetIndexByOpenId("FRIEND0001"));
    EXPECT_EQ((std::vector<std::int32_t>{152, 195, 137, 159}), PageIds());

    // A friend removed by the server leaves the list.
    auto removed = Make<PkgCS::CSFriendDeleteNtf>();
    removed->openIdCount = 1;
    std::strcpy(removed->openIds[0], "FRIEND0002");
    Post(314, *removed);
    EXPECT_EQ(0u, Hub().GetPlayer()->GetRankCount());

    // The friends' VIP details tell the pages.
    mPages.clear();
    auto vip = Make<PkgCS::UserVipInfoNtf>();
    Post(PkgCS::kCmdUserVipInfoNtf, *vip);
    EXPECT_EQ(std::vector<std::int32_t>{788}, PageIds());
}

TEST_F(HubNotify, MapAreaRanksMergeAndGoToTheLevelWorld) {
    LogIn("PLAYER0001");
    // The log-in's own rank request is answered.
    AnsweredAll(300);
    const std::size_t ranksAsked = SentRequests(300).size();
    auto ntf = Make<PkgCS::CSStageSmallMapRankNtf>();
    ntf->rowCount = 30;
    for (int i = 0; i < 30; ++i) Row(ntf->rows[i], "FRIEND" + std::to_string(1000 + i));
    Post(1206, *ntf);
    EXPECT_EQ(30u, Hub().GetPlayer()->GetRankCount());
    // With no friends' entries yet, the friends' rank was asked for again.
    EXPECT_EQ(ranksAsked + 1, SentRequests(300).size());
    // Stage leaders that the player model does not know stay out of the level world's lists.
    EXPECT_EQ(nullptr, Hub().GetPlayer()->GetPuzzleSystem().GetSmallMapPlayerInfoByStageID(0));

    // A list led by a stand-in row ends before the level world hears of it.
    auto friends = Make<PkgCS::CSStageGetSmallMapUnlockedFriendsNtf>();
    friends->rowCount = 1;
    Row(friends->rows[0], "npc");
    Post(1213, *friends);
    EXPECT_EQ(-1, Hub().GetPlayer()->GetPuzzleSystem().GetIndexByOpenId("npc"));
}

TEST_F(HubNotify, LoginConfigurationAppliesAtMostSixtyFourEntries) {
    LogIn("PLAYER0001");
    auto ntf = Make<PkgCS::CSLoginCfgDataNtf>();
    // The record holds 64 entries; a count of 70 applies those 64 and no more.
    ntf->configCount = 70;
    for (auto& entry : ntf->configs) entry.configType = 3;
    ntf->configs[0].configType = 5;
    ntf->configs[0].intValue = 11;
    ntf->configs[1].configType = 8;
    ntf->configs[1].intValue = 1;
    ntf->configs[2].configType = 16;
    std::strcpy(ntf->configs[2].textValue, "hello");
    ntf->configs[63].configType = 2;
    ntf->configs[63].intValue = 64;
    Post(900, *ntf);
    VeyGame::Player& me = *Hub().GetPlayer();
    EXPECT_EQ(11, me.GetPuzzleSystem().mPetAttackDivisor);
    EXPECT_EQ(60, me.GetPuzzleSystem().mFruitAttackDivisor);
    EXPECT_TRUE(me.mLoginSwitch8);
    EXPECT_EQ("hello", me.mLoginText16);
    EXPECT_EQ(64, me.GetCallBackSystem()->GetSingleRewardConf());
}

TEST_F(HubNotify, VersionNoticeWhileLoggedOutStillReturnsToLogIn) {
    VeyGame::WorldData::Create();
    auto ntf = Make<PkgCS::CSVersionCheckNotify>();
    for (const std::pair<int, int>& row : {std::pair<int, int>{1, 530009}, {-1, 530010}}) {
        ntf->checkResult = row.first;
        Post(804, *ntf);
        ASSERT_EQ(1u, Boxes().size());
        EXPECT_EQ(std::vector<std::string>{Text(row.second)}, Boxes()[0].texts);
        EXPECT_TRUE(VeyGame::WorldData::self->mUpdateCheckPending);
        Press();  // logs out without a player
        EXPECT_TRUE(Boxes().empty());
    }
    ntf->checkResult = 2;
    Post(804, *ntf);
    EXPECT_TRUE(Boxes().empty());
    delete VeyGame::WorldData::self;
    VeyGame::WorldData::self = nullptr;
}

TEST_F(HubNotify, AnEmptyProductListResetsTheBuiltShopWithNothing) {
    PageHooksProbe pages;
    auto ntf = Make<PkgCS::CSProductListNtf>();
    Post(256, *ntf);
    EXPECT_EQ(std::vector<int>{0}, pages.mDiamondResets);
}

TEST_F(HubNotify, DailyQuestsUseOnlyCompletedIndexesTheRecordHolds) {
    LogIn("PLAYER0001");
    auto ntf = Make<PkgCS::CSDailyStageQuestDataNtf>();
    ntf->tasksCount = 2;
    ntf->completedIndex = 5;  // past the tasks
    Post(1262, *ntf);
    EXPECT_EQ((std::vector<std::int32_t>{290}), PageIds());
    EXPECT_EQ(-1, Hub().GetPlayer()->GetDailyQuest(0)->mCompletedTaskId);

    ntf->completedIndex = 1;
    Post(1262, *ntf);
    EXPECT_EQ((std::vector<std::int32_t>{291, 290}), PageIds());
}

// The sign-in bonus is the amount of the first reward of kind 1 of a log-in reward activity (kind
// 3), among the rewards the record holds; any other activity gives none.
TEST_F(HubNotify, TheDailySignInBonusReadsOnlyTheRecordsEntries) {
    LogIn("PLAYER0001");
    auto ntf = Make<PkgCS::CSDailySignInDataNtf>();
    ntf->value1 = 4;
    PkgCS::ActivityDataElem& activity = ntf->activity.elem;
    activity.activityType = 3;
    activity.activity.construct(3);
    PkgCS::VeyLoginReward& login = activity.activity.VeyLoginReward;
    login.rewardsCount = 0xFFFFFFFFu;  // a count far past the record
    login.rewards[0] = {2, 0, 90};
    login.rewards[2] = {1, 0, 25};
    login.rewards[3] = {1, 0, 60};
    Post(PkgCS::kCmdDailySignInDataNtf, *ntf);
    EXPECT_EQ(4, Hub().GetPlayer()->mDailySignIn[0]);
    EXPECT_EQ(25, Hub().GetPlayer()->mSignInBonus);

    activity.activityType = 4;
    Post(PkgCS::kCmdDailySignInDataNtf, *ntf);
    EXPECT_EQ(0, Hub().GetPlayer()->mSignInBonus);
}

TEST_F(HubNotify, TheServerSequenceFloorRaisesTheSessionOnThePlayerInformation) {
    LogIn("PLAYER0001");
    auto base = Make<PkgCS::CSAttributeNtf>();
    base->attribute.attrCount = 1;
    base->attribute.attrs[0].keyword = 5;
    base->attribute.attrs[0].value.value5 = 5000;
    Post(253, *base);
    EXPECT_EQ(5000u, Hub().GetServerSequenceFloor());
    auto info = Make<PkgCS::CSGetPlayerInfoRes>();
    Hub().GetPlayerSuccess(*info, 2);
    // The log-in's heartbeat is answered too; the next one takes the raised floor.
    AnsweredAll(1);
    EXPECT_EQ(5001u, Hub().ReqHeartBeat());
}

// The base-information, friends'-rank and game-configuration notifications each have one
// listener once the hub has started: none is lost and none is heard twice.
TEST_F(HubNotify, EachNotificationOfTheServicesHasOneListener) {
    const unsigned commands[] = {
        PkgCS::kCmdAttributeNtf,
        PkgCS::kCmdRankRewardNotify,
        PkgCS::kCmdAchievementNtf,
        PkgCS::kCmdAchievementSecondNtf,
        PkgCS::kCmdDailySignInDataNtf,
        PkgCS::kCmdDailySignInConfNtf,
        PkgCS::kCmdAchievementLeader,
        PkgCS::kCmdVersionCheckNotify,
        PkgCS::kCmdKoVipNtf,
        PkgCS::kCmdCpAccountLevel,
        PkgCS::kCmdDailyStageQuestDataNtf,
        PkgCS::kCmdCpWoCardNtf,
        PkgCS::kCmdBattleTipsNtf,
        PkgCS::kCmdBossMapFriendNtf,
        PkgCS::kCmdBossMapNtf,
        PkgCS::kCmdLoginCfgDataNtf,
        PkgCS::kCmdActivitySiteNtf,
        PkgCS::kCmdInviteBackFlowInfoNtf,
        PkgCS::kCmdBonusStageNtf,
        PkgCS::kCmdRankGetNtf,
        PkgCS::kCmdStageSmallMapRankNtf,
        PkgCS::kCmdStageGetSmallMapUnlockedFriendsNtf,
        PkgCS::kCmdFriendDeleteNtf,
        PkgCS::kCmdFriendReloadNtf,
        PkgCS::kCmdUserVipInfoNtf,
        PkgCS::kCmdProductListNtf,
        PkgCS::kCmdInviteConfigNtf,
        PkgCS::kCmdInviteRewardNtf,
        PkgCS::kCmdRandomItemPriceNtf,
        PkgCS::kCmdPveRewardNtf,
        PkgCS::kCmdStageMoneyNtf,
        PkgCS::kCmdStageMoneyAdditionNtf,
        PkgCS::kCmdUnsteadinessDataNtf,
    };
    for (const unsigned command : commands) {
        SCOPED_TRACE(command);
        EXPECT_EQ(1u, Session().mNotifications[command].size());
    }
}

// The small account states reach the signed-in player as their records carry them; the chat card,
// a plain number, is read by its command, and one without a body changes nothing. While nobody
// is signed in the same notifications change nothing.
TEST_F(HubNotify, SmallAccountStatesReachThePlayer) {
    LogIn("PLAYER0001");
    VeyGame::Player& me = *Hub().GetPlayer();
    auto im = Make<PkgCS::CSKoVipNtf>();
    im->vipFlag = 1;
    im->vipFlag3 = 2;
    im->vipLevel = 6;
    im->vipValue = 9;
    Post(PkgCS::kCmdKoVipNtf, *im);
    EXPECT_TRUE(me.mImVipFlag);
    EXPECT_FALSE(me.mImSuperVip);
    EXPECT_TRUE(me.mImVipSecond);
    EXPECT_EQ(6, me.mImVipLevel);
    EXPECT_EQ(9, me.mImVip);

    auto chat = Make<PkgCS::CSCpAccountLevel>();
    chat->levelFlag = 5;
    chat->levelValue1 = 3;
    chat->levelValue2 = 4;
    Post(PkgCS::kCmdCpAccountLevel, *chat);
    EXPECT_TRUE(me.mChatVipReceived);
    EXPECT_EQ(1, me.mChatVipFlag);
    EXPECT_EQ(3, me.mChatVipWords[0]);
    EXPECT_EQ(4, me.mChatVipWords[1]);

    auto card = std::make_unique<PkgCS::CSPKGBody>();
    ASSERT_EQ(0, card->construct(PkgCS::kCmdCpWoCardNtf));
    card->CSCpWoCardNtf = 77;
    const auto postCard = [&card](bool withBody) {
        Session().PostNotification(PkgCS::kCmdCpWoCardNtf,
                                   withBody ? reinterpret_cast<unsigned char*>(card.get()) : nullptr,
                                   sizeof card->CSCpWoCardNtf);
    };
    postCard(true);
    EXPECT_EQ(77, me.mChatCard);
    card->CSCpWoCardNtf = 78;
    postCard(false);
    EXPECT_EQ(77, me.mChatCard);

    auto back = Make<PkgCS::CSInviteBackFlowInfoNtf>();
    back->value1 = 1;
    back->value2 = 12;
    Post(PkgCS::kCmdInviteBackFlowInfoNtf, *back);
    EXPECT_TRUE(me.mReturningFlag);
    EXPECT_EQ(12u, me.mReturningWord);

    auto bonus = Make<PkgCS::CSBonusStageNtf>();
    bonus->bonusStageId = 0x100000001u;
    Post(PkgCS::kCmdBonusStageNtf, *bonus);
    EXPECT_EQ(0x100000001u, me.mPendingBonusStageId);

    auto tips = Make<PkgCS::CSBattleTipsNtf>();
    tips->tipsId = 4;
    std::strcpy(tips->caption, "Mind the clock");
    std::strcpy(tips->content, "Three seconds left");
    Post(PkgCS::kCmdBattleTipsNtf, *tips);
    EXPECT_EQ(4, me.GetPlayerTips().mWaitingId);
    EXPECT_EQ("Mind the clock", me.GetPlayerTips().mText);
    EXPECT_EQ("Three seconds left", me.GetPlayerTips().mSecondText);

    auto site = Make<PkgCS::CSActivitySiteNtf>();
    std::strcpy(site->siteUrl, "https://activity.invalid/week");
    Post(PkgCS::kCmdActivitySiteNtf, *site);
    EXPECT_EQ("https://activity.invalid/week", me.GetActivityWebSite());

    Hub().SetPlayer(nullptr);
    Post(PkgCS::kCmdKoVipNtf, *im);
    Post(PkgCS::kCmdCpAccountLevel, *chat);
    postCard(true);
    Post(PkgCS::kCmdInviteBackFlowInfoNtf, *back);
    Post(PkgCS::kCmdBonusStageNtf, *bonus);
    Post(PkgCS::kCmdBattleTipsNtf, *tips);
    Post(PkgCS::kCmdActivitySiteNtf, *site);
    EXPECT_EQ(nullptr, Hub().GetPlayer());
}

// The game configuration the server sends applies while nobody is signed in, each list bounded by
// its record.
TEST_F(HubNotify, TheGameConfigurationAppliesWithoutAPlayer) {
    ASSERT_EQ(nullptr, Hub().GetPlayer());
    VeyGame::ConfigCenter::self->LoadConfig(0x8);  // the game tables, empty in the fixture
    VeyGame::VeyGameConfig* config = VeyGame::ConfigCenter::self->GetVeyGameConfig();
    ASSERT_NE(nullptr, config);

    auto invite = Make<PkgCS::CSInviteConfigNtf>();
    invite->config.value1 = 50;
    invite->config.value2 = 30;
    invite->config.range1 = {0, 10, 5};
    invite->config.range2 = {10, 20, 3};
    invite->config.range3 = {20, 0xFFFFFFFFu, 1};
    Post(PkgCS::kCmdInviteConfigNtf, *invite);
    EXPECT_EQ(50, config->inviteTalkValueLimit);
    EXPECT_EQ(30, config->inviteTalkSkipPercent);
    ASSERT_EQ(3u, config->inviteTalkIntervals.size());
    EXPECT_EQ(10, config->inviteTalkIntervals[1].lowerBound);
    EXPECT_EQ(-1, config->inviteTalkIntervals[2].upperBound);

    auto rewards = Make<PkgCS::CSInviteRewardNtf>();
    rewards->rewardCount = 25;  // the record holds 20
    rewards->rewards[19].value1 = 7;
    Post(PkgCS::kCmdInviteRewardNtf, *rewards);
    ASSERT_EQ(20u, config->inviteRewards.size());
    EXPECT_EQ(7u, config->inviteRewards[19].value1);

    auto price = Make<PkgCS::CSRandomItemPriceNtf>();
    price->propPrice = 30;
    price->cutPrice = 20;
    Post(PkgCS::kCmdRandomItemPriceNtf, *price);
    EXPECT_EQ(30, config->GetRandomPropPrice());
    EXPECT_EQ(20, config->GetRandomPropCutPrice());

    VeyGame::VeyGameConfig::PveData kept{};
    kept.pveId = 3;
    config->pveRewards.push_back(kept);
    auto pve = Make<PkgCS::CSPveRewardNtf>();
    pve->configCount = 12;  // the record holds 10
    pve->configs[0] = {3, 10, 20, 30, 40};
    Post(PkgCS::kCmdPveRewardNtf, *pve);
    const VeyGame::VeyGameConfig::PveData& boss = config->pveRewards.back();
    EXPECT_EQ((std::vector<std::int32_t>{10, 20, 30, 40}),
              (std::vector<std::int32_t>{boss.reward1, boss.reward2, boss.reward3, boss.reward4}));

    auto unsteady = Make<PkgCS::CSUnsteadinessDataNtf>();
    unsteady->dataCount = 3;
    unsteady->data[0] = {1, 99};
    unsteady->data[1] = {0, 15};
    unsteady->data[2] = {2, 40};
    Post(PkgCS::kCmdUnsteadinessDataNtf, *unsteady);
    EXPECT_EQ(15, config->GetStageActivityAdd());
}

}  // namespace
}  // namespace HubTest
