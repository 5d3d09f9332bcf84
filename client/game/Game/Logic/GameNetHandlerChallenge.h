#pragma once

// The request hub with its asynchronous-challenge service.

#include "GameNetHandlerCore.h"
#include "Services/ChallengeService.h"
