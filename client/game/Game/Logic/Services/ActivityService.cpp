// The activity-box, activity-centre, notice, rating and recall requests and their notifications.
#include "ActivityService.h"

#include <algorithm>

#include "ActivityData.h"
#include "ActivitySystem.h"
#include "CallBackSystem.h"
#include "CommonEvent.h"
#include "EnvelopeRecords.h"
#include "GameEvent.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerUtil.h"
#include "MarketingCenter.h"
#include "NoticeSystem.h"
#include "PageHooks.h"
#include "Player.h"
#include "Prompts.h"
#include "RateSystem.h"
#include "SafeFormat.h"
#include "TextId.h"
#include "TypedReply.h"
#include "ubxDebug.h"

namespace VeyGame {

namespace {

constexpr std::uint32_t kAttrRating = 13;
constexpr std::uint32_t kRatingRated = 1;
constexpr std::uint32_t kRatingRewarded = 3;
// The one refusal code with a text of its own; other non-zero results of a box claim share the
// general refusal text.
constexpr std::int32_t kBoxRefusedToday = -105;
constexpr std::size_t kMaxNoticeTags = 12;
constexpr std::size_t kMaxHeadKeys = 32;
// The reward text is at most 255 bytes once filled.
constexpr std::size_t kRewardTextRoom = 256;

// A head key of the activity centre as the record carries it.
PkgCS::ActivityOnlyStruct RecordKey(const ClientActivityHeadKey& key) {
    // The one place that maps a client key to the record's fields. The validity and the reward
    // request both use it, so a change here alters both; the check of all heads sends just the
    // activity id.
    PkgCS::ActivityOnlyStruct out;
    out.construct();
    out.id1 = key.word;
    out.id2 = key.order;
    out.id3 = key.value1;
    out.id4 = key.value2;
    out.id64 = key.activityId;
    return out;
}

// Failure slot of the three activity-centre requests: a request that fails leaves the centre's
// data and page as they are.
void IgnoreActivityFailure(int, unsigned) {}

}  // namespace

// ---- Activity boxes ----

std::uint32_t ActivityService::ReqReceiveActiveBox(int boxId) {
    PkgCS::CSReceiveActiveBoxReq req;
    req.construct();
    req.boxId = static_cast<std::uint32_t>(boxId);
    // Both slots capture this, so the service has to outlive the pending request. The same holds
    // for the other requests here that pass slots.
    return mHub.SendTyped<PkgCS::CSReceiveActiveBoxRes>(
        PkgCS::kCmdReceiveActiveBoxReq, &req, sizeof req,
        [this](const PkgCS::CSReceiveActiveBoxRes& reply, unsigned id) { ReceiveActiveBoxSuccess(reply, id); },
        [this](int error, unsigned id) { ReceiveActiveBoxFailure(error, id); });
}

void ActivityService::ReceiveActiveBoxSuccess(const PkgCS::CSReceiveActiveBoxRes& reply, unsigned) {
    // Success shows no box here: it posts an event with the reply's value for the interface to act
    // on. The box list is not touched; that is left to NotifyCurActiveBox.
    if (reply.result == 0) {
        CommonEvent event(Talum::kEventTypeEntity, GameEvent_BoxReceived, nullptr, false);
        event.Add(static_cast<int>(reply.value));
        mHub.PostGuiEvent(event);
        return;
    }
    ShowActiveBoxMessage(reply.result == kBoxRefusedToday ? kTextBoxRefusedToday : kTextBoxRefused);
}

void ActivityService::ReceiveActiveBoxFailure(int, unsigned) { ShowActiveBoxMessage(kTextSomethingWentWrong); }

void ActivityService::ShowActiveBoxMessage(int text) {
    if (Prompts* prompts = Prompts::Get()) {
        // The claim's own message replaces whatever box is open.
        if (prompts->IsBoxOpen()) {
            prompts->Exit();
        } else {
            prompts->ClearSpecialMsg();
        }
    }
    mHub.ShowKindZeroMessage(GameNetHandlerUtil::Text(text), 0, nullptr, nullptr);
}

namespace {
// This helper and the two after it look the player up afresh on each call and give null when there
// is no player or the player lacks the system. Replies and notifications can come in that state,
// so callers test the result and do not keep it.
ActivitySystem* Activities(GameNetHandler& hub) {
    Player* player = hub.GetPlayer();
    return player != nullptr ? player->GetActivitySystem() : nullptr;
}
MarketingCenter* Center(GameNetHandler& hub) {
    Player* player = hub.GetPlayer();
    return player != nullptr ? player->GetMarketingCenter() : nullptr;
}
RateSystem* Rating(GameNetHandler& hub) {
    Player* player = hub.GetPlayer();
    return player != nullptr ? player->GetRateSystem() : nullptr;
}
}  // namespace

void ActivityService::NotifyCurActiveBox(const PkgCS::CSCurActiveBoxNtf& ntf) {
    ActivitySystem* activities = Activities(mHub);
    if (activities == nullptr) return;
    // The data is refreshed before the event goes out, so that a page answering the event reads
    // the new boxes. The three configuration handlers below store their data without posting an
    // event.
    activities->RefreshCurActive(&ntf);
    mHub.PostGuiEvent(GameEvent_GiftBoxesChanged);
}

void ActivityService::NotifyActiveBoxConfig(const PkgCS::CSActiveBoxConfigNtf& ntf) {
    if (ActivitySystem* activities = Activities(mHub)) activities->RefreshActiveBoxConfig(&ntf);
}

void ActivityService::NotifyActiveBoxRewardConfig(const PkgCS::CSActiveBoxRewardConfigNtf& ntf) {
    if (ActivitySystem* activities = Activities(mHub)) activities->RefreshActiveBoxReward(&ntf);
}

void ActivityService::NotifyActiveQuestConfig(const PkgCS::CSActiveQuestConfigNtf& ntf) {
    if (ActivitySystem* activities = Activities(mHub)) activities->RefreshActiveQuestInfo(&ntf);
}

// ---- Activity centre ----

std::uint32_t ActivityService::ReqMarketCenterActivityValid(const ClientActivityHeadKey* key, bool flag) {
    // Without a key nothing is sent, and 0 is returned in place of a request id.
    if (key == nullptr) return 0;
    PkgCS::CSActivityOneActivityReq req;
    req.construct();
    req.key = RecordKey(*key);
    req.flag = flag ? 1 : 0;
    return mHub.SendTyped<PkgCS::CSActivityOneActivityRes>(
        PkgCS::kCmdActivityOneActivityReq, &req, sizeof req,
        [this](const PkgCS::CSActivityOneActivityRes& reply, unsigned id) {
            HandlerMarketCenterPageSuccess(reply, id);
        },
        IgnoreActivityFailure);
}

void ActivityService::HandlerMarketCenterPageSuccess(const PkgCS::CSActivityOneActivityRes& reply, unsigned) {
    // Result 1 is the one answer that acts, sending the centre back to its default page; other
    // results leave the open page alone.
    if (reply.result == 1) InvalidActivityHeadProcess();
}

std::uint32_t ActivityService::ReqMarketCenterGetReward(const ClientActivityHeadKey* key, std::uint16_t stepIndex) {
    if (key == nullptr) return 0;
    PkgCS::CSActivityGetOneProgressRewardReq req;
    req.construct();
    req.key = RecordKey(*key);
    req.stepIndex = stepIndex;
    return mHub.SendTyped<PkgCS::CSActivityGetOneProgressRewardRes>(
        PkgCS::kCmdActivityGetOneProgressRewardReq, &req, sizeof req,
        [this](const PkgCS::CSActivityGetOneProgressRewardRes& reply, unsigned id) {
            HandlerMarketCenterGetRewardSuccess(reply, id);
        },
        IgnoreActivityFailure);
}

void ActivityService::HandlerMarketCenterGetRewardSuccess(const PkgCS::CSActivityGetOneProgressRewardRes& reply,
                                                          unsigned) {
    MarketingCenter* center = Center(mHub);
    if (center == nullptr) return;
    // Results 1 and 2 grant nothing but bring the step's progress, which replaces the client's.
    // Result 0 passes the whole reply on, as the centre needs more than the progress to book the
    // reward. Other results change nothing.
    if (reply.result == 1 || reply.result == 2) {
        center->UpdateActivityProgress(reply.progress);
    } else if (reply.result == 0) {
        center->ReceiveReward(reply);
    }
}

std::uint32_t ActivityService::ReqMarketCenterCheckAllHead() {
    MarketingCenter* center = Center(mHub);
    if (center == nullptr) return 0;
    PkgCS::CSActivityHeadArrayCheckReq req;
    req.construct();
    const MarketingCenter::Activities& heads = center->GetActivities();
    for (const auto& head : heads) {
        // The record's own counter serves as the index, so construct() must leave it at 0 and
        // kMaxHeadKeys must not exceed the size of keys. With 40 heads the first 32 in container
        // order are sent and the cut is logged; with exactly 32 nothing is logged.
        if (req.keyCount >= kMaxHeadKeys) {
            ubxDebug("GameNetHandler: head check carries %u of %u heads", unsigned(kMaxHeadKeys),
                     unsigned(heads.size()));
            break;
        }
        req.keys[req.keyCount++] = head.first.activityId;
    }
    return mHub.SendTyped<PkgCS::CSActivityHeadArrayCheckRes>(
        PkgCS::kCmdActivityHeadArrayCheckReq, &req, sizeof req,
        [this](const PkgCS::CSActivityHeadArrayCheckRes& reply, unsigned id) {
            HandlerMarketCenterCheckAllHeadSuccess(reply, id);
        },
        IgnoreActivityFailure);
}

void ActivityService::HandlerMarketCenterCheckAllHeadSuccess(const PkgCS::CSActivityHeadArrayCheckRes& reply,
                                                             unsigned) {
    if (reply.result == 1) InvalidActivityHeadProcess();
}

// Shared end of the single-activity check and the check of all heads. The stored heads are not
// removed here; only the page changes.
void ActivityService::InvalidActivityHeadProcess() {
    if (MarketingCenter* center = Center(mHub)) center->DisplayDefaultPage();
}

void ActivityService::NotifyMarketingCenterShow() {
    // The notice itself asks for the centre at start, whatever its value.
    if (MarketingCenter* center = Center(mHub)) center->mWord = 1;
}

void ActivityService::NotifyMarketingCenterHead(const PkgCS::CSActivityHeadArrayNtf& ntf) {
    if (MarketingCenter* center = Center(mHub)) center->SetActivityHead(ntf);
}

void ActivityService::NotifySubPanelData(const PkgCS::CSActivityBodyNtf& ntf) {
    if (MarketingCenter* center = Center(mHub)) center->SetActivityContent(ntf);
}

void ActivityService::NotifySubPanelProgress(const PkgCS::CSActivityProgressNtf& ntf) {
    if (MarketingCenter* center = Center(mHub)) center->UpdateActivityProgress(ntf);
}

void ActivityService::NotifyExternIconRedPoint(const PkgCS::CSActivityRedPointNtf& ntf) {
    Player* player = mHub.GetPlayer();
    if (player == nullptr) return;
    // The flag is kept on the player, where a page made later can still read it, and is set before
    // the event so that listeners see the new value. Any non-zero value turns the mark on.
    player->mActivityCenterRedPoint = ntf.value != 0;
    mHub.PostGuiEvent(GameEvent_RedPoint);
}

// ---- Notices ----

std::uint32_t ActivityService::ReqNotice(int noticeKind) {
    PkgCS::CSNoticeReq req;
    req.construct();
    req.noticeKind = static_cast<std::uint32_t>(noticeKind);
    req.flag = 1;
    return mHub.SendTypedCommon<PkgCS::CSNoticeRes>(
        PkgCS::kCmdNoticeReq, &req, sizeof req,
        [this](const PkgCS::CSNoticeRes& reply, unsigned id) { NoticeSuccess(reply, id); },
        [this](int error, unsigned id) { NoticeFailure(error, id); });
}

void ActivityService::NoticeSuccess(const PkgCS::CSNoticeRes& reply, unsigned requestId) {
    // Done first and without a condition, so the request leaves the fail map even when no player
    // is there to take the notices.
    mHub.DeleteFromFailMap(requestId);
    Player* player = mHub.GetPlayer();
    if (player != nullptr && player->GetNoticeSystem() != nullptr) {
        // The notices are stored before the strip starts, so that it has them to show. The event
        // after this block is posted even without a player, because it reports that the request
        // was answered, not that notices came.
        player->GetNoticeSystem()->AddNotice(&reply);
        if (PageHooks* pages = PageHooks::Get()) pages->StartNewsStrip();
    }
    mHub.PostGuiEvent(GameEvent_NoticesAnswered);
}

void ActivityService::NoticeFailure(int, unsigned) {
    // Posts the same event as a success, so whoever waits for the notices goes on, and then a
    // second one that marks the failure.
    mHub.PostGuiEvent(GameEvent_NoticesAnswered);
    mHub.PostGuiEvent(GameEvent_LoginDataFailed);
}

std::uint32_t ActivityService::ReqNoticeHaveOpened(const std::vector<PkgCS::NoticeTag>& tags) {
    PkgCS::CSNoticePlayNtf req;
    req.construct();
    // Tags beyond the twelfth are dropped without a log line: of 15 tags the first 12 are
    // reported. An empty list still sends a report, with a count of 0.
    const std::size_t count = std::min(tags.size(), kMaxNoticeTags);
    for (std::size_t i = 0; i < count; ++i) req.tags[i] = tags[i];
    req.tagCount = static_cast<std::int32_t>(count);
    // The server never answers this report: with no slots its record simply expires, where a
    // failure slot would have shown the network box for every strip the player watched.
    return mHub.SendReport(PkgCS::kCmdNoticePlayNtf, &req, sizeof req);
}

// ---- Rating ----

std::uint32_t ActivityService::ReqRate() {
    PkgCS::CSSetAttrByKeywordReq req;
    req.construct();
    req.subKey = 0;
    req.attr.keyword = kAttrRating;
    // The whole rating record is sent as it stands now, so callers change the state and the
    // postpone time first. Without a rating system the value stays as construct() left it, and the
    // request still goes out.
    if (RateSystem* rate = Rating(mHub)) req.attr.value.evaluatemark = rate->GetEvaluateMark();
    return mHub.SendTypedCommon<PkgCS::CSSetAttrByKeywordRes>(
        PkgCS::kCmdSetAttrByKeywordReq, &req, sizeof req,
        [this](const PkgCS::CSSetAttrByKeywordRes& reply, unsigned id) { RateSuccess(reply, id); });
}

void ActivityService::RateSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned) {
    if (reply.result != 0) return;
    RateSystem* rate = Rating(mHub);
    if (rate == nullptr) return;
    // The reply brings only a result, so the state is read from the player's own record at this
    // moment. State 1 goes on to claim the reward, state 3 posts the event at once, and 0 or 2
    // need nothing more.
    const std::uint32_t state = rate->GetEvaluateMark().value1;
    if (state == kRatingRewarded) {
        mHub.PostGuiEvent(GameEvent_Rated);
    } else if (state == kRatingRated) {
        ReqRateReward();
    }
}

