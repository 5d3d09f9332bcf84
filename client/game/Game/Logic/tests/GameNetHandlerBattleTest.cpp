// The hub's timed-round start, in-round purchases, random item and discount look-ups.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "BossConfig.h"
#include "ConfigTableRecords.h"
#include "HubFixture.h"
#include "PetConfigTables.h"
#include "PlayerData.h"

namespace HubTest {
namespace {

using HubBattle = SignedInHub;

// Fails a start, presses the button of the box that follows, and compares the two requests. Both
// must carry the props 3 and 5; the flag is 0 in the first and 1 in the retry.
TEST_F(HubBattle, ARetrySendsFlagOneAndTheSameProps) {
    Hub().GetPlayer()->mPendingBonusStageId = 77;
    const std::uint32_t first = Hub().ReqStartBattle({3, 5}, 1, false);
    // A timed start gives up the pending bonus stage at once, before any reply: the 77 is already
    // gone when the call returns.
    EXPECT_EQ(0u, Hub().GetPlayer()->mPendingBonusStageId);
    // The handler is called with the id of the start just sent, so that the failure settles that
    // very request.
    Hub().Battle().HandleStartBattleFailure(10001, first);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(100041)}, Boxes()[0].texts);
    EXPECT_EQ(1, Boxes()[0].kind1);
    Press();

    const auto sent = SentRequests(600);
    // The failed start was forgotten by the session; the retry is pending.
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(RequestCallBack::kDone, sent[0].state);
    for (const auto& start : sent) {
        const PkgCS::CSBattleStartReq& req = start.Body().CSBattleStartReq;
        EXPECT_EQ(2u, req.purchase.propIdsCount);
        EXPECT_EQ(3u, req.purchase.propIds[0]);
        EXPECT_EQ(5u, req.purchase.propIds[1]);
        EXPECT_EQ(1u, req.purchase.sameAsLastRound);
        // With no open pet-skill grid nothing is carried.
        EXPECT_EQ(0u, req.petSkillsCount);
        EXPECT_EQ(0u, req.weekFreeSkillId);
    }
    EXPECT_EQ(0u, sent[0].Body().CSBattleStartReq.flag);
    EXPECT_EQ(1u, sent[1].Body().CSBattleStartReq.flag);
}

// An accepted start copies the offer for more time, the face-change price and the operation limit
// into the round and posts page event 262. A refused one posts 263.
TEST_F(HubBattle, TheStartReplySetsTheRoundValues) {
    auto reply = std::make_unique<PkgCS::CSBattleStartRes>();
    reply->construct();
    reply->battleId = 9;
    reply->buyTimePrice = 30;
    reply->buyTimeSeconds = 15;
    reply->buyTimeIndex = 1;
    reply->changeFacePrice = 12;
    reply->freeChangeFace = 1;
    reply->opMaxCount = 500;
    Hub().Battle().HandleStartBattleSuccess(*reply, 1);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(262, mPages[0].id);
    // The event points into the reply itself, so the pointer is good only while the reply lives; a
    // listener that needs the id later has to copy it.
    EXPECT_EQ(&reply->battleId, mPages[0].data);
    EXPECT_EQ(30, Round().timePrice);
    EXPECT_EQ(15, Round().timeOffered);
    EXPECT_EQ(1, Round().timeOfferId);
    EXPECT_EQ(12, Round().smilePrice);
    EXPECT_EQ(1, Round().smileFree);
    EXPECT_EQ(500, Round().opData.maxOps);
    // The accepted start has counted one rated round.
    EXPECT_EQ(1, Hub().GetPlayer()->mRatedRounds);

    mPages.clear();
    reply->result = 4;
    Hub().Battle().HandleStartBattleSuccess(*reply, 1);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(263, mPages[0].id);
    EXPECT_FALSE(mPages[0].flag);  // posted with its flag set
}

