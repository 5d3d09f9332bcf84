// The weekly-contest requests and the contest's notifications.
#include "WeekService.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "RemoveLogic/GameData/PuzzleGameData.h"
#include "TextId.h"
#include "TypedReply.h"
#include "VeyGameConfig.h"
#include "WeekGameNetWorkCallBack.h"
#include "WeekGameSystem.h"

namespace VeyGame {

namespace {

// Message of a refused star box, 0 for a result that shows none.
int StarBoxText(std::int32_t result) {
    // These negative codes can arrive two ways, as the result of an answered request or as the
    // error of a failed one, so both box readers look their text up here.
    switch (result) {
        case -116:
            return kTextBoxesClosed;
        case -115:
            return kTextBoxAlreadyOpen;
        case -114:
            return kTextNoBoxYet;
        default:
            // Zero doubles as "no message", and callers test it directly in an if. A general error
            // such as 10004, which a reply refused by the typed slot produces, lands here and
            // shows no text.
            return 0;
    }
}

}  // namespace

// The loading mark is keyed by the request's command: both readers below take it down with the
// same command, so the two must stay paired.
std::uint32_t WeekService::ReqStartWeekGame(int stageId) {
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdWeekMatchStartReq);
    // Runs before the request is sent, so the pass info is already reset even if the start is
    // later refused or fails.
    PuzzleGameData::GetInstance()->ResetWeekGamePassInfo();
    PkgCS::CSWeekMatchStartReq req;
    req.construct();
    req.stageId = static_cast<std::uint32_t>(stageId);
    // Exactly one of these readers is meant to report the outcome: the first for a reply that
    // passed the command and length check, the second for a failure, including a reply that did
    // not pass. Both keep this pointer, so the service has to live as long as the request is
    // pending.
    return mHub.SendTyped<PkgCS::CSWeekMatchStartRes>(
        PkgCS::kCmdWeekMatchStartReq, &req, sizeof req,
        [this](const PkgCS::CSWeekMatchStartRes& reply, unsigned id) { StartWeekGameSuccess(reply, id); },
        [this](int error, unsigned id) { StartWeekGameFailure(error, id); });
}

// Passing the slot's check only means that the record is readable; the server may still have
// refused the start, which a non-zero result tells.
void WeekService::StartWeekGameSuccess(const PkgCS::CSWeekMatchStartRes& reply, unsigned requestId) {
    WeekGameNetWorkCallBack* week = mHub.WeekCallBack();
    const auto result = static_cast<std::int32_t>(reply.result);
    if (result != 0) {
        if (week != nullptr) week->OnStartOneGameFailure(result, requestId);
    } else {
        // The battle id is stored before the callback hears of the start, so code run by the
        // callback finds the new id, and it is stored even without a callback. The casts take the
        // low 32 bits as signed and extend the sign: 5 stays 5, while 0xFFFFFFFF becomes
        // 0xFFFFFFFFFFFFFFFF.
        mHub.SetStageBattleId(
            static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(reply.battleId))));
        if (week != nullptr) week->OnStartOneGameSuccess();
    }
    // Outside both branches, so the loading mark goes away on success, on refusal and when no
    // callback is set.
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchStartReq);
}

// Hears failures of the request itself; a start refused in the reply's result is reported by the
// success reader and does not pass through here.
void WeekService::StartWeekGameFailure(int error, unsigned requestId) {
    mHub.UnRegisterCallBack(requestId);
    if (WeekGameNetWorkCallBack* week = mHub.WeekCallBack()) week->OnStartOneGameFailure(error, requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchStartReq);
}

std::uint32_t WeekService::ReqWeekGameLevelComplete(int weekGameId, int stageId, int score, int scoreBonusKeyCount,
                                                    int bossAddKeyCount) {
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdWeekMatchStageUpdateReq);
    auto req = std::make_unique<PkgCS::CSWeekMatchStageUpdateReq>();
    req->construct();
    req->weekGameId = static_cast<std::uint32_t>(weekGameId);
    req->stageId = static_cast<std::uint32_t>(stageId);
    // The counts go out unsigned, so a negative argument would wrap: -1 is sent as 4294967295.
    req->stageInfo.score = static_cast<std::uint32_t>(score);
    req->stageInfo.scoreBonusKeyCount = static_cast<std::uint32_t>(scoreBonusKeyCount);
    req->stageInfo.bossAddKeyCount = static_cast<std::uint32_t>(bossAddKeyCount);
    // The helper gets only this block, not the stage or the score set above.
    GameNetHandler::FillStrongCheck(req->strongCheck);
    return mHub.SendTyped<PkgCS::CSWeekMatchStageUpdateRes>(
        PkgCS::kCmdWeekMatchStageUpdateReq, req.get(), sizeof *req,
        [this](const PkgCS::CSWeekMatchStageUpdateRes& reply, unsigned id) { CompleteWeekGameSuccess(reply, id); },
        [this](int error, unsigned id) { CompleteWeekGameFailure(error, id); });
}

