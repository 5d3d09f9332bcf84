#pragma once

// The request hub with its live-match service and what the live PvP matches' requests take and give.

#include "GameNetHandlerCore.h"
#include "PvpMatchStatus.h"
#include "Services/MatchService.h"
