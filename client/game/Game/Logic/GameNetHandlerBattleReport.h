#pragma once

// The request hub with what its timed-battle report and bonus stage requests take and give.

#include "GameNetHandlerCore.h"
#include "BattleRecords.h"
#include "ScoreRecords.h"
