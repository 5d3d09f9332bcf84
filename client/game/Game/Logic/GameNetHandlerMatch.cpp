// The hub's live PvP match requests: the application, the status heartbeat, chat, the cheat
// report, and the match notifications.
#include <algorithm>
#include <ctime>
#include <iterator>
#include <memory>

#include "ConfigCenter.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "MatchSystem.h"
#include "PageHooks.h"
#include "PetSkillSystem.h"
#include "PlayerData.h"
#include "Prompts.h"
#include "RecordText.h"
#include "SettingConfig.h"
#include "ZoSocketService.h"
#include "ZoSystemInfo.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr int kTextCheatReported = 100201;
constexpr std::int32_t kFaceToFaceKind = 14;
constexpr std::uint32_t kMaxSearchSeconds = 1000;
constexpr std::size_t kMaxMatchProps = 10;
constexpr std::size_t kMaxMatchSkills = 5;
// The chat record's text room; a longer phrase is cut to fit one byte less.
constexpr std::size_t kChatRoom = 128;
constexpr std::uint32_t kMailCheat = 8;

constexpr std::int32_t kResultAppliedTooOften = -111;
constexpr std::int32_t kResultMatchGone = -121;
constexpr std::int32_t kResultNotEnough = -114;

std::int32_t FaceToFaceValue() {
    const SettingConfig* setting = ConfigCenter::self != nullptr ? ConfigCenter::self->GetSettingConfig() : nullptr;
    return setting != nullptr ? setting->mFaceToFace : 0;
}

void CopyOwnStatus(MatchSystem& match, const PkgCS::ClientStatus& self) {
    LocalMyInfo& mine = match.GetMine();
    mine.status = static_cast<std::int32_t>(self.status);
    mine.score = static_cast<std::int32_t>(self.score);
    mine.token = static_cast<std::int32_t>(self.value1);
    mine.value4 = static_cast<std::int32_t>(self.value3);
}

}  // namespace

void GameNetHandler::ResetMatch(MatchSystem& match) {
    match.StartMatch(false, 0);
    match.GetRival().heartbeatOn = false;
    match.GetRival().waitingForResult = false;
    match.CancelABet();
    match.mBetState = 1;
    match.mChosenType = 0;
    match.mRematch = false;
    match.mRematchStage = -1;
    match.mChatPollOn = false;
    match.mAgainPollOn = false;
    match.mIdlePollOn = false;
}

std::uint32_t GameNetHandler::ReqMatch(int matchKind, const std::vector<unsigned>& propIds, int sameAsLastRound) {
    if (!mPlayer) return 0;
    if (mPlayer->GetHeart().Total() < 1) {
        // No heart to play with: the shop's buy-hearts view instead of an application.
        if (PageHooks* pages = PageHooks::Get()) pages->OpenShopForHearts();
        return 0;
    }
    if (Prompts* prompts = Prompts::Get())
        prompts->ShowNetworkLoadWithOutStop(GameNetHandlerUtil::Text(100025), PkgCS::kCmdPvpMatchApplyReq, true);
    PkgCS::CSPvpMatchApplyReq req;
    req.construct();
    req.value1 = 0;
    req.matchKind = static_cast<std::uint32_t>(matchKind);
    // The developer switch for face-to-face matches; off unless its marker file is there.
    const std::int32_t faceToFace = FaceToFaceValue();
    if (faceToFace != 0) {
        req.matchKind = static_cast<std::uint32_t>(kFaceToFaceKind);
        req.value3 = static_cast<std::uint32_t>(faceToFace);
    }
    req.purchase.sameAsLastRound = static_cast<std::uint32_t>(sameAsLastRound);
    const std::size_t props = std::min(propIds.size(), kMaxMatchProps);
    if (propIds.size() > kMaxMatchProps) {
        ubxDebug("GameNetHandler: the match application carries %u of %u props", static_cast<unsigned>(props),
                 static_cast<unsigned>(propIds.size()));
    }
    req.purchase.propIdsCount = static_cast<std::uint32_t>(props);
    for (std::size_t i = 0; i < props; ++i) req.purchase.propIds[i] = propIds[i];
    int discount = 0;
    std::uint64_t end = 0;
    req.purchase.itemDiscountEndTime = GetItemActivity(discount, end) ? end : 0;
    if (PlayerData::self != nullptr && PlayerData::self->userGameVO.randomPropID >= 1) {
        req.items.valuesCount = 1;
        req.items.values[0] = static_cast<std::uint32_t>(PlayerData::self->userGameVO.randomPropID);
    }
    if (const PetSkillSystem* skills = mPlayer->GetPetSkillSystem()) {
        const std::vector<SkillInfo> carried = skills->GetCarrySkillsWithWeekFree();
        const std::size_t count = std::min(carried.size(), kMaxMatchSkills);
        req.petSkillCount = static_cast<std::int32_t>(count);
        for (std::size_t i = 0; i < count; ++i) {
            req.petSkills[i].skillId = static_cast<std::uint32_t>(carried[i].skillId);
            req.petSkills[i].skillLevel = static_cast<std::uint32_t>(carried[i].level);
        }
        req.value2 = skills->mWeekSlot >= 0 ? static_cast<std::uint32_t>(skills->mWeekSkillId) : 0;
    }
    const std::uint32_t id = Send(PkgCS::kCmdPvpMatchApplyReq, &req, sizeof req, &GameNetHandler::MatchSuccess,
                                  &GameNetHandler::HandleCommonFailure);
    InsertFailMap(id, FailSlot(&GameNetHandler::MatchFailure));
    return id;
}

