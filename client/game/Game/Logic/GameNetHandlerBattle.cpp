// The hub's timed-round start, in-round purchases, random pre-game item and discount look-ups.
#include <cstring>
#include <ctime>

#include "BossConfig.h"
#include "ConfigCenter.h"
#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "PetConfigTables.h"
#include "PetSkillSystem.h"
#include "PetSystem.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "RecordText.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "ZoSystemInfo.h"
#include "ubxTimer.h"

namespace VeyGame {

namespace {

constexpr int kTextRandomItemFailed = 100024;
constexpr int kTextNetworkError = 100041;
constexpr std::size_t kMaxProps = 10;
constexpr std::int32_t kMaxRatedRounds = 30;

// A framework event with a data pointer to the entity manager.
void PostBattleEvent(std::int32_t id, void* data) {
    Talum::Event event(Talum::kEventTypeEntity, id, data);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

UserGameVO* RoundValues() { return PlayerData::self != nullptr ? &PlayerData::self->userGameVO : nullptr; }

constexpr std::uint32_t kBossInsert = 0;
constexpr std::uint32_t kBossReplace = 1;

// The drop table of a boss as the server configured it.
void CopyBossDrop(BossInfo& boss, const PkgCS::GSPveBossCfgDropData& drop) {
    boss.values[0] = static_cast<std::int32_t>(drop.dropId);
    boss.values[1] = static_cast<std::int32_t>(drop.value1);
    boss.values[2] = static_cast<std::int32_t>(drop.value2);
    boss.values[3] = static_cast<std::int32_t>(drop.dropCount);
    for (std::uint32_t i = 0; i < drop.dropCount && i < 10; ++i) {
        boss.arrayA[i] = static_cast<std::int32_t>(drop.dropList1[i]);
        boss.arrayB[i] = static_cast<std::int32_t>(drop.dropList2[i]);
        boss.arrayC[i] = static_cast<std::int32_t>(drop.dropList3[i]);
    }
    boss.extraValue = static_cast<std::int32_t>(drop.value3);
}

// The first check value of a carried pet skill of class "Again"; 0 when none is carried.
std::int32_t AgainCheckValue(const PkgCS::CSBattleStartRes& reply) {
    const PetSkillConfig* skills = ConfigCenter::self != nullptr ? ConfigCenter::self->GetPetSkillConfig() : nullptr;
    std::int32_t value = 0;
    if (skills == nullptr) return value;
    for (std::uint32_t i = 0; i < reply.petSkillsCount; ++i) {
        const PkgCS::CheckPetSkillInfo& skill = reply.petSkills[i];
        if (skill.paramsCount > 0 && skills->GetSkillClass(static_cast<std::int32_t>(skill.skillId)) == "Again")
            value = static_cast<std::int32_t>(skill.params[0]);
    }
    return value;
}

}  // namespace

std::uint32_t GameNetHandler::ReqStartBattle(std::vector<std::uint32_t> props, int sameAsLastRound, bool retry) {
    if (!mPlayer) return 0;
    mPlayer->mPendingBonusStageId = 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdBattleStartReq);
    mRetryProps = props;
    mRetrySameAsLast = sameAsLastRound;

