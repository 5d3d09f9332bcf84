// The timed round's report (kCmdBattleReportReq, always compressed inside kCmdCompressedNtf) and the bonus stage's
// report (kCmdBonusStageReportReq).
#include "BattleReportService.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "CSPKG.h"
#include "ChallengeSystem.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "MatchSystem.h"
#include "PetSkillSystem.h"
#include "Player.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "RetryMessage.h"
#include "TextId.h"
#include "TypedReply.h"
#include "ZoCSSocketService.h"
#include "ZoSystemInfo.h"
#include "ubxDebug.h"
#include "ubxTimer.h"

namespace VeyGame {

namespace {

// The commit reply's result is cast to a signed number before it is compared with this, so the
// accepted results are 0 and -2; CommitBattleResultSuccess treats other values as a refusal.
constexpr std::int32_t kResultAlsoAccepted = -2;
// The report carries the attack totals of this many attack types.
constexpr int kAttackTypes = 58;
// The report's room for carried skills.
constexpr int kMaxReportGrids = 5;
// Bound of the attack log in the report. FillAttackData stops copying here and logs how many
// entries did not fit.
constexpr std::uint32_t kMaxAttackLog = 16;
// Upper limit for the coin entries of the bonus report, whatever count the stage's configuration
// gives: 2 stays 2, 5 becomes 3.
constexpr std::uint32_t kMaxBonusCoins = 3;

// The attack part of the report from the player's pet record.
void FillAttackData(const BattlePetVO& pets, PkgCS::AttackDataArr& out) {
    out.attackTotal = static_cast<std::uint32_t>(pets.damage);
    // The count is fixed, not the number of types that dealt damage. The position in attackByType
    // is the type's number, so types without an entry must still take their place.
    out.attackByTypeCount = kAttackTypes;
    for (int type = 0; type < kAttackTypes; ++type) {
        // A type missing from the map goes out as 0. It is looked up with find, which leaves the
        // const pet record as it is.
        auto found = pets.attackTotals.find(static_cast<AttackType>(type));
        out.attackByType[type] = found != pets.attackTotals.end() ? static_cast<std::uint32_t>(found->second) : 0;
    }
    // Counts up as entries are written, so it is at once the next free index and the final count.
    // With 20 logged attacks it ends at 16 and the message below reports 4 left out.
    out.attackLogCount = 0;
    for (const auto& logged : pets.attackLog) {
        if (out.attackLogCount >= kMaxAttackLog) break;
        // Signed values widened with their sign.
        out.attackLog[out.attackLogCount++] =
            static_cast<std::uint64_t>(static_cast<std::int64_t>(logged.second.attactCount));
    }
    // A count past the record's bound would make the whole report unpackable: the oldest attacks go.
    if (pets.attackLog.size() > kMaxAttackLog) {
        ubxDebug("GameNetHandler: battle report carries %u of %u logged attacks; %u left out", kMaxAttackLog,
                 static_cast<unsigned>(pets.attackLog.size()),
                 static_cast<unsigned>(pets.attackLog.size() - kMaxAttackLog));
    }
}

// The carried skills: every grid the round carried, in order, the week's free skill in its own
// grid at its full level; a reported skill is one that played.
void FillReportSkills(const PetSkillSystem* skills, PkgCS::CSBattleReportReq& req) {
    // Set before the null check, so a player without a skill system reports an empty list.
    req.petSkillsCount = 0;
    if (skills == nullptr) return;
    // The report has room for five entries, so a sixth grid would not be looked at. The limit
    // counts grids, not skills found: empty grids within the first five use up their turn.
    const int grids = std::min(skills->GetCarriedGridCount(), kMaxReportGrids);
    for (int n = 0; n < grids; ++n) {
        std::int32_t id = 0;
        std::int32_t level = 0;
        // The week's skill is taken from the system's own fields, and the grid at this index is
        // not asked. It is therefore reported even if that grid is closed or empty.
        if (n == skills->mWeekSlot) {
            id = skills->mWeekSkillId;
            level = skills->mWeekSkillLevel;
        } else {
            const PetSkillGrid* grid = skills->GetPetSkillGridByIndex(n);
            const PetSkill* skill = grid != nullptr && grid->IsOpen() ? grid->GetPetSkill() : nullptr;
            // Closed and empty grids are skipped without leaving a gap: with skills in grids 0 and
            // 2 and nothing in grid 1, they become entries 0 and 1. An entry's index is therefore
            // not its grid number.
            if (skill == nullptr || grid->GetSkillId() == 0) continue;
            id = skill->id;
            level = skill->level;
        }
        PkgCS::CheckPetSkillInfo& entry = req.petSkills[req.petSkillsCount++];
        entry.construct();
        entry.skillId = static_cast<std::uint32_t>(id);
        entry.skillLevel = static_cast<std::uint32_t>(level);
        // An optional hook that gets the entry once id and level are set, so it can complete the
        // check parameters from them. Unset, the entry goes out with just the two values.
        if (GameNetHandlerUtil::sSkillCheckParams) GameNetHandlerUtil::sSkillCheckParams(entry);
    }
}

}  // namespace

// Copies the counters of the shared SecurityFlowUtil instance as they stand at the call. The
// handlers of a successful round or bonus stage start call init() on that same instance, so the
// copy must be taken before the next start is answered.
void BattleReportService::FillFlowEnd(PkgCS::SecurityFlowEnd& out, std::uint64_t clientTime) {
    ZoSystemInfo::GetTermHardVer(out.deviceModel, static_cast<int>(sizeof out.deviceModel));
    out.clientTime = clientTime;
    const SecurityFlowUtil& flow = *SecurityFlowUtil::Instance();
    // The counters are signed and the fields unsigned. The cast keeps the bits, so a counter of -1
    // would arrive as 4294967295.
    auto put = [](std::uint32_t& field, std::int32_t value) { field = static_cast<std::uint32_t>(value); };
    put(out.roundTimeUse, flow.GetRoundTimeUse());
    put(out.clientRoundTime, flow.GetClientRoundTime());
    put(out.roundAnimalCount, flow.GetRoundAnimalCount());
    put(out.roundKillAnimal, flow.GetRoundKillAnimal());
    put(out.userAddTimeCount, flow.GetUserAddTimeCount());
    put(out.userAddTimeTotal, flow.GetUserAddTimeTotal());
    put(out.roundRunTime, flow.GetRoundRunTime());
    put(out.roundFreezeTime, flow.GetRoundFreezeTime());
    put(out.superModeCount, flow.GetSuperModeCount());
    put(out.superModeTime, flow.GetSuperModeTime());
    put(out.addTimeItem1Use, flow.GetAddTimeItem1Use());
    put(out.addTimeItem1, flow.GetAddTimeItem1());
    put(out.addTimeItem2Count, flow.GetAddTimeItem2Count());
    put(out.addTimeItem2Use, flow.GetAddTimeItem2Use());
    put(out.addTimeItem3Count, flow.GetAddTimeItem3Count());
    put(out.addTimeItem3Use, flow.GetAddTimeItem3Use());
    put(out.addTimeItem4Count, flow.GetAddTimeItem4Count());
    put(out.addTimeItem4Use, flow.GetAddTimeItem4Use());
    put(out.lastBlikCount, flow.GetLastBlikCount());
    put(out.slidCount, flow.GetSlidCount());
    put(out.slidAddScoreTotal, flow.GetSlidAddScoreTotal());
    put(out.sharkCount, flow.GetSharkCount());
    put(out.pigCount, flow.GetPigCount());
    put(out.changeFaceCount, flow.GetChangeFaceCount());
    put(out.lastBlikUseCount, flow.GetLastBlikUseCount());
    put(out.windmillCount, flow.GetWindmillCount());
    put(out.windmillAddScore, flow.GetWindmillAddScore());
    put(out.goldAnimalCount, flow.GetGoldAnimalCount());
    put(out.goldAnimalKillCount, flow.GetGoldAnimalKillCount());
    put(out.countItem1, flow.GetCountItem1());
    put(out.countItem2, flow.GetCountItem2());
    put(out.countItem3, flow.GetCountItem3());
    put(out.countItem4, flow.GetCountItem4());
    put(out.countItem5, flow.GetCountItem5());
    put(out.petAttackCount, flow.GetPetAttackCount());
    put(out.petDamage, flow.GetPetDamage());
    put(out.roundComboCount, flow.GetRoundComboCount());
    put(out.threeClear, flow.GetThreeClear());
    put(out.fourClear, flow.GetFourClear());
    put(out.fiveClear, flow.GetFiveClear());
    put(out.specialClear, flow.GetSpecialClear());
    put(out.perfectMax, flow.GetPerfectMax());
    put(out.coolMax, flow.GetCoolMax());
    put(out.goodCount, flow.GetGoodCount());
    put(out.errorCount, flow.GetErrorCount());
    put(out.touchCount, flow.GetTouchCount());
}

// Fills the request in layers: the round's values if player data exists, then the activity, time,
// opponent, skills and flow statistics in either case. Without PlayerData::self the round part
// stays as construct() left it and the report is still complete enough to send.
void BattleReportService::FillBattleReport(PkgCS::CSBattleReportReq& req, std::uint64_t activityId) {
    req.construct();
    // Dereferenced without a test, which is why CommitBattleResult returns early when the hub has
    // no player.
    Player& player = *mHub.GetPlayer();
    const UserGameVO* round = PlayerData::self != nullptr ? &PlayerData::self->userGameVO : nullptr;
    if (round != nullptr) {
        auto u32 = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
        req.battleId = u32(round->battleId);
        // The score the result computed (level, pet and attack bonuses, capped) and showed: the
        // server ranks the player by it, so the lobby's rank row shows what the result page did.
        req.score = u32(round->finalScore);
        req.erasedCoinCount = u32(round->currErasedCoinCount);
        req.crossBombCount = u32(round->currCrossBombCount);
        req.normalComboMax = u32(round->currNormalComboMax);
        req.dropSpecialItemCount = u32(round->currDropSpecialItemCount);
        req.roundCounterA = u32(round->reportA);
        req.roundCounterB = u32(round->reportB);
        req.roundValueC = u32(round->reportC);
        req.roundValueD = u32(round->reportD);
        req.skinIndex = u32(PlayerData::self->skinIndex);
        // The record states its own length here, so this count and the loop bound below must
        // change together, and the same goes for the 19 values further down. The six counters10
        // entries have no count set.
        req.counters16Count = 16;
        for (int i = 0; i < 16; ++i) req.counters16[i] = static_cast<std::uint16_t>(round->reportShorts16[i]);
        for (int i = 0; i < 6; ++i) req.counters10[i] = static_cast<std::uint16_t>(round->reportShorts6[i]);
        // Multiplied by five while still signed and cast afterwards: a stored 12 is sent as 60.
        req.scaledValue = u32(round->reportScaled * 5);
        req.valueCount = 19;
        for (int i = 0; i < 19; ++i) req.values[i] = u32(round->reportInts19[i]);
        // A bonus stage start sets the id to -1, and 0 does not count as an item either. In both
        // cases randomItem stays as construct() left it.
        if (round->randomPropID >= 1) {
            req.randomItem.valuesCount = 1;
            req.randomItem.values[0] = u32(round->randomPropID);
        }
        // The operation list goes only with a score that reached the server's threshold.
        const int blockLength = round->opData.ops.GetLength();
        // The threshold came with the reply that started the round. It is compared with
        // round->score, not with the finalScore sent above: with a threshold of 5000, a score of
        // 4999 sends no list even if bonuses lift the final score higher.
        if (round->score >= round->opData.reportFromScore && blockLength >= 1) {
            unsigned long used = 0;
            // The round keeps its operations as packed bytes, while the report holds them as a
            // structure that is packed again with the rest. They are decoded into place here; a
            // nonzero return means the bytes could not be read.
            if (req.ops.unpack(reinterpret_cast<const char*>(round->opData.ops.GetData()),
                               static_cast<unsigned long>(blockLength), &used, PkgCS::kProtocolVersion) != 0) {
                ubxDebug("GameNetHandler: the round's operation list (%d bytes) does not decode; sent empty",
                         blockLength);
                // A decode that fails midway may have filled part of the structure, so it is put
                // back to its constructed state. The rest of the report still goes out.
                req.ops.construct();
            }
        }
        FillAttackData(round->myPets, req.attackData);
        // The stage was noted by ReqStartBattle when the round was requested, so the report
        // describes the round as it began, even if the player's pet stage has moved on since. A
        // bonus stage start sets it to 0.
        req.noviceBattle = round->newbiePetStage != 0 ? 1 : 0;
    }
    req.activityId = activityId;
    const auto now = static_cast<std::uint64_t>(ubxTimerGetUST());
    // One reading of the timer serves both the report and its flow part, so the two client times
    // agree exactly.
    req.clientTime = now;
    // A live match wins over a challenge; another match state without a challenge stays 0, 0.
    MatchSystem* match = player.GetMatchSystem();
    // The kinds are those of the start request: 1 for a challenge, 2 for a match. If the player is
    // in neither, pvpFlag keeps its constructed state.
    if (player.IsChallenge() || player.IsMatch()) {
        if (match->mBetState == 0) {
            req.pvpFlag.pvpKind = 2;
            // The id of a live match is the player's own token in it, whereas a challenge is named
            // by the value of its pending action.
            req.pvpFlag.pvpId = static_cast<std::uint32_t>(match->GetMine().token);
        } else if (player.IsChallenge()) {
            req.pvpFlag.pvpKind = 1;
            req.pvpFlag.pvpId = static_cast<std::uint32_t>(player.GetChallengeSystem()->GetPendingAction().value);
        }
    }
    FillReportSkills(player.GetPetSkillSystem(), req);
    FillFlowEnd(req.flowEnd, now);
}

// Builds the report, sends it compressed and returns the request id, or 0 without a player. The
// outcome arrives later in CommitBattleResultSuccess or CommitBattleResultFailure.
std::uint32_t BattleReportService::CommitBattleResult(std::uint64_t activityId) {
    if (mHub.GetPlayer() == nullptr) return 0;
    // The loading display is keyed by the command that travels, kCmdCompressedNtf, not by the
    // report inside it. Both reply handlers hide it with the same key; a different one here would
    // leave the display up.
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoad(GameNetHandlerUtil::Text(kTextLoading), PkgCS::kCmdCompressedNtf, true);
    // The report is several kilobytes in memory: keep it off the stack.
    auto req = std::make_unique<PkgCS::CSBattleReportReq>();
    // Fills the heap object in place. It is released when this method returns, so the reply
    // handlers work from the reply alone and cannot look at the request again.
    FillBattleReport(*req, activityId);
    return mHub.SendTypedCompressed<PkgCS::CSBattleReportRes>(
        *req, [this](const PkgCS::CSBattleReportRes& reply, unsigned id) { CommitBattleResultSuccess(reply, id); },
        [this](int error, unsigned id) { CommitBattleResultFailure(error, id); });
}

void BattleReportService::CommitBattleResultSuccess(const PkgCS::CSBattleReportRes& reply, unsigned) {
    if (Player* player = mHub.GetPlayer()) {
        const auto result = static_cast<std::int32_t>(reply.result);
        if (result == 0 || result == kResultAlsoAccepted) {
            // Set before the events go out, so a listener that reacts to the accepted commit
            // already finds this reply's boss drop on the player.
            player->SetBossDrop(&reply);
            // Copied to a local because the event takes a pointer to changeable data and the reply
            // is const. The local ends with this block, so listeners must read the value while the
            // event is handled and not keep the pointer.
            int resultValue = static_cast<int>(reply.resultValue);
            mHub.PostEntityEvent(GameEvent_CommitAccepted, &resultValue);
            // A negative index means there is no achievement to announce. The event follows the
            // accepted commit and is not sent for a refused one.
            if (mHub.mBestAchievementIndex >= 0) mHub.PostEntityEvent(GameEvent_AchievementReached);
        } else {
            // A refused report: the player must log in again.
            ZoCSSocketService::GetInstance()->Close(true);
            if (Prompts* prompts = Prompts::Get()) prompts->ResetNetworkLoad();
            // KickBack runs as the message's callback, so the way back to log-in goes through this
            // message.
            mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextReportRefused), 0, &GameNetHandler::KickBack,
                                     nullptr);
            mHub.PostEntityEvent(GameEvent_CommitRefused);
        }
    }
    // Placed outside the player check so that the display goes away even when the player is gone
    // by the time the reply arrives.
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdCompressedNtf);
}