void GameNetHandler::MatchSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpMatchApplyReq);
    auto* reply = reinterpret_cast<PkgCS::CSPvpMatchApplyRes*>(data);
    if (reply->result == 0) {
        CommonEvent found(Talum::kEventTypeEntity, GameEvent_MatchFound, nullptr, false);
        found.Add(static_cast<int>(std::min(reply->value1, kMaxSearchSeconds)));
        PostGuiEvent(found);
        return;
    }
    if (reply->result == kResultAppliedTooOften && mPlayer) {
        MatchSystem& match = *mPlayer->GetMatchSystem();
        if (match.IsWaiting() || match.GetMine().status != 0) {
            ubxDebug("GameNetHandler: match applied for too often while one is under way");
            return;
        }
    }
    CommonEvent refused(Talum::kEventTypeEntity, GameEvent_MatchRefused, nullptr, false);
    refused.Add(static_cast<int>(reply->result));
    PostGuiEvent(refused);
    PostEntityEvent(GameEvent_MatchSearchEnded);
}

void GameNetHandler::MatchFailure(int, unsigned) {
    GameNetHandlerUtil::HideLoading(PkgCS::kCmdPvpMatchApplyReq);
    if (!mPlayer) return;
    CommonEvent failed(Talum::kEventTypeEntity, GameEvent_MatchRefused, nullptr, false);
    failed.Add(-104);
    PostGuiEvent(failed);
    PostEntityEvent(GameEvent_MatchSearchEnded);
    MatchSystem& match = *mPlayer->GetMatchSystem();
    match.CancelABet();
    match.mBetState = 1;
    match.mChosenType = 0;
    match.mRematch = false;
    match.mRematchStage = -1;
}

void GameNetHandler::NotifyMatch(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer) return;
    const auto* ntf = reinterpret_cast<const PkgCS::CSPvpMatchApplyNtf*>(data);
    MatchSystem& match = *mPlayer->GetMatchSystem();
    if (ntf->result != 0) {
        if (match.IsWaiting()) PostGuiEvent(GameEvent_MatchFailed);
        match.StartMatch(false, 0);
        PostEntityEvent(GameEvent_MatchSearchEnded);
        return;
    }
    if (!match.IsWaiting()) return;
    match.SetCurrentRivalInfo(ntf->rival);
    PostGuiEvent(GameEvent_MatchRivalChanged);
    match.GetRival().heartbeatOn = true;
    match.StartMatch(false, 0);
    PostEntityEvent(GameEvent_MatchRivalFound);
}

std::uint32_t GameNetHandler::MatchHeartBeat(PkgCS::PVPMATCH_STATUS status) {
    PkgCS::CSPvpMatchStatusGetHeartBeatReq req;
    req.construct();
    if (mPlayer) GameNetHandlerUtil::PutText(req.rivalOpenId, mPlayer->GetMatchSystem()->GetRival().openId);
    req.status.status = static_cast<std::uint32_t>(status);
    if (status == PkgCS::PVPMATCH_REPORT_SCORE) {
        if (PlayerData::self != nullptr)
            req.status.score = static_cast<std::uint32_t>(PlayerData::self->userGameVO.finalScore);
        if (mPlayer) req.status.value1 = static_cast<std::uint32_t>(mPlayer->GetMatchSystem()->GetMine().token);
    }
    req.status.value2 = 1;
    req.status.value3 = 0;
    ZoSystemInfo::GetTermHardVer(req.roundStart.deviceModel, static_cast<int>(sizeof req.roundStart.deviceModel));
    req.roundStart.skinIndex =
        PlayerData::self != nullptr ? static_cast<std::uint32_t>(PlayerData::self->skinIndex) : 0;
    req.roundStart.startTime = static_cast<std::uint64_t>(std::time(nullptr));
    return Send(PkgCS::kCmdPvpMatchStatusGetHeartBeatReq, &req, sizeof req, &GameNetHandler::MatchHeartBeatSuccess,
                status == PkgCS::PVPMATCH_IDLE ? &GameNetHandler::MatchIdelHeartBeatFailure
                                               : &GameNetHandler::MatchHeartBeatFailure);
}

