// The hub's asynchronous PvP challenge calls, kept for their callers: the challenge service does
// the work.
#include "GameNetHandlerChallenge.h"

namespace VeyGame {

// Challenge calls go one by one to the challenge service, and the hub remembers nothing between
// them. Steps that belong together, such as the Pre calls and their follow-ups, are therefore
// joined only by the arguments the caller passes each time.
std::uint32_t GameNetHandler::ReqPVPRank(unsigned infoMask, unsigned pageIndex) {
    return mChallenges->ReqPVPRank(infoMask, pageIndex);
}

std::uint32_t GameNetHandler::ReqSendChallengeRank(PkgCS::PVPINFO_GET_MACRO kind) {
    return mChallenges->ReqSendChallengeRank(kind);
}

std::uint32_t GameNetHandler::ReqRecChallengeRank(PkgCS::PVPINFO_GET_MACRO kind) {
    return mChallenges->ReqRecChallengeRank(kind);
}

std::uint32_t GameNetHandler::PreStartChallenge(const std::string& rivalOpenId, int stake) {
    return mChallenges->PreStartChallenge(rivalOpenId, stake);
}

// Nothing is carried over from PreStartChallenge, so rival and stake must be given again; a stake
// of 5 there and 10 here would go on as 10.
std::uint32_t GameNetHandler::StartChallenge(const std::string& rivalOpenId, int stake) {
    return mChallenges->StartChallenge(rivalOpenId, stake);
}

std::uint32_t GameNetHandler::PreAcceptChallenge(const std::string& challengerOpenId) {
    return mChallenges->PreAcceptChallenge(challengerOpenId);
}

std::uint32_t GameNetHandler::AcceptChallenge(const std::string& challengerOpenId) {
    return mChallenges->AcceptChallenge(challengerOpenId);
}

std::uint32_t GameNetHandler::PokeChallenge(const std::string& openId) { return mChallenges->PokeChallenge(openId); }

std::uint32_t GameNetHandler::ReqChallengeReward(const std::string& rivalOpenId) {
    return mChallenges->ReqChallengeReward(rivalOpenId);
}

std::uint32_t GameNetHandler::ReqControlPvpOp(bool on) { return mChallenges->ReqControlPvpOp(on); }

// Returns a signed number, unlike the calls above; stored as unsigned, a -1 would read as
// 4294967295.
std::int32_t GameNetHandler::ReqSendAttackInfo() { return mChallenges->ReqSendAttackInfo(); }

}  // namespace VeyGame
