#pragma once

// The request hub with its player-settings service.

#include "GameNetHandlerCore.h"
#include "Services/SettingsService.h"
