// The timed round's start, the bonus stage's start, in-round purchases, the random pre-game item
// and the discount look-ups.
#include "BattleService.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>

#include "ActivityData.h"
#include "BossConfig.h"
#include "ChallengeSystem.h"
#include "ConfigCenter.h"
#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "Event/Event.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "MatchSystem.h"
#include "PetConfigTables.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "RecordText.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RetryMessage.h"
#include "TextId.h"
#include "TypedReply.h"
#include "ZoSystemInfo.h"
#include "ubxTimer.h"

namespace VeyGame {

namespace {

// Limit of the prop ids in the start request; ReqStartBattle cuts a longer list to its first ten.
constexpr std::size_t kMaxProps = 10;
// Limit of the carried skills in the start request, the same five that the battle report has room
// for.
constexpr std::uint32_t kMaxCarriedSkills = 5;
// The count of rated rounds stops here: 29 becomes 30, and 30 stays 30.
constexpr std::int32_t kMaxRatedRounds = 30;

// A framework event with a data pointer to the entity manager.
void PostBattleEvent(std::int32_t id, const void* data) {
    // The components read the data while the event is handled; they do not change it.
    Talum::Event event(Talum::kEventTypeEntity, id, const_cast<void*>(data));
    // Without an entity manager the event is dropped silently. The event object lives on the
    // stack, so neither it nor its data pointer may be kept after the call.
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

// The event data of a reply the pages read while the event is handled; they do not change it.
template <class Value>
void* ReplyEventData(const Value& value) {
    return const_cast<Value*>(&value);
}

// Null until the player data exists, so callers test the result before they use it.
UserGameVO* RoundValues() { return PlayerData::self != nullptr ? &PlayerData::self->userGameVO : nullptr; }

// Accepts a missing player or match system, so the reply handlers can call it without checks. It
// runs for refusals and network failures too, so that the "again" state does not outlive the
// request.
void ClearAgainStatus(Player* player) {
    if (player != nullptr && player->GetMatchSystem() != nullptr) player->GetMatchSystem()->ClearAgainStatus();
}

// The two boss operations that ApplyBattleBosses understands; an entry with another value is
// skipped.
constexpr std::uint32_t kBossInsert = 0;
constexpr std::uint32_t kBossReplace = 1;

// The drop table of a boss as the server configured it.
void CopyBossDrop(BossInfo& boss, const PkgCS::GSPveBossCfgDropData& drop) {
    // The first four values are positional: drop id, two values, then the drop count. The third
    // configured value has a place of its own in extraValue.
    boss.values[0] = static_cast<std::int32_t>(drop.dropId);
    boss.values[1] = static_cast<std::int32_t>(drop.value1);
    boss.values[2] = static_cast<std::int32_t>(drop.value2);
    boss.values[3] = static_cast<std::int32_t>(drop.dropCount);
    // The three lists run in parallel, one index for one drop, and at most ten are copied. With
    // fewer drops the remaining places keep what the boss already had.
    for (std::uint32_t i = 0; i < drop.dropCount && i < 10; ++i) {
        boss.arrayA[i] = static_cast<std::int32_t>(drop.dropList1[i]);
        boss.arrayB[i] = static_cast<std::int32_t>(drop.dropList2[i]);
        boss.arrayC[i] = static_cast<std::int32_t>(drop.dropList3[i]);
    }
    boss.extraValue = static_cast<std::int32_t>(drop.value3);
}

// The first check value of a carried pet skill of class "Again"; 0 when none is carried.
std::int32_t AgainCheckValue(const PkgCS::CSBattleStartRes& reply) {
    // The class of a skill is known to the local configuration, not to the reply. Without that
    // table the result is 0, as if no such skill were carried.
    const PetSkillConfig* skills = ConfigCenter::self != nullptr ? ConfigCenter::self->GetPetSkillConfig() : nullptr;
    std::int32_t value = 0;
    if (skills == nullptr) return value;
    for (std::uint32_t i = 0; i < reply.petSkillsCount; ++i) {
        const PkgCS::CheckPetSkillInfo& skill = reply.petSkills[i];
        // The parameter count is tested first because params[0] means something only when there is
        // one. The loop does not stop at a match, so if two skills of the class are carried, the
        // later one decides.
        if (skill.paramsCount > 0 && skills->GetSkillClass(static_cast<std::int32_t>(skill.skillId)) == "Again")
            value = static_cast<std::int32_t>(skill.params[0]);
    }
    return value;
}

}  // namespace

// ---- The round's start ----

std::uint32_t BattleService::ReqStartBattle(std::vector<std::uint32_t> props, int sameAsLastRound, bool retry) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return 0;
    // Asking for a timed round drops the bonus stage that was waiting. A retry message for that
    // stage that is still open then sends nothing, because ReReqClassicBonusStage ignores an id of
    // 0.
    player->mPendingBonusStageId = 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdBattleStartReq);
    // Kept for ReReqStartBattle. The list is taken by value, so a retry that passes mRetryProps
    // itself works on a copy and this assignment does not touch its own source.
    mRetryProps = props;
    mRetrySameAsLast = sameAsLastRound;

