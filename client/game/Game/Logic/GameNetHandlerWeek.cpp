// The hub's weekly-contest requests: stage start and completion, the run's report, tickets, star
// boxes and the rank reward, and the contest's notifications.
#include <algorithm>
#include <iterator>
#include <memory>

#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "Prompts.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "RemoveLogic/GameData/RecordOperate.h"
#include "VeyGameConfig.h"
#include "WeekGameSystem.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::size_t kMaxRecordedMoves = 200;

// Message of a refused star box, 0 for a result that shows none.
int StarBoxText(std::int32_t result) {
    switch (result) {
        case -116:
            return 530428;
        case -115:
            return 530427;
        case -114:
            return 530426;
        default:
            return 0;
    }
}

}  // namespace

void GameNetHandler::FillStrongCheck(PkgCS::StrongCheckStruct& out) {
    const RecordOperate& record = *RecordOperate::GetInstance();
    auto u32 = [](std::int32_t value) { return static_cast<std::uint32_t>(value); };
    out.initializeTime = u32(record.GetInitializeTime());
    out.additionScore = u32(record.mAdditionScore);
    out.winFlag = u32(record.GetWinFlag());
    out.bossLife = u32(record.mBossLife);
    out.bulletAttackPower = u32(record.mBulletAttackPower);
    out.bulletAttackCnt = u32(record.mBulletAttackCnt);
    out.petAttackPower = u32(record.mPetAttackPower);
    out.petAttackCnt = u32(record.mPetAttackCnt);
    const std::size_t moves = std::min(record.mOperates.size(), kMaxRecordedMoves);
    // A count past the record's bound would make the record unpackable: the last moves go.
    if (record.mOperates.size() > kMaxRecordedMoves) {
        ubxDebug("GameNetHandler: %u of %u recorded moves sent; %u left out", static_cast<unsigned>(moves),
                 static_cast<unsigned>(record.mOperates.size()),
                 static_cast<unsigned>(record.mOperates.size() - moves));
    }
    out.opsCount = static_cast<std::uint16_t>(moves);
    for (std::size_t i = 0; i < moves; ++i) {
        const OperateStruct& op = record.mOperates[i];
        PkgCS::MoveStruct& move = out.ops[i];
        move.moveType = static_cast<std::uint8_t>(op.mType);
        move.fromRow = static_cast<std::uint8_t>(op.mFromRow);
        move.fromCol = static_cast<std::uint8_t>(op.mFromCol);
        move.toRow = static_cast<std::uint8_t>(op.mToRow);
        move.toCol = static_cast<std::uint8_t>(op.mToCol);
    }
    out.randomItem.itemType = u32(record.mRandomItemType);
    out.randomItem.itemValue = u32(record.mRandomItemValue);
    out.buyFiveStepExtraPowerCount = 0;
}

WeekGameNetWorkCallBack* GameNetHandler::WeekCallBack() const { return mWeekGameSystem; }

std::uint32_t GameNetHandler::ReqStartWeekGame(int stageId) {
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdWeekMatchStartReq);
    PuzzleGameData::GetInstance()->ResetWeekGamePassInfo();
    PkgCS::CSWeekMatchStartReq req;
    req.construct();
    req.stageId = static_cast<std::uint32_t>(stageId);
    return Send(PkgCS::kCmdWeekMatchStartReq, &req, sizeof req, &GameNetHandler::StartWeekGameSuccess,
                &GameNetHandler::StartWeekGameFailure);
}

void GameNetHandler::StartWeekGameSuccess(unsigned char* data, unsigned, unsigned requestId) {
    auto* reply = reinterpret_cast<PkgCS::CSWeekMatchStartRes*>(data);
    WeekGameNetWorkCallBack* week = WeekCallBack();
    const auto result = static_cast<std::int32_t>(reply->result);
    if (result != 0) {
        if (week != nullptr) week->OnStartOneGameFailure(result, requestId);
    } else {
        SetStageBattleId(
            static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(reply->battleId))));
        if (week != nullptr) week->OnStartOneGameSuccess();
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchStartReq);
}

void GameNetHandler::StartWeekGameFailure(int error, unsigned requestId) {
    UnRegisterCallBack(requestId);
    if (WeekGameNetWorkCallBack* week = WeekCallBack()) week->OnStartOneGameFailure(error, requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchStartReq);
}

