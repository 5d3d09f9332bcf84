// The hub's friends calls, kept for their callers: the friends service does the work.
#include "GameNetHandlerFriend.h"

#include "Entity/EntityManager.h"
#include "Event/Event.h"

namespace VeyGame {

std::uint32_t GameNetHandler::ReqAllFriendRank(int stage) { return mFriends->ReqAllFriendRank(stage); }

std::uint32_t GameNetHandler::ReqSmallMapFriends(int a, int b) { return mFriends->ReqSmallMapFriends(a, b); }

std::uint32_t GameNetHandler::ReqFriendInfo(const std::vector<std::string>& openIds) {
    return mFriends->ReqFriendInfo(openIds);
}

std::uint32_t GameNetHandler::ReqSendHeart(const std::string& openId, const std::string& nickName) {
    return mFriends->ReqSendHeart(openId, nickName);
}

std::uint32_t GameNetHandler::ReqControlHeartOp(bool on) { return mFriends->ReqControlHeartOp(on); }

std::uint32_t GameNetHandler::ReqShareFriendExceedMsg(const std::string& openId, const std::string& text1,
                                                      const std::string& text2, int flag) {
    return mFriends->ReqShareFriendExceedMsg(openId, text1, text2, flag);
}

std::uint32_t GameNetHandler::ReqShareToLumeoMsg(int type, const std::string& text) {
    return mFriends->ReqShareToLumeoMsg(type, text);
}

std::uint32_t GameNetHandler::ReqGetLumeoShareStatus() { return mFriends->ReqGetLumeoShareStatus(); }

std::uint32_t GameNetHandler::ReportShareEvent(int type, bool success) {
    return mFriends->ReportShareEvent(type, success);
}

std::uint32_t GameNetHandler::ReqInviteFriend() { return mFriends->ReqInviteFriend(); }

std::uint32_t GameNetHandler::ReqInviteLimitStatus() { return mFriends->ReqInviteLimitStatus(); }

void GameNetHandler::ClearShareQueue() { mFriends->ClearShareQueue(); }

// Two helpers of the whole hub that the friends' requests were the first to use.
void GameNetHandler::IgnoreFailure(int, unsigned) {}

void GameNetHandler::PostFrameworkEntityEvent(std::int32_t id) {
    Talum::Event event(Talum::kEventTypeEntity, id, nullptr);
    if (Talum::EntityManager::self != nullptr) Talum::EntityManager::self->OnEvent(&event);
}

}  // namespace VeyGame