    auto req = std::make_unique<PkgCS::CSBattleStartReq>();
    req->construct();
    req->purchase.sameAsLastRound = static_cast<std::uint32_t>(sameAsLastRound);
    // Twelve props are sent as ten. The full list stays in mRetryProps and is cut again on a
    // retry.
    req->purchase.propIdsCount = static_cast<std::uint32_t>(std::min(props.size(), kMaxProps));
    for (std::uint32_t i = 0; i < req->purchase.propIdsCount; ++i) req->purchase.propIds[i] = props[i];
    int discount = 0;
    std::uint64_t end = 0;
    // The end time is used only if the look-up found a running activity; 0 tells the server that
    // no discount was applied.
    req->purchase.itemDiscountEndTime = GetItemActivity(discount, end) ? end : 0;
    std::uint64_t heartEnd = 0;
    // Same rule as for the item discount: the end of a running heart activity for this player's
    // level, otherwise 0.
    req->heartActivityEndTime = mHub.GetActivityData().GetHeartActivity(player->GetServerMoniTime(),
                                                                        static_cast<int>(player->GetLevel()), heartEnd)
                                    ? heartEnd
                                    : 0;
    // Marks a repeated request. ReReqStartBattle passes true here.
    req->flag = retry ? 1 : 0;
    req->clientTime = static_cast<std::uint64_t>(ubxTimerGetUST());
    UserGameVO* round = RoundValues();
    // The chosen random item travels with the start and again with the battle report. An id of 0
    // or below, such as the -1 that a bonus stage leaves, means none.
    if (round != nullptr && round->randomPropID > 0) {
        req->randomItem.valuesCount = 1;
        req->randomItem.values[0] = static_cast<std::uint32_t>(round->randomPropID);
    }
    // A challenge is tested first, so a player who is in both a challenge and a match starts the
    // round as a challenge.
    if (player->IsChallenge()) {
        req->pvpFlag.pvpKind = 1;
        req->pvpFlag.pvpId = static_cast<std::uint32_t>(player->GetChallengeSystem()->GetPendingAction().value);
    } else if (player->IsMatch()) {
        req->pvpFlag.pvpKind = 2;
        req->pvpFlag.pvpId = player->GetMatchSystem()->mMatchId;
    }
    // Remembered in the round because FillBattleReport derives noviceBattle from it at the end.
    // Only stage 1 counts: stages 0 and 2 both store 0.
    if (round != nullptr && player->GetPetSystem() != nullptr)
        round->newbiePetStage = player->GetPetSystem()->GetNewbieStage() == 1 ? 1 : 0;
    FillRoundPetSkills(*req);
    ZoSystemInfo::GetTermHardVer(req->flowStart.deviceModel, static_cast<int>(sizeof req->flowStart.deviceModel));
    req->flowStart.skinIndex =
        PlayerData::self != nullptr ? static_cast<std::uint32_t>(PlayerData::self->skinIndex) : 0;
    // Wall-clock time from the C library, while clientTime above comes from the ubx timer. The two
    // are not comparable.
    req->flowStart.startTime = static_cast<std::uint64_t>(std::time(nullptr));
    // The request object is freed when this method returns. A retry therefore builds a new one
    // from the members saved above.
    const std::uint32_t id = mHub.SendTyped<PkgCS::CSBattleStartRes>(
        PkgCS::kCmdBattleStartReq, req.get(), sizeof *req,
        [this](const PkgCS::CSBattleStartRes& reply, unsigned requestId) {
            HandleStartBattleSuccess(reply, requestId);
        },
        [this](int error, unsigned requestId) { HandleStartBattleFailure(error, requestId); });
    // An id of 0 is not recorded, so the player keeps the id of the previous start request.
    if (id != 0) player->mStartBattleReqId = id;
    return id;
}

