#pragma once

// The whole request hub: every domain's requests with what they take and give. A caller that
// needs one domain includes that domain's header (GameNetHandlerShop.h, ...) instead.

#include "GameNetHandlerActivity.h"
#include "GameNetHandlerBattle.h"
#include "GameNetHandlerBattleReport.h"
#include "GameNetHandlerChallenge.h"
#include "GameNetHandlerCore.h"
#include "GameNetHandlerFriend.h"
#include "GameNetHandlerMail.h"
#include "GameNetHandlerMatch.h"
#include "GameNetHandlerNearby.h"
#include "GameNetHandlerNotify.h"
#include "GameNetHandlerPet.h"
#include "GameNetHandlerSession.h"
#include "GameNetHandlerSettings.h"
#include "GameNetHandlerShop.h"
#include "GameNetHandlerStage.h"
#include "GameNetHandlerStageConfig.h"
#include "GameNetHandlerStageReport.h"
#include "GameNetHandlerWeek.h"