    auto req = std::make_unique<PkgCS::CSBattleStartReq>();
    req->construct();
    req->purchase.sameAsLastRound = static_cast<std::uint32_t>(sameAsLastRound);
    req->purchase.propIdsCount = static_cast<std::uint32_t>(std::min(props.size(), kMaxProps));
    for (std::uint32_t i = 0; i < req->purchase.propIdsCount; ++i) req->purchase.propIds[i] = props[i];
    int discount = 0;
    std::uint64_t end = 0;
    req->purchase.itemDiscountEndTime = GetItemActivity(discount, end) ? end : 0;
    std::uint64_t heartEnd = 0;
    req->heartActivityEndTime =
        mActivityData->GetHeartActivity(mPlayer->GetServerMoniTime(), static_cast<int>(mPlayer->GetLevel()), heartEnd)
            ? heartEnd
            : 0;
    req->flag = retry ? 1 : 0;
    req->clientTime = static_cast<std::uint64_t>(ubxTimerGetUST());
    UserGameVO* round = RoundValues();
    if (round != nullptr && round->randomPropID > 0) {
        req->randomItem.valuesCount = 1;
        req->randomItem.values[0] = static_cast<std::uint32_t>(round->randomPropID);
    }
    if (mPlayer->IsChallenge()) {
        req->pvpFlag.pvpKind = 1;
        req->pvpFlag.pvpId = static_cast<std::uint32_t>(mPlayer->GetChallengeSystem()->GetPendingAction().value);
    } else if (mPlayer->IsMatch()) {
        req->pvpFlag.pvpKind = 2;
        req->pvpFlag.pvpId = mPlayer->GetMatchSystem()->mMatchId;
    }
    if (round != nullptr && mPlayer->GetPetSystem() != nullptr)
        round->newbiePetStage = mPlayer->GetPetSystem()->GetNewbieStage() == 1 ? 1 : 0;
    FillRoundPetSkills(*req);
    ZoSystemInfo::GetTermHardVer(req->flowStart.deviceModel, static_cast<int>(sizeof req->flowStart.deviceModel));
    req->flowStart.skinIndex =
        PlayerData::self != nullptr ? static_cast<std::uint32_t>(PlayerData::self->skinIndex) : 0;
    req->flowStart.startTime = static_cast<std::uint64_t>(std::time(nullptr));
    const std::uint32_t id = Send(PkgCS::kCmdBattleStartReq, req.get(), sizeof *req,
                                  &GameNetHandler::HandleStartBattleSuccess, &GameNetHandler::HandleStartBattleFailure);
    if (id != 0) mPlayer->mStartBattleReqId = id;
    return id;
}

void GameNetHandler::FillRoundPetSkills(PkgCS::CSBattleStartReq& req) {
    req.petSkillsCount = 0;
    req.weekFreeSkillId = 0;
    PetSkillSystem* skills = mPlayer->GetPetSkillSystem();
    if (skills == nullptr) return;
    // The open grids in order; the weekly free skill sits in its own grid at its full level.
    for (const SkillInfo& skill : skills->GetCarrySkillsWithWeekFree()) {
        if (req.petSkillsCount >= 5) break;
        PkgCS::CheckPetSkillInfo& out = req.petSkills[req.petSkillsCount++];
        out.skillId = static_cast<std::uint32_t>(skill.skillId);
        out.skillLevel = static_cast<std::uint32_t>(skill.level);
    }
    req.weekFreeSkillId = static_cast<std::uint32_t>(skills->GetCarriedWeekFreeSkillId());
}

void GameNetHandler::HandleStartBattleSuccess(unsigned char* data, unsigned, unsigned) {
    auto* reply = reinterpret_cast<PkgCS::CSBattleStartRes*>(data);
    if (mPlayer) {
        if (reply->result != 0) {
            PostGuiEvent(GameEvent_BattleStartFailed, reply, true);
        } else {
            SecurityFlowUtil::Instance()->init();
            PostGuiEvent(GameEvent_BattleStarted, &reply->battleId);
            if (mPlayer->mRatedRounds < kMaxRatedRounds) ++mPlayer->mRatedRounds;
            if (UserGameVO* round = RoundValues()) {
                round->battleId = static_cast<std::int32_t>(reply->battleId);
                std::memset(round->changeSmileRate, 0, sizeof round->changeSmileRate);
                round->timePrice = static_cast<std::int32_t>(reply->buyTimePrice);
                round->timeOffered = static_cast<std::int32_t>(reply->buyTimeSeconds);
                round->timeOfferId = static_cast<std::int32_t>(reply->buyTimeIndex);
                round->offerMinScore = static_cast<std::int32_t>(reply->keepLifeMinScore);
                round->smileOffered = static_cast<std::int32_t>(reply->changeFaceOffer);
                round->smilePrice = static_cast<std::int32_t>(reply->changeFacePrice);
                round->smileFree = reply->freeChangeFace != 0 ? 1 : 0;
                round->smileBought = 0;
                round->opData.Reset();
                round->opData.maxOps = static_cast<std::int32_t>(reply->opMaxCount);
                round->opData.recordFromScore = static_cast<std::int32_t>(reply->opStartScore);
                round->opData.reportFromScore = static_cast<std::int32_t>(reply->opReportScore);
                round->opData.recordFlags = static_cast<std::int32_t>(reply->opFieldMask);
                round->online = 1;
                round->myPets.valueI = static_cast<std::int32_t>(reply->petValue);
            }
            ApplyBattleBosses(*reply);
            if (UserGameVO* round = RoundValues()) round->myPets.valueJ = AgainCheckValue(*reply);
        }
    }
    if (mPlayer && mPlayer->GetMatchSystem() != nullptr) mPlayer->GetMatchSystem()->ClearAgainStatus();
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBattleStartReq);
}

