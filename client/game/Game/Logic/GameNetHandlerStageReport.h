#pragma once

// The request hub with what its level-mode stage report requests take and give.

#include "GameNetHandlerCore.h"
#include "StagePlayRecords.h"
