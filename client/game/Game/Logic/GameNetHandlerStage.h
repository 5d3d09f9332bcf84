#pragma once

// The request hub with its level-mode stage service and what its stage requests take and give.

#include "GameNetHandlerCore.h"
#include "Services/StageService.h"
#include "StagePlayRecords.h"