std::uint32_t GameNetHandler::ReqWeekGameLevelComplete(int weekGameId, int stageId, int score, int scoreBonusKeyCount,
                                                       int bossAddKeyCount) {
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdWeekMatchStageUpdateReq);
    auto req = std::make_unique<PkgCS::CSWeekMatchStageUpdateReq>();
    req->construct();
    req->weekGameId = static_cast<std::uint32_t>(weekGameId);
    req->stageId = static_cast<std::uint32_t>(stageId);
    req->stageInfo.score = static_cast<std::uint32_t>(score);
    req->stageInfo.scoreBonusKeyCount = static_cast<std::uint32_t>(scoreBonusKeyCount);
    req->stageInfo.bossAddKeyCount = static_cast<std::uint32_t>(bossAddKeyCount);
    FillStrongCheck(req->strongCheck);
    return Send(PkgCS::kCmdWeekMatchStageUpdateReq, req.get(), sizeof *req, &GameNetHandler::CompleteWeekGameSuccess,
                &GameNetHandler::CompleteWeekGameFailure);
}

void GameNetHandler::CompleteWeekGameSuccess(unsigned char* data, unsigned, unsigned requestId) {
    auto* reply = reinterpret_cast<PkgCS::CSWeekMatchStageUpdateRes*>(data);
    const auto result = static_cast<std::int32_t>(reply->result);
    if (WeekGameNetWorkCallBack* week = WeekCallBack()) {
        // Result 1 counts as done too.
        if (result == 0 || result == 1) {
            week->OnCompleteWeekGameLevelSuccess(static_cast<int>(reply->stageId));
        } else {
            week->OnCompleteWeekGameLevelFailure(result, requestId);
        }
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchStageUpdateReq);
}

void GameNetHandler::CompleteWeekGameFailure(int error, unsigned requestId) {
    UnRegisterCallBack(requestId);
    if (WeekGameNetWorkCallBack* week = WeekCallBack()) week->OnCompleteWeekGameLevelFailure(error, requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchStageUpdateReq);
}

std::uint32_t GameNetHandler::ReqWeekGameReport(int weekGameId) {
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdWeekMatchReportReq);
    PkgCS::CSWeekMatchReportReq req;
    req.construct();
    req.weekGameId = static_cast<std::uint32_t>(weekGameId);
    return Send(PkgCS::kCmdWeekMatchReportReq, &req, sizeof req, &GameNetHandler::WeekGameReportSuccess,
                &GameNetHandler::WeekGameReportFailure);
}

std::uint32_t GameNetHandler::ReqWeekGameReportWithoutHandle(int weekGameId) {
    PkgCS::CSWeekMatchReportReq req;
    req.construct();
    req.weekGameId = static_cast<std::uint32_t>(weekGameId);
    return Send(PkgCS::kCmdWeekMatchReportReq, &req, sizeof req, nullptr, nullptr);
}

void GameNetHandler::WeekGameReportSuccess(unsigned char* data, unsigned, unsigned requestId) {
    auto* reply = reinterpret_cast<PkgCS::CSWeekMatchReportRes*>(data);
    if (WeekGameNetWorkCallBack* week = WeekCallBack()) {
        if (reply->result == 0) {
            week->OnCommitBattleResultSuccess(static_cast<int>(reply->weekGameId));
        } else {
            week->OnCommitBattleResultFailure(static_cast<std::int32_t>(reply->result), requestId);
        }
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchReportReq);
}

void GameNetHandler::WeekGameReportFailure(int error, unsigned requestId) {
    UnRegisterCallBack(requestId);
    if (WeekGameNetWorkCallBack* week = WeekCallBack()) week->OnCommitBattleResultFailure(error, requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchReportReq);
}

std::uint32_t GameNetHandler::ReqWeekGameDiamondBuyTicket(unsigned buyStamp) {
    PkgCS::CSWeekMatchDiamondBuyTicketReq req;
    req.construct();
    req.buyStamp = static_cast<std::uint64_t>(buyStamp);
    return Send(PkgCS::kCmdWeekMatchDiamondBuyTicketReq, &req, sizeof req,
                &GameNetHandler::WeekGameDiamondBuyTicketeSuccess, &GameNetHandler::WeekGameDiamondBuyTicketeFailure);
}

