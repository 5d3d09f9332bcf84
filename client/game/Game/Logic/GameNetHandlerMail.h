#pragma once

// The request hub with what its mail requests take and give.

#include "GameNetHandlerCore.h"
#include "EnvelopeRecords.h"
