#pragma once

// The whole request hub: every domain's requests with what they take and give. A caller that
// needs one domain includes that domain's header (GameNetHandlerShop.h, ...) instead.

#include "GameNetHandlerCore.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerSettings.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerNotify.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerStageConfig.h"
#include "GameNetHandlerStageReport.h"
#include "GameNetHandlerWeek.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerChallenge.h"
#include "GameNetHandlerShop.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerNearby.h"
#include "GameNetHandlerActivity.h"