// Applies one reply that changes the boss list, hands out drops and carries pet skills, then a
// second one without skills. The second shows which values a new start resets.
TEST_F(HubBattle, TheStartReplySetsTheBattleBossesAndThePetValues) {
    VeyGame::ConfigCenter& config = *VeyGame::ConfigCenter::self;
    config.Initialize();
    config.LoadConfig(0x10000);  // the pet-skill table, empty in the fixture
    VeyGame::SkillCfg again{};
    again.skillId = 21;
    std::strcpy(again.className, "Again");
    config.GetPetSkillConfig()->Skills()[21] = again;
    VeyGame::BossConfig& bosses = *config.GetBossConfig();
    // The configured list is boss 1 and boss 2. The reply's entries work on a copy of it for the
    // battle.
    bosses.AddPrimitiveBoss(1, 0, 100)->name = "First";
    bosses.AddPrimitiveBoss(2, 0, 200)->name = "Second";

    // Leftovers of an earlier round: the operation bytes and the smile rate must both be gone once
    // the reply is handled.
    Round().opData.ops.Append("abc", 3);
    Round().changeSmileRate[7] = 9;
    auto reply = std::make_unique<PkgCS::CSBattleStartRes>();
    reply->construct();
    reply->petValue = 44;
    PkgCS::CSActBossCfg& cfg = reply->bossConfig;
    cfg.bossCount = 3;
    // Replace boss 1, insert a boss in front of it, and an unknown kind that is skipped.
    cfg.bosses[0] = {1, 7, 8, 0, 1, 0, "Renamed"};
    // The ids run 1, 2 at first, then 1, 7 after the replacement at index 1, then 5, 1, 7 after
    // this insertion at index 0. The third entry changes nothing, which leaves three bosses.
    cfg.bosses[1] = {0, 5, 6, 300, 0, 0, "Ignored"};
    cfg.bosses[2] = {0, 9, 9, 9, 2, 0, "Skipped"};
    // Drops go with the boss entry of the same index, so these belong to the inserted boss 5 and
    // not to the second boss of the list.
    cfg.bossDrops[1].dropId = 70;
    cfg.bossDrops[1].dropCount = 2;
    cfg.bossDrops[1].dropList1[1] = 4;
    cfg.bossDrops[1].value3 = 12;
    reply->bossCurrentDropsCount = 2;
    // Counted in the finished battle list: index 2 is boss 7 by then.
    reply->bossCurrentDrops[0].bossIndex = 2;
    reply->bossCurrentDrops[0].drops.dropsCount = 1;
    reply->bossCurrentDrops[0].drops.drops[0] = {3, 40};
    reply->bossCurrentDrops[1].bossIndex = 0;  // no drop: left alone
    // The first of two carried skills has no check values; the "Again" one gives its first.
    reply->petSkillsCount = 2;
    reply->petSkills[0].skillId = 21;
    // Both carried skills are number 21, the "Again" skill. The first has no parameters and is
    // passed over, so the second one's 66 becomes valueJ.
    reply->petSkills[1].skillId = 21;
    reply->petSkills[1].paramsCount = 2;
    reply->petSkills[1].params[0] = 66;
    Hub().Battle().HandleStartBattleSuccess(*reply, 1);

    const auto& battle = bosses.GetBattleBosses();
    ASSERT_EQ(3u, battle.size());
    EXPECT_EQ(5, battle[0].bossId);
    EXPECT_EQ(300, battle[0].value);
    EXPECT_EQ(70, battle[0].values[0]);
    EXPECT_EQ(2, battle[0].values[3]);
    EXPECT_EQ(4, battle[0].arrayA[1]);
    EXPECT_EQ(12, battle[0].extraValue);
    // A kind of -1 marks a boss without a current drop. The entry for index 0 had no drops and
    // left it so.
    EXPECT_EQ(-1, battle[0].curDropKind);
    // In the reply's order: the replacement names the second configured boss, the insertion then
    // moves it to index 2, where the current drop lands.
    EXPECT_EQ(1, battle[1].bossId);
    EXPECT_EQ("First", battle[1].name);
    EXPECT_EQ(7, battle[2].bossId);
    EXPECT_EQ("Renamed", battle[2].name);
    EXPECT_EQ(3, battle[2].curDropKind);
    EXPECT_EQ(40, battle[2].curDropCount);
    // The configured list still has its two bosses; replacing and inserting touched the battle
    // list alone.
    EXPECT_EQ(2u, bosses.GetPrimitiveBosses().size());

    EXPECT_EQ(44, Round().myPets.valueI);
    EXPECT_EQ(66, Round().myPets.valueJ);
    EXPECT_EQ(1, Round().online);
    EXPECT_EQ(0, Round().opData.ops.GetLength());
    EXPECT_EQ(0, Round().changeSmileRate[7]);

    // Without an "Again" skill the value goes back to 0.
    reply->petSkillsCount = 0;
    Hub().Battle().HandleStartBattleSuccess(*reply, 1);
    EXPECT_EQ(0, Round().myPets.valueJ);
    // Applied to the previous battle list, the same insertion would have made it four.
    EXPECT_EQ(3u, bosses.GetBattleBosses().size()) << "each reply starts from the configured list";
}

