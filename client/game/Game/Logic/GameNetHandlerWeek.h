#pragma once

// The request hub with what its weekly contest requests take and give.

#include "GameNetHandlerCore.h"
#include "Services/WeekService.h"
#include "WeekGameNetWorkCallBack.h"
