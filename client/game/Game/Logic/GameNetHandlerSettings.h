#pragma once

// The request hub with what its player settings, tutorial, achievements, daily quests, rewards and
// developer commands requests take and give.

#include "GameNetHandlerCore.h"