// Turns a failed send into an event for the round's pages. Unlike the bonus stage's failure
// handler it offers no retry message itself.
void BattleReportService::CommitBattleResultFailure(int error, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdCompressedNtf);
    if (mHub.GetPlayer() != nullptr) {
        // The server already has this report.
        if (error == kZoErrDuplicateSeq) {
            // Counts as accepted, but there is no reply to read: unlike the event on success, this
            // one carries no result value, and the player's boss drop is not set.
            mHub.PostEntityEvent(GameEvent_CommitAccepted);
        } else {
            int code = error;
            mHub.PostEntityEvent(GameEvent_CommitFailed, &code);
        }
    }
    // The failure handlers that receive the request id remove its callback themselves; the success
    // handlers here do not.
    mHub.UnRegisterCallBack(requestId);
}

// Reports the coins collected in the bonus stage. It relies on the configuration stored when the
// stage's start was answered, from which it takes the stage id and the number of coin values.
std::uint32_t BattleReportService::CommitBonusStage() {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return 0;
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdBonusStageReportReq);
    PkgCS::CSBonusStageReportReq req;
    req.construct();
    const UserGameVO* round = PlayerData::self != nullptr ? &PlayerData::self->userGameVO : nullptr;
    // Without player data both numbers are 0, and the report is still sent with the stage id.
    const std::int32_t coins = round != nullptr ? round->bonusCoinCount : 0;
    const std::int32_t value = round != nullptr ? round->bonusCoinValue : 0;
    req.bonusValue = static_cast<std::uint32_t>(coins);
    // Multiplied as unsigned numbers, where an overflow wraps around in a defined way; signed it
    // would be undefined. For 7 coins worth 50 each, bonusValue is 7 and bonusProduct is 350.
    req.bonusProduct = static_cast<std::uint32_t>(coins) * static_cast<std::uint32_t>(value);
    const PkgCS::CSBonusStageStartRes& config = player->GetBonusStageConfig();
    req.coinsCount = std::min(config.coinValuesCount, kMaxBonusCoins);
    // A round counts a single kind of coin, so its value and count go into the first entry. If the
    // configuration lists no coin values, the entry is left out, but the totals above are still
    // sent.
    if (req.coinsCount > 0) {
        req.coins[0].coinValue = static_cast<std::uint32_t>(value);
        req.coins[0].coinCount = static_cast<std::uint32_t>(coins);
    }
    req.bonusStageId = config.bonusStageId;
    return mHub.SendTyped<PkgCS::CSBonusStageReportRes>(
        PkgCS::kCmdBonusStageReportReq, &req, sizeof req,
        [this](const PkgCS::CSBonusStageReportRes& reply, unsigned id) { HandleBonusStageResultSuccess(reply, id); },
        [this](int error, unsigned id) { HandleBonusStageResultFailure(error, id); });
}

