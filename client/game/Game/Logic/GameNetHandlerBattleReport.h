#pragma once

// The request hub with what its timed-battle report and bonus stage requests take and give.

#include "BattleRecords.h"
#include "GameNetHandlerCore.h"
#include "ScoreRecords.h"
