#pragma once

// The request hub with what its diamond and score shops requests take and give.

#include "GameNetHandlerCore.h"
#include "StoreRecords.h"
