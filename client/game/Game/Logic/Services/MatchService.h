#pragma once

// The live-match service of the request hub.

#include <cstdint>
#include <vector>

#include "GameEvent.h"
#include "PvpMatchStatus.h"

namespace PkgCS {
struct CSMailSendRes;
struct CSPvpMatchApplyNtf;
struct CSPvpMatchApplyRes;
struct CSPvpMatchChatRes;
struct CSPvpMatchRewardConfigNtf;
struct CSPvpMatchStatusGetHeartBeatRes;
struct CSPvpMatchTimeConfig;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;
class MatchSystem;

// Live PvP matches: the application (kCmdPvpMatchApplyReq), the status heartbeat (kCmdPvpMatchStatusGetHeartBeatReq),
// chat with the rival (439), the cheat report (a mail, 200), and the match, reward-table and time-table notifications
// (436, 437, 438). Replies and notifications change the signed-in player's match system and tell
// the pages. Owned by the hub, main thread only; each request returns its id, 0 without a player.
class MatchService {
public:
    // The hub owns the service and outlives it.
    explicit MatchService(GameNetHandler& hub) : mHub(hub) {}

    // With no heart left it opens the shop's buy-hearts view and sends nothing (0).
    std::uint32_t ReqMatch(int matchKind, const std::vector<unsigned>& propIds, int sameAsLastRound);
    // Carries the rival's open id; the round's score and token only for status 3.
    std::uint32_t MatchHeartBeat(PkgCS::PVPMATCH_STATUS status);
    // Sends the match system's pending phrase and empties it; a phrase longer than 128 bytes is
    // cut to at most 127 on a character boundary.
    std::uint32_t ReqMatchChat();
    std::uint32_t ReportCheat();
    // A round start was answered: a rematch request is over.
    void ClearMatchAgainStatus();
    // Registers the match notifications with the session.
    void AddNotifications();

    // The readers of the replies, the failures and the notifications.
    void MatchSuccess(const PkgCS::CSPvpMatchApplyRes& reply, unsigned requestId);
    void MatchFailure(int error, unsigned requestId);
    void MatchHeartBeatSuccess(const PkgCS::CSPvpMatchStatusGetHeartBeatRes& reply, unsigned requestId);
    void MatchHeartBeatFailure(int error, unsigned requestId);
    void MatchIdelHeartBeatFailure(int error, unsigned requestId);
    void MatchChatSuccess(const PkgCS::CSPvpMatchChatRes& reply, unsigned requestId);
    void ReportCheatSuccess(const PkgCS::CSMailSendRes& reply, unsigned requestId);
    void ReportCheatFailure(int error, unsigned requestId);
    void NotifyMatch(const PkgCS::CSPvpMatchApplyNtf& ntf);
    void NotifyMatchConfig(const PkgCS::CSPvpMatchRewardConfigNtf& ntf);
    void NotifyMatchTimeConfig(const PkgCS::CSPvpMatchTimeConfig& ntf);

    // The match model back in its no-match state: timers, beats and polls off, the stake back.
    static void ResetMatch(MatchSystem& match);

private:
    // A failed heartbeat: the event, then the match, the own status and the rival are reset.
    void EndMatchAfterFailure(GameEventID event);

    GameNetHandler& mHub;
};

}  // namespace VeyGame
