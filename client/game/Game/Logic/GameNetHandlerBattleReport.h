#pragma once

// The request hub with its battle-report service, and what the timed-battle report and the bonus
// stage's report take and give.

#include "BattleRecords.h"
#include "GameNetHandlerCore.h"
#include "ScoreRecords.h"
#include "Services/BattleReportService.h"
