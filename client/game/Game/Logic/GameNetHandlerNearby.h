#pragma once

// The request hub with its nearby-players service.

#include "DefinitionsRecords.h"
#include "GameNetHandlerCore.h"
#include "Services/NearbyService.h"