// Fills the skill list and the id of the week's free skill. It uses the hub's player without a
// test, as ReqStartBattle has already checked it.
void BattleService::FillRoundPetSkills(PkgCS::CSBattleStartReq& req) {
    // Both fields are cleared before the skill system is asked for, so a player without one starts
    // the round with no skills.
    req.petSkillsCount = 0;
    req.weekFreeSkillId = 0;
    PetSkillSystem* skills = mHub.GetPlayer()->GetPetSkillSystem();
    if (skills == nullptr) return;
    // The open grids in order; the weekly free skill sits in its own grid at its full level.
    for (const SkillInfo& skill : skills->GetCarrySkillsWithWeekFree()) {
        // Skills beyond the fifth are left out, in the order the system lists them.
        if (req.petSkillsCount >= kMaxCarriedSkills) break;
        PkgCS::CheckPetSkillInfo& out = req.petSkills[req.petSkillsCount++];
        out.skillId = static_cast<std::uint32_t>(skill.skillId);
        out.skillLevel = static_cast<std::uint32_t>(skill.level);
    }
    // Sent on its own as well, so the server can tell the free skill from the ones the player
    // owns.
    req.weekFreeSkillId = static_cast<std::uint32_t>(skills->GetCarriedWeekFreeSkillId());
}