// Covers the two purchases inside a round. The time offer checks that the answer belongs to the
// current offer; the face change sorts its results into bought and refused.
TEST_F(HubBattle, InRoundPurchases) {
    Round().timeOfferId = 2;
    auto time = std::make_unique<PkgCS::CSBuyTimeInBattleRes>();
    time->construct();
    time->request.buyIndex = 1;  // an answer to an earlier offer
    time->buyTimePrice = 99;
    Hub().Battle().HandleBuyTimeInBattleSuccess(*time, 1);
    // Offer 2 is open and the answer names 1, so it is dropped whole: no event, and the offer id
    // stays.
    EXPECT_TRUE(ComponentIds().empty());
    EXPECT_EQ(2, Round().timeOfferId);
    time->request.buyIndex = 2;
    time->buyTimeIndex = 3;
    Hub().Battle().HandleBuyTimeInBattleSuccess(*time, 1);
    // The index now matches. The purchase is reported with 385, and the reply's next offer, id 3
    // at price 99, takes the place of the old one.
    EXPECT_EQ((std::vector<std::int32_t>{385}), ComponentIds());
    EXPECT_EQ(3, Round().timeOfferId);
    EXPECT_EQ(99, Round().timePrice);

    // A face change refused with -2 still counts as bought.
    auto face = std::make_unique<PkgCS::CSChangeFaceInBattleRes>();
    face->construct();
    // Seven weights of 1 add up to 7, the value found in changeSmileRate[7] below. The rates need
    // one entry more than there are weights.
    for (int i = 0; i < 7; ++i) face->faceWeights[i] = 1;
    face->result = static_cast<std::uint32_t>(-2);
    Hub().Battle().HandleBuySmileInBattleSuccess(*face, 1);
    EXPECT_EQ((std::vector<std::int32_t>{387}), ComponentIds());
    EXPECT_EQ(7, Round().changeSmileRate[7]);
    // Any other refusal, here 5, is reported with 388 instead of 387.
    face->result = 5;
    Hub().Battle().HandleBuySmileInBattleSuccess(*face, 1);
    EXPECT_EQ((std::vector<std::int32_t>{388}), ComponentIds());
}

// Follows a bonus stage from its request through two failures to a refused and an accepted start.
TEST_F(HubBattle, TheBonusStageStartAndItsRetry) {
    VeyGame::Player& player = *Hub().GetPlayer();
    player.mPendingBonusStageId = 41;
    Hub().ReqClassicBonusStage(41);
    ASSERT_EQ(1u, SentRequests(1269).size());
    EXPECT_EQ(41u, SentRequests(1269)[0].Body().CSBonusStageStartReq.bonusStageId);

    // Failure: the retry asks for the pending stage again, and for nothing once none is pending.
    Hub().Battle().HandleBonusStartStageFailure(10001, SentRequests(1269)[0].requestId);
    EXPECT_EQ(RequestCallBack::kDone, SentRequests(1269)[0].state);
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(100041)}, Boxes()[0].texts);
    // The button reads the player's pending stage when it is pressed, not when the box was opened.
    // Here 41 is still pending, so a second request goes out.
    Press();
    ASSERT_EQ(2u, SentRequests(1269).size());
    Hub().Battle().HandleBonusStartStageFailure(10001, SentRequests(1269)[1].requestId);
    // Clearing the pending stage while the box is open turns the retry into nothing: the count of
    // requests stays at two.
    player.mPendingBonusStageId = 0;
    Press();
    EXPECT_EQ(2u, SentRequests(1269).size());

    // Gives the round a bought prop, a time price and the online mark, as a timed round would
    // leave them. The refused start below must keep the price; the accepted one must clear all
    // three.
    VeyGame::PlayerData::self->BuyProp(3, VeyGame::PropBuy::PropBuyMethod{});
    Round().timePrice = 9;
    Round().online = 1;
    auto reply = std::make_unique<PkgCS::CSBonusStageStartRes>();
    reply->construct();
    reply->result = 2;
    Hub().Battle().HandleBonusStartStageSuccess(*reply, 1);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(263, mPages[0].id);
    // A refusal leaves the round as it was.
    EXPECT_EQ(9, Round().timePrice);
    mPages.clear();

    reply->result = 0;
    reply->bonusStageId = 41;
    reply->coinValuesCount = 2;
    reply->coinValues[0] = 7;
    reply->roundTime = 45;
    Hub().Battle().HandleBonusStartStageSuccess(*reply, 1);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(262, mPages[0].id);
    // As with a timed start, the event data points into the reply and is valid no longer than the
    // reply is.
    EXPECT_EQ(static_cast<void*>(&reply->bonusStageId), mPages[0].data);
    EXPECT_TRUE(Round().boughtProps.empty());
    EXPECT_EQ(0, Round().timePrice);
    EXPECT_EQ(0, Round().online);
    // The first coin value of the reply becomes the round's coin value, while the round time is
    // kept in the player's stage configuration.
    EXPECT_EQ(7, Round().bonusCoinValue);
    EXPECT_EQ(45u, player.GetBonusStageConfig().roundTime);

    Hub().SetPlayer(nullptr);
    // With no player the request is not made and the id is 0.
    EXPECT_EQ(0u, Hub().ReqClassicBonusStage(41));
}

