// The hub's activity-box, activity-centre, notice, rating and recall requests.
#include <algorithm>
#include <cstring>

#include "CallBackSystem.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandler.h"
#include "GameNetHandlerUtil.h"
#include "PageHooks.h"
#include "Prompts.h"
#include "SafeFormat.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::uint32_t kAttrRating = 13;
constexpr std::uint32_t kRatingRated = 1;
constexpr std::uint32_t kRatingRewarded = 3;
constexpr std::int32_t kBoxRefusedToday = -105;
constexpr std::size_t kMaxNoticeTags = 12;
constexpr std::size_t kMaxHeadKeys = 32;
// The reward text is at most 255 bytes once filled.
constexpr std::size_t kRewardTextRoom = 256;

constexpr int kTextBoxFailed = 100013;
constexpr int kTextRewardFirst = 100141;
constexpr int kTextRewardSecond = 100140;
constexpr int kTextBoxRefusedToday = 530228;
constexpr int kTextBoxRefused = 530229;

// A head key of the activity centre as the record carries it.
PkgCS::ActivityOnlyStruct RecordKey(const ClientActivityHeadKey& key) {
    PkgCS::ActivityOnlyStruct out;
    out.construct();
    out.id1 = key.word;
    out.id2 = key.order;
    out.id3 = key.value1;
    out.id4 = key.value2;
    out.id64 = key.activityId;
    return out;
}

}  // namespace

// ---- Activity boxes ----

std::uint32_t GameNetHandler::ReqReceiveActiveBox(int boxId) {
    PkgCS::CSReceiveActiveBoxReq req;
    req.construct();
    req.boxId = static_cast<std::uint32_t>(boxId);
    return Send(PkgCS::kCmdReceiveActiveBoxReq, &req, sizeof req, &GameNetHandler::ReceiveActiveBoxSuccess,
                &GameNetHandler::ReceiveActiveBoxFailure);
}

void GameNetHandler::ReceiveActiveBoxSuccess(unsigned char* data, unsigned, unsigned) {
    const auto* reply = reinterpret_cast<const PkgCS::CSReceiveActiveBoxRes*>(data);
    if (reply->result == 0) {
        CommonEvent event(Talum::kEventTypeEntity, GameEvent_BoxReceived, nullptr, false);
        event.Add(static_cast<int>(reply->value));
        PostGuiEvent(event);
        return;
    }
    ShowActiveBoxMessage(reply->result == kBoxRefusedToday ? kTextBoxRefusedToday : kTextBoxRefused);
}

void GameNetHandler::ReceiveActiveBoxFailure(int, unsigned) { ShowActiveBoxMessage(kTextBoxFailed); }

void GameNetHandler::ShowActiveBoxMessage(int text) {
    if (Prompts* prompts = Prompts::Get()) {
        // The claim's own message replaces whatever box is open.
        if (prompts->IsBoxOpen()) {
            prompts->Exit();
        } else {
            prompts->ClearSpecialMsg();
        }
    }
    ShowKindZeroMessage(GameNetHandlerUtil::Text(text), 0, nullptr, nullptr);
}

void GameNetHandler::NotifyCurActiveBox(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer || mPlayer->GetActivitySystem() == nullptr) return;
    mPlayer->GetActivitySystem()->RefreshCurActive(reinterpret_cast<const PkgCS::CSCurActiveBoxNtf*>(data));
    PostGuiEvent(GameEvent_GiftBoxesChanged);
}

void GameNetHandler::NotifyActiveBoxConfig(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer || mPlayer->GetActivitySystem() == nullptr) return;
    mPlayer->GetActivitySystem()->RefreshActiveBoxConfig(reinterpret_cast<const PkgCS::CSActiveBoxConfigNtf*>(data));
}

void GameNetHandler::NotifyActiveBoxRewardConfig(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer || mPlayer->GetActivitySystem() == nullptr) return;
    mPlayer->GetActivitySystem()->RefreshActiveBoxReward(
        reinterpret_cast<const PkgCS::CSActiveBoxRewardConfigNtf*>(data));
}

void GameNetHandler::NotifyActiveQuestConfig(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer || mPlayer->GetActivitySystem() == nullptr) return;
    mPlayer->GetActivitySystem()->RefreshActiveQuestInfo(reinterpret_cast<const PkgCS::CSActiveQuestConfigNtf*>(data));
}

// ---- Activity centre ----