std::uint32_t ActivityService::ReqRateReward() {
    // The request body is a single word, not a record with construct(), and the reply is a bare
    // number too. That is why the reply type is given by its command here instead of by a record.
    PkgCS::CSRateRewardReq req = 0;
    return mHub.SendTypedCommon<PkgCS::kCmdRateRewardRes>(
        PkgCS::kCmdRateRewardReq, &req, sizeof req,
        [this](const std::uint32_t& result, unsigned id) { RateRewardSuccess(result, id); });
}

void ActivityService::RateRewardSuccess(std::uint32_t result, unsigned) {
    if (result != 0) {
        mHub.PostGuiEvent(GameEvent_RateRewardRefused);
        return;
    }
    // Posted before the tests below, so pages learn of the rating even when no rating system or no
    // prompts exist to show the reward box.
    mHub.PostGuiEvent(GameEvent_Rated);
    const RateSystem* rate = Rating(mHub);
    if (rate == nullptr) return;
    Prompts* prompts = Prompts::Get();
    if (prompts == nullptr) return;
    // The text comes from the tables: it is filled only with the two reward numbers.
    std::string reward = SafeFormat(GameNetHandlerUtil::Text(kTextRewardFirst),
                                    {FormatArg::Integer(rate->mRewardB), FormatArg::Integer(rate->mRewardA)});
    // Cut after filling, since the numbers can lengthen the text. The room of 256 counts the
    // closing NUL, which leaves at most 255 bytes of text.
    reward.resize(GameNetHandlerUtil::Utf8Fit(reward, kRewardTextRoom));
    prompts->ShowMessage(kMessageTypePopUpQu, {reward, GameNetHandlerUtil::Text(kTextRewardSecond)}, kMessageButtonOk);
}

