#pragma once

// The request hub with its friends service and what the friends' requests take and give.

#include "GameNetHandlerCore.h"
#include "RankRecords.h"
#include "Services/FriendService.h"
