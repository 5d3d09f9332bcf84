#pragma once

// The request hub with its stage-configuration service and the configuration records.

#include "GameNetHandlerCore.h"
#include "Services/StageConfigService.h"
#include "StageConfigRecords.h"
