#pragma once

// The request hub with its shop service.

#include "GameNetHandlerCore.h"
#include "Services/ShopService.h"
#include "StoreRecords.h"