void ActivityService::RateRewardNtf(const PkgCS::CSEvaluateNtf& ntf) {
    // Besides the numbers for the texts, this brings the two waits and sets the offer flag that
    // StartRate depends on.
    if (RateSystem* rate = Rating(mHub)) rate->RefreshRateReward(&ntf);
}

// ---- Recall ----

std::uint32_t ActivityService::ReqCallBackFriend(const std::string& friendOpenId, const std::string& message) {
    PkgCS::CSInviteLostPlayerReq req;
    req.construct();
    // PutText returns how many bytes it stored, so a smaller number than the text's size means a
    // cut. The cut is only logged; the request goes out with the shortened text. The message below
    // is treated the same way.
    if (GameNetHandlerUtil::PutText(req.friendOpenId, friendOpenId) < friendOpenId.size())
        ubxDebug("GameNetHandler: a recalled friend's open id of %u bytes was cut", unsigned(friendOpenId.size()));
    if (GameNetHandlerUtil::PutText(req.message, message) < message.size())
        ubxDebug("GameNetHandler: a recall message of %u bytes was cut", unsigned(message.size()));
    req.flag = 0;
    return mHub.SendTyped<PkgCS::CSInviteLostPlayerRes>(
        PkgCS::kCmdInviteLostPlayerReq, &req, sizeof req,
        [this](const PkgCS::CSInviteLostPlayerRes& reply, unsigned id) { ReqCallBackFriendSuccess(reply, id); },
        [this](int error, unsigned id) { ReqCallBackFriendFailure(error, id); });
}

