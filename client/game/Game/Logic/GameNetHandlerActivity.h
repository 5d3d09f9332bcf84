#pragma once

// The request hub with what its activity boxes, the activity centre, notices, rating and recall requests
// take and give.

#include "ActivityData.h"
#include "ActivityRecords.h"
#include "GameNetHandlerCore.h"
#include "MarketingCenter.h"