void GameNetHandler::ApplyBattleBosses(const PkgCS::CSBattleStartRes& reply) {
    BossConfig* bosses = ConfigCenter::self != nullptr ? ConfigCenter::self->GetBossConfig() : nullptr;
    if (bosses == nullptr) return;
    bosses->ResetBattleBosses();
    const PkgCS::CSActBossCfg& config = reply.bossConfig;
    for (std::uint32_t i = 0; i < config.bossCount; ++i) {
        const PkgCS::GSPveBossCfg& boss = config.bosses[i];
        if (boss.operation == kBossReplace) {
            bosses->ReplaceBattleBoss(static_cast<std::int32_t>(boss.bossIndex), boss.bossId, boss.bossSubId,
                                      RecordText(boss.bossName));
        } else if (boss.operation == kBossInsert) {
            BossInfo* inserted = bosses->InsertBattleBoss(static_cast<std::int32_t>(boss.bossIndex), boss.bossId,
                                                          boss.bossSubId, static_cast<std::int32_t>(boss.bossLevel));
            if (inserted != nullptr) CopyBossDrop(*inserted, config.bossDrops[i]);
        }
    }
    for (std::uint32_t i = 0; i < reply.bossCurrentDropsCount; ++i) {
        const PkgCS::BossDropEx& drop = reply.bossCurrentDrops[i];
        if (drop.drops.dropsCount == 0) continue;
        bosses->RefreshBossCurDrop(static_cast<std::int32_t>(drop.bossIndex),
                                   static_cast<std::int32_t>(drop.drops.drops[0].dropKind),
                                   static_cast<std::int32_t>(drop.drops.drops[0].dropAmount));
    }
}

void GameNetHandler::HandleStartBattleFailure(int, unsigned requestId) {
    if (mPlayer && mPlayer->GetMatchSystem() != nullptr) mPlayer->GetMatchSystem()->ClearAgainStatus();
    UnRegisterCallBack(requestId);
    ShowKindZeroMessage(GameNetHandlerUtil::NetworkErrorText(), 1, &GameNetHandler::ReReqStartBattle, nullptr);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBattleStartReq);
}

void GameNetHandler::ReReqStartBattle(int, void*) { ReqStartBattle(mRetryProps, mRetrySameAsLast, true); }

std::uint32_t GameNetHandler::ReqClassicBonusStage(std::uint64_t bonusStageId) {
    if (!mPlayer) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdBonusStageStartReq);
    PkgCS::CSBonusStageStartReq req;
    req.construct();
    req.bonusStageId = bonusStageId;
    return Send(PkgCS::kCmdBonusStageStartReq, &req, sizeof req, &GameNetHandler::HandleBonusStartStageSuccess,
                &GameNetHandler::HandleBonusStartStageFailure);
}

void GameNetHandler::HandleBonusStartStageSuccess(unsigned char* data, unsigned, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBonusStageStartReq);
    auto* reply = reinterpret_cast<PkgCS::CSBonusStageStartRes*>(data);
    if (mPlayer) {
        if (reply->result != 0) {
            PostGuiEvent(GameEvent_BattleStartFailed, reply, true);
        } else {
            SecurityFlowUtil::Instance()->init();
            PostGuiEvent(GameEvent_BattleStarted, &reply->bonusStageId);
            if (PlayerData::self != nullptr) {
                PlayerData::self->BackupProps();
                UserGameVO& round = PlayerData::self->userGameVO;
                round.boughtProps.clear();
                round.randomPropIndex = -1;
                round.SetRandomPropID(-1);
                round.opData.Reset();
                round.timePrice = round.timeOffered = round.timeOfferId = round.offerMinScore = 0;
                round.smileOffered = round.smilePrice = 0;
                round.smileFree = round.smileBought = 0;
                round.newbiePetStage = 0;
                round.online = 0;
                round.bonusCoinCount = 0;
                round.myPets.valueJ = 0;
                round.bonusCoinValue = reply->coinValuesCount > 0 ? static_cast<std::int32_t>(reply->coinValues[0]) : 0;
            }
            if (ConfigCenter::self != nullptr && ConfigCenter::self->GetBossConfig() != nullptr)
                ConfigCenter::self->GetBossConfig()->ResetBattleBosses();
            mPlayer->SetBonusStageConfig(*reply);
        }
        if (mPlayer->GetMatchSystem() != nullptr) mPlayer->GetMatchSystem()->ClearAgainStatus();
    }
}