// Passes the outcome on as an event. A refusal carries no data, while an accepted report hands
// over the reply itself.
void BattleReportService::HandleBonusStageResultSuccess(const PkgCS::CSBonusStageReportRes& reply, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBonusStageReportReq);
    if (reply.result != 0) {
        mHub.PostEntityEvent(GameEvent_BonusStageRefused);
    } else {
        // The components read the reply while the event is handled; they do not change it.
        mHub.PostEntityEvent(GameEvent_BonusStageReported, const_cast<PkgCS::CSBonusStageReportRes*>(&reply));
    }
}

// A duplicate means the server has the report already, so no retry is offered, and no event is
// posted either. Without a player there would be nothing to send again.
void BattleReportService::HandleBonusStageResultFailure(int error, unsigned requestId) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdBonusStageReportReq);
    if (error != kZoErrDuplicateSeq && mHub.GetPlayer() != nullptr) {
        ShowRetryMessage(GameNetHandlerUtil::NetworkErrorText(), this, &BattleReportService::ReCommitBonusStage);
    }
    mHub.UnRegisterCallBack(requestId);
}

// Builds a new request from the round's current values instead of repeating the old one. The
// round's coin count and value must therefore stay untouched while the message is open.
void BattleReportService::ReCommitBonusStage(int button, void*) {
    if (button == 0) CommitBonusStage();
}

}  // namespace VeyGame