void GameNetHandler::WeekGameDiamondBuyTicketeSuccess(unsigned char* data, unsigned, unsigned requestId) {
    auto* reply = reinterpret_cast<PkgCS::CSWeekMatchDiamondBuyTicketRes*>(data);
    if (reply->result != 0) {
        WeekGameDiamondBuyTicketeFailure(static_cast<std::int32_t>(reply->result), requestId);
        return;
    }
    if (WeekGameNetWorkCallBack* week = WeekCallBack()) week->OnBuyTicketWithDiamondSuccess();
}

void GameNetHandler::WeekGameDiamondBuyTicketeFailure(int error, unsigned requestId) {
    UnRegisterCallBack(requestId);
    if (WeekGameNetWorkCallBack* week = WeekCallBack()) week->OnBuyTicketWithDiamondFailure(error, requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchDiamondBuyTicketReq);
}

std::uint32_t GameNetHandler::ReqWeekGameOpenWeeklyRewardGift(int boxId) {
    PkgCS::CSWeekGetStarBoxReq req;
    req.construct();
    req.boxId = static_cast<std::uint32_t>(boxId);
    return Send(PkgCS::kCmdWeekGetStarBoxReq, &req, sizeof req, &GameNetHandler::WeekGameOpenWeeklyRewardGiftSuccess,
                &GameNetHandler::WeekGameOpenWeeklyRewardGiftFailure);
}

void GameNetHandler::WeekGameOpenWeeklyRewardGiftSuccess(unsigned char* data, unsigned, unsigned) {
    if (mWeekGameSystem == nullptr) return;
    auto* reply = reinterpret_cast<PkgCS::CSWeekGetStarBoxRes*>(data);
    const auto result = static_cast<std::int32_t>(reply->result);
    if (result == 0) {
        mWeekGameSystem->SetCurWeeklyRewardStarBoxDetail(reply->box);
        PostGuiEvent(GameEvent_WeekBoxOpened);
        return;
    }
    if (const int text = StarBoxText(result)) ShowKindZeroMessage(GameNetHandlerUtil::Text(text), 0, nullptr, nullptr);
}

void GameNetHandler::WeekGameOpenWeeklyRewardGiftFailure(int error, unsigned) {
    if (const int text = StarBoxText(error)) ShowKindZeroMessage(GameNetHandlerUtil::Text(text), 0, nullptr, nullptr);
    PostGuiEvent(GameEvent_WeekBoxFailed);
}

std::uint32_t GameNetHandler::ReqGetWeekRankReward() {
    PkgCS::CSGetWeeklyMatchWeekRewardReq req;
    req.construct();
    return Send(PkgCS::kCmdGetWeeklyMatchWeekRewardReq, &req, sizeof req, nullptr, nullptr);
}

void GameNetHandler::NotifyWeekMatchTime(unsigned, unsigned char* data, unsigned) {
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    if (config == nullptr) return;
    config->UpdateWeekGameEnterTimeConfig(reinterpret_cast<const PkgCS::CSWeekMatchTimeNtf*>(data));
}

void GameNetHandler::NotifyLastWeekStarBoxInfo(unsigned, unsigned char* data, unsigned) {
    if (mWeekGameSystem == nullptr) return;
    const auto* ntf = reinterpret_cast<const PkgCS::CSWeekStarBoxInfoNtf*>(data);
    const std::size_t count = std::min<std::size_t>(ntf->boxesCount, std::size(ntf->boxes));
    mWeekGameSystem->SetLastWeekRewardStarBoxDetail(ntf->boxes, count);
}

void GameNetHandler::NotifyWeekGameDiamondBuyTicket(unsigned, unsigned char* data, unsigned) {
    if (mWeekGameSystem == nullptr) return;
    const auto* ntf = reinterpret_cast<const PkgCS::CSWeekMatchTicketInfoNtf*>(data);
    mWeekGameSystem->mTicketPrice = static_cast<std::int32_t>(ntf->ticketPrice);
    mWeekGameSystem->mTicketValue = static_cast<std::int32_t>(ntf->value1);
}

}  // namespace VeyGame
