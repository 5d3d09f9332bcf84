#pragma once

// The request hub with what its notifications of the player's base information requests take and give.

#include "AttributeRecords.h"
#include "GameNetHandlerCore.h"
