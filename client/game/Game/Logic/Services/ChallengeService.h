#pragma once

// The asynchronous-challenge service of the request hub.

#include <cstdint>
#include <string>

#include "PvpMatchStatus.h"

namespace PkgCS {
struct CSPvpChallengeAcceptRes;
struct CSPvpChallengeConfigNtf;
struct CSPvpChallengeGetRewardRes;
struct CSPvpChallengeNewRes;
struct CSPvpChallengePreAcceptRes;
struct CSPvpChallengePreNewRes;
struct CSPvpChallengeRecvGetNtf;
struct CSPvpChallengeRecvGetRes;
struct CSPvpChallengeSendGetNtf;
struct CSPvpChallengeSendGetRes;
struct CSPvpChallengeSysRecomNotify;
struct CSPvpMatchBattleInfoNtf;
struct CSPvpMatchBattleInfoReportRes;
struct CSPvpRedMoneyNotify;
struct CSRankGetRes;
struct CSSetAttrByKeywordRes;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// Asynchronous PvP challenges: the PvP rank page, the sent and received lists, the two-step start
// and acceptance, the poke, the reward, the PvP switch (kCmdSetAttrByKeywordReq, status word 4: 1 when the
// player takes no challenges), the live round's attack report, and the challenge notifications.
// Owned by the hub, main thread only; each request returns its id.
class ChallengeService {
public:
    // The hub owns the service and outlives it.
    explicit ChallengeService(GameNetHandler& hub) : mHub(hub) {}

    std::uint32_t ReqPVPRank(unsigned infoMask, unsigned pageIndex);
    std::uint32_t ReqSendChallengeRank(PkgCS::PVPINFO_GET_MACRO kind);
    std::uint32_t ReqRecChallengeRank(PkgCS::PVPINFO_GET_MACRO kind);
    std::uint32_t PreStartChallenge(const std::string& rivalOpenId, int stake);
    // Sends the round's final score, 15 for a round without points.
    std::uint32_t StartChallenge(const std::string& rivalOpenId, int stake);
    std::uint32_t PreAcceptChallenge(const std::string& challengerOpenId);
    std::uint32_t AcceptChallenge(const std::string& challengerOpenId);
    // A reminder to a friend; nothing is done with its answer.
    std::uint32_t PokeChallenge(const std::string& openId);
    std::uint32_t ReqChallengeReward(const std::string& rivalOpenId);
    std::uint32_t ReqControlPvpOp(bool on);
    // The player's attack counts by type (at most 32 types) as the next report of the live round
    // (kCmdPvpMatchBattleInfoReportReq); -1, sending nothing, when no attack was counted.
    std::int32_t ReqSendAttackInfo();
    // Registers the challenge notifications with the session.
    void AddNotifications();

    // The readers of the replies, the failures and the notifications.
    void PVPRankSuccess(const PkgCS::CSRankGetRes& reply, unsigned requestId);
    void PVPRankFailure(int error, unsigned requestId);
    void SenderChallengeRankSuccess(const PkgCS::CSPvpChallengeSendGetRes& reply, unsigned requestId);
    void SenderChallengeRankFailure(int error, unsigned requestId);
    void RecChallengeRankSuccess(const PkgCS::CSPvpChallengeRecvGetRes& reply, unsigned requestId);
    void RecChallengeRankFailure(int error, unsigned requestId);
    void PreStartChallengeSuccess(const PkgCS::CSPvpChallengePreNewRes& reply, unsigned requestId);
    void PreStartChallengeFailure(int error, unsigned requestId);
    void StartChallengeSuccess(const PkgCS::CSPvpChallengeNewRes& reply, unsigned requestId);
    void StartChallengeFailure(int error, unsigned requestId);
    void PreAcceptChallengeSuccess(const PkgCS::CSPvpChallengePreAcceptRes& reply, unsigned requestId);
    void PreAcceptChallengeFailure(int error, unsigned requestId);
    void AcceptChallengeSuccess(const PkgCS::CSPvpChallengeAcceptRes& reply, unsigned requestId);
    void AcceptChallengeFailure(int error, unsigned requestId);
    void ChallengeRewardSuccess(const PkgCS::CSPvpChallengeGetRewardRes& reply, unsigned requestId);
    void ChallengeRewardFailure(int error, unsigned requestId);
    void HandleControlPvpSuccess(const PkgCS::CSSetAttrByKeywordRes& reply, unsigned requestId);
    void ReqSendAttackInfoSuccess(const PkgCS::CSPvpMatchBattleInfoReportRes& reply, unsigned requestId);
    void ReqSendAttackInfoFailure(int error, unsigned requestId);
    void SenderChallengeRankNotify(const PkgCS::CSPvpChallengeSendGetNtf& ntf);
    void RecChallengeRankNotify(const PkgCS::CSPvpChallengeRecvGetNtf& ntf);
    void NotifyRecom(const PkgCS::CSPvpChallengeSysRecomNotify& ntf);
    void NotifyPVPConfig(const PkgCS::CSPvpChallengeConfigNtf& ntf);
    void NotifyPVPRedMoney(const PkgCS::CSPvpRedMoneyNotify& ntf);
    // The rival's attack report: each sequence is applied once, as the difference per type.
    void NotifyEneAttackData(const PkgCS::CSPvpMatchBattleInfoNtf& ntf);

private:
    GameNetHandler& mHub;
};

}  // namespace VeyGame