// Takes over the server's terms for the new round: offers, operation recording, pets and bosses.
// What is stored here is read later by the purchase handlers and by the battle report. A refused
// start changes none of it and just posts the failure.
void BattleService::HandleStartBattleSuccess(const PkgCS::CSBattleStartRes& reply, unsigned) {
    Player* player = mHub.GetPlayer();
    if (player != nullptr) {
        if (reply.result != 0) {
            mHub.PostGuiEvent(GameEvent_BattleStartFailed, ReplyEventData(reply), true);
        } else {
            // Called before the start is announced, so what listeners add to the statistics while
            // handling the event is not lost to a later init().
            SecurityFlowUtil::Instance()->init();
            // Posted before the values below are stored. A listener must take the battle id from
            // the event data, since userGameVO still describes the previous round at this moment.
            mHub.PostGuiEvent(GameEvent_BattleStarted, ReplyEventData(reply.battleId));
            if (player->mRatedRounds < kMaxRatedRounds) ++player->mRatedRounds;
            if (UserGameVO* round = RoundValues()) {
                round->battleId = static_cast<std::int32_t>(reply.battleId);
                // Clears the weights of a face change bought in an earlier round;
                // HandleBuySmileInBattleSuccess writes new ones after a purchase.
                std::memset(round->changeSmileRate, 0, sizeof round->changeSmileRate);
                // The first offer of extra time. timeOfferId names it, and
                // HandleBuyTimeInBattleSuccess accepts only an answer that carries the same id.
                round->timePrice = static_cast<std::int32_t>(reply.buyTimePrice);
                round->timeOffered = static_cast<std::int32_t>(reply.buyTimeSeconds);
                round->timeOfferId = static_cast<std::int32_t>(reply.buyTimeIndex);
                round->offerMinScore = static_cast<std::int32_t>(reply.keepLifeMinScore);
                round->smileOffered = static_cast<std::int32_t>(reply.changeFaceOffer);
                round->smilePrice = static_cast<std::int32_t>(reply.changeFacePrice);
                // Reduced to 0 or 1, whatever nonzero value the server sends.
                round->smileFree = reply.freeChangeFace != 0 ? 1 : 0;
                round->smileBought = 0;
                // Reset first, then the new limits, so that what this reply sets is what stays.
                // Operations of the last round must not end up in this round's report.
                round->opData.Reset();
                round->opData.maxOps = static_cast<std::int32_t>(reply.opMaxCount);
                round->opData.recordFromScore = static_cast<std::int32_t>(reply.opStartScore);
                // The score from which FillBattleReport includes the operation list.
                round->opData.reportFromScore = static_cast<std::int32_t>(reply.opReportScore);
                round->opData.recordFlags = static_cast<std::int32_t>(reply.opFieldMask);
                // Marks a timed round; the bonus stage's handler stores 0 in the same place.
                round->online = 1;
                round->myPets.valueI = static_cast<std::int32_t>(reply.petValue);
            }
            ApplyBattleBosses(reply);
            // The round values are fetched again because the first pointer was local to the block
            // above. The value comes from the skills the server confirmed in its reply, not from
            // those that were requested.
            if (UserGameVO* round = RoundValues()) round->myPets.valueJ = AgainCheckValue(reply);
        }
    }
    // Outside the checks above, so an accepted start, a refused one and a missing player all end
    // the "again" state and hide the loading display.
    ClearAgainStatus(player);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBattleStartReq);
}

// Applies the server's boss changes for this round to the shared boss table: first back to the
// base state, then replacements and insertions in the order sent, then the current drops.
void BattleService::ApplyBattleBosses(const PkgCS::CSBattleStartRes& reply) {
    BossConfig* bosses = ConfigCenter::self != nullptr ? ConfigCenter::self->GetBossConfig() : nullptr;
    if (bosses == nullptr) return;
    // Without the reset, the changes of the previous round would still be in the table and this
    // round's would be added on top. It happens even if the reply changes no boss.
    bosses->ResetBattleBosses();
    const PkgCS::CSActBossCfg& config = reply.bossConfig;
    for (std::uint32_t i = 0; i < config.bossCount; ++i) {
        const PkgCS::GSPveBossCfg& boss = config.bosses[i];
        // A replacement gives id, sub-id and name for the boss at this index. It takes neither a
        // level nor a drop table, unlike an insertion.
        if (boss.operation == kBossReplace) {
            bosses->ReplaceBattleBoss(static_cast<std::int32_t>(boss.bossIndex), boss.bossId, boss.bossSubId,
                                      RecordText(boss.bossName));
        } else if (boss.operation == kBossInsert) {
            BossInfo* inserted = bosses->InsertBattleBoss(static_cast<std::int32_t>(boss.bossIndex), boss.bossId,
                                                          boss.bossSubId, static_cast<std::int32_t>(boss.bossLevel));
            // The drop tables are stored beside the bosses under the same index: bosses[2] belongs
            // to bossDrops[2]. An insertion that returned no boss has nothing to receive the drops
            // and is passed over.
            if (inserted != nullptr) CopyBossDrop(*inserted, config.bossDrops[i]);
        }
    }
    // Done after the changes above, so the current drops meet the boss table in its final form for
    // the round.
    for (std::uint32_t i = 0; i < reply.bossCurrentDropsCount; ++i) {
        const PkgCS::BossDropEx& drop = reply.bossCurrentDrops[i];
        // The call below reads drops[0], so an empty list has to be skipped. From a longer list
        // the first drop is the one used.
        if (drop.drops.dropsCount == 0) continue;
        bosses->RefreshBossCurDrop(static_cast<std::int32_t>(drop.bossIndex),
                                   static_cast<std::int32_t>(drop.drops.drops[0].dropKind),
                                   static_cast<std::int32_t>(drop.drops.drops[0].dropAmount));
    }
}