void GameNetHandler::MatchHeartBeatSuccess(unsigned char* data, unsigned, unsigned) {
    if (!mPlayer) return;
    auto* reply = reinterpret_cast<PkgCS::CSPvpMatchStatusGetHeartBeatRes*>(data);
    MatchSystem& match = *mPlayer->GetMatchSystem();
    LocalMyInfo& mine = match.GetMine();
    LocalRivalInfo& rival = match.GetRival();
    const std::int32_t result = reply->result;
    if (result == kResultMatchGone) {
        ResetMatch(match);
        PostGuiEvent(GameEvent_MatchAgainTooOften);
        return;
    }
    if (result < 0 || result > 3) {
        // A paid match keeps going through a passing error.
        if (result != kResultNotEnough && mine.status == 2) return;
        PostGuiEvent(GameEvent_MatchHeartBeatFailed);
        ResetMatch(match);
        PostEntityEvent(GameEvent_MatchSearchEnded);
        return;
    }
    if (result == 1) {
        rival.waitingForResult = true;
        return;
    }
    if (result == 2) {
        match.mChatPollOn = false;
        match.mAgainPollOn = false;
        PostGuiEvent(GameEvent_MatchRivalLeft);
        return;
    }
    if (result == 3) return;

    match.mMatchId = reply->value;
    const auto own = static_cast<std::int32_t>(reply->self.status);
    const auto rivalStatus = static_cast<std::int32_t>(reply->rival.status);
    switch (own) {
        case 0:
        case 1:
            match.UpdateRivalStatus(reply->rival);
            CopyOwnStatus(match, reply->self);
            match.mIdlePollOn = false;
            if (own == 0 && match.mRematch) {
                match.mAgainPollOn = false;
                rival.heartbeatOn = true;
                PostGuiEvent(GameEvent_MatchClosed);
            }
            return;
        case 2:
            match.UpdateRivalStatus(reply->rival);
            CopyOwnStatus(match, reply->self);
            PostGuiEvent(GameEvent_MatchRoundStart);
            rival.heartbeatOn = false;
            match.StartMatch(false, 0);
            match.mChatPollOn = false;
            match.mIdlePollOn = false;
            return;
        case 3:
            PostGuiEvent(GameEvent_MatchScoreReported);
            match.UpdateRivalStatus(reply->rival);
            CopyOwnStatus(match, reply->self);
            rival.waitingForResult = false;
            MatchHeartBeat(PkgCS::PVPMATCH_GET_REWARD);
            return;
        case 4:
            CopyOwnStatus(match, reply->self);
            match.UpdateRivalStatus(reply->rival);
            rival.waitingForResult = false;
            PostGuiEvent(GameEvent_MatchRewarded);
            if (!match.mRematch) match.mChatPollOn = true;
            match.mIdlePollOn = true;
            return;
        default:
            break;
    }
    if (own == 6 && rivalStatus == 6) {
        match.mAgainPollOn = true;
    } else if (rivalStatus == 7) {
        PostGuiEvent(GameEvent_MatchRivalLeft);
        match.mChatPollOn = false;
        match.mIdlePollOn = false;
    } else if (own == 7) {
        PostGuiEvent(GameEvent_MatchLeft);
        match.mChatPollOn = false;
        match.mAgainPollOn = false;
    } else if (rivalStatus == 6) {
        PostGuiEvent(GameEvent_MatchRivalWantsRematch);
    } else if (own == 5) {
        // Idle: nothing changes.
    } else if (own == 6) {
        match.mAgainPollOn = true;
        match.mIdlePollOn = false;
        PostGuiEvent(GameEvent_MatchRematchAsked);
    } else {
        match.UpdateRivalStatus(reply->rival);
        CopyOwnStatus(match, reply->self);
        PostEntityEvent(GameEvent_MatchSearchEnded);
    }
}

void GameNetHandler::EndMatchAfterFailure(GameEventID event) {
    if (!mPlayer) return;
    MatchSystem& match = *mPlayer->GetMatchSystem();
    PostGuiEvent(event);
    ResetMatch(match);
    match.GetMine() = LocalMyInfo();
    match.GetRival().Reset();
    PostEntityEvent(GameEvent_MatchSearchEnded);
}

void GameNetHandler::MatchHeartBeatFailure(int error, unsigned) {
    const bool noConnection = error == kZoErrTimeOut || error == kZoErrConnectFailed || error == kZoErrNoNetwork;
    EndMatchAfterFailure(noConnection ? GameEvent_MatchHeartBeatLost : GameEvent_MatchHeartBeatFailed);
}

void GameNetHandler::MatchIdelHeartBeatFailure(int, unsigned) { EndMatchAfterFailure(GameEvent_MatchHeartBeatLost); }