std::uint32_t GameNetHandler::ReqMarketCenterActivityValid(const ClientActivityHeadKey* key, bool flag) {
    if (key == nullptr) return 0;
    PkgCS::CSActivityOneActivityReq req;
    req.construct();
    req.key = RecordKey(*key);
    req.flag = flag ? 1 : 0;
    return Send(PkgCS::kCmdActivityOneActivityReq, &req, sizeof req, &GameNetHandler::HandlerMarketCenterPageSuccess,
                &GameNetHandler::HandlerMarketCenterPageFailure);
}

void GameNetHandler::HandlerMarketCenterPageSuccess(unsigned char* data, unsigned, unsigned) {
    if (reinterpret_cast<const PkgCS::CSActivityOneActivityRes*>(data)->result == 1) InvalidActivityHeadProcess();
}

void GameNetHandler::HandlerMarketCenterPageFailure(int, unsigned) {}

std::uint32_t GameNetHandler::ReqMarketCenterGetReward(const ClientActivityHeadKey* key, std::uint16_t stepIndex) {
    if (key == nullptr) return 0;
    PkgCS::CSActivityGetOneProgressRewardReq req;
    req.construct();
    req.key = RecordKey(*key);
    req.stepIndex = stepIndex;
    return Send(PkgCS::kCmdActivityGetOneProgressRewardReq, &req, sizeof req,
                &GameNetHandler::HandlerMarketCenterGetRewardSuccess,
                &GameNetHandler::HandlerMarketCenterGetRewardFailure);
}

void GameNetHandler::HandlerMarketCenterGetRewardSuccess(unsigned char* data, unsigned, unsigned) {
    if (!mPlayer || mPlayer->GetMarketingCenter() == nullptr) return;
    auto* reply = reinterpret_cast<PkgCS::CSActivityGetOneProgressRewardRes*>(data);
    MarketingCenter& center = *mPlayer->GetMarketingCenter();
    if (reply->result == 1 || reply->result == 2) {
        center.UpdateActivityProgress(reply->progress);
    } else if (reply->result == 0) {
        center.ReceiveReward(*reply);
    }
}

void GameNetHandler::HandlerMarketCenterGetRewardFailure(int, unsigned) {}

std::uint32_t GameNetHandler::ReqMarketCenterCheckAllHead() {
    if (!mPlayer || mPlayer->GetMarketingCenter() == nullptr) return 0;
    PkgCS::CSActivityHeadArrayCheckReq req;
    req.construct();
    const MarketingCenter::Activities& heads = mPlayer->GetMarketingCenter()->GetActivities();
    for (const auto& head : heads) {
        if (req.keyCount >= kMaxHeadKeys) {
            ubxDebug("GameNetHandler: head check carries %u of %u heads", unsigned(kMaxHeadKeys),
                     unsigned(heads.size()));
            break;
        }
        req.keys[req.keyCount++] = head.first.activityId;
    }
    return Send(PkgCS::kCmdActivityHeadArrayCheckReq, &req, sizeof req,
                &GameNetHandler::HandlerMarketCenterCheckAllHeadSuccess,
                &GameNetHandler::HandlerMarketCenterCheckAllHeadFailure);
}

void GameNetHandler::HandlerMarketCenterCheckAllHeadSuccess(unsigned char* data, unsigned, unsigned) {
    if (reinterpret_cast<const PkgCS::CSActivityHeadArrayCheckRes*>(data)->result == 1) InvalidActivityHeadProcess();
}

void GameNetHandler::HandlerMarketCenterCheckAllHeadFailure(int, unsigned) {}

void GameNetHandler::InvalidActivityHeadProcess() {
    if (mPlayer && mPlayer->GetMarketingCenter() != nullptr) mPlayer->GetMarketingCenter()->DisplayDefaultPage();
}

void GameNetHandler::NotifyMarketingCenterShow(unsigned, unsigned char*, unsigned) {
    // The notice itself asks for the centre at start, whatever its value.
    if (mPlayer && mPlayer->GetMarketingCenter() != nullptr) mPlayer->GetMarketingCenter()->mWord = 1;
}

void GameNetHandler::NotifyMarketingCenterHead(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer || mPlayer->GetMarketingCenter() == nullptr) return;
    mPlayer->GetMarketingCenter()->SetActivityHead(*reinterpret_cast<const PkgCS::CSActivityHeadArrayNtf*>(data));
}

void GameNetHandler::NotifySubPanelData(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer || mPlayer->GetMarketingCenter() == nullptr) return;
    mPlayer->GetMarketingCenter()->SetActivityContent(*reinterpret_cast<const PkgCS::CSActivityBodyNtf*>(data));
}