void WeekService::CompleteWeekGameSuccess(const PkgCS::CSWeekMatchStageUpdateRes& reply, unsigned requestId) {
    const auto result = static_cast<std::int32_t>(reply.result);
    if (WeekGameNetWorkCallBack* week = mHub.WeekCallBack()) {
        // Result 1 counts as done too.
        if (result == 0 || result == 1) {
            // The stage comes from the reply, so the reader needs no memory of what was asked.
            week->OnCompleteWeekGameLevelSuccess(static_cast<int>(reply.stageId));
        } else {
            week->OnCompleteWeekGameLevelFailure(result, requestId);
        }
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchStageUpdateReq);
}

void WeekService::CompleteWeekGameFailure(int error, unsigned requestId) {
    mHub.UnRegisterCallBack(requestId);
    if (WeekGameNetWorkCallBack* week = mHub.WeekCallBack()) week->OnCompleteWeekGameLevelFailure(error, requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchStageUpdateReq);
}

std::uint32_t WeekService::ReqWeekGameReport(int weekGameId) {
    GameNetHandlerUtil::ShowLoading(PkgCS::kCmdWeekMatchReportReq);
    PkgCS::CSWeekMatchReportReq req;
    req.construct();
    req.weekGameId = static_cast<std::uint32_t>(weekGameId);
    return mHub.SendTyped<PkgCS::CSWeekMatchReportRes>(
        PkgCS::kCmdWeekMatchReportReq, &req, sizeof req,
        [this](const PkgCS::CSWeekMatchReportRes& reply, unsigned id) { WeekGameReportSuccess(reply, id); },
        [this](int error, unsigned id) { WeekGameReportFailure(error, id); });
}

// Same request as ReqWeekGameReport, but silent: no loading mark, and with a null reply reader
// SendReply creates no reply slot, so the week callback never hears the result.
std::uint32_t WeekService::ReqWeekGameReportWithoutHandle(int weekGameId) {
    PkgCS::CSWeekMatchReportReq req;
    req.construct();
    req.weekGameId = static_cast<std::uint32_t>(weekGameId);
    return mHub.SendTyped<PkgCS::CSWeekMatchReportRes>(PkgCS::kCmdWeekMatchReportReq, &req, sizeof req, nullptr,
                                                       nullptr);
}

void WeekService::WeekGameReportSuccess(const PkgCS::CSWeekMatchReportRes& reply, unsigned requestId) {
    if (WeekGameNetWorkCallBack* week = mHub.WeekCallBack()) {
        // Only 0 counts as success here, unlike level completion, where 1 does too.
        if (reply.result == 0) {
            week->OnCommitBattleResultSuccess(static_cast<int>(reply.weekGameId));
        } else {
            week->OnCommitBattleResultFailure(static_cast<std::int32_t>(reply.result), requestId);
        }
    }
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchReportReq);
}

void WeekService::WeekGameReportFailure(int error, unsigned requestId) {
    mHub.UnRegisterCallBack(requestId);
    if (WeekGameNetWorkCallBack* week = mHub.WeekCallBack()) week->OnCommitBattleResultFailure(error, requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchReportReq);
}

std::uint32_t WeekService::ReqWeekGameDiamondBuyTicket(unsigned buyStamp) {
    PkgCS::CSWeekMatchDiamondBuyTicketReq req;
    req.construct();
    // Widened from 32 bits, so the upper half of the stamp sent is zero.
    req.buyStamp = static_cast<std::uint64_t>(buyStamp);
    return mHub.SendTyped<PkgCS::CSWeekMatchDiamondBuyTicketRes>(
        PkgCS::kCmdWeekMatchDiamondBuyTicketReq, &req, sizeof req,
        [this](const PkgCS::CSWeekMatchDiamondBuyTicketRes& reply, unsigned id) {
            WeekGameDiamondBuyTicketeSuccess(reply, id);
        },
        [this](int error, unsigned id) { WeekGameDiamondBuyTicketeFailure(error, id); });
}

void WeekService::WeekGameDiamondBuyTicketeSuccess(const PkgCS::CSWeekMatchDiamondBuyTicketRes& reply,
                                                   unsigned requestId) {
    if (reply.result != 0) {
        // A refused purchase takes the same path as a failed request, so the callback learns of
        // both through OnBuyTicketWithDiamondFailure, with either the server's result or the
        // request's error.
        WeekGameDiamondBuyTicketeFailure(static_cast<std::int32_t>(reply.result), requestId);
        return;
    }
    if (WeekGameNetWorkCallBack* week = mHub.WeekCallBack()) week->OnBuyTicketWithDiamondSuccess();
}

void WeekService::WeekGameDiamondBuyTicketeFailure(int error, unsigned requestId) {
    mHub.UnRegisterCallBack(requestId);
    if (WeekGameNetWorkCallBack* week = mHub.WeekCallBack()) week->OnBuyTicketWithDiamondFailure(error, requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdWeekMatchDiamondBuyTicketReq);
}