void GameNetHandler::HandleBonusStartStageFailure(int, unsigned requestId) {
    if (mPlayer && mPlayer->GetMatchSystem() != nullptr) mPlayer->GetMatchSystem()->ClearAgainStatus();
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBonusStageStartReq);
    UnRegisterCallBack(requestId);
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextNetworkError), 1, &GameNetHandler::ReReqClassicBonusStage,
                        nullptr);
}

void GameNetHandler::ReReqClassicBonusStage(int, void*) {
    if (mPlayer && mPlayer->mPendingBonusStageId != 0) ReqClassicBonusStage(mPlayer->mPendingBonusStageId);
}

std::uint32_t GameNetHandler::ReqTryRechargeReq(int battleId) {
    PkgCS::CSTryRechargeInBattleReq req;
    req.construct();
    req.battleId = static_cast<std::uint32_t>(battleId);
    return Send(PkgCS::kCmdTryRechargeInBattleReq, &req, sizeof req, &GameNetHandler::HandleTryRechargeSuccess,
                &GameNetHandler::IgnoreFailure);
}

void GameNetHandler::HandleTryRechargeSuccess(unsigned char* data, unsigned, unsigned) {
    PostBattleEvent(reinterpret_cast<const PkgCS::CSTryRechargeInBattleRes*>(data)->result == 0
                        ? GameEvent_KeepLifeOfferAllowed
                        : GameEvent_KeepLifeOfferRefused,
                    nullptr);
}

std::uint32_t GameNetHandler::ReqBuyTimeInBattleReq(int battleId, int buyIndex, bool flag) {
    PkgCS::CSBuyTimeInBattleReq req;
    req.construct();
    req.battleId = static_cast<std::uint32_t>(battleId);
    req.buyIndex = static_cast<std::uint32_t>(buyIndex);
    req.flag = flag ? 1 : 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdBuyTimeInBattleReq);
    return Send(PkgCS::kCmdBuyTimeInBattleReq, &req, sizeof req, &GameNetHandler::HandleBuyTimeInBattleSuccess,
                &GameNetHandler::HandleBuyTimeInBattleFailure);
}

void GameNetHandler::HandleBuyTimeInBattleSuccess(unsigned char* data, unsigned, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBuyTimeInBattleReq);
    auto* reply = reinterpret_cast<PkgCS::CSBuyTimeInBattleRes*>(data);
    if (reply->result != 0) {
        PostBattleEvent(GameEvent_BuyTimeFailure, &reply->result);
        return;
    }
    UserGameVO* round = RoundValues();
    // An answer to an earlier purchase than the one on offer changes nothing.
    if (round == nullptr || static_cast<std::int32_t>(reply->request.buyIndex) != round->timeOfferId) return;
    PostBattleEvent(GameEvent_BuyTimeSuccess, nullptr);
    round->timePrice = static_cast<std::int32_t>(reply->buyTimePrice);
    round->timeOffered = static_cast<std::int32_t>(reply->buyTimeSeconds);
    round->timeOfferId = static_cast<std::int32_t>(reply->buyTimeIndex);
}

void GameNetHandler::HandleBuyTimeInBattleFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBuyTimeInBattleReq);
    std::int32_t failed = -1;
    PostBattleEvent(GameEvent_BuyTimeFailure, &failed);
}

std::uint32_t GameNetHandler::ReqBuySmileInBattleReq(int battleId, bool flag) {
    PkgCS::CSChangeFaceInBattleReq req;
    req.construct();
    req.battleId = static_cast<std::uint32_t>(battleId);
    req.flag = flag ? 1 : 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdChangeFaceInBattleReq);
    return Send(PkgCS::kCmdChangeFaceInBattleReq, &req, sizeof req, &GameNetHandler::HandleBuySmileInBattleSuccess,
                &GameNetHandler::HandleBuySmileInBattleFailure);
}