void GameNetHandler::NotifySubPanelProgress(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer || mPlayer->GetMarketingCenter() == nullptr) return;
    mPlayer->GetMarketingCenter()->UpdateActivityProgress(*reinterpret_cast<const PkgCS::CSActivityProgressNtf*>(data));
}

void GameNetHandler::NotifyExternIconRedPoint(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer) return;
    mPlayer->mActivityCenterRedPoint = reinterpret_cast<const PkgCS::CSActivityRedPointNtf*>(data)->value != 0;
    PostGuiEvent(GameEvent_RedPoint);
}

// ---- Notices ----

std::uint32_t GameNetHandler::ReqNotice(int noticeKind) {
    PkgCS::CSNoticeReq req;
    req.construct();
    req.noticeKind = static_cast<std::uint32_t>(noticeKind);
    req.flag = 1;
    return SendWithFailSlot(PkgCS::kCmdNoticeReq, &req, sizeof req, &GameNetHandler::NoticeSuccess,
                            &GameNetHandler::NoticeFailure);
}

void GameNetHandler::NoticeSuccess(unsigned char* data, unsigned, unsigned requestId) {
    DeleteFromFailMap(requestId);
    if (mPlayer && mPlayer->GetNoticeSystem() != nullptr) {
        mPlayer->GetNoticeSystem()->AddNotice(reinterpret_cast<const PkgCS::CSNoticeRes*>(data));
        if (PageHooks* pages = PageHooks::Get()) pages->StartNewsStrip();
    }
    PostGuiEvent(GameEvent_NoticesAnswered);
}

void GameNetHandler::NoticeFailure(int, unsigned) {
    PostGuiEvent(GameEvent_NoticesAnswered);
    PostGuiEvent(GameEvent_LoginDataFailed);
}

std::uint32_t GameNetHandler::ReqNoticeHaveOpened(const std::vector<PkgCS::NoticeTag>& tags) {
    PkgCS::CSNoticePlayNtf req;
    req.construct();
    const std::size_t count = std::min(tags.size(), kMaxNoticeTags);
    for (std::size_t i = 0; i < count; ++i) req.tags[i] = tags[i];
    req.tagCount = static_cast<std::int32_t>(count);
    // The server never answers this report: with no handlers its record simply expires, where a
    // failure handler would have shown the network box for every strip the player watched.
    return Send(PkgCS::kCmdNoticePlayNtf, &req, sizeof req, nullptr, nullptr);
}

void GameNetHandler::NoticeHaveOpened(unsigned char*, unsigned, unsigned) {}

// ---- Rating ----

