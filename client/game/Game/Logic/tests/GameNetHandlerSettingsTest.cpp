// The hub's player settings, tutorial, achievement, daily-quest, reward and developer command requests.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "HubFixture.h"
#include "SettingConfig.h"

namespace HubTest {
namespace {

class HubSettings : public HubFixture {
protected:
    // The log-in is part of the set-up because the handlers work on the signed-in player. Tests
    // for the case without one call SetPlayer(nullptr) themselves.
    void SetUp() override {
        HubFixture::SetUp();
        LogInQuietly("PLAYER0001");
    }
    // Tells whether the popup still lists a wait for the command. It takes the command number,
    // such as 1311, and not the id a request returns.
    static bool Loading(unsigned command) {
        const auto& ids = VeyGame::PopupGUI::self->GetRequestIds();
        return std::find(ids.begin(), ids.end(), command) != ids.end();
    }
    // Builds the answer to a change of attribute 10 with one status word set. A result of 0
    // accepts and anything else refuses. The word index must stay below the seven words declared
    // here.
    static PkgCS::CSSetAttrByKeywordRes StatusReply(std::uint32_t result, std::uint32_t word, std::uint32_t value) {
        PkgCS::CSSetAttrByKeywordRes reply;
        reply.construct();
        reply.result = result;
        reply.attr.keyword = 10;
        reply.attr.value.statusmark.statusWordsCount = 7;
        reply.attr.value.statusmark.statusWords[word] = value;
        return reply;
    }
};

TEST_F(HubSettings, TheNewPlayerWordChangesAtOnceAndGoesOutAsWordOne) {
    VeyGame::Player& player = *Hub().GetPlayer();
    player.UpdateNewPlayerSepecial(0x1);
    // Bit 5 joins the bit 0 already set: 0x1 | 0x20 = 0x21. The player changes at once, without
    // waiting for a reply.
    Hub().ReqAddNewPlayerFlag(5, true);
    EXPECT_EQ(0x21u, player.GetNewPlayer());
    Hub().ReqAddNewPlayerFlag(0, false);
    EXPECT_EQ(0x20u, player.GetNewPlayer());
    // The word has 32 bits, numbered 0 to 31. Bit 32 is refused with 0 and sends nothing, which is
    // why only three requests are found below.
    EXPECT_EQ(0u, Hub().ReqAddNewPlayerFlag(32, true));
    Hub().ReqResetNewPlayerFlag();
    EXPECT_EQ(0u, player.GetNewPlayer());

    const auto sent = SentRequests(705);
    ASSERT_EQ(3u, sent.size());
    // Each request carries the whole word as it stood after its change, not the single bit that
    // changed.
    const std::uint32_t words[] = {0x21, 0x20, 0};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const PkgCS::CSSetAttrByKeywordReq& req = sent[i].Body().CSSetAttrByKeywordReq;
        // The sub key names the status word being changed and equals its index: 1 here, 2 for the
        // skin and 3 for the hide mask.
        EXPECT_EQ(1u, req.subKey);
        EXPECT_EQ(10u, req.attr.keyword);
        EXPECT_EQ(7u, req.attr.value.statusmark.statusWordsCount);
        EXPECT_EQ(words[i], req.attr.value.statusmark.statusWords[1]);
    }
}

TEST_F(HubSettings, SkinAndNameIconChangeOnlyWhenTheServerConfirms) {
    VeyGame::Player& player = *Hub().GetPlayer();
    const int skinBefore = player.GetSkinIndex();
    Hub().ReqChangSkin(3);
    Hub().ReqSetCurrentNameiconId(12);
    const auto sent = SentRequests(705);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(2u, sent[0].Body().CSSetAttrByKeywordReq.subKey);
    EXPECT_EQ(3u, sent[0].Body().CSSetAttrByKeywordReq.attr.value.statusmark.statusWords[2]);
    EXPECT_EQ(31u, sent[1].Body().CSSetAttrByKeywordReq.attr.keyword);
    EXPECT_EQ(12u, sent[1].Body().CSSetAttrByKeywordReq.attr.value.nameicondata.currentIconId);
    // Sending the request must not touch the player. Even the refusal below, which repeats skin 3
    // in its word, leaves the old skin in place.
    EXPECT_EQ(skinBefore, player.GetSkinIndex());
    auto refused = StatusReply(1, 2, 3);
    Hub().Settings().ChangSkinSuccess(refused, 1);
    EXPECT_EQ(skinBefore, player.GetSkinIndex());

    PkgCS::CSSetAttrByKeywordRes icon;
    icon.construct();
    icon.attr.keyword = 31;
    icon.attr.value.nameicondata.currentIconId = 12;
    Hub().Settings().SetCurrentNameiconIdSuccess(icon, 1);
    // Exactly one event shows that neither the two requests nor the refused skin told the pages
    // anything. Only the confirmed icon did, passing its id along.
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(258, mPages[0].id);
    EXPECT_EQ(std::vector<int>{12}, mPages[0].ints);
}

TEST_F(HubSettings, ConfirmedSkinAndHideMaskTakeTheRepliesWords) {
    VeyGame::Player& player = *Hub().GetPlayer();
    // The player's own record, under the same open id as the log-in. It has to be added before
    // hideMask runs, because that lambda follows the pointer from FindAttr(10) without checking
    // it.
    VeyGame::LocalPlayerInfo own;
    own.openId = "PLAYER0001";
    own.attrs[10].statusmark.statusWordsCount = 7;
    player.AddFriend(own);
    auto skin = StatusReply(0, 2, 3);
    Hub().Settings().ChangSkinSuccess(skin, 1);
    EXPECT_EQ(3, player.GetSkinIndex());

    // Looks the record up anew on each call, so every check reads the current state.
    const auto hideMask = [&player]() { return player.GetMyRankInfo().FindAttr(10)->statusmark.statusWords[3]; };
    Hub().ReqHideAchievement(0x6);
    ASSERT_EQ(1u, SentRequests(705).size());
    EXPECT_EQ(3u, SentRequests(705)[0].Body().CSSetAttrByKeywordReq.subKey);
    EXPECT_EQ(0u, hideMask()) << "nothing changes before the reply";
    auto refused = StatusReply(4, 3, 0x6);
    Hub().Settings().HideAchievementSuccess(refused, 1);
    EXPECT_EQ(0u, hideMask());
    // The server's word counts, not the one asked for.
    auto hidden = StatusReply(0, 3, 0x2);
    // The request asked for 0x6 and the server granted 0x2, so bit 1 is kept and bit 2 is not.
    Hub().Settings().HideAchievementSuccess(hidden, 1);
    EXPECT_EQ(0x2u, hideMask());

    Hub().SetPlayer(nullptr);
    // A reply that arrives after the player is gone. There is nothing to compare; the call only
    // has to return without using the missing player.
    Hub().Settings().HideAchievementSuccess(hidden, 1);
}

TEST_F(HubSettings, OnlyTheLevelAchievementCompetesForTheBestUnlocked) {
    VeyGame::Player& player = *Hub().GetPlayer();
    const auto reply = [](std::uint32_t id, std::uint32_t result) {
        PkgCS::CSSetAchievementByKeywordRes r;
        r.construct();
        r.result = result;
        r.achievement.achievementId = id;
        r.achievement.valuesCount = 2;
        r.achievement.values[0] = 1;
        r.achievement.values[1] = 1;
        return r;
    };
    // All three achievements start known with zero values, so a 1 found later can only have come
    // from a reply.
    for (std::uint32_t id : {9u, 12u, 10u}) {
        PkgCS::achievementdata known{};
        known.achievementId = id;
        known.valuesCount = 2;
        player.SetAchData(known);
    }
    // Refused, or another achievement: stored only when accepted, never competing.
    auto other = reply(12, 0);
    auto refused = reply(9, 1);
    Hub().Settings().HandleSetAchievementKeywordSuccess(refused, 1);
    Hub().Settings().HandleSetAchievementKeywordSuccess(other, 1);
    // -1 means no achievement is waiting to be shown. The accepted id 12 had its values stored and
    // still did not become the best.
    EXPECT_EQ(-1, Hub().mBestAchievementIndex);
    EXPECT_EQ(1u, player.GetAchData(12).values[1]);
    EXPECT_EQ(0u, player.GetAchData(9).values[1]);

    // Id 9 (priority 3) loses to a kept priority-1 achievement and wins over a priority-100 one.
    Hub().mBestAchievementIndex = 10;
    auto level = reply(9, 0);
    Hub().Settings().HandleSetAchievementKeywordSuccess(level, 1);
    // The lower priority number wins, so 10 stays. Losing affects only which one is best: the
    // values of id 9 are stored all the same.
    EXPECT_EQ(10, Hub().mBestAchievementIndex);
    EXPECT_EQ(1u, player.GetAchData(9).values[1]);
    PkgCS::achievementdata unreached{};
    unreached.achievementId = 9;
    unreached.valuesCount = 2;
    // Puts id 9 back to zero values, so the second reply meets it in the same state as the first
    // did.
    player.SetAchData(unreached);
    Hub().mBestAchievementIndex = 3;
    Hub().Settings().HandleSetAchievementKeywordSuccess(level, 1);
    EXPECT_EQ(9, Hub().mBestAchievementIndex);
    EXPECT_EQ(1, Hub().mBestAchievementValue);
}

TEST_F(HubSettings, DailyQuestChangeReplies) {
    struct Row {
        std::int32_t result;
        std::int32_t firstEvent;  // 0: only the closing event
        const char* box;          // nullptr: no message
    };
    // Event 292 closes every case, accepted or not. Results -2 and -203 add 288 before it and show
    // no message; the other refusals show a message instead.
    const Row rows[] = {{0, 0, nullptr},
                        {-2, 288, nullptr},
                        {-203, 288, nullptr},
                        {-3, 0, "Quest already changed"},
                        {-204, 0, "Quest already changed"},
                        {-4, 0, "No quest to change"},
                        {-1, 0, "Quest change failed"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.result);
        PkgCS::CSDailyStageQuestChangeRes reply;
        reply.construct();
        // The field is unsigned, so -203 travels as 4294967093 and the hub has to read it back as
        // a signed number to tell the cases apart.
        reply.result = static_cast<std::uint32_t>(row.result);
        Hub().Settings().ChangeTaskSuccess(reply, 1);
        const std::vector<std::int32_t> expected =
            row.firstEvent != 0 ? std::vector<std::int32_t>{row.firstEvent, 292} : std::vector<std::int32_t>{292};
        // The exact comparison relies on PageIds emptying the list as it reads, so that each row
        // sees its own events only.
        EXPECT_EQ(expected, PageIds());
        ExpectOnlyBox(row.box);
    }
    // With no reply at all the player gets the same text as for result -1, and the closing event
    // is still sent.
    Hub().Settings().ChangeTaskFailure(10001, 1);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Quest change failed", Boxes()[0].texts[0]);
    EXPECT_EQ(std::vector<std::int32_t>{292}, PageIds());
}

TEST_F(HubSettings, NewPlayerRewardReplies) {
    EXPECT_NE(0u, Hub().ReqGetNewPlayerReward(4));
    const auto sent = SentRequests(1311);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(4u, sent[0].Body().CSGetNewPlayerRewardReq);
    EXPECT_TRUE(Loading(1311));

    PkgCS::CSGetOneNewGiftRes reply;
    reply.construct();
    // A result that is neither of the two outcomes below ends the wait but tells the components
    // nothing.
    reply.result = 5;
    Hub().Settings().ReqGetNewPlayerRewardSuccess(reply, sent[0].requestId);
    EXPECT_FALSE(Loading(1311));
    EXPECT_TRUE(ComponentIds().empty());

    const std::pair<std::int32_t, std::int32_t> outcomes[] = {{0, 842}, {-600001, 843}};
    for (const auto& outcome : outcomes) {
        reply.result = static_cast<std::uint32_t>(outcome.first);
        Hub().Settings().ReqGetNewPlayerRewardSuccess(reply, sent[0].requestId);
        ASSERT_EQ(1u, mComponents.size());
        EXPECT_EQ(outcome.second, mComponents[0].id);
        // The event points into the reply itself, not at a copy, so a listener may use the data
        // only while the reply lives.
        EXPECT_EQ(static_cast<void*>(&reply.value1), mComponents[0].data);
        mComponents.clear();
    }

    Hub().Settings().ReqGetNewPlayerRewardFailure(10001, sent[0].requestId);
    // The failure also settles the request held by the session, besides showing the message.
    EXPECT_EQ(RequestCallBack::kDone, SentRequests(1311)[0].state);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ("Reward not claimed", Boxes()[0].texts[0]);

    Hub().SetPlayer(nullptr);
    EXPECT_EQ(0u, Hub().ReqGetNewPlayerReward(1));
}

TEST_F(HubSettings, SkippingTheTutorialStoresTheTipsStepAndTellsThePages) {
    Hub().ReqSkipNewPlayerTutorial();
    ASSERT_EQ(1u, SentRequests(737).size());
    EXPECT_TRUE(Loading(737));
    // This reply is a bare number: 0 is done, anything else here is a refusal. The wait ends in
    // both cases, but only 0 stores the step and posts 771.
    PkgCS::CSSkipTutorialRes refused = 1;
    Hub().Settings().OnSkipTutorialSuccess(refused, 1);
    EXPECT_FALSE(Loading(737));
    EXPECT_TRUE(PageIds().empty());

    PkgCS::CSSkipTutorialRes done = 0;
    Hub().Settings().OnSkipTutorialSuccess(done, 1);
    EXPECT_EQ("4", Hub().GetPlayer()->GetPlayerPersistentInfoByKey(VeyGame::Player::kPropGuideTipsKey));
    EXPECT_EQ(std::vector<std::int32_t>{771}, PageIds());
}

TEST_F(HubSettings, DeveloperCommandsGoOutOnlyWithTheSwitchOn) {
    // Without settings the switch counts as off.
    EXPECT_EQ(0u, Hub().ReqGM("additem 1 10"));
    VeyGame::ConfigCenter::self->Initialize();
    VeyGame::SettingConfig& setting = *VeyGame::ConfigCenter::self->GetSettingConfig();
    setting.mGMCmd = 0;
    EXPECT_EQ(0u, Hub().ReqGM("additem 1 10"));
    EXPECT_TRUE(SentRequests(151).empty());
    // One 254 for each blocked try: the first had no settings loaded, the second had the switch at
    // 0.
    EXPECT_EQ((std::vector<std::int32_t>{254, 254}), ComponentIds());

    setting.mGMCmd = 1;
    const std::uint32_t id = Hub().ReqGM(std::string(300, 'x'));
    const auto sent = SentRequests(151);
    ASSERT_EQ(1u, sent.size());
    // 300 characters are cut to 255. Building the string reads up to a zero byte, so the cut text
    // must still be terminated.
    EXPECT_EQ(std::string(255, 'x'), std::string(sent[0].Body().CSGMCmdReq.command));
    // The slot stays until an answer comes. The reply with result 0 removes it, and the later
    // reply with result 3 still reports 254 although the slot is gone.
    EXPECT_TRUE(Hub().HasFailSlot(id));

    std::uint32_t result = 0;
    Hub().Settings().HandleGMSuccess(result, id);
    EXPECT_FALSE(Hub().HasFailSlot(id));
    result = 3;
    Hub().Settings().HandleGMSuccess(result, id);
    EXPECT_EQ((std::vector<std::int32_t>{253, 254}), ComponentIds());

    const std::uint32_t failing = Hub().ReqGM("level 5");
    // The common failure finds the command's own handler through its fail slot, so one call gives
    // both the message box and event 254.
    Hub().HandleCommonFailure(10001, failing);
    EXPECT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::int32_t>{254}, ComponentIds());
}

}  // namespace
}  // namespace HubTest