void ActivityService::ReqCallBackFriendSuccess(const PkgCS::CSInviteLostPlayerRes& reply, unsigned) {
    CallBackSystem* recall = mHub.RecallSystem();
    // The recall system may be absent when the answer arrives, and the answer is then dropped. A
    // refusal and a failed request end in the same callback, so the recall system cannot tell them
    // apart.
    if (recall == nullptr) return;
    if (reply.result == 0) {
        // The record's text is bounded by its array, whatever the server left in it.
        recall->OnCallBackFriendSuccess(std::string(reply.friendOpenId));
    } else {
        recall->OnCallBackFriendFailure();
    }
}

void ActivityService::ReqCallBackFriendFailure(int, unsigned) {
    if (CallBackSystem* recall = mHub.RecallSystem()) recall->OnCallBackFriendFailure();
}

void ActivityService::NotifyCallBackRewardConf(const PkgCS::CSInviteLostPlayerConfigNtf& ntf) {
    // The recall system keeps what it needs of the configuration and does not change it.
    if (CallBackSystem* recall = mHub.RecallSystem())
        recall->OnRewardConfRefresh(const_cast<PkgCS::CSInviteLostPlayerConfigNtf*>(&ntf));
}

// Ties each notification to its handler; a new handler gets no data until it has a line here. The
// callbacks capture this, so the service must live as long as the hub can call them.
void ActivityService::AddNotifications() {
    mHub.AddTypedNotification<PkgCS::CSEvaluateNtf>([this](const PkgCS::CSEvaluateNtf& ntf) { RateRewardNtf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSInviteLostPlayerConfigNtf>(
        [this](const PkgCS::CSInviteLostPlayerConfigNtf& ntf) { NotifyCallBackRewardConf(ntf); });
    mHub.AddTypedNotification<PkgCS::CSCurActiveBoxNtf>(
        [this](const PkgCS::CSCurActiveBoxNtf& ntf) { NotifyCurActiveBox(ntf); });
    mHub.AddTypedNotification<PkgCS::CSActiveBoxConfigNtf>(
        [this](const PkgCS::CSActiveBoxConfigNtf& ntf) { NotifyActiveBoxConfig(ntf); });
    mHub.AddTypedNotification<PkgCS::CSActiveQuestConfigNtf>(
        [this](const PkgCS::CSActiveQuestConfigNtf& ntf) { NotifyActiveQuestConfig(ntf); });
    mHub.AddTypedNotification<PkgCS::CSActiveBoxRewardConfigNtf>(
        [this](const PkgCS::CSActiveBoxRewardConfigNtf& ntf) { NotifyActiveBoxRewardConfig(ntf); });
    // This notification is registered by command number, without a record type, because its
    // handler takes no data.
    mHub.AddBareNotification(PkgCS::kCmdActivityFristShowNtf, [this] { NotifyMarketingCenterShow(); });
    mHub.AddTypedNotification<PkgCS::CSActivityHeadArrayNtf>(
        [this](const PkgCS::CSActivityHeadArrayNtf& ntf) { NotifyMarketingCenterHead(ntf); });
    mHub.AddTypedNotification<PkgCS::CSActivityBodyNtf>(
        [this](const PkgCS::CSActivityBodyNtf& ntf) { NotifySubPanelData(ntf); });
    mHub.AddTypedNotification<PkgCS::CSActivityProgressNtf>(
        [this](const PkgCS::CSActivityProgressNtf& ntf) { NotifySubPanelProgress(ntf); });
    mHub.AddTypedNotification<PkgCS::CSActivityRedPointNtf>(
        [this](const PkgCS::CSActivityRedPointNtf& ntf) { NotifyExternIconRedPoint(ntf); });
}

}  // namespace VeyGame
