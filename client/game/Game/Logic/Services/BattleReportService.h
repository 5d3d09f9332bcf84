#pragma once

// The battle-report service of the request hub.

#include <cstdint>

namespace PkgCS {
struct CSBattleReportReq;
struct CSBattleReportRes;
struct CSBonusStageReportRes;
struct SecurityFlowEnd;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// The timed round's report (kCmdBattleReportReq, always compressed inside kCmdCompressedNtf; a report that does
// not compress is never sent and fails with 10004 at the session's next update) and the bonus
// stage's report (1271, whose failure offers to send it again). Nothing (0) without a player. A
// refused round report closes the session and sends the player back to log-in. Owned by the hub,
// main thread only; each request returns its id.
class BattleReportService {
public:
    // The hub owns the service and outlives it.
    explicit BattleReportService(GameNetHandler& hub) : mHub(hub) {}

    std::uint32_t CommitBattleResult(std::uint64_t activityId);
    std::uint32_t CommitBonusStage();
    // The battle report from the round values, the round statistics and the player's systems.
    // Needs a player.
    void FillBattleReport(PkgCS::CSBattleReportReq& req, std::uint64_t activityId);
    // The round statistics part of a report, with the device model and clientTime (ms).
    static void FillFlowEnd(PkgCS::SecurityFlowEnd& out, std::uint64_t clientTime);

    // The readers of the replies, the failures and the retry button (button 0 sends again).
    void CommitBattleResultSuccess(const PkgCS::CSBattleReportRes& reply, unsigned requestId);
    void CommitBattleResultFailure(int error, unsigned requestId);
    void HandleBonusStageResultSuccess(const PkgCS::CSBonusStageReportRes& reply, unsigned requestId);
    void HandleBonusStageResultFailure(int error, unsigned requestId);
    void ReCommitBonusStage(int button, void* userData);

private:
    GameNetHandler& mHub;
};

}  // namespace VeyGame
