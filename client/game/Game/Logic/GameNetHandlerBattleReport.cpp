// The hub's battle-report calls, kept for their callers: the battle-report service does the work.
#include "GameNetHandlerBattleReport.h"

#include "Player.h"

namespace VeyGame {

std::uint32_t GameNetHandler::CommitBattleResult(std::uint64_t activityId) {
    return mBattleReport->CommitBattleResult(activityId);
}

std::uint32_t GameNetHandler::CommitBonusStage() { return mBattleReport->CommitBonusStage(); }

void GameNetHandler::FillFlowEnd(PkgCS::SecurityFlowEnd& out, std::uint64_t clientTime) {
    BattleReportService::FillFlowEnd(out, clientTime);
}

int GameNetHandler::GetLevel() const { return mPlayer ? static_cast<int>(mPlayer->GetLevel()) : 0; }

}  // namespace VeyGame
