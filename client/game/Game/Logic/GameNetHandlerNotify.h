#pragma once

// The request hub with what its notifications of the player's base information requests take and give.

#include "GameNetHandlerCore.h"
#include "AttributeRecords.h"
