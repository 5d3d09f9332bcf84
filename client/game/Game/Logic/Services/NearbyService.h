#pragma once

// The nearby-players service of the request hub.

#include <cstdint>
#include <string>
#include <vector>

namespace PkgCS {
struct CSDelPlayerPositionRes;
struct CSFriendDeleteNtf;
struct CSLBSRankGetNtf;
struct CSLBSRankGetRes;
struct CSMailSendRes;
struct CSSetPlayerPositionRes;
struct CSStrangerInfoGetRes;
struct PositionInfo;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// Nearby players: the position upload (kCmdSetPlayerPositionReq, which fetches the list again), the nearby
// list (304), deleting the position (308), strangers' details (310, at most 30 ids; nothing for
// none) and a message to a nearby player as a mail (200). Replies change the signed-in player's
// nearby system and tell the pages. Owned by the hub, main thread only; each request returns its id.
class NearbyService {
public:
    // The hub owns the service and outlives it.
    explicit NearbyService(GameNetHandler& hub) : mHub(hub) {}

    std::uint32_t SetPlayerPosition(const PkgCS::PositionInfo& position, int value);
    std::uint32_t ReqLBSRank(int infoMask, int rankType);
    std::uint32_t ClearLBSPositon();
    std::uint32_t ReqStrangerInfo(const std::vector<std::string>& openIds);
    // The text goes out cut to 128 bytes on a character boundary.
    std::uint32_t SendMessageReq(const std::string& receiverOpenId, int value, const std::string& text);
    // Registers the nearby list's notifications with the session.
    void AddNotifications();

    // The readers of the replies, the failures and the notifications.
    void SetPlayerPositionSuccess(const PkgCS::CSSetPlayerPositionRes& reply, unsigned requestId);
    void SetPlayerPositionFailure(int error, unsigned requestId);
    void ReqLBSRankSuccess(const PkgCS::CSLBSRankGetRes& reply, unsigned requestId);
    void ReqLBSRankFailure(int error, unsigned requestId);
    void ClearLBSPositonSuccess(const PkgCS::CSDelPlayerPositionRes& reply, unsigned requestId);
    void ClearLBSPositonFailure(int error, unsigned requestId);
    void StrangerInfoSuccess(const PkgCS::CSStrangerInfoGetRes& reply, unsigned requestId);
    void StrangerInfoFailure(int error, unsigned requestId);
    void SendMessageSuccess(const PkgCS::CSMailSendRes& reply, unsigned requestId);
    void SendMessageFailure(int error, unsigned requestId);
    void NotifyLBSRank(const PkgCS::CSLBSRankGetNtf& ntf);
    void NotifyReloadNeighbor();
    void NotifyDeleteNeighbor(const PkgCS::CSFriendDeleteNtf& ntf);

private:
    GameNetHandler& mHub;
};

}  // namespace VeyGame
