#pragma once

// The request hub with what its nearby players requests take and give.

#include "DefinitionsRecords.h"
#include "GameNetHandlerCore.h"