// The network failed, so no answer is known. The callback is removed before the retry is offered,
// because a retry registers a request of its own.
void BattleService::HandleStartBattleFailure(int, unsigned requestId) {
    ClearAgainStatus(mHub.GetPlayer());
    mHub.UnRegisterCallBack(requestId);
    ShowRetryMessage(GameNetHandlerUtil::NetworkErrorText(), this, &BattleService::ReReqStartBattle);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBattleStartReq);
}

// Sends the saved props and choice again, marked as a retry. Activities, skills and times are
// collected anew, so the repeated request can differ from the first in those parts.
void BattleService::ReReqStartBattle(int, void*) { ReqStartBattle(mRetryProps, mRetrySameAsLast, true); }

// ---- The bonus stage's start ----

std::uint32_t BattleService::ReqClassicBonusStage(std::uint64_t bonusStageId) {
    // The id is sent as given and is not stored here. The retry takes it from the player's
    // mPendingBonusStageId, so that must hold the stage if a failed request is to be repeated.
    if (mHub.GetPlayer() == nullptr) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdBonusStageStartReq);
    PkgCS::CSBonusStageStartReq req;
    req.construct();
    req.bonusStageId = bonusStageId;
    return mHub.SendTyped<PkgCS::CSBonusStageStartRes>(
        PkgCS::kCmdBonusStageStartReq, &req, sizeof req,
        [this](const PkgCS::CSBonusStageStartRes& reply, unsigned id) { HandleBonusStartStageSuccess(reply, id); },
        [this](int error, unsigned id) { HandleBonusStartStageFailure(error, id); });
}

// Clears what a timed round would have left in the shared round values and stores the stage's
// configuration. Both kinds of round use the same UserGameVO, so a leftover offer or item would
// otherwise show up in the bonus stage.
void BattleService::HandleBonusStartStageSuccess(const PkgCS::CSBonusStageStartRes& reply, unsigned) {
    // Comes before the player check, because the early return would otherwise leave the loading
    // display up.
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBonusStageStartReq);
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    if (reply.result != 0) {
        mHub.PostGuiEvent(GameEvent_BattleStartFailed, ReplyEventData(reply), true);
    } else {
        SecurityFlowUtil::Instance()->init();
        // Uses the same event as a timed round, with the bonus stage id as its data in place of a
        // battle id. It is posted before the round values below are cleared.
        mHub.PostGuiEvent(GameEvent_BattleStarted, ReplyEventData(reply.bonusStageId));
        if (PlayerData::self != nullptr) {
            // The backup is taken before the round's bought props and random item are cleared.
            PlayerData::self->BackupProps();
            UserGameVO& round = PlayerData::self->userGameVO;
            round.boughtProps.clear();
            round.randomPropIndex = -1;
            // With -1, neither a later start request nor a report takes the random item along,
            // since both ask for an id of at least 1.
            round.SetRandomPropID(-1);
            round.opData.Reset();
            // Zero everywhere means no extra time and no face change are on offer in the bonus
            // stage.
            round.timePrice = round.timeOffered = round.timeOfferId = round.offerMinScore = 0;
            round.smileOffered = round.smilePrice = 0;
            round.smileFree = round.smileBought = 0;
            round.newbiePetStage = 0;
            round.online = 0;
            // The count starts at 0 for each stage, because CommitBonusStage reports it as the
            // stage's result.
            round.bonusCoinCount = 0;
            round.myPets.valueJ = 0;
            // The first configured coin value is the worth of one coin for the whole stage. If
            // none is configured it is 0, and the reported product is 0 too.
            round.bonusCoinValue = reply.coinValuesCount > 0 ? static_cast<std::int32_t>(reply.coinValues[0]) : 0;
        }
        // Removes the boss changes of the last timed round, so the bonus stage starts from the
        // table's base state.
        if (ConfigCenter::self != nullptr && ConfigCenter::self->GetBossConfig() != nullptr)
            ConfigCenter::self->GetBossConfig()->ResetBattleBosses();
        // CommitBonusStage reads this configuration back for the stage id and the number of coin
        // values, so it has to be stored before the stage can be reported.
        player->SetBonusStageConfig(reply);
    }
    ClearAgainStatus(player);
}