std::uint32_t WeekService::ReqWeekGameOpenWeeklyRewardGift(int boxId) {
    PkgCS::CSWeekGetStarBoxReq req;
    req.construct();
    req.boxId = static_cast<std::uint32_t>(boxId);
    return mHub.SendTyped<PkgCS::CSWeekGetStarBoxRes>(
        PkgCS::kCmdWeekGetStarBoxReq, &req, sizeof req,
        [this](const PkgCS::CSWeekGetStarBoxRes& reply, unsigned id) {
            WeekGameOpenWeeklyRewardGiftSuccess(reply, id);
        },
        [this](int error, unsigned id) { WeekGameOpenWeeklyRewardGiftFailure(error, id); });
}

void WeekService::WeekGameOpenWeeklyRewardGiftSuccess(const PkgCS::CSWeekGetStarBoxRes& reply, unsigned) {
    WeekGameSystem* week = mHub.WeekSystem();
    // Without a week system the whole reply is dropped, the message for a refusal included.
    if (week == nullptr) return;
    // Read as signed to match the negative cases of StarBoxText: 0xFFFFFF8D becomes -115, the code
    // of a box already open.
    const auto result = static_cast<std::int32_t>(reply.result);
    if (result == 0) {
        // Stored before the event is posted, so a page that reacts to it reads the new box.
        week->SetCurWeeklyRewardStarBoxDetail(reply.box);
        mHub.PostGuiEvent(GameEvent_WeekBoxOpened);
        return;
    }
    if (const int text = StarBoxText(result))
        mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(text), 0, nullptr, nullptr);
}

void WeekService::WeekGameOpenWeeklyRewardGiftFailure(int error, unsigned) {
    if (const int text = StarBoxText(error))
        mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(text), 0, nullptr, nullptr);
    // Posted whether or not the error had a text, so pages also hear of failures that show no
    // message.
    mHub.PostGuiEvent(GameEvent_WeekBoxFailed);
}

// Sent without readers: this service learns neither the result nor a failure, and the caller gets
// only the request id.
std::uint32_t WeekService::ReqGetWeekRankReward() {
    PkgCS::CSGetWeeklyMatchWeekRewardReq req;
    req.construct();
    return mHub.SendTyped<PkgCS::CSGetWeeklyMatchWeekRewardRes>(PkgCS::kCmdGetWeeklyMatchWeekRewardReq, &req,
                                                                sizeof req, nullptr, nullptr);
}

// The record type alone selects the command to listen for. The registered readers keep this
// pointer, so the service must outlive the delivery of these notifications.
void WeekService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSWeekMatchTimeNtf>(
        [this](const PkgCS::CSWeekMatchTimeNtf& ntf) { NotifyWeekMatchTime(ntf); });
    mHub.AddTypedNotification<PkgCS::CSWeekStarBoxInfoNtf>(
        [this](const PkgCS::CSWeekStarBoxInfoNtf& ntf) { NotifyLastWeekStarBoxInfo(ntf); });
    mHub.AddTypedNotification<PkgCS::CSWeekMatchTicketInfoNtf>(
        [this](const PkgCS::CSWeekMatchTicketInfoNtf& ntf) { NotifyWeekGameDiamondBuyTicket(ntf); });
}

void WeekService::NotifyWeekMatchTime(const PkgCS::CSWeekMatchTimeNtf& ntf) {
    VeyGameConfig* config = ConfigCenter::self != nullptr ? ConfigCenter::self->GetVeyGameConfig() : nullptr;
    // Times that arrive before the configuration exists are dropped, not kept for later.
    if (config == nullptr) return;
    config->UpdateWeekGameEnterTimeConfig(&ntf);
}

void WeekService::NotifyLastWeekStarBoxInfo(const PkgCS::CSWeekStarBoxInfoNtf& ntf) {
    WeekGameSystem* week = mHub.WeekSystem();
    if (week == nullptr) return;
    // The count comes with the message, so it is capped at the array's length; a larger one would
    // make the week system read past the boxes.
    const std::size_t count = std::min<std::size_t>(ntf.boxesCount, std::size(ntf.boxes));
    week->SetLastWeekRewardStarBoxDetail(ntf.boxes, count);
}

void WeekService::NotifyWeekGameDiamondBuyTicket(const PkgCS::CSWeekMatchTicketInfoNtf& ntf) {
    WeekGameSystem* week = mHub.WeekSystem();
    if (week == nullptr) return;
    // Ticket price and value reach the week system by this notification; the purchase reply's
    // reader does not touch them.
    week->mTicketPrice = static_cast<std::int32_t>(ntf.ticketPrice);
    week->mTicketValue = static_cast<std::int32_t>(ntf.value1);
}

}  // namespace VeyGame
