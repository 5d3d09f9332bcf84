// The level-mode stage report: what happened in the stage, its moves, pass conditions and round
// statistics, with its reply or sent without any handling.
#include "StageReportService.h"

#include <algorithm>
#include <memory>

#include "Entity/EntityManager.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "Player.h"
#include "Prompts.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "RemoveLogic/GameData/SecurityFlowUtil.h"
#include "TextId.h"
#include "TypedReply.h"
#include "ubxDebug.h"
#include "ubxTimer.h"

namespace VeyGame {

namespace {

// Builds one stage report from the round's level-session data and sends it, with a reply handler
// or with none. Both senders go through FillStageReport, which creates missing session data and
// then copies counters, used gifts, moves, pass conditions and round statistics into the request,
// capping the gift and condition lists. An accepted reply is stored in the player's puzzle system
// before the accepted event goes out. A refusal and a failed request share another event, whose
// flag tells them apart.
constexpr std::int32_t kKeyedCondition = 8;
// Limits both the count that is sent and the loop that fills it, so the two cannot disagree.
constexpr std::size_t kMaxConditions = 8;

// The session counts in signed values and the request in unsigned ones. The bits stay the same, so
// -1 would go out as 4294967295.
std::uint32_t U(std::int32_t value) { return static_cast<std::uint32_t>(value); }

// Game event 661 to the components: the server refused the report (0, its result) or the request
// failed (1, the error).
void PostReportNotTaken(int failed, int code) {
    CommonEvent event(Talum::kEventTypeEntity, GameEvent_StageReportFailed, nullptr, false);
    // Listeners read the two values by position, flag first: a refusal with result 7 arrives as 0
    // and 7, a request that failed with error 5 as 1 and 5.
    event.Add(failed);
    event.Add(code);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

}  // namespace

void StageReportService::FillStageReport(PkgCS::CSStageReportReq& req, bool withExtraPower) {
    req.construct();
    PuzzleGameData& session = *PuzzleGameData::GetInstance();
    // The reference below needs existing session data, so Init has to come before it.
    if (session.GetSafeData() == nullptr) session.Init();
    const SafeData& safe = *session.GetSafeData();
    const RecordOperate& record = *RecordOperate::GetInstance();

    req.actId = U(safe.mActId);
    // The hub holds the id in 64 bits; the cast keeps the low 32, which are the ones the start
    // reply carried.
    req.battleId = static_cast<std::uint32_t>(mHub.GetStageBattleId());
    req.stageData.stageId = static_cast<std::uint16_t>(safe.mStageId);
    req.stageData.score = safe.mScore;
    req.stageData.startTime = safe.mStartTime;
    req.stageData.endTime = safe.mEndTime;

    req.giftCount = 0;
    // The position in the list gives the gift id, starting at 1, and unused gifts are skipped.
    // Used counts of {0, 2, 0, 1} give ids 2 and 4 with counts 2 and 1. After 32 entries the rest
    // are left out.
    for (std::size_t i = 0; i < safe.mUsedGiftItems.size() && req.giftCount < 32; ++i) {
        if (safe.mUsedGiftItems[i] == 0) continue;
        req.giftIds[req.giftCount] = static_cast<std::uint32_t>(i + 1);
        req.giftCounts[req.giftCount] = U(safe.mUsedGiftItems[i]);
        ++req.giftCount;
    }

    PkgCS::StageReportCheckData& check = req.checkData;
    check.thirdAboveResolve = U(session.GetThridAboveResolve());
    check.normalClear = U(safe.mNormalClearNum);
    check.collectBalloon = U(safe.mCollectBalloonNum);
    check.shockWave = U(safe.mShockWaveNum);
    check.bomb = U(safe.mBombNum);
    check.ghost = U(safe.mGhostNum);
    check.lastBlikNormal = U(safe.mLastBlikNormalNum);
    check.auto1 = U(safe.mAuto1Num);
    check.auto2 = U(safe.mAuto2Num);
    check.auto3 = U(safe.mAuto3Num);
    check.auto4 = U(safe.mAuto4Num);
    check.shockWave2Swap = U(safe.mShockWave2SwapNum);
    check.bombShockWaveSwap = U(safe.mBombShockWaveSwapNum);
    check.bomb2Swap = U(safe.mBomb2SwapNum);
    check.ghostShockWaveSwap = U(safe.mGhostShockWaveSwapNum);
    check.ghostBombSwap = U(safe.mGhostBombSwapNum);
    check.ghost2Swap = U(safe.mGhost2SwapNum);
    check.collectBalloon2 = U(safe.mCollect2BalloonNum);
    check.mushroom = U(safe.mMushroomNum);
    check.sweetRing = U(safe.mSweetRingNum);
    check.tickBomb = U(safe.mTickBombNum);
    // Carries the sum of both bonuses: 2 time and 3 step bonuses send 5 here and 3 in stepBonus.
    check.timeBonus = U(safe.mTimeBonusNum + safe.mStepBonusNum);
    check.stepBonus = U(safe.mStepBonusNum);
    check.stepItemCount = U(safe.mStepItemCount);

    PkgCS::StrongCheckStruct& op = req.opRecord;
    GameNetHandler::FillStrongCheck(op);
    if (withExtraPower) {
        // Written after FillStrongCheck, so the common fill cannot overwrite the three powers.
        op.buyFiveStepExtraPowerCount = 3;
        for (int i = 0; i < 3; ++i) op.buyFiveStepExtraPower[i] = U(record.mBuyFiveStepExtraPower[i]);
    }

    const std::vector<PassConditionInfo>& passes = safe.mPassConditionInfos;
    if (passes.size() > kMaxConditions)
        ubxLog("GameNetHandler: the stage report carries the first %zu of %zu pass conditions", kMaxConditions,
               passes.size());
    req.conditions.conditionsCount = static_cast<std::uint16_t>(std::min(passes.size(), kMaxConditions));
    for (std::size_t i = 0; i < req.conditions.conditionsCount; ++i) {
        PkgCS::SuccessCondition& out = req.conditions.conditions[i];
        out.type = static_cast<std::uint16_t>(passes[i].mType);
        const bool keyed = passes[i].mType == kKeyedCondition;
        // A keyed condition needs both values: type 8 with key 5 and value 20 sends 5 and 20.
        // Another type with value 20 sends 20 and 0.
        out.value1 = U(keyed ? passes[i].mKey : passes[i].mValue);
        out.value2 = keyed ? U(passes[i].mValue) : 0;
    }
    // The battle report's counters, and the appearances of time item 1, which only this report sends.
    GameNetHandler::FillFlowEnd(req.flowEnd, static_cast<std::uint64_t>(ubxTimerGetUST()));
    req.flowEnd.addTimeItem1Count = U(SecurityFlowUtil::Instance()->GetAddTimeItem1Count());
}

void StageReportService::ReqStageReport() {
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(kTextLoading), PkgCS::kCmdStageReportReq, false);
    auto req = std::make_unique<PkgCS::CSStageReportReq>();
    FillStageReport(*req, false);
    // The request is freed when this method returns, so SendTyped has to take what it needs during
    // the call.
    mHub.SendTyped<PkgCS::CSStageReportRes>(
        PkgCS::kCmdStageReportReq, req.get(), sizeof *req,
        [this](const PkgCS::CSStageReportRes& reply, unsigned id) { ReceivStageReportResponse(reply, id); },
        [this](int error, unsigned id) { StageReportFailure(error, id); });
}

void StageReportService::SendStageReportWithoutResHandle() {
    auto req = std::make_unique<PkgCS::CSStageReportReq>();
    FillStageReport(*req, true);
    mHub.SendTyped<PkgCS::CSStageReportRes>(PkgCS::kCmdStageReportReq, req.get(), sizeof *req, nullptr, nullptr);
}

void StageReportService::ReceivStageReportResponse(const PkgCS::CSStageReportRes& reply, unsigned requestId) {
    mHub.DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageReportReq);
    if (reply.result == 0) {
        // Stored before the event, so a listener that reads the puzzle system finds this reply
        // there. The event goes out even without a player.
        if (Player* player = mHub.GetPlayer()) player->GetPuzzleSystem().SetStageReportRes(reply);
        mHub.PostEntityEvent(GameEvent_StageReportAccepted);
        return;
    }
    PostReportNotTaken(0, static_cast<int>(reply.result));
}

void StageReportService::StageReportFailure(int error, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdStageReportReq);
    PostReportNotTaken(1, error);
}

}  // namespace VeyGame
