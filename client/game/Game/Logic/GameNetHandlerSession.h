#pragma once

// The request hub with what its session start, heartbeat, the player it makes and log-out requests take
// and give.

#include "AccountRecords.h"
#include "CommonEvent.h"
#include "GameNetHandlerCore.h"
#include "Player.h"
