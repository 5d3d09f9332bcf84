#pragma once

// The request hub with what its nearby players requests take and give.

#include "GameNetHandlerCore.h"
#include "DefinitionsRecords.h"