// Cleans up in the same way as a failed round start, then offers the retry.
void BattleService::HandleBonusStartStageFailure(int, unsigned requestId) {
    ClearAgainStatus(mHub.GetPlayer());
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBonusStageStartReq);
    mHub.UnRegisterCallBack(requestId);
    ShowRetryMessage(GameNetHandlerUtil::Text(kTextNetworkError), this, &BattleService::ReReqClassicBonusStage);
}

void BattleService::ReReqClassicBonusStage(int, void*) {
    Player* player = mHub.GetPlayer();
    // An id of 0 means that no stage is waiting any more, for example because a timed round was
    // requested while the message was open. Nothing is sent then.
    if (player != nullptr && player->mPendingBonusStageId != 0) ReqClassicBonusStage(player->mPendingBonusStageId);
}

// ---- In-round offers and the battle tips ----

std::uint32_t BattleService::ReqTryRechargeReq(int battleId) {
    // Sent without a loading display, and a network failure is ignored: in that case neither the
    // allowed nor the refused event follows.
    PkgCS::CSTryRechargeInBattleReq req;
    req.construct();
    req.battleId = static_cast<std::uint32_t>(battleId);
    return mHub.SendTyped<PkgCS::CSTryRechargeInBattleRes>(
        PkgCS::kCmdTryRechargeInBattleReq, &req, sizeof req,
        [this](const PkgCS::CSTryRechargeInBattleRes& reply, unsigned id) { HandleTryRechargeSuccess(reply, id); },
        [](int, unsigned) {});
}

void BattleService::HandleTryRechargeSuccess(const PkgCS::CSTryRechargeInBattleRes& reply, unsigned) {
    PostBattleEvent(reply.result == 0 ? GameEvent_KeepLifeOfferAllowed : GameEvent_KeepLifeOfferRefused, nullptr);
}

// The buy index names the offer being accepted. It comes back in the reply, where the handler
// compares it with the offer on display.
std::uint32_t BattleService::ReqBuyTimeInBattleReq(int battleId, int buyIndex, bool flag) {
    PkgCS::CSBuyTimeInBattleReq req;
    req.construct();
    req.battleId = static_cast<std::uint32_t>(battleId);
    req.buyIndex = static_cast<std::uint32_t>(buyIndex);
    req.flag = flag ? 1 : 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdBuyTimeInBattleReq);
    return mHub.SendTyped<PkgCS::CSBuyTimeInBattleRes>(
        PkgCS::kCmdBuyTimeInBattleReq, &req, sizeof req,
        [this](const PkgCS::CSBuyTimeInBattleRes& reply, unsigned id) { HandleBuyTimeInBattleSuccess(reply, id); },
        [this](int error, unsigned id) { HandleBuyTimeInBattleFailure(error, id); });
}

