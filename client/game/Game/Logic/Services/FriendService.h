#pragma once

// The friends service of the request hub.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace PkgCS {
struct CSFriendInviteLimitRes;
struct CSGetAttrByKeywordRes;
struct CSGetFriendInfoRes;
struct CSSetAttrByKeywordRes;
struct CSShareFriendExceedRes;
struct CSShareShowoffToLumeoRes;
struct CSShareTicketSendRes;
struct CSStageGetAllFriendsRankRes;
struct CSStageGetSmallMapUnlockedFriendsRes;
struct CSTicketSendRes;
// What a share after a heart does: 0 none; 1 to 3 by platform and button.
using SHAREACTION = std::uint32_t;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// Friends: the friends' ranks of a stage (kCmdStageGetAllFriendsRankReq, merged into the rank lists as the rank
// notifications are) and of a map area (1212), friend details (325, at most 30), hearts (171) and
// the share offered after one (714), the heart switch (705, status word 0), shares and show-offs
// (716, 708, 719, 703 with keyword 11) and the invitation limits (720, 703 with keyword 14). Owned
// by the hub, main thread only; each request returns its id.
class FriendService {
public:
    // The hub owns the service and outlives it.
    explicit FriendService(GameNetHandler& hub) : mHub(hub) {}

    std::uint32_t ReqAllFriendRank(int stage);
    // The rows follow as notification 1213.
    std::uint32_t ReqSmallMapFriends(int a, int b);
    // Nothing (0) for an empty list.
    std::uint32_t ReqFriendInfo(const std::vector<std::string>& openIds);
    // Only while logged in (0 otherwise); the friend's open id is kept until the reply or failure.
    std::uint32_t ReqSendHeart(const std::string& openId, const std::string& nickName);
    // Button of the share offer after a heart: shares with the oldest queued friend.
    void ShareFacade(int button, void* userData);
    // Only while logged in (0 otherwise).
    std::uint32_t ShareSendTicket(const std::string& openId, PkgCS::SHAREACTION action);
    // Accepts hearts or not; only while logged in (0 otherwise).
    std::uint32_t ReqControlHeartOp(bool on);
    std::uint32_t ReqShareFriendExceedMsg(const std::string& openId, const std::string& text1, const std::string& text2,
                                          int flag);
    // The caller's share type picks the share code (0 for a type without one).
    std::uint32_t ReqShareToLumeoMsg(int type, const std::string& text);
    std::uint32_t ReqGetLumeoShareStatus();
    // Waits for no answer.
    std::uint32_t ReportShareEvent(int type, bool success);
    std::uint32_t ReqInviteFriend();
    std::uint32_t ReqInviteLimitStatus();

    // Friends to whom a share may still be offered after a heart, oldest first.
    const std::vector<std::string>& GetShareQueue() const { return mShareQueue; }
    // No share is pending any more (log-out, a new day).
    void ClearShareQueue() { mShareQueue.clear(); }

    // The readers of the replies and the failures.
    void ReqAllFriendRankSuccess(const PkgCS::CSStageGetAllFriendsRankRes& reply, unsigned requestId);
    void ReqAllFriendRankFail(int error, unsigned requestId);
    void ReqSmallMapFriendsSuccess(const PkgCS::CSStageGetSmallMapUnlockedFriendsRes& reply, unsigned requestId);
    void ReqSmallMapFriendsFail(int error, unsigned requestId);
    void ReqFriendInfoSuccess(const PkgCS::CSGetFriendInfoRes& reply, unsigned requestId);
    // A refused heart ends as a failed one does.
    void SendHeartSuccess(const PkgCS::CSTicketSendRes& reply, unsigned requestId);
    void SendHeartFailure(int error, unsigned requestId);
    void ShareSendTicketSuccess(const PkgCS::CSShareTicketSendRes& reply, unsigned requestId);
    void HandleControlHeartSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned requestId);
    void ShareFriendExceedSuccess(const PkgCS::CSShareFriendExceedRes& reply, unsigned requestId);
    void ShareFriendExceedFailure(int error, unsigned requestId);
    void ShareLumeoSuccess(const PkgCS::CSShareShowoffToLumeoRes& reply, unsigned requestId);
    void ShareLumeoFailure(int error, unsigned requestId);
    void GetLumeoShareStatusSuccess(const PkgCS::CSGetAttrByKeywordRes& reply, unsigned requestId);
    void ReqInviteFriendSuccess(const PkgCS::CSFriendInviteLimitRes& reply, unsigned requestId);
    void ReqInviteFriendFailure(int error, unsigned requestId);
    void ReqInviteLimitStatusSuccess(const PkgCS::CSGetAttrByKeywordRes& reply, unsigned requestId);

private:
    GameNetHandler& mHub;
    // The friend's open id of each pending heart, by request id.
    std::map<std::uint32_t, std::string> mHeartReceivers;
    std::vector<std::string> mShareQueue;
};

}  // namespace VeyGame