std::uint32_t GameNetHandler::ReqMatchChat() {
    if (!mPlayer) return 0;
    MatchSystem& match = *mPlayer->GetMatchSystem();
    std::string& pending = match.GetMine().chatText;
    PkgCS::CSPvpMatchChatReq req;
    req.construct();
    // A phrase that fills the record goes whole; a longer one is cut on a character boundary.
    const std::size_t length =
        pending.size() <= kChatRoom ? pending.size() : GameNetHandlerUtil::Utf8Fit(pending, kChatRoom);
    if (length < pending.size()) {
        ubxDebug("GameNetHandler: chat phrase of %u bytes cut to %u", static_cast<unsigned>(pending.size()),
                 static_cast<unsigned>(length));
    }
    req.content.length = static_cast<std::int32_t>(length);
    std::copy(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(length), req.content.text);
    GameNetHandlerUtil::PutText(req.rivalOpenId, match.GetRival().openId);
    const std::uint32_t id = Send(PkgCS::kCmdPvpMatchChatReq, &req, sizeof req, &GameNetHandler::MatchChatSuccess,
                                  &GameNetHandler::IgnoreFailure);
    pending.clear();
    return id;
}

void GameNetHandler::MatchChatSuccess(unsigned char* data, unsigned, unsigned) {
    auto* reply = reinterpret_cast<PkgCS::CSPvpMatchChatRes*>(data);
    if (reply->result != 0 || !mPlayer) return;
    const std::int32_t length =
        std::clamp<std::int32_t>(reply->content.length, 0, static_cast<std::int32_t>(kChatRoom));
    mPlayer->GetMatchSystem()->mChatText.assign(reinterpret_cast<const char*>(reply->content.text),
                                                static_cast<std::size_t>(length));
    PostGuiEvent(GameEvent_MatchChat);
}

std::uint32_t GameNetHandler::ReportCheat() {
    if (!mPlayer) return 0;
    auto req = std::make_unique<PkgCS::CSMailSendReq>();
    req->construct();
    req->mailType = kMailCheat;
    GameNetHandlerUtil::PutText(req->receiverOpenId, mPlayer->GetMatchSystem()->GetRival().openId);
    return Send(PkgCS::kCmdMailSendReq, req.get(), sizeof *req, &GameNetHandler::ReportCheatSuccess,
                &GameNetHandler::ReportCheatFailure);
}

void GameNetHandler::ReportCheatSuccess(unsigned char* data, unsigned, unsigned) {
    if (reinterpret_cast<PkgCS::CSMailSendRes*>(data)->result != 0) return;
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextCheatReported), 0, nullptr, nullptr);
}

void GameNetHandler::ReportCheatFailure(int, unsigned) {
    ShowKindZeroMessage(GameNetHandlerUtil::Text(kTextCheatReported), 0, nullptr, nullptr);
}

void GameNetHandler::ClearMatchAgainStatus() {
    if (!mPlayer) return;
    MatchSystem& match = *mPlayer->GetMatchSystem();
    if (!match.mRematch) return;
    match.mRematch = false;
    match.mRematchStage = -1;
}

void GameNetHandler::NotifyMatchConfig(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSPvpMatchRewardConfigNtf*>(data);
    if (ntf->configCount == 0 || !mPlayer) return;
    const int count = std::clamp<std::int32_t>(ntf->configCount, 0, static_cast<std::int32_t>(std::size(ntf->configs)));
    mPlayer->GetMatchSystem()->RefreshConfig(count, ntf->configs);
}

void GameNetHandler::NotifyMatchTimeConfig(unsigned, unsigned char* data, unsigned) {
    const auto* ntf = reinterpret_cast<const PkgCS::CSPvpMatchTimeConfig*>(data);
    if (ntf->windowCount == 0 || !mPlayer) return;
    MatchSystem& match = *mPlayer->GetMatchSystem();
    // The world match's thresholds come in the order level, gold, diamonds.
    match.mMinLevel = static_cast<std::int32_t>(ntf->value1);
    match.mMinGold = static_cast<std::int32_t>(ntf->value2);
    match.mMinDiamonds = static_cast<std::int32_t>(ntf->value3);
    const int windows =
        std::clamp<std::int32_t>(ntf->windowCount, 0, static_cast<std::int32_t>(std::size(ntf->windows)));
    match.RefreshTimeConfig(windows, ntf->windows);
    const int rich =
        std::clamp<std::int32_t>(ntf->richWindowCount, 0, static_cast<std::int32_t>(std::size(ntf->richWindows)));
    match.RefreshRichTimeConfig(rich, ntf->richWindows);
    match.mClosingValues[0] = static_cast<std::int32_t>(ntf->value5);
    match.mClosingValues[1] = static_cast<std::int32_t>(ntf->value6);
}

}  // namespace VeyGame
