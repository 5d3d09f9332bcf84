#pragma once

// The stage-report service of the request hub.

#include <cstdint>

namespace PkgCS {
struct CSStageReportReq;
struct CSStageReportRes;
}  // namespace PkgCS

namespace VeyGame {

class GameNetHandler;

// The level-mode stage report (kCmdStageReportReq): what happened in the stage, its moves, pass
// conditions and round statistics, sent with its overlay and reply, or without any handling.
// Owned by the hub, main thread only.
class StageReportService {
public:
    // The hub owns the service and outlives it.
    explicit StageReportService(GameNetHandler& hub) : mHub(hub) {}

    void ReqStageReport();
    // The report with the three bought five-step powers; nothing is done with the answer.
    void SendStageReportWithoutResHandle();

    // The readers of the reply and the failure.
    void ReceivStageReportResponse(const PkgCS::CSStageReportRes& reply, unsigned requestId);
    void StageReportFailure(int error, unsigned requestId);

private:
    // Fills the stage report from the level-session data, the operation record and the round
    // statistics; withExtraPower adds the three bought five-step powers.
    void FillStageReport(PkgCS::CSStageReportReq& req, bool withExtraPower);

    GameNetHandler& mHub;
};

}  // namespace VeyGame
