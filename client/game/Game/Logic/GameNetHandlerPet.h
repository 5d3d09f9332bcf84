#pragma once

// The request hub with its pets service and what the pet callbacks it holds take.

#include "FruitBulletSystem.h"
#include "GameNetHandlerCore.h"
#include "PetAttackQueue.h"
#include "PetProtocolCallBack.h"
#include "PetRecords.h"
#include "PetShieldSystem.h"
#include "PetSkillProtocolCallBack.h"
#include "Services/PetService.h"
