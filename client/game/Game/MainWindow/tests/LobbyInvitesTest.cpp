// The lobby's invites and shares in the whole game: the invite asked of the fake server and sent
// through the platform's IM stand-in, refusals, invite rewards, share failures, the special
// achievements' share texts, and the achievement and PvE values the profile pages show.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConfigCenter.h"
#include "ControlLookup.h"
#include "CvPlatformUtil.h"
#include "KoApiObject.h"
#include "LobbyTestSupport.h"
#include "ShareAppsStandIn.h"
#include "ShareConfig.h"
#include "TimedTables.h"
#include "VeyGameConfig.h"
#include "ZoGUIButton.h"
#include "ZoGUIPanel.h"

namespace LobbyTest {
namespace {

using namespace VeyGame;

// 720 asks whether the player may invite and is answered by 721; 719 reports a share that went
// out.
constexpr unsigned kCmdInvitePermission = 720;
constexpr unsigned kCmdShareReport = 719;
constexpr std::int32_t kInvitePlatformIm = 2;
constexpr std::int32_t kInvitePlatformGuest = 5;

// The platform value and the reward table live outside the fixture and outlast a single test, so
// the fixture keeps copies of both and puts them back in TearDown().
class LobbyInvitesTest : public LobbyScene {
protected:
    void SetUp() override {
        LobbyScene::SetUp();
        mPlatform = CvPlatformUtil::GetIns()->mAuthData.platform;
    }
    void TearDown() override {
        CvPlatformUtil::GetIns()->mAuthData.platform = mPlatform;
        // Rewards() has already saved by now, so here it only hands out the live table and does
        // not overwrite the copy.
        if (mRewardsSaved) Rewards() = mRewards;
        LobbyScene::TearDown();
    }
    void Open() {
        SignIn();
        EnterLobby();
        ASSERT_TRUE(Settle());
    }
    // Gives tests write access to the loaded invite reward table. The first call copies it, and
    // later calls must not, or the copy would hold a test's own rows instead of the loaded ones.
    std::vector<PkgCS::InviteRewardData>& Rewards() {
        auto& rewards = const_cast<VeyGameConfig*>(TimedTables())->inviteRewards;
        if (!mRewardsSaved) {
            mRewards = rewards;
            mRewardsSaved = true;
        }
        return rewards;
    }
    // Gives the last text of the newest box, or an empty string when there is no box or it has no
    // texts. The checks run in this order because back() on an empty vector is undefined.
    std::string LastBoxText() const {
        std::vector<PageTest::Box> boxes = Boxes();
        return boxes.empty() || boxes.back().texts.empty() ? std::string() : boxes.back().texts.back();
    }

private:
    std::int32_t mPlatform = 0;
    std::vector<PkgCS::InviteRewardData> mRewards;
    bool mRewardsSaved = false;
};

TEST_F(LobbyInvitesTest, AGrantedInviteGoesToTheImAppWithItsLinkAndIsReported) {
    Open();
    ShareAppsStandIn apps;
    // Set after Open(), so that signing in cannot replace the value.
    CvPlatformUtil::GetIns()->mAuthData.platform = kInvitePlatformIm;
    CvPlatformUtil::GetIns()->mShareEnabled = true;
    mLobby->TryInviteFriend();
    // Checked before any frame runs, because the fake server's answer arrives during the frames
    // below and ends the wait.
    EXPECT_TRUE(mLobby->mInviteWaiting);
    ASSERT_TRUE(LobbyBinds(Lobby()));
    EXPECT_TRUE(LobbyShown(Lobby()).Panel_LoadingHeart->mVisible) << "the waiting look";
    Frames(3);
    ASSERT_EQ(1u, Sent(kCmdInvitePermission).size());
    EXPECT_FALSE(mLobby->mInviteWaiting) << "granted";
    ASSERT_EQ(1u, apps.im().sentCount());
    // The cast gives null for any other kind of message, and the assertion then stops the test
    // before the fields are read.
    auto news = std::dynamic_pointer_cast<KoApiNewsObject>(apps.im().lastMessage());
    ASSERT_TRUE(news);
    const ShareMsg* invite = ConfigCenter::self->GetShareConfig()->GetMsg(1);
    ASSERT_NE(nullptr, invite);
    EXPECT_EQ(invite->imLink, news->url);
    EXPECT_EQ(invite->Title(), news->title);
    // The report follows the message to the app, so it gets two more frames before it is counted.
    Frames(2);
    EXPECT_EQ(1u, Sent(kCmdShareReport).size());
}

TEST_F(LobbyInvitesTest, AnInviteWhileSharingIsOffIsNotReported) {
    Open();
    ShareAppsStandIn apps;
    CvPlatformUtil::GetIns()->mAuthData.platform = kInvitePlatformGuest;
    CvPlatformUtil::GetIns()->mShareEnabled = false;
    // Starts the invite directly instead of through TryInviteFriend(). The two frames give a
    // report the time to go out, so that a count of 0 means something.
    mLobby->StartInviteFriend();
    Frames(2);
    EXPECT_EQ(0u, apps.im().sentCount());
    EXPECT_EQ(0u, Sent(kCmdShareReport).size());
}

TEST_F(LobbyInvitesTest, ARefusedInviteSaysSoAndStopsWaiting) {
    Open();
    // The reply has to be in place before the invite asks. It echoes the request's sequence and
    // open id, and a result of 0 means refused.
    Server().SetReply(kCmdInvitePermission, [](const PkgCS::CSPKG& request) {
        return std::vector<FakeGameServer::Step>{FakeGameServer::Step{
            FakePackages::Package(721, request.head.sequence, request.head.openId,
                                  [](PkgCS::CSPKGBody& body) { body.CSFriendInviteLimitRes.result = 0; })}};
    });
    mLobby->TryInviteFriend();
    Frames(3);
    EXPECT_FALSE(mLobby->mInviteWaiting);
    ASSERT_TRUE(LobbyBinds(Lobby()));
    EXPECT_FALSE(LobbyShown(Lobby()).Panel_LoadingHeart->mVisible) << "the waiting look ends";
    EXPECT_EQ(Text(510001), LastBoxText());
}

TEST_F(LobbyInvitesTest, AnUnansweredInviteStopsWaiting) {
    Open();
    Server().ClearReply(kCmdInvitePermission);
    mLobby->TryInviteFriend();
    ASSERT_TRUE(LobbyBinds(Lobby()));
    ASSERT_TRUE(LobbyShown(Lobby()).Panel_LoadingHeart->mVisible);
    // Time moves in steps of 1000 until the wait ends. The limit of 90 steps ends the test with a
    // failure, not an endless loop, if the wait never stops.
    for (int i = 0; i < 90 && mLobby->mInviteWaiting; ++i) Advance(1000);
    EXPECT_FALSE(mLobby->mInviteWaiting);
    EXPECT_FALSE(LobbyShown(Lobby()).Panel_LoadingHeart->mVisible) << "the waiting look ends";
}

TEST_F(LobbyInvitesTest, InviteRewardsTellTheAmountOfTheirType) {
    Open();
    // The three amounts differ (5, 6, 7) so that the text shows which one was read: the first and
    // second types use b, the third a and the fourth c.
    auto record = [](std::uint32_t key, std::uint32_t type, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        return PkgCS::InviteRewardData{key, type, a, b, c};
    };
    const struct {
        const char* what;
        std::vector<PkgCS::InviteRewardData> table;
        int key;
        std::string text;
    } kCases[] = {
        {"first type", {record(1, 10, 5, 6, 7), record(2, 20, 5, 6, 7)}, 1, "Your invitation brought you 6 hearts!"},
        {"second type", {record(1, 10, 5, 6, 7), record(2, 20, 5, 6, 7)}, 2, "Your invitation brought you 6 gold!"},
        {"third type",
         {record(1, 10, 0, 0, 0), record(2, 20, 0, 0, 0), record(3, 30, 5, 6, 7)},
         3,
         "Your invitation brought you 5 diamonds!"},
        {"fourth type",
         {record(1, 10, 0, 0, 0), record(2, 20, 0, 0, 0), record(3, 30, 0, 0, 0), record(4, 40, 5, 6, 7)},
         4,
         "Your invitation brought you 7 items!"},
        {"a type past the table's first four",
         {record(1, 10, 1, 1, 1), record(2, 20, 1, 1, 1), record(3, 30, 1, 1, 1), record(4, 40, 1, 1, 1),
          record(5, 50, 5, 6, 7)},
         5,
         ""},
        {"an amount of 0", {record(1, 10, 5, 0, 7)}, 1, ""},
        {"an unknown key", {record(1, 10, 5, 6, 7)}, 3, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Rewards() = c.table;
        // The count is taken anew for each case, so only a box opened by this call is measured. A
        // type after the fourth, an amount of 0 and an unknown key open none.
        const std::size_t boxes = Boxes().size();
        mLobby->ShowInviteRewardBox(c.key);
        if (c.text.empty()) {
            EXPECT_EQ(boxes, Boxes().size());
        } else {
            ASSERT_EQ(boxes + 1, Boxes().size());
            EXPECT_EQ(c.text, LastBoxText());
            ASSERT_TRUE(AnswerBox(0));
        }
    }
}

TEST_F(LobbyInvitesTest, ShareFailuresTellTheirCodeAndAlwaysLetSharingAgain) {
    Open();
    const struct {
        std::int32_t code;
        int text;
    } kCases[] = {{1004, 220104}, {1005, 220105}, {2000, 220107}, {2001, 220108}, {7, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.code);
        CvPlatformUtil::GetIns()->mShareEnabled = true;
        ZoGUIButton* recall = Lobby().mMenus[0].recall;
        // Disabled first, so that finding it enabled later proves that the failure handler did it.
        SetControlActive(recall, false);
        // The failure code is the second value. Code 7 has no text of its own: no box opens, but
        // the button must still come back.
        std::int32_t result[2] = {0, c.code};
        const std::size_t boxes = Boxes().size();
        mLobby->OnShareFailed(result);
        EXPECT_TRUE(recall->mEnable) << "the recall button shares again";
        if (c.text == 0) {
            EXPECT_EQ(boxes, Boxes().size());
        } else {
            ASSERT_EQ(boxes + 1, Boxes().size());
            EXPECT_EQ(Text(c.text), LastBoxText());
            ASSERT_TRUE(AnswerBox(0));
        }
    }
}

TEST_F(LobbyInvitesTest, AchievementValuesReadAsTheirPagesShowThem) {
    Open();
    const std::string tenThousand = Text(100131);
    const struct {
        int type;
        int value;
        int flag;
        std::string text;
    } kCases[] = {
        {15, 99, 0, "0.1"},
        {15, 100, 1, "0"},
        {15, 2500, 0, "2.5"},
        {3, 10000, 0, "10,000"},
        {3, 10001, 0, "1.0" + tenThousand},
        {3, 123456, 1, "123,456"},
        {3, 999, 0, "999"},
    };
    // Type 15 counts in thousandths, so 2500 reads 2.5, and with flag 1 the decimals go: 100 reads
    // 0. Other values are shortened only above 10000, so 10000 keeps its digits and 10001 reads
    // 1.0 with the suffix, while flag 1 keeps all digits of 123456.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.text, MainWindowComp::GetAchievementValueStr(c.type, c.value, c.flag));
    }

    // Grades: the highest unlocked one, never past the record's own list whatever its count says.
    const struct {
        std::uint32_t count;
        std::vector<std::uint32_t> states;
        int level;
    } kGrades[] = {{3, {1, 0, 1}, 2}, {3, {0, 0, 0}, -1}, {0, {1}, -1}, {40, {1, 1}, 1}, {2, {1, 0, 1}, 0}};
    // The level is the highest index below the count whose state is set. With a count of 2 and the
    // states 1, 0, 1 the third state is out of reach, so the level is 0; a count of 40 must not
    // read beyond the record, and two set states give 1.
    for (const auto& g : kGrades) {
        PkgCS::achievementdata data{};
        data.valuesCount = g.count;
        for (std::size_t i = 0; i < g.states.size(); ++i) data.values[i] = g.states[i];
        EXPECT_EQ(g.level, MainWindowComp::GetAchievementUnlockLevel(data)) << g.count;
    }
    // True means that the bit is clear: 0b0100 has only bit 2 set, so index 1 gives true and index
    // 2 false. Indexes such as 32 and -1 have to be turned away before the shift, since shifting a
    // 32-bit value by them is undefined.
    EXPECT_TRUE(MainWindowComp::CheckAchievementHideFlag(0b0100, 1));
    EXPECT_FALSE(MainWindowComp::CheckAchievementHideFlag(0b0100, 2));
    EXPECT_TRUE(MainWindowComp::CheckAchievementHideFlag(-1, 32)) << "a bit outside the word is clear";
    EXPECT_TRUE(MainWindowComp::CheckAchievementHideFlag(-1, -1));
    EXPECT_EQ(0, MainWindowComp::GetPveResult(7));
    EXPECT_EQ(0, MainWindowComp::GetPveResult(-1));
}

TEST_F(LobbyInvitesTest, ImSharesPutTheScoreIntoTheTextOfTheirKinds) {
    Open();
    ShareAppsStandIn apps;
    CvPlatformUtil::GetIns()->mAuthData.platform = kInvitePlatformGuest;
    CvPlatformUtil::GetIns()->mShareEnabled = true;
    ShareConfig* shares = ConfigCenter::self->GetShareConfig();
    for (int kind : {6, 19, 22, 23}) {
        SCOPED_TRACE(kind);
        const ShareMsg* message = shares->GetMsg(kind);
        // A kind without a configured message has nothing to compare and is passed over.
        if (message == nullptr) continue;
        const std::size_t sent = apps.im().sentCount();
        mLobby->Share2Ko(kind, true);
        ASSERT_EQ(sent + 1, apps.im().sentCount());
        auto news = std::dynamic_pointer_cast<KoApiNewsObject>(apps.im().lastMessage());
        ASSERT_TRUE(news);
        std::string expected = message->Content();
        // The text of kind 22 is expected exactly as configured, without a score put in.
        if (kind != 22) {
            const std::string number = std::to_string(mLobby->GetNumberBySpecialAchType(kind));
            // Each pass replaces one 7-character mark and searches again from the start. The loop
            // ends because the number itself never contains the mark.
            for (std::size_t at = expected.find("$score$"); at != std::string::npos; at = expected.find("$score$")) {
                expected.replace(at, 7, number);
            }
        }
        EXPECT_EQ(expected, news->description);
    }
}

}  // namespace
}  // namespace LobbyTest