void GameNetHandler::HandleBuySmileInBattleSuccess(unsigned char* data, unsigned, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdChangeFaceInBattleReq);
    auto* reply = reinterpret_cast<PkgCS::CSChangeFaceInBattleRes*>(data);
    const auto result = static_cast<std::int32_t>(reply->result);
    if (result == 0 || result == -2) {
        if (UserGameVO* round = RoundValues()) round->SetChangeSmileRate(reply->faceWeights);
        PostBattleEvent(GameEvent_BuySmileSuccess, nullptr);
    } else {
        PostBattleEvent(GameEvent_BuySmileFailure, &reply->result);
    }
}

void GameNetHandler::HandleBuySmileInBattleFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdChangeFaceInBattleReq);
    std::int32_t failed = -1;
    PostBattleEvent(GameEvent_BuySmileFailure, &failed);
}

std::uint32_t GameNetHandler::ReqBattleTips() {
    if (!mPlayer) return 0;
    PkgCS::CSBattleTipsReq req;
    req.construct();
    req.tipsValue = static_cast<std::uint32_t>(mPlayer->GetPlayerTips().mWaitingId);
    return Send(PkgCS::kCmdBattleTipsReq, &req, sizeof req, nullptr, &GameNetHandler::IgnoreFailure);
}

std::uint32_t GameNetHandler::ReqGetRandomItem() {
    PkgCS::CSGetRandomItemReq req;
    req.construct();
    req.value = 0;
    return Send(PkgCS::kCmdGetRandomItemReq, &req, sizeof req, &GameNetHandler::GetRandomItemSuccess,
                &GameNetHandler::GetRandomItemFailure);
}

void GameNetHandler::GetRandomItemSuccess(unsigned char* data, unsigned, unsigned) {
    auto* reply = reinterpret_cast<PkgCS::CSGetRandomItemRes*>(data);
    const auto result = static_cast<std::int32_t>(reply->result);
    if (result == 0) {
        PostGuiEvent(GameEvent_RandomItemRolled, &reply->randomItem);
        return;
    }
    if (result == -3) {
        PostGuiEvent(GameEvent_NotEnoughDiamonds, reply);
    } else {
        ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextRandomItemFailed), 0, nullptr, nullptr);
    }
    PostGuiEvent(GameEvent_RandomItemRollEnded);
}

void GameNetHandler::GetRandomItemFailure(int, unsigned) {
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextRandomItemFailed), 0, nullptr, nullptr);
    PostGuiEvent(GameEvent_RandomItemRollEnded);
}

// ---- Discount look-ups ----

bool GameNetHandler::GetItemActivity(int& discount, std::uint64_t& endTime) {
    if (!mPlayer) return false;
    return mActivityData->GetItemActivity(mPlayer->GetServerMoniTime(), static_cast<int>(mPlayer->GetLevel()), discount,
                                          endTime);
}

bool GameNetHandler::GetShopActivity(int goodsId, int& discount, std::uint64_t& endTime) {
    if (!mPlayer) return false;
    return mActivityData->GetShopActivity(mPlayer->GetServerMoniTime(), goodsId, static_cast<int>(mPlayer->GetLevel()),
                                          discount, endTime);
}

bool GameNetHandler::GetAccoutActivity(ActivityAccoutInfo& info) {
    if (!mPlayer) return false;
    return mActivityData->GetAccoutActivity(mPlayer->GetServerMoniTime(), static_cast<int>(mPlayer->GetLevel()), info);
}

bool GameNetHandler::GetPuzzleItemActivity(int type, int key1, int key2, int& discount) {
    if (!mPlayer) return false;
    PuzzleSystem::ActivityDiscountInfo info;
    if (!mPlayer->GetPuzzleSystem().GetActivityDiscountData(type, key1, key2, info)) return false;
    const double now = static_cast<double>(mPlayer->GetServerMoniTime());
    if (!(info.startTime < now && now < info.endTime)) return false;
    discount = info.w2;
    return true;
}

}  // namespace VeyGame
