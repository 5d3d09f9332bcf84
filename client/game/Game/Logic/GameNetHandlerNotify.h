#pragma once

// The request hub with its base-information, friends'-rank and game-configuration services and
// the records their notifications carry.

#include "AttributeRecords.h"
#include "GameNetHandlerCore.h"
#include "Services/BaseInfoService.h"
#include "Services/FriendRankService.h"
#include "Services/GameConfigService.h"