void BattleService::HandleBuyTimeInBattleSuccess(const PkgCS::CSBuyTimeInBattleRes& reply, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBuyTimeInBattleReq);
    if (reply.result != 0) {
        // The data points at the result inside the reply, so it is valid only while the event is
        // handled. The network failure below passes a 32-bit number in the same way, which lets
        // listeners treat both alike.
        PostBattleEvent(GameEvent_BuyTimeFailure, &reply.result);
        return;
    }
    UserGameVO* round = RoundValues();
    // An answer to an earlier purchase than the one on offer changes nothing.
    if (round == nullptr || static_cast<std::int32_t>(reply.request.buyIndex) != round->timeOfferId) return;
    // Posted before the next offer is stored, so during the event timeOffered and timePrice still
    // describe the time just bought.
    PostBattleEvent(GameEvent_BuyTimeSuccess, nullptr);
    // Installs the next offer. If offer 3 was bought and the reply brings offer 4, a second answer
    // for offer 3 no longer matches timeOfferId and is ignored.
    round->timePrice = static_cast<std::int32_t>(reply.buyTimePrice);
    round->timeOffered = static_cast<std::int32_t>(reply.buyTimeSeconds);
    round->timeOfferId = static_cast<std::int32_t>(reply.buyTimeIndex);
}

void BattleService::HandleBuyTimeInBattleFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBuyTimeInBattleReq);
    // Stands in for a server result when no answer came. Listeners get a pointer to this local, so
    // they must read it during the event.
    const std::int32_t failed = -1;
    PostBattleEvent(GameEvent_BuyTimeFailure, &failed);
}

// Asks for a change of the face weights in the running round. The answer brings the weights
// themselves, so nothing is changed before it arrives.
std::uint32_t BattleService::ReqBuySmileInBattleReq(int battleId, bool flag) {
    PkgCS::CSChangeFaceInBattleReq req;
    req.construct();
    req.battleId = static_cast<std::uint32_t>(battleId);
    req.flag = flag ? 1 : 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdChangeFaceInBattleReq);
    return mHub.SendTyped<PkgCS::CSChangeFaceInBattleRes>(
        PkgCS::kCmdChangeFaceInBattleReq, &req, sizeof req,
        [this](const PkgCS::CSChangeFaceInBattleRes& reply, unsigned id) { HandleBuySmileInBattleSuccess(reply, id); },
        [this](int error, unsigned id) { HandleBuySmileInBattleFailure(error, id); });
}

void BattleService::HandleBuySmileInBattleSuccess(const PkgCS::CSChangeFaceInBattleRes& reply, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdChangeFaceInBattleReq);
    const auto result = static_cast<std::int32_t>(reply.result);
    // A result of -2 is handled like 0: the weights are taken from the reply and success is
    // posted. The cast to signed is what lets the comparison with -2 work.
    if (result == 0 || result == -2) {
        // Stored before the event, so listeners already find the new weights in the round. Without
        // player data the success is still announced.
        if (UserGameVO* round = RoundValues()) round->SetChangeSmileRate(reply.faceWeights);
        PostBattleEvent(GameEvent_BuySmileSuccess, nullptr);
    } else {
        PostBattleEvent(GameEvent_BuySmileFailure, &reply.result);
    }
}

// Reports the lost request as -1 through the same event that a refusal uses.
void BattleService::HandleBuySmileInBattleFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdChangeFaceInBattleReq);
    const std::int32_t failed = -1;
    PostBattleEvent(GameEvent_BuySmileFailure, &failed);
}

std::uint32_t BattleService::ReqBattleTips() {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return 0;
    PkgCS::CSBattleTipsReq req;
    req.construct();
    // Tells the server which tip the player is waiting for.
    req.tipsValue = static_cast<std::uint32_t>(player->GetPlayerTips().mWaitingId);
    // The tips come as a notification: the answer is not read.
    return mHub.SendTyped<PkgCS::CSBattleTipsRes>(PkgCS::kCmdBattleTipsReq, &req, sizeof req, nullptr,
                                                  [](int, unsigned) {});
}

// ---- The random pre-game item ----

