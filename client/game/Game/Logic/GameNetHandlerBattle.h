#pragma once

// The request hub with its timed-battle service, and what the round's start, in-round purchases,
// random item and discount look-ups take and give.

#include "ActivityData.h"
#include "BattleRecords.h"
#include "GameNetHandlerCore.h"
#include "Services/BattleService.h"
