#pragma once

// The request hub with what its level-mode stage configurations requests take and give.

#include "GameNetHandlerCore.h"
#include "StageConfigRecords.h"
