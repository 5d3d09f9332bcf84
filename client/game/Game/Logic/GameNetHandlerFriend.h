#pragma once

// The request hub with what its friends, ranks, hearts, sharing and invitations requests take and give.

#include "GameNetHandlerCore.h"
#include "RankRecords.h"
