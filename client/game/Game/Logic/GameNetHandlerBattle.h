#pragma once

// The request hub with what its timed-round start, in-round purchases, random item and discount look-ups
// requests take and give.

#include "ActivityData.h"
#include "BattleRecords.h"
#include "GameNetHandlerCore.h"