// Page 233 follows both refusals and 232 the success. A result of -3 posts 287 first and shows no
// box; result 1 shows a box instead.
TEST_F(HubBattle, RandomItemReplies) {
    PkgCS::CSGetRandomItemRes reply;
    reply.construct();
    reply.result = static_cast<std::uint32_t>(-3);
    Hub().Battle().GetRandomItemSuccess(reply, 1);
    EXPECT_EQ((std::vector<std::int32_t>{287, 233}), PageIds());
    EXPECT_TRUE(Boxes().empty());
    reply.result = 1;
    Hub().Battle().GetRandomItemSuccess(reply, 1);
    // PageIds empties the list when it is read, so this sees the second reply's event alone.
    EXPECT_EQ((std::vector<std::int32_t>{233}), PageIds());
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(std::vector<std::string>{Text(100024)}, Boxes()[0].texts);
    reply.result = 0;
    reply.randomItem = 4;
    Hub().Battle().GetRandomItemSuccess(reply, 1);
    ASSERT_EQ(1u, mPages.size());
    EXPECT_EQ(232, mPages[0].id);
}

// An entry counts while start < now < end. A window that starts or ends exactly now gives no
// discount, which can be tested only with a clock that does not move.
TEST_F(HubBattle, PuzzleItemDiscountsRunStrictlyInsideTheirWindow) {
    // The device clock stands still, so that the window's edges are exact.
    VeyGame::Player::SetDeviceClock([]() -> std::int64_t { return 1700000000; });
    VeyGame::Player& me = *Hub().GetPlayer();
    const double now = static_cast<double>(me.GetServerMoniTime());
    int discount = 0;
    // Before any activity data has come in, the look-up finds nothing.
    EXPECT_FALSE(Hub().GetPuzzleItemActivity(1, 2, 3, discount));
    // Each window is an entry of its own key; the hub takes an entry only strictly inside it.
    PkgCS::CSOperaActivityInfoNtf ntf{};
    const std::pair<double, double> windows[] = {{now, now + 100}, {now - 100, now}, {now - 100, now + 100}};
    for (int i = 0; i < 3; ++i) {
        PkgCS::OperaActivityInfo& entry = ntf.activities[ntf.activityCount++];
        entry.startTime = static_cast<std::uint64_t>(windows[i].first);
        entry.endTime = static_cast<std::uint64_t>(windows[i].second);
        entry.activityType = 1;
        // The target tells the windows apart: 2 opens right now, 3 closes right now, and 4 runs
        // from 100 before to 100 after.
        entry.targetId = static_cast<std::uint32_t>(2 + i);
        entry.extraKey = 3;
        entry.discount = 80;
    }
    me.GetPuzzleSystem().RefreshActivityDiscountData(ntf);
    EXPECT_FALSE(Hub().GetPuzzleItemActivity(1, 2, 3, discount));
    EXPECT_FALSE(Hub().GetPuzzleItemActivity(1, 3, 3, discount));
    EXPECT_TRUE(Hub().GetPuzzleItemActivity(1, 4, 3, discount));
    // The discount is handed back through the reference argument, together with a return value of
    // true.
    EXPECT_EQ(80, discount);

    Hub().Logout();
    // After the log-out both look-ups answer false instead of failing.
    EXPECT_FALSE(Hub().GetPuzzleItemActivity(1, 2, 3, discount));
    std::uint64_t end = 0;
    EXPECT_FALSE(Hub().GetItemActivity(discount, end));
    // The clock was set by a static call and would stay fixed for later tests. The checks above
    // are all EXPECTs, so this line is reached even when one of them fails.
    VeyGame::Player::SetDeviceClock(nullptr);
}

}  // namespace
}  // namespace HubTest