std::uint32_t BattleService::ReqGetRandomItem() {
    // Needs no player and shows no loading display. The page that asked is told of the end by one
    // of the events posted in the two handlers below.
    PkgCS::CSGetRandomItemReq req;
    req.construct();
    req.value = 0;
    return mHub.SendTyped<PkgCS::CSGetRandomItemRes>(
        PkgCS::kCmdGetRandomItemReq, &req, sizeof req,
        [this](const PkgCS::CSGetRandomItemRes& reply, unsigned id) { GetRandomItemSuccess(reply, id); },
        [this](int error, unsigned id) { GetRandomItemFailure(error, id); });
}

void BattleService::GetRandomItemSuccess(const PkgCS::CSGetRandomItemRes& reply, unsigned) {
    const auto result = static_cast<std::int32_t>(reply.result);
    if (result == 0) {
        // A successful roll posts this event alone. RandomItemRollEnded is for rolls that brought
        // no item, so a page has to stop its waiting state on either event.
        mHub.PostGuiEvent(GameEvent_RandomItemRolled, ReplyEventData(reply.randomItem));
        return;
    }
    // Too few diamonds gets an event of its own, with no message here; other refusals show the
    // general message. Both then go on to the end event.
    if (result == -3) {
        mHub.PostGuiEvent(GameEvent_NotEnoughDiamonds, ReplyEventData(reply));
    } else {
        mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextDidNotWork), 0, nullptr, nullptr, mHub.AskingPage());
    }
    mHub.PostGuiEvent(GameEvent_RandomItemRollEnded);
}

// A lost request looks to the page like a general refusal: the same message, then the end event.
void BattleService::GetRandomItemFailure(int, unsigned) {
    mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextDidNotWork), 0, nullptr, nullptr, mHub.AskingPage());
    mHub.PostGuiEvent(GameEvent_RandomItemRollEnded);
}

// ---- Discount look-ups ----

bool BattleService::GetItemActivity(int& discount, std::uint64_t& endTime) {
    // Without a player the result is false and the outputs are untouched. ReqStartBattle relies on
    // the result and uses the end time only when it is true.
    const Player* player = mHub.GetPlayer();
    if (player == nullptr) return false;
    // The activity is judged by the server's time and the player's level, not by the device's
    // clock.
    return mHub.GetActivityData().GetItemActivity(player->GetServerMoniTime(), static_cast<int>(player->GetLevel()),
                                                  discount, endTime);
}

// Like GetItemActivity, but for a single item of the shop, named by goodsId.
bool BattleService::GetShopActivity(int goodsId, int& discount, std::uint64_t& endTime) {
    const Player* player = mHub.GetPlayer();
    if (player == nullptr) return false;
    return mHub.GetActivityData().GetShopActivity(player->GetServerMoniTime(), goodsId,
                                                  static_cast<int>(player->GetLevel()), discount, endTime);
}

// Same inputs as the item look-up, with the answer collected in one record instead of separate
// values.
bool BattleService::GetAccoutActivity(ActivityAccoutInfo& info) {
    const Player* player = mHub.GetPlayer();
    if (player == nullptr) return false;
    return mHub.GetActivityData().GetAccoutActivity(player->GetServerMoniTime(), static_cast<int>(player->GetLevel()),
                                                    info);
}

// The puzzle discounts come from the player's puzzle system, not from the activity data, and the
// period is checked here. The output is written only on success, so the caller's value survives a
// false result.
bool BattleService::GetPuzzleItemActivity(int type, int key1, int key2, int& discount) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return false;
    PuzzleSystem::ActivityDiscountInfo info;
    if (!player->GetPuzzleSystem().GetActivityDiscountData(type, key1, key2, info)) return false;
    const double now = static_cast<double>(player->GetServerMoniTime());
    // Both ends are excluded. For a period from 100 to 200, the times 101 and 199 are inside,
    // while exactly 100 and exactly 200 are not.
    if (!(info.startTime < now && now < info.endTime)) return false;
    discount = info.w2;
    return true;
}

}  // namespace VeyGame
