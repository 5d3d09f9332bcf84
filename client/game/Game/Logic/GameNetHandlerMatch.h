#pragma once

// The request hub with what its live PvP matches requests take and give.

#include "GameNetHandlerCore.h"
#include "PvpMatchStatus.h"
