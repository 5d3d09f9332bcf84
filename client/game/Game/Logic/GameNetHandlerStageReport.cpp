// The hub's stage-report calls, kept for their callers: the stage-report service does the work.
#include "GameNetHandlerStageReport.h"

namespace VeyGame {

void GameNetHandler::ReqStageReport() { mStageReport->ReqStageReport(); }

void GameNetHandler::SendStageReportWithoutResHandle() { mStageReport->SendStageReportWithoutResHandle(); }

}  // namespace VeyGame
