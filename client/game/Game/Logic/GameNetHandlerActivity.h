#pragma once

// The request hub with its activity service and what the activity calls take.

#include "ActivityData.h"
#include "ActivityRecords.h"
#include "GameNetHandlerCore.h"
#include "MarketingCenter.h"
#include "Services/ActivityService.h"
