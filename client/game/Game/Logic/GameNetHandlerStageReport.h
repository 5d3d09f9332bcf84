#pragma once

// The request hub with its stage-report service and what the stage report takes.

#include "GameNetHandlerCore.h"
#include "Services/StageReportService.h"
#include "StagePlayRecords.h"
