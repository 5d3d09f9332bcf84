// The hub's nearby-player calls, kept for their callers: the nearby service does the work.
#include "GameNetHandlerNearby.h"

namespace VeyGame {

std::uint32_t GameNetHandler::SetPlayerPosition(const PkgCS::PositionInfo& position, int value) {
    return mNearby->SetPlayerPosition(position, value);
}

std::uint32_t GameNetHandler::ReqLBSRank(int infoMask, int rankType) { return mNearby->ReqLBSRank(infoMask, rankType); }

std::uint32_t GameNetHandler::ClearLBSPositon() { return mNearby->ClearLBSPositon(); }

std::uint32_t GameNetHandler::ReqStrangerInfo(const std::vector<std::string>& openIds) {
    return mNearby->ReqStrangerInfo(openIds);
}

std::uint32_t GameNetHandler::SendMessageReq(std::string receiverOpenId, int value, const std::string& text) {
    return mNearby->SendMessageReq(receiverOpenId, value, text);
}

}  // namespace VeyGame