std::uint32_t GameNetHandler::ReqRate() {
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = 0;
    req.attr.keyword = kAttrRating;
    if (mPlayer && mPlayer->GetRateSystem() != nullptr)
        req.attr.value.evaluatemark = mPlayer->GetRateSystem()->GetEvaluateMark();
    return Send(PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req, &GameNetHandler::RateSuccess,
                &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::RateSuccess(unsigned char* data, unsigned, unsigned) {
    if (reinterpret_cast<const PkgCS::CSSetAttrByKeywordRes*>(data)->result != 0) return;
    if (!mPlayer || mPlayer->GetRateSystem() == nullptr) return;
    const std::uint32_t state = mPlayer->GetRateSystem()->GetEvaluateMark().value1;
    if (state == kRatingRewarded) {
        PostGuiEvent(GameEvent_Rated);
    } else if (state == kRatingRated) {
        ReqRateReward();
    }
}

std::uint32_t GameNetHandler::ReqRateReward() {
    PkgCS::CSRateRewardReq req = 0;
    return Send(PkgCS::kCmdRateRewardReq, &req, sizeof req, &GameNetHandler::RateRewardSuccess,
                &GameNetHandler::HandleCommonFailure);
}

void GameNetHandler::RateRewardSuccess(unsigned char* data, unsigned, unsigned) {
    if (*reinterpret_cast<const PkgCS::CSRateRewardRes*>(data) != 0) {
        PostGuiEvent(GameEvent_RateRewardRefused);
        return;
    }
    PostGuiEvent(GameEvent_Rated);
    if (!mPlayer || mPlayer->GetRateSystem() == nullptr) return;
    Prompts* prompts = Prompts::Get();
    if (prompts == nullptr) return;
    const RateSystem& rate = *mPlayer->GetRateSystem();
    // The text comes from the tables: it is filled only with the two reward numbers.
    std::string reward = SafeFormat(GameNetHandlerUtil::Text(kTextRewardFirst),
                                    {FormatArg::Integer(rate.mRewardB), FormatArg::Integer(rate.mRewardA)});
    reward.resize(GameNetHandlerUtil::Utf8Fit(reward, kRewardTextRoom));
    prompts->ShowMessage(0, {reward, GameNetHandlerUtil::Text(kTextRewardSecond)}, 0);
}

void GameNetHandler::RateRewardNtf(unsigned, unsigned char* data, unsigned) {
    if (!mPlayer || mPlayer->GetRateSystem() == nullptr) return;
    mPlayer->GetRateSystem()->RefreshRateReward(reinterpret_cast<const PkgCS::CSEvaluateNtf*>(data));
}

// ---- Recall ----

std::uint32_t GameNetHandler::ReqCallBackFriend(const std::string& friendOpenId, const std::string& message) {
    PkgCS::CSInviteLostPlayerReq req;
    req.construct();
    if (GameNetHandlerUtil::PutText(req.friendOpenId, friendOpenId) < friendOpenId.size())
        ubxDebug("GameNetHandler: a recalled friend's open id of %u bytes was cut", unsigned(friendOpenId.size()));
    if (GameNetHandlerUtil::PutText(req.message, message) < message.size())
        ubxDebug("GameNetHandler: a recall message of %u bytes was cut", unsigned(message.size()));
    req.flag = 0;
    return Send(PkgCS::kCmdInviteLostPlayerReq, &req, sizeof req, &GameNetHandler::ReqCallBackFriendSuccess,
                &GameNetHandler::ReqCallBackFriendFailure);
}

void GameNetHandler::ReqCallBackFriendSuccess(unsigned char* data, unsigned, unsigned) {
    if (mCallBackSystem == nullptr) return;
    const auto* reply = reinterpret_cast<const PkgCS::CSInviteLostPlayerRes*>(data);
    if (reply->result == 0) {
        mCallBackSystem->OnCallBackFriendSuccess(std::string(reply->friendOpenId));
    } else {
        mCallBackSystem->OnCallBackFriendFailure();
    }
}

void GameNetHandler::ReqCallBackFriendFailure(int, unsigned) {
    if (mCallBackSystem != nullptr) mCallBackSystem->OnCallBackFriendFailure();
}

void GameNetHandler::NotifyCallBackRewardConf(unsigned, unsigned char* data, unsigned) {
    if (mCallBackSystem != nullptr)
        mCallBackSystem->OnRewardConfRefresh(reinterpret_cast<PkgCS::CSInviteLostPlayerConfigNtf*>(data));
}

// ---- Shared by the feature units ----

void GameNetHandler::AddFeatureNotifications() {
    mNearby->AddNotifications();
    mPets->AddNotifications();
    AddNotification(PkgCS::kCmdEvaluateNtf, &GameNetHandler::RateRewardNtf);
    AddNotification(PkgCS::kCmdInviteLostPlayerConfigNtf, &GameNetHandler::NotifyCallBackRewardConf);
    AddNotification(PkgCS::kCmdCurActiveBoxNtf, &GameNetHandler::NotifyCurActiveBox);
    AddNotification(PkgCS::kCmdActiveBoxConfigNtf, &GameNetHandler::NotifyActiveBoxConfig);
    AddNotification(PkgCS::kCmdActiveQuestConfigNtf, &GameNetHandler::NotifyActiveQuestConfig);
    AddNotification(PkgCS::kCmdActiveBoxRewardConfigNtf, &GameNetHandler::NotifyActiveBoxRewardConfig);
    AddNotification(PkgCS::kCmdActivityFristShowNtf, &GameNetHandler::NotifyMarketingCenterShow);
    AddNotification(PkgCS::kCmdActivityHeadArrayNtf, &GameNetHandler::NotifyMarketingCenterHead);
    AddNotification(PkgCS::kCmdActivityBodyNtf, &GameNetHandler::NotifySubPanelData);
    AddNotification(PkgCS::kCmdActivityProgressNtf, &GameNetHandler::NotifySubPanelProgress);
    mShop->AddNotifications();
    AddNotification(PkgCS::kCmdActivityRedPointNtf, &GameNetHandler::NotifyExternIconRedPoint);
}

std::uint32_t GameNetHandler::SendWithFailSlot(unsigned command, void* record, int recordSize, ReplyHandler reply,
                                               FailHandler failSlot) {
    const std::uint32_t id = Send(command, record, recordSize, reply, &GameNetHandler::HandleCommonFailure);
    if (failSlot != nullptr) InsertFailMap(id, FailSlot(failSlot));
    return id;
}

}  // namespace VeyGame
