#pragma once

// The request hub with what its mail requests take and give.

#include "EnvelopeRecords.h"
#include "GameNetHandlerCore.h"
