#pragma once

// The activity service of the request hub.

#include <cstdint>
#include <string>
#include <vector>

namespace PkgCS {
struct CSActiveBoxConfigNtf;
struct CSActiveBoxRewardConfigNtf;
struct CSActiveQuestConfigNtf;
struct CSActivityBodyNtf;
struct CSActivityGetOneProgressRewardRes;
struct CSActivityHeadArrayCheckRes;
struct CSActivityHeadArrayNtf;
struct CSActivityOneActivityRes;
struct CSActivityProgressNtf;
struct CSActivityRedPointNtf;
struct CSCurActiveBoxNtf;
struct CSEvaluateNtf;
struct CSInviteLostPlayerConfigNtf;
struct CSInviteLostPlayerRes;
struct CSNoticeRes;
struct CSReceiveActiveBoxRes;
struct CSSetAttrByKeywordRes;
struct NoticeTag;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;
struct ClientActivityHeadKey;

// Activity boxes (kCmdReceiveActiveBoxReq), the activity centre (its pages, rewards and head check), the
// notices (481, 480), the rating (705 with attribute 13, then 807) and the recall of a lapsed friend
// (810), with their notifications. None shows the loading overlay. Owned by the hub, main thread
// only; each request returns its id.
class ActivityService {
public:
    // The hub owns the service and outlives it.
    explicit ActivityService(GameNetHandler& hub) : mHub(hub) {}

    std::uint32_t ReqReceiveActiveBox(int boxId);
    // key is one of the activity centre's head keys; nothing (0) for null.
    std::uint32_t ReqMarketCenterActivityValid(const ClientActivityHeadKey* key, bool flag);
    std::uint32_t ReqMarketCenterGetReward(const ClientActivityHeadKey* key, std::uint16_t stepIndex);
    // The ids of every held head (at most 32); nothing (0) without a player.
    std::uint32_t ReqMarketCenterCheckAllHead();
    // Announcements (kind 1) or broadcast items (kind 0); the answer, or its failure, tells the
    // log-in flow by GameEvent_NoticesAnswered.
    std::uint32_t ReqNotice(int noticeKind);
    // The notices shown: the first 12 tags. The server never answers.
    std::uint32_t ReqNoticeHaveOpened(const std::vector<PkgCS::NoticeTag>& tags);
    // A reply for a record in state 1 claims the reward at once.
    std::uint32_t ReqRate();
    std::uint32_t ReqRateReward();
    // The recall system hears the outcome.
    std::uint32_t ReqCallBackFriend(const std::string& friendOpenId, const std::string& message);
    // Registers the activity, rating and recall notifications with the session.
    void AddNotifications();

    // The readers of the replies, the failures and the notifications.
    void ReceiveActiveBoxSuccess(const PkgCS::CSReceiveActiveBoxRes& reply, unsigned requestId);
    void ReceiveActiveBoxFailure(int error, unsigned requestId);
    void HandlerMarketCenterPageSuccess(const PkgCS::CSActivityOneActivityRes& reply, unsigned requestId);
    void HandlerMarketCenterGetRewardSuccess(const PkgCS::CSActivityGetOneProgressRewardRes& reply, unsigned requestId);
    void HandlerMarketCenterCheckAllHeadSuccess(const PkgCS::CSActivityHeadArrayCheckRes& reply, unsigned requestId);
    void NoticeSuccess(const PkgCS::CSNoticeRes& reply, unsigned requestId);
    void NoticeFailure(int error, unsigned requestId);
    void RateSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned requestId);
    void RateRewardSuccess(std::uint32_t result, unsigned requestId);
    void ReqCallBackFriendSuccess(const PkgCS::CSInviteLostPlayerRes& reply, unsigned requestId);
    void ReqCallBackFriendFailure(int error, unsigned requestId);
    void NotifyCurActiveBox(const PkgCS::CSCurActiveBoxNtf& ntf);
    void NotifyActiveBoxConfig(const PkgCS::CSActiveBoxConfigNtf& ntf);
    void NotifyActiveBoxRewardConfig(const PkgCS::CSActiveBoxRewardConfigNtf& ntf);
    void NotifyActiveQuestConfig(const PkgCS::CSActiveQuestConfigNtf& ntf);
    void NotifyMarketingCenterShow();
    void NotifyMarketingCenterHead(const PkgCS::CSActivityHeadArrayNtf& ntf);
    void NotifySubPanelData(const PkgCS::CSActivityBodyNtf& ntf);
    void NotifySubPanelProgress(const PkgCS::CSActivityProgressNtf& ntf);
    void NotifyExternIconRedPoint(const PkgCS::CSActivityRedPointNtf& ntf);
    void RateRewardNtf(const PkgCS::CSEvaluateNtf& ntf);
    // Needs only the cached recall system.
    void NotifyCallBackRewardConf(const PkgCS::CSInviteLostPlayerConfigNtf& ntf);

private:
    // The held heads are stale: the activity centre shows its default page.
    void InvalidActivityHeadProcess();
    // The refused or failed activity-box claim: the open box closes, then message text.
    void ShowActiveBoxMessage(int text);

    GameNetHandler& mHub;
};

// The request hub's activity service, for callers that need activities, notices, rating or recall
// only. The hub is made when there is none. Main thread only.
ActivityService& HubActivities();

}  // namespace VeyGame
