#pragma once

// The request hub with what its asynchronous PvP challenges requests take and give.

#include "GameNetHandlerCore.h"
